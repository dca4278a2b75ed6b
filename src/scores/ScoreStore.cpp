// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreStore.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLock.h"
#include "shell/SaveFile.h"
#include "shell/SpelerNaam.h"

#include "shell/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kFileName = QStringLiteral("scores1.dat");

void copyEntries(const ScoreTable& from, ScoreTable& to)
{
    to.TopNamen = from.TopNamen;
    to.TopScores = from.TopScores;
    to.TopNiveaus = from.TopNiveaus;
}

QByteArray readAll(const QString& path)
{
    QByteArray bytes;
    return sharedfile::read(path, bytes) ? bytes : QByteArray();
}

// Whether `path` is a regular file of its own (not a link to one).
bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && !info.isSymLink();
}

// The note of a probe this program makes: "scores1.dat.probe-<pid>" in the per-user folder,
// naming the probe. One killed during its probe leaves its note, and the next start removes
// the probe it names. (Never a listing of the shared folder: on a network mount it fills a
// cache of names that goes stale while another computer writes.)
const QString kProbeNote = QStringLiteral("scores1.dat.probe-");

void removeLeftProbes(const QString& userFolder)
{
    const QDir dir(userFolder);
    for (const QString& name : dir.entryList({kProbeNote + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = name.mid(kProbeNote.size()).toLongLong(&ok);
        if (!ok || pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // its program still runs
        QFile note(dir.filePath(name));
        const QString probe = note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.read(4096)).trimmed() : QString();
        note.close();
        if (QFileInfo(probe).fileName().startsWith(QLatin1Char('.') + kFileName + QStringLiteral(".probe-"))) {
            for (const QString& left : {probe, sharedfile::journalPath(probe)}) {
                const QByteArray path = QFile::encodeName(left);
                struct stat st {};
                if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
                    ::unlink(path.constData());
            }
        }
        note.remove();
    }
}

QJsonObject lijnObject(const QString& naam, double score, double niveau)
{
    return {{QStringLiteral("naam"), naam}, {QStringLiteral("score"), score}, {QStringLiteral("niveau"), niveau}};
}

std::optional<ScoreLijn> lijnFrom(const QJsonObject& o)
{
    if (!o.value(QStringLiteral("score")).isDouble() || !o.value(QStringLiteral("niveau")).isDouble())
        return std::nullopt;
    return ScoreLijn{o.value(QStringLiteral("naam")).toString(), o.value(QStringLiteral("score")).toDouble(),
                     o.value(QStringLiteral("niveau")).toDouble()};
}
} // namespace

ScoreStore::ScoreStore(const QString& appFolder, const QString& userFolder, WriteFile write)
    : m_appFile(QDir(appFolder).filePath(QStringLiteral("Data/") + kFileName)),
      m_userFile(userFolder.isEmpty() ? QString() : QDir(userFolder).filePath(kFileName)),
      m_write(std::move(write))
{
    if (!userFolder.isEmpty())
        m_wacht.emplace(QDir(userFolder).filePath(QString::fromLatin1(WaitingFileName)));
}

int ScoreStore::waitingInFile(const QString& userFolder)
{
    return int(WachtBestand(QDir(userFolder).filePath(QString::fromLatin1(WaitingFileName))).lees().size());
}

void ScoreStore::takeWaiting()
{
    if (!m_wacht)
        return;
    QVector<Entry> waiting;
    for (const QByteArray& line : m_wacht->lees()) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        const std::optional<ScoreLijn> lijn = lijnFrom(o);
        if (!lijn)
            continue;
        std::optional<ScoreLijn> vervangt;
        if (o.contains(QStringLiteral("vervangt")))
            vervangt = lijnFrom(o.value(QStringLiteral("vervangt")).toObject());
        waiting.append({lijn->naam, lijn->score, lijn->niveau, vervangt});
    }
    m_kept = int(waiting.size());
    if (waiting.isEmpty())
        return;
    qCInfo(lcWagonella, "%d scores that waited when the program last ended are offered again",
           int(waiting.size()));
    m_pending = waiting + m_pending;
}

