// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what the background music costs: the soundfont's load time and the process's
// CPU time for a while with the device open but silent, resting, and playing the default
// tune, for device buffers of 1024, 2048 and 4096 frames.
// Usage: music_cpu [seconds=20] [tune=data/Geluid/cooleys.mid] [buffer frames]. The audio
// driver is SDL's choice (SDL_AUDIODRIVER); without a device the service falls back to the
// dummy driver, which still pulls the music through in real time.
#include "audio/AudioService.h"
#include "audio/FluidMusicPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <QThread>

#include <functional>

#include <ctime>

namespace {

// Processor time of all threads of this process, in seconds.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Resident memory of this process, as /proc reports it.
QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return {};
}

double loadSeconds(const QString& soundFont)
{
    AudioService audio({soundFont});
    if (audio.soundFont().isEmpty())
        return -1;
    QElapsedTimer clock;
    clock.start();
    FluidMusicPlayer player(audio);
    player.waitUntilReady();
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const QString tune = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral(WAGONELLA_SOURCE_DATA "/Geluid/cooleys.mid");
    QList<int> buffers = {1024, 2048, 4096};
    if (argc > 3)
        buffers = {QString::fromLocal8Bit(argv[3]).toInt()};
    QTextStream out(stdout);

    for (const QString& font : AudioService::defaultSoundFonts()) {
        const double s = loadSeconds(font);
        if (s >= 0)
            out << "soundfont " << font << " (" << AudioService::findSoundFont({font}) << "): loaded in "
                << QString::number(s * 1000, 'f', 0) << " ms\n";
    }
    out.flush();

    auto measure = [&](const QString& what, const std::function<bool()>& stillValid) {
        const double cpu0 = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QThread::sleep(unsigned(seconds));
        const double wall = clock.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        out << "  " << what << ": " << QString::number(cpu, 'f', 2) << " s CPU in " << QString::number(wall, 'f', 1)
            << " s = " << QString::number(100 * cpu / wall, 'f', 2) << " % of one core"
            << (stillValid() ? "" : " (tune ended early)") << "\n";
        out.flush();
    };
    for (const int frames : buffers) {
        AudioService audio(AudioService::defaultSoundFonts(), frames);
        FluidMusicPlayer player(audio);
        if (!player.waitUntilReady()) {
            out << "no music possible (no device or no soundfont)\n";
            return 1;
        }
        out << "driver " << audio.driver() << ", " << audio.frequency() << " Hz, " << audio.channels()
            << " channels, buffer " << audio.bufferFrames() << " frames, resident memory " << residentMemory()
            << "\n";
        measure(QStringLiteral("device open, silent"), [] { return true; });
        audio.pause();
        measure(QStringLiteral("device resting     "), [] { return true; });
        player.setFileName(tune);
        player.setPlayCount(20);
        player.Play();
        measure(QStringLiteral("music playing      "), [&] { return player.PlayState() == MusicPlayer::Playing; });
        player.Stop();
    }
    return 0;
}
