// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/AnimGif.h"
#include "../audio/AudioTestSupport.h"
#include "FakeFrames.h"
#include "TestGif.h"
#include "animgif/GifSplitter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds small GIF files byte by byte, loads them through LaadAnimGif into a FakeFrames and checks
// what arrived there: delays, offsets, pictures and the number of the last frame. Each test writes
// its bytes into a temporary directory, loads the path that comes back, then reads both the frames
// and the loader's result. The fixture makes a new directory, loader and frame list for each test,
// but within one test they are shared, so a later load works on what an earlier one left. Several
// failure tests rely on that: they load a good file first and check what survives. The last test
// uses a real animation instead.
class AnimGifLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        animGif.setPendingEvents({});
    }
    // The file is closed when the function returns, so the bytes are on disk before the caller
    // loads the path. Writing the same name again replaces the contents, which lets loops reuse
    // "anim.gif"; a test that needs two files at once passes a second name.
    QString write(const QByteArray& bytes, const QString& name = "anim.gif")
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Checks the error code and the exact text separately, so a changed message fails even when
    // the code is still right.
    static void expectError(const AnimGif::LoadResult& r, AnimGif::LoadResult::Error error,
                            const QString& text)
    {
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, error);
        EXPECT_EQ(r.message(), text);
    }

    QTemporaryDir dir;
    AnimGif animGif;
    FakeFrames frames;
};

// Pixel (x, y) of frame `frame` in element f's picture: element 0 holds the whole screen,
// the others start at their frame's corner (they are moved by its position).
QRgb pixelOf(const QImage& picture, int f, const testgif::Frame& frame, int x, int y)
{
    // For a frame at (2, 1), its pixel (1, 1) is read at (3, 2) in element 0, but at (1, 1) in a
    // later element. Alpha is forced to opaque, so only the colour is compared.
    const QPoint origin = f == 0 ? QPoint(frame.left, frame.top) : QPoint();
    return picture.pixel(origin.x() + x, origin.y() + y) | 0xFF000000u;
}

TEST_F(AnimGifLoad, LoadsEveryFrameWithDelayOffsetAndPixels)
{
    const QVector<testgif::Frame> cases[] = {
        {{10, 2, 1, {0, 1, 2, 3}}},
        {{10, 0, 0, {0, 1, 2, 3}}, {0, 3, 1, {3, 2, 1, 0}}, {250, 6, 4, {1, 1, 2, 2}}},
    };
    // The second round loads three frames over the one of the first round, so it also covers
    // replacing an animation already loaded.
    for (const QVector<testgif::Frame>& gif : cases) {
        SCOPED_TRACE(gif.size());
        // A recognisable offset set before the load: frame 0 of the first case sits at (2, 1), so
        // copying its position here would show.
        frames.elements[0].offset = {7, 7};
        const AnimGif::LoadResult r = animGif.LaadAnimGif(write(testgif::gif(gif)), frames);
        ASSERT_TRUE(r.ok());
        EXPECT_TRUE(r.message().isEmpty());
        ASSERT_EQ(frames.count(), gif.size());
        EXPECT_EQ(animGif.LaatsteBeeld(), gif.size() - 1);
        EXPECT_EQ(frames.elements[0].offset, QPoint(7, 7)); // frame 0 keeps its place
        for (int f = 0; f < gif.size(); ++f) {
            const FakeFrames::Element& e = frames.elements[f];
            // A GIF counts delays in hundredths of a second; 250 in the file must arrive as 2500,
            // and 0 stays 0.
            EXPECT_EQ(e.delay, gif[f].delay * 10);
            if (f >= 1) {
                EXPECT_EQ(e.offset, QPoint(gif[f].left, gif[f].top));
            }
            // Stops here on an empty picture, as the pixel reads below need an image.
            ASSERT_FALSE(e.picture.isNull());
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(pixelOf(e.picture, f, gif[f], i % 2, i / 2),
                          testgif::kPalette[gif[f].pixels[i]])
                    << "frame " << f << " pixel " << i;
        }
    }
}

