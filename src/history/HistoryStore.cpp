// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryStore.h"
#include "shell/SpelerNaam.h"

#include "shell/Log.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace {
// Keeps children's checks in an SQLite file and goes on when that file is busy, damaged or cannot
// be written. Database work passes through run(), which opens the file on demand, performs the
// work and sorts out failures; open() inspects the file before it changes the journal or upgrades
// the schema. A new check joins m_waiting first, and writeWaiting() then moves it to the history,
// or to the waiting file until a later try succeeds. Children are matched by their key in sleutel,
// while the name shown is that of the key's first row.
QAtomicInt s_connections;

// Step i brings the schema from version i to version i + 1.
const char* const kSteps[HistoryStore::SchemaVersion][4] = {
    {"CREATE TABLE controle (id INTEGER PRIMARY KEY, naam TEXT NOT NULL, tijdstip TEXT NOT NULL,"
     " wagens INTEGER NOT NULL, juist INTEGER NOT NULL, oefening INTEGER NOT NULL)"},
    // The progress page reads one child at a time.
    {"CREATE INDEX controle_naam ON controle (naam, id)"},
    // One child whatever the case of its name; the keys are filled in by fillKeys(). The day
    // totals are read from the last index alone, in its order.
    {"ALTER TABLE controle ADD COLUMN sleutel TEXT", "DROP INDEX IF EXISTS controle_naam",
     "CREATE INDEX controle_sleutel ON controle (sleutel, id)",
     "CREATE INDEX controle_dag ON controle (sleutel, substr(tijdstip, 1, 10), wagens, juist)"},
    {"ALTER TABLE controle ADD COLUMN tweede INTEGER NOT NULL DEFAULT 0"},
};

// SQLite's primary result codes that decide what happens next.
constexpr int kError = 1, kBusy = 5, kLocked = 6, kCorrupt = 11, kNotADatabase = 26;
} // namespace

// Nothing is opened here; the first run() does that. Qt keeps database connections in one list for
// the whole program, so each store takes its own number for the connection name: two stores on the
// same folder do not replace each other's connection.
HistoryStore::HistoryStore(QString folder)
    : m_folder(std::move(folder)),
      m_path(QDir(m_folder).filePath(QString::fromLatin1(FileName))),
      m_connection(QStringLiteral("wagonella-geschiedenis-%1").arg(s_connections.fetchAndAddRelaxed(1))),
      m_wacht(QDir(m_folder).filePath(QString::fromLatin1(WaitingFileName)))
{
}

namespace {
// The waiting file's lines: {"controle":{...}} for a check that waits, {"verloren":n} for
// checks that were lost. Lines of another kind (a newer program's) are kept as they are.
const QString kControle = QStringLiteral("controle"), kVerloren = QStringLiteral("verloren");

QByteArray waitingLine(const HistoryRow& c)
{
    const QJsonObject check{{QStringLiteral("naam"), c.naam},
                            {QStringLiteral("tijdstip"), HistoryStore::timeText(c.tijdstip)},
                            {QStringLiteral("wagens"), c.wagens},
                            {QStringLiteral("juist"), c.juist},
                            {QStringLiteral("oefening"), c.oefening},
                            {QStringLiteral("tweede"), c.tweedeKans}};
    return QJsonDocument(QJsonObject{{kControle, check}}).toJson(QJsonDocument::Compact);
}

// Reads back what waitingLine() wrote. A check without a name or with an unreadable time gives
// nullopt, and readWaiting() then leaves it out of every list.
std::optional<HistoryRow> waitingCheck(const QJsonObject& line)
{
    const QJsonObject c = line.value(kControle).toObject();
    HistoryRow check{c.value(QStringLiteral("naam")).toString(),
                     QDateTime::fromString(c.value(QStringLiteral("tijdstip")).toString(), Qt::ISODate),
                     c.value(QStringLiteral("wagens")).toInt(), c.value(QStringLiteral("juist")).toInt(),
                     c.value(QStringLiteral("oefening")).toInt(),
                     c.value(QStringLiteral("tweede")).toBool()};
    if (check.naam.isEmpty() || !check.tijdstip.isValid())
        return std::nullopt;
    return check;
}

QByteArray lostLine(qint64 count)
{
    return QJsonDocument(QJsonObject{{kVerloren, count}}).toJson(QJsonDocument::Compact);
}

/// What the waiting file holds, read.
struct WaitingLines {
    QVector<HistoryRow> checks;
    qint64 lost = 0;
    QList<QByteArray> other;
};

// Sorts the lines into checks, a total of lost ones and lines to keep untouched. Lines that are no
// JSON object, or an empty one, fall away. Several notes of lost checks add up: 2 and 3 give 5.
WaitingLines readWaiting(const QList<QByteArray>& lines)
{
    WaitingLines read;
    for (const QByteArray& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains(kControle)) {
            if (const std::optional<HistoryRow> check = waitingCheck(o))
                read.checks.append(*check);
        } else if (o.contains(kVerloren)) {
            // A negative count must not lower the total, and a value that is no number counts as
            // 0.
            read.lost += std::max<qint64>(0, o.value(kVerloren).toInteger());
        } else if (!o.isEmpty()) {
            read.other.append(line);
        }
    }
    return read;
}
} // namespace

