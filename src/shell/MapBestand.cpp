// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MapBestand.h"

#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mapbestand {
namespace {
void zet(Fout* fout, Fout waarde)
{
    if (fout)
        *fout = waarde;
}

// The rights a new file gets: 0666 less the umask, as a file made by open().
mode_t nieuweRechten()
{
    static const mode_t masker = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return 0666 & ~masker;
}
} // namespace

int open(const QString& path, int flags, qint64 maxBytes, Fout* fout)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO would wait for a writer.
    const int fd = retryOnSignal([&] {
        return ::open(name.constData(), (flags & O_ACCMODE) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    });
    if (fd < 0) {
        zet(fout, errno == ENOENT ? Fout::Ontbreekt : errno == ELOOP || errno == EISDIR || errno == ENXIO
                                                         ? Fout::Vreemd
                                                         : Fout::Mislukt);
        return -1;
    }
    struct stat st {};
    Fout why = Fout::Geen;
    if (::fstat(fd, &st) != 0)
        why = Fout::Mislukt;
    else if (!S_ISREG(st.st_mode))
        why = Fout::Vreemd;
    else if (maxBytes >= 0 && st.st_size > maxBytes)
        why = Fout::TeGroot;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        why = Fout::Mislukt;
    if (why != Fout::Geen) {
        const int saved = why == Fout::Mislukt ? errno : (why == Fout::TeGroot ? EFBIG : EINVAL);
        ::close(fd);
        errno = saved;
        zet(fout, why);
        return -1;
    }
    zet(fout, Fout::Geen);
    return fd;
}

QByteArray lees(const QString& path, qint64 maxBytes, Fout* fout)
{
    const int fd = open(path, O_RDONLY, maxBytes, fout);
    if (fd < 0)
        return {};
    // One byte more than allowed: a file that grew since it was measured shows.
    QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    Fout why = Fout::Geen;
    while (got < bytes.size()) {
        const ssize_t n = retryOnSignal([&] { return ::read(fd, bytes.data() + got, size_t(bytes.size() - got)); });
        if (n < 0)
            why = Fout::Mislukt;
        if (n <= 0)
            break;
        got += n;
    }
    const int saved = errno;
    ::close(fd);
    if (why == Fout::Geen && got > maxBytes)
        why = Fout::TeGroot;
    zet(fout, why);
    if (why != Fout::Geen) {
        errno = why == Fout::TeGroot ? EFBIG : saved;
        return {};
    }
    bytes.truncate(got);
    return bytes;
}

Fout vervang(const QString& path, qint64 maxBytes, const std::function<bool(const QString& temp)>& maak)
{
    const QFileInfo target(path);
    // Made with O_CREAT | O_EXCL under a random name: nothing planted there can be used.
    QTemporaryFile temp(QDir(target.absolutePath()).filePath(QLatin1Char('.') + target.fileName()
                                                             + QStringLiteral(".XXXXXX")));
    temp.setAutoRemove(false);
    if (!temp.open())
        return Fout::Mislukt;
    const QString tempPath = temp.fileName();
    const QByteArray tempName = QFile::encodeName(tempPath);
    const int fd = temp.handle();
    struct stat made {};
    Fout why = Fout::Geen;
    if (::fchmod(fd, nieuweRechten()) != 0 || ::fstat(fd, &made) != 0 || !maak(tempPath))
        why = Fout::Mislukt;
    struct stat filled {}, named {};
    if (why == Fout::Geen) {
        // Still the file made above (a sticky folder keeps others from swapping it), now filled.
        if (::fstat(fd, &filled) != 0 || ::fsync(fd) != 0 || ::lstat(tempName.constData(), &named) != 0
            || named.st_ino != made.st_ino || named.st_dev != made.st_dev || !S_ISREG(named.st_mode))
            why = Fout::Mislukt;
        else if (maxBytes >= 0 && filled.st_size > maxBytes)
            why = Fout::TeGroot;
    }
    temp.close();
    if (why == Fout::Geen && ::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        why = Fout::Mislukt;
    if (why != Fout::Geen) {
        const int saved = errno;
        ::unlink(tempName.constData());
        errno = saved;
        return why;
    }
    // The new name itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Fout::Geen;
}

Fout vervang(const QString& path, const QByteArray& bytes, qint64 maxBytes)
{
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        return Fout::TeGroot;
    return vervang(path, maxBytes, [&](const QString& temp) {
        QFile file(temp);
        // The temp file is this program's own (made above); opened by name once more.
        const int fd = open(temp, O_RDWR);
        if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        return file.write(bytes) == bytes.size() && file.flush();
    });
}

} // namespace mapbestand
