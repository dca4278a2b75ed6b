// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeFrames.h"
#include "TestGif.h"
#include "animgif/AnimGif.h"
#include "animgif/AnimPlayer.h"
#include "shell/AppPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Plays small GIFs built in memory through an AnimPlayer without waiting for real time. The
// fixture writes each GIF into a temporary folder, start() loads it, and the tests then call
// tmrAnimGif_Timer() themselves in place of a timeout. What the player did is read back from the
// fake frames, the real QTimer's interval and active state, and the two lists filled by the
// message callback.
class AnimGifPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        animGif.setPendingEvents({});
    }
    QString write(const QVector<testgif::Frame>& gif)
    {
        // The name is fixed, so a second write in one test replaces the earlier GIF. The file
        // closes when this method returns, which puts its bytes on disk before start() reads them.
        const QString path = dir.filePath("treintje1.gif");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testgif::gif(gif));
        return path;
    }

    QTemporaryDir dir;
    using Visible = QSet<int>;

    AnimGif animGif;
    FakeFrames frames;
    QTimer tmrAnimGif;
    QStringList boxes;          // what the window was told to show
    QVector<Visible> atTheBox;  // the frames visible at that moment
    // Declared last because it is given the members above, which are then built before it and
    // destroyed after it.
    AnimPlayer player{animGif, frames, tmrAnimGif, [this](const AnimGif::LoadResult& r) {
                          boxes << r.message();
                          atTheBox << frames.visible();
                      }};
};

TEST_F(AnimGifPlayer, StartShowsAllFramesAndTicksCycleThem)
{
    ASSERT_TRUE(player.start(write({{10}, {20}, {30}})));
    EXPECT_EQ(player.BeeldNr(), 0);
    EXPECT_TRUE(tmrAnimGif.isActive());
    EXPECT_EQ(tmrAnimGif.interval(), 100);
    EXPECT_EQ(frames.visible(), Visible({0, 1, 2}));

    // The first round removes one frame a tick from the full set: {0, 1, 2} becomes {1, 2}, then
    // {2}. After the wrap to 0 just the current frame is visible. The interval is that frame's own
    // delay, 20 hundredths giving 200 ms.
    struct Step {
        int beeldNr;
        Visible visible;
        int interval;
    } const ticks[] = {
        {1, {1, 2}, 200}, {2, {2}, 300}, {0, {0}, 100}, {1, {1}, 200}, {2, {2}, 300}, {0, {0}, 100},
    };
    for (const Step& s : ticks) {
        player.tmrAnimGif_Timer();
        EXPECT_EQ(player.BeeldNr(), s.beeldNr);
        EXPECT_EQ(frames.visible(), s.visible) << "frame " << s.beeldNr;
        EXPECT_EQ(tmrAnimGif.interval(), s.interval);
        EXPECT_TRUE(tmrAnimGif.isActive());
    }
}

TEST_F(AnimGifPlayer, DelayZeroStopsTheTimer)
{
    ASSERT_TRUE(player.start(write({{10}, {0}, {30}})));
    player.tmrAnimGif_Timer();
    EXPECT_EQ(player.BeeldNr(), 1);
    EXPECT_EQ(tmrAnimGif.interval(), 0);
    EXPECT_FALSE(tmrAnimGif.isActive());

    // A zero delay on the first frame must keep start() itself from leaving the timer running.
    ASSERT_TRUE(player.start(write({{0}, {10}})));
    EXPECT_EQ(tmrAnimGif.interval(), 0);
    EXPECT_FALSE(tmrAnimGif.isActive());
    // Start shows elements 1 and up only: element 0, hidden by the tick, stays hidden.
    EXPECT_EQ(frames.visible(), Visible({1}));
}

TEST_F(AnimGifPlayer, SingleFrameShowsFrameZeroAgain)
{
    ASSERT_TRUE(player.start(write({{7}})));
    // With one frame the next index wraps to the frame being hidden, so it must end up visible.
    // The second round proves that this repeats.
    for (int i = 0; i < 2; ++i) {
        player.tmrAnimGif_Timer();
        EXPECT_EQ(player.BeeldNr(), 0);
        EXPECT_EQ(frames.visible(), Visible({0}));
        EXPECT_EQ(tmrAnimGif.interval(), 70);
        EXPECT_TRUE(tmrAnimGif.isActive());
    }
}

TEST_F(AnimGifPlayer, FailedLoadLeavesTheTimerOffAndShowsTheFrames)
{
    ASSERT_TRUE(player.start(write({{10}, {20}, {30}})));
    player.tmrAnimGif_Timer();
    player.tmrAnimGif_Timer();
    ASSERT_EQ(frames.visible(), Visible({2}));

    EXPECT_FALSE(player.start(dir.filePath("weg.gif")));
    EXPECT_EQ(boxes, QStringList{"File " + dir.filePath("weg.gif") + " not found"});
    EXPECT_EQ(atTheBox, QVector<Visible>{Visible()}); // the box comes before the frames show
    EXPECT_EQ(player.BeeldNr(), 0);
    EXPECT_FALSE(tmrAnimGif.isActive());
    // Element 0 was hidden by the first tick and is not shown again, while elements 1 and 2 are
    // present even though the load failed.
    EXPECT_EQ(frames.visible(), Visible({1, 2}));
}

TEST(AnimGifPaths, TreintjePadHasOneSeparatorEach)
{
    // The root folder already ends in its separator, so joining must not give "//Beeld".
    const struct {
        const char* folder;
        const char* pad;
    } cases[] = {
        {"/", "/Beeld/treintje1.gif"},
        {"/opt/wagonella", "/opt/wagonella/Beeld/treintje1.gif"},
        {"/opt/wagonella/", "/opt/wagonella/Beeld/treintje1.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimPlayer::treintjePad(AppPaths(c.folder)), c.pad) << c.folder;
}

} // namespace