// One last try to write what waits. Checks that are in the waiting file survive the program; those
// only in memory end here, so their number is noted in that file for lostCount() to find.
HistoryStore::~HistoryStore()
{
    if (!m_waiting.isEmpty() && !writeWaiting()) {
        qint64 lost = 0;
        for (const Waiting& w : std::as_const(m_waiting))
            lost += w.inFile ? 0 : 1;
        if (lost > 0) {
            const bool noted = m_wacht.voegToe(lostLine(lost));
            qCWarning(lcWagonella, "%lld checks could not be written to the history %s and are lost%s",
                      lost, qPrintable(m_path), noted ? "" : " (not even their number could be kept)");
        }
    }
    close();
}

// The offset is fixed first because Qt writes a plain local time without one. The text then looks
// like 2026-05-04T10:15:00+02:00: it names one moment, its first ten characters are the day on the
// child's own clock, and the milliseconds are gone.
QString HistoryStore::timeText(const QDateTime& when)
{
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
}

QString HistoryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Turns the last error of `query` into the outcome that run() acts on; Damaged makes it set the
// file aside, so that outcome must stay narrow. `ours` says that the schema should be this
// program's: only then does a plain SQL error, such as a missing column, count as damage. Call it
// before a ROLLBACK on the same query, which would replace the error.
HistoryStore::Result HistoryStore::failure(const QSqlQuery& query, bool ours)
{
    const QSqlError e = query.lastError();
    // Extended codes carry the primary code in their low byte: 517 (busy, with an old snapshot) &
    // 0xff = 5, which is kBusy.
    const int code = e.nativeErrorCode().toInt() & 0xff;
    Outcome outcome = Outcome::Failed;
    if (code == kBusy || code == kLocked)
        outcome = Outcome::Busy;
    else if (code == kCorrupt || code == kNotADatabase || (ours && code == kError))
        outcome = Outcome::Damaged;
    return {outcome, e.text()};
}

// Sets m_open only when the file can be used. On every other return the connection may still be
// registered, and run() calls close() to remove it, so that a later call starts afresh. The local
// `db` has to be gone by then, because Qt wants no handle in use when a connection is removed.
HistoryStore::Result HistoryStore::open()
{
    if (!QDir().mkpath(m_folder))
        return {Outcome::Failed, QStringLiteral("cannot make the folder")};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        // No later call can do better without a driver, so run() stops trying for the life of this
        // store.
        m_givenUp = true;
        return {Outcome::Failed, QStringLiteral("no SQLite driver")};
    }
    const QFileInfo file(m_path);
    m_readOnly = file.exists() && !file.isWritable();
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (m_readOnly) {
        // Read as it is, without SQLite's side files: nobody writes a file no one may write.
        QUrl url = QUrl::fromLocalFile(m_path);
        url.setQuery(QStringLiteral("immutable=1"));
        // Fully encoded, so that a space, % or ? in the folder's name is not taken for part of the
        // URI's own syntax.
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(m_path);
    }
    db.setConnectOptions(options);
    if (!db.open())
        return {Outcome::Failed, db.lastError().text()};
    // Only read until the file is known to be ours: a foreign one is set aside untouched.
    const Result ours = inspect();
    // A read-only file is ready at this point: the journal settings and the upgrade below would
    // write to it. A failed inspection leaves before those writes too.
    if (ours.outcome != Outcome::Ok || m_readOnly) {
        m_open = ours.outcome == Outcome::Ok && m_readOnly;
        return ours;
    }
    QSqlQuery q(db);
    // The log of WAL mode grows until it is written back, and its index takes 32 kB: on a
    // nearly full disk that room would go first. A rollback journal takes room only during a
    // change. (A switch another program's open connection refuses leaves the mode as it is.)
    const qint64 room = QStorageInfo(m_folder).bytesAvailable();
    // A negative number means that the free room is unknown; WAL mode is then tried as well.
    const bool roomy = room < 0 || room >= RoomForWal;
    q.exec(roomy ? QStringLiteral("PRAGMA journal_mode=WAL") : QStringLiteral("PRAGMA journal_mode=TRUNCATE"));
    // The mode is asked again rather than assumed, since the switch above may have been refused.
    // The synchronous setting below must fit the mode that is really in force.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return failure(q);
    m_journalMode = q.value(0).toString().toLower();
    q.exec(QStringLiteral("PRAGMA journal_size_limit=%1").arg(JournalLimitBytes));
    // In WAL mode a commit then waits for no disk flush; only a power cut can lose a last row.
    // A rollback journal needs its flushes to survive one.
    q.exec(m_journalMode == QLatin1String("wal") ? QStringLiteral("PRAGMA synchronous=NORMAL")
                                                 : QStringLiteral("PRAGMA synchronous=FULL"));
    const Result upgraded = upgrade();
    m_open = upgraded.outcome == Outcome::Ok;
    return upgraded;
}

