// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/AudioBackend.h"

#include <QStringList>
#include <memory>

/// Finds and loads the sound library. Without it the game runs silently.
namespace AudioLoader {
/// Where the library is looked for: in the installed library folder relative to the program,
/// then beside the program (the build tree).
QStringList candidates();
/// Loads the first of `candidates` that exists and has kAudioInterfaceVersion (asked before
/// anything else of it is called), and creates its backend, with the sound device opened.
/// Null, with one warning, when none loads. May run on any thread.
std::unique_ptr<AudioBackend> load(const QStringList& candidates);
} // namespace AudioLoader

/// The music player of a silent game: Play does nothing and PlayState stays 0.
class SilentMusicPlayer : public MusicPlayer {
public:
    void setFileName(const QString&) override {}
    void setPlayCount(int) override {}
    int PlayState() const override { return Stopped; }
    void Play() override {}
    void Stop() override {}
};
