// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An unused rank as the score file holds it: empty name, score 0, level 0, ended by CRLF.
const QByteArray kLeeg = "\"\",0,0\r\n";

// The written file: `lines` (each without its CRLF) and then empty entries up to ten.
QByteArray tienRegels(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    // Adds nothing when ten lines were given, as the case with more than ten entries does.
    for (int i = int(lines.size()); i < 10; ++i)
        out += kLeeg;
    return out;
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray lees(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Opened without text mode, so the bytes land exactly as given, line ends included. The file is
// closed on return, so a table can read it at once.
bool schrijf(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Each test gets its own object and so its own empty folder, removed afterwards.
class ScoreFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pad(const QString& name = "scores1.dat") const { return dir.filePath(name); }
};

// `input` is put on disk, loaded and saved again; `written` is the exact file that must result.
struct DamageCase {
    const char* what;
    QByteArray input;
    QByteArray written;
};

} // namespace

TEST_F(ScoreFile, DamagedInputsAreReadAsFarAsTheyParseAndRepairedOnWrite)
{
    // Scores fall from 99 to 88, so the file is already in rank order and p11 and p12 are the two
    // that drop out.
    QByteArray twaalf;
    for (int i = 1; i <= 12; ++i)
        twaalf += "\"p" + QByteArray::number(i) + "\"," + QByteArray::number(100 - i) + ",1\r\n";
    QList<QByteArray> eersteTien;
    for (int i = 1; i <= 10; ++i)
        eersteTien << "\"p" + QByteArray::number(i) + "\"," + QByteArray::number(100 - i) + ",1";

    // A field that is no number becomes 0, and missing entries are filled up to ten. A quote that
    // is never closed takes the rest of the line into the name, commas included: "anna,5,1 becomes
    // the name anna,5,1 with score 0 and level 0. Blank lines take up no rank. The binary case
    // passes its length, 9, because its text starts with a zero byte and would otherwise end
    // there.
    const DamageCase cases[] = {
        {"empty file", "", tienRegels({})},
        {"short file", "\"anna\",12,1\r\n\"bo\",8,2\r\n", tienRegels({"\"anna\",12,1", "\"bo\",8,2"})},
        {"truncated line", "\"anna\",12,1\r\n\"bo", tienRegels({"\"anna\",12,1", "\"bo\",0,0"})},
        {"truncated number", "\"anna\",1", tienRegels({"\"anna\",1,0"})},
        {"garbage line", "hello world\r\n\"bo\",8,2\r\n", tienRegels({"\"hello world\",0,0", "\"bo\",8,2"})},
        {"binary bytes", QByteArray("\x00\x01\xff,7,\x02\r\n", 9), tienRegels({"\"\xff\",7,0"})},
        {"non-numbers", "\"anna\",twelve,x\r\n\"bo\",nan,inf\r\n", tienRegels({"\"anna\",0,0", "\"bo\",0,0"})},
        {"more than ten", twaalf, tienRegels(eersteTien)},
        {"LF, CR and blank lines", "\"a\",1,1\n\n  \r\"b\",2,2\r\n\r\n", tienRegels({"\"a\",1,1", "\"b\",2,2"})},
        {"quote inside an unquoted name", "an\"na,3,1\r\n", tienRegels({"\"an'na\",3,1"})},
        {"comma inside a quoted name", "\"de Vries, Jan\",5,2\r\n", tienRegels({"\"de Vries, Jan\",5,2"})},
        {"missing closing quote", "\"anna,5,1\r\n", tienRegels({"\"anna,5,1\",0,0"})},
        {"text after the closing quote", "\"anna\"x,5,1\r\n", tienRegels({"\"anna\",5,1"})},
        {"extra fields", "\"anna\",5,1,9,9\r\n", tienRegels({"\"anna\",5,1"})},
        {"spaces around fields", " \"anna \" , 5 , 1 \r\n", tienRegels({"\"anna \",5,1"})},
        {"hand-edited decimals", "\"anna\",2.5,1.0\r\n", tienRegels({"\"anna\",2.5,1"})},
        {"Windows-1252", "\"Jos\xE9 \x80\",3,1\r\n", tienRegels({"\"Jos\xE9 \x80\",3,1"})},
        {"hand-edited UTF-8", "\"Ren\xC3\xA9\",2,1\r\n", tienRegels({"\"Ren\xE9\",2,1"})},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF\"Zo\xC3\xAB\",3,1\r\n", tienRegels({"\"Zo\xEB\",3,1"})},
    };
    for (const DamageCase& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(schrijf(pad(), k.input));
        ScoreTable t;
        // Damage is not a failure: even the empty file loads with true.
        EXPECT_TRUE(t.LeesScores(pad()));
        ASSERT_TRUE(t.SchrijfScores(pad()));
        EXPECT_EQ(lees(pad()), k.written);
        // A repaired file must be stable: loading it again shows the same rows as the table that
        // wrote it.
        ScoreTable terug;
        ASSERT_TRUE(terug.LeesScores(pad()));
        EXPECT_EQ(terug.rijen(), t.rijen());
    }
}

TEST_F(ScoreFile, MissingFileLeavesTheTableAndTheFirstWriteCreatesIt)
{
    // Ranks count from 1 in the three arrays. The entry set here must survive the failed load, or
    // the first save would lose it.
    ScoreTable t;
    t.TopNamen[1] = "anna";
    t.TopScores[1] = 4;
    t.TopNiveaus[1] = 1;
    EXPECT_FALSE(t.LeesScores(pad()));
    EXPECT_EQ(t.TopNamen[1], "anna");
    ASSERT_TRUE(t.SchrijfScores(pad()));
    EXPECT_EQ(lees(pad()), tienRegels({"\"anna\",4,1"}));
}

