// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Wagennamen.h"

#include <QCoreApplication>
#include <iterator>

namespace {
//: Names of the 28 wagons by what they carry, read aloud when the ring points at one and given
//: to screen readers. Short, as a young child says them.
const char* const Namen[] = {
    QT_TRANSLATE_NOOP("Wagennamen", "reizigerswagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "oliewagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "kolenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "koeienwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "houtwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "autowagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "postwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "leeuwenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "fruitwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "kraanwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "conducteurswagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "containerwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "melkwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "zandwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "ijsjeswagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "slaapwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "koffiewagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "bootwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "tractorwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "buizenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "cadeautjeswagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "brandweerwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "blokkenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "giraffenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "vissenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "bloemenwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "hooiwagen"),
    QT_TRANSLATE_NOOP("Wagennamen", "ballonnenwagen"),
};
static_assert(std::size(Namen) == 28);
}

QString wagennamen::naam(int code)
{
    if (code < 0 || code >= int(std::size(Namen)))
        return {};
    return QCoreApplication::translate("Wagennamen", Namen[code]);
}

QString wagennamen::plaats(int k, int code)
{
    //: A place of the train for screen readers: its number (from 1) and what stands in it
    //: (a wagon's name, or the word for empty).
    return QCoreApplication::translate("Wagennamen", "plaats %1: %2")
        .arg(k + 1)
        .arg(code < 0 ? QCoreApplication::translate("Wagennamen", "leeg") : naam(code));
}
