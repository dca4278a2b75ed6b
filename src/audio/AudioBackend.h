// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/MusicPlayer.h"

#include <QByteArray>
#include <memory>

/// The version of the interface between the program and the sound library: AudioBackend,
/// MusicPlayer and the library's entry. Raise it with every change to any of them, so a
/// library of another build is refused before anything of it is called.
constexpr int kAudioInterfaceVersion = 2;

/// The sound device and the music synthesizer. They live in a library the program loads at
/// run time (see AudioLoader), so the audio stack stays off the path to the first window.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Plays a WAVE image from memory and returns when it has been heard to its end (at most
    /// ten seconds); input waits meanwhile, but windows paint and a quit ends it at once.
    /// False when nothing could be played or it was stopped.
    virtual bool playSync(const QByteArray& wav) = 0;
    /// A new music player on this device; its soundfont starts loading in the background at
    /// once. The player must be destroyed before the backend.
    virtual std::unique_ptr<MusicPlayer> createMusicPlayer() = 0;
    /// How many loads of this library a player let go when it was destroyed (a soundfont
    /// that was still loading): the program then ends its process itself at the quit.
    virtual int losgelaten() const { return 0; }
};
