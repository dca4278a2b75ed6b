// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <functional>

namespace help {
/// Pixels from the top of one line to the next: the work buffer's font size 12, plus 6.
constexpr int RegelAfstand = 12 + 6;

/// Colour of a line whose top is at `y` pixels: white from 245 down, blue fading to black
/// above; red = green = 255*y/235, blue = 255*y/25 (half to even, at most 255) for 30 < y < 245.
QColor regelKleur(int y);

/// Fills `surface` with the blue-to-black gradient, drawn in bands of the surface's own units
/// (`unitsPerPixel` of them per pixel; 15 = twips): 6 units tall, 5 apart, blue 255 falling to 0.
void TekenVerloop(QImage& surface, double unitsPerPixel = 15.0);

/// Top of line i (1-based) for the scroll offset `verschuiving`, in pixels.
constexpr int regelY(int i, int verschuiving) { return RegelAfstand * i + verschuiving; }
/// Left of a line of `textWidth` pixels centred on a surface `width` pixels wide.
constexpr int regelX(int width, int textWidth) { return (width - textWidth) / 2; }
/// True when line i at top `y` is the last of `aantalRegels` and has left the top: restart.
constexpr bool isHerstart(int y, int i, int aantalRegels)
{
    return y <= 30 && y < -25 && i == aantalRegels;
}

enum class Regelkeuze {
    Zichtbaar, ///< only lines that can touch the surface (same picture, less work)
    Alle,      ///< every line, as the tick is described
};

/// Prints lines 1..aantalRegels (line i is regels[i - 1]) onto `buffer` in `font`, centred,
/// transparently, at regelY in regelKleur. When the last line has left the top, calls
/// `herstart` first (it may replace `buffer` and `regels`) and then prints that line.
/// Returns true when `herstart` was called.
bool printRegels(QImage& buffer, const QFont& font, const QStringList& regels, int aantalRegels,
                 int verschuiving, const std::function<void()>& herstart,
                 Regelkeuze keuze = Regelkeuze::Zichtbaar);
}
