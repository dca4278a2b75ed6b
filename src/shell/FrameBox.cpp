// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FrameBox.h"

#include <QMouseEvent>
#include <QPainter>

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {}

void FrameBox::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void FrameBox::setBackColor(const QColor& color)
{
    m_back = color;
    update();
}

void FrameBox::setCaptionColor(const QColor& color)
{
    m_captionColor = color;
    update();
}

void FrameBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (!m_border)
        return;
    const QFontMetrics fm(font());
    // The top line runs through the middle of the caption: a font 16 pixels high puts it at y = 8.
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the -1 keeps
    // it inside the widget.
    const QRect box = rect().adjusted(0, top, -1, -1);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    // Grey first, then white one pixel up and to the left: together they look like an engraved
    // line.
    p.drawRoundedRect(box.adjusted(1, 1, 0, 0), 4, 4);
    p.setPen(Qt::white);
    p.drawRoundedRect(box.adjusted(0, 0, -1, -1), 4, 4);
    if (!m_caption.isEmpty()) {
        const int x = 6;
        const QRect text(x, 0, fm.horizontalAdvance(m_caption) + 4, fm.height());
        // Wipes out the border behind the caption, so it must come after both outlines and before
        // the text.
        p.fillRect(text, m_back);
        p.setPen(m_captionColor);
        p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

void FrameBox::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    event->accept();
}

#include "moc_FrameBox.cpp"
