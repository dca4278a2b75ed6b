// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QSqlQuery;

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
/// Table `controle` (id, naam, tijdstip, wagens, juist, oefening); `tijdstip` is ISO 8601 text
/// in local time with its UTC offset ("2026-12-15T10:23:45+01:00"), so its first ten characters
/// are the child's calendar day. The schema version is PRAGMA user_version:
///   1  the table;
///   2  an index on (naam, id) for reading one child's rows.
/// Older files are upgraded on opening; newer ones are used as they are.
///
/// The file opens on first use, in WAL mode. Problems never reach the caller and never take
/// long: a busy file is waited for at most BusyTimeoutMs and the check then goes unrecorded; a
/// damaged file, or someone else's database, is set aside untouched (renamed with a time
/// suffix) and a fresh one started; a file that vanished is made anew. Each run of failures is
/// logged with one line.
class HistoryStore {
public:
    static constexpr int SchemaVersion = 2;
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
    /// The names in the history, the one who played last first.
    QStringList names();
    /// One child's checks in the order they were recorded.
    QVector<HistoryRow> rows(const QString& naam);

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
    void close();
    bool setAside();
    void warn(const QString& message);

    QString m_folder;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_givenUp = false; // no driver, or a damaged file that cannot be moved
    bool m_warned = false;  // a failure was logged and nothing succeeded since
};