namespace {
std::optional<int> readVersion(QSqlQuery& q)
{
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}
} // namespace

// Decides whether the file is a history, with reads only. Version 0 with no tables is a new file
// and passes; version 0 with tables belongs to something else and is reported as Damaged, so that
// run() sets it aside.
HistoryStore::Result HistoryStore::inspect()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    const std::optional<int> v = readVersion(q);
    if (!v)
        return failure(q);
    if (*v == 0) { // new and empty, or someone else's
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
            return failure(q);
        if (q.value(0).toInt() > 0)
            return {Outcome::Damaged, QStringLiteral("not a history file")};
        return {};
    }
    // The columns this program reads and writes; a newer file without them is left alone.
    if (!q.exec(*v >= 4   ? QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, sleutel,"
                                           " tweede FROM controle LIMIT 0")
                : *v >= 3 ? QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, sleutel"
                                           " FROM controle LIMIT 0")
                          : QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening"
                                           " FROM controle LIMIT 0")))
        return failure(q, *v <= SchemaVersion);
    return {};
}

// Brings the schema up to SchemaVersion in one transaction: steps, keys and version number are
// committed together or not at all. A file at version 2, for example, runs kSteps[2], which adds
// the key column and its indexes, and then kSteps[3], which adds tweede.
HistoryStore::Result HistoryStore::upgrade()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    std::optional<int> v = readVersion(q);
    if (!v)
        return failure(q);
    // The tables need no step, but rows may have been added without a key by a program that does
    // not fill that column.
    if (*v >= SchemaVersion)
        return keyNewRows(*v == SchemaVersion);
    // IMMEDIATE takes the write lock at once. The version read after it can no longer be changed
    // by another program, so no step runs twice.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(q);
    v = readVersion(q); // another program may have upgraded it meanwhile
    for (int step = v.value_or(SchemaVersion); step < SchemaVersion; ++step) {
        for (const char* statement : kSteps[step]) {
            // Steps with fewer than four statements leave null pointers in the table; those are
            // skipped.
            if (statement && !q.exec(QString::fromLatin1(statement))) {
                const Result r = failure(q, true);
                q.exec(QStringLiteral("ROLLBACK"));
                return r;
            }
        }
    }
    const Result keys = fillKeys();
    if (keys.outcome != Outcome::Ok) {
        q.exec(QStringLiteral("ROLLBACK"));
        return keys;
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))
        || !q.exec(QStringLiteral("COMMIT"))) {
        const Result r = failure(q);
        q.exec(QStringLiteral("ROLLBACK"));
        return r;
    }
    if (v.value_or(0) > 0)
        qCInfo(lcWagonella, "History %s upgraded from version %d to %d", qPrintable(m_path), *v,
               SchemaVersion);
    return {};
}

// Gives a key to rows that have none; the reads by key would miss them otherwise. The cheap SELECT
// comes first so that the usual case, with nothing to do, takes no write lock.
HistoryStore::Result HistoryStore::keyNewRows(bool ours)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT 1 FROM controle WHERE sleutel IS NULL LIMIT 1")))
        return failure(q, ours);
    if (!q.next())
        return {};
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(q);
    Result r = fillKeys();
    if (r.outcome == Outcome::Ok && !q.exec(QStringLiteral("COMMIT")))
        r = failure(q);
    if (r.outcome != Outcome::Ok)
        q.exec(QStringLiteral("ROLLBACK"));
    return r;
}

