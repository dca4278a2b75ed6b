// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/FluidMusicPlayer.h"

#include "audio/AudioService.h"
#include "audio/AudioLog.h"

#include <QCoreApplication>
#include <QFile>

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

void forwardFluidLog(int, const char* message, void*)
{
    qCWarning(lcAudio, "FluidSynth: %s", message);
}

void ignoreFluidLog(int, const char*, void*) {}

// Frames of silence after which the reverb has died away.
long quietLimit(int rate)
{
    return 2L * rate;
}

// Once, before any FluidSynth settings: its errors become our warnings and its chatter is
// dropped; none of its own audio drivers is set up, as it renders into our mixer (setting
// them up probes the sound system and costs memory).
void setUpFluidSynth()
{
    static const bool done = [] {
        fluid_set_log_function(FLUID_PANIC, forwardFluidLog, nullptr);
        fluid_set_log_function(FLUID_ERR, forwardFluidLog, nullptr);
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, ignoreFluidLog, nullptr);
        static const char* const noDrivers[] = {nullptr};
        fluid_audio_driver_register(const_cast<const char**>(noDrivers));
        return true;
    }();
    (void)done;
}

} // namespace

struct FluidMusicPlayer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int rate = 0;
    QString error;

    ~Synth()
    {
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    Synth(int sampleRate) : settings(new_fluid_settings()), rate(sampleRate)
    {
        if (settings)
            FluidMusicPlayer::configure(settings, rate);
    }

    // The slow part (a big soundfont takes seconds), run in the background.
    static Synth* load(Synth* s, const QString& soundFont)
    {
        s->synth = s->settings ? new_fluid_synth(s->settings) : nullptr;
        if (!s->synth)
            s->error = QStringLiteral("cannot set up FluidSynth");
        else if (fluid_synth_sfload(s->synth, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED)
            s->error = QStringLiteral("cannot load the soundfont %1").arg(soundFont);
        return s;
    }
};

void FluidMusicPlayer::configure(fluid_settings_t* settings, int sampleRate)
{
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // FluidSynth's default gain (0.2) leaves the tunes near -40 dBFS; at 1.0 they sit some
    // 8 dB under the effects and peak well below full scale.
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // Samples are read when a tune picks its instruments: a big soundfont then costs
    // some 50 MB instead of 170 MB, and loads in a fifth of the time.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // Between passes of a repeated tune the last notes ring on; Play resets the synth.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // Room for every voice of the shipped tunes (at most some 100 at once, those that are just
    // ending included), so they sound exactly as with the default of 256, for 1 MB less.
    fluid_settings_setint(settings, "synth.polyphony", 128);
}

FluidMusicPlayer::FluidMusicPlayer(AudioService& audio, std::function<void()> beforeLoading)
    : m_audio(audio)
{
    setUpFluidSynth();
    // The player may be made on a worker thread; its notes belong to the interface thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        m_home.moveToThread(app->thread());
    QObject::connect(&m_home, &FluidNotes::loaded, &m_home, [this] { takeSynth(true); },
                     Qt::QueuedConnection);
    QObject::connect(&m_home, &FluidNotes::quiet, &m_home, [this] { noteQuiet(); },
                     Qt::QueuedConnection);
    startLoading(std::move(beforeLoading));
}

void FluidMusicPlayer::startLoading(std::function<void()> beforeLoading)
{
    if (m_loaded || m_loading.valid() || !m_audio.isOpen() || m_audio.soundFont().isEmpty())
        return;
    m_loadingState = std::make_shared<LoadingState>();
    m_loading = std::async(std::launch::async, [this, state = m_loadingState,
                                                synth = new Synth(m_audio.frequency()),
                                                font = m_audio.soundFont(), before = std::move(beforeLoading)] {
        if (before)
            before();
        Synth::load(synth, font);
        std::lock_guard<std::mutex> lock(state->mutex);
        if (state->abandoned) {
            delete synth; // the player is gone
            return static_cast<Synth*>(nullptr);
        }
        // Queued: it is taken after this task has handed over its result.
        state->handedOver = true;
        emit m_home.loaded();
        return synth;
    });
}

FluidMusicPlayer::~FluidMusicPlayer()
{
    if (Mix_GetMusicHookData() == this) {
        Mix_HookMusic(nullptr, nullptr); // waits for a running callback
        m_audio.setMusicSounding(false);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropPlayer();
    }
    if (m_loading.valid()) {
        bool handedOver = false;
        {
            // Decided under the load's lock: either it has handed its synthesizer over, or
            // it will see that the player is gone and free it itself.
            std::lock_guard<std::mutex> lock(m_loadingState->mutex);
            m_loadingState->abandoned = true;
            handedOver = m_loadingState->handedOver;
        }
        if (handedOver) {
            delete m_loading.get(); // only its return is left to wait for
        } else {
            // A quit never waits for a soundfont to finish loading: the load goes on alone,
            // frees what it made and ends with the process. (The future's own destructor
            // would wait for it, so it is let go.)
            // Joined when the process ends normally; the program ends it at once instead
            // when a load was let go (AudioBackend::losgelaten).
            static std::vector<std::future<Synth*>> letGo;
            letGo.push_back(std::move(m_loading));
            m_audio.laatLos();
        }
    }
    delete m_synth;
}

void FluidMusicPlayer::takeSynth(bool wait)
{
    if (m_loaded || !m_loading.valid())
        return;
    if (!wait && m_loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_synth = m_loading.get();
    m_loaded = true;
    if (m_synth && !m_synth->error.isEmpty()) {
        qCWarning(lcAudio, "%s; the music stays silent", qUtf8Printable(m_synth->error));
        delete m_synth;
        m_synth = nullptr;
    }
    if (m_synth && m_volume < 1.0)
        fluid_synth_set_gain(m_synth->synth, float(m_volume));
    if (m_waitingSong.isEmpty())
        return;
    const QByteArray song = std::exchange(m_waitingSong, QByteArray());
    if (m_synth)
        startSong(song);
    else
        m_playingFile.clear();
}

bool FluidMusicPlayer::waitUntilReady()
{
    startLoading(); // when the device was not open at construction
    takeSynth(true);
    return m_synth != nullptr;
}

void FluidMusicPlayer::setFileName(const QString& path)
{
    m_fileName = path;
}

void FluidMusicPlayer::setVolume(double volume)
{
    // The gain the synthesizer was set up with is 1.0; the synthesizer takes it under its lock.
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_synth)
        fluid_synth_set_gain(m_synth->synth, float(m_volume));
}

void FluidMusicPlayer::setPlayCount(int count)
{
    m_playCount = std::max(count, 1);
}

int FluidMusicPlayer::PlayState() const
{
    if (!m_waitingSong.isEmpty())
        return Waiting;
    {
        // The audio thread renders the player under m_mutex, which changes its status.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_player || m_ended.load())
            return Stopped;
        if (fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING)
            return Stopped; // the file did not parse
    }
    if (Mix_GetMusicHookData() != this)
        return Stopped; // the device was closed under the player
    return Playing;
}

void FluidMusicPlayer::Play()
{
    const int state = PlayState();
    if ((state == Playing || state == Waiting) && m_playingFile == m_fileName)
        return;
    m_waitingSong.clear();
    // No device or no soundfont: the audio service has said so once already.
    takeSynth(false);
    if (!m_audio.isOpen() || m_audio.soundFont().isEmpty() || (m_loaded && !m_synth)) {
        Stop();
        return;
    }
    QFile file(m_fileName);
    if (file.size() > MaxSongBytes) { // read whole and parsed on this thread: too slow
        Stop();
        warnOnce(QStringLiteral("the tune %1 is skipped: larger than %2 MB")
                     .arg(m_fileName)
                     .arg(MaxSongBytes >> 20));
        return;
    }
    QByteArray song;
    if (file.open(QIODevice::ReadOnly))
        song = file.readAll();
    if (!song.startsWith("MThd")) {
        Stop();
        warnOnce(QStringLiteral("cannot play the tune %1: %2")
                     .arg(m_fileName, file.error() != QFile::NoError ? file.errorString()
                                                                     : QStringLiteral("not a MIDI file")));
        return;
    }
    m_playingFile = m_fileName;
    m_lastWarning.clear();
    if (m_synth)
        startSong(song);
    else
        m_waitingSong = song;
}

void FluidMusicPlayer::startSong(const QByteArray& song)
{
    if (!m_audio.setMusicSounding(true)) {
        Stop(); // the service has warned
        return;
    }
    if (m_synth->rate != m_audio.frequency()) {
        Stop();
        warnOnce(QStringLiteral("the sound device changed its rate to %1 Hz; the music stays silent")
                     .arg(m_audio.frequency()));
        m_audio.setMusicSounding(false);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outChannels = std::max(m_audio.channels(), 1);
    }
    // Hooked without holding m_mutex: SDL's audio lock always comes first.
    if (Mix_GetMusicHookData() != this)
        Mix_HookMusic(&FluidMusicPlayer::mixMusic, this);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropPlayer();
        fluid_synth_system_reset(m_synth->synth);
        // Linear interpolation (a reset puts back the 4th-order default): some 18 % less
        // processor time, and the tunes differ from the default by about -35 dB
        // (bench/synth_settings).
        fluid_synth_set_interp_method(m_synth->synth, -1, FLUID_INTERP_LINEAR);
        m_player = new_fluid_player(m_synth->synth);
        if (m_player) {
            fluid_player_set_tick_callback(m_player, &FluidMusicPlayer::onTick, this);
            fluid_player_add_mem(m_player, song.constData(), size_t(song.size()));
            fluid_player_set_loop(m_player, m_playCount);
            m_passesLeft = m_playCount;
            m_limiter = MusicLimiter(m_synth->rate);
            m_lastTick = -1;
            m_ended = false;
            m_quietFrames = 0;
            fluid_player_play(m_player);
        }
    }
    if (!m_player)
        m_playingFile.clear();
}

