// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "scores/ScoreTable.h"

#include <QString>
#include <functional>

/// Where the score file lives, and the table in memory when it can live nowhere.
///
/// The file is the application folder's Data/scores1.dat when that can be written (or
/// created); otherwise scores1.dat in the per-user data folder, seeded on first use with a
/// copy of the shipped table. When neither can be written the game goes on with the table in
/// memory: reads then give back what was last written, and the caller is told once.
///
/// After every check: LeesScores(t); t.RangschikScore(...); SchrijfScores(t); LeesScores(t);
/// then list t.rijen().
class ScoreStore {
public:
    /// Whether a file could be written at `filePath` (its folder is created when missing).
    using WriteProbe = std::function<bool(const QString& filePath)>;

    /// `appFolder` holds Data (AppPaths::folder()); `userFolder` is the per-user fallback.
    explicit ScoreStore(const QString& appFolder, const QString& userFolder = defaultUserFolder(),
                        WriteProbe canWrite = canWriteFile);

    /// QStandardPaths::AppDataLocation (needs the application name set first).
    static QString defaultUserFolder();
    /// True when a save beside `filePath` can succeed: its folder exists or can be made, a new
    /// file can be created there, and an existing `filePath` is a writable file.
    static bool canWriteFile(const QString& filePath);

    /// The file in use: read and written, or only read while in memory only.
    QString path() const { return m_path; }
    /// True when no location can be written and the table lives in memory only.
    bool inMemoryOnly() const { return !m_writable; }

    /// Fills `table` from the file (entries the file does not reach keep their content), or,
    /// in memory only, with the table last written. False when the file could not be read.
    bool LeesScores(ScoreTable& table);
    /// Writes the table; when the file cannot be written, moves to the per-user folder, and
    /// when that fails too keeps the table in memory only. True when it is on disk.
    bool SchrijfScores(const ScoreTable& table);
    /// True once, after the store went to memory only: the moment to tell the player.
    bool takeMemoryOnlyNotice();

private:
    void goMemoryOnly();

    QString m_appFile;
    QString m_userFile;
    WriteProbe m_canWrite;
    QString m_path;
    bool m_writable = false;
    bool m_noticePending = false;
    bool m_memoryValid = false;
    ScoreTable m_memory;
};
