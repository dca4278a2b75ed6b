// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Gezegd.h"

#include <QCoreApplication>

namespace gezegd {
QString naamVraag()
{
    //: Said while the name question is open, to a child who may not read: short and natural;
    //: no limits, keys or button names.
    return QCoreApplication::translate("Gezegd", "Hoe heet jij? Typ je naam. Een grote mens mag helpen.");
}

QString naamOfBeeld()
{
    //: Said while the name question is open and shows the children who played before, each
    //: by the picture it chose: a child taps its own picture, a new child types its name.
    return QCoreApplication::translate("Gezegd", "Hoe heet jij? Tik op jouw plaatje. Ben je nieuw? Typ dan je naam.");
}

QString zonderNaam()
{
    //: Said when the name question was answered empty and opens once more: the child may
    //: still tap its own picture or type its name.
    return QCoreApplication::translate("Gezegd", "Zonder naam spelen? Tik op je plaatje of typ je naam.");
}

QString kiesBeeld()
{
    //: Said when a child new to the game chooses its own picture from the grid of wagons.
    return QCoreApplication::translate("Gezegd", "Welk plaatje wil jij? Tik erop. Dat is dan jouw eigen plaatje.");
}

QString plaatjeVan(const QString& naam)
{
    //: Said and shown when a child taps a pale picture in the grid: another child, %1,
    //: chose it already.
    return QCoreApplication::translate("Gezegd", "Dat plaatje is van %1").arg(naam);
}

QString beeldGekozen(const QString& naam)
{
    //: Said when a new child has chosen its own picture; %1 the wagon's name.
    return QCoreApplication::translate("Gezegd", "Goed gekozen! De %1 is jouw plaatje.").arg(naam);
}

QString drukStarten()
{
    //: Said once the name is given: the child presses the big yellow button to start.
    return QCoreApplication::translate("Gezegd", "Druk op de gele knop, dan komt het treintje!");
}

QString bouwen(Speelwijze wijze, const QString& scherm)
{
    switch (wijze) {
    case Speelwijze::Aanraken:
        //: Said when the pool shows, to a child who plays by touch.
        return QCoreApplication::translate("Gezegd", "Schuif met je vinger de wagentjes achter de trein. Maak het treintje na.");
    case Speelwijze::Toetsen:
        //: Said when the pool shows, to a child who plays with the arrow keys and the space bar.
        return QCoreApplication::translate("Gezegd", "Kies een wagentje met de pijltjes en druk op de spatiebalk. Maak zo het treintje na.");
    case Speelwijze::Schakelaar:
        //: Said when the pool shows, to a child who plays with one switch (the ring moves by
        //: itself; the switch chooses).
        return QCoreApplication::translate("Gezegd", "Kijk naar de ring. Staat hij op het goede wagentje? Druk dan op je knop.");
    case Speelwijze::Muis:
        break;
    }
    return scherm;
}

QString wagenErbij()
{
    //: Said when a grow-along child made enough trains right: the next train is longer.
    return QCoreApplication::translate("Gezegd", "Goed zo! Er komt een wagen bij.");
}

QString wagenMinder()
{
    //: Said when a grow-along child's next train is shorter after some mistakes; kind, no blame.
    return QCoreApplication::translate("Gezegd", "Nu een wagen minder. Dat is wat makkelijker.");
}

QString keerJuist(int keer)
{
    //: Said at the celebration after %1 right trains in a row.
    return QCoreApplication::translate("Gezegd", "Hoera! %1 keer juist!").arg(keer);
}

QString treinVol()
{
    //: Said when every place behind the engine is filled and a box with OK says so: the
    //: yellow button shows once OK is pressed, and checks the train.
    return QCoreApplication::translate("Gezegd", "Je treintje is vol! Druk eerst op OK. Denk je dat het goed is? Druk dan op de gele knop.");
}

QString treinVolJuist()
{
    //: Said when every place behind the engine is filled (no box); the yellow button checks
    //: the train.
    return QCoreApplication::translate("Gezegd", "Je treintje is vol! Denk je dat het goed is? Druk dan op de gele knop.");
}

QString uitslag(bool goed, int juist, bool nogEens)
{
    if (goed)
        //: Said when the train is right; one short sentence.
        return QCoreApplication::translate("Gezegd", "Goed zo! Je treintje is helemaal juist.");
    //: Said when the train is wrong: %n wagons stood in the right place. Short: with the next
    //: sentence under six seconds of speech.
    QString tekst = QCoreApplication::translate("Gezegd", "Oei, %n wagens goed.", nullptr, juist);
    tekst += u' ';
    tekst += nogEens
        //: Said after a wrong train: the button with the round arrow shows the same train
        //: again, OK goes on to a new one.
        ? QCoreApplication::translate("Gezegd", "Nog eens met de ronde pijl, of verder met OK.")
        //: Said after a wrong train that was already tried again: the right train is shown;
        //: OK goes on to a new one.
        : QCoreApplication::translate("Gezegd", "Kijk hoe het moest, en druk dan op OK.");
    return tekst;
}

QString stoppen()
{
    //: Said while the quit question is open: what each of its three buttons does, each named
    //: by its picture (the ten best players, a door, the train).
    return QCoreApplication::translate("Gezegd", "Ben je klaar met spelen? Druk op de beker voor de beste spelers, op de deur om te stoppen, of op het treintje om verder te spelen.");
}

QStringList stopKnoppen()
{
    return {
        //: Said when the child points at the quit question's first button ("Ja"): stop, and
        //: see the ten best players first.
        QCoreApplication::translate("Gezegd", "Stoppen, en eerst de beste spelers zien."),
        //: Said when the child points at the quit question's second button ("Nee").
        QCoreApplication::translate("Gezegd", "Stoppen."),
        //: Said when the child points at the quit question's third button ("Verder spelen").
        QCoreApplication::translate("Gezegd", "Verder spelen."),
    };
}

QString plaatsInTop(const QString& naam, int plaats)
{
    //: Said when the top ten opens and the child is on it: %1 the name, %2 the place (1 to 10).
    return QCoreApplication::translate("Gezegd", "%1, je staat op plaats %2!").arg(naam).arg(plaats);
}

QString over()
{
    //: Said when the about screen opens: a screen for grown-ups.
    return QCoreApplication::translate("Gezegd", "Hier lezen grote mensen wie Wagonella maakte.");
}

QString afscheid(const QString& naam)
{
    //: The farewell said aloud: a few words, said within three seconds. %1 the child's name.
    return QCoreApplication::translate("Gezegd", "Dag %1! Tot de volgende keer!").arg(naam);
}
}
