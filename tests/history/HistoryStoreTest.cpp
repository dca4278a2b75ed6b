// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryStore.h"

#include "audio/AudioTestSupport.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

using audiotest::WarningCatcher;

namespace {
const QDateTime kTijd(QDate(2026, 12, 15), QTime(10, 23, 45), Qt::OffsetFromUTC, 3600);

/// A connection of its own to `path`, as another program would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const QString& path)
        : m_name(QStringLiteral("ander-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_ok = db.open();
    }
    ~OtherConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return m_ok && q.exec(sql);
    }
    QVariant value(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return m_ok && q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString m_name;
    bool m_ok = false;
};

/// The schema as the first version of the program wrote it, with two rows.
void writeVersion1(const QString& path)
{
    OtherConnection v1(path);
    ASSERT_TRUE(v1.exec("CREATE TABLE controle (id INTEGER PRIMARY KEY, naam TEXT NOT NULL,"
                        " tijdstip TEXT NOT NULL, wagens INTEGER NOT NULL, juist INTEGER NOT NULL,"
                        " oefening INTEGER NOT NULL)"));
    ASSERT_TRUE(v1.exec("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening) VALUES"
                        " ('Mila', '2026-11-02T09:00:00+01:00', 4, 3, 1),"
                        " ('Mila', '2026-11-02T09:01:10+01:00', 4, 4, 2)"));
    ASSERT_TRUE(v1.exec("PRAGMA user_version = 1"));
}

QStringList setAside(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({"geschiedenis.sqlite.beschadigd-*"}, QDir::Files);
}

} // namespace

TEST(HistoryStore, RecordsChecksInOrderPerChild)
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath("nieuw/map")); // made on first use
    EXPECT_TRUE(store.names().isEmpty());
    ASSERT_TRUE(store.recordCheck("Mila", 4, 2, 1, kTijd));
    ASSERT_TRUE(store.recordCheck("Jan", 6, 6, 1, kTijd.addSecs(30)));
    ASSERT_TRUE(store.recordCheck("Mila", 4, 4, 2, kTijd.addSecs(60)));
    ASSERT_TRUE(store.recordCheck("  ", 4, 0, 1, kTijd.addSecs(90)));
    ASSERT_TRUE(store.recordCheck(HistoryRow{"Jan", kTijd.addSecs(120), 6, 5, 2, true}));

    EXPECT_EQ(store.names(), QStringList({"Jan", "vriendje", "Mila"}));
    const QVector<HistoryRow> mila = store.rows("Mila");
    ASSERT_EQ(mila.size(), 2);
    EXPECT_EQ(mila[0], (HistoryRow{"Mila", kTijd, 4, 2, 1}));
    EXPECT_EQ(mila[1], (HistoryRow{"Mila", kTijd.addSecs(60), 4, 4, 2}));
    EXPECT_EQ(mila[0].tijdstip.offsetFromUtc(), 3600); // the child's own clock is kept
    // A second try is marked as one.
    EXPECT_EQ(store.rows("Jan"), (QVector<HistoryRow>{{"Jan", kTijd.addSecs(30), 6, 6, 1},
                                                      {"Jan", kTijd.addSecs(120), 6, 5, 2, true}}));
    EXPECT_EQ(store.allRows().size(), 5);
    EXPECT_TRUE(store.allRows()[1].tweedeKans); // Jan's rows come first

    OtherConnection look(store.path());
    EXPECT_EQ(look.value("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(look.value("PRAGMA user_version").toInt(), HistoryStore::SchemaVersion);
    EXPECT_EQ(look.value("SELECT tijdstip FROM controle WHERE id = 1").toString(),
              "2026-12-15T10:23:45+01:00");
}

TEST(HistoryStore, UpgradesAVersion1FileAndKeepsItsRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("geschiedenis.sqlite");
    writeVersion1(path);
    WarningCatcher warnings;
    {
        HistoryStore store(dir.path());
        ASSERT_TRUE(store.recordCheck("Mila", 6, 5, 1, kTijd));
        const QVector<HistoryRow> rows = store.rows("Mila");
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1].tijdstip,
                  QDateTime(QDate(2026, 11, 2), QTime(9, 1, 10), Qt::OffsetFromUTC, 3600));
        EXPECT_EQ(rows[1].juist, 4);
        EXPECT_EQ(rows[2], (HistoryRow{"Mila", kTijd, 6, 5, 1}));
    }
    OtherConnection look(path);
    EXPECT_EQ(look.value("PRAGMA user_version").toInt(), 4);
    EXPECT_EQ(look.value("SELECT group_concat(tweede) FROM controle").toString(), "0,0,0");
    EXPECT_EQ(look.value("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master"
                         " WHERE type = 'index' ORDER BY name)").toString(),
              "controle_dag controle_sleutel");
    EXPECT_EQ(look.value("SELECT max(id) FROM controle").toInt(), 3);
    EXPECT_TRUE(setAside(dir).isEmpty());
    EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join('\n').toStdString();
}

