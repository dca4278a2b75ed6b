// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Controle.h"

#include <QCoreApplication>

namespace Controle {
QString foutTekst(int juist)
{
    return QCoreApplication::translate("Controle",
                                       "Je hebt het treintje NIET JUIST nagemaakt.\r\n\r\n"
                                       "Je hebt maar %n wagen(s) juist nagemaakt.\r\n\r\n"
                                       "Kijk maar eens naar het juiste treintje !\r\n\r\n"
                                       "Probeer het volgende treintje eens na te maken.",
                                       nullptr, juist);
}

QString goedTekst()
{
    return QCoreApplication::translate("Controle",
                                       "Je hebt het treintje JUIST nagemaakt.\r\n\r\n"
                                       "Probeer het volgende treintje eens na te maken.");
}

QString meldingTekst(int wagons)
{
    return (wagons == 4
                ? QCoreApplication::translate("Controle",
                                              "Je hebt vier wagons achter het treintje geplaatst.")
                : QCoreApplication::translate("Controle",
                                              "Je hebt zes wagons achter het treintje geplaatst."))
        + QCoreApplication::translate("Controle",
                                      "\r\n\r\nAls je denkt dat het treintje OK is,\r\n"
                                      "klik dan op de knop 'Juist ?'.");
}
}
