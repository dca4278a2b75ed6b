// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"
#include "shell/AppPaths.h"
#include "shell/Instellingen.h"
#include "shell/Taal.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Goes through a table, parsing each argument list on its own, so a failing row does not stop the
// rest. Actions that open something carry -1, a value no process exits with, the help and version
// texts carry 0, and a refused command line carries 2.
TEST(CommandLine, EachArgumentListGivesItsActionAndExitStatus)
{
    using A = CommandLine::Action;
    struct Case {
        QStringList arguments;
        A action;
        int exitCode;
    };
    // An option with a value is accepted in both spellings, "--taal fr" and "--taal=de". A missing
    // value, an empty one ("--klasmap=") and a language outside the game's own ("es") are errors,
    // as is a loose word. Help wins over --voortgang when both are given.
    const Case cases[] = {
        {{}, A::Game, -1},
        {{"--voortgang"}, A::Voortgang, -1},
        {{"--help"}, A::Help, 0},
        {{"-h"}, A::Help, 0},
        {{"--version"}, A::Version, 0},
        {{"-v"}, A::Version, 0},
        {{"--voortgang", "--help"}, A::Help, 0},
        {{"--onzin"}, A::Error, 2},
        {{"-x"}, A::Error, 2},
        {{"spel.txt"}, A::Error, 2},
        {{"--voortgang", "extra"}, A::Error, 2},
        {{"--help-all"}, A::Error, 2},
        {{"--taal", "fr"}, A::Game, -1},
        {{"--taal=de", "--voortgang"}, A::Voortgang, -1},
        {{"--taal", "es"}, A::Error, 2},
        {{"--taal"}, A::Error, 2},
        {{"--klasmap", "/srv/klas"}, A::Game, -1},
        {{"--voortgang", "--klasmap=/srv/klas"}, A::Voortgang, -1},
        {{"--klasmap"}, A::Error, 2},
        {{"--klasmap="}, A::Error, 2},
    };
    for (const Case& c : cases) {
        // The first entry stands for argv[0]; without it the parser would take the first real
        // argument for the program's name.
        const CommandLine line = CommandLine::parse(QStringList{"/usr/games/wagonella"} + c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.exitCode(), c.exitCode);
    }
}

// The expected texts are Dutch, so this relies on Dutch being the language in use when it runs.
TEST(CommandLine, TextsNameTheOptionsTheVersionAndTheWayOut)
{
    const QString help = CommandLine::parse({"wagonella", "--help"}).text;
    for (const char* option : {"--help", "--version", "--voortgang", "--klasmap"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help.contains("Toont alleen de voortgang"));

    // Accepts two or three numbers, such as "wagonella 1.2" or "wagonella 1.2.3", with a newline
    // at the end.
    EXPECT_TRUE(QRegularExpression(R"(^wagonella \d+\.\d+(\.\d+)?\n$)")
                    .match(CommandLine::parse({"wagonella", "--version"}).text)
                    .hasMatch());

    // The error and a one-line hint, nothing more.
    const QStringList error = CommandLine::parse({"wagonella", "--onzin"}).text.split('\n', Qt::SkipEmptyParts);
    // Stops here on another count, since the lines below index both entries. The newline that ends
    // the text gives no third entry, because empty parts are skipped.
    ASSERT_EQ(error.size(), 2);
    EXPECT_TRUE(error[0].contains("onzin"));
    EXPECT_EQ(error[1], "Zie 'wagonella --help' voor de opties.");
}

// The game's texts and Qt's own (standard buttons, the parser's headers) speak one language.
TEST(CommandLine, SpeaksTheLanguageInUseQtsOwnTextsToo)
{
    struct Case {
        const char* taal;
        const char* cancel;
        const char* unknownOption; // Qt's
        const char* ours;          // the game's own help line for --voortgang
    };
    const Case cases[] = {
        {"nl", "Annuleren", "Onbekende optie", "Toont alleen de voortgang"},
        {"fr", "Annuler", "Option inconnue", "progrès"},
        {"de", "Abbrechen", "Unbekannte Option", "Fortschritt"},
        {"en", "Cancel", "Unknown option", "progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taal);
        // Set before the box and the parse, so that both make their texts in this row's language.
        taal::zet(QLatin1String(c.taal));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), c.cancel)
            << "Qt's translations missing (Debian: qt6-translations-l10n)";
        EXPECT_TRUE(CommandLine::parse({"wagonella", "--onzin"}).text.contains(c.unknownOption));
        // Read as UTF-8 because "progrès" holds a letter outside ASCII; as Latin-1 it would become
        // two characters and never match.
        EXPECT_TRUE(CommandLine::parse({"wagonella", "--help"}).text.contains(QString::fromUtf8(c.ours)));
    }
    // The language holds for the whole process, so it goes back to Dutch for the tests that follow
    // and expect Dutch texts.
    taal::zet(QStringLiteral("nl"));
}