// An optimised animation: each frame is drawn over what the frames before left, as their
// disposal method says. Red, then blue (disposed of as the row says), then a frame that is
// transparent where it leaves the screen alone.
TEST_F(AnimGifLoad, FramesAreDrawnOverThePreviousAsTheirDisposalSays)
{
    const QRgb red = testgif::kPalette[0], green = testgif::kPalette[1], blue = testgif::kPalette[2];
    const struct {
        const char* what;
        quint8 disposal;
        QRgb under; // seen through the last frame's transparent pixel; 0: nothing
    } rows[] = {
        {"none", 0, blue},
        {"leave in place", 1, blue},
        {"restore to background", 2, 0},
        {"restore to previous", 3, red},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // All three frames are 2 x 2. The last two cover the same corner (1, 1), where the first
        // frame has its bottom right pixel, so red, blue and the last frame lie on top of each
        // other there. In the last frame index 3 is transparent: its left column shows what is
        // beneath, its right column is green.
        const QVector<testgif::Frame> gif = {
            {10, 0, 0, {0, 0, 0, 0}, 1},
            {10, 1, 1, {2, 2, 2, 2}, row.disposal},
            {10, 1, 1, {3, 1, 3, 1}, 0, 3},
        };
        ASSERT_TRUE(animGif.LaadAnimGif(write(testgif::gif(gif)), frames).ok());
        ASSERT_EQ(frames.count(), 3);
        const QImage& last = frames.elements[2].picture; // starts at the frame's corner (1,1)
        // A fully transparent pixel becomes 0 whatever its colour bits hold, so it can be compared
        // with the "nothing" row.
        const auto seen = [&last](int x, int y) {
            const QRgb p = last.pixel(x, y);
            return qAlpha(p) ? p | 0xFF000000u : 0u;
        };
        EXPECT_EQ(seen(0, 0), row.under);
        EXPECT_EQ(seen(1, 0), green);
        EXPECT_EQ(seen(1, 1), green);
    }
}

TEST_F(AnimGifLoad, DelaysAreReadUnsigned)
{
    // Read as signed 16-bit numbers, 32768 and 65535 would be -32768 and -1.
    ASSERT_TRUE(animGif.LaadAnimGif(write(testgif::gif({{32768}, {65535}, {10}})), frames).ok());
    EXPECT_EQ(frames.delays(), QVector<int>({327680, 655350, 100}));
}

TEST_F(AnimGifLoad, MissingFileChangesNothing)
{
    ASSERT_TRUE(animGif.LaadAnimGif(write(testgif::gif({{5}, {6}})), frames).ok());
    const QVector<FakeFrames::Element> before = frames.elements;
    const QString missing = dir.filePath("weg.gif");
    // A path that does not exist, an empty path and a directory must all give the same error, with
    // the path as it was passed in the message.
    const QString paths[] = {missing, QString(), dir.path()};
    for (const QString& pad : paths) {
        expectError(animGif.LaadAnimGif(pad, frames), AnimGif::LoadResult::NotFound,
                    "File " + pad + " not found");
        EXPECT_EQ(frames.count(), 2);
        EXPECT_EQ(frames.delays(), QVector<int>({50, 60}));
        EXPECT_EQ(frames.elements[1].picture, before[1].picture);
        EXPECT_EQ(animGif.LaatsteBeeld(), 1);
    }
}

TEST_F(AnimGifLoad, NoGifOrNoMarkerIsReportedAfterTheUnload)
{
    // The first has an image but no control extension before it; the second is a complete GIF
    // except for the case of its first three letters.
    const QByteArray noMarker = testgif::header() + testgif::image({}) + '\x3B';
    const QByteArray lowerCase = "gif" + testgif::gif({{}}).mid(3);
    for (const QByteArray& bytes : {noMarker, lowerCase, QByteArray()}) {
        // Loaded anew in each round, since the failing load below removes all but one frame.
        ASSERT_TRUE(
            animGif.LaadAnimGif(write(testgif::gif({{5}, {6}, {7}}), "good.gif"), frames).ok());
        expectError(animGif.LaadAnimGif(write(bytes), frames), AnimGif::LoadResult::NotGif,
                    "This file is not a *.gif file");
        // Unlike a missing file, this failure costs the old animation: element 0 stays with its
        // delay of 50, while LaatsteBeeld still gives 2 and no longer matches the count.
        EXPECT_EQ(frames.count(), 1);
        EXPECT_EQ(frames.elements[0].delay, 50);
        EXPECT_EQ(animGif.LaatsteBeeld(), 2);
    }
}

