// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "animgif/AnimFrames.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Dialogs;

/// The module AnimGif: splits an animated GIF into single-frame pictures, one per element
/// of a frame array, and keeps the index of the last frame of the last complete load.
/// Frames are decoded from memory; nothing is written to disk.
class AnimGif {
public:
    /// Numbers shown in "Error No. <n> when reading file".
    enum ErrorNumber {
        FileVanished = 53, ///< the file was gone when it was opened
        FileAccess = 75,   ///< the file could not be opened or read
        InvalidPicture = 481 ///< a frame could not be decoded
    };

    explicit AnimGif(Dialogs& dialogs);

    /// Splits the file `pad` into `beelden`: element f gets frame f's picture, its delay in
    /// ms as Tag and, for f >= 1, its offset from element 0. True when every frame loaded
    /// (then LaatsteBeeld() = count - 1); false after one error box (icon 16).
    bool LaadAnimGif(const QString& pad, AnimFrames& beelden);
    /// Steps after the file is read: split `file` into `beelden`, whose extra elements
    /// are already unloaded. Same result and boxes as LaadAnimGif.
    bool loadFromBytes(const QByteArray& file, AnimFrames& beelden);

    /// Index of the last frame after the last complete load (0 before any).
    int LaatsteBeeld() const { return m_laatsteBeeld; }

    /// Runs after every search for a further marker; by default lets pending events run.
    /// An empty function skips it (tests, fuzzing).
    void setPendingEvents(std::function<void()> pendingEvents);

private:
    bool loadFrame(int f, const QByteArray& header, const QByteArray& part, AnimFrames& beelden);
    void readError(int number);

    Dialogs& m_dialogs;
    std::function<void()> m_pendingEvents;
    int m_laatsteBeeld = 0;
};