void ScoreStore::keepPending()
{
    if (!m_wacht || (m_pending.isEmpty() && m_kept == 0))
        return;
    QList<QByteArray> lines;
    for (const Entry& e : std::as_const(m_pending)) {
        QJsonObject o = lijnObject(e.naam, e.score, e.niveau);
        if (e.vervangt)
            o.insert(QStringLiteral("vervangt"), lijnObject(e.vervangt->naam, e.vervangt->score, e.vervangt->niveau));
        lines << QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    if (m_wacht->vervang(lines))
        m_kept = int(lines.size());
}

bool ScoreStore::writeShared(const QString& path, const QByteArray& bytes)
{
    return sharedfile::rewrite(path, bytes);
}

void ScoreStore::choose()
{
    if (m_chosen)
        return;
    m_chosen = true;
    // Whatever the files' times (another computer's clock stamps the shared one): the entries
    // of the other file that this one lacks are merged in, at the first merge, under the lock.
    if (!m_appReadOnly && canWrite(m_appFile)) {
        m_path = m_appFile;
        m_writable = true;
        if (isPlainFile(m_userFile))
            m_takeOverFrom = m_userFile;
    } else if (!m_userFile.isEmpty() && canWrite(m_userFile)) {
        m_path = m_userFile;
        m_writable = true;
        // A fresh copy of the shipped table (written anew, so it has no read-only rights).
        if (!QFileInfo::exists(m_userFile) && isPlainFile(m_appFile))
            m_write(m_userFile, readAll(m_appFile));
        else if (isPlainFile(m_appFile))
            m_takeOverFrom = m_appFile;
        qCInfo(lcWagonella, "Scores kept in %s", qPrintable(m_path));
    } else {
        m_path = m_appFile; // the shipped table is still read once
        goMemoryOnly();
    }
    if (m_writable && m_wacht)
        m_wacht->reserveer();
    takeWaiting();
    LeesScores(m_table);
}

ScoreStore::~ScoreStore()
{
    if ((!m_pending.isEmpty() || !m_takeOverFrom.isEmpty()) && !mergePending(QuitLockWaitMs)) {
        keepPending();
        if (m_kept == m_pending.size())
            qCWarning(lcWagonella, "%d scores are not saved in the top ten; they wait in %s for the next start",
                      int(m_pending.size()), qPrintable(m_wacht->path()));
        else
            qCWarning(lcWagonella, "%d scores could not be saved and are lost", int(m_pending.size()));
    }
}

QString ScoreStore::path()
{
    choose();
    return m_path;
}

bool ScoreStore::inMemoryOnly()
{
    choose();
    return !m_writable;
}

int ScoreStore::pendingCount()
{
    choose();
    return int(m_pending.size());
}

QVector<ScoreLijn> ScoreStore::pendingLines()
{
    choose();
    QVector<ScoreLijn> lines;
    for (const Entry& e : std::as_const(m_pending))
        lines.append({cleanScoreName(e.naam), e.score, e.niveau});
    return lines;
}

QString ScoreStore::defaultUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool ScoreStore::canWrite(const QString& filePath) const
{
    const QFileInfo info(filePath);
    if ((info.exists() || info.isSymLink()) && (!isPlainFile(filePath) || !info.isWritable()))
        return false;
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const QString noteFolder = m_userFile.isEmpty() ? QString() : QFileInfo(m_userFile).absolutePath();
    const bool noted = !noteFolder.isEmpty() && QDir().mkpath(noteFolder);
    if (noted)
        removeLeftProbes(noteFolder);
    // An empty file can be made on a full disk: write a whole table and read it back.
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".%1.probe-%2-%3")
            .arg(info.fileName())
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const QString note = noted ? QDir(noteFolder).filePath(kProbeNote + QString::number(QCoreApplication::applicationPid()))
                               : QString();
    if (noted)
        saveFileAtomically(note, probe.toUtf8());
    const QByteArray bytes = ScoreTable().fileBytes();
    const bool ok = m_write(probe, bytes) && readAll(probe) == bytes;
    QFile::remove(probe);
    QFile::remove(sharedfile::journalPath(probe));
    if (noted)
        QFile::remove(note);
    return ok;
}

