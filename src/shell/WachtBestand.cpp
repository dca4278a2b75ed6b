// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WachtBestand.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Closes its descriptor (and with it the lock).
struct Fd {
    // -1 means nothing to close; openLocked() sets it to hand its descriptor to the caller.
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// -1 on failure, to tell it from an empty file's 0.
qint64 sizeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Room past the end: the lines to come are written into it without new room from the disk.
// File systems that cannot reserve (and older kernels) go without.
bool reserve(int fd)
{
    const qint64 size = sizeOf(fd);
#ifdef FALLOC_FL_KEEP_SIZE
    // The file's size stays as it is, so readers see no empty bytes and the next line still lands
    // right after the last one.
    return size >= 0
        && retryOnSignal([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(size),
                                                  off_t(WachtBestand::ReserveBytes)); }) == 0;
#else
    return size >= 0;
#endif
}

// Appends `bytes` whole, or cuts the file back to `size` (what it was).
bool append(int fd, qint64 size, const QByteArray& bytes)
{
    // `size` must be the file's present length and the caller must hold the exclusive lock;
    // otherwise cutting back could take away another program's lines.
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = retryOnSignal([&] { return ::write(fd, p, size_t(left)); });
        if (n <= 0) {
            // Kept because ftruncate() may change errno; a write of 0 bytes sets none, so it
            // counts as EIO.
            const int error = n == 0 ? EIO : errno;
            retryOnSignal([&] { return ::ftruncate(fd, off_t(size)); });
            errno = error;
            return false;
        }
        p += n;
        left -= n;
    }
    // Lines that did not surely reach the disk are taken out again, so a caller who tries again
    // does not add them twice.
    if (retryOnSignal([&] { return ::fdatasync(fd); }) != 0) {
        retryOnSignal([&] { return ::ftruncate(fd, off_t(size)); });
        return false;
    }
    return true;
}

QList<QByteArray> wholeLines(int fd)
{
    QList<QByteArray> lines;
    const qint64 size = sizeOf(fd);
    // A file over MaxBytes gives no lines and is not read into memory.
    if (size <= 0 || size > WachtBestand::MaxBytes || ::lseek(fd, 0, SEEK_SET) != 0)
        return lines;
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = retryOnSignal([&] { return ::read(fd, bytes.data() + got, size_t(size - got)); });
        if (n <= 0)
            break;
        got += n;
    }
    // After a short read the rest of the buffer was never filled in.
    bytes.truncate(got);
    // A last line without its end was cut short: it is not a line.
    const qsizetype end = bytes.lastIndexOf('\n');
    if (end < 0)
        return lines;
    // "a\n\nb\nc" gives a and b: c has no end yet, and the empty line is skipped.
    for (const QByteArray& line : bytes.left(end).split('\n'))
        if (!line.isEmpty())
            lines.append(line);
    return lines;
}
} // namespace

int WachtBestand::openLocked(bool create) const
{
    const QByteArray name = QFile::encodeName(m_path);
    // The file may be replaced between the open and the lock: then the new one is locked.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Made anew in each attempt, so the lock on a replaced file is let go before the next
        // open.
        Fd f;
        f.fd = retryOnSignal([&] {
            return ::open(name.constData(), O_RDWR | O_APPEND | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
        });
        if (f.fd < 0)
            return -1;
        if (retryOnSignal([&] { return ::flock(f.fd, LOCK_EX); }) != 0)
            return -1;
        // Same inode and device: the name still leads to the file that was locked.
        struct stat mine {}, named {};
        if (::fstat(f.fd, &mine) == 0 && ::stat(name.constData(), &named) == 0
            && mine.st_ino == named.st_ino && mine.st_dev == named.st_dev) {
            const int fd = f.fd;
            f.fd = -1;
            return fd;
        }
    }
    return -1;
}

bool WachtBestand::reserveer() const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    Fd f{openLocked(true)};
    // Also false where the file system cannot reserve; the file is there all the same and can take
    // lines.
    return f.fd >= 0 && reserve(f.fd);
}

bool WachtBestand::voegToe(const QByteArray& line, qint64 keepBack) const
{
    // A '\n' inside would make it two lines for the reader.
    if (line.contains('\n') || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    Fd f{openLocked(true)};
    if (f.fd < 0)
        return false;
    const qint64 size = sizeOf(f.fd);
    // The 1 is for the '\n': at 262100 bytes a line of 43 still fits, one of 44 does not.
    if (size < 0 || size + line.size() + 1 > MaxBytes)
        return false;
    if (keepBack > 0) {
        // The room the file has: what it holds set aside past its end, and the disk's.
        struct stat st {};
        struct statvfs disk {};
        if (::fstat(f.fd, &st) != 0 || ::fstatvfs(f.fd, &disk) != 0)
            return false;
        // st_blocks counts units of 512 bytes: a file of 100 bytes with 8 blocks has 3996 set
        // aside. The difference can be negative for a file with holes, hence the 0.
        const qint64 room = std::max<qint64>(0, qint64(st.st_blocks) * 512 - size)
            + qint64(disk.f_bavail) * qint64(disk.f_frsize);
        if (line.size() + 1 + keepBack > room)
            return false;
    }
    return append(f.fd, size, line + '\n');
}

QList<QByteArray> WachtBestand::lees() const
{
    Fd f;
    f.fd = retryOnSignal([&] { return ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC); });
    // Readers share this lock, but wait for a writer to finish.
    if (f.fd < 0 || retryOnSignal([&] { return ::flock(f.fd, LOCK_SH); }) != 0)
        return {};
    return wholeLines(f.fd);
}

bool WachtBestand::vervang(const QList<QByteArray>& lines) const
{
    if (lines.isEmpty() && !QFileInfo::exists(m_path))
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    Fd f{openLocked(true)};
    // Emptied under the lock, before the new lines go in; from here on the old ones are gone.
    if (f.fd < 0 || retryOnSignal([&] { return ::ftruncate(f.fd, 0); }) != 0)
        return false;
    // The result does not matter: without reserved room append() may still succeed.
    reserve(f.fd);
    QByteArray all;
    for (const QByteArray& line : lines)
        all += line + '\n';
    // One append() for all lines, so they go in together or the file is cut back to empty.
    return all.isEmpty() || append(f.fd, 0, all);
}

bool WachtBestand::neem(
    const std::function<std::optional<QList<QByteArray>>(const QList<QByteArray>&)>& verwerk) const
{
    Fd f{openLocked(false)};
    if (f.fd < 0)
        return false;
    // Runs with the lock held. `verwerk` must not call this file's own methods: they open it again
    // and would wait for this lock forever.
    const std::optional<QList<QByteArray>> keep = verwerk(wholeLines(f.fd));
    // No value leaves the file alone; an empty list empties it.
    if (!keep)
        return true;
    if (retryOnSignal([&] { return ::ftruncate(f.fd, 0); }) != 0)
        return false;
    reserve(f.fd);
    QByteArray rest;
    for (const QByteArray& line : *keep)
        rest += line + '\n';
    // Nothing kept is a success too. When the append fails, the kept lines are no longer in the
    // file.
    return rest.isEmpty() || append(f.fd, 0, rest);
}
