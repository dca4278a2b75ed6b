// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "scores/ScoreTable.h"
#include "shell/WachtBestand.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class ScoreLock;

/// Where the score file lives, the merge of a score into it, and the table in memory when it
/// can live nowhere.
///
/// The file is chosen at the first use (not at start-up: the choice writes to the disk). It is
/// the application folder's Data/scores1.dat when a real write there succeeds (write, flush,
/// read back) and the folder is not read-only by choice; otherwise scores1.dat in the per-user data folder, seeded on
/// first use with a copy of the shipped table. When neither can be written the game goes on
/// with the table in memory: reads then give back what was last written, and the caller is
/// told once. Whichever file is chosen, the entries of the other one that it lacks are merged
/// in at the first merge, whatever the files' times, so no score saved in an earlier run is
/// lost; an entry both hold is kept once. Once the per-user file's scores are in the shared
/// one, the per-user file is emptied, so they are not offered again.
///
/// Several programs may share the file (a class on one shared folder, also on NFS, SMB or a
/// FUSE mount, with the sticky bit): every read and write holds the lock beside it
/// (scores1.dat.lock, see ScoreLock), and the file is rewritten in place with a journal
/// (sharedfile::rewrite), so every child may merge into it whoever made it. A lock that cannot
/// be had leaves the scores pending; a stale one that this user may not remove, or a folder
/// that refuses a lock file, moves the store to the per-user file.
///
/// Scores that wait (pending) are also kept in the waiting file scores1.wacht in the per-user
/// folder (see WachtBestand: room is set aside for it while there is room), so a score that
/// is still not written when the program ends waits for the next start, which offers it
/// first. The waiting file is emptied once they are written.
class ScoreStore {
public:
    /// Replaces the file at `path` by `bytes` as a whole, or leaves it as it was (false).
    using WriteFile = std::function<bool(const QString& path, const QByteArray& bytes)>;

    /// The longest a merge waits for the lock: never, as merges run on the interface thread
    /// (a busy lock leaves the scores pending for the next merge).
    static constexpr int LockWaitMs = 0;
    /// The longest the last merge, as the program ends, waits for the lock.
    static constexpr int QuitLockWaitMs = 500;
    /// The longest the window's read waits for the lock before it shows the last merged table.
    static constexpr int ReadWaitMs = 300;

    /// The default write: in place, journaled, under the lock the caller holds.
    static bool writeShared(const QString& path, const QByteArray& bytes);

    /// `appFolder` holds Data (AppPaths::folder()); `userFolder` is the per-user fallback;
    /// `write` does every write, the choosing test included (tests inject a full disk there).
    explicit ScoreStore(const QString& appFolder, const QString& userFolder = defaultUserFolder(),
                        WriteFile write = &ScoreStore::writeShared);
    /// Offers the scores still pending once more, waiting at most half a second for the lock.
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    /// QStandardPaths::AppDataLocation (needs the application name set first).
    static QString defaultUserFolder();
    static constexpr const char* WaitingFileName = "scores1.wacht";
    /// How many scores wait in the waiting file of `userFolder` (for another program's page).
    static int waitingInFile(const QString& userFolder);

    /// The file in use: read and written, or only read while in memory only.
    QString path();
    /// True when no location can be written and the table lives in memory only.
    bool inMemoryOnly();