void ScoreStore::takeOverMissing(const ScoreTable& mine, const QString& other)
{
    QVector<Entry> missing;
    ScoreTable theirs;
    theirs.LeesScores(readAll(other));
    // Entries both hold are kept once: each entry of `mine` cancels one equal entry of `theirs`.
    std::array<bool, ScoreTable::Aantal + 1> used{};
    for (int i = 1; i <= ScoreTable::Aantal; ++i) {
        if (theirs.TopNamen[i].isEmpty() && theirs.TopScores[i] == 0 && theirs.TopNiveaus[i] == 0)
            continue;
        bool found = false;
        for (int j = 1; j <= ScoreTable::Aantal && !found; ++j) {
            found = !used[j] && mine.TopNamen[j] == theirs.TopNamen[i]
                && mine.TopScores[j] == theirs.TopScores[i]
                && mine.TopNiveaus[j] == theirs.TopNiveaus[i];
            used[j] = used[j] || found;
        }
        if (!found)
            missing.append({theirs.TopNamen[i], theirs.TopScores[i], theirs.TopNiveaus[i], std::nullopt});
    }
    if (!missing.isEmpty())
        qCInfo(lcWagonella, "%d scores of %s are merged into %s", int(missing.size()),
               qPrintable(other), qPrintable(m_path));
    m_pending = missing + m_pending; // older than this run's scores
}

ScoreStore::Merge ScoreStore::merge(QString& Naam, double score, double niveau,
                                    const std::optional<ScoreLijn>& vervangt)
{
    choose();
    Naam = SpelerNaam::schoon(Naam);
    if (vervangt && !(score > vervangt->score)) {
        Merge result = mergeLocked(m_lockWaitMs);
        result.lijn = vervangt;
        return result;
    }
    Entry entry{Naam, score, niveau, vervangt};
    if (vervangt) {
        // The game's line may still wait to be written: the new one takes its turn.
        const auto wacht = std::find_if(m_pending.begin(), m_pending.end(), [&](const Entry& e) {
            return ScoreLijn{cleanScoreName(e.naam), e.score, e.niveau} == *vervangt;
        });
        if (wacht != m_pending.end()) {
            entry.vervangt = wacht->vervangt;
            m_pending.erase(wacht);
        }
    }
    m_pending.append(entry);
    return mergeLocked(m_lockWaitMs);
}

bool ScoreStore::mergePending(int lockWaitMs)
{
    choose();
    if (!m_pending.isEmpty() || !m_takeOverFrom.isEmpty())
        mergeLocked(lockWaitMs);
    return m_pending.isEmpty() && m_takeOverFrom.isEmpty();
}

ScoreLock& ScoreStore::lock()
{
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (!m_lock || m_lock->path() != lockPath) {
        m_lock = std::make_unique<ScoreLock>(lockPath);
        if (m_lockKlok)
            m_lock->setKlok(m_lockKlok);
    }
    return *m_lock;
}