// An empty result means no language was found: with a single dash ("-taal"), with no value after
// the option, or when it comes after "--", which ends the options.
TEST(CommandLine, TheLanguageIsFoundBeforeTheArgumentsAreRead)
{
    struct Case {
        QStringList arguments;
        const char* taal;
    };
    const Case cases[] = {
        {{"--taal", "fr"}, "fr"}, {{"--voortgang", "--taal=de"}, "de"}, {{"-taal", "en"}, ""},
        {{"--taal"}, ""},         {{"--", "--taal", "fr"}, ""},       {{"--voortgang"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::taalVooraf(QStringList{"wagonella"} + c.arguments), c.taal)
            << c.arguments.join(' ').toStdString();
}

// The class folder: the option, else the user's setting, else the Data folder of a program run
// from its own folder; an installed program has none unless one is set.
TEST(CommandLine, TheClassFolderComesFromTheOptionTheSettingOrTheProgramsOwnFolder)
{
    EXPECT_EQ(CommandLine::parse({"wagonella", "--klasmap", "/srv/klas"}).klasMap, "/srv/klas");
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("eigen/Beeld");
    QDir(dir.path()).mkpath("leeg");
    // geen.conf is never written, so it plays a user who has set nothing.
    const QString settings = dir.filePath("wagonella.conf"), none = dir.filePath("geen.conf");
    ASSERT_TRUE(instellingen::bewaar(settings, CommandLine::KlasMapSleutel, "/srv/gezet"));
    // eigen and installed share one folder and differ only in the flag, so the rows without any
    // setting show that the flag alone decides whether its Data folder counts.
    const AppPaths eigen(dir.filePath("eigen")), installed(dir.filePath("eigen"), true),
        leeg(dir.filePath("leeg"));
    const struct {
        QString gegeven;
        // A reference to one of the three objects above, which must outlive the table.
        const AppPaths& paths;
        QString settings;
        QString expected;
    } cases[] = {
        {"/srv/optie", installed, settings, "/srv/optie"},
        {{}, installed, settings, "/srv/gezet"},
        {{}, eigen, settings, "/srv/gezet"},
        {{}, eigen, none, dir.filePath("eigen/Data")},
        {{}, installed, none, {}},
        {{}, leeg, none, {}}, // no pictures beside it: not a program in its own folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The empty last argument keeps the system-wide settings of the computer running the test
        // out of the result.
        EXPECT_EQ(CommandLine::klasMapKeuze(c.gegeven, c.paths, c.settings, {}), c.expected);
    }
}

// An administrator sets the class folder once for every account, in the system-wide settings
// (XDG_CONFIG_DIRS); the user's own setting and the option still win.
TEST(CommandLine, TheSystemWideSettingGivesTheClassFolderToEveryAccount)
{
    QTemporaryDir dir;
    const QString thuis = dir.filePath("thuis"), eerste = dir.filePath("xdg1"), tweede = dir.filePath("xdg2");
    for (const QString& map : {thuis, eerste + "/wagonella", tweede + "/wagonella"})
        ASSERT_TRUE(QDir().mkpath(map));
    // Only the second folder gets a setting at first, so the search has to go on past the first,
    // where no file exists yet.
    ASSERT_TRUE(instellingen::bewaar(tweede + "/wagonella/wagonella.conf", CommandLine::KlasMapSleutel, "/srv/school"));
    // A null array means the variable was not set, which differs from set but empty; the guard
    // below needs that to restore either state.
    const QByteArray oudHome = qgetenv("XDG_CONFIG_HOME"), oudDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", thuis.toUtf8());
    qputenv("XDG_CONFIG_DIRS", (eerste + ":" + tweede).toUtf8());
    // Runs on every way out, also when a failed ASSERT returns early, so later tests do not see
    // the temporary folders.
    const auto terug = qScopeGuard([&] {
        oudHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oudHome);
        oudDirs.isNull() ? qunsetenv("XDG_CONFIG_DIRS") : qputenv("XDG_CONFIG_DIRS", oudDirs);
    });
    // Both paths are listed, in the order of XDG_CONFIG_DIRS, though the first file does not
    // exist.
    EXPECT_EQ(AppPaths::systemSettings(),
              (QStringList{eerste + "/wagonella/wagonella.conf", tweede + "/wagonella/wagonella.conf"}));
    const AppPaths installed(dir.filePath("spel"), true), eigen(dir.filePath("eigen"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("eigen/Beeld")));
    const QString eigenConf = AppPaths::userSettings();
    // Must hold before going on: the test writes to this path further down, and outside the
    // temporary folder that would change the real user's settings.
    ASSERT_TRUE(eigenConf.startsWith(thuis));
    // From here the settings are added from the lowest rank up, with a new look after each. The
    // order matters: once the user's own file is written, it would hide what the system-wide ones
    // give.
    EXPECT_EQ(CommandLine::klasMapKeuze({}, installed, eigenConf), "/srv/school");
    EXPECT_EQ(CommandLine::klasMapKeuze({}, eigen, eigenConf), "/srv/school"); // over its own Data
    EXPECT_EQ(CommandLine::klasMapKeuze("/srv/optie", installed, eigenConf), "/srv/optie");
    // The first folder of XDG_CONFIG_DIRS counts most.
    ASSERT_TRUE(instellingen::bewaar(eerste + "/wagonella/wagonella.conf", CommandLine::KlasMapSleutel, "/srv/eerst"));
    EXPECT_EQ(CommandLine::klasMapKeuze({}, installed, eigenConf), "/srv/eerst");
    ASSERT_TRUE(QDir().mkpath(thuis + "/wagonella"));
    ASSERT_TRUE(instellingen::bewaar(eigenConf, CommandLine::KlasMapSleutel, "/home/juf/klas"));
    // All three files now hold a class folder, and the user's own wins.
    EXPECT_EQ(CommandLine::klasMapKeuze({}, installed, eigenConf), "/home/juf/klas");
}
