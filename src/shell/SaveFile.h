// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

#include <cerrno>

/// Replaces the file at `path` by `bytes` as a whole, or leaves it as it was (false). The bytes
/// go to a scratch file beside it, each write checked, synced to the disk (fsync) and read back
/// before the scratch file is renamed over the old one; a full disk therefore never leaves a
/// short or empty file. An existing file keeps its permissions; a symbolic link keeps pointing
/// at the file it names, which is the one replaced. On failure `error` (when given) says why.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// Calls `f` (a system call returning < 0 on failure) again while a signal interrupted it.
template <typename F>
auto retryOnSignal(F f)
{
    decltype(f()) r;
    do
        r = f();
    while (r < 0 && errno == EINTR);
    return r;
}
