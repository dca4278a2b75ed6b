// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return; // the same picture: keep the scaled copy
    m_image = image;
    m_scaled = QPixmap();
    update();
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_scaled = QPixmap();
    update();
}

void PictureBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::setDrawScale(double scale)
{
    if (scale == m_drawScale)
        return;
    m_drawScale = scale;
    m_scaled = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_image.isNull()) {
        const qreal dpr = devicePixelRatioF();
        QSize target = m_stretch ? size()
                                 : QSize(qRound(m_image.width() * m_drawScale),
                                         qRound(m_image.height() * m_drawScale));
        const QSize device = target * dpr;
        if (qint64(device.width()) * device.height() > MaxScaledPixels && device != m_image.size()) {
            // A big picture (the station at full screen) is scaled as it is drawn, only where
            // it is exposed: a copy at its drawn size would cost as much memory again.
            m_scaled = QPixmap();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(), target), m_image);
        } else {
            if (m_scaled.isNull() || m_scaled.size() != device) {
                m_scaled = QPixmap::fromImage(
                    device == m_image.size()
                        ? m_image
                        : m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                m_scaled.setDevicePixelRatio(dpr);
            }
            p.drawPixmap(0, 0, m_scaled);
        }
    }
    if (m_border) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

DottedOutline::DottedOutline(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DottedOutline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_PictureBox.cpp"