TEST_F(AnimGifLoad, UndecodableFrameStopsWithTheFramesLoadedSoFar)
{
    // Frame 1's image descriptor is cut off: its frame file holds no image.
    QByteArray bytes = testgif::header() + testgif::controlExtension(10) + testgif::image({});
    // The length is passed because the second byte is zero and would otherwise end the string.
    bytes += testgif::controlExtension(20) + QByteArray("\x2C\x00", 2);
    bytes += testgif::controlExtension(30) + testgif::image({}) + '\x3B';
    expectError(animGif.LaadAnimGif(write(bytes), frames), AnimGif::LoadResult::ReadError,
                "Error No. 481 when reading file");
    // The element of the broken frame exists and has its delay, but no picture; the third frame is
    // never reached, and LaatsteBeeld stays at the last frame that has a picture.
    ASSERT_EQ(frames.count(), 2);
    EXPECT_FALSE(frames.elements[0].picture.isNull());
    EXPECT_EQ(frames.elements[1].delay, 200);
    EXPECT_TRUE(frames.elements[1].picture.isNull());
    EXPECT_EQ(animGif.LaatsteBeeld(), 0);
}

TEST_F(AnimGifLoad, WritesNoScratchFile)
{
    const QString path = write(testgif::gif({{}, {}}), "anim.gif");
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // The result is kept and checked only after the working directory is restored, so a failed
    // load cannot leave later tests in a directory that is about to be deleted.
    const bool loaded = animGif.LaadAnimGif(path, frames).ok();
    QDir::setCurrent(before);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"anim.gif"}));
}

// Whatever the file holds, the load keeps to its limits, loads what fits as the animation and
// says so in one log line.
TEST_F(AnimGifLoad, LimitsCutTheAnimationWithOneLogLine)
{
    QByteArray wideScreen = testgif::gif(QVector<testgif::Frame>(5));
    // The screen size is stored low byte first: 8 * 256 = 2048 wide and 4 * 256 = 1024 high.
    wideScreen[6] = 0, wideScreen[7] = 8, wideScreen[8] = 0, wideScreen[9] = 4; // 2048 x 1024
    const struct {
        const char* what;
        QByteArray bytes;
        int frames;
    } rows[] = {
        {"20,000 tiny frames", testgif::gif(QVector<testgif::Frame>(20000)), AnimGif::MaxBeelden},
        {"frames of two megapixels", wideScreen, int(AnimGif::MaxPixels / (2048 * 1024))},
        // The part after the last marker is cut off by the read: not a frame.
        {"a file larger than is read",
         testgif::gif(QVector<testgif::Frame>(3)) + QByteArray(AnimGif::MaxBytes, '\x3B'), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new catcher for each row, so the count of one warning below is that of this load
        // alone.
        audiotest::WarningCatcher log;
        ASSERT_TRUE(animGif.LaadAnimGif(write(row.bytes), frames).ok());
        EXPECT_EQ(frames.count(), row.frames);
        EXPECT_EQ(animGif.LaatsteBeeld(), row.frames - 1);
        EXPECT_FALSE(frames.elements.last().picture.isNull());
        EXPECT_EQ(log.warnings().size(), 1) << log.warnings().join('\n').toStdString();
    }
    // A screen of more pixels than all frames may have is not decoded at all.
    QByteArray hugeScreen = wideScreen;
    // 32 * 256 = 8192 wide makes 8,388,608 pixels, four times the screen above, so even the first
    // frame does not fit.
    hugeScreen[7] = 32; // 8192 x 1024
    expectError(animGif.LaadAnimGif(write(hugeScreen), frames), AnimGif::LoadResult::ReadError,
                "Error No. 481 when reading file");
}

TEST(AnimGifData, ShippedTreintjeSplitsIntoFrames)
{
    const QString path = WAGONELLA_SOURCE_DATA "/Beeld/treintje1.gif";
    if (!QFile::exists(path))
        GTEST_SKIP() << "no " << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The same bytes are split separately, which gives the number of frames the load must produce.
    const GifSplitter::Split split = GifSplitter::split(file.readAll());
    EXPECT_GE(split.parts.size(), 8);

    AnimGif animGif;
    animGif.setPendingEvents({});
    FakeFrames frames;
    ASSERT_TRUE(animGif.LaadAnimGif(path, frames).ok());
    ASSERT_EQ(frames.count(), split.parts.size());
    for (int f = 0; f < frames.count(); ++f) {
        const FakeFrames::Element& e = frames.elements[f];
        SCOPED_TRACE(f);
        EXPECT_FALSE(e.picture.isNull());
        EXPECT_GT(e.delay, 0);
        // Offsets may run from 0 to 198 across and 0 to 120 down, as the rectangle excludes 199
        // and 121 themselves.
        EXPECT_TRUE(QRect(0, 0, 199, 121).contains(e.offset));
        EXPECT_LE(e.picture.width(), 199);
        EXPECT_LE(e.picture.height(), 121);
    }
}

} // namespace