// The key is worked out by SpelerNaam, not by SQL, so each different spelling is fetched once and
// all its rows are updated together. It opens no transaction: the caller must hold one and roll it
// back on failure.
HistoryStore::Result HistoryStore::fillKeys()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT DISTINCT naam FROM controle WHERE sleutel IS NULL")))
        return failure(q);
    // The names are collected before the first UPDATE, so that the SELECT is not still walking
    // through rows that are being changed.
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE controle SET sleutel = ? WHERE sleutel IS NULL AND naam = ?"));
    for (const QString& naam : names) {
        update.addBindValue(SpelerNaam::sleutel(naam));
        update.addBindValue(naam);
        if (!update.exec())
            return failure(update);
    }
    return {};
}

// May be called at any time, also after an open() that failed halfway. The `false` keeps Qt from
// opening the connection again just to close it, and no query on it may be alive when it is
// removed.
void HistoryStore::close()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// Renames the damaged file instead of deleting it. The connection must be closed first, as run()
// does. A second file set aside within the same second gets -2 after the stamp, the next one -3,
// so an earlier one is never overwritten.
bool HistoryStore::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".beschadigd-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".beschadigd-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target))
        return false;
    // Its journal belongs to it: a fresh file must not pick it up.
    for (const QString& side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(m_path + side))
            QFile::rename(m_path + side, target + side);
    qCWarning(lcWagonella, "The history %s was damaged; it is kept as %s and a new one is started",
              qPrintable(m_path), qPrintable(target));
    return true;
}

// Logs the first message of a series of failures; the next success in run() clears m_warned, and a
// later failure is then logged again.
void HistoryStore::warn(const QString& message)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(lcWagonella).noquote() << message;
}

// Performs `work` on an open history and returns whether it succeeded. Damage on the first attempt
// sets the file aside and repeats the work on a new, empty file; a second failure is final for
// this call. Since `work` can run twice, it must reset whatever it fills. On failure m_trouble
// holds the cause, and the next call tries again unless m_givenUp is set.
bool HistoryStore::run(const char* what, const Work& work)
{
    if (m_givenUp)
        return false;
    // On Linux an open connection goes on writing to a file that was deleted, and those rows would
    // vanish with it. Closing first makes open() create a new file.
    if (m_open && !QFileInfo::exists(m_path)) {
        qCInfo(lcWagonella, "The history %s is gone; a new one is started", qPrintable(m_path));
        close();
    }
    for (int attempt = 0;; ++attempt) {
        Result r = m_open ? Result{} : open();
        if (!m_open)
            close();
        else
            r = work();
        if (r.outcome == Outcome::Ok) {
            m_warned = false;
            m_trouble = Trouble::None;
            return true;
        }
        if (r.outcome == Outcome::Damaged && attempt == 0) {
            close();
            if (setAside())
                continue;
            // The damaged file can be neither used nor moved away, so each later call would meet
            // it again.
            m_givenUp = true;
        }
        const QFileInfo folder(m_folder);
        // The order matters: a busy file is reported as busy whatever its rights, and the file's
        // own rights come before the folder's. A folder that is missing altogether ends up as
        // Unreadable.
        m_trouble = r.outcome == Outcome::Busy                     ? Trouble::Busy
                    : m_readOnly                                 ? Trouble::ReadOnlyFile
                    : folder.isDir() && !folder.isWritable() ? Trouble::ReadOnlyFolder
                                                             : Trouble::Unreadable;
        const char* why = r.outcome == Outcome::Busy ? "busy, " : "";
        warn(QStringLiteral("History %1: cannot %2 (%3%4); play goes on")
                 .arg(m_path, QLatin1String(what), QLatin1String(why), r.error));
        return false;
    }
}

bool HistoryStore::recordCheck(const QString& naam, int wagens, int juist, int oefening,
                               const QDateTime& when)
{
    return recordCheck(HistoryRow{naam, when, wagens, juist, oefening});
}

// The check is put in m_waiting before anything is written, so a failed write does not lose it.
// False means that it is not in the history yet; it then waits for the next writeWaiting(), except
// when the history is read-only.
bool HistoryStore::recordCheck(const HistoryRow& check)
{
    HistoryRow row = check;
    row.naam = SpelerNaam::schoon(check.naam);
    // Kept to the second, as the file keeps it, so a check that waited is the same check.
    row.tijdstip = QDateTime::fromString(timeText(check.tijdstip), Qt::ISODate);
    m_waiting.append({row, false});
    return writeWaiting();
}