TEST(HistoryStore, NewerFileIsUsedAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("geschiedenis.sqlite");
    {
        HistoryStore now(dir.path());
        ASSERT_TRUE(now.recordCheck("Mila", 4, 3, 1, kTijd));
        ASSERT_TRUE(now.recordCheck("Mila", 4, 4, 2, kTijd));
    }
    {
        OtherConnection later(path);
        ASSERT_TRUE(later.exec("ALTER TABLE controle ADD COLUMN duur INTEGER DEFAULT 0"));
        ASSERT_TRUE(later.exec("PRAGMA user_version = 7"));
    }
    HistoryStore store(dir.path());
    EXPECT_TRUE(store.recordCheck("Mila", 4, 1, 3, kTijd));
    EXPECT_EQ(store.rows("Mila").size(), 3);
    EXPECT_EQ(OtherConnection(path).value("PRAGMA user_version").toInt(), 7);
    EXPECT_TRUE(setAside(dir).isEmpty());
}

// Whatever is wrong with the file, it is kept aside byte for byte and a fresh one records.
TEST(HistoryStore, DamagedFileIsSetAsideAndStartedAfresh)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const QString& path) {
             QByteArray junk;
             for (int i = 0; i < 5000; ++i)
                 junk += char((i * 7919) % 251);
             ASSERT_TRUE(audiotest::writeFile(path, junk));
         }},
        {"truncated database",
         [](const QString& path) {
             {
                 HistoryStore full(QFileInfo(path).path());
                 for (int i = 1; i <= 400; ++i)
                     ASSERT_TRUE(full.recordCheck(QString("Kind met een lange naam %1").arg(i),
                                                  4, 2, i, kTijd));
             }
             QFile f(path);
             ASSERT_GT(f.size(), 16384);
             ASSERT_TRUE(f.resize(f.size() / 2));
         }},
        {"someone else's database",
         [](const QString& path) {
             OtherConnection other(path);
             ASSERT_TRUE(other.exec("CREATE TABLE adressen (naam, straat)"));
             ASSERT_TRUE(other.exec("INSERT INTO adressen VALUES ('Mila', 'Dorpsstraat 1')"));
         }},
        {"our version without our table",
         [](const QString& path) {
             OtherConnection other(path);
             ASSERT_TRUE(other.exec("CREATE TABLE iets (x)"));
             ASSERT_TRUE(other.exec("PRAGMA user_version = 2"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("geschiedenis.sqlite");
        c.damage(path);
        const QByteArray damaged = audiotest::readFile(path);
        WarningCatcher warnings;
        HistoryStore store(dir.path());
        EXPECT_TRUE(store.recordCheck("Mila", 4, 3, 1, kTijd));
        EXPECT_EQ(store.rows("Mila"), QVector<HistoryRow>({{"Mila", kTijd, 4, 3, 1}}));
        const QStringList aside = setAside(dir);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(audiotest::readFile(dir.filePath(aside[0])), damaged);
        EXPECT_EQ(warnings.warnings().size(), 1) << warnings.warnings().join('\n').toStdString();
    }
}

// Another program holds the file: the check waits no more than the short timeout, waits with
// one log line, the file is left alone, and the next check writes it before its own.
TEST(HistoryStore, BusyFileIsSkippedQuicklyAndLeftAlone)
{
    struct Case {
        const char* what;
        bool openedBefore; // the store had the file open (WAL) before the lock was taken
    };
    for (const Case& c : {Case{"busy while open", true}, Case{"locked version 1 file", false}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("geschiedenis.sqlite");
        HistoryStore store(dir.path());
        if (c.openedBefore)
            ASSERT_TRUE(store.recordCheck("Mila", 4, 4, 1, kTijd));
        else
            writeVersion1(path);
        WarningCatcher warnings;
        {
            OtherConnection other(path);
            ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
            ASSERT_TRUE(other.exec("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening)"
                                   " VALUES ('Jan', '2026-12-15T10:00:00+01:00', 4, 1, 1)"));
            // Each waits the short busy timeout, then gives up (figure: bench/history_bench).
            for (int oefening : {2, 3})
                EXPECT_FALSE(store.recordCheck("Mila", 4, 2, oefening, kTijd));
            EXPECT_TRUE(other.exec("COMMIT"));
        }
        EXPECT_EQ(warnings.warnings().size(), 1) << warnings.warnings().join('\n').toStdString();
        EXPECT_EQ(store.waitingCount(), 2);
        EXPECT_TRUE(store.recordCheck("Mila", 4, 3, 4, kTijd));
        EXPECT_EQ(store.waitingCount(), 0);
        QList<int> oefeningen;
        for (const HistoryRow& row : store.rows("Mila"))
            oefeningen << row.oefening;
        EXPECT_EQ(oefeningen, c.openedBefore ? QList<int>({1, 2, 3, 4}) : QList<int>({1, 2, 2, 3, 4}));
        EXPECT_EQ(store.names().size(), 2); // Jan's row went in
        EXPECT_TRUE(setAside(dir).isEmpty());
    }
}

TEST(HistoryStore, FileThatVanishedIsMadeAnew)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    ASSERT_TRUE(store.recordCheck("Mila", 4, 4, 1, kTijd));
    for (const char* side : {"", "-wal", "-shm"})
        QFile::remove(store.path() + side);
    EXPECT_TRUE(store.recordCheck("Mila", 4, 2, 2, kTijd));
    EXPECT_TRUE(QFileInfo::exists(store.path()));
    EXPECT_EQ(store.rows("Mila"), QVector<HistoryRow>({{"Mila", kTijd, 4, 2, 2}}));
}

TEST(HistoryStore, NoPlaceToWriteLogsOnceAndGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(audiotest::writeFile(dir.filePath("bestand"), "geen map"));
    HistoryStore store(dir.filePath("bestand/wagonella"));
    WarningCatcher warnings;
    EXPECT_FALSE(store.recordCheck("Mila", 4, 4, 1, kTijd));
    EXPECT_FALSE(store.recordCheck("Mila", 4, 4, 2, kTijd));
    EXPECT_TRUE(store.rows("Mila").isEmpty());
    EXPECT_EQ(warnings.warnings().size(), 1);
}

// "emma", "Emma" and " EMMA " are one child, shown as first typed; so are the spellings in a
// file of an older version, and a row an older program added to a file of this version.
TEST(HistoryStore, OneChildWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("geschiedenis.sqlite");
    writeVersion1(path);
    {
        OtherConnection v1(path);
        ASSERT_TRUE(v1.exec("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening) VALUES"
                            " ('MILA', '2026-11-03T09:00:00+01:00', 4, 1, 1)"));
    }
    {
        HistoryStore store(dir.path());
        ASSERT_TRUE(store.recordCheck("emma", 4, 2, 1, kTijd));
        ASSERT_TRUE(store.recordCheck(" EMMA ", 4, 3, 2, kTijd));
        ASSERT_TRUE(store.recordCheck("Emma", 4, 4, 3, kTijd));
        EXPECT_EQ(store.names(), QStringList({"emma", "Mila"}));
    }
    {
        OtherConnection older(path); // a program that knows no keys
        ASSERT_TRUE(older.exec("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening) VALUES"
                               " ('mila', '2026-12-16T09:00:00+01:00', 6, 6, 1)"));
    }
    HistoryStore store(dir.path());
    EXPECT_EQ(store.names(), QStringList({"Mila", "emma"}));
    const QVector<HistoryRow> emma = store.rows("EMMA");
    ASSERT_EQ(emma.size(), 3);
    for (const HistoryRow& r : emma)
        EXPECT_EQ(r.naam, "emma");
    EXPECT_EQ(emma[2].juist, 4);
    const QVector<HistoryRow> mila = store.rows("mila");
    ASSERT_EQ(mila.size(), 4);
    EXPECT_EQ(mila[3].wagens, 6);
    EXPECT_EQ(store.allRows().size(), 7);
}

// Day totals add up each child's checks per day and wagon count, by child and day.
TEST(HistoryStore, DayTotalsPerChildDayAndWagonCount)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    const QDateTime late(QDate(2026, 12, 15), QTime(23, 59), Qt::OffsetFromUTC, -3600);
    ASSERT_TRUE(store.recordCheck("Noor", 6, 5, 1, kTijd));
    ASSERT_TRUE(store.recordCheck("Mila", 4, 3, 1, kTijd));
    ASSERT_TRUE(store.recordCheck("mila", 4, 2, 2, kTijd));
    ASSERT_TRUE(store.recordCheck("Mila", 6, 6, 3, kTijd));
    ASSERT_TRUE(store.recordCheck("Mila", 4, 1, 1, late)); // still the 15th where it was played
    ASSERT_TRUE(store.recordCheck("Mila", 4, 4, 1, kTijd.addDays(1)));
    QStringList seen;
    for (const HistoryDayTotal& t : store.dayTotals())
        seen << QStringLiteral("%1 %2 %3: %4 checks, %5 of %6")
                    .arg(t.naam, t.dag.toString(Qt::ISODate))
                    .arg(t.wagens)
                    .arg(t.controles)
                    .arg(t.juist)
                    .arg(t.wagensTotaal);
    EXPECT_EQ(seen, QStringList({"Mila 2026-12-15 4: 3 checks, 6 of 12",
                                 "Mila 2026-12-15 6: 1 checks, 6 of 6",
                                 "Mila 2026-12-16 4: 1 checks, 4 of 4",
                                 "Noor 2026-12-15 6: 1 checks, 5 of 6"}));

    // The last days played, for the child's own page.
    EXPECT_EQ(store.checkCount("MILA"), 5);
    EXPECT_EQ(store.recentRows("MILA", 1), QVector<HistoryRow>({{"Mila", kTijd.addDays(1), 4, 4, 1}}));
    EXPECT_EQ(store.recentRows("mila", 2), store.rows("Mila"));
    EXPECT_TRUE(store.recentRows("Lotte", 2).isEmpty());
}

// Renaming, merging and removing touch the one child and nothing else.
TEST(HistoryStore, RenameMergeAndRemoveOneChild)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    ASSERT_TRUE(store.recordCheck("Emma", 4, 4, 1, kTijd));
    ASSERT_TRUE(store.recordCheck("Ema", 4, 2, 1, kTijd.addSecs(60)));
    ASSERT_TRUE(store.recordCheck("Emma", 4, 3, 2, kTijd.addSecs(120)));
    ASSERT_TRUE(store.recordCheck("Noor", 6, 6, 1, kTijd.addSecs(180)));
    ASSERT_TRUE(store.recordCheck("ema", 6, 1, 2, kTijd.addSecs(240)));

    EXPECT_FALSE(store.renameChild("Ema", "EMMA")); // another child: a merge, not a rename
    EXPECT_EQ(store.rows("Ema").size(), 2);
    EXPECT_TRUE(store.renameChild("ema", "Emaa"));
    EXPECT_TRUE(store.rows("Ema").isEmpty());
    EXPECT_EQ(store.names(), QStringList({"Emaa", "Noor", "Emma"}));
    EXPECT_TRUE(store.renameChild("emaa", "EMAA")); // the case alone
    EXPECT_EQ(store.rows("Emaa").first().naam, "EMAA");

    // Merged: one child with Emma's name and the rows of both in the order they were played.
    EXPECT_FALSE(store.mergeChildren("Lotte", "EMAA")); // no such child
    EXPECT_TRUE(store.mergeChildren("emma", "EMAA"));
    QList<int> juist;
    for (const HistoryRow& r : store.rows("Emma")) {
        EXPECT_EQ(r.naam, "Emma");
        juist << r.juist;
    }
    EXPECT_EQ(juist, QList<int>({4, 2, 3, 1}));
    EXPECT_EQ(store.names(), QStringList({"Emma", "Noor"}));

    EXPECT_TRUE(store.removeChild("EMMA"));
    EXPECT_EQ(store.names(), QStringList({"Noor"}));
    EXPECT_EQ(store.rows("Noor"), QVector<HistoryRow>({{"Noor", kTijd.addSecs(180), 6, 6, 1}}));
}

