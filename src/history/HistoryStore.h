// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/WachtBestand.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QSqlQuery;

/// What one child did on one day with one wagon count, added up.
struct HistoryDayTotal {
    QString naam;  // the child as shown
    QDate dag;     // local calendar day of the checks
    int wagens = 0;
    qint64 controles = 0;    // checks
    qint64 juist = 0;        // wagons right
    qint64 wagensTotaal = 0; // wagons to place
};

/// One answer check as the history keeps it (and as a check that waits to be written carries
/// it: a field added here is added to HistoryStore's waiting line and its INSERT too).
struct HistoryRow {
    QString naam;
    QDateTime tijdstip; // local time with its UTC offset, to the second
    int wagens = 0;     // wagons in the train
    int juist = 0;      // wagons in their right place
    int oefening = 0;   // exercise number within the game, from 1
    bool tweedeKans = false; // a second try of the train before

    bool operator==(const HistoryRow& o) const
    {
        return naam == o.naam && tijdstip == o.tijdstip && wagens == o.wagens && juist == o.juist
               && oefening == o.oefening && tweedeKans == o.tweedeKans;
    }
};

/// The history of every answer check: the SQLite file geschiedenis.sqlite in a per-user folder.
///
/// Table `controle` (id, naam, tijdstip, wagens, juist, oefening, sleutel); `tijdstip` is ISO 8601
/// text in local time with its UTC offset ("2026-12-15T10:23:45+01:00"), so its first ten
/// characters are the child's calendar day; `sleutel` is SpelerNaam::sleutel(naam), so one child
/// is one key however its name was typed, and the child is shown with its first row's name.
/// The schema version is PRAGMA user_version:
///   1  the table;
///   2  an index on (naam, id) for reading one child's rows;
///   3  the column `sleutel`, an index on (sleutel, id) in its place, and an index on
///      (sleutel, day, wagens, juist) that holds everything the day totals add up;
///   4  the column `tweede`: 1 for a second try of the train before, else 0 (older programs
///      write rows without it, which are first tries).
/// Older files are upgraded on opening; newer ones are used as they are.
///
/// The file opens on first use. Its journal never fills a nearly full disk: with more than
/// RoomForWal free it is a write-ahead log (fast, and readers never hold up a check) held to
/// JournalLimitBytes once written back; with less, a rollback journal that is emptied after
/// every change, so between checks the history takes no room but its own file.
///
/// Problems never reach the caller and never take long: a busy file is waited for at most
/// BusyTimeoutMs; a damaged file, or someone else's database, is set aside untouched (renamed
/// with a time suffix) and a fresh one started; a file that vanished is made anew. Each run of
/// failures is logged with one line.
///
/// A check that cannot be written (a full disk, a busy file) waits: in memory, and in the
/// waiting file beside the history (WaitingFileName, see WachtBestand, with room set aside for
/// it while there is room) when that can be written. The checks that wait are written, in their
/// own order and with their own times, at the next check, at writeWaiting() (the next start),
/// or by any program that opens the history and calls it. Checks that are still only in
/// memory when the store ends are lost: their number is noted in the waiting file (lostCount()).
class HistoryStore {
public:
    static constexpr int SchemaVersion = 4;
    static constexpr int BusyTimeoutMs = 200;
    static constexpr const char* FileName = "geschiedenis.sqlite";
    static constexpr const char* WaitingFileName = "geschiedenis.wacht";
    /// Below this much free room the journal is a rollback journal (see above).
    static constexpr qint64 RoomForWal = 16 * 1024 * 1024;
    static constexpr qint64 JournalLimitBytes = 1024 * 1024;

    /// `folder` holds the file (created when missing; nothing is touched before first use).
    explicit HistoryStore(QString folder = defaultFolder());
    /// Writes the checks that wait; those it cannot go to the waiting file or are counted lost.
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    /// QStandardPaths::AppDataLocation (needs the application name set first).
    static QString defaultFolder();
    QString path() const { return m_path; }
    /// How a time is stored: ISO 8601 local time with its UTC offset, to the second.
    static QString timeText(const QDateTime& when);

