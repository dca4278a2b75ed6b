// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/GifSplitter.h"
#include "TestGif.h"

#include <gtest/gtest.h>

namespace {

// Checks how a GIF's bytes are cut into a header and one part per frame, and how delay and
// position are read from a part. The cut points are the three marker bytes 00 21 F9: a block
// terminator followed by the start of a Graphic Control Extension. The tests locate the markers
// with findMarker() and compare what split() returns with slices taken at those positions.
QVector<qsizetype> markers(const QByteArray& file)
{
    QVector<qsizetype> found;
    // Searching again from p + 3 steps over the whole marker just found, so the loop moves on and
    // ends at NoMarker.
    for (qsizetype p = GifSplitter::findMarker(file, 0); p != GifSplitter::NoMarker;
         p = GifSplitter::findMarker(file, p + 3))
        found << p;
    return found;
}

TEST(AnimGifSplitter, CutsAtEveryMarker)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QByteArray file = testgif::gif(QVector<testgif::Frame>(n));
        const QVector<qsizetype> p = markers(file);
        ASSERT_EQ(p.size(), n);

        const GifSplitter::Split split = GifSplitter::split(file);
        // The header keeps the marker's 00 21, and the first part begins at its F9.
        EXPECT_EQ(split.header, file.left(p[0] + 2));
        ASSERT_EQ(split.parts.size(), n);
        for (int f = 0; f + 1 < n; ++f) {
            // For two default frames the markers lie at 43 and 68, so part 0 is the 25 bytes from
            // 45 to 69, ending with the 00 21 of the second marker.
            EXPECT_EQ(split.parts[f], file.mid(p[f] + 2, p[f + 1] - p[f]));
            EXPECT_TRUE(split.parts[f].endsWith("\x00\x21")); // the stray 0x21 of the next GCE
        }
        // The last part stops before the final terminator and trailer.
        EXPECT_EQ(split.parts.last(), file.mid(p.last() + 2, file.size() - 2 - (p.last() + 2)));
        for (const QByteArray& part : split.parts)
            EXPECT_EQ(quint8(part.at(0)), 0xF9);
    }
}

TEST(AnimGifSplitter, FrameZeroOfTwoMarkersIsTheFileUpToTheSecondMarker)
{
    const QByteArray file = testgif::gif({{}, {}});
    const QVector<qsizetype> p = markers(file);
    ASSERT_EQ(p.size(), 2);
    const GifSplitter::Split split = GifSplitter::split(file);
    EXPECT_EQ(split.header + split.parts[0], file.left(p[1] + 2));
}

TEST(AnimGifSplitter, MarkerInsideImageDataStartsAFrame)
{
    // Two real frames; the first one's image data holds the marker bytes.
    QByteArray file = testgif::header() + testgif::controlExtension(10);
    // Ten bytes are the separator, four 16-bit fields and the flags, which leaves room for
    // hand-made image data.
    const QByteArray descriptor = testgif::image({}).left(10);
    // A code size, a sub-block of five bytes and its terminator. The marker starts at index 3,
    // inside the sub-block.
    const QByteArray data("\x02\x05\x11\x00\x21\xF9\x22\x00", 8);
    file += descriptor + data + testgif::controlExtension(20) + testgif::image({});
    file.append(char(0x3B));

    const QVector<qsizetype> p = markers(file);
    // The search looks at raw bytes and not at the block structure, so two real frames give three
    // markers.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[1], file.indexOf(data) + 3);
    const GifSplitter::Split split = GifSplitter::split(file);
    ASSERT_EQ(split.parts.size(), 3);
    EXPECT_EQ(split.parts[1].left(3), QByteArray("\xF9\x22\x00", 3));
}

TEST(AnimGifSplitter, NoMarkerOrNoGifGivesNoParts)
{
    const QByteArray noMarker = testgif::header() + testgif::image({}) + '\x3B';
    // Only the signature is spoilt. The markers are still there, so the header is cut at the first
    // one, yet no parts follow.
    const QByteArray notGif = "gif" + testgif::gif({{}}).mid(3);
    struct Case {
        QByteArray file;
        QByteArray header;
    } cases[] = {
        {noMarker, "G"},
        {notGif, notGif.left(GifSplitter::findMarker(notGif, 0) + 2)},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const GifSplitter::Split split = GifSplitter::split(c.file);
        EXPECT_EQ(split.header, c.header);
        EXPECT_FALSE(GifSplitter::isGif(split.header));
        EXPECT_TRUE(split.parts.isEmpty());
    }
}

TEST(AnimGifSplitter, LastPartMadeOnlyWhenItHoldsAByte)
{
    // The last part leaves off the file's final two bytes. With tail "ab" the file has 8 bytes and
    // F9 is at 5, so 8 - 2 - 5 leaves one byte; with "a" nothing is left and no part is made.
    const QByteArray marker("\x00\x21\xF9", 3);
    struct Case {
        QByteArray tail; // bytes after the only marker
        QVector<QByteArray> parts;
    } cases[] = {
        {"", {}},
        {"a", {}},
        {"ab", {"\xF9"}},
        {"abc", {"\xF9" "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        const GifSplitter::Split split = GifSplitter::split("GIF" + marker + c.tail);
        EXPECT_EQ(split.header, "GIF" + marker.left(2));
        EXPECT_EQ(split.parts, c.parts);
    }
}

TEST(AnimGifSplitter, ReadsFieldsUnsignedAndMissingBytesAsZero)
{
    // The delay is at bytes 3 and 4, left at 8 and 9, top at 10 and 11, low byte first. In the
    // third case the high byte of top is missing, so 02 alone reads as 2.
    struct Case {
        QByteArray part;
        quint16 delay, left, top;
    } cases[] = {
        {QByteArray("\xF9\x04\x00\x0A\x00\x00\x00\x2C\x0A\x00\x05\x00", 12), 10, 10, 5},
        {QByteArray("\xF9\x04\x00\x00\x80\x00\x00\x2C\xFF\xFF\x34\x12", 12), 32768, 65535, 0x1234},
        {QByteArray("\xF9\x04\x00\xFF\xFF\x00\x00\x2C\x01\x00\x02", 11), 65535, 1, 2},
        {QByteArray("\xF9\x04\x00\x07", 4), 7, 0, 0},
        {QByteArray(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        const GifSplitter::FrameFields fields = GifSplitter::readFields(c.part);
        EXPECT_EQ(fields.delay, c.delay);
        EXPECT_EQ(fields.left, c.left);
        EXPECT_EQ(fields.top, c.top);
    }
    // Ten times the largest delay does not fit in 16 bits, so the milliseconds need a wider type.
    EXPECT_EQ(GifSplitter::readFields(cases[2].part).delayMs(), 655350);
}

} // namespace