namespace {
/// Each child with its name as stored and its number of rows, and whether the file is whole.
QString state(const QString& path)
{
    OtherConnection look(path);
    return look.value("SELECT group_concat(t, ' | ') FROM (SELECT sleutel || ' ' || naam || ' '"
                      " || count(*) AS t FROM controle GROUP BY sleutel, naam ORDER BY sleutel, naam)")
               .toString()
           + " / " + look.value("PRAGMA integrity_check").toString();
}
} // namespace

// A merge or a removal killed at any moment leaves the history as it was before or as it is
// after, never in between: killed when the change is made but not committed, and killed at
// moments spread over a change of many rows.
TEST(HistoryStore, KilledChangeLeavesTheHistoryBeforeOrAfter)
{
    for (const char* action : {"samenvoegen", "verwijderen"}) {
        SCOPED_TRACE(action);
        QTemporaryDir dir;
        const QString path = dir.filePath("geschiedenis.sqlite");
        {
            HistoryStore store(dir.path());
            ASSERT_TRUE(store.recordCheck("Emma", 4, 4, 1, kTijd));
        }
        {
            OtherConnection fill(path);
            ASSERT_TRUE(fill.exec("BEGIN"));
            ASSERT_TRUE(fill.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                  " WHERE i < 60000) INSERT INTO controle (naam, tijdstip, wagens,"
                                  " juist, oefening, sleutel) SELECT CASE i % 3 WHEN 0 THEN 'Ema'"
                                  " WHEN 1 THEN 'Noor' ELSE 'Emma' END, '2026-12-15T10:00:00+01:00',"
                                  " 4, i % 5, 1, CASE i % 3 WHEN 0 THEN 'ema' WHEN 1 THEN 'noor'"
                                  " ELSE 'emma' END FROM n"));
            ASSERT_TRUE(fill.exec("COMMIT"));
        }
        // The whole change, made on a copy: the one other state allowed.
        QTemporaryDir copy;
        ASSERT_TRUE(QFile::copy(path, copy.filePath("geschiedenis.sqlite")));
        const auto run = [&](const QString& folder, bool wait, int killAfterMs) {
            QProcess changer;
            QStringList args = {folder, action};
            if (wait)
                args << "wacht";
            changer.start(HISTORY_CHANGER, args);
            EXPECT_TRUE(changer.waitForStarted());
            if (wait) {
                EXPECT_TRUE(changer.waitForReadyRead(20000));
                EXPECT_EQ(changer.readAllStandardOutput().trimmed(), "klaar");
            } else if (killAfterMs >= 0) {
                QThread::msleep(killAfterMs);
            }
            if (killAfterMs >= 0)
                changer.kill(); // SIGKILL
            EXPECT_TRUE(changer.waitForFinished(20000));
        };
        const QString before = state(path);
        run(copy.path(), false, -1);
        const QString after = state(copy.filePath("geschiedenis.sqlite"));
        EXPECT_NE(after, before);

        run(dir.path(), true, 0);
        EXPECT_EQ(state(path), before);
        for (int ms : {5, 20, 40, 70, 100, 150, 250}) {
            SCOPED_TRACE(ms);
            run(dir.path(), false, ms);
            const QString now = state(path);
            EXPECT_TRUE(now == before || now == after) << now.toStdString();
            if (now != before)
                break;
        }
        EXPECT_TRUE(after.endsWith(" / ok"));
        const bool merge = QString(action) == "samenvoegen";
        EXPECT_EQ(after.contains("ema Ema"), !merge);
        EXPECT_EQ(after.contains("Noor"), merge);
    }
}

