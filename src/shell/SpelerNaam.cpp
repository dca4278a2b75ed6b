// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SpelerNaam.h"

#include <QCoreApplication>

namespace SpelerNaam {
QString schoon(const QString& getypt)
{
    const QString naam = getypt.trimmed();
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