    /// Records one check (after the checks that wait) in a transaction of its own. The name is
    /// trimmed, and an empty one counts as "vriendje". True when the row is on disk; otherwise
    /// it waits (see above).
    bool recordCheck(const HistoryRow& check);
    bool recordCheck(const QString& naam, int wagens, int juist, int oefening,
                     const QDateTime& when = QDateTime::currentDateTime());
    /// Adds `checks` as they are, in one transaction (a history joined from several).
    bool recordChecks(const QVector<HistoryRow>& checks);
    /// Writes a copy of the history, whole and consistent, to the new file `target` (which must
    /// not exist yet, or be empty); true when it is written. A failure never counts as damage of
    /// this history.
    bool copyTo(const QString& target);
    /// Writes the checks that wait (this program's and the waiting file's) in the order they
    /// were made; true when none wait any more.
    bool writeWaiting();
    /// The checks that wait to be written: this program's and the waiting file's.
    int waitingCount() const;
    /// The checks noted as lost in the waiting file.
    qint64 lostCount() const;
    /// What the journal of the open file is: "wal", "truncate" (empty before first use).
    QString journalMode() const { return m_journalMode; }
    /// The children in the history, each with its first row's name, the one who played last
    /// first.
    QStringList names();
    /// One child's checks (any spelling of its name) in the order of their times (of one time,
    /// as recorded), each carrying the child's name as shown.
    QVector<HistoryRow> rows(const QString& naam);
    /// The checks of the child's last `days` days played, as rows() gives them.
    QVector<HistoryRow> recentRows(const QString& naam, int days);
    /// How many checks the child has.
    qint64 checkCount(const QString& naam);
    /// Every child's checks, child after child (in the order of names()), each child's rows in
    /// the order they were recorded.
    QVector<HistoryRow> allRows();
    /// Every child's checks added up per day and wagon count, by child and then by day.
    QVector<HistoryDayTotal> dayTotals();

    /// Gives every row of the child `naam` the name `nieuw`; refused (false) when `nieuw` is
    /// another child already in the history (that is a merge).
    bool renameChild(const QString& naam, const QString& nieuw);
    /// Moves every row of the child `from` to the child `into`, which keeps its name; the rows
    /// stay in the order they were recorded, so the two histories are joined in time order.
    bool mergeChildren(const QString& into, const QString& from);
    /// Removes every row of the child `naam`, and nothing else.
    bool removeChild(const QString& naam);

    /// Why the last read or change failed; None after one that succeeded.
    enum class Trouble { None, Busy, ReadOnlyFolder, ReadOnlyFile, Unreadable };
    Trouble trouble() const { return m_trouble; }
    /// Whether the file may only be read (its rights): it is read as it is, and no check is
    /// added to it. Known once the file was opened.
    bool readOnly() const { return m_readOnly; }
    /// The damaged histories set aside beside the file, newest first.
    QStringList setAsideFiles() const;

    /// Runs inside each change of renameChild, mergeChildren and removeChild, before it is
    /// committed (lets a test interrupt a change half-way).
    std::function<void()> beforeCommit;

private:
    enum class Outcome { Ok, Busy, Damaged, Failed };
    struct Result {
        Outcome outcome = Outcome::Ok;
        QString error;
    };
    using Work = std::function<Result()>;

    /// What a failed query means; a plain SQL error counts as damage when `ours` (the file
    /// claims a schema this program knows, yet does not hold it).
    static Result failure(const QSqlQuery& query, bool ours = false);

    /// Opens when needed and runs `work`; a damaged file is set aside and `work` run once more.
    bool run(const char* what, const Work& work);
    Result open();
    /// Reads whether the file is a history this program can use (without writing to it).
    Result inspect();
    Result upgrade();
    /// Gives rows without a key (recorded by an older program) their key.
    Result fillKeys();
    /// fillKeys() in a transaction of its own, when there are such rows (a quick look first).
    Result keyNewRows(bool ours);
    /// Runs `change` in one transaction that beforeCommit interrupts before its commit.
    bool change(const char* what, const std::function<Result(QSqlQuery&)>& work);
    void close();
    bool setAside();
    void warn(const QString& message);
    struct Waiting {
        HistoryRow check;
        bool inFile = false; // also in the waiting file
    };
    /// Inserts `checks` in one transaction; one from the waiting file is skipped when an equal
    /// row was there before.
    bool insertWaiting(const QVector<Waiting>& checks);

    QString m_folder;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_givenUp = false; // no driver, or a damaged file that cannot be moved
    bool m_warned = false;  // a failure was logged and nothing succeeded since
    bool m_readOnly = false;
    Trouble m_trouble = Trouble::None;
    QString m_journalMode;
    WachtBestand m_wacht;
    QVector<Waiting> m_waiting; // in the order they were made
    bool m_reserved = false;    // room for the waiting file was set aside
    bool m_waitLogged = false;  // that checks wait was logged, and none was written since
};