// Adds all checks in one transaction, or none. Only those marked inFile are compared with the rows
// already there; a check fresh from play is added even when an equal row exists.
bool HistoryStore::insertWaiting(const QVector<Waiting>& checks)
{
    return run("record a check", [&]() -> Result {
        const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery tx(db);
        if (!tx.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return failure(tx);
        // The error is read before the ROLLBACK, because `tx` may be the very query that failed.
        const auto fail = [&](const QSqlQuery& q) {
            const Result r = failure(q);
            tx.exec(QStringLiteral("ROLLBACK"));
            return r;
        };
        // A check from the waiting file may be in the history already (a program that wrote
        // it ended before it could empty the file): rows there before are not added twice.
        if (!tx.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM controle")) || !tx.next())
            return fail(tx);
        // The highest id before this batch limits the search for duplicates. With 40 here, two
        // equal checks from the waiting file become rows 41 and 42, as neither is compared with
        // the other; if row 38 already equals them, both are left out.
        const qint64 before = tx.value(0).toLongLong();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO controle (naam, tijdstip, wagens, juist, oefening, sleutel, tweede)"
            " SELECT ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM controle WHERE sleutel = ?"
            " AND substr(tijdstip, 1, 10) = ? AND wagens = ? AND juist = ? AND tijdstip = ?"
            " AND oefening = ? AND id <= ?)"));
        for (const Waiting& w : checks) {
            // The fourteen values follow the question marks in order: seven for the new row, then
            // seven for the search. That search names key, day, wagens and juist just as the index
            // controle_dag does, so SQLite can use it. A limit of -1 matches no id, and so the
            // check is always added.
            const QString name = SpelerNaam::schoon(w.check.naam), key = SpelerNaam::sleutel(name);
            const QString stamp = timeText(w.check.tijdstip);
            const QVariantList values{name, stamp, w.check.wagens, w.check.juist, w.check.oefening,
                                      key, int(w.check.tweedeKans), key, stamp.left(10), w.check.wagens, w.check.juist,
                                      stamp, w.check.oefening, w.inFile ? before : qint64(-1)};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                return fail(insert);
        }
        if (!tx.exec(QStringLiteral("COMMIT")))
            return fail(tx);
        return {};
    });
}

// These checks never enter m_waiting: on false nothing was added and the caller still has to deal
// with them. An empty list succeeds without opening the history.
bool HistoryStore::recordChecks(const QVector<HistoryRow>& checks)
{
    QVector<Waiting> rows;
    rows.reserve(checks.size());
    for (const HistoryRow& c : checks)
        rows.append({c, false});
    return rows.isEmpty() || insertWaiting(rows);
}

// VACUUM INTO writes a complete, compact copy, including what is still in the WAL file, and
// refuses a target that already holds data.
bool HistoryStore::copyTo(const QString& target)
{
    return run("copy the history", [&]() -> Result {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(target);
        if (q.exec())
            return {};
        // The target failed, not this file: whatever the error, nothing is set aside here.
        // Damage of this file shows at its own next read.
        const Result r = failure(q);
        return {r.outcome == Outcome::Busy ? Outcome::Busy : Outcome::Failed, r.error};
    });
}

