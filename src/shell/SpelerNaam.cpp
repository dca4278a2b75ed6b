// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SpelerNaam.h"

#include <QCoreApplication>

namespace SpelerNaam {
QString schoon(const QString& getypt)
{
    const QString naam = getypt.trimmed();
    //: The name of a child who typed none: in the farewell ("Bedankt, vriendje.") and the
    //: top ten. A word for girls and boys alike, at most 15 characters.
    return naam.isEmpty() ? QCoreApplication::translate("SpelerNaam", "vriendje") : naam;
}

QString sleutel(const QString& naam)
{
    return schoon(naam).toCaseFolded();
}

bool zelfdeKind(const QString& a, const QString& b)
{
    return sleutel(a) == sleutel(b);
}
}