    /// What one merge did.
    struct Merge {
        ScoreTable table;              ///< the table as read back (or as kept, see below)
        bool written = false;          ///< the file now holds every score offered so far
        bool skipped = false;          ///< the lock stayed taken: nothing read or written, the
                                       ///< scores stay pending and `table` is the last table
                                       ///< with them ranked in
        bool memoryOnlyNotice = false; ///< the store went to memory only: tell the player, once
        /// The game's line after the merge (also while it waits to be written); none when its
        /// score did not enter.
        std::optional<ScoreLijn> lijn;
    };
    /// The merge after every check, under the lock: read the file, offer the scores still
    /// pending and then this one by the ranking rule (ScoreTable::RangschikScore; an empty
    /// `Naam` becomes "vriendje", also for the caller), write it, read it back. When the lock
    /// cannot be had within the wait, or the write fails, the file stays as it was and the
    /// score waits for the next merge, which offers it before its own.
    /// One game holds one line: `vervangt` is the line its last merge gave (Merge::lijn). A
    /// score that does not beat it offers nothing; a better one takes its place (the line is
    /// taken out of the table, or out of the scores still pending, before the new one is
    /// ranked).
    Merge merge(QString& Naam, double score, double niveau,
                const std::optional<ScoreLijn>& vervangt = std::nullopt);
    /// Offers the pending scores without a new one; true when none are left pending.
    bool mergePending(int lockWaitMs);
    /// Scores offered but not yet on disk (or in the memory table).
    int pendingCount();
    /// The lines of the scores not yet on disk, as the table shows them (a list may show them
    /// as waiting, never as saved).
    QVector<ScoreLijn> pendingLines();
    /// How long merges wait for the lock (tests shorten it).
    void setLockWait(int ms) { m_lockWaitMs = ms; }
    /// The steady clock (milliseconds) on which a lock's staleness is measured (tests step it).
    void setLockKlok(std::function<qint64()> klok) { m_lockKlok = std::move(klok); }
    /// Never writes the application folder, only reads its table: an installed one belongs to
    /// the installation, whoever plays. Before the first use.
    void setAppFolderReadOnly(bool readOnly) { m_appReadOnly = readOnly; }

    /// Fills `table` from the file (entries the file does not reach keep their content), or,
    /// in memory only, with the table last written. The file is read under its lock; while the
    /// lock stays taken (ReadWaitMs), `table` gets the last merged table and false.
    bool LeesScores(ScoreTable& table);
    /// Writes the table; when the file cannot be written, moves to the per-user folder. When
    /// that fails too (a full disk), false with one log line until a write succeeds: the old
    /// file stays and a merge keeps its scores pending. In memory only, keeps the table there.
    bool SchrijfScores(const ScoreTable& table);
    /// True once, after the store went to memory only: the moment to tell the player.
    bool takeMemoryOnlyNotice();

private:
    struct Entry {
        QString naam;
        double score = 0;
        double niveau = 0;
        std::optional<ScoreLijn> vervangt; // the line of the same game it takes the place of
    };

    /// Chooses the file, once.
    void choose();
    /// A real write test of a file beside `filePath`; an existing `filePath` must be a
    /// writable file.
    bool canWrite(const QString& filePath) const;
    /// Queues the entries of the file `other` that `mine` lacks, before the pending scores.
    void takeOverMissing(const ScoreTable& mine, const QString& other);
    /// The lock of the file in use.
    ScoreLock& lock();
    /// Takes the lock and finishes a write cut short; false (with a log line) when not held.
    bool takeLock(int lockWaitMs);
    /// Reads the file in use (or the memory table) without locking.
    bool readFile(ScoreTable& table);
    /// The merge proper; `lockWaitMs` bounds the wait for the lock.
    Merge mergeLocked(int lockWaitMs);
    /// Ranks the pending scores into `table`; true when the last one entered.
    bool offerPending(ScoreTable& table) const;
    /// Empties the per-user file once its entries were merged into the shared one.
    void emptyUserFile();
    /// Moves to the per-user file, queueing the entries of the file in use; false when there
    /// is none or it cannot be written.
    bool moveToUserFile();
    void goMemoryOnly();
    /// Makes the waiting file hold the pending scores (empty when none).
    void keepPending();
    /// Queues the scores an earlier run left in the waiting file.
    void takeWaiting();

    QString m_appFile;
    QString m_userFile;
    WriteFile m_write;
    bool m_appReadOnly = false;
    bool m_chosen = false;
    QString m_path;
    bool m_writable = false;
    bool m_noticePending = false;
    bool m_writeFailed = false; // logged once until a write succeeds
    bool m_memoryValid = false;
    ScoreTable m_memory;
    ScoreTable m_table; // the last table read by a merge
    QVector<Entry> m_pending;
    QString m_takeOverFrom; // the other file, whose missing entries the next merge queues
    std::unique_ptr<ScoreLock> m_lock;
    std::function<qint64()> m_lockKlok; // none: the lock's own
    bool m_lockFailed = false; // logged once until a lock is had
    int m_lockWaitMs = LockWaitMs;
    std::optional<WachtBestand> m_wacht; // none without a per-user folder
    int m_kept = 0;                      // scores the waiting file holds, as far as known
};
