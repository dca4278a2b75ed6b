// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include "audio/Geluid.h"
#include "shell/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that LaadGeluid gives back a sound file byte for byte, that it gives an empty result when
// there is nothing to read, and that the two shipped effects are balanced in loudness. The loading
// tests work in the temporary Geluid folder that Fixture makes, with bytes made up on the spot.
// The loudness test reads the shipped files instead and decodes them with its own small WAVE
// reader, whose empty result for a bad file fails the length checks before a level is measured.
struct Fixture {
    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it.
    AppPaths paths{dir.path()};
    // Opening a file for writing does not make its folder, so the folder has to exist first.
    Fixture() { QDir(dir.path()).mkpath(QStringLiteral("Geluid")); }
};

// Steps by 37 modulo 256 from 11: 11, 48, 85 and so on. As 37 is odd, 256 bytes in a row hold each
// value once, zero and 0x20 included, so a lost or shifted byte shows.
QByteArray bytesOf(int size)
{
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

} // namespace

// Spaces (0x20) at either end are sample bytes and stay; nothing is added to the last piece.
TEST(AudioGeluid, KeepsEveryByteOfTheFile)
{
    const QByteArray spaces(5, ' ');
    // Lengths lie around pieces of 1024 bytes: 1019 + 5 fills exactly one, 5 + 2048 + 5 is two and
    // 10 bytes over.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"trailing spaces", bytesOf(300) + spaces},
        {"leading spaces", spaces + bytesOf(300)},
        {"only spaces", QByteArray(40, ' ')},
        {"exactly one piece", bytesOf(1019) + spaces},
        {"two pieces and a bit", spaces + bytesOf(2048) + spaces},
        {"a WAVE ending in 0x20 samples", audiotest::squareWav(100) + QByteArray(64, ' ')},
    };
    Fixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(audiotest::writeFile(f.paths.geluid("test.wav"), c.bytes));
        EXPECT_EQ(LaadGeluid(f.paths, "test.wav"), c.bytes);
    }
}

TEST(AudioGeluid, UnreadableGivesEmpty)
{
    Fixture f;
    EXPECT_TRUE(LaadGeluid(f.paths, "fout.wav").isEmpty());       // missing
    EXPECT_TRUE(LaadGeluid(f.paths, "").isEmpty());               // the folder itself
    EXPECT_TRUE(LaadGeluid(AppPaths(f.dir.filePath("nergens")), "goed.wav").isEmpty());
}

namespace {
/// The samples of a 16-bit PCM mono WAVE file; empty when it is not one.
QVector<qint16> waveSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray riff = file.readAll();
    if (!riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return {};
    bool pcm16Mono = false;
    for (qsizetype at = 12; at + 8 <= riff.size();) {
        const QByteArray id = riff.mid(at, 4);
        // Read as unsigned and then widened, so a huge size does not turn negative on a 64-bit
        // build.
        const auto size = qsizetype(qFromLittleEndian<quint32>(riff.constData() + at + 4));
        const char* body = riff.constData() + at + 8;
        // A chunk that claims more bytes than the file has ends the search, which also keeps the
        // reads below inside the buffer.
        if (at + 8 + size > riff.size())
            return {};
        // The bit depth sits at offset 14 and takes two bytes, hence at least 16.
        if (id == "fmt " && size >= 16)
            pcm16Mono = qFromLittleEndian<quint16>(body) == 1 && qFromLittleEndian<quint16>(body + 2) == 1
                        && qFromLittleEndian<quint16>(body + 14) == 16;
        // Samples count only after a matching format chunk; a data chunk before it is skipped.
        if (id == "data" && pcm16Mono) {
            QVector<qint16> samples(size / 2);
            for (qsizetype i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            return samples;
        }
        // RIFF pads odd chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {};
}
} // namespace

// The shipped effects: the praise is at least as loud (RMS) as the reproach, neither clips.
TEST(AudioGeluid, PraiseIsNotQuieterThanTheReproach)
{
    const AppPaths shipped(WAGONELLA_SOURCE_DATA);
    const QVector<qint16> goed = waveSamples(shipped.geluid("goed.wav"));
    const QVector<qint16> fout = waveSamples(shipped.geluid("fout.wav"));
    ASSERT_GT(goed.size(), audiotest::kRate / 2);
    ASSERT_GT(fout.size(), audiotest::kRate / 2);
    const double goedRms = audiotest::rms(goed), foutRms = audiotest::rms(fout);
    EXPECT_GT(foutRms, 1000); // about -30 dBFS: really sounding
    EXPECT_GE(goedRms, foutRms) << "goed " << 20 * std::log10(goedRms / 32768) << " dBFS, fout "
                                << 20 * std::log10(foutRms / 32768) << " dBFS";
    EXPECT_LT(audiotest::peak(goed), 32000);
    EXPECT_LT(audiotest::peak(fout), 32000);
}
