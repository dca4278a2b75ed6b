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

QString kiesBeeld()
{
    //: Said when a child new to the game chooses its own picture from the grid of wagons.
    return QCoreApplication::translate("Gezegd", "Welk plaatje wil jij? Tik erop. Dat is voortaan jouw plaatje.");
}

QString drukStarten()
{
    //: Said once the name is given: the child presses the big yellow button to start.
    return QCoreApplication::translate("Gezegd", "Druk op de gele knop, dan komt het treintje!");
}

QString treinVol()
{
    //: Said when every place behind the engine is filled; the yellow button checks the train.
    return QCoreApplication::translate("Gezegd", "Je treintje is vol. Is het goed? Druk dan op de gele knop.");
}

QString stoppen()
{
    //: Said while the quit question is open.
    return QCoreApplication::translate("Gezegd", "Wil je stoppen met spelen?");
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
