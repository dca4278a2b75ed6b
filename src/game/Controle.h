// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <array>

/// The answer check's counting and texts, apart from the window.
namespace Controle {
/// Places 0..n-1 where the dropped code's text equals the target code's text exactly.
int juistePlaatsen(const std::array<QString, 6>& txtKeuze, const std::array<QString, 6>& txtKeuze2,
                   int n);
/// The failure text; `txtTotaal` is shown unchanged, "wagen" when it is 1, else "wagens".
QString foutTekst(const QString& txtTotaal);
/// The success text.
QString goedTekst();
/// The completion hint for 4 or 6 wagons in play.
QString meldingTekst(int wagons);
}
