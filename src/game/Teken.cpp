// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Teken.h"

#include <QPainter>
#include <QPainterPath>

Teken::Teken(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Matches m_soort, which starts as Geen: setSoort(Geen) returns early and would not hide a
    // mark left visible here.
    hide();
}

void Teken::setSoort(Soort soort)
{
    if (soort == m_soort)
        return;
    m_soort = soort;
    setVisible(soort != Geen);
    update();
}

void Teken::paintEvent(QPaintEvent*)
{
    if (m_soort == Geen)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    // A centred square, inset 4% on each side because half the rim falls outside the disc: at 100
    // px the disc runs from 4 to 96 and its 6 px rim from 1 to 99.
    const QRectF disc((width() - side) / 2 + side * 0.04, (height() - side) / 2 + side * 0.04,
                      side * 0.92, side * 0.92);
    const QColor fill = m_soort == Goed ? QColor(0x1E, 0x9E, 0x4F) : QColor(0xD5, 0x5E, 0x00);
    p.setPen(QPen(Qt::white, side * 0.06));
    p.setBrush(fill);
    p.drawEllipse(disc);

    QPen stroke(Qt::white, side * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    // Tick and cross are laid out in fractions of the radius from the centre, y growing downwards,
    // so their shape holds at any size.
    const QPointF c = disc.center();
    const qreal r = disc.width() / 2;
    if (m_soort == Goed) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.45 * r, 0.02 * r));
        tick.lineTo(c + QPointF(-0.12 * r, 0.35 * r));
        tick.lineTo(c + QPointF(0.48 * r, -0.32 * r));
        p.drawPath(tick);
    } else {
        const qreal a = 0.36 * r;
        p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
        p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
    }
}

#include "moc_Teken.cpp"
