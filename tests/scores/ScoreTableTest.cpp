// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One line of the table, its fields in the order in which a row shows them: name, score, level.
struct Entry {
    QString name;
    double score;
    double level;
};

// Ranks 1..10 named a..j with scores 100, 90, ..., 10, level 1.
QVector<Entry> tienTot10()
{
    QVector<Entry> e;
    for (int i = 0; i < 10; ++i)
        e << Entry{QString(QChar(u'a' + i)), 100.0 - 10 * i, 1};
    return e;
}

// Fills the arrays directly instead of offering each entry to RangschikScore, so a case can start
// from a known table without relying on the code under test. The list counts from 0 and the table
// from 1; an empty list leaves the table as constructed.
ScoreTable tabel(const QVector<Entry>& entries)
{
    ScoreTable t;
    for (int i = 0; i < entries.size(); ++i) {
        t.TopNamen[i + 1] = entries[i].name;
        t.TopScores[i + 1] = entries[i].score;
        t.TopNiveaus[i + 1] = entries[i].level;
    }
    return t;
}

QString spaties(int n)
{
    return QString(n, u' ');
}

// One offer to a table and what must follow. plaats is the rank taken, or 0 when the score did not
// enter; naamNa is the caller's name after the call. The keys of rows are ranks from 1, and only
// the ranks listed there have their text compared.
struct RankCase {
    const char* what;
    QVector<Entry> start;
    QString naam;
    double score;
    double level;
    bool entered;
    int plaats;
    QString naamNa;
    QVector<Entry> expected; // all ten entries after the offer
    std::map<int, QString> rows;
};

} // namespace

TEST(ScoreTable, RankingAndRows)
{
    const QVector<Entry> t10 = tienTot10();
    // Builds the expected table: the new entry goes in at its rank and the last one drops off, so
    // ten remain. With plaats 4, zoe lands at index 3 behind c, d moves to rank 5 and j is gone.
    // The list is taken by value, so t10 stays intact for the other cases.
    auto met = [&](QVector<Entry> e, int plaats, Entry nieuw) {
        e.insert(plaats - 1, nieuw);
        e.removeLast();
        return e;
    };
    // One character more than the 25 to which shorter names are padded.
    const QString lang = QStringLiteral("Anneliesje van den Broecke"); // 26 characters
    const RankCase cases[] = {
        {"tie with rank 10 changes nothing", t10, "zoe", 10, 2, false, 0, "zoe", t10,
         {{10, "10.j" + spaties(24) + "  10    1"}, {1, "1. a" + spaties(24) + "  100    1"}}},
        {"equal to rank 3, above rank 4", t10, "zoe", 80, 2, true, 4, "zoe",
         met(t10, 4, {"zoe", 80, 2}), {{3, "3. c" + spaties(24) + "  80    1"}, {4, "4. zoe" + spaties(22) + "  80    2"}}},
        {"above all", t10, "zoe", 101, 1, true, 1, "zoe", met(t10, 1, {"zoe", 101, 1}),
         {{1, "1. zoe" + spaties(22) + "  101    1"}, {10, "10.i" + spaties(24) + "  20    1"}}},
        {"empty name becomes vriendje", {}, "", 12, 1, true, 1, "vriendje",
         {{"vriendje", 12, 1}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0},
          {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{1, "1. vriendje" + spaties(17) + "  12    1"},
          {2, "2. " + spaties(25) + "  0    0"},
          {10, "10." + spaties(25) + "  0    0"}}},
        {"long name gets no padding", t10, lang, 95, 2, true, 2, lang, met(t10, 2, {lang, 95, 2}),
         {{2, "2. " + lang + "  95    2"}}},
        {"zero never enters a table of zeros", {}, "zoe", 0, 1, false, 0, "zoe",
         QVector<Entry>(10, Entry{"", 0, 0}), {{1, "1. " + spaties(25) + "  0    0"}}},
    };
    for (const RankCase& k : cases) {
        SCOPED_TRACE(k.what);
        ScoreTable t = tabel(k.start);
        // A copy, since RangschikScore can change the name it is given: an empty one comes back as
        // vriendje.
        QString naam = k.naam;
        EXPECT_EQ(t.RangschikScore(naam, k.score, k.level), k.entered);
        EXPECT_EQ(t.Plaats, k.plaats);
        EXPECT_EQ(naam, k.naamNa);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(t.TopNamen[i], k.expected[i - 1].name) << i;
            EXPECT_EQ(t.TopScores[i], k.expected[i - 1].score) << i;
            EXPECT_EQ(t.TopNiveaus[i], k.expected[i - 1].level) << i;
        }
        const QStringList rows = t.rijen();
        // Must stop the test on failure, as the loop below indexes the rows by rank.
        ASSERT_EQ(rows.size(), 10);
        for (const auto& [i, row] : k.rows)
            EXPECT_EQ(rows[i - 1], row) << i;
    }
}

TEST(ScoreTable, RowOfTheExampleIs37Characters)
{
    // 3 characters for the rank, 25 for the padded name, 4 for the score and 5 for the level make
    // 37.
    const QString row = scoreRow(1, "vriendje", 12, 1);
    EXPECT_EQ(row, "1. vriendje" + spaties(17) + "  12    1");
    EXPECT_EQ(row.size(), 37);
}

TEST(ScoreTable, NumbersAsWritten)
{
    // Negative zero loses its sign, and twelve digits stay written out where a default six-digit
    // format would turn to an exponent.
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {0, "0"}, {-0.0, "0"}, {-3, "-3"}, {2.5, "2.5"}, {0.1, "0.1"}, {1e20, "1e+20"},
        {123456789012, "123456789012"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(scoreNumber(value), QString::fromLatin1(text)) << value;
}

TEST(ScoreTable, NamesAreCleaned)
{
    // Double quotes delimit the name in the score file, so they become single ones. Each control
    // character becomes a space of its own, which is why the line break leaves two.
    const std::pair<QString, QString> cases[] = {
        {"Jan \"de Snelle\"", "Jan 'de Snelle'"},
        {"een\r\ntwee\tdrie\x01", "een  twee drie "},
        {"José €", "José €"},
        {QString::fromUtf8("日本"), QString::fromUtf8("日本")}, // any script
        {QString::fromUtf8("Anna \xF0\x9F\x9A\x82"), QString::fromUtf8("Anna \xF0\x9F\x9A\x82")},
        {"<b>Jan, & Piet</b>", "<b>Jan, & Piet</b>"},
    };
    for (const auto& [name, clean] : cases)
        EXPECT_EQ(cleanScoreName(name), clean) << qPrintable(name);
    // In its entry line, what Windows-1252 lacks is a '?', one for each character.
    EXPECT_EQ(fileName(QString::fromUtf8("日本 José")), "?? José");
    // This character takes two UTF-16 units in a QString but must still give a single question
    // mark.
    EXPECT_EQ(fileName(QString::fromUtf8("Anna \xF0\x9F\x9A\x82")), "Anna ?");
}

TEST(ScoreTable, CleanedNameIsStoredButNaamStaysAsTyped)
{
    ScoreTable t;
    QString naam = "Jan \"J\"";
    ASSERT_TRUE(t.RangschikScore(naam, 5, 1));
    EXPECT_EQ(t.TopNamen[1], "Jan 'J'");
    EXPECT_EQ(naam, "Jan \"J\"");
}
