// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/AnimPlayer.h"

#include "animgif/AnimFrames.h"
#include "shell/AppPaths.h"

#include <QTimer>
#include <algorithm>

// Plays the frames of a loaded GIF by switching picture elements on and off. start() fills the
// frame array through the loader and arms the timer; each tick then moves m_beeldNr on, or back to
// 0, and takes the next wait from that frame's own delay. The loader, the array and the timer are
// held by reference, so they must outlive the player.
AnimPlayer::AnimPlayer(AnimGif& animGif, AnimFrames& imgAnimGif, QTimer& tmrAnimGif,
                       LoadError onLoadError)
    : m_animGif(animGif), m_frames(imgAnimGif), m_timer(tmrAnimGif),
      m_onLoadError(std::move(onLoadError))
{
}

QString AnimPlayer::treintjePad(const AppPaths& paths)
{
    return paths.beeld("treintje1.gif");
}

bool AnimPlayer::start(const QString& pad)
{
    m_beeldNr = 0;
    for (int f = 1; f < m_frames.count(); ++f)
        m_frames.setVisible(f, false);
    // The load may run pending events, so a timer left running could tick and step through a
    // half-filled array.
    m_timer.stop();
    const AnimGif::LoadResult result = m_animGif.LaadAnimGif(pad, m_frames);
    const bool loaded = result.ok();
    if (!loaded && m_onLoadError)
        m_onLoadError(result);
    if (loaded) {
        m_beeldNr = 0;
        setInterval(delayOf(0));
        if (m_timer.interval() > 0)
            m_timer.start();
    }
    m_beeldNr = 0;
    for (int f = 1; f < m_frames.count(); ++f)
        m_frames.setVisible(f, true);
    return loaded;
}

void AnimPlayer::tmrAnimGif_Timer()
{
    const int count = m_frames.count();
    if (m_beeldNr < m_animGif.LaatsteBeeld()) {
        if (m_beeldNr < count)
            m_frames.setVisible(m_beeldNr, false);
        ++m_beeldNr;
    } else {
        m_beeldNr = 0;
        // With LaatsteBeeld() 2 the index runs 0, 1, 2, 0; this wrap also clears the extra frames
        // that start() left visible.
        for (int f = 1; f < count; ++f)
            m_frames.setVisible(f, false);
    }
    // Only reachable when the frames were unloaded behind the player's back: a missing
    // frame has delay 0, so the animation stops.
    if (m_beeldNr < count)
        m_frames.setVisible(m_beeldNr, true);
    setInterval(delayOf(m_beeldNr));
}

void AnimPlayer::setInterval(int ms)
{
    m_timer.setInterval(ms);
    if (ms <= 0)
        m_timer.stop();
}

int AnimPlayer::delayOf(int f) const
{
    if (f >= m_frames.count())
        return 0;
    return std::max(m_frames.delay(f), 0);
}
