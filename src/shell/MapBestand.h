// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

/// Files in a folder that other accounts may write too (a class folder, a shared top ten):
/// every name there may have been planted. A file is opened only as itself, never through a
/// symbolic link, and only when it is a regular file (a FIFO, a device or a folder under the
/// name is refused without waiting on it); its size is checked on the opened descriptor before
/// a byte is read. A file is replaced only through a temp file of an unpredictable name made
/// exclusively beside it and renamed over the name (which replaces a link itself, never what
/// it points at).
namespace mapbestand {

enum class Fout {
    Geen,      ///< read or written
    Ontbreekt, ///< no file under the name
    Vreemd,    ///< a link, a folder, a FIFO, a device: not a regular file
    TeGroot,   ///< over the limit given
    Mislukt,   ///< any other error (errno)
};

/// Opens the regular file `path` with `flags` (O_RDONLY or O_RDWR; never O_CREAT) without
/// following a link and without waiting on a FIFO; -1 with `fout` (when given) saying why.
/// `maxBytes` >= 0: a larger file is refused (TeGroot).
int open(const QString& path, int flags, qint64 maxBytes = -1, Fout* fout = nullptr);

/// The whole file at `path`, at most `maxBytes` long; empty with `fout` saying why otherwise.
QByteArray lees(const QString& path, qint64 maxBytes, Fout* fout = nullptr);

/// Replaces `path` by a file that `maak` fills: it gets the path of a new, empty temp file
/// beside `path` that only this program made, and says whether it filled it. The temp file is
/// then synced and, when it holds no more than `maxBytes`, renamed over `path`; otherwise it
/// goes and `path` stays as it was.
Fout vervang(const QString& path, qint64 maxBytes, const std::function<bool(const QString& temp)>& maak);
/// Replaces `path` by `bytes` as vervang() above.
Fout vervang(const QString& path, const QByteArray& bytes, qint64 maxBytes);

} // namespace mapbestand