namespace {
/// The exercises of `rows`, in their order.
QList<int> oefeningen(const QVector<HistoryRow>& rows)
{
    QList<int> result;
    for (const HistoryRow& row : rows)
        result << row.oefening;
    return result;
}

/// Mila's check of exercise `oefening`, a minute after the one before.
HistoryRow check(int oefening)
{
    return {"Mila", kTijd.addSecs(60 * oefening), 4, oefening % 5, oefening};
}
} // namespace

// The history on a small disk: its journal takes room only while a check is written, so every
// check fits; on a roomy one it keeps its write-ahead log.
TEST(HistoryStoreFullDisk, JournalLeavesASmallDiskItsRoom)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    QTemporaryDir roomy;
    struct Case {
        const char* what;
        QString folder;
        const char* mode;
    };
    for (const Case& c : {Case{"64 kB disk", disk.path(), "truncate"}, Case{"roomy disk", roomy.path(), "wal"}}) {
        SCOPED_TRACE(c.what);
        HistoryStore store(c.folder);
        for (int oefening = 1; oefening <= 4; ++oefening)
            EXPECT_TRUE(store.recordCheck(check(oefening)));
        EXPECT_EQ(store.journalMode(), c.mode);
        EXPECT_EQ(oefeningen(store.rows("Mila")), QList<int>({1, 2, 3, 4}));
        EXPECT_EQ(QFileInfo::exists(store.path() + "-wal"), QString(c.mode) == "wal");
    }
}

