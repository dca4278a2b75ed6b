// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace help {
namespace {
// The toolkit this window comes from rounds halves to even; nearbyint does so by default.
int roundEven(double v) { return int(std::nearbyint(v)); }

// The outline: the line drawn one pixel off in the four diagonal directions, under the line
// (together they reach a pixel round every stroke; four more would double the cost).
constexpr QPoint kRand[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// Draws a line at top `y` on a surface `hoogte` pixels tall, within its outline where it
/// needs one.
template <typename Teken>
void metRand(QPainter& p, int y, int hoogte, const Teken& teken)
{
    const QColor kleur = regelKleur(y);
    if (heeftRand(y, hoogte)) {
        p.setPen(randKleur(kleur));
        for (const QPoint& d : kRand)
            teken(d);
    }
    p.setPen(kleur);
    teken(QPoint());
}

void printRegel(QPainter& p, const QFontMetrics& fm, int width, int hoogte, const QString& text,
                int y)
{
    const QPoint at(regelX(width, fm.horizontalAdvance(text)), y + fm.ascent());
    metRand(p, y, hoogte, [&](const QPoint& d) { p.drawText(at + d, text); });
}

double luminantie(const QColor& c)
{
    const auto lineair = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(c.redF()) + 0.7152 * lineair(c.greenF()) + 0.0722 * lineair(c.blueF());
}
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminantie(a), lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor randKleur(const QColor& tekst)
{
    const QColor zwart(0, 0, 0), wit(255, 255, 255);
    return contrast(tekst, zwart) >= contrast(tekst, wit) ? zwart : wit;
}

QColor verloopKleur(int y, int hoogte)
{
    return QColor(0, 0, std::clamp(roundEven(255.0 - 255.0 * y / std::max(1, hoogte)), 0, 255));
}

bool heeftRand(int y, int hoogte)
{
    // The gradient darkens downwards: the line's top and bottom rows are its extremes.
    const QColor kleur = regelKleur(y);
    return std::min(contrast(kleur, verloopKleur(y, hoogte)),
                    contrast(kleur, verloopKleur(y + RegelAfstand, hoogte)))
        < MinContrast;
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

namespace {
// Which lines a tick prints: lines first..last before the last one, then the last one, which
// carries the restart check and is printed after it when `laatsteZichtbaar`.
struct Plan {
    int first = 1;
    int last = 0;
    int laatsteY = 0;
    bool herstart = false;
    bool laatsteZichtbaar = false;
};

Plan plan(int height, int margin, int n, int verschuiving, Regelkeuze keuze)
{
    Plan plan;
    plan.last = n - 1;
    if (keuze == Regelkeuze::Zichtbaar) {
        // Only lines whose cell, with `margin` for overhanging glyphs, can reach the surface:
        // y > -margin  <=>  i > (-margin - verschuiving) / RegelAfstand
        plan.first = std::max(1, int(std::floor(double(-margin - verschuiving) / RegelAfstand)) + 1);
        // y < height + margin
        plan.last = std::min(plan.last, int(std::ceil(double(height + margin - verschuiving)
                                                      / RegelAfstand)) - 1);
    }
    plan.laatsteY = regelY(n, verschuiving);
    plan.herstart = isHerstart(plan.laatsteY, n, n);
    plan.laatsteZichtbaar = keuze == Regelkeuze::Alle
        || (plan.laatsteY > -margin && plan.laatsteY < height + margin);
    return plan;
}

int marge(const QFontMetrics& fm) { return 2 * fm.height(); }
}

bool printRegels(QImage& buffer, const QFont& font, const QStringList& regels, int aantalRegels,
                 int verschuiving, const std::function<void()>& herstart, Regelkeuze keuze)
{
    const int n = std::min<int>(aantalRegels, regels.size());
    if (n <= 0)
        return false;
    const QFontMetrics fm(font);
    const Plan p = plan(buffer.height(), marge(fm), n, verschuiving, keuze);
    if (p.first <= p.last) {
        QPainter painter(&buffer);
        painter.setFont(font);
        for (int i = p.first; i <= p.last; ++i)
            printRegel(painter, fm, buffer.width(), buffer.height(), regels.at(i - 1),
                       regelY(i, verschuiving));
    }
    const QString text = regels.at(n - 1); // herstart may replace `regels`
    if (p.herstart && herstart)
        herstart();
    if (p.laatsteZichtbaar) {
        QPainter painter(&buffer);
        painter.setFont(font);
        printRegel(painter, fm, buffer.width(), buffer.height(), text, p.laatsteY);
    }
    return p.herstart;
}

RegelDrukker::RegelDrukker(const QFont& font, double schaal) : m_font(font), m_schaal(schaal) {}

const RegelDrukker::Regel& RegelDrukker::regel(int i, const QString& text, int width)
{
    auto it = m_regels.find(i);
    if (it != m_regels.end())
        return it->second;
    Regel r;
    const QFontMetrics fm(m_font);
    r.x = regelX(width, fm.horizontalAdvance(text));
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyphs far outside the buffer print nothing: a cut long line keeps about what shows.
    const double left = -r.x - marge(fm), right = width - r.x + marge(fm);
    QRectF inkt;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        QVector<quint32> keptGlyphs;
        QVector<QPointF> keptPositions;
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            if (positions[g].x() > left && positions[g].x() < right) {
                keptGlyphs << glyphs[g];
                keptPositions << positions[g];
            }
        }
        if (keptGlyphs.isEmpty())
            continue;
        QGlyphRun kept = run;
        kept.setGlyphIndexes(keptGlyphs);
        kept.setPositions(keptPositions);
        kept.setBoundingRect({}); // computed anew from the glyphs kept
        inkt |= kept.boundingRect();
        r.runs << kept;
    }
    // The outline reaches a pixel past the glyphs, antialiasing one more.
    r.inkt = inkt.toAlignedRect().adjusted(-3, -3, 3, 3).translated(r.x, 0);
    return m_regels.emplace(i, std::move(r)).first->second;
}

QRegion RegelDrukker::print(QImage& buffer, const QImage& back, const QStringList& regels,
                            int aantalRegels, int verschuiving,
                            const std::function<void()>& herstart)
{
    const QRect alle = buffer.rect();
    // Lines are placed in the window's pixels; the buffer has m_schaal pixels to each.
    const double s = m_schaal;
    const QSize vlak(int(std::lround(buffer.width() / s)), int(std::lround(buffer.height() / s)));
    const auto fysiek = [s](const QRegion& logisch) {
        if (s == 1.0)
            return logisch;
        QRegion r;
        for (const QRect& rect : logisch)
            r += QRectF(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s)
                     .toAlignedRect();
        return r;
    };
    const int n = std::min<int>(aantalRegels, regels.size());
    const Plan p = n > 0 ? plan(vlak.height(), marge(QFontMetrics(m_font)), n, verschuiving,
                                Regelkeuze::Zichtbaar)
                         : Plan{};
    // Lines that left the view: above it they only come back after a restart.
    m_regels.erase(m_regels.begin(), m_regels.lower_bound(p.first));
    m_regels.erase(m_regels.upper_bound(std::max(p.last, 0)), m_regels.lower_bound(n));
    m_regels.erase(m_regels.upper_bound(n), m_regels.end());

    // Where lines stand now.
    const QString laatste = n > 0 ? regels.at(n - 1) : QString(); // herstart may replace regels
    QRegion nu;
    for (int i = p.first; i <= p.last; ++i)
        nu += regel(i, regels.at(i - 1), vlak.width()).inkt.translated(0, regelY(i, verschuiving));
    if (p.laatsteZichtbaar)
        nu += regel(n, laatste, vlak.width()).inkt.translated(0, p.laatsteY);
    nu = fysiek(nu) & alle;

    // The gradient where lines stood or stand.
    const QRegion herstel = m_alles || back.size() != buffer.size() ? QRegion(alle) : m_vorige | nu;
    m_alles = false;
    {
        QPainter painter(&buffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : herstel)
            painter.drawImage(r.topLeft(), back, r);
    }

    QPainter painter(&buffer);
    painter.scale(s, s);
    const auto teken = [&](int i, const QString& text, int y) {
        const Regel& r = regel(i, text, vlak.width());
        metRand(painter, y, vlak.height(), [&](const QPoint& d) {
            for (const QGlyphRun& run : r.runs)
                painter.drawGlyphRun(QPointF(r.x + d.x(), y + d.y()), run);
        });
    };
    for (int i = p.first; i <= p.last; ++i)
        teken(i, regels.at(i - 1), regelY(i, verschuiving));
    if (p.herstart && herstart) {
        painter.end();
        herstart();
        painter.begin(&buffer);
        painter.scale(s, s);
    }
    if (p.laatsteZichtbaar)
        teken(n, laatste, p.laatsteY);
    if (p.herstart)
        m_regels.erase(n); // laid out from the text before the restart
    if (m_alles) // cleared by the restart
        return alle;
    m_vorige = nu;
    return herstel;
}
}
