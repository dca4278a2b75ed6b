// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasOverzicht.h"

#include "support/CsvReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QDate kVandaag(2026, 12, 16);

/// Mila: an old day and two days this week, as many trains of 4 as of 6 wagons; Noor: twenty
/// days in November, one train of 4 a day; a name that a spreadsheet would take for a formula.
QVector<HistoryDayTotal> totals()
{
    QVector<HistoryDayTotal> t = {
        {"Mila", QDate(2026, 12, 1), 4, 2, 6, 8},
        {"Mila", QDate(2026, 12, 10), 4, 1, 1, 4},
        {"Mila", QDate(2026, 12, 14), 6, 3, 12, 18},
    };
    for (int d = 1; d <= 20; ++d)
        t.append({"Noor", QDate(2026, 11, d), 4, 1, d % 5, 4});
    t.append({"=Jan", QDate(2026, 12, 16), 6, 1, 6, 6});
    return t;
}
} // namespace

TEST(KlasOverzicht, OneRowPerChild)
{
    const QVector<KlasRij> rows = klas::overzicht(totals(), kVandaag);
    ASSERT_EQ(rows.size(), 3);

    const KlasRij& mila = rows[0];
    EXPECT_EQ(mila.naam, "Mila");
    EXPECT_EQ(mila.laatsteDag, QDate(2026, 12, 14));
    EXPECT_EQ(mila.treinen, 6);
    EXPECT_DOUBLE_EQ(mila.procentWeek, 100.0 * 13 / 22); // the 10th is the first of the seven
    EXPECT_DOUBLE_EQ(mila.procentTotaal, 100.0 * 19 / 30);
    EXPECT_EQ(mila.meesteWagens, 6); // as many of each: the larger
    EXPECT_EQ(mila.perDag, QVector<double>({75.0, 25.0, 100.0 * 12 / 18}));

    const KlasRij& noor = rows[1];
    EXPECT_EQ(noor.procentWeek, -1); // not played these seven days
    EXPECT_EQ(noor.meesteWagens, 4);
    ASSERT_EQ(noor.perDag.size(), klas::SparkDays); // the last days played: the 7th to the 20th
    EXPECT_EQ(noor.perDag.first(), 50.0);
    EXPECT_EQ(noor.perDag.last(), 0.0);
    EXPECT_EQ(rows[2].procentWeek, 100.0); // today counts
}

TEST(KlasOverzicht, TrendComparesTheLaterDaysWithTheEarlier)
{
    const struct {
        QVector<double> perDag;
        double trend;
    } cases[] = {{{}, 0}, {{80}, 0}, {{40, 80}, 40}, {{90, 50, 70, 30}, -20}, {{10, 99, 50}, 40}};
    for (const auto& c : cases) {
        KlasRij r;
        r.perDag = c.perDag;
        EXPECT_DOUBLE_EQ(r.trend(), c.trend) << c.perDag.size();
    }
}

// What a spreadsheet reads back is what the overview shows, with either separator.
TEST(KlasOverzicht, CsvReadsBackAsTheRowsWithEachChildsCountNow)
{
    for (const char separator : {',', ';'}) {
        SCOPED_TRACE(separator);
        QTemporaryDir dir;
        GroeiStanden standen(dir.filePath("groei.ini"));
        ASSERT_TRUE(standen.bewaar("mila", {5, 1, 0}, groei::GroeitMee));
        ASSERT_TRUE(standen.bewaar("NOOR", {2, 0, 0}, 6)); // grew along once, plays 6 now
        const QByteArray csv = klas::toCsv(klas::overzicht(totals(), kVandaag, &standen), separator);
        EXPECT_TRUE(csv.contains("'=Jan")); // not a formula
        const QList<QStringList> read = readCsv(csv, separator);
        ASSERT_EQ(read.size(), 4);
        EXPECT_EQ(read[0], QStringList({"naam", "laatst gespeeld", "treinen", "juist laatste 7 dagen (%)",
                                        "juist altijd (%)", "meest gespeelde wagens", "wagens nu",
                                        "groeit mee"}));
        EXPECT_EQ(read[1], QStringList({"Mila", "2026-12-14", "6", "59", "63", "6", "5", "1"}));
        EXPECT_EQ(read[2], QStringList({"Noor", "2026-11-20", "20", "", "50", "4", "6", "0"}));
        // Not known (played before counts were kept): empty.
        EXPECT_EQ(read[3], QStringList({"=Jan", "2026-12-16", "1", "100", "100", "6", "", "0"}));
    }
}
