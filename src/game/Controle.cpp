// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Controle.h"

#include <QCoreApplication>

namespace Controle {
namespace {
// The texts are written with bare line feeds, which translators see as line breaks; the
// message box gets carriage return and line feed.
QString metCrLf(QString tekst)
{
    return tekst.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
}

QString foutTekst(int juist)
{
    //: Message box after a wrong train, also read aloud. %n: the wagons in the right place
    //: (0 to 5). Words in capitals are stressed on screen; the voice says them as words.
    return metCrLf(QCoreApplication::translate("Controle",
                                               "Je hebt het treintje NIET JUIST nagemaakt.\n\n"
                                               "Je hebt maar %n wagen(s) juist nagemaakt.\n\n"
                                               "Kijk maar eens naar het juiste treintje !\n\n"
                                               "Probeer het volgende treintje eens na te maken.",
                                               nullptr, juist));
}

QString goedTekst()
{
    //: Message box after a right train, also read aloud.
    return metCrLf(QCoreApplication::translate("Controle",
                                               "Je hebt het treintje JUIST nagemaakt.\n\n"
                                               "Probeer het volgende treintje eens na te maken."));
}

QString meldingTekst(int wagons)
{
    QString tekst;
    switch (wagons) {
    case 2:
        //: As "Je hebt vier wagons ...", for two wagons (a grow-along game).
        tekst = QCoreApplication::translate("Controle",
                                            "Je hebt twee wagons achter het treintje geplaatst.");
        break;
    case 3:
        //: As "Je hebt vier wagons ...", for three wagons (a grow-along game).
        tekst = QCoreApplication::translate("Controle",
                                            "Je hebt drie wagons achter het treintje geplaatst.");
        break;
    case 4:
        //: Message box when every place behind the engine is filled, also read aloud; the
        //: text "Als je denkt ..." follows it.
        tekst = QCoreApplication::translate("Controle",
                                            "Je hebt vier wagons achter het treintje geplaatst.");
        break;
    case 5:
        //: As "Je hebt vier wagons ...", for five wagons (a grow-along game).
        tekst = QCoreApplication::translate("Controle",
                                            "Je hebt vijf wagons achter het treintje geplaatst.");
        break;
    default:
        //: As "Je hebt vier wagons ...", for six wagons.
        tekst = QCoreApplication::translate("Controle",
                                            "Je hebt zes wagons achter het treintje geplaatst.");
    }
    //: Follows "Je hebt vier/zes wagons ... geplaatst." in the same message box, read aloud.
    //: Name the answer button exactly as it is translated.
    tekst += QCoreApplication::translate("Controle",
                                         "\n\nAls je denkt dat het treintje OK is,\n"
                                         "klik dan op de knop 'Juist ?'.");
    return metCrLf(tekst);
}
}
