// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PictureBox.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
/// Assistive technology sees a picture box in the role it was given.
QAccessibleInterface* toegang(const QString& key, QObject* object)
{
    if (key == QLatin1String("PictureBox"))
        if (auto* box = qobject_cast<PictureBox*>(object))
            return new QAccessibleWidget(box, box->rol());
    // Null passes the object on: Qt then tries other factories and finally its own interface for
    // the widget.
    return nullptr;
}
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // The static initialiser runs once, when the first box is built, so later boxes don't install
    // the factory again.
    static const bool fabriek = (QAccessible::installFactory(toegang), true);
    Q_UNUSED(fabriek);
    setAttribute(Qt::WA_TranslucentBackground);
}

// This also sets the role, so a role of the caller's own must be given with setRol() after this
// call.
void PictureBox::setToetsbaar(bool toetsbaar)
{
    setFocusPolicy(toetsbaar ? Qt::StrongFocus : Qt::NoFocus);
    setRol(toetsbaar ? QAccessible::Button : QAccessible::Graphic);
}

void PictureBox::tekenRing(QPainter& p, const QRect& r, int dikte)
{
    // Dark violet on a white edge: seen on the grey ground, the yellow bar and every wagon.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path lies half a pen inside `r`. With `dikte` 6 in a
    // box 60 wide it runs from 3 to 57 and the stroke fills 0 to 60; on the bare edge, half of it
    // would be clipped.
    const QRectF buiten = QRectF(r).adjusted(dikte / 2.0, dikte / 2.0, -dikte / 2.0, -dikte / 2.0);
    p.setPen(QPen(Qt::white, dikte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(buiten, dikte, dikte);
    // Narrower on the same path: `dikte` 6 gives a violet line of 4, with 1 pixel of white left on
    // either side.
    p.setPen(QPen(QColor(0x7A, 0x00, 0xB8), std::max(2, dikte * 2 / 3), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(buiten, dikte, dikte);
    p.restore();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key repeats, and counts as one click. Keys not handled here go to QWidget, which
    // leaves them for the parent.
    if (focusPolicy() != Qt::NoFocus && !event->isAutoRepeat()
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The ring depends on hasFocus(), so gaining or losing the focus needs a repaint.
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::setPicture(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return; // the same picture: keep the scaled copy
    m_image = image;
    // paintEvent compares the copy by size alone, so a new picture of the same size would
    // otherwise still show the old one.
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
        // For example, a 200x100 picture at scale 1.5 is drawn at 300x150; on a screen with ratio
        // 2 that is 600x300 device pixels, or 180000, few enough to keep a copy.
        QSize target = m_stretch ? size()
                                 : QSize(qRound(m_image.width() * m_drawScale),
                                         qRound(m_image.height() * m_drawScale));
        const QSize device = target * dpr;
        // The product is taken in 64 bits so that it can't overflow an int. A picture already at
        // its drawn size needs no scaling and takes the other branch, however big.
        if (qint64(device.width()) * device.height() > MaxScaledPixels && device != m_image.size()) {
            // A big picture (the station at full screen) is scaled as it is drawn, only where
            // it is exposed: a copy at its drawn size would cost as much memory again.
            m_scaled = QPixmap();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(), target), m_image);
        } else {
            // Both sizes are in device pixels, so a resized box or a screen with another ratio
            // makes a new copy.
            if (m_scaled.isNull() || m_scaled.size() != device) {
                m_scaled = QPixmap::fromImage(
                    device == m_image.size()
                        ? m_image
                        : m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                // Makes the 600x300 copy cover 300x150 logical pixels, not twice that.
                m_scaled.setDevicePixelRatio(dpr);
            }
            p.drawPixmap(0, 0, m_scaled);
        }
    }
    if (m_border) {
        // A 1-pixel pen draws one pixel past the rectangle's right and bottom, hence the -1 to
        // keep those sides visible.
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus() && focusPolicy() != Qt::NoFocus)
        tekenRing(p, rect(), std::max(5, width() / 7));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, even outside it: sliding off before
    // letting go cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

DottedOutline::DottedOutline(QWidget* parent) : QWidget(parent)
{
    // Clicks go through to the widget underneath.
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