// Tries to bring every waiting check to the history, those in the waiting file together with those
// in memory. When that fails, the ones in memory go to the waiting file as far as there is room;
// the others stay in m_waiting for the next call.
bool HistoryStore::writeWaiting()
{
    // In the order they were made: a check that waited in memory may be older than one that
    // found room in the file.
    const auto inOrder = [](QVector<Waiting> checks) {
        std::stable_sort(checks.begin(), checks.end(), [](const Waiting& a, const Waiting& b) {
            return a.check.tijdstip < b.check.tijdstip;
        });
        return checks;
    };
    bool written = false;
    const bool taken = QFileInfo::exists(m_wacht.path())
        && m_wacht.neem([&](const QList<QByteArray>& lines) -> std::optional<QList<QByteArray>> {
               // The file's checks (this program's that went there among them), and this
               // program's that did not.
               const WaitingLines file = readWaiting(lines);
               QVector<Waiting> checks;
               for (const HistoryRow& c : file.checks)
                   checks.append({c, true});
               // Checks marked inFile were read from the file just above; adding them from memory
               // as well would record them twice.
               for (const Waiting& w : std::as_const(m_waiting))
                   if (!w.inFile)
                       checks.append(w);
               if (checks.isEmpty()) {
                   written = true;
                   return std::nullopt;
               }
               written = insertWaiting(inOrder(checks));
               if (!written || file.checks.isEmpty())
                   return std::nullopt;
               // The checks are in the history by now, so only unknown lines and the total of lost
               // checks go back. The commit comes before this: a program that ends in between
               // leaves checks that insertWaiting() recognizes the next time.
               QList<QByteArray> keep = file.other;
               if (file.lost > 0)
                   keep.append(lostLine(file.lost));
               return keep;
           });
    if (!taken) // no waiting file (or one that cannot be had): every check this program holds
        written = m_waiting.isEmpty() || insertWaiting(inOrder(m_waiting));
    if (written) {
        if (m_waitLogged)
            qCInfo(lcWagonella, "The checks that waited are written to the history %s", qPrintable(m_path));
        m_waitLogged = false;
        m_waiting.clear();
        if (!m_reserved && m_open && !m_readOnly)
            m_reserved = m_wacht.reserveer();
        return true;
    }
    if (m_readOnly) { // nothing is added to it, now or later
        m_waiting.clear();
        return false;
    }
    int kept = 0;
    // A check that went into the file keeps its mark and is not written there again; one that
    // found no room is tried again at each call. The room kept is that of {"verloren":1000000}, 20
    // characters, plus one.
    for (Waiting& w : m_waiting) {
        // Room is kept for the note of checks lost, should the program end before room returns.
        w.inFile = w.inFile || m_wacht.voegToe(waitingLine(w.check), lostLine(1'000'000).size() + 1);
        kept += w.inFile ? 1 : 0;
    }
    if (!m_waitLogged)
        qCInfo(lcWagonella, "%d checks wait to be written to the history (%d of this run's %d in %s)",
                  waitingCount(), kept, int(m_waiting.size()), qPrintable(m_wacht.path()));
    m_waitLogged = true;
    return false;
}

// Counts the checks in the file, also those left by an earlier run, and adds the ones held only in
// memory. The mark inFile keeps a check from being counted twice.
int HistoryStore::waitingCount() const
{
    int count = int(readWaiting(m_wacht.lees()).checks.size());
    for (const Waiting& w : m_waiting)
        count += w.inFile ? 0 : 1;
    return count;
}

qint64 HistoryStore::lostCount() const
{
    return readWaiting(m_wacht.lees()).lost;
}

namespace {
// Rows in the order of their times (rows of one time in the order recorded): the order of
// recording differs after rows from elsewhere came in.
void inTimeOrder(QVector<HistoryRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const HistoryRow& a, const HistoryRow& b) {
        return a.tijdstip < b.tijdstip;
    });
}

HistoryRow rowAt(const QSqlQuery& q)
{
    return {q.value(0).toString(), QDateTime::fromString(q.value(1).toString(), Qt::ISODate),
            q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt() != 0};
}

// Each child's key, its name as shown (that of its first row) and its last row: the keys are
// found one after the other in the index, a few steps per child however many rows it has.
const char* const kChildren =
    "WITH RECURSIVE k(s) AS (SELECT (SELECT min(sleutel) FROM controle) UNION ALL"
    " SELECT (SELECT min(sleutel) FROM controle WHERE sleutel > k.s) FROM k WHERE k.s IS NOT NULL)"
    " SELECT s, (SELECT naam FROM controle WHERE sleutel = s ORDER BY id LIMIT 1),"
    " (SELECT max(id) FROM controle WHERE sleutel = s) AS laatste FROM k WHERE s IS NOT NULL";
} // namespace

// The child with the most recently recorded check comes first. When the history cannot be read the
// list is empty.
QStringList HistoryStore::names()
{
    QStringList result;
    run("read the names", [&]() -> Result {
        const Result keyed = keyNewRows(true);
        if (keyed.outcome != Outcome::Ok)
            return keyed;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // kChildren jumps from each key to the next higher one. With the keys a and b it finds a,
        // b and then NULL, which ends the search and is filtered out; an empty table gives NULL at
        // once and so no names.
        if (!q.exec(QString::fromLatin1(kChildren) + QStringLiteral(" ORDER BY laatste DESC")))
            return failure(q);
        result.clear();
        while (q.next())
            result << q.value(1).toString();
        return {};
    });
    return result;
}

