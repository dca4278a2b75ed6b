// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace help {
namespace {
// The toolkit this window comes from rounds halves to even; nearbyint does so by default.
int roundEven(double v) { return int(std::nearbyint(v)); }

void printRegel(QPainter& p, const QFontMetrics& fm, int width, const QString& text, int y)
{
    p.setPen(regelKleur(y));
    p.drawText(QPoint(regelX(width, fm.horizontalAdvance(text)), y + fm.ascent()), text);
}
}

QColor regelKleur(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y <= 30)
        return QColor(0, 0, 0);
    const int rg = std::min(255, roundEven(255.0 * y / 235.0));
    const int b = std::min(255, roundEven(255.0 * y / 25.0));
    return QColor(rg, rg, b);
}

void TekenVerloop(QImage& surface, double unitsPerPixel)
{
    const double w = std::round(surface.width() * unitsPerPixel);
    const double h = std::round(surface.height() * unitsPerPixel);
    if (h <= 0)
        return;
    QPainter p(&surface);
    p.scale(1.0 / unitsPerPixel, 1.0 / unitsPerPixel);
    double blue = 255.0;
    const double step = -1275.0 / h;
    for (double y = 0; y <= h; y += 5) {
        p.fillRect(QRectF(-1, y - 1, w + 1, 6), QColor(0, 0, std::clamp(roundEven(blue), 0, 255)));
        blue += step;
    }
}

bool printRegels(QImage& buffer, const QFont& font, const QStringList& regels, int aantalRegels,
                 int verschuiving, const std::function<void()>& herstart, Regelkeuze keuze)
{
    const int n = std::min<int>(aantalRegels, regels.size());
    if (n <= 0)
        return false;
    const QFontMetrics fm(font);
    const int width = buffer.width();
    const int margin = 2 * fm.height();

    // Lines 1..n-1 first; with Zichtbaar only those whose cell (with a line of margin for
    // overhanging glyphs) can reach the surface.
    int first = 1, last = n - 1;
    if (keuze == Regelkeuze::Zichtbaar) {
        // y > -margin  <=>  i > (-margin - verschuiving) / RegelAfstand
        first = std::max(first, int(std::floor(double(-margin - verschuiving) / RegelAfstand)) + 1);
        // y < height + margin
        last = std::min(last, int(std::ceil(double(buffer.height() + margin - verschuiving)
                                            / RegelAfstand)) - 1);
    }
    if (first <= last) {
        QPainter p(&buffer);
        p.setFont(font);
        for (int i = first; i <= last; ++i)
            printRegel(p, fm, width, regels.at(i - 1), regelY(i, verschuiving));
    }

    // The last line carries the restart check, so it is always handled.
    const int y = regelY(n, verschuiving);
    const QString text = regels.at(n - 1);
    const bool restart = isHerstart(y, n, n);
    if (restart && herstart)
        herstart();
    if (keuze == Regelkeuze::Alle || (y > -margin && y < buffer.height() + margin)) {
        QPainter p(&buffer);
        p.setFont(font);
        printRegel(p, fm, buffer.width(), text, y);
    }
    return restart;
}
}
