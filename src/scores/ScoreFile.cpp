// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreFile.h"

#include "shell/SaveFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace sharedfile {
namespace {

const QByteArray kJournalMagic = "wagonella-journal 1 ";
constexpr decltype(statfs::f_type) kFuseMagic = 0x65735546;

// An open file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    // Closing reports the write errors a network file system keeps until then.
    bool close()
    {
        if (m_fd < 0)
            return true;
        const int r = ::close(m_fd);
        m_fd = -1;
        return r == 0;
    }

private:
    int m_fd;
};

} // namespace

void readsFresh(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0 && fs.f_type == kFuseMagic) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && !(flags & O_DIRECT))
            ::fcntl(fd, F_SETFL, flags | O_DIRECT);
    }
    struct statx st {};
    ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &st);
}

namespace {

// Opens `path` only as the regular file it names: never through a link, never a FIFO, a
// device or a folder (errno EISDIR for a folder, EINVAL for the others).
int openFile(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = retryOnSignal(
        [&] { return ::open(name.constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666); });
    if (fd < 0) {
        if (errno == ELOOP)
            errno = EINVAL;
        return -1;
    }
    struct stat st {};
    int why = 0;
    if (::fstat(fd, &st) != 0)
        why = errno;
    else if (!S_ISREG(st.st_mode))
        why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        why = errno;
    if (why) {
        ::close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

bool readWhole(int fd, QByteArray& out)
{
    out.clear();
    readsFresh(fd);
    // Measured before a byte is read: a file planted far over any score file is not read.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if (st.st_size > MaxBytes) {
        errno = EFBIG;
        return false;
    }
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = retryOnSignal([&] { return ::pread(fd, buffer, sizeof buffer, at); });
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (out.size() + n > MaxBytes) { // grew since
            errno = EFBIG;
            return false;
        }
        out.append(buffer, n);
        at += n;
    }
}

bool writeWhole(int fd, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = retryOnSignal(
            [&] { return ::pwrite(fd, bytes.constData() + at, size_t(bytes.size() - at), off_t(at)); });
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// Puts `bytes` into the open file at `fd` in place, synced and read back.
bool putInPlace(int fd, const QByteArray& bytes)
{
    QByteArray back;
    return writeWhole(fd, bytes) && retryOnSignal([&] { return ::ftruncate(fd, off_t(bytes.size())); }) == 0
        && ::fsync(fd) == 0 && readWhole(fd, back) && back == bytes;
}

bool putInPlace(const QString& path, const QByteArray& bytes)
{
    Fd fd(openFile(path, O_RDWR | O_CREAT));
    if (!fd.ok())
        return false;
    shareLikeFolder(fd.get(), path);
    return putInPlace(fd.get(), bytes) && fd.close();
}

QByteArray journalOf(const QByteArray& bytes)
{
    return kJournalMagic + QByteArray::number(bytes.size()) + ' '
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n' + bytes;
}

// The content a whole journal carries, or nothing.
std::optional<QByteArray> contentOf(const QByteArray& journal)
{
    const qsizetype lineEnd = journal.indexOf('\n');
    if (!journal.startsWith(kJournalMagic) || lineEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = journal.mid(kJournalMagic.size(), lineEnd - kJournalMagic.size()).split(' ');
    bool ok = false;
    const qsizetype length = fields.size() == 2 ? fields[0].toLongLong(&ok) : -1;
    const QByteArray content = journal.mid(lineEnd + 1);
    if (!ok || content.size() != length
        || QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() != fields[1])
        return std::nullopt;
    return content;
}

// Removes the journal; where only its owner may (a sticky folder), empties it.
bool dropJournal(const QString& journal)
{
    const QByteArray name = QFile::encodeName(journal);
    if (::unlink(name.constData()) == 0 || errno == ENOENT)
        return true;
    Fd fd(openFile(journal, O_RDWR));
    return fd.ok() && ::ftruncate(fd.get(), 0) == 0 && ::fsync(fd.get()) == 0 && fd.close();
}

} // namespace

QString journalPath(const QString& path)
{
    return path + QStringLiteral(".journal");
}

void shareLikeFolder(int fd, const QString& path)
{
    struct stat file {}, folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::fstat(fd, &file) != 0 || !(file.st_mode & S_IWUSR)
        || ::stat(folderName.constData(), &folder) != 0)
        return;
    mode_t wanted = 0;
    if (folder.st_mode & S_IRGRP)
        wanted |= S_IRGRP;
    if (folder.st_mode & S_IWGRP)
        wanted |= S_IRGRP | S_IWGRP;
    if (folder.st_mode & S_IROTH)
        wanted |= S_IROTH;
    if (folder.st_mode & S_IWOTH)
        wanted |= S_IROTH | S_IWOTH;
    // Only the owner may; on a network folder the owner's number here may not be its own.
    if ((file.st_mode & wanted) != wanted)
        ::fchmod(fd, (file.st_mode & 07777) | wanted);
}

bool rewrite(const QString& path, const QByteArray& bytes)
{
    const QString journal = journalPath(path);
    {
        Fd fd(openFile(journal, O_RDWR | O_CREAT));
        if (!fd.ok())
            return false;
        shareLikeFolder(fd.get(), journal);
        if (!putInPlace(fd.get(), journalOf(bytes)) || !fd.close()) {
            dropJournal(journal); // the file was not touched
            return false;
        }
    }
    QByteArray before;
    bool existed = false;
    {
        Fd old(openFile(path, O_RDONLY));
        existed = old.ok();
        // A folder, a link or a FIFO in its place is never written through: the file is as it was.
        if ((!existed && errno != ENOENT) || (existed && !readWhole(old.get(), before))) {
            dropJournal(journal);
            return false;
        }
    }
    if (!putInPlace(path, bytes)) {
        // Put the old content back (it fits where it was); failing that, the whole journal
        // finishes the write at the next recovery.
        if (existed ? putInPlace(path, before) : QFile::remove(path))
            dropJournal(journal);
        return false;
    }
    dropJournal(journal); // a journal left behind holds the content the file has now
    return true;
}

bool read(const QString& path, QByteArray& bytes)
{
    Fd fd(openFile(path, O_RDONLY));
    if (!fd.ok())
        return false;
    const bool ok = readWhole(fd.get(), bytes);
    const int error = errno;
    fd.close();
    errno = error; // why it failed, for the caller
    return ok;
}

bool recover(const QString& path)
{
    const QString journal = journalPath(path);
    QByteArray bytes;
    {
        Fd fd(openFile(journal, O_RDONLY));
        const bool opened = fd.ok();
        const bool read = opened && readWhole(fd.get(), bytes);
        const bool foreign = opened ? !read && errno == EFBIG : errno == EINVAL || errno == EISDIR;
        if (foreign) {
            // Not a journal any writer made (a link, a FIFO, a folder, a huge file): it holds no
            // write to finish, and goes when it may.
            fd.close();
            if (::unlink(QFile::encodeName(journal).constData()) == 0)
                return true;
            errno = EINVAL;
            return false;
        }
        if (!opened)
            return errno == ENOENT;
        if (!read)
            return false;
    }
    if (const std::optional<QByteArray> content = contentOf(bytes)) {
        if (!putInPlace(path, *content))
            return false;
    }
    // A torn (or empty) journal: the write stopped before the file was touched. One that
    // cannot go was not left by a writer here (they leave journals every child may empty).
    if (dropJournal(journal))
        return true;
    errno = EINVAL;
    return false;
}

} // namespace sharedfile