QVector<HistoryRow> HistoryStore::rows(const QString& naam)
{
    QVector<HistoryRow> result;
    run("read the rows", [&]() -> Result {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, tweede"
                                 " FROM controle WHERE sleutel = ? ORDER BY id"));
        q.addBindValue(SpelerNaam::sleutel(naam));
        if (!q.exec())
            return failure(q);
        // Emptied inside the work, as run() may repeat it on a new file after rows were already
        // read.
        result.clear();
        while (q.next()) {
            result.append(rowAt(q));
            // Every row shows the name of the first one recorded, whatever spelling it was stored
            // with. This must happen before inTimeOrder(), which may put another row in front.
            result.last().naam = result.first().naam;
        }
        inTimeOrder(result);
        return {};
    });
    return result;
}

// `days` counts days on which the child made a check, not calendar days. With checks on 1, 5 and 9
// May and `days` 2, the subquery yields 9 and 5 May, and rows from 5 May on are returned. Days
// compare correctly as text because they are written year first. With `days` 0 there are no rows.
QVector<HistoryRow> HistoryStore::recentRows(const QString& naam, int days)
{
    const QString key = SpelerNaam::sleutel(naam);
    QVector<HistoryRow> result;
    run("read the rows", [&]() -> Result {
        const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // The shown name needs its own query: the child's first row may well be older than the
        // days asked for.
        QSqlQuery shown(db);
        shown.prepare(QStringLiteral("SELECT naam FROM controle WHERE sleutel = ? ORDER BY id LIMIT 1"));
        shown.addBindValue(key);
        if (!shown.exec())
            return failure(shown);
        result.clear();
        if (!shown.next())
            return {};
        // The first of the last days is found going back through the day index.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT naam, tijdstip, wagens, juist, oefening, tweede FROM controle WHERE sleutel = ?"
            " AND substr(tijdstip, 1, 10) >= (SELECT min(d) FROM (SELECT DISTINCT"
            " substr(tijdstip, 1, 10) AS d FROM controle WHERE sleutel = ? ORDER BY d DESC LIMIT ?))"
            " ORDER BY id"));
        q.addBindValue(key);
        q.addBindValue(key);
        q.addBindValue(days);
        if (!q.exec())
            return failure(q);
        while (q.next()) {
            result.append(rowAt(q));
            result.last().naam = shown.value(0).toString();
        }
        inTimeOrder(result);
        return {};
    });
    return result;
}

// Gives 0 for an unknown child and also when the history cannot be read.
qint64 HistoryStore::checkCount(const QString& naam)
{
    qint64 count = 0;
    run("count the rows", [&]() -> Result {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("SELECT count(*) FROM controle WHERE sleutel = ?"));
        q.addBindValue(SpelerNaam::sleutel(naam));
        if (!q.exec() || !q.next())
            return failure(q);
        count = q.value(0).toLongLong();
        return {};
    });
    return count;
}

// The rows come grouped by child, and within a child in the order recorded, not by time. That
// grouping lets one pass give each row the name of its child's first row.
QVector<HistoryRow> HistoryStore::allRows()
{
    QVector<HistoryRow> result;
    run("read the rows", [&]() -> Result {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, tweede,"
                                   " sleutel FROM controle ORDER BY sleutel, id")))
            return failure(q);
        result.clear();
        QString key, shown;
        while (q.next()) {
            result.append(rowAt(q));
            if (q.value(6).toString() != key) {
                key = q.value(6).toString();
                shown = result.last().naam;
            }
            result.last().naam = shown;
        }
        return {};
    });
    return result;
}

// One total for each child, day and number of wagens. Three checks on one day with 5 wagens and 5,
// 4 and 3 right give a count of 3, and 12 right out of 15.
QVector<HistoryDayTotal> HistoryStore::dayTotals()
{
    QVector<HistoryDayTotal> result;
    run("add up the days", [&]() -> Result {
        const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QString::fromLatin1(kChildren)))
            return failure(q);
        QHash<QString, QString> shown;
        while (q.next())
            shown.insert(q.value(0).toString(), q.value(1).toString());
        QSqlQuery totals(db);
        totals.setForwardOnly(true);
        // The grouping uses the columns of controle_dag in their order, so SQLite can add up from
        // the index alone, without sorting or reading the table. The names are not in that index
        // and come from `shown`.
        if (!totals.exec(QStringLiteral(
                "SELECT sleutel, substr(tijdstip, 1, 10), wagens, count(*), sum(juist), sum(wagens)"
                " FROM controle GROUP BY sleutel, substr(tijdstip, 1, 10), wagens")))
            return failure(totals);
        result.clear();
        while (totals.next())
            result.append({shown.value(totals.value(0).toString()),
                           QDate::fromString(totals.value(1).toString(), Qt::ISODate),
                           totals.value(2).toInt(), totals.value(3).toLongLong(),
                           totals.value(4).toLongLong(), totals.value(5).toLongLong()});
        return {};
    });
    return result;
}

