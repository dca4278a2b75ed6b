// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What FluidSynth's settings cost and change. For each variant of the player's settings it
// renders every shipped tune offline, as fast as it can, in a process of its own, and reports:
//  - CPU per second of music, as % of one core when played in real time;
//  - the most voices FluidSynth counts as active at once (voices that have just ended count
//    until the synthesizer frees them);
//  - the resident memory the synthesizer with its soundfont added, after the tunes;
//  - how far the output lies from FluidSynth's defaults: the level of the difference in dB
//    under the level of the music ("-inf": the very same samples).
// Usage: synth_settings [seconds per tune=30] [variant number: that one only, no difference]
// (for instance under `perf stat -e instructions`, steadier than time on a busy machine).
#include "audio/AudioService.h"
#include "audio/FluidMusicPlayer.h"
#include "audio/frmMuziek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <fluidsynth.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Variant {
    const char* name;
    std::function<void(fluid_settings_t*)> apply;
    int rate = 44100;
    int interpolation = FLUID_INTERP_DEFAULT;
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Renders the tunes with one variant; writes "cpu% voices memKiB" to `report` and the
// samples (s16 stereo) to `pcm`.
int renderVariant(const Variant& v, const QString& soundFont, const QStringList& tunes, int seconds,
                  const QString& report, const QString& pcm)
{
    const long before = residentKiB();
    fluid_settings_t* settings = new_fluid_settings();
    FluidMusicPlayer::configure(settings, v.rate);
    v.apply(settings);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED)
        return 1;
    QFile out(pcm);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    constexpr int kBlock = 1024;
    std::vector<short> block(2 * kBlock);
    int voices = 0;
    double cpu = 0;
    for (const QString& tune : tunes) {
        fluid_synth_system_reset(synth); // also sets every channel's interpolation back
        fluid_synth_set_interp_method(synth, -1, v.interpolation);
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, QFile::encodeName(tune).constData());
        fluid_player_play(player);
        const double start = cpuSeconds();
        for (long frame = 0; frame < long(seconds) * v.rate; frame += kBlock) {
            fluid_synth_write_s16(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
            voices = std::max(voices, fluid_synth_get_active_voice_count(synth));
            out.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * sizeof(short)));
        }
        cpu += cpuSeconds() - start;
        delete_fluid_player(player);
    }
    const long after = residentKiB();
    QFile r(report);
    if (!r.open(QIODevice::WriteOnly))
        return 1;
    QTextStream(&r) << 100.0 * cpu / (double(seconds) * tunes.size()) << ' ' << voices << ' ' << (after - before);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}

// Level of (b - a) against the level of a, in dB; the files must have the same length.
double differenceDb(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return NAN;
    double signal = 0, diff = 0;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        const auto* p = reinterpret_cast<const short*>(x.constData());
        const auto* q = reinterpret_cast<const short*>(y.constData());
        for (int i = 0; i < x.size() / 2; ++i) {
            signal += double(p[i]) * p[i];
            diff += double(q[i] - p[i]) * (q[i] - p[i]);
        }
    }
    return diff == 0 ? -INFINITY : 10 * std::log10(diff / signal);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;
    const QString soundFont = AudioService::findSoundFont(AudioService::defaultSoundFonts());
    QTextStream out(stdout);
    if (soundFont.isEmpty()) {
        out << "no General MIDI soundfont installed\n";
        return 77;
    }
    QStringList tunes;
    for (int n = 1; n <= 8; ++n)
        tunes << QStringLiteral(WAGONELLA_SOURCE_DATA "/Geluid/") + frmMuziek::tuneFile(n);

    auto setInt = [](const char* name, int value) {
        return [=](fluid_settings_t* s) { fluid_settings_setint(s, name, value); };
    };
    auto both = [](std::function<void(fluid_settings_t*)> a, std::function<void(fluid_settings_t*)> b) {
        return [=](fluid_settings_t* s) {
            a(s);
            b(s);
        };
    };
    const std::vector<Variant> variants = {
        {"FluidSynth's polyphony (256), reverb, chorus, 4th-order interpolation", setInt("synth.polyphony", 256)},
        {"the player's settings", [](fluid_settings_t*) {}},
        {"polyphony 128", setInt("synth.polyphony", 128)},
        {"polyphony 96", setInt("synth.polyphony", 96)},
        {"polyphony 64", setInt("synth.polyphony", 64)},
        {"polyphony 32", setInt("synth.polyphony", 32)},
        {"chorus off", setInt("synth.chorus.active", 0)},
        {"reverb off", setInt("synth.reverb.active", 0)},
        {"reverb and chorus off", both(setInt("synth.reverb.active", 0), setInt("synth.chorus.active", 0))},
        {"linear interpolation", [](fluid_settings_t*) {}, 44100, FLUID_INTERP_LINEAR},
        {"22050 Hz", [](fluid_settings_t*) {}, 22050},
    };

    QTemporaryDir dir;
    out << "soundfont " << soundFont << ", " << tunes.size() << " tunes, " << seconds << " s of each\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg("variant", -76)
               .arg("CPU %", 7)
               .arg("voices", 7)
               .arg("KiB", 7)
               .arg("difference dB", 14);
    out.flush();
    for (size_t i = 0; i < variants.size(); ++i) {
        if (only >= 0 && int(i) != only)
            continue;
        const QString report = dir.filePath(QStringLiteral("r%1").arg(i)), pcm = dir.filePath(QStringLiteral("p%1").arg(i));
        const pid_t child = fork();
        if (child == 0)
            _exit(renderVariant(variants[i], soundFont, tunes, seconds, report, pcm));
        int status = 0;
        waitpid(child, &status, 0);
        QFile r(report);
        if (!r.open(QIODevice::ReadOnly)) {
            out << variants[i].name << ": failed\n";
            continue;
        }
        const QList<QByteArray> f = r.readAll().split(' ');
        const double db = only < 0 && variants[i].rate == variants[0].rate ? differenceDb(dir.filePath("p0"), pcm) : NAN;
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QString::fromLatin1(variants[i].name), -76)
                   .arg(f.value(0).toDouble(), 7, 'f', 2)
                   .arg(f.value(1).toInt(), 7)
                   .arg(f.value(2).toLong(), 7)
                   .arg(std::isnan(db) ? QStringLiteral("-") : QString::number(db, 'f', 1), 14);
        out.flush();
        if (i > 0)
            QFile::remove(pcm);
    }
    return 0;
}
