// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "animgif/AnimGif.h"

#include <QString>
#include <functional>

class AnimFrames;
class AppPaths;
class QTimer;

/// The frame player of the game window: the animation lines of "Starten" and the tick of
/// `tmrAnimGif`, over the window's frame array and timer. The window only forwards.
/// A timer interval of 0 means the timer does not fire: the player stops it then.
/// The largest delay, 65535 hundredths = 655350 ms, fits a QTimer interval as it is.
class AnimPlayer {
public:
    /// Called when a load fails, before the frames are shown: the window shows its box.
    using LoadError = std::function<void(const AnimGif::LoadResult&)>;

    AnimPlayer(AnimGif& animGif, AnimFrames& imgAnimGif, QTimer& tmrAnimGif,
               LoadError onLoadError = {});

    /// Path of the animated decoration: application folder, a separator unless it ends in
    /// one, "Beeld", a separator, "treintje1.gif".
    static QString treintjePad(const AppPaths& paths);

    /// The animation lines of "Starten" with `pad` = the text of txtAnimGif: hides the
    /// extra frames, stops the timer, loads the file, on success starts the timer at
    /// frame 0's delay (after a failure: tells onLoadError), then shows the extra frames.
    /// True when the load succeeded.
    bool start(const QString& pad);
    /// One tick: hides the frame on show and shows the next (after the last: frame 0,
    /// hiding all others); the interval becomes that frame's delay.
    void tmrAnimGif_Timer();

    /// Index of the frame on show.
    int BeeldNr() const { return m_beeldNr; }

private:
    /// Sets the interval; 0 (or less) stops the timer.
    void setInterval(int ms);
    int delayOf(int f) const;

    AnimGif& m_animGif;
    AnimFrames& m_frames;
    QTimer& m_timer;
    LoadError m_onLoadError;
    int m_beeldNr = 0;
};