// Checks made while the disk is full wait, in memory and in the waiting file, and go into the
// history in their order and with their own times once there is room: at the next check, at
// the next start, or when the progress page opens it (and then never twice).
TEST(HistoryStoreFullDisk, ChecksWaitForRoomAndKeepTheirOrder)
{
    enum class Then { NextCheck, NextStart, OtherProgramFirst };
    struct Case {
        const char* what;
        Then then;
    };
    for (const Case& c : {Case{"next check", Then::NextCheck}, Case{"next start", Then::NextStart},
                          Case{"progress page first", Then::OtherProgramFirst}}) {
        SCOPED_TRACE(c.what);
        FullDisk disk("512k");
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a small file system here";
        auto game = std::make_unique<HistoryStore>(disk.path());
        ASSERT_TRUE(game->recordCheck(check(1)));
        ASSERT_TRUE(disk.fill());
        for (int oefening : {2, 3})
            EXPECT_FALSE(game->recordCheck(check(oefening)));
        EXPECT_EQ(game->waitingCount(), 2);
        {
            HistoryStore page(disk.path()); // another program sees them wait
            EXPECT_EQ(page.waitingCount(), 2);
            EXPECT_EQ(page.lostCount(), 0);
        }
        disk.empty();
        QVector<HistoryRow> expected{check(1), check(2), check(3)};
        switch (c.then) {
        case Then::NextCheck:
            EXPECT_TRUE(game->recordCheck(check(4)));
            expected << check(4);
            break;
        case Then::NextStart:
            game.reset();
            game = std::make_unique<HistoryStore>(disk.path());
            EXPECT_TRUE(game->writeWaiting());
            break;
        case Then::OtherProgramFirst: {
            HistoryStore page(disk.path());
            EXPECT_TRUE(page.writeWaiting());
            EXPECT_TRUE(game->recordCheck(check(4)));
            expected << check(4);
            break;
        }
        }
        EXPECT_EQ(game->rows("Mila"), expected);
        EXPECT_EQ(game->waitingCount(), 0);
        EXPECT_EQ(game->lostCount(), 0);
        game.reset();
        EXPECT_EQ(HistoryStore(disk.path()).rows("Mila"), expected); // and none more at the end
    }
}