// Runs `work` inside a write transaction and commits only when it returns Ok. If `work`, or the
// COMMIT itself, fails, everything is rolled back. beforeCommit, when set, is called while the
// changes are made but not yet final.
bool HistoryStore::change(const char* what, const std::function<Result(QSqlQuery&)>& work)
{
    return run(what, [&]() -> Result {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return failure(q);
        Result r = work(q);
        if (r.outcome == Outcome::Ok) {
            if (beforeCommit)
                beforeCommit();
            if (!q.exec(QStringLiteral("COMMIT")))
                r = failure(q);
        }
        if (r.outcome != Outcome::Ok)
            q.exec(QStringLiteral("ROLLBACK"));
        return r;
    });
}

namespace {
/// Binds `values` to `statement` and runs it.
bool exec(QSqlQuery& q, const char* statement, const QVariantList& values)
{
    q.prepare(QString::fromLatin1(statement));
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}
} // namespace

// Renames all rows of a child, unless the new name already belongs to another one; then nothing
// changes and the result is false. A new spelling with the same key is allowed. The search and the
// update share one transaction, so no other program can take the name in between.
bool HistoryStore::renameChild(const QString& naam, const QString& nieuw)
{
    const QString from = SpelerNaam::sleutel(naam), name = SpelerNaam::schoon(nieuw);
    const QString to = SpelerNaam::sleutel(name);
    bool taken = false;
    const bool done = change("rename a child", [&](QSqlQuery& q) -> Result {
        if (to != from) {
            if (!exec(q, "SELECT 1 FROM controle WHERE sleutel = ? LIMIT 1", {to}))
                return failure(q);
            taken = q.next();
            // Ok, because a taken name is no database error: run() must not log it or report
            // trouble. `taken` carries the refusal to the caller.
            if (taken)
                return {};
        }
        if (!exec(q, "UPDATE controle SET naam = ?, sleutel = ? WHERE sleutel = ?", {name, to, from}))
            return failure(q);
        return {};
    });
    return done && !taken;
}

// Moves the rows of `from` to the child `into`, under that child's shown name rather than the
// spelling passed in. False when `into` has no rows or when both names have the same key. The rows
// keep their ids, so the merged child may take its shown name from any of them: hence naam is
// rewritten too.
bool HistoryStore::mergeChildren(const QString& into, const QString& from)
{
    const QString to = SpelerNaam::sleutel(into), gone = SpelerNaam::sleutel(from);
    bool found = false;
    const bool done = change("merge two children", [&](QSqlQuery& q) -> Result {
        if (!exec(q, "SELECT naam FROM controle WHERE sleutel = ? ORDER BY id LIMIT 1", {to}))
            return failure(q);
        found = q.next() && to != gone;
        if (!found)
            return {};
        // Taken out before the next statement, which uses the same query and replaces its result.
        const QString shown = q.value(0).toString();
        if (!exec(q, "UPDATE controle SET naam = ?, sleutel = ? WHERE sleutel = ?", {shown, to, gone}))
            return failure(q);
        return {};
    });
    return done && found;
}

// Removes all rows with the key of `naam`, whatever their spelling. A child without rows is no
// failure: the result is still true.
bool HistoryStore::removeChild(const QString& naam)
{
    return change("remove a child", [&](QSqlQuery& q) -> Result {
        if (!exec(q, "DELETE FROM controle WHERE sleutel = ?", {SpelerNaam::sleutel(naam)}))
            return failure(q);
        return {};
    });
}

// Lists what setAside() kept, the most recently modified first. The -wal and -shm files moved
// along with a history match the pattern too, but are no histories by themselves and are left out.
QStringList HistoryStore::setAsideFiles() const
{
    const QFileInfo file(m_path);
    QStringList found;
    const QFileInfoList aside = QDir(m_folder).entryInfoList(
        {file.fileName() + QStringLiteral(".beschadigd-*")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : aside)
        if (!f.fileName().endsWith(QStringLiteral("-wal")) && !f.fileName().endsWith(QStringLiteral("-shm")))
            found << f.filePath();
    return found;
}
