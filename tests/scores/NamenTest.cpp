// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryStore.h"
#include "scores/ScoreTable.h"
#include "shell/Cp1252.h"
#include "shell/frmEinde.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Naam {
    const char* what;
    QString naam;
    friend void PrintTo(const Naam& n, std::ostream* os) { *os << n.what; }
};

class NamesInAnyScript : public testing::TestWithParam<Naam> {};

QByteArray inhoud(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

// A child's name as typed, in the top ten, the history and the farewell, whatever its script.
TEST_P(NamesInAnyScript, ShownAsTyped)
{
    const QString naam = GetParam().naam;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));

    // The top ten: the file, as this version and as an older one (ten lines, no more) read it.
    ScoreTable t;
    ASSERT_TRUE(t.LeesScores(QStringLiteral(WAGONELLA_SOURCE_DATA "/Data/scores1.dat")));
    QString gegeven = naam;
    ASSERT_TRUE(t.RangschikScore(gegeven, 12, 1));
    ASSERT_TRUE(t.SchrijfScores(path));
    ScoreTable terug;
    ASSERT_TRUE(terug.LeesScores(path));
    EXPECT_EQ(terug.TopNamen[1], naam);
    EXPECT_TRUE(terug.rij(1).contains(naam));
    EXPECT_TRUE(terug.rij(1).endsWith(QStringLiteral("  12    1")));

    const QByteArray bytes = inhoud(path);
    EXPECT_EQ(cp1252::encode(cp1252::decode(bytes)), bytes); // Windows-1252 throughout
    qsizetype tienRegels = 0;
    for (int i = 0; i < 10; ++i)
        tienRegels = bytes.indexOf("\r\n", tienRegels) + 2;
    ASSERT_GE(tienRegels, 2);
    const QByteArray ouder = bytes.left(tienRegels), erna = bytes.mid(tienRegels);
    EXPECT_TRUE(ouder.startsWith("\"" + cp1252::encode(fileName(naam)) + "\",12,1\r\n"));
    for (const char c : erna)
        ASSERT_LT(uchar(c), 0x80) << "the name lines are ASCII";
    EXPECT_EQ(erna.isEmpty(), fileName(naam) == naam) << "a name line only where one is needed";
    const QString oud = dir.filePath(QStringLiteral("oud.dat"));
    {
        QFile f(oud);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ouder) == ouder.size());
    }
    ScoreTable zonder;
    ASSERT_TRUE(zonder.LeesScores(oud));
    EXPECT_EQ(zonder.TopNamen[1], fileName(naam));
    EXPECT_EQ(zonder.TopNamen[2], terug.TopNamen[2]);

    // The history.
    HistoryStore history(dir.filePath(QStringLiteral("gebruiker")));
    ASSERT_TRUE(history.recordCheck(naam, 4, 3, 1));
    EXPECT_EQ(history.names(), QStringList{naam});

    // The farewell: the name whole, or its beginning and "…" where it would not fit in a font
    // a child can read (that of "Bedankt,", down to 60 %).
    TestProgram p;
    p.program->setNaam(naam);
    frmEinde* einde = p.program->showEinde();
    const QString getoond = ui(*einde).lblNaam->text();
    if (getoond != naam) {
        EXPECT_GE(naam.size(), 100) << getoond.toStdString();
        EXPECT_TRUE(getoond.endsWith(u'…') && naam.startsWith(getoond.chopped(1)));
    }
    EXPECT_GE(ui(*einde).lblNaam->font().pixelSize(), ui(*einde).Label2->font().pixelSize() * 3 / 5);
    EXPECT_TRUE(einde->rect().contains(ui(*einde).lblNaam->geometry()));
    delete einde;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NamesInAnyScript,
    testing::Values(Naam{"Latin", QStringLiteral("Zoë van Dijk")}, Naam{"Turkish", QStringLiteral("Ayşe")},
                    Naam{"Greek", QStringLiteral("Νίκος")}, Naam{"Hebrew", QStringLiteral("אביגיל")},
                    Naam{"Arabic", QStringLiteral("مريم")}, Naam{"Emoji", QStringLiteral("Tom 🚂")},
                    Naam{"FifteenLetters", QStringLiteral("Annemieke-Josep")},
                    Naam{"ThousandLetters", QString(1000, u'm')}),
    [](const auto& info) { return std::string(info.param.what); });

// A name line counts only for the entry it was written for: a file an older version rewrote,
// or one edited by hand, keeps the names its ten lines hold.
TEST(ScoreFileNames, ANameLineMustMatchItsEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    const QByteArray tien = "\"Bram\",8,1\r\n\"Ay?e\",4,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(8);
    const struct {
        const char* what;
        QByteArray nameLines;
        QString eerste, tweede;
    } cases[] = {
        {"none", "", "Bram", "Ay?e"},
        {"for rank 2", "#naam 2 Ay%C5%9Fe\r\n", "Bram", "Ayşe"},
        {"stale, for rank 1", "#naam 1 Ay%C5%9Fe\r\n", "Bram", "Ay?e"},
        {"of another name", "#naam 2 Ay%C3%A7e\r\n", "Bram", "Ay?e"},
        {"damaged", "#naam 2\r\n#naam x Ay%C5%9Fe\r\n#naam 12 Ay%C5%9Fe\r\n", "Bram", "Ay?e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tien + c.nameLines);
        f.close();
        ScoreTable t;
        ASSERT_TRUE(t.LeesScores(path));
        EXPECT_EQ(t.TopNamen[1], c.eerste);
        EXPECT_EQ(t.TopNamen[2], c.tweede);
    }
}
