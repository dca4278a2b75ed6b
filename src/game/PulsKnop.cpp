// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PulsKnop.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void PulsKnop::setPuls(double diepte)
{
    const int groen = int(std::lround(std::clamp(diepte, 0.0, 1.0) * DiepsteGroen));
    if (groen == m_groen)
        return;
    m_groen = groen;
    // Only the face changes, and there the button covers all: what lies under it is not drawn
    // again.
    setAttribute(Qt::WA_OpaquePaintEvent, groen != 0);
    update(rect().adjusted(3, 3, -3, -3));
}

void PulsKnop::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (m_groen == 0)
        return;
    // Multiplying by (255, 255 - g, 255) lowers only the green: the face warms, black text
    // stays black. Inside the border, which keeps its grey.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255 - m_groen, 255));
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
}

#include "moc_PulsKnop.cpp"
