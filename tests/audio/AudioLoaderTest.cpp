// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include "audio/AudioLoader.h"
#include "audio/frmMuziek.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <gtest/gtest.h>

using namespace audiotest;

// The sound library of this build: found after a missing candidate, it plays an effect and
// makes music players.
TEST(AudioLoader, LoadsTheBuiltLibrary)
{
    WarningCatcher catcher;
    // The missing first path must be passed over without a warning, since the catcher is expected
    // to stay empty to the end.
    std::unique_ptr<AudioBackend> backend =
        AudioLoader::load({QStringLiteral("/nergens/wagonella-audio.so"), QStringLiteral(WAGONELLA_AUDIO_MODULE)});
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->playSync(squareWav(kRate / 20)));
    EXPECT_FALSE(backend->playSync({}));
    std::unique_ptr<MusicPlayer> player = backend->createMusicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PlayState(), MusicPlayer::Stopped);
    // Destroyed here, while the backend that made it is still alive and before the warnings are
    // checked, so that a warning from its cleanup would count too.
    player.reset();
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST(AudioLoader, NoUsableLibraryGivesNullWithOneWarning)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("wagonella-audio.so");
    ASSERT_TRUE(writeFile(garbage, "geen bibliotheek"));
    // A real library that can be loaded, so this case gets past loading and fails on the absent
    // entry.
    const QString withoutEntry =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    const struct {
        const char* what;
        // Tried in order by load(). The last case joins five candidates that each fail in their
        // own way and still expects a single warning, so the warning is per call and not per
        // candidate.
        QStringList candidates;
    } cases[] = {
        {"nothing to look at", {}},
        {"missing", {dir.filePath("weg/wagonella-audio.so")}},
        {"not a library", {garbage}},
        {"a library without the entry", {withoutEntry}},
        {"a library of another interface", {QStringLiteral(STALE_AUDIO_OTHER)}},
        {"a library from before interface versions", {QStringLiteral(STALE_AUDIO_UNVERSIONED)}},
        {"all of these", {dir.filePath("weg/wagonella-audio.so"), garbage, withoutEntry,
                          QStringLiteral(STALE_AUDIO_OTHER), QStringLiteral(STALE_AUDIO_UNVERSIONED)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new catcher in each round empties the list, which makes the count below belong to this
        // case alone.
        WarningCatcher catcher;
        EXPECT_EQ(AudioLoader::load(c.candidates), nullptr);
        EXPECT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join('\n').toStdString();
    }
}

// The installed library comes first; the one beside the program (the build tree) second.
TEST(AudioLoader, LooksWhereTheProgramWasInstalledFirst)
{
    const QStringList candidates = AudioLoader::candidates();
    // This must be an ASSERT, because the lines below index both entries.
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates[1], QDir(QCoreApplication::applicationDirPath()).filePath("wagonella-audio.so"));
    EXPECT_TRUE(candidates[0].endsWith("/wagonella/wagonella-audio.so")) << candidates[0].toStdString();
}

// Without the sound library the game runs silently: the music host gets a player that stays
// stopped, effects play nothing, and one warning says why.
TEST(AudioLoader, ProgramWithoutTheLibraryIsSilent)
{
    TestProgram t;
    // Replaced before startMuziek(), so that the program gets its audio from a path that does not
    // exist and load() returns null.
    t.omgeving.audio = [] { return AudioLoader::load({QStringLiteral("/nergens/wagonella-audio.so")}); };
    WarningCatcher catcher;
    t.program->startMuziek();
    ASSERT_NE(t.program->muziek(), nullptr);
    EXPECT_EQ(t.program->muziek()->player().PlayState(), MusicPlayer::Stopped);
    // Both calls must cope with the silent player, and neither may bring it out of Stopped.
    t.program->muziek()->WisselMuziek();
    t.program->muziek()->KiesMuziek();
    EXPECT_EQ(t.program->muziek()->player().PlayState(), MusicPlayer::Stopped);
    t.program->playSync(squareWav(kRate / 20));
    EXPECT_EQ(t.program->audio(), nullptr);
    // Counted after music and effect have both been asked for: the later playSync() must not add a
    // second warning for the same missing library.
    EXPECT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join('\n').toStdString();
}