void FluidMusicPlayer::Stop()
{
    m_waitingSong.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropPlayer();
        releaseNotes();
    }
    m_playingFile.clear();
}

void FluidMusicPlayer::noteQuiet()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_synth || m_quietFrames <= quietLimit(m_synth->rate))
            return; // something sounded again since
    }
    m_audio.setMusicSounding(false);
}

void FluidMusicPlayer::dropPlayer()
{
    if (m_player) {
        delete_fluid_player(m_player);
        m_player = nullptr;
    }
    m_ended = false;
}

void FluidMusicPlayer::releaseNotes()
{
    if (!m_synth)
        return;
    // Pedals up first, or held notes would ring on; the notes then fade with their release.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(m_synth->synth); ++channel) {
        fluid_synth_cc(m_synth->synth, channel, 64, 0);
        fluid_synth_cc(m_synth->synth, channel, 66, 0);
    }
    fluid_synth_all_notes_off(m_synth->synth, -1);
}

void FluidMusicPlayer::warnOnce(const QString& text)
{
    if (text == m_lastWarning)
        return;
    m_lastWarning = text;
    qCWarning(lcAudio, "%s", qUtf8Printable(text));
}

int FluidMusicPlayer::onTick(void* data, int tick)
{
    // Runs on the audio thread, inside render(), with m_mutex held.
    auto* self = static_cast<FluidMusicPlayer*>(data);
    if (tick < self->m_lastTick)
        --self->m_passesLeft; // the player began the next pass
    self->m_lastTick = tick;
    if (self->m_passesLeft <= 1 && tick >= fluid_player_get_total_ticks(self->m_player))
        self->m_ended = true; // the last event of the last pass has been sent
    return FLUID_OK;
}

