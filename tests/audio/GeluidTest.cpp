// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include "audio/Geluid.h"
#include "shell/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Fixture {
    QTemporaryDir dir;
    AppPaths paths{dir.path()};
    Fixture() { QDir(dir.path()).mkpath(QStringLiteral("Geluid")); }
};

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