bool ScoreStore::takeLock(int lockWaitMs)
{
    ScoreLock::State state = lock().lock(lockWaitMs);
    // A dead lock that cannot be removed (another user's, in a folder where only owners
    // delete), or a folder where no lock can be made, would skip every merge from now on:
    // the per-user file takes over, and the next start merges both.
    const bool refused = state == ScoreLock::State::Failed
        && (lock().error() == EACCES || lock().error() == EROFS);
    if ((state == ScoreLock::State::Stuck || refused) && moveToUserFile())
        state = lock().lock(lockWaitMs);
    // A write cut short finishes (or goes) before anything is read.
    if (state == ScoreLock::State::Held && !sharedfile::recover(m_path)) {
        const bool planted = errno == EINVAL;
        lock().unlock();
        // Something planted under the journal's name that this user may not remove would
        // skip every merge: the per-user file takes over.
        if (planted && moveToUserFile())
            return takeLock(lockWaitMs);
        qCWarning(lcWagonella, "%s cannot be repaired now", qPrintable(m_path));
        return false;
    }
    if (state == ScoreLock::State::Held) {
        m_lockFailed = false;
        return true;
    }
    if (state == ScoreLock::State::Busy)
        qCWarning(lcWagonella, "%s is busy: %d scores wait for the next check", qPrintable(m_path),
                  int(m_pending.size()));
    else if (!m_lockFailed) // logged once until a lock is had
        qCWarning(lcWagonella, "Cannot lock %s (%s): scores wait for the next check",
                  qPrintable(m_path), std::strerror(lock().error()));
    m_lockFailed = m_lockFailed || state != ScoreLock::State::Busy;
    return false;
}

ScoreStore::Merge ScoreStore::mergeLocked(int lockWaitMs)
{
    Merge result;
    const auto laatste = [&]() -> std::optional<ScoreLijn> {
        if (m_pending.isEmpty())
            return std::nullopt;
        return ScoreLijn{cleanScoreName(m_pending.back().naam), m_pending.back().score,
                         m_pending.back().niveau};
    };
    const auto skip = [&] {
        result.table = m_table;
        offerPending(result.table);
        result.skipped = true;
        result.lijn = laatste(); // waits with the pending scores
        keepPending();
        return result;
    };
    if (m_writable && !takeLock(lockWaitMs))
        return skip();
    // A file that is there but cannot be read now is not merged over: its entries would go.
    // (No file, or a folder in its place, is left to the write.)
    const bool read = readFile(m_table);
    const int why = errno;
    if (!read && m_writable && (why == EINVAL || why == EFBIG) && moveToUserFile()) {
        // Not a score file (a FIFO, a huge file planted under its name): the per-user file
        // takes over.
        lock().unlock();
        return mergeLocked(lockWaitMs);
    }
    errno = why;
    if (!read && m_writable && why != ENOENT && why != EISDIR) {
        qCWarning(lcWagonella, "Cannot read %s (%s): %d scores wait for the next check",
                  qPrintable(m_path), std::strerror(errno), int(m_pending.size()));
        lock().unlock();
        return skip();
    }
    QString takenOver;
    if (!m_takeOverFrom.isEmpty()) {
        takeOverMissing(m_table, m_takeOverFrom);
        takenOver = m_takeOverFrom;
        m_takeOverFrom.clear();
    }
    const std::optional<ScoreLijn> lijn = laatste();
    ScoreTable offered = m_table;
    const bool entered = offerPending(offered);
    // Only while the lock is still ours (a holder that stalled may have been taken over).
    if (m_writable && !lock().beat()) {
        qCWarning(lcWagonella, "The lock of %s was taken over: %d scores wait for the next check",
                  qPrintable(m_path), int(m_pending.size()));
        lock().unlock();
        return skip();
    }
    result.written = SchrijfScores(offered);
    result.table = offered;
    if (result.written || !m_writable) {
        if (entered)
            result.lijn = lijn;
        m_pending.clear(); // on disk, or in the memory table
        m_table = offered;
        readFile(m_table);
        result.table = m_table;
        if (result.written && takenOver == m_userFile && m_path != m_userFile)
            emptyUserFile();
    } else {
        result.lijn = lijn; // waits with the pending scores
    }
    if (m_lock)
        m_lock->unlock();
    keepPending();
    result.memoryOnlyNotice = takeMemoryOnlyNotice();
    return result;
}

