// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Controle.h"

namespace Controle {
QString foutTekst(int juist)
{
    const QString woord = juist == 1 ? QStringLiteral("wagen") : QStringLiteral("wagens");
    return QStringLiteral("Je hebt het treintje NIET JUIST nagemaakt.\r\n\r\n") +
           QStringLiteral("Je hebt maar ") + QString::number(juist) + QLatin1Char(' ') + woord +
           QStringLiteral(" juist nagemaakt.\r\n\r\n") +
           QStringLiteral("Kijk maar eens naar het juiste treintje !\r\n\r\n") +
           QStringLiteral("Probeer het volgende treintje eens na te maken.");
}

QString goedTekst()
{
    return QStringLiteral("Je hebt het treintje JUIST nagemaakt.\r\n\r\n"
                          "Probeer het volgende treintje eens na te maken.");
}

QString meldingTekst(int wagons)
{
    return (wagons == 4 ? QStringLiteral("Je hebt vier wagons achter het treintje geplaatst.")
                        : QStringLiteral("Je hebt zes wagons achter het treintje geplaatst.")) +
           QStringLiteral("\r\n\r\nAls je denkt dat het treintje OK is,\r\n"
                          "klik dan op de knop 'Juist ?'.");
}
}
