// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Replaces a file in one step: the bytes go to a new scratch file in the target's own folder, are
// synced and read back, and only then is that file renamed over the target. The folder must be the
// same because a rename cannot cross file systems. The helpers return false with the reason in
// errno, which `saveFileAtomically` keeps in `why`; once that is set, the rename is skipped and
// the scratch file removed.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = retryOnSignal([&] { return ::write(fd, p, size_t(left)); });
        // A write may take only part of the bytes, hence the loop. A result of 0 sets no errno, so
        // EIO is filled in to give the caller a reason.
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// True when the file at `fd` holds exactly `bytes`.
bool holds(int fd, const QByteArray& bytes)
{
    // Writing left the offset at the end of the file; without this the read would find nothing.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    QByteArray back(bytes.size() + 1, Qt::Uninitialized); // one more: a longer file shows
    qint64 got = 0;
    for (;;) {
        const ssize_t n = retryOnSignal([&] { return ::read(fd, back.data() + got, size_t(back.size() - got)); });
        if (n < 0)
            return false;
        // Stops at the end of the file or when the buffer is full. For 10 bytes the buffer holds
        // 11: a longer file fills it, and 11 is then unequal to 10.
        if (n == 0 || got + n == back.size()) {
            got += n;
            break;
        }
        got += n;
    }
    if (got != bytes.size() || std::memcmp(back.constData(), bytes.constData(), size_t(got)) != 0) {
        errno = EIO;
        return false;
    }
    return true;
}
} // namespace

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QString target = path;
    const QFileInfo info(path);
    // A rename over the link would replace the link itself, so the work moves to the file it
    // names.
    if (info.isSymLink())
        target = info.symLinkTarget();
    const QFileInfo targetInfo(target);
    // For "a.txt" and the random number 42 this gives ".a.txt.0000002a".
    const QString scratch = QDir(targetInfo.absolutePath())
                                .filePath(QStringLiteral(".%1.%2")
                                              .arg(targetInfo.fileName())
                                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const QByteArray scratchName = QFile::encodeName(scratch);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old = {};
    const bool hadFile = ::stat(targetName.constData(), &old) == 0;
    if (hadFile && !S_ISREG(old.st_mode)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(EISDIR));
        return false;
    }
    // 0666 less the umask, as any new file; an existing file's own rights otherwise.
    const int fd = retryOnSignal([&] {
        // O_EXCL makes the open fail when the name is already taken, so no other file is
        // overwritten; O_RDWR is needed for reading back.
        return ::open(scratchName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    int why = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // The mask drops the file type: 0100644 becomes 0644. EPERM does not stop the save; the
        // scratch file then keeps the rights it got when opened.
        if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0 && errno != EPERM)
            why = errno ? errno : EIO;
        else if (!writeAll(fd, bytes) || ::fsync(fd) != 0 || !holds(fd, bytes))
            why = errno ? errno : EIO;
        if (::close(fd) != 0 && !why)
            why = errno; // some file systems report a failed write only here
        // Until this call the old file is untouched.
        if (!why && ::rename(scratchName.constData(), targetName.constData()) != 0)
            why = errno ? errno : EIO;
        if (why)
            ::unlink(scratchName.constData());
    }
    if (why) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(why));
        return false;
    }
    // The new name itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a folder that cannot be opened or synced no longer
    // changes the result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
