// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/MusicPlayer.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <future>
#include <mutex>
#include <vector>

class AudioService;
struct _fluid_synth_t;
struct _fluid_player_t;

/// MusicPlayer on FluidSynth: a General MIDI synthesizer with the service's soundfont,
/// rendered into SDL_mixer's music stream. The soundfont is loaded once, in the background
/// from construction on. The song's end is taken from the MIDI clock (current tick reaching
/// the last event), so PlayState reads 0 as soon as the last pass has played. Missing
/// file, broken file or no soundfont: the player stays stopped, with one warning.
/// Borrows `audio`, which must outlive the player.
class FluidMusicPlayer : public MusicPlayer {
public:
    explicit FluidMusicPlayer(AudioService& audio);
    ~FluidMusicPlayer() override;
    FluidMusicPlayer(const FluidMusicPlayer&) = delete;
    FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

    void setFileName(const QString& path) override;
    void setPlayCount(int count) override;
    int PlayState() const override;
    void Play() override;
    void Stop() override;

    /// Waits until the soundfont, whose loading starts in the background at construction,
    /// is loaded; true when the synthesizer is ready to play.
    bool waitUntilReady();

private:
    struct Synth;
    void startLoading();
    static void mixMusic(void* self, unsigned char* stream, int len);
    static int onTick(void* self, int tick);
    void render(unsigned char* stream, int len);
    void releaseNotes();
    void dropPlayer();
    void warnOnce(const QString& text);

    AudioService& m_audio;
    QString m_fileName;
    int m_playCount = 1;

    std::future<Synth*> m_loading;
    Synth* m_synth = nullptr;
    bool m_loaded = false;

    // Shared with the audio thread, under m_mutex (m_ended is also read without it).
    mutable std::mutex m_mutex;
    _fluid_player_t* m_player = nullptr;
    int m_passesLeft = 0;
    int m_lastTick = -1;
    int m_outChannels = 2;
    long m_quietFrames = 0;
    std::atomic<bool> m_ended{false};
    std::vector<short> m_scratch;

    QString m_playingFile;
    QString m_lastWarning;
};
