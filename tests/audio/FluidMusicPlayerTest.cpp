// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include "audio/AudioService.h"
#include "audio/FluidMusicPlayer.h"
#include "audio/frmMuziek.h"
#include "shell/AppPaths.h"

#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <future>

using namespace audiotest;

namespace {

constexpr qint64 kSecond = qint64(kRate) * kFrameBytes;

bool haveSoundFont()
{
    return !AudioService::findSoundFont(AudioService::defaultSoundFonts()).isEmpty();
}

} // namespace

// Every shipped tune sounds: a second and a half of each, written by the disk driver.
TEST(AudioPlayer, ShippedTunesAreNotSilent)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const AppPaths shipped(WAGONELLA_SOURCE_DATA);
    DiskAudio disk;
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    QStringList missing;
    for (int n = 1; n <= 8; ++n) {
        const QString path = shipped.geluid(frmMuziek::tuneFile(n));
        SCOPED_TRACE(path.toStdString());
        if (!QFileInfo::exists(path)) {
            missing << frmMuziek::tuneFile(n);
            continue;
        }
        audio.close();
        disk.nextFile();
        ASSERT_TRUE(audio.open());
        player.setFileName(path);
        player.Play();
        const qint64 from = disk.written();
        EXPECT_EQ(player.PlayState(), MusicPlayer::Playing);
        ASSERT_TRUE(disk.waitForBytes(from, kSecond * 3 / 2));
        EXPECT_EQ(player.PlayState(), MusicPlayer::Playing);
        player.Stop();
        EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
        audio.close();
        const QVector<qint16> out = readSamples(disk.file());
        const int start = int(from / 2);
        EXPECT_GT(peak(out, start), 1500);
        EXPECT_GT(rms(out, start), 150);
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << "not made yet: " << missing.join(", ").toStdString();
}

// PlayCount passes, then the player stops by itself: a one-note song heard that many times.
TEST(AudioPlayer, PlaysTheCountThenStops)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString song = dir.filePath("noot.mid");
    ASSERT_TRUE(writeFile(song, oneNoteMidi(16, 240, 960))); // organ, 0.25 s in each second
    DiskAudio disk;
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    player.setFileName(song);
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        audio.close();
        disk.nextFile();
        ASSERT_TRUE(audio.open());
        player.setPlayCount(count);
        player.Play();
        ASSERT_EQ(player.PlayState(), MusicPlayer::Playing);
        ASSERT_TRUE(waitFor([&] { return player.PlayState() == MusicPlayer::Stopped; }));
        const qint64 end = disk.written();
        ASSERT_TRUE(disk.waitForBytes(end, 2 * kSecond)); // room for a pass too many
        audio.close();
        EXPECT_EQ(countBursts(readSamples(disk.file())), count);
    }
}

// The end is the song's last event, not the synthesizer's silence seconds later.
TEST(AudioPlayer, PlayStateFallsToZeroAtTheSongsEnd)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString song = dir.filePath("kort.mid");
    ASSERT_TRUE(writeFile(song, oneNoteMidi(0, 240, 480))); // piano, 0.5 s
    DiskAudio disk(-1); // real time
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    player.setFileName(song);
    const qint64 from = disk.written();
    player.Play();
    ASSERT_TRUE(waitFor([&] { return player.PlayState() == MusicPlayer::Stopped; }, 10000));
    const double heard = double(disk.written() - from) / kSecond;
    EXPECT_LT(heard, 1.5) << "seconds of audio until PlayState read 0";
}

TEST(AudioPlayer, StopThenPlayStartsAgain)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString song = dir.filePath("lang.mid");
    ASSERT_TRUE(writeFile(song, oneNoteMidi(16, 4800, 9600)));
    AudioService audio;
    FluidMusicPlayer player(audio);
    EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
    ASSERT_TRUE(player.waitUntilReady());
    player.setFileName(song);
    player.Play();
    EXPECT_EQ(player.PlayState(), MusicPlayer::Playing);
    player.Stop();
    EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
    player.Play();
    EXPECT_EQ(player.PlayState(), MusicPlayer::Playing);
}

TEST(AudioPlayer, UnplayableFileStaysStoppedWithOneWarning)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString notMidi = dir.filePath("nep.mid"), huge = dir.filePath("groot.mid");
    ASSERT_TRUE(writeFile(notMidi, "RIFF, geen muziek"));
    // A playable song with a chunk that players skip, past the largest size played.
    QByteArray padded = oneNoteMidi(0, 240, 480) + "XFIL";
    const int extra = int(FluidMusicPlayer::MaxSongBytes);
    padded += QByteArray::fromHex(QByteArray::number(extra, 16).rightJustified(8, '0'));
    ASSERT_TRUE(writeFile(huge, padded + QByteArray(extra, '\0')));
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    for (const QString& path : {dir.filePath("weg.mid"), notMidi, huge}) {
        SCOPED_TRACE(path.toStdString());
        WarningCatcher catcher;
        player.setFileName(path);
        player.Play();
        EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
        player.Play(); // as the start-up does, several times
        EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
        EXPECT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join('\n').toStdString();
    }
}

// A dense song of every General MIDI channel at full velocity, written by the disk driver:
// it never clips and peaks no louder than the shipped tunes (-7.5 dBFS; the limit is -6).
TEST(AudioPlayer, DenseSongNeverClips)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString song = dir.filePath("vol.mid");
    ASSERT_TRUE(writeFile(song, denseMidi(16)));
    DiskAudio disk;
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    player.setFileName(song);
    player.Play();
    const qint64 from = disk.written();
    ASSERT_TRUE(disk.waitForBytes(from, kSecond * 3));
    player.Stop();
    audio.close();
    const QVector<qint16> out = readSamples(disk.file());
    EXPECT_GT(peak(out, int(from / 2)), 8000); // it does sound
    EXPECT_LE(peak(out, int(from / 2)), 16384);
}

