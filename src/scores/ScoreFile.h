// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

/// Writing a file that several users share, in place.
///
/// In a folder where every child may write but only owners may delete or replace (mode 1777), a
/// file is rewritten in place, never renamed over: its owner does not matter, only its rights.
/// The new content first goes whole to a journal beside the file (`<file>.journal`, with its
/// length and SHA-256), synced, then into the file, synced and read back; then the journal
/// goes. A write cut short (kill -9, power loss) leaves either a torn journal, with the file as
/// it was, or a whole one that finishes the write. Writers and readers hold the file's lock
/// (ScoreLock) and call recoverSharedFile() before reading.
namespace sharedfile {

/// The most a score file or its journal may hold (a score file is a few hundred bytes): a
/// larger one is not read.
constexpr qint64 MaxBytes = 64 * 1024;

/// Rewrites `path` in place with `bytes`, creating it when missing. False when it could not be
/// written; the file is then as it was (or a whole journal finishes it at the next recovery).
bool rewrite(const QString& path, const QByteArray& bytes);

/// Finishes or drops a write that was cut short. False when a whole journal could not be
/// applied: the file may be torn and must not be read now; or (errno EINVAL) when something
/// that is no journal stands under its name and cannot be removed.
bool recover(const QString& path);

/// Reads the whole file as its file system holds it now (see readsFresh()). False when it
/// cannot be read, with errno saying why. Every file here is opened only as the regular file
/// it names (never through a link, never a FIFO or a folder) and read only up to MaxBytes.
bool read(const QString& path, QByteArray& bytes);

/// Makes the next reads of the open file `fd` see what another computer wrote: its size asked
/// anew, and on a FUSE mount (sshfs, a desktop's SMB mount), which may answer with a size it
/// saw seconds ago even then and would cut a file another computer made longer, reads that
/// pass the page cache and go to the file's real end.
void readsFresh(int fd);

/// The journal of `path`.
QString journalPath(const QString& path);

/// Gives a file this user owns the read and write rights its folder gives its group and the
/// others (a folder every child may write makes files every child may write). Leaves files
/// of others, and files their owner made read-only, as they are.
void shareLikeFolder(int fd, const QString& path);

} // namespace sharedfile