void ScoreStore::emptyUserFile()
{
    // Its scores are in the shared file now: offered again at the next start, one that has
    // left the shared top ten since (a game's line replaced by its better one) would come back.
    ScoreTable own;
    own.LeesScores(readAll(m_userFile));
    if (own.fileBytes() != ScoreTable().fileBytes() && !m_write(m_userFile, ScoreTable().fileBytes()))
        m_takeOverFrom = m_userFile; // the next merge takes it over again; its entries are kept once
}

bool ScoreStore::moveToUserFile()
{
    if (m_path == m_userFile || m_userFile.isEmpty() || !canWrite(m_userFile))
        return false;
    qCWarning(lcWagonella, "Cannot lock %s; scores kept in %s", qPrintable(m_path),
              qPrintable(m_userFile));
    const QString shared = m_path;
    if (m_lock)
        m_lock->unlock();
    m_path = m_userFile;
    if (isPlainFile(shared))
        m_takeOverFrom = shared; // read at once, under the lock of the per-user file
    else if (m_takeOverFrom == m_userFile)
        m_takeOverFrom.clear();
    m_table = ScoreTable(); // what the other file holds is pending now
    return true;
}

bool ScoreStore::offerPending(ScoreTable& table) const
{
    bool entered = false;
    for (const Entry& e : m_pending) {
        QString naam = e.naam;
        ScoreTable met = table;
        if (e.vervangt)
            met.NeemUit(*e.vervangt);
        // The game's old line goes only when the new one enters.
        entered = met.RangschikScore(naam, e.score, e.niveau);
        if (entered)
            table = met;
    }
    return entered;
}

bool ScoreStore::LeesScores(ScoreTable& table)
{
    choose();
    if (!m_writable || (m_lock && m_lock->isHeld()))
        return readFile(table);
    // The window's table: read under the lock; while another computer holds it, the table of
    // the last merge.
    if (lock().lock(ReadWaitMs) == ScoreLock::State::Held && sharedfile::recover(m_path)) {
        const bool ok = readFile(table);
        m_lock->unlock();
        return ok;
    }
    if (m_lock->isHeld())
        m_lock->unlock();
    copyEntries(m_table, table);
    return false;
}

bool ScoreStore::readFile(ScoreTable& table)
{
    if (!m_writable && m_memoryValid) {
        copyEntries(m_memory, table);
        return true;
    }
    QByteArray bytes;
    const bool ok = sharedfile::read(m_path, bytes);
    if (ok)
        table.LeesScores(bytes);
    if (!m_writable) {
        copyEntries(table, m_memory);
        m_memoryValid = true;
    }
    return ok;
}

bool ScoreStore::SchrijfScores(const ScoreTable& table)
{
    choose();
    if (m_writable) {
        if (m_write(m_path, table.fileBytes())) {
            m_writeFailed = false;
            return true;
        }
        if (m_path != m_userFile && !m_userFile.isEmpty() && canWrite(m_userFile)
            && m_write(m_userFile, table.fileBytes())) {
            qCWarning(lcWagonella, "Cannot write the scores to %s; kept in %s", qPrintable(m_path),
                      qPrintable(m_userFile));
            m_path = m_userFile;
            m_writeFailed = false;
            return true;
        }
        // A full disk: the old file stays and the scores wait for the next check.
        if (!m_writeFailed)
            qCWarning(lcWagonella, "Cannot write the scores to %s; they wait for the next check",
                      qPrintable(m_path));
        m_writeFailed = true;
        return false;
    }
    copyEntries(table, m_memory);
    m_memoryValid = true;
    return false;
}

bool ScoreStore::takeMemoryOnlyNotice()
{
    choose();
    const bool pending = m_noticePending;
    m_noticePending = false;
    return pending;
}

void ScoreStore::goMemoryOnly()
{
    m_writable = false;
    m_noticePending = true;
    qCWarning(lcWagonella, "No place to write the scores; they are kept until the program ends");
}
