// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// The lock of a file that the computers of a class share on a network folder: a lock file
/// made with O_CREAT|O_EXCL, which local disks, NFS, SMB and FUSE mounts all make atomically.
///
/// Only a lock file this object made and read back is held: any other error (a network
/// folder may answer EPERM where the file exists, EIO, a full disk) means not held. The lock
/// file names its holder the way QLockFile does (process id, program, computer, machine and
/// boot id), then a random token and a beat count that the holder raises (beat()) between the
/// steps of its work. A lock is taken over as stale when
/// - its holder was on this computer, in this boot, and that process is gone, or the
///   computer has restarted since;
/// - or its content did not change for staleMs() as this object measures it, on its own
///   steady clock (the lock is watched across calls of lock()).
/// No file time is compared with this computer's clock: the holder's clock, or the one that
/// stamped its file, may be minutes off. A lock file that is not a regular file (a link, a
/// FIFO, a folder planted under its name) is no one's lock and is removed like a stale one.
/// A stale lock is removed only when it still holds what was judged stale. One this user may
/// not remove (another user's, in a folder where only owners delete) makes lock() Stuck.
class ScoreLock {
public:
    enum class State {
        Held,   ///< made and read back: ours until unlock()
        Busy,   ///< another holder, alive as far as can be told
        Stuck,  ///< stale, but this user may not remove it
        Failed, ///< no lock file could be made (error()); not held
    };
    /// A lock that stays unchanged this long is stale.
    static constexpr int StaleMs = 10000;
    /// Milliseconds on a steady clock, for judging how long a lock stayed unchanged.
    using Klok = std::function<qint64()>;

    /// The lock file at `path`.
    explicit ScoreLock(const QString& path);
    /// Unlocks.
    ~ScoreLock();
    ScoreLock(const ScoreLock&) = delete;
    ScoreLock& operator=(const ScoreLock&) = delete;

    /// Tries to take the lock, again until `waitMs` have passed (at least once); not again when
    /// the disk is full or the folder refuses the file.
    State lock(int waitMs);
    /// Raises the beat count in the lock file. False when the lock is no longer this object's
    /// (taken over, removed or unreadable): the work it guards must stop.
    bool beat();
    /// Removes the lock file when it is still this object's.
    void unlock();
    bool isHeld() const { return m_held; }
    /// The error of the last Failed attempt (errno).
    int error() const { return m_error; }
    QString path() const { return m_path; }
    int staleMs() const { return m_staleMs; }
    /// Tests shorten the time a lock must stay unchanged to be stale.
    void setStaleMs(int ms) { m_staleMs = ms; }
    /// Tests step the clock that measures how long a lock stayed unchanged.
    void setKlok(Klok klok) { m_klok = std::move(klok); }

private:
    State attempt(bool mayTakeOver);
    bool isStale(const QByteArray& content);
    QByteArray contentFor(int beat) const;
    bool isOurs(const QByteArray& content) const;

    QString m_path;
    QByteArray m_token;
    int m_beat = 0;
    bool m_held = false;
    int m_error = 0;
    int m_staleMs = StaleMs;
    Klok m_klok;
    QByteArray m_seen; // the other holder's lock as last seen, and since when (m_klok)
    std::optional<qint64> m_seenSince;
};
