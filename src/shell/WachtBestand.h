// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// A small append-only file of lines, each one thing that waits to be written to its store
/// (an answer check, a score) while that store's disk is full.
///
/// Room is reserved for it while there is room (ReserveBytes taken from the disk beyond the
/// file's end, where the file system can), so a few lines still fit when the disk has filled
/// up since. Every line goes in whole or not at all: a write cut short is cut off again, and
/// a reader ignores a last line without its '\n'. Programs that share the file take turns
/// (an advisory lock on it); the file never grows beyond MaxBytes.
class WachtBestand {
public:
    static constexpr qint64 ReserveBytes = 4096;
    static constexpr qint64 MaxBytes = 256 * 1024;

    explicit WachtBestand(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }

    /// Makes the file (empty) when it is missing and reserves ReserveBytes of room for it;
    /// false when the disk has no room for that (the file then stays as it was).
    bool reserveer() const;
    /// Adds `line` (no '\n' in it) as one line, synced to the disk; false when it could not be
    /// added whole (the file is then as it was), or when it would leave less than `keepBack`
    /// bytes of room for the file (kept for a line that must go in later).
    bool voegToe(const QByteArray& line, qint64 keepBack = 0) const;
    /// Makes the file hold `lines` and nothing else (made when missing, its room reserved
    /// again); false when they could not all be written (the file may then be empty).
    bool vervang(const QList<QByteArray>& lines) const;
    /// The file's whole lines (none when it is missing or unreadable).
    QList<QByteArray> lees() const;
    /// Hands the lines to `verwerk` while no one else adds to the file. When it returns lines,
    /// the file is emptied, its room reserved again and those lines written back (those it
    /// keeps); when it returns nothing, the file stays as it was. False when the file could
    /// not be opened or locked.
    bool neem(const std::function<std::optional<QList<QByteArray>>(const QList<QByteArray>&)>&
                  verwerk) const;

private:
    /// Opens the file (made when `create`) and takes its lock: -1 when it cannot be had.
    int openLocked(bool create) const;

    QString m_path;
};
