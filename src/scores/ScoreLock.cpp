// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreLock.h"
#include "scores/ScoreFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorelock {
namespace {

int openLock(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool readAt0(int fd, QByteArray& out)
{
    out.clear();
    sharedfile::readsFresh(fd);
    char buffer[1024];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0 || out.size() > 65536)
            return true;
        out.append(buffer, n);
        at += n;
    }
}

bool writeAt0(int fd, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + at, size_t(bytes.size() - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// The lock's content, or false when there is none to read (errno says why). A name that is
// not a regular file of a lock's size (a link is not followed) is read as no one's lock:
// `foreign`.
bool readLock(const QString& path, QByteArray& content, bool* foreign = nullptr)
{
    if (foreign)
        *foreign = false;
    const int fd = openLock(path, O_RDONLY);
    if (fd < 0) {
        if (errno == ELOOP && foreign) {
            *foreign = true;
            content.clear();
            return true;
        }
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && (!S_ISREG(st.st_mode) || st.st_size > 65536)) {
        if (foreign)
            *foreign = true;
        content.clear();
    } else {
        ok = ok && readAt0(fd, content);
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

qint64 steadyMs()
{
    static const QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

QByteArray newToken()
{
    return QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

QByteArray programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

} // namespace
} // namespace scorelock

using namespace scorelock;

ScoreLock::ScoreLock(const QString& path)
    : m_path(path), m_token(newToken()), m_klok(&steadyMs)
{
}

ScoreLock::~ScoreLock()
{
    unlock();
}

QByteArray ScoreLock::contentFor(int beat) const
{
    // The first five lines as QLockFile writes them, so older copies of the game judge it too.
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programName() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n' + m_token + ' '
        + QByteArray::number(beat).rightJustified(10, '0') + '\n';
}

bool ScoreLock::isOurs(const QByteArray& content) const
{
    const QList<QByteArray> lines = content.split('\n');
    return lines.size() > 5 && lines[5].startsWith(m_token + ' ');
}

bool ScoreLock::isStale(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() >= 3) {
        bool sameComputer = lines[2] == QSysInfo::machineHostName().toUtf8();
        bool sameBoot = true;
        if (lines.size() >= 5 && !lines[3].isEmpty()) {
            sameComputer = lines[3] == QSysInfo::machineUniqueId();
            sameBoot = lines[4].isEmpty() || lines[4] == QSysInfo::bootUniqueId();
        }
        bool ok = false;
        const qint64 pid = lines[0].toLongLong(&ok);
        if (sameComputer && (!sameBoot || (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)))
            return true;
    }
    // Its holder's beats, watched here: never its file's time against this computer's clock.
    const qint64 now = m_klok();
    if (content != m_seen || !m_seenSince) {
        m_seen = content;
        m_seenSince = now;
        return false;
    }
    return now - *m_seenSince >= m_staleMs;
}

ScoreLock::State ScoreLock::attempt(bool mayTakeOver)
{
    const QByteArray name = QFile::encodeName(m_path);
    // A token of its own for every lock made: a later lock of this object must not look like
    // an earlier one that never changed.
    m_token = newToken();
    const int fd = openLock(m_path, O_RDWR | O_CREAT | O_EXCL);
    if (fd >= 0) {
        sharedfile::shareLikeFolder(fd, m_path);
        const QByteArray content = contentFor(m_beat = 0);
        QByteArray back;
        const bool written = writeAt0(fd, content) && ::fsync(fd) == 0;
        const int saved = errno;
        const bool closed = ::close(fd) == 0;
        // Read back through a new descriptor: what another computer would see.
        if (written && closed && readLock(m_path, back) && back == content) {
            m_held = true;
            m_seen.clear();
            m_seenSince.reset();
            return State::Held;
        }
        m_error = written ? (closed ? EIO : errno) : saved;
        if (back.isEmpty() || back == content)
            ::unlink(name.constData());
        return State::Failed;
    }
    const int createError = errno;
    QByteArray content;
    bool foreign = false;
    if (!readLock(m_path, content, &foreign)) {
        // No lock file to be seen: it went meanwhile, or none can be made here.
        m_seenSince.reset();
        m_error = createError == EEXIST ? EAGAIN : createError;
        return createError == EEXIST ? State::Busy : State::Failed;
    }
    if (!mayTakeOver || !(foreign || isStale(content)))
        return State::Busy;
    // Remove it only when it still is the lock judged stale.
    QByteArray now;
    bool stillForeign = false;
    if (!readLock(m_path, now, &stillForeign) || now != content || stillForeign != foreign)
        return State::Busy;
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        m_error = errno;
        // A folder planted under the name is not removed either.
        return errno == EPERM || errno == EACCES || errno == EISDIR ? State::Stuck : State::Failed;
    }
    m_seen.clear();
    m_seenSince.reset();
    return attempt(false);
}

ScoreLock::State ScoreLock::lock(int waitMs)
{
    if (m_held)
        return State::Held;
    const QDeadlineTimer deadline(qMax(0, waitMs));
    for (;;) {
        const State state = attempt(true);
        // A full disk or a folder that refuses the file stays so for longer than a wait.
        const bool lasting = state == State::Failed
            && (m_error == ENOSPC || m_error == EDQUOT || m_error == EROFS || m_error == EACCES);
        if (state == State::Held || state == State::Stuck || lasting || deadline.hasExpired())
            return state;
        QThread::msleep(qMin<qint64>(deadline.remainingTime(), QRandomGenerator::global()->bounded(5, 40)));
    }
}

bool ScoreLock::beat()
{
    if (!m_held)
        return false;
    const int fd = openLock(m_path, O_RDWR);
    QByteArray content;
    bool ours = fd >= 0 && readAt0(fd, content) && isOurs(content);
    if (ours) {
        // Same length each time: a reader's cached size stays right.
        const QByteArray next = contentFor(m_beat + 1);
        ours = writeAt0(fd, next) && ::fsync(fd) == 0;
        if (ours)
            ++m_beat;
    }
    if (fd >= 0)
        ours = ::close(fd) == 0 && ours;
    if (!ours && !(fd >= 0 && isOurs(content)))
        m_held = false; // taken over: never remove the new holder's lock
    return ours;
}

void ScoreLock::unlock()
{
    if (!m_held)
        return;
    m_held = false;
    QByteArray content;
    if (readLock(m_path, content) && isOurs(content))
        ::unlink(QFile::encodeName(m_path).constData());
}
