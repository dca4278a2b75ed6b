// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Aftellen.h"

#include <QPainter>
#include <algorithm>

// Paints the time left as a row of rounded blocks. setRest clamps and stores the times and asks
// for a repaint only when one of them changed; paintEvent works everything else out from those two
// fields. It starts hidden, so its owner has to show it.
Aftellen::Aftellen(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Aftellen::setRest(int rest, int totaal)
{
    rest = std::clamp(rest, 0, std::max(0, totaal));
    if (rest == m_rest && totaal == m_totaal)
        return;
    m_rest = rest;
    m_totaal = totaal;
    update();
}

int Aftellen::blokken() const
{
    // Rounds up, so a started second gets its own block: 8500 ms gives 9. The minimum of one keeps
    // paintEvent from dividing by zero.
    return std::max(1, (m_totaal + 999) / 1000);
}

void Aftellen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = blokken();
    const qreal gap = height() * 0.25;
    const qreal w = (width() - gap * (n - 1)) / n;
    const qreal h = height();
    const qreal radius = h * 0.25;
    const qreal line = std::max<qreal>(1.0, h * 0.06);
    // Seconds still to come, counted from the left; the last of them is the running one.
    const qreal over = qreal(m_rest) / 1000.0;
    const bool laat = m_rest <= 3000;
    const QColor vol = laat ? QColor(0xF0, 0x8C, 0x00) : QColor(0x2E, 0xA8, 0x4F);
    for (int i = 0; i < n; ++i) {
        // Inset by half the pen width, so the outline is not cut off at the widget's edge.
        const QRectF blok(i * (w + gap) + line / 2, line / 2, w - line, h - line);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), line));
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.drawRoundedRect(blok, radius, radius);
        // With 2500 ms left, blocks 0 and 1 are full, block 2 is half filled and the rest stay
        // empty.
        const qreal deel = std::clamp(over - i, 0.0, 1.0);
        if (deel <= 0)
            continue;
        p.setPen(QPen(vol.darker(130), line));
        p.setBrush(vol);
        const QRectF gevuld(blok.topLeft(), QSizeF(blok.width() * deel, blok.height()));
        const qreal r = std::min(radius, gevuld.width() / 2);
        p.drawRoundedRect(gevuld, r, r);
    }
}

#include "moc_Aftellen.cpp"
