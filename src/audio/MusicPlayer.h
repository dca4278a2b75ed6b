// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

/// The media player the music host drives: the five operations the music relies on.
/// FileName and PlayCount take effect at the next start; Play and Stop return at once.
class MusicPlayer {
public:
    /// Waiting: the player is still opening its media; neither playing nor stopped.
    enum State { Stopped = 0, Playing = 2, Waiting = 3 };

    virtual ~MusicPlayer() = default;
    /// Makes the MIDI file at `path` (full path, not checked here) the current media.
    virtual void setFileName(const QString& path) = 0;
    /// Number of times the media plays before the player stops by itself; below 1 counts as 1.
    virtual void setPlayCount(int count) = 0;
    /// 2 while playing, 0 when stopped; any other value means neither.
    virtual int PlayState() const = 0;
    /// Starts the current media from its start, unless that media is already playing.
    virtual void Play() = 0;
    /// Stops playing; PlayState reads 0 afterwards.
    virtual void Stop() = 0;
    /// Loudness of the music from 0 to 1 (1: as the tune was made), at once. Lowered while
    /// the game speaks.
    virtual void setVolume(double volume) { (void)volume; }
};