TEST(AudioPlayer, WithoutSoundFontStaysStoppedWithOneWarning)
{
    QTemporaryDir dir;
    const QString song = dir.filePath("noot.mid");
    ASSERT_TRUE(writeFile(song, oneNoteMidi(0, 240, 480)));
    WarningCatcher catcher;
    AudioService audio({dir.filePath("geen.sf2")});
    EXPECT_TRUE(audio.soundFont().isEmpty());
    FluidMusicPlayer player(audio);
    EXPECT_FALSE(player.waitUntilReady());
    player.setFileName(song);
    player.Play();
    player.Play();
    EXPECT_EQ(player.PlayState(), MusicPlayer::Stopped);
    EXPECT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join('\n').toStdString();
}

// The real start-up: the host's load and the same three calls again leave the default tune on.
TEST(AudioPlayer, StartUpPlaysTheShippedDefaultTune)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const AppPaths shipped(WAGONELLA_SOURCE_DATA);
    if (!QFileInfo::exists(shipped.geluid("cooleys.mid")))
        GTEST_SKIP() << "cooleys.mid not made yet";
    AudioService audio;
    frmMuziek muziek(shipped, std::make_unique<FluidMusicPlayer>(audio));
    muziek.StartMuziek();
    muziek.WisselMuziek();
    muziek.WisselMuziek();
    // Until the soundfont is in, the tune waits for it; then it plays without another call.
    const int state = muziek.player().PlayState();
    EXPECT_TRUE(state == MusicPlayer::Waiting || state == MusicPlayer::Playing) << state;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return muziek.player().PlayState() == MusicPlayer::Playing; }));
    muziek.WisselMuziek();
    EXPECT_EQ(muziek.player().PlayState(), MusicPlayer::Stopped);
}

// A Play that comes before the soundfont is loaded returns at once and waits for it (3); a
// second Play leaves it waiting. Once loaded the tune starts; a soundfont that fails to load
// leaves the player stopped, with one warning of its own.
TEST(AudioPlayer, PlayBeforeTheSoundfontIsLoadedWaitsWithoutBlocking)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString broken = dir.filePath("kapot.sf2"), song = dir.filePath("noot.mid");
    ASSERT_TRUE(writeFile(broken, "sfbk, maar geen soundfont") && writeFile(song, oneNoteMidi(0, 240, 480)));
    const struct {
        const char* what;
        QStringList soundFonts;
        int after;
    } cases[] = {
        {"loads", AudioService::defaultSoundFonts(), MusicPlayer::Playing},
        {"does not load", {broken}, MusicPlayer::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioService audio(c.soundFonts);
        WarningCatcher catcher;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        // The load is held until the test lets it go (or 5 s have passed, so nothing hangs).
        auto held = std::make_shared<std::atomic<bool>>(true);
        FluidMusicPlayer player(audio, [released, held] {
            released.wait_for(std::chrono::seconds(5));
            *held = false;
        });
        player.setFileName(song);
        player.Play();
        player.Play();
        EXPECT_TRUE(held->load()); // both returned while the load was still held
        EXPECT_EQ(player.PlayState(), MusicPlayer::Waiting);
        release.set_value();
        EXPECT_EQ(player.waitUntilReady(), c.after == MusicPlayer::Playing);
        EXPECT_EQ(player.PlayState(), c.after);
        player.Play();
        EXPECT_EQ(player.PlayState(), c.after);
        player.Stop();
        EXPECT_EQ(catcher.warnings().filter("the music stays silent").size(), c.after == MusicPlayer::Stopped);
    }
}

// A quit during a slow soundfont load does not wait for it: the player goes at once, and the
// load, let go on afterwards, ends on its own.
TEST(AudioPlayer, GoesAtOnceWhileItsSoundfontStillLoads)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    AudioService audio;
    auto goesOn = std::make_shared<std::promise<void>>();
    std::future<void> wentOn = goesOn->get_future();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        FluidMusicPlayer player(audio, [released, goesOn] {
            released.wait_for(std::chrono::seconds(10));
            goesOn->set_value();
        });
        player.setFileName(AppPaths(WAGONELLA_SOURCE_DATA).geluid(frmMuziek::tuneFile(5)));
        player.Play();
        EXPECT_EQ(player.PlayState(), MusicPlayer::Waiting);
    }
    // The player is gone while its load is still held.
    EXPECT_EQ(wentOn.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(wentOn.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QTest::qWait(200); // the load ends meanwhile; no note of it may reach the player that is gone
}

// Once the music is stopped and its last notes have died away, the device rests; Play wakes it.
TEST(AudioPlayer, DeviceRestsWhenTheMusicHasGoneQuiet)
{
    if (!haveSoundFont())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    QTemporaryDir dir;
    const QString song = dir.filePath("lang.mid");
    ASSERT_TRUE(writeFile(song, oneNoteMidi(16, 4800, 9600)));
    DiskAudio disk; // faster than real time
    AudioService audio;
    FluidMusicPlayer player(audio);
    ASSERT_TRUE(player.waitUntilReady());
    audio.pause();
    player.setFileName(song);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        player.Play();
        EXPECT_EQ(player.PlayState(), MusicPlayer::Playing);
        EXPECT_FALSE(audio.isPaused());
        player.Stop();
        EXPECT_FALSE(audio.isPaused()); // the released notes ring out first
        EXPECT_TRUE(QTest::qWaitFor([&] { return audio.isPaused(); }, 10000));
    }
}
