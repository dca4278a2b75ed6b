// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QStringList>
#include <functional>
#include <map>

class QPainter;

namespace help {
/// Pixels from the top of one line to the next: the work buffer's font size 12, plus 6.
constexpr int RegelAfstand = 12 + 6;

/// Colour of a line whose top is at `y` pixels: white from 245 down, blue fading to black
/// above; red = green = 255*y/235, blue = 255*y/25 (half to even, at most 255) for 30 < y < 245.
QColor regelKleur(int y);

/// Contrast ratio of two colours by their relative luminance (WCAG 2.x): 1 to 21.
double contrast(const QColor& a, const QColor& b);
/// The outline drawn round a line in `tekst`: black or white, whichever stands out more from
/// it (never less than 4.5:1), so each line reads on every part of the gradient.
QColor randKleur(const QColor& tekst);

/// The least contrast of a line against what it is drawn on.
constexpr double MinContrast = 4.5;
/// The gradient's colour at `y` pixels on a surface `hoogte` pixels tall (blue 255 at the top
/// to 0 at the bottom).
QColor verloopKleur(int y, int hoogte);
/// Whether a line with its top at `y` on that surface needs its outline: its colour stands out
/// less than MinContrast from the gradient somewhere between its top and the next line's.
bool heeftRand(int y, int hoogte);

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
/// transparently, at regelY in regelKleur, within a one-pixel outline in randKleur where
/// heeftRand says so. When the last line has left the top, calls
/// `herstart` first (it may replace `buffer` and `regels`) and then prints that line.
/// Returns true when `herstart` was called.
bool printRegels(QImage& buffer, const QFont& font, const QStringList& regels, int aantalRegels,
                 int verschuiving, const std::function<void()>& herstart,
                 Regelkeuze keuze = Regelkeuze::Zichtbaar);

/// Prints the lines tick after tick to the same picture as the tick's block copy of the
/// gradient followed by printRegels, for less work: a line is laid out once, when it comes
/// into view, keeping only its glyphs that can reach the buffer, and only the pixels that the
/// lines covered at the last print or cover now are copied from the gradient again.
class RegelDrukker {
public:
    /// `font` and every position are in the window's own pixels; the buffers have `schaal`
    /// pixels to each of them (the window's factor times the screen's pixel ratio), so the
    /// text is drawn sharp at any size.
    explicit RegelDrukker(const QFont& font, double schaal = 1.0);
    /// Forgets the lines laid out: the next print lays them out anew (the text changed).
    void wis() { m_regels.clear(); }
    /// The buffer was changed elsewhere (cleared): the next print copies all of the gradient.
    void alles() { m_alles = true; }
    /// One tick onto `buffer`, whose pixels are those of the last print (or changed since, as
    /// told by alles()): the gradient from `back` (same size) where needed, then lines
    /// 1..aantalRegels as printRegels prints them; `herstart` may clear the buffer, and calls
    /// alles() then. Returns the region of `buffer` that may have changed.
    QRegion print(QImage& buffer, const QImage& back, const QStringList& regels,
                  int aantalRegels, int verschuiving, const std::function<void()>& herstart);
    /// Lines laid out now.
    int aantal() const { return int(m_regels.size()); }

private:
    struct Regel {
        QList<QGlyphRun> runs;
        int x = 0;
        QRect inkt; // the pixels the line may touch, for its top at y = 0
    };
    const Regel& regel(int i, const QString& text, int width);

    QFont m_font;
    double m_schaal;
    std::map<int, Regel> m_regels; // by line number
    QRegion m_vorige;              // what the lines covered at the last print
    bool m_alles = true;
};
}
