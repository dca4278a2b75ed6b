// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/MusicLimiter.h"
#include "audio/MusicPlayer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

class AudioService;
struct _fluid_synth_t;

/// Carries the notes of the loading and audio threads to the thread that owns the player.
/// Emitted on those threads; Qt queues them, so nothing made on another thread is read here.
class FluidNotes : public QObject {
    Q_OBJECT
signals:
    void loaded();
    void quiet();
};
struct _fluid_hashtable_t;
struct _fluid_player_t;

/// MusicPlayer on FluidSynth: a General MIDI synthesizer with the service's soundfont,
/// rendered into SDL_mixer's music stream. The soundfont is loaded once, in the background
/// from construction on; nothing here waits for it. A Play that comes before the soundfont is
/// loaded waits for it, as a media player that is still opening its media: PlayState reads 3
/// and the on/off switch leaves it alone; the tune starts as soon as the soundfont is loaded
/// (the note arrives through the event loop of the thread that owns the player, or at
/// waitUntilReady). The song's end is taken from the MIDI clock (current tick reaching the
/// last event), so PlayState reads 0 as soon as the last pass has played. When everything has
/// gone quiet the device rests (AudioService::setMusicSounding). Missing file, broken file or
/// no soundfont: the player stays stopped, with one warning.
/// Borrows `audio`, which must outlive the player.
class FluidMusicPlayer : public MusicPlayer {
public:
    /// `beforeLoading` runs on the loading thread before the soundfont is read (tests hold
    /// the load there).
    explicit FluidMusicPlayer(AudioService& audio, std::function<void()> beforeLoading = {});
    /// A larger tune is not played (one log line): far beyond any song, and read and parsed
    /// on the interface thread.
    static constexpr qint64 MaxSongBytes = 4 * 1024 * 1024;
    ~FluidMusicPlayer() override;
    FluidMusicPlayer(const FluidMusicPlayer&) = delete;
    FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

    void setFileName(const QString& path) override;
    void setPlayCount(int count) override;
    int PlayState() const override;
    void Play() override;
    void Stop() override;
    void setVolume(double volume) override;

    /// Waits until the soundfont is loaded and starts a Play that was waiting for it; true
    /// when the synthesizer is ready to play.
    bool waitUntilReady();

    /// The synthesizer settings the player uses, at `sampleRate` Hz.
    static void configure(_fluid_hashtable_t* settings, int sampleRate);

private:
    struct Synth;
    void startLoading(std::function<void()> beforeLoading = {});
    /// Takes the loaded synthesizer once loading has ended (waiting for that when `wait`),
    /// and starts a Play that was waiting.
    void takeSynth(bool wait);
    void startSong(const QByteArray& song);
    /// On the owner's thread, after the audio thread found everything quiet.
    void noteQuiet();
    static void mixMusic(void* self, unsigned char* stream, int len);
    static int onTick(void* self, int tick);
    void render(unsigned char* stream, int len);
    void releaseNotes();
    void dropPlayer();
    void warnOnce(const QString& text);

    AudioService& m_audio;
    QString m_fileName;
    int m_playCount = 1;
    double m_volume = 1.0;
    FluidNotes m_home;

    // Shared with the loading thread, which may outlive the player.
    struct LoadingState {
        std::mutex mutex;
        bool abandoned = false; ///< the player is gone: the load frees what it made
        bool handedOver = false; ///< the load gave its synthesizer to the future
    };
    std::shared_ptr<LoadingState> m_loadingState;
    std::future<Synth*> m_loading;
    Synth* m_synth = nullptr;
    bool m_loaded = false;
    QByteArray m_waitingSong; // a Play waiting for the soundfont

    // Shared with the audio thread, under m_mutex (m_ended is also read without it).
    mutable std::mutex m_mutex;
    _fluid_player_t* m_player = nullptr;
    int m_passesLeft = 0;
    int m_lastTick = -1;
    int m_outChannels = 2;
    long m_quietFrames = 0;
    std::atomic<bool> m_ended{false};
    std::vector<float> m_scratch;
    MusicLimiter m_limiter{44100}; // made anew for the synth's rate at each song

    QString m_playingFile;
    QString m_lastWarning;
};
