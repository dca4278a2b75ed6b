// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the GIF splitter and the decoding of every frame file it makes, as "Starten"
// does with the decoration file, and checks what the splitter promises.
#include "animgif/AnimGif.h"
#include "animgif/GifSplitter.h"

#include <QImageReader>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Each input is split by GifSplitter::split and also loaded by AnimGif::loadFromBytes into a
// Frames object, and the two results are then compared. Frames checks the arguments of the calls
// made during the load, and the entry point checks the end state. A failed check prints its
// condition and aborts, which libFuzzer reports as a crash; unlike assert it stays active in
// release builds.
#define FUZZ_CHECK(cond)                                                                     \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #cond, __LINE__);          \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)

// Keeps in memory what the loader sets for each frame, so that it can be compared afterwards.
// Element 0 exists from the start and survives unloadExtra.
class Frames : public AnimFrames {
public:
    struct Element {
        int delay = 0;
        bool pictured = false;
        int left = 0, top = 0;
    };
    QVector<Element> elements{Element{}};

    int count() const override { return int(elements.size()); }
    void unloadExtra() override { elements.resize(1); }
    void load(int f) override
    {
        // Frames are added one at a time without gaps: with three elements only load(3) passes.
        FUZZ_CHECK(f == count());
        elements.push_back({});
    }
    void setOffset(int f, int leftPx, int topPx) override
    {
        // Frame 0 may not be given an offset. The upper bound is the largest 16-bit value.
        FUZZ_CHECK(f >= 1 && f < count());
        FUZZ_CHECK(leftPx >= 0 && leftPx <= 0xFFFF && topPx >= 0 && topPx <= 0xFFFF);
        elements[f].left = leftPx;
        elements[f].top = topPx;
    }
    int delay(int f) const override { return elements.at(f).delay; }
    void setDelay(int f, int ms) override
    {
        FUZZ_CHECK(f >= 0 && f < count() && ms >= 0);
        elements[f].delay = ms;
    }
    void setPicture(int f, const QImage& picture) override
    {
        FUZZ_CHECK(f >= 0 && f < count() && !picture.isNull());
        elements[f].pictured = true;
    }
    // Loading must not touch visibility, so a call at all is a failure.
    void setVisible(int, bool) override { FUZZ_CHECK(false); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Logical screens up to 65535 x 65535: keep each decode small and quick.
    QImageReader::setAllocationLimit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));

    const GifSplitter::Split split = GifSplitter::split(file);
    QByteArray joined = split.header;
    for (const QByteArray& part : split.parts) {
        FUZZ_CHECK(!part.isEmpty() && quint8(part.at(0)) == 0xF9);
        joined += part;
    }
    // Header and parts are the file's bytes in order, without gaps.
    FUZZ_CHECK(file.startsWith(joined));
    // Once the header counts as a GIF, at most the last two bytes may be left out: for a file of
    // 100 bytes, joined has at least 98.
    FUZZ_CHECK(!GifSplitter::isGif(split.header) || joined.size() >= file.size() - 2);

    AnimGif animGif;
    animGif.setPendingEvents({});
    Frames frames;
    // setDelay refuses negative values, so a -1 still there after the load shows that frame 0 got
    // no delay.
    frames.elements[0].delay = -1;
    const AnimGif::LoadResult result = animGif.loadFromBytes(file, frames);

    if (result.ok()) {
        const int n = frames.count();
        FUZZ_CHECK(result.message().isEmpty());
        // One frame remains even when the file has no parts.
        FUZZ_CHECK(n <= qMax<qsizetype>(1, split.parts.size()) && n <= AnimGif::MaxBeelden);
        // Fewer frames than parts only at a limit.
        const auto u16 = [&](int i) { return quint8(file[i]) | quint8(file[i + 1]) << 8; };
        // Width times height of the logical screen, taken from bytes 6 to 9; qint64 because 65535
        // x 65535 does not fit in an int.
        const qint64 screen = split.header.size() >= 10 ? qint64(u16(6)) * u16(8) : 0;
        // With a screen of 100 x 100, stopping at 5 frames is accepted only if 6 x 10000 pixels
        // would exceed MaxPixels.
        FUZZ_CHECK(n == qMax<qsizetype>(1, split.parts.size()) || n == AnimGif::MaxBeelden
                   || (n + 1) * screen > AnimGif::MaxPixels);
        FUZZ_CHECK(animGif.LaatsteBeeld() == n - 1);
        // Without parts n is still 1, so qMin keeps the loop from reading a part that does not
        // exist.
        for (int f = 0; f < qMin<qsizetype>(n, split.parts.size()); ++f) {
            const GifSplitter::FrameFields fields = GifSplitter::readFields(split.parts[f]);
            FUZZ_CHECK(frames.elements[f].pictured);
            FUZZ_CHECK(frames.elements[f].delay == fields.delayMs());
            FUZZ_CHECK(f == 0 || (frames.elements[f].left == fields.left
                                  && frames.elements[f].top == fields.top));
        }
    } else {
        const QString text = result.message();
        // A file that is not a GIF must leave just the first frame; a GIF that fails to load may
        // leave some frames, but no more than it has parts.
        if (!GifSplitter::isGif(split.header))
            FUZZ_CHECK(text == "This file is not a *.gif file" && frames.count() == 1);
        else
            FUZZ_CHECK(text == "Error No. 481 when reading file"
                       && frames.count() <= split.parts.size());
        FUZZ_CHECK(animGif.LaatsteBeeld() == 0);
    }
    return 0;
}
