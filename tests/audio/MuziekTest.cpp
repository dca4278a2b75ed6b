// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/MusicPlayer.h"
#include "audio/frmMuziek.h"
#include "shell/AppPaths.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

/// Records what the music host asks of its player.
class FakePlayer : public MusicPlayer {
public:
    QStringList ops;
    int state = Stopped;
    QString media;

    // Keeps the path as well as the operation, so a test can still ask for the media after reset
    // has cleared the list.
    void setFileName(const QString& path) override
    {
        ops << "FileName " + path;
        media = path;
    }
    void setPlayCount(int count) override { ops << QStringLiteral("PlayCount %1").arg(count); }
    int PlayState() const override { return state; }
    // Goes straight to Playing without a waiting state, so the host's next call already sees the
    // result of this one.
    void Play() override
    {
        ops << "Play";
        state = Playing;
    }
    void Stop() override
    {
        ops << "Stop";
        state = Stopped;
    }
};

// Builds the music host around a recording player. Constructing muziek already runs the start-up
// calls, so ops is not empty afterwards; tests that look at one action call reset first.
struct Host {
    QTemporaryDir dir;
    AppPaths paths{dir.path()};
    // The unique_ptr in muziek takes ownership; this pointer only looks on and is valid as long as
    // muziek keeps its player. It has to be declared before muziek, which is initialised from it.
    FakePlayer* player = new FakePlayer;
    frmMuziek muziek{paths, std::unique_ptr<MusicPlayer>(player)};

    QString tune(const char* file) const { return paths.geluid(file); }
    /// Forgets the operations so far and puts the player in `state`.
    void reset(int state)
    {
        player->ops.clear();
        player->state = state;
    }
};

} // namespace

TEST(AudioMuziek, StartUpLeavesTheDefaultTunePlayingFromItsStart)
{
    Host h; // loading runs StartMuziek, WisselMuziek, WisselMuziek
    h.muziek.StartMuziek();
    h.muziek.WisselMuziek();
    h.muziek.WisselMuziek();
    const QString cooleys = "FileName " + h.tune("cooleys.mid");
    // The first four operations come from loading, the other four from the calls above. Each time
    // StartMuziek sets the file and plays, the first WisselMuziek stops and the second plays
    // again. No play count is set on this path.
    EXPECT_EQ(h.player->ops, QStringList({cooleys, "Play", "Stop", "Play", cooleys, "Play", "Stop", "Play"}));
    EXPECT_EQ(h.player->state, MusicPlayer::Playing);
    EXPECT_EQ(h.player->media, h.tune("cooleys.mid"));
}

// The tunes come from the application folder, whatever the working folder is.
TEST(AudioMuziek, TunesLiveInTheApplicationsGeluidFolder)
{
    Host h;
    EXPECT_EQ(h.player->media, h.dir.path() + "/Geluid/cooleys.mid");
    // Tune numbers run from 1 to 8; just outside them there is no name, and tunePath gives an
    // empty path rather than that of the folder.
    EXPECT_EQ(frmMuziek::tuneFile(0), "");
    EXPECT_EQ(frmMuziek::tuneFile(9), "");
    EXPECT_EQ(h.muziek.tunePath(9), "");
}

TEST(AudioMuziek, WisselMuziekSwitchesOnlyFromPlayingOrStopped)
{
    // The states 1, 3 and 6 must bring no operation at all: a toggle during opening would
    // otherwise cut off a tune that is about to start.
    const struct {
        int before;
        QStringList ops;
        int after;
    } cases[] = {
        {MusicPlayer::Playing, {"Stop"}, MusicPlayer::Stopped},
        {MusicPlayer::Stopped, {"Play"}, MusicPlayer::Playing},
        {1, {}, 1}, // paused
        {3, {}, 3}, // opening or waiting
        {6, {}, 6},
    };
    Host h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        h.reset(c.before);
        h.muziek.WisselMuziek();
        EXPECT_EQ(h.player->ops, c.ops);
        EXPECT_EQ(h.player->state, c.after);
    }
}

TEST(AudioMuziek, TwoClicksStopAndStartTheSameTuneAgain)
{
    Host h;
    h.reset(MusicPlayer::Playing);
    h.muziek.WisselMuziek();
    h.muziek.WisselMuziek();
    // No FileName between the two: the player keeps its media, so the second click needs only
    // Play.
    EXPECT_EQ(h.player->ops, QStringList({"Stop", "Play"}));
    EXPECT_EQ(h.player->media, h.tune("cooleys.mid"));
}

// Each option's tune number picks its tune; "O.K." plays it 20 times.
TEST(AudioMuziek, KiesMuziekPlaysTheTuneOfTheChosenTag)
{
    const struct {
        int tune;
        const char* file;
    } cases[] = {
        {5, "duits.mid"},    {1, "wilucome.mid"},  {2, "ballet.mid"},
        {7, "pipeswed.mid"}, {4, "furelise2.mid"}, {6, "singingrain.mid"},
        {3, "highreel.mid"}, {8, "cooleys.mid"},
    };
    Host h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tune);
        // Stop is sent from Stopped too, so the sequence does not depend on what the player was
        // doing.
        for (int state : {MusicPlayer::Playing, MusicPlayer::Stopped}) {
            h.reset(state);
            h.muziek.setKeuze(c.tune);
            h.muziek.KiesMuziek();
            EXPECT_EQ(h.player->ops,
                      QStringList({"Stop", "FileName " + h.tune(c.file), "PlayCount 20", "Play"}));
            EXPECT_EQ(h.player->state, MusicPlayer::Playing);
        }
    }
}

TEST(AudioMuziek, OkWithoutAChoicePlaysTune7AndAgainFromItsStart)
{
    Host h;
    EXPECT_EQ(h.muziek.keuze(), 7);
    const QStringList once = {"Stop", "FileName " + h.tune("pipeswed.mid"), "PlayCount 20", "Play"};
    // Passing the player's own state clears the list and leaves the state alone.
    h.reset(h.player->state);
    h.muziek.KiesMuziek();
    EXPECT_EQ(h.player->ops, once);
    h.reset(h.player->state);
    h.muziek.KiesMuziek();
    // The file name is sent again although that tune is already set; the host does not skip it as
    // unchanged.
    EXPECT_EQ(h.player->ops, once);
}

TEST(AudioMuziek, NumberOutsideTheTableKeepsTheMedia)
{
    Host h;
    for (int tune : {0, 9, -1}) {
        SCOPED_TRACE(tune);
        h.reset(MusicPlayer::Playing);
        h.muziek.setKeuze(tune);
        h.muziek.KiesMuziek();
        // Without FileName the old media stays, so Play starts the tune that was there, here
        // cooleys.mid, with the new count.
        EXPECT_EQ(h.player->ops, QStringList({"Stop", "PlayCount 20", "Play"}));
        EXPECT_EQ(h.player->media, h.tune("cooleys.mid"));
    }
}

TEST(AudioMuziek, UnloadStopsOnlyAPlayingPlayer)
{
    Host h;
    // State 3 is neither playing nor stopped, and unloading sends it no Stop either.
    const struct {
        int state;
        QStringList ops;
    } cases[] = {{MusicPlayer::Playing, {"Stop"}}, {MusicPlayer::Stopped, {}}, {3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        h.reset(c.state);
        h.muziek.Form_Unload();
        EXPECT_EQ(h.player->ops, c.ops);
    }
}
