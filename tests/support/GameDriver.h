// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/frmWagonella.h"
#include "shell/PictureBox.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

/// Plays the game window as a child does: real mouse events from pool pictures to slots.
namespace driver {
/// Lets the event loop take one turn over what is posted: what the game hands out after a
/// step (its boxes, sounds, records) comes now, as it would between two clicks.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
}

/// Index of the pool picture showing wagon `code`.
inline int poolIndexOf(frmWagonella& g, const QString& code)
{
    for (int i = 0; i < 28; ++i)
        if (ui(g).imgWagen[i]->Tag == code)
            return i;
    return -1;
}

/// Presses on `source` (at `grip`, its centre by default) and moves over the window to
/// `windowPos`, without releasing; `whileHeld` runs there; then releases.
inline void dragFrom(frmWagonella& g, QWidget* source, QPoint windowPos,
                     Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> grip = {},
                     const std::function<void()>& whileHeld = {})
{
    QTest::mousePress(source, button, {}, grip.value_or(source->rect().center()));
    // During a drag every event goes to the pressed picture (the implicit mouse grab).
    const QPoint local = source->mapFrom(&g, windowPos);
    QMouseEvent move(QEvent::MouseMove, local, source->mapToGlobal(local), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(source, &move);
    if (whileHeld)
        whileHeld();
    QTest::mouseRelease(source, button, {}, local);
    settle();
}

/// Presses on pool picture `i` (at `grip`, its centre by default), moves over the window and
/// releases at `windowPos`.
inline void dragTo(frmWagonella& g, int i, QPoint windowPos,
                   Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> grip = {})
{
    dragFrom(g, ui(g).imgWagen[i], windowPos, button, grip);
}

inline void dragToSlot(frmWagonella& g, int i, int slot, Qt::MouseButton button = Qt::LeftButton)
{
    dragTo(g, i, g.slotRect(slot).center(), button);
}

/// Builds the train with `right` wagons in their right place (the first ones), others wrong.
inline void buildTrain(frmWagonella& g, int right)
{
    GameModel& m = g.model();
    for (int k = 0; k < m.wagens(); ++k) {
        const int code = k < right ? m.doel(k) : (m.doel(k) + 1) % GameModel::PoolGrootte;
        dragToSlot(g, poolIndexOf(g, QString::number(code)), k);
    }
}

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}
}
