// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasOverzicht.h"
#include "history/Progress.h"
#include "shell/SpelerNaam.h"
#include "shell/Taal.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace {
/// The computer's time zone for one test (a POSIX rule: no zone files needed).
class TimeZoneFor {
public:
    // The two members take their values before the body runs, so they hold the zone from before
    // this object replaced it.
    explicit TimeZoneFor(const char* rule) : m_was(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        // qputenv changes only the environment; the C library goes on with its old rule until
        // tzset() reads TZ again. The destructor needs the same pair of calls.
        qputenv("TZ", rule);
        ::tzset();
    }
    ~TimeZoneFor()
    {
        // An unset TZ also reads as an empty byte array, so m_was alone cannot tell it from a TZ
        // set to nothing. Putting back an empty value would leave TZ set instead of returning to
        // the system's own zone.
        if (m_had)
            qputenv("TZ", m_was);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    QByteArray m_was;
    bool m_had;
};
// POSIX counts west of Greenwich as positive, so "-1" is one hour ahead of UTC. Summer time runs
// from the last Sunday of March (week 5 means the last) to the last Sunday of October at 3:00.
const char* const kBrussel = "CET-1CEST,M3.5.0,M10.5.0/3";

// A moment in December 2026 with a fixed offset in seconds, by default +01:00, so it means the
// same instant whatever zone the computer is in.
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
    // The two checks of the 14th add up before the division: 2 + 3 right of 4 + 4 wagons is 5 of
    // 8, or 62.5 %. On the 15th, 4 wagons give 1 of 4 and 6 wagons give 3 + 6 of 12.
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
    // The cast comes before the multiplication, as three times the largest int does not fit in an
    // int; the sums need 64 bits.
    EXPECT_EQ(days[0].perWagens[groot].wagens, 3 * qint64(groot));
    EXPECT_DOUBLE_EQ(days[0].perWagens[groot].percent(), 100.0);
    const QVector<ProgressGame> games = progress::games(rows);
    // The numbers run 1, largest int, smallest int: the first step rises and the second falls, so
    // the first game has two rows and the second one. Subtracting neighbours to compare them would
    // overflow here.
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0].share.juist, 2 * qint64(groot));
    EXPECT_DOUBLE_EQ(games[0].share.percent(), 100.0);
}

// A new game starts where the number is not higher than the one before, so a repeated 1 also
// starts one. A skipped number does not, and a size counts the rows present: 1, 2, 4, 5 is a game
// of four, not five.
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
        // Each row gets its own minute, so the begin time checked below points to exactly one row.
        for (int i = 0; i < c.numbers.size(); ++i)
            rows.append({"Mila", at(15, 9, i), 4, 2, c.numbers[i]});
        QVector<int> sizes;
        // Index of the row where the next game should begin; it moves on by the size of each game
        // found.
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

// The apostrophe that disarms a formula goes in first, then the quoting rules apply to the result:
// +31 becomes '+31 without quotes, while a formula holding quotes has them doubled and is wrapped
// as a whole. A comma needs quoting only when it is the separator.
TEST(Progress, CsvQuotesWhatNeedsQuotingInUtf8)
{
    struct Case {
        const char* what;
        QString naam;
        QByteArray field;
        char separator = ',';
    };
    const Case cases[] = {
        {"plain", "Mila", "Mila"},
        {"comma", "Jan, de kleine", "\"Jan, de kleine\""},
        {"comma, semicolon file", "Jan, de kleine", "Jan, de kleine", ';'},
        {"semicolon", "Jan; de kleine", "\"Jan; de kleine\"", ';'},
        {"quotes", "Jan \"Jantje\"", "\"Jan \"\"Jantje\"\"\""},
        {"line break", "Jan\nPiet", "\"Jan\nPiet\""},
        {"leading space", " Mila", "\" Mila\""},
        {"non-ASCII", QString::fromUtf8("Zoë"), "Zo\xc3\xab"},
        // What a spreadsheet would run as a formula is written as text.
        {"formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"plus", "+31", "'+31"},
        {"minus", "-2+3", "'-2+3"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"tab", "\tMila", "\"'\tMila\""},
        {"carriage return", "\rMila", "\"'\rMila\""},
        {"inside is fine", "Mila=Noor", "Mila=Noor"},
    };
    // The local time column depends on the computer's zone, so it is pinned for all cases.
    const TimeZoneFor brussel(kBrussel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 9:05 at an offset of -5400 seconds (-01:30) is 10:35 UTC, and 11:35 in Brussels in
        // winter. The final true becomes the 1 in the last column; rows that leave it out get 0.
        const QVector<HistoryRow> rows = {{c.naam, at(15, 9, 5, -5400), 6, 4, 12, true}};
        QByteArray expected = "naam,tijdstip,wagens,juist,oefening,lokale tijd,tweede kans\r\n" + c.field
                              + ",2026-12-15T10:35:00Z,6,4,12,2026-12-15T11:35:00+01:00,1\r\n";
        if (c.separator == ';')
            expected = "naam;tijdstip;wagens;juist;oefening;lokale tijd;tweede kans\r\n" + c.field
                       + ";2026-12-15T10:35:00Z;6;4;12;2026-12-15T11:35:00+01:00;1\r\n";
        EXPECT_EQ(progress::toCsv(rows, c.separator), expected);
    }
}

// Each check in UTC and, in the last column (old readers read the first five as before), in
// this computer's time zone with its offset: a spreadsheet shows the time the child played.
TEST(Progress, CsvCarriesTheLocalTimeBesideUtc)
{
    // "UTC+5" lies five hours behind UTC by the POSIX sign, so 10:35 UTC is written as
    // 05:35-05:00. In the summer case the local date moves on to 2 July.
    const struct {
        const char* what;
        const char* zone;
        QDateTime tijdstip;
        QByteArray utc;
        QByteArray local;
    } cases[] = {
        {"winter in Brussels", kBrussel, at(15, 9, 5), "2026-12-15T08:05:00Z", "2026-12-15T09:05:00+01:00"},
        {"summer in Brussels", kBrussel, QDateTime(QDate(2026, 7, 1), QTime(23, 30), Qt::UTC),
         "2026-07-01T23:30:00Z", "2026-07-02T01:30:00+02:00"},
        {"recorded in another zone", "UTC+5", at(15, 9, 5, -5400), "2026-12-15T10:35:00Z",
         "2026-12-15T05:35:00-05:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be alive while toCsv runs; it ends with each pass, so the next case starts from the
        // original zone.
        const TimeZoneFor zone(c.zone);
        // Rows end in CR LF and the split takes away only the LF, which is why the lines expected
        // below still end in \r.
        const QList<QByteArray> lines = progress::toCsv({{"Mila", c.tijdstip, 4, 3, 1}}).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], "naam,tijdstip,wagens,juist,oefening,lokale tijd,tweede kans\r");
        EXPECT_EQ(lines[1], "Mila," + c.utc + ",4,3,1," + c.local + ",0\r");
    }
}

