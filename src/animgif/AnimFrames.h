// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QString>

/// The frame array `imgAnimGif` as the splitter and the player see it: elements 0..count()-1,
/// element 0 always exists. The game window implements it over its picture boxes; indices
/// passed in are always inside 0..count()-1, except load(), which gets count().
class AnimFrames {
public:
    virtual ~AnimFrames() = default;

    /// Number of elements, at least 1.
    virtual int count() const = 0;
    /// Unloads elements 1..count()-1; element 0 stays with its picture, delay and place.
    virtual void unloadExtra() = 0;
    /// Loads element f (f == count()): a hidden copy of element 0 (same place, size and
    /// stretch) with no delay and no picture.
    virtual void load(int f) = 0;
    /// Places element f `leftPx`, `topPx` pixels right of and below element 0
    /// (0..65535 each; the window turns pixels into its own units).
    virtual void setOffset(int f, int leftPx, int topPx) = 0;
    /// How long element f stays on show, in ms (0: no delay was given).
    virtual int delay(int f) const = 0;
    virtual void setDelay(int f, int ms) = 0;
    /// Gives element f its picture (never a null image).
    virtual void setPicture(int f, const QImage& picture) = 0;
    /// Shows or hides element f.
    virtual void setVisible(int f, bool visible) = 0;
};