TEST_F(ScoreFile, ShortFileKeepsTheRestListsTenRowsAndWritesTenLines)
{
    ScoreTable t;
    // Fills all ranks beforehand, to show that loading two lines replaces ranks 1 and 2 and does
    // not clear 3 to 10.
    for (int i = 1; i <= 10; ++i) {
        t.TopNamen[i] = "oud";
        t.TopScores[i] = 1;
        t.TopNiveaus[i] = 2;
    }
    ASSERT_TRUE(schrijf(pad(), "\"anna\",12,1\r\n\"bo\",8,2\r\n"));
    ASSERT_TRUE(t.LeesScores(pad()));
    const QStringList rows = t.rijen();
    ASSERT_EQ(rows.size(), 10);
    // The list counts from 0, so row 0 is rank 1. The name is padded to 25 characters: 4 + 21 for
    // anna, 3 + 22 for oud.
    EXPECT_EQ(rows[0], "1. anna" + QString(21, u' ') + "  12    1");
    EXPECT_EQ(rows[2], "3. oud" + QString(22, u' ') + "  1    2");
    ASSERT_TRUE(t.SchrijfScores(pad()));
    QByteArray expected = "\"anna\",12,1\r\n\"bo\",8,2\r\n";
    for (int i = 3; i <= 10; ++i)
        expected += "\"oud\",1,2\r\n";
    EXPECT_EQ(lees(pad()), expected);
}

TEST_F(ScoreFile, ThreeExercisesLeave12And8And4ThenAZeroExerciseAddsAnother12)
{
    ASSERT_TRUE(schrijf(pad(), tienRegels({})));
    ScoreTable t;
    QString naam = "Mila";
    // The scores are running totals, and each is ranked as an entry of its own even though the
    // name is the same.
    for (double punten : {4.0, 8.0, 12.0, 12.0}) { // the last exercise had no right wagon
        ASSERT_TRUE(t.LeesScores(pad()));
        t.RangschikScore(naam, punten, 1);
        ASSERT_TRUE(t.SchrijfScores(pad()));
        ASSERT_TRUE(t.LeesScores(pad()));
    }
    // An equal score goes below the one already there, so the second 12 lands at rank 2. The check
    // comes after a load, so loading must leave Plaats alone.
    EXPECT_EQ(t.Plaats, 2);
    EXPECT_EQ(lees(pad()),
              tienRegels({"\"Mila\",12,1", "\"Mila\",12,1", "\"Mila\",8,1", "\"Mila\",4,1"}));
}

TEST_F(ScoreFile, Windows1252AndCrlfWhateverTheName)
{
    ScoreTable t;
    const QString lang = QString(5000, u'x');
    const QStringList namen = {"José €", "regel\r\nbreuk", "<b>Jan, & Piet</b>", QString::fromUtf8("日本"),
                               "Jan \"de Snelle\"", lang};
    // The falling score ties each name to a rank: namen[i] lands at rank i + 1, which the checks
    // below count on.
    for (int i = 0; i < namen.size(); ++i) {
        QString naam = namen[i];
        ASSERT_TRUE(t.RangschikScore(naam, 10 - i, 1)); // each below the one before
    }
    ASSERT_TRUE(t.SchrijfScores(pad()));
    // CR and LF each become a space, which keeps an entry on one line, and double quotes become
    // single ones so they cannot end the name early. The long name is not cut.
    const QByteArray expected = tienRegels({"\"Jos\xE9 \x80\",10,1", "\"regel  breuk\",9,1", "\"<b>Jan, & Piet</b>\",8,1",
                                            "\"??\",7,1", "\"Jan 'de Snelle'\",6,1", "\"" + lang.toLatin1() + "\",5,1"})
        + "#naam 4 %E6%97%A5%E6%9C%AC\r\n"; // the name that Windows-1252 lacks, after the ten
    EXPECT_EQ(lees(pad()), expected);

    ScoreTable terug;
    ASSERT_TRUE(terug.LeesScores(pad()));
    EXPECT_EQ(terug.TopNamen[1], "José €");
    EXPECT_EQ(terug.TopNamen[3], "<b>Jan, & Piet</b>");
    EXPECT_EQ(terug.TopNamen[4], QString::fromUtf8("日本"));
    EXPECT_EQ(terug.TopNamen[6], lang);
    // Covers ranks 2 and 5 too, whose names change on the way to the file: the rows shown before
    // saving must equal those after loading.
    EXPECT_EQ(terug.rijen(), t.rijen());
}

TEST_F(ScoreFile, FailedWriteReportsAndLeavesTheOldFile)
{
    // A folder in the way, and a name one step too long for the save's scratch file next to it.
    ASSERT_TRUE(QDir(dir.path()).mkpath("bezet/inhoud"));
    // 250 characters still fit the 255 that common file systems allow, so the file itself can be
    // made, but a longer name derived from it cannot.
    const QString lang = pad(QString(250, u'a'));
    const QByteArray oud = tienRegels({"\"oud\",3,1"});
    ASSERT_TRUE(schrijf(lang, oud));

    ScoreTable t;
    QString naam = "nieuw";
    t.RangschikScore(naam, 9, 2);
    for (const QString& path : {pad("bezet"), lang}) {
        SCOPED_TRACE(qPrintable(path.right(12)));
        EXPECT_FALSE(t.SchrijfScores(path));
    }
    EXPECT_TRUE(QFileInfo(pad("bezet/inhoud")).isDir());
    EXPECT_EQ(lees(lang), oud);
    // Only files are counted, hidden ones too, so the folder `bezet` is left out and the one
    // remaining is the file with the long name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no scratch left
    EXPECT_FALSE(t.LeesScores(pad("bezet")));
}
