// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Feest.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

// Slides a pixmap from right to left over the window; the animation's value is the x at which
// paintEvent draws. The animation's end, a click and a key all go through einde, which hides the
// widget and emits klaar, while stop hides it silently. The window must not be null.
Feest::Feest(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("feest"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    hide();
    m_rit.setDuration(Duur);
    m_rit.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_rit, &QVariantAnimation::valueChanged, this, [this](const QVariant& x) {
        m_x = x.toInt();
        update();
    });
    connect(&m_rit, &QVariantAnimation::finished, this, &Feest::einde);
    window->installEventFilter(this);
}

void Feest::speel(const QPixmap& trein, int hoogte)
{
    m_trein = trein;
    m_hoogte = hoogte;
    setGeometry(parentWidget()->rect());
    // The pixmap counts device pixels, the widget logical ones: 400 pixels at ratio 2 end the ride
    // at -200, just out of sight.
    const int breedte = qRound(trein.width() / trein.devicePixelRatio());
    m_rit.stop();
    m_rit.setStartValue(width());
    m_rit.setEndValue(-breedte);
    m_x = width();
    show();
    raise();
    // Without the focus, key presses would not reach keyPressEvent.
    setFocus(Qt::OtherFocusReason);
    m_rit.start();
}

void Feest::stop()
{
    m_rit.stop();
    hide();
}

void Feest::einde()
{
    // Once hidden, a further call does nothing, so klaar comes at most once for a ride.
    if (!isVisible())
        return;
    stop();
    emit klaar();
}

void Feest::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(m_x, m_hoogte, m_trein);
}

void Feest::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    einde();
}

void Feest::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    einde();
}

bool Feest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

#include "moc_Feest.cpp"
