// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "animgif/AnimFrames.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <functional>

/// The module AnimGif: splits an animated GIF into single-frame pictures, one per element
/// of a frame array, and keeps the index of the last frame of the last complete load.
/// Frames are decoded from memory; nothing is written to disk. Errors come back as values:
/// the window decides how to show them.
///
/// Whatever the file holds, a load stays small and quick: at most MaxBeelden frames and
/// MaxPixels decoded pixels are kept, and at most MaxBytes of the file are read; past a
/// limit the frames loaded so far are the animation and one line is logged.
class AnimGif {
public:
    /// Numbers shown in "Error No. <n> when reading file".
    enum ErrorNumber {
        FileVanished = 53, ///< the file was gone when it was opened
        FileAccess = 75,   ///< the file could not be opened or read
        InvalidPicture = 481 ///< a frame could not be decoded
    };

    // Limits that keep "Starten" under 100 ms: a frame costs about 0.1 ms as a picture
    // element of the window plus about 12 ns a decoded pixel.
    /// 500 frames run 25 s at the usual delay of 50 ms.
    static constexpr int MaxBeelden = 500;
    /// Decoded pixels of all frames together (16 MB at 4 bytes a pixel); every frame fills
    /// the file's logical screen, so this is 170 frames of the size the window shows. A
    /// larger screen is a picture that cannot be loaded (InvalidPicture).
    static constexpr qint64 MaxPixels = 4 * 1024 * 1024;
    /// Bytes read from the file: enough for MaxPixels of pixels that do not compress.
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;

    /// The outcome of a load.
    struct LoadResult {
        enum Error {
            None,     ///< every frame loaded
            NotFound, ///< empty path, or no such file
            NotGif,   ///< the file does not begin with "GIF", or holds no marker
            ReadError ///< a run-time failure while reading or decoding; see `number`
        };
        Error error = None;
        QString path;   ///< the path that was given
        int number = 0; ///< an ErrorNumber, for ReadError

        bool ok() const { return error == None; }
        /// The text of the error box: "File <path> not found", "This file is not a *.gif
        /// file" or "Error No. <number> when reading file"; empty when ok.
        QString message() const;
    };

    AnimGif();

    /// Splits the file `pad` into `beelden`: element f gets frame f's picture, its delay in
    /// ms and, for f >= 1, its offset from element 0. On success LaatsteBeeld() =
    /// count - 1. After NotFound nothing changed; after the others the extra elements were
    /// unloaded and the frames loaded so far stay.
    LoadResult LaadAnimGif(const QString& pad, AnimFrames& beelden);
    /// Steps after the file is read: split `file` into `beelden`, whose extra elements
    /// are already unloaded. `complete` is false when `file` is only the start of the file.
    LoadResult loadFromBytes(const QByteArray& file, AnimFrames& beelden, bool complete = true);

    /// Index of the last frame after the last complete load (0 before any).
    int LaatsteBeeld() const { return m_laatsteBeeld; }

    /// Lets pending events run during a load, at most every 20 ms; by default
    /// QCoreApplication::processEvents without user input. An empty function skips it (tests,
    /// fuzzing).
    void setPendingEvents(std::function<void()> pendingEvents);

private:
    bool loadFrame(int f, const QByteArray& header, const QByteArray& part, AnimFrames& beelden);
    void pendingEvents();

    std::function<void()> m_pendingEvents;
    QImage m_canvas; // the screen as the frames so far left it
    QElapsedTimer m_sinceEvents;
    int m_laatsteBeeld = 0;
};