// A file separated by commas would clash with numbers written with a decimal comma, so those
// locales get a semicolon.
TEST(Progress, CsvSeparatorFollowsTheDecimalComma)
{
    EXPECT_EQ(progress::csvSeparator(QLocale(QLocale::Dutch, QLocale::Belgium)), ';');
    EXPECT_EQ(progress::csvSeparator(QLocale(QLocale::German)), ';');
    EXPECT_EQ(progress::csvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ',');
    EXPECT_EQ(progress::csvSeparator(QLocale::c()), ',');
}

TEST(Progress, DaysNotPlayedLeaveAGap)
{
    const QVector<HistoryRow> rows = {
        {"Mila", at(7, 9), 4, 4, 1}, {"Mila", at(8, 9), 4, 3, 1}, // Monday, Tuesday
        {"Mila", at(11, 9), 4, 2, 1},                            // Friday
        {"Mila", at(14, 9), 4, 1, 1},                            // Monday
    };
    QList<QDate> shown;
    for (const ProgressDay& d : progress::withGaps(progress::days(rows)))
        shown << d.dag;
    // A null date marks a gap, one for each run of missing days however long: the 9th and 10th
    // together give one, as do the 12th and 13th.
    EXPECT_EQ(shown, QList<QDate>({QDate(2026, 12, 7), QDate(2026, 12, 8), QDate(), QDate(2026, 12, 11),
                                   QDate(), QDate(2026, 12, 14)}));
}

// The step is the smallest of 1, 2, 5, 10, 50, 100 seen here that reaches the top within the given
// ticks: 8 over 4 ticks fits steps of 2, but 9 needs 5, and 240 needs 100 over 4 ticks but 50 over
// 5.
TEST(Progress, AxisStepsAreWholeNumbers)
{
    const struct {
        int top, ticks, step;
    } cases[] = {{1, 4, 1}, {2, 4, 1}, {4, 4, 1}, {5, 4, 2}, {8, 4, 2}, {9, 4, 5},
                 {20, 4, 5}, {21, 4, 10}, {240, 4, 100}, {240, 5, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        EXPECT_EQ(progress::wholeStep(c.top, c.ticks), c.step);
    }
}

// The files a teacher opens are the same whatever the game's language: the CSV exports keep
// their columns and numbers, and a name typed in one language is the same child in another.
TEST(Progress, FilesAreTheSameInEveryLanguage)
{
    const QDateTime t(QDate(2026, 12, 16), QTime(9, 30), Qt::OffsetFromUTC, 3600);
    const QVector<HistoryRow> rows = {{QString::fromUtf8("Émile"), t, 4, 3, 1},
                                      {QStringLiteral("emile"), t.addSecs(60), 6, 6, 2}};
    KlasRij rij;
    rij.naam = QString::fromUtf8("Émile");
    rij.laatsteDag = t.date();
    rij.treinen = 2;
    rij.procentWeek = rij.procentTotaal = 90;
    rij.meesteWagens = 6;
    taal::zet(QStringLiteral("nl"));
    const QByteArray checks = progress::toCsv(rows, ';');
    const QByteArray overview = klas::toCsv({rij}, ';');
    // Checks the Dutch baseline itself first; otherwise the comparisons below could agree on a
    // wrong or empty file.
    ASSERT_TRUE(checks.startsWith("naam;tijdstip;wagens;juist;oefening;lokale tijd;tweede kans\r\n"));
    for (const QString& code : taal::codes()) {
        taal::zet(code);
        EXPECT_EQ(progress::toCsv(rows, ';'), checks) << code.toStdString();
        EXPECT_EQ(klas::toCsv({rij}, ';'), overview) << code.toStdString();
        // Capitals and a space at the end make no difference to who the child is, also for an
        // accented letter.
        EXPECT_TRUE(SpelerNaam::zelfdeKind(QString::fromUtf8("ÉMILE "), QString::fromUtf8("Émile")));
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    taal::zet(QStringLiteral("nl"));
}
