// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/Progress.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
QDateTime at(int day, int hour, int minute = 0, int offset = 3600)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::OffsetFromUTC, offset);
}
} // namespace

TEST(Progress, DaysAddUpEachWagonCountOnTheChildsOwnCalendarDay)
{
    const QVector<HistoryRow> rows = {
        {"Mila", at(14, 9), 4, 2, 1},
        {"Mila", at(14, 9, 1), 4, 3, 2},
        {"Mila", at(15, 0, 30), 4, 1, 3}, // 23:30 UTC on the 14th: still the child's 15th
        {"Mila", at(15, 10), 6, 3, 1},
        {"Mila", at(15, 10, 2), 6, 6, 2},
    };
    const QVector<ProgressDay> days = progress::days(rows);
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].dag, QDate(2026, 12, 14));
    EXPECT_EQ(days[0].oefeningen, 2);
    EXPECT_EQ(days[0].perWagens.keys(), QList<int>({4}));
    EXPECT_EQ(days[0].perWagens[4].juist, 5);
    EXPECT_EQ(days[0].perWagens[4].wagens, 8);
    EXPECT_DOUBLE_EQ(days[0].perWagens[4].percent(), 62.5);
    EXPECT_EQ(days[1].oefeningen, 3);
    EXPECT_DOUBLE_EQ(days[1].perWagens[4].percent(), 25.0);
    EXPECT_DOUBLE_EQ(days[1].perWagens[6].percent(), 75.0);
    EXPECT_EQ(progress::wagonCounts(days), QList<int>({4, 6}));
}

// Rows no game writes (a damaged or edited file) add up without overflow.
TEST(Progress, HostileRowsAddUpWithoutOverflow)
{
    constexpr int groot = std::numeric_limits<int>::max();
    const QVector<HistoryRow> rows = {
        {"Mila", at(14, 9), groot, groot, 1},
        {"Mila", at(14, 9, 1), groot, groot, groot},
        {"Mila", at(14, 9, 2), groot, groot, std::numeric_limits<int>::min()},
    };
    const QVector<ProgressDay> days = progress::days(rows);
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].perWagens[groot].wagens, 3 * qint64(groot));
    EXPECT_DOUBLE_EQ(days[0].perWagens[groot].percent(), 100.0);
    const QVector<ProgressGame> games = progress::games(rows);
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0].share.juist, 2 * qint64(groot));
    EXPECT_DOUBLE_EQ(games[0].share.percent(), 100.0);
}

TEST(Progress, AGameIsARunOfRisingExerciseNumbers)
{
    struct Case {
        const char* what;
        QVector<int> numbers;
        QVector<int> gameSizes;
    };
    const Case cases[] = {
        {"one game", {1, 2, 3}, {3}},
        {"a new start", {1, 2, 3, 1, 2}, {3, 2}},
        {"an unrecorded check leaves a gap", {1, 2, 4, 5}, {4}},
        {"a new game after a gap", {1, 3, 1}, {2, 1}},
        {"a reset before the first check", {1, 1, 2}, {1, 2}},
        {"history begins mid-game", {7, 8}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<HistoryRow> rows;
        for (int i = 0; i < c.numbers.size(); ++i)
            rows.append({"Mila", at(15, 9, i), 4, 2, c.numbers[i]});
        QVector<int> sizes;
        int first = 0;
        for (const ProgressGame& g : progress::games(rows)) {
            sizes << g.oefeningen;
            EXPECT_EQ(g.begin, rows[first].tijdstip);
            EXPECT_EQ(g.share.wagens, 4 * g.oefeningen);
            first += g.oefeningen;
        }
        EXPECT_EQ(sizes, c.gameSizes);
    }
}

TEST(Progress, CsvQuotesWhatNeedsQuotingInUtf8)
{
    struct Case {
        const char* what;
        QString naam;
        QByteArray field;
    };
    const Case cases[] = {
        {"plain", "Mila", "Mila"},
        {"comma", "Jan, de kleine", "\"Jan, de kleine\""},
        {"quotes", "Jan \"Jantje\"", "\"Jan \"\"Jantje\"\"\""},
        {"line break", "Jan\nPiet", "\"Jan\nPiet\""},
        {"leading space", " Mila", "\" Mila\""},
        {"non-ASCII", QString::fromUtf8("Zoë"), "Zo\xc3\xab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<HistoryRow> rows = {{c.naam, at(15, 9, 5, -5400), 6, 4, 12}};
        EXPECT_EQ(progress::toCsv(rows), "naam,tijdstip,wagens,juist,oefening\r\n" + c.field
                                             + ",2026-12-15T09:05:00-01:30,6,4,12\r\n");
    }
}
