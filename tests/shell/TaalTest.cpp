// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Taal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks which language the game takes, which file it reads in that language and which locale goes
// with it. The first test gives taal::kies all it needs as arguments; the other two set the
// language in use with taal::zet and then ask for a file or a locale. That language is shared by
// the whole process, so both set it back to nl at their end for the tests that follow.
TEST(Taal, TheCommandLineThenTheUsersChoiceThenTheDesktop)
{
    // The three sources stand in falling order of priority: with fr, de and nl_BE the answer is
    // fr. A code the game does not know does not stop the search: xx, en and nl_BE give en.
    struct Case {
        const char* what;
        const char* opdracht;
        const char* bewaard;
        const char* desktop;
        const char* taal;
    };
    const Case cases[] = {
        {"Dutch of Belgium", "", "", "nl_BE", "nl"},
        {"Dutch of the Netherlands", "", "", "nl_NL", "nl"},
        {"French of Belgium", "", "", "fr_BE", "fr"},
        {"French of France", "", "", "fr_FR", "fr"},
        {"German of Belgium", "", "", "de_BE", "de"},
        {"German of Germany", "", "", "de_DE", "de"},
        {"Spanish: English", "", "", "es_ES", "en"},
        {"no language (C): Dutch, the game's own", "", "", "C", "nl"},
        {"no language (POSIX): Dutch", "", "", "POSIX", "nl"},
        {"no language at all: Dutch", "", "", "", "nl"},
        {"the user's choice", "", "de", "nl_BE", "de"},
        {"the command line first", "fr", "de", "nl_BE", "fr"},
        {"an unknown choice is passed over", "xx", "en", "nl_BE", "en"},
        {"an unknown setting is passed over", "", "Frans", "fr_BE", "fr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taal::kies(c.opdracht, c.bewaard, QLocale(QLatin1String(c.desktop))), c.taal) << c.what;
}

TEST(Taal, FilesInTheLanguageElseTheDutchOne)
{
    QTemporaryDir dir;
    // Only the paths are compared, so the files may stay empty. There is no Help.de.txt, which is
    // why de must get the Dutch path back.
    for (const char* name : {"Help.txt", "Help.fr.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString dutch = dir.filePath("Help.txt");
    const struct {
        const char* taal;
        QString file;
    } cases[] = {{"nl", dutch}, {"fr", dir.filePath("Help.fr.txt")}, {"de", dutch}, {"zz", dutch}};
    for (const auto& c : cases) {
        taal::zet(c.taal);
        EXPECT_EQ(taal::bestand(dutch), c.file) << c.taal;
    }
    // Inside the program too: the agreement in each language.
    for (const QString& code : taal::codes()) {
        taal::zet(code);
        EXPECT_EQ(taal::bestand(":/gebruiksovereenkomst.txt"),
                  code == "nl" ? ":/gebruiksovereenkomst.txt" : ":/gebruiksovereenkomst." + code + ".txt");
    }
    taal::zet("nl");
}

TEST(Taal, DatesAndVoiceSpeakTheLanguageInUseInTheDesktopsCountry)
{
    // The desktop's country counts only when the desktop speaks the same language: fr on fr_BE
    // stays Belgian, but fr on nl_BE becomes French of France.
    const struct {
        const char* taal;
        const char* desktop;
        QLocale locale;
    } cases[] = {
        {"fr", "fr_BE", QLocale(QLocale::French, QLocale::Belgium)},
        {"fr", "nl_BE", QLocale(QLocale::French, QLocale::France)},
        {"de", "de_BE", QLocale(QLocale::German, QLocale::Belgium)},
        {"nl", "en_US", QLocale(QLocale::Dutch, QLocale::Netherlands)},
        {"en", "en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"en", "fr_FR", QLocale(QLocale::English, QLocale::UnitedKingdom)},
    };
    for (const auto& c : cases) {
        taal::zet(c.taal);
        EXPECT_EQ(taal::locale(QLocale(QLatin1String(c.desktop))), c.locale) << c.taal << " " << c.desktop;
    }
    taal::zet("nl");
}
