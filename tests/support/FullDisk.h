// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

/// A real small file system (a tmpfs of `size`, 64 kB by default) mounted on a scratch folder,
/// that can be filled to the last byte. mounted() is false where the test may not mount (not
/// root): skip then.
class FullDisk {
public:
    explicit FullDisk(const char* size = "64k")
    {
        const QByteArray options = QByteArray("size=") + size + ",mode=0777";
        m_mounted = m_dir.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                       options.constData())
                == 0;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    /// Takes every free byte with a filler file; true when the disk is full.
    bool fill()
    {
        const int fd = ::open(QFile::encodeName(filePath(".vuller")).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        ssize_t n = 0;
        while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0 || (n < 0 && errno == EINTR)) {
        }
        const bool full = n < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    /// Gives the filler's room back.
    void empty() { QFile::remove(filePath(".vuller")); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