void FluidMusicPlayer::mixMusic(void* data, unsigned char* stream, int len)
{
    static_cast<FluidMusicPlayer*>(data)->render(stream, len);
}

void FluidMusicPlayer::render(unsigned char* stream, int len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int channels = m_outChannels;
    const int frames = len / int(sizeof(short)) / channels;
    const bool active = m_player && !m_ended;
    const long quietBefore = m_quietFrames;
    if (active || fluid_synth_get_active_voice_count(m_synth->synth) > 0)
        m_quietFrames = 0;
    else
        m_quietFrames += frames;
    // Nothing sounds any more: after a while for the reverb to die away, stop synthesizing,
    // and let the device rest.
    if (m_quietFrames > quietLimit(m_synth->rate)) {
        if (quietBefore <= quietLimit(m_synth->rate))
            emit m_home.quiet();
        std::memset(stream, 0, size_t(len));
        return;
    }
    // Rendered in floating point, so a loud tune is lowered instead of clipped.
    m_scratch.resize(size_t(frames) * 2);
    float* stereo = m_scratch.data();
    fluid_synth_write_float(m_synth->synth, frames, stereo, 0, 2, stereo, 1, 2);
    m_limiter.process(stereo, frames);
    const auto sample = [](float x) { return short(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); };
    auto* out = reinterpret_cast<short*>(stream);
    for (int f = 0; f < frames; ++f, out += channels) {
        const short left = sample(stereo[2 * f]), right = sample(stereo[2 * f + 1]);
        if (channels == 1) {
            out[0] = sample((stereo[2 * f] + stereo[2 * f + 1]) / 2);
        } else {
            out[0] = left;
            out[1] = right;
            std::fill(out + 2, out + channels, short(0));
        }
    }
}

#include "moc_FluidMusicPlayer.cpp"