// A disk full for longer than the waiting file's room: the checks that found no place are
// lost when the program ends, their number is kept, and the rest is written later.
TEST(HistoryStoreFullDisk, ChecksThatFindNoRoomAreCountedLost)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    constexpr int kChecks = 80; // more than the waiting file's room holds
    {
        HistoryStore game(disk.path());
        ASSERT_TRUE(game.recordCheck(check(1)));
        ASSERT_TRUE(disk.fill());
        WarningCatcher warnings;
        for (int oefening = 2; oefening <= kChecks; ++oefening)
            EXPECT_FALSE(game.recordCheck(check(oefening)));
        EXPECT_EQ(game.waitingCount(), kChecks - 1);
        EXPECT_EQ(warnings.warnings().size(), 1) << warnings.warnings().join('\n').toStdString();
    }
    HistoryStore page(disk.path());
    const int waiting = page.waitingCount();
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(page.lostCount(), kChecks - 1 - waiting);
    EXPECT_GT(page.lostCount(), 0);
    disk.empty();
    EXPECT_TRUE(page.writeWaiting());
    const QVector<HistoryRow> rows = page.rows("Mila");
    ASSERT_EQ(rows.size(), 1 + waiting);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], check(i + 1)); // the first ones, in order
    EXPECT_EQ(page.waitingCount(), 0);
    EXPECT_EQ(page.lostCount(), kChecks - 1 - waiting); // still told
}
