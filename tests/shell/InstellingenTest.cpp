// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioTestSupport.h"
#include "shell/AboutSettings.h"
#include "shell/Taal.h"
#include "speech/Voorlezer.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A value that the game would take from a file, in front of `filler` bytes of more.
struct SizeCase {
    const char* what;
    QByteArray start;
    qsizetype filler;
    bool read;
};

QByteArray bestand(const SizeCase& c)
{
    QByteArray bytes = c.start;
    if (c.filler > 0)
        bytes += "website=http://" + QByteArray(c.filler, 'x') + "\n";
    return bytes;
}
}

// A settings or about file over 64 kB is not read: its settings keep their defaults, and the
// log says so.
TEST(Instellingen, FilesOverTheLimitKeepTheDefaults)
{
    const SizeCase about[] = {
        {"an about file of a few lines", "[Over]\nemail=juf@school.be\n", 100, true},
        {"an about file just under 64 kB", "[Over]\nemail=juf@school.be\n", 64000, true},
        {"an about file with a line of 70 kB", "[Over]\nemail=juf@school.be\n", 70000, false},
        {"an about file of 5 MB", "[Over]\nemail=juf@school.be\n", 5000000, false},
    };
    for (const SizeCase& c : about) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("instellingen.ini"));
        ASSERT_TRUE(audiotest::writeFile(path, bestand(c)));
        audiotest::WarningCatcher warnings;
        const AboutSettings s = AboutSettings::load(path);
        EXPECT_EQ(s.email, c.read ? "juf@school.be" : AboutSettings().email);
        EXPECT_EQ(warnings.warnings().filter("not read").size(), c.read ? 0 : 1)
            << warnings.warnings().join('\n').toStdString();
    }
    const SizeCase user[] = {
        {"a settings file of a few lines", "[General]\nvoorlezen=true\n", 0, true},
        {"a settings file of 100 kB", "[General]\nvoorlezen=true\n", 100000, false},
    };
    for (const SizeCase& c : user) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wagonella.conf"));
        ASSERT_TRUE(audiotest::writeFile(path, bestand(c)));
        audiotest::WarningCatcher warnings;
        const Voorlezer voorlezer(path); // without a voice, reading aloud is off by default
        EXPECT_EQ(voorlezer.aan(), c.read);
        EXPECT_EQ(voorlezer.aan(), c.read); // logged once
        EXPECT_EQ(warnings.warnings().filter("not read").size(), c.read ? 0 : 1)
            << warnings.warnings().join('\n').toStdString();
    }
}

// A choice that cannot be saved (a folder stands where the settings file should be) holds for
// this run, is logged, and is told once.
TEST(Instellingen, AChoiceThatCannotBeSavedHoldsForTheRunAndIsToldOnce)
{
    TestProgram t;
    const QString file = AppPaths::userSettings(t.userFolder());
    ASSERT_TRUE(QDir().mkpath(file));
    audiotest::WarningCatcher warnings;

    Voorlezer voorlezer(file);
    QSignalSpy nietBewaard(&voorlezer, &Voorlezer::nietBewaard);
    voorlezer.setAan(true);
    EXPECT_TRUE(voorlezer.aan());
    EXPECT_EQ(nietBewaard.size(), 1);

    const QString was = taal::huidig();
    t.program->kiesTaal(QStringLiteral("fr"));
    t.program->kiesTaal(QStringLiteral("de"));
    EXPECT_EQ(taal::huidig(), "de");
    t.program->kiesTaal(was);
    ASSERT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_TRUE(t.dialogs.shown.front().text.contains("niet bewaard")) << t.dialogs.shown.front().text.toStdString();
    EXPECT_GE(warnings.warnings().filter("could not be saved").size(), 4)
        << warnings.warnings().join('\n').toStdString();
}
