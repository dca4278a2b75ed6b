// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

/// The texts of the answer check and of the completion hint.
namespace Controle {
/// The failure text for `juist` right wagons: "wagen" when it is 1, else "wagens".
QString foutTekst(int juist);
/// The success text.
QString goedTekst();
/// The completion hint for 4 or 6 wagons in play.
QString meldingTekst(int wagons);
}
