// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioService.h"

#include "audio/FluidMusicPlayer.h"
#include "audio/AudioLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QFileInfo>
#include <QTimer>

#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;

// Set on whichever thread opens the device, read on the interface thread.
std::atomic<bool> s_anyOpen{false};

bool openMixer(int bufferFrames)
{
    return Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, bufferFrames) == 0;
}

} // namespace

AudioService::AudioService(QStringList soundFonts, int bufferFrames)
    : m_soundFontCandidates(std::move(soundFonts)), m_bufferFrames(bufferFrames)
{
    // The service may be made on a worker thread; its delayed rest belongs to the interface thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        m_home.moveToThread(app->thread());
    m_soundFont = findSoundFont(m_soundFontCandidates);
    if (m_soundFont.isEmpty())
        qCWarning(lcAudio, "no General MIDI soundfont found (looked for %s); the music stays silent",
                  qUtf8Printable(m_soundFontCandidates.join(", ")));
    else
        Mix_SetSoundFonts(QFile::encodeName(m_soundFont).constData());
    open();
}

AudioService::~AudioService()
{
    close();
}

QStringList AudioService::defaultSoundFonts()
{
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
}

QString AudioService::findSoundFont(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable())
            return info.canonicalFilePath();
    }
    return {};
}

bool AudioService::open()
{
    if (m_open)
        return true;
    if (s_anyOpen) {
        qCWarning(lcAudio, "the sound device is already in use by another audio service");
        return false;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // quit signals are the program's own
    m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    bool opened = m_subsystem && openMixer(m_bufferFrames);
    if (!opened) {
        const QString why = QString::fromUtf8(SDL_GetError());
        // No usable device: go on with SDL's silent driver, which still pulls the audio in
        // real time, so effects and music keep their timing.
        if (m_subsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = m_subsystem && openMixer(m_bufferFrames);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (opened)
            qCWarning(lcAudio, "no sound device (%s); playing without sound", qUtf8Printable(why));
        else
            qCWarning(lcAudio, "no sound device (%s), not even a silent one (%s)",
                      qUtf8Printable(why), SDL_GetError());
    }
    if (!opened) {
        if (m_subsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&m_frequency, &format, &m_channels);
    m_driver = QString::fromUtf8(SDL_GetCurrentAudioDriver());
    m_open = true;
    m_paused = false;
    s_anyOpen = true;
    return true;
}

void AudioService::close()
{
    if (m_open) {
        pause();
        s_anyOpen = false;
    }
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
    m_open = false;
    m_paused = false;
    m_musicSounding = false;
    m_driver.clear();
    m_frequency = 0;
    m_channels = 0;
}

void AudioService::pause()
{
    if (!m_open || m_paused)
        return;
    // A music hook left behind would be called by the next device.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    m_paused = true;
}

void AudioService::pauseSoon()
{
    const int ticket = ++m_restTicket;
    QTimer::singleShot(500, &m_home, [this, ticket] {
        if (ticket == m_restTicket && !m_musicSounding)
            pause();
    });
}

bool AudioService::resume()
{
    if (!m_open)
        return false;
    if (!m_paused)
        return true;
    // The audio subsystem stays up while resting, so the driver is the one chosen at open().
    if (!openMixer(m_bufferFrames)) {
        qCWarning(lcAudio, "the sound device does not open again (%s)", SDL_GetError());
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&m_frequency, &format, &m_channels);
    m_paused = false;
    return true;
}

bool AudioService::setMusicSounding(bool sounding)
{
    m_musicSounding = sounding;
    if (sounding)
        return resume();
    pause();
    return false;
}

std::unique_ptr<MusicPlayer> AudioService::createMusicPlayer()
{
    return std::make_unique<FluidMusicPlayer>(*this);
}

bool AudioService::isDummy() const
{
    return !m_open || m_driver == QLatin1String("dummy");
}

bool AudioService::playSync(const QByteArray& wav)
{
    if (!m_open || wav.isEmpty() || !resume())
        return false;
    ++m_restTicket; // no rest while the sound plays
    struct RestAfter {
        AudioService& audio;
        ~RestAfter()
        {
            if (!audio.m_musicSounding)
                audio.pauseSoon();
        }
    } restAfter{*this};
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        return false;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return false;
    }
    Uint16 format = 0;
    int frequency = 0, channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const qint64 bytesPerSecond = qint64(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const qint64 lengthMs = bytesPerSecond > 0 ? qint64(chunk->alen) * 1000 / bytesPerSecond : 0;
    const qint64 playMs = qMin(lengthMs, qint64(m_longestEffectMs));
    if (playMs < lengthMs)
        qCWarning(lcAudio, "An effect of %lld ms is cut at %lld ms", lengthMs, playMs);
    // Never hang: a device that stops pulling audio ends the wait well after the sound's length.
    const qint64 deadlineMs = playMs + 2000;

    bool finished = true;
    QElapsedTimer clock;
    clock.start();
    const auto playing = [&] {
        if (!Mix_Playing(channel))
            return false;
        const qint64 elapsed = clock.elapsed();
        if (elapsed >= playMs && playMs < lengthMs) {
            Mix_HaltChannel(channel); // cut: as heard, it ends here
            return false;
        }
        if (elapsed > deadlineMs) {
            Mix_HaltChannel(channel);
            finished = false;
            return false;
        }
        return true;
    };
    // The interface thread waits in an event loop that leaves input alone: windows paint,
    // timers tick, and a quit (QCoreApplication::exit ends every loop) ends the wait at once.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread()) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!playing())
                loop.exit(1);
        });
        poll.start(5);
        if (playing() && loop.exec(QEventLoop::ExcludeUserInputEvents) != 1) {
            Mix_HaltChannel(channel);
            finished = false;
        }
    } else {
        while (playing())
            SDL_Delay(2);
    }
    // The mixer is through; its last buffer is still on its way to the device (the silent
    // driver has nothing to be heard).
    if (finished && frequency > 0 && !isDummy())
        SDL_Delay(Uint32(m_bufferFrames * 1000 / frequency + 1));
    Mix_FreeChunk(chunk);
    return finished;
}
