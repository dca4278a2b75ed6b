// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include "audio/AudioService.h"
#include "audio/Geluid.h"
#include "shell/AppPaths.h"
#include "shell/QuitSignals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <csignal>

using namespace audiotest;

namespace {
// SDL's thread that feeds an open playback device (it names itself once it runs).
bool deviceThreadRuns()
{
    // Linux lists each thread of the process as a folder here, with the thread's name in its comm
    // file. A thread that ends during the scan merely fails to open and is skipped.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudioP"))
            return true;
    }
    return false;
}
} // namespace

TEST(AudioService, SoundFontIsTheFirstReadableCandidate)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.sf2"), b = dir.filePath("b.sf2"), none = dir.filePath("x.sf2");
    ASSERT_TRUE(writeFile(a, "sfbk") && writeFile(b, "sfbk"));
    // The missing file is skipped, and b wins over a by its place in the list, not by name. The
    // canonical path is compared because the temporary folder may be reached through a link.
    EXPECT_EQ(AudioService::findSoundFont({none, b, a}), QFileInfo(b).canonicalFilePath());
    // A folder can be readable too, but it must not be taken for a sound font.
    EXPECT_EQ(AudioService::findSoundFont({dir.path(), none, a}), QFileInfo(a).canonicalFilePath());
    EXPECT_TRUE(AudioService::findSoundFont({none, dir.path()}).isEmpty());
    EXPECT_TRUE(AudioService::findSoundFont({}).isEmpty());
}

TEST(AudioService, EmptyOrUndecodableSoundPlaysNothing)
{
    AudioService audio;
    ASSERT_TRUE(audio.isOpen());
    EXPECT_FALSE(audio.playSync({}));
    EXPECT_FALSE(audio.playSync("RIFF...."));
    EXPECT_FALSE(audio.playSync(squareWav(1000).left(30))); // header cut short
}

TEST(AudioService, WithoutADeviceFallsBackToSilenceWithOneWarning)
{
    const QByteArray old = qgetenv("SDL_AUDIODRIVER");
    // SDL knows no driver of this name, so opening the device fails and the fallback is used.
    qputenv("SDL_AUDIODRIVER", "geen-stuurprogramma");
    WarningCatcher catcher;
    {
        AudioService audio;
        EXPECT_TRUE(audio.isOpen());
        EXPECT_TRUE(audio.isDummy());
        EXPECT_EQ(audio.driver(), "dummy");
        // The silent device still pulls the sound through in real time.
        EXPECT_TRUE(audio.playSync(squareWav(kRate / 20)));
    }
    // The service has left its scope by now, so the device was opened and closed under the false
    // name before the old one returns.
    qputenv("SDL_AUDIODRIVER", old);
    EXPECT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join('\n').toStdString();
}

// Closing the device right after playSync keeps only what was mixed by then: the whole tone.
TEST(AudioService, PlaySyncReturnsWhenTheSoundIsOut)
{
    DiskAudio disk;
    const int frames = kRate / 4;
    {
        AudioService audio;
        ASSERT_EQ(audio.driver(), "disk");
        EXPECT_FALSE(audio.isDummy());
        EXPECT_TRUE(audio.playSync(squareWav(frames)));
    }
    const QVector<qint16> out = readSamples(disk.file());
    // The device may write silence before the sound starts. The square wave holds no zero sample,
    // so the first other value is its beginning.
    const auto first = std::find_if(out.begin(), out.end(), [](qint16 s) { return s != 0; });
    ASSERT_NE(first, out.end());
    const int start = int(first - out.begin());
    // Stereo gives two samples a frame: 11025 frames need 22050 samples. A zero among them would
    // be a gap in the tone, and a sound after them would be an unexpected tail.
    ASSERT_GE(out.size(), start + 2 * frames);
    EXPECT_EQ(std::count(out.begin() + start, out.begin() + start + 2 * frames, qint16(0)), 0);
    EXPECT_EQ(peak(out), 6000);
    EXPECT_EQ(peak(out, start + 2 * frames), 0);
}

// The shipped effects really sound, whole: the mixed image of each lies in the output.
TEST(AudioService, ShippedEffectsSoundToTheirEnd)
{
    const AppPaths shipped(WAGONELLA_SOURCE_DATA);
    QStringList missing;
    for (const char* name : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(name);
        const QByteArray wav = LaadGeluid(shipped, name);
        if (wav.isEmpty()) {
            missing << name;
            continue;
        }
        // Created before the service, because SDL reads the driver and file name when the device
        // is opened.
        DiskAudio disk;
        QByteArray mixed;
        {
            AudioService audio;
            // SDL_mixer converts the WAV to the format of the open device, so this works only
            // while the service is alive. The chunk's bytes are then what the mixer should put
            // out.
            Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1);
            ASSERT_NE(chunk, nullptr);
            // A deep copy, since freeing the chunk releases abuf.
            mixed = QByteArray(reinterpret_cast<const char*>(chunk->abuf), int(chunk->alen));
            Mix_FreeChunk(chunk);
            EXPECT_TRUE(audio.playSync(wav));
        }
        QFile out(disk.file());
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        // The bytes must appear unchanged and in one piece, which rules out a cut end, a gap or a
        // volume change.
        EXPECT_GE(out.readAll().indexOf(mixed), 0);
        QVector<qint16> samples(mixed.size() / 2);
        std::memcpy(samples.data(), mixed.constData(), size_t(samples.size()) * 2);
        EXPECT_GT(peak(samples), 3000);
        EXPECT_GT(mixed.size(), kRate * kFrameBytes / 10); // longer than 0.1 s
    }
    // Skipping waits until after the loop, so an effect that is present is still tested when the
    // other is missing.
    if (!missing.isEmpty())
        GTEST_SKIP() << "not made yet: " << missing.join(", ").toStdString();
}

// Resting closes the device, so no thread wakes up to mix silence; an effect wakes it, and it
// rests again soon after.
TEST(AudioService, DeviceRestsWhileNothingSounds)
{
    AudioService audio;
    // The thread names itself shortly after it starts, so the first look may be too early.
    ASSERT_TRUE(waitFor(deviceThreadRuns, 2000));
    // The second round shows that a device closed by resting can be woken and can rest again.
    for (int effect = 0; effect < 2; ++effect) {
        SCOPED_TRACE(effect);
        EXPECT_TRUE(audio.playSync(squareWav(kRate / 20)));
        EXPECT_FALSE(audio.isPaused());
        // Unlike waitFor(), which only sleeps, this wait keeps handling events, so timers can fire
        // meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] { return audio.isPaused(); }, 3000));
        EXPECT_TRUE(audio.isOpen());
        EXPECT_FALSE(deviceThreadRuns());
    }
    EXPECT_TRUE(audio.resume());
    EXPECT_TRUE(waitFor(deviceThreadRuns, 2000));
    audio.close();
    // Resting can be undone by resume(), but close() is final.
    EXPECT_FALSE(audio.resume());
}
