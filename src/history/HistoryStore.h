// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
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

/// One answer check as the history keeps it.
struct HistoryRow {
    QString naam;
    QDateTime tijdstip; // local time with its UTC offset, to the second
    int wagens = 0;     // wagons in the train
    int juist = 0;      // wagons in their right place
    int oefening = 0;   // exercise number within the game, from 1

    bool operator==(const HistoryRow& o) const
    {
        return naam == o.naam && tijdstip == o.tijdstip && wagens == o.wagens && juist == o.juist
               && oefening == o.oefening;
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
///      (sleutel, day, wagens, juist) that holds everything the day totals add up.
/// Older files are upgraded on opening; newer ones are used as they are.
///
/// The file opens on first use, in WAL mode. Problems never reach the caller and never take
/// long: a busy file is waited for at most BusyTimeoutMs and the check then goes unrecorded; a
/// damaged file, or someone else's database, is set aside untouched (renamed with a time
/// suffix) and a fresh one started; a file that vanished is made anew. Each run of failures is
/// logged with one line.
class HistoryStore {
public:
    static constexpr int SchemaVersion = 3;
    static constexpr int BusyTimeoutMs = 200;
    static constexpr const char* FileName = "geschiedenis.sqlite";

    /// `folder` holds the file (created when missing; nothing is touched before first use).
    explicit HistoryStore(QString folder = defaultFolder());
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    /// QStandardPaths::AppDataLocation (needs the application name set first).
    static QString defaultFolder();
    QString path() const { return m_path; }
    /// How a time is stored: ISO 8601 local time with its UTC offset, to the second.
    static QString timeText(const QDateTime& when);

    /// Records one check in a transaction of its own. The name is trimmed, and an empty one
    /// counts as "vriendje". True when the row is on disk.
    bool recordCheck(const QString& naam, int wagens, int juist, int oefening,
                     const QDateTime& when = QDateTime::currentDateTime());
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

    QString m_folder;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_givenUp = false; // no driver, or a damaged file that cannot be moved
    bool m_warned = false;  // a failure was logged and nothing succeeded since
    bool m_readOnly = false;
    Trouble m_trouble = Trouble::None;
};
