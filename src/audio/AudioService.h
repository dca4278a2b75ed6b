// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/AudioBackend.h"

#include <atomic>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

/// The sound device, opened through SDL_mixer (44100 Hz, stereo, 16-bit). When no real
/// device opens, the service falls back to SDL's silent `dummy` driver with one warning, so
/// the game runs on without sound. Only one service may be open at a time (SDL_mixer is global).
/// While neither music nor an effect sounds the device may rest (see pause()).
class AudioService : public AudioBackend {
public:
    /// The device's buffer, in frames: 46 ms at 44100 Hz. Half as many wake-ups of the
    /// audio thread as with 1024 cost the music a quarter less processor time.
    static constexpr int kBufferFrames = 2048;

    /// Opens the device; `soundFonts` are the candidates for the General MIDI soundfont;
    /// `bufferFrames` is the size of the device's buffer.
    explicit AudioService(QStringList soundFonts = defaultSoundFonts(), int bufferFrames = kBufferFrames);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    /// Opens the device (again); true when a device, real or dummy, is open.
    bool open();
    /// Closes the device and SDL's audio; `open` may follow (the driver is chosen anew).
    void close();
    /// True from open() to close(), also while the device rests.
    bool isOpen() const { return m_open; }
    int losgelaten() const override { return m_losgelaten.load(); }
    /// A player let its soundfont load go on alone.
    void laatLos() { ++m_losgelaten; }
    /// Lets the device rest: closes it until something plays again. (A paused SDL device
    /// keeps its thread waking every buffer to mix silence; a closed one costs nothing.)
    /// The music hook is dropped; effects and music wake the device themselves.
    void pause();
    /// Rests the device half a second from now unless something sounds by then (a timer on
    /// the event loop of the thread that owns the service).
    void pauseSoon();
    /// Wakes a resting device with the driver chosen at open(); true when it runs.
    bool resume();
    bool isPaused() const { return m_paused; }
    /// The music says it sounds (the device wakes; true when it runs) or has gone quiet
    /// (the device rests).
    bool setMusicSounding(bool sounding);
    /// True when sound goes nowhere: the dummy driver, or no device at all.
    bool isDummy() const;
    /// SDL's name of the driver in use ("pulseaudio", "alsa", "disk", "dummy", ...); empty when closed.
    QString driver() const { return m_driver; }
    int bufferFrames() const { return m_bufferFrames; }
    /// Output frequency in Hz and channel count of the open device (0 when closed).
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }

    /// The General MIDI soundfont found at opening (also handed to SDL_mixer); empty if none.
    QString soundFont() const { return m_soundFont; }
    /// The distribution's default GM soundfonts, in order of preference.
    static QStringList defaultSoundFonts();
    /// The first candidate that is a readable file; empty when there is none.
    static QString findSoundFont(const QStringList& candidates);

    /// Plays a WAVE image from memory and returns when it has been heard to its end, or at
    /// longestEffectMs() (one log line). On the interface thread it waits in an event loop
    /// that processes everything but input: windows paint, timers tick, and a quit
    /// (QCoreApplication::exit) stops the sound and returns at once. False for an empty or
    /// undecodable sound (nothing plays), when no device is open, when the device stalled,
    /// or when a quit stopped it.
    /// The device wakes for the sound and rests soon after it unless music sounds.
    bool playSync(const QByteArray& wav) override;
    /// The longest an effect plays; a longer one is cut there.
    static constexpr int kLongestEffectMs = 10000;
    void setLongestEffectMs(int ms) { m_longestEffectMs = ms; }
    /// A FluidSynth player on this device.
    std::unique_ptr<MusicPlayer> createMusicPlayer() override;

private:
    std::atomic<int> m_losgelaten{0};
    QStringList m_soundFontCandidates;
    QString m_soundFont;
    QString m_driver;
    int m_frequency = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
    int m_longestEffectMs = kLongestEffectMs;
    // Receives the delayed rest on the thread that owns the service.
    QObject m_home;
    int m_restTicket = 0;
    bool m_open = false;
    bool m_paused = false;
    bool m_musicSounding = false;
    bool m_subsystem = false;
};
