// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../audio/AudioTestSupport.h"
#include "scores/ScoreLock.h"
#include "scores/ScoreStore.h"
#include "scores/frmScores1.h"
#include "support/FullDisk.h"
#include "support/Ui.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QSysInfo>
#include <QTemporaryDir>
#include <optional>
#include <atomic>
#include <thread>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray lees(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schrijf(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QByteArray kGeleverd = "\"juf\",3,1\r\n";

// A fixture application folder with a shipped table, and a per-user folder of its own that does
// not exist yet (tests run in parallel, so they must not share the real per-user folder).
class ScoreStoreFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.isValid() && thuis.isValid());
        gebruiker = thuis.filePath("share/wagonella");
        ASSERT_TRUE(QDir(app.path()).mkpath("Data"));
        ASSERT_TRUE(schrijf(geleverd(), kGeleverd));
    }
    QString geleverd() const { return app.filePath("Data/scores1.dat"); }
    QString inGebruiker() const { return QDir(gebruiker).filePath("scores1.dat"); }

    // One check of the game by Mila.
    static ScoreStore::Merge check(ScoreStore& store, double punten)
    {
        QString naam = "Mila";
        return store.merge(naam, punten, 1);
    }

    QTemporaryDir app;
    QTemporaryDir thuis;
    QString gebruiker;
};

const bool kAltijd = true;

// Every write fails in `folder` (a full disk there) while `vol` says so.
ScoreStore::WriteFile volIn(const QString& folder, const bool& vol = kAltijd)
{
    return [folder, &vol](const QString& path, const QByteArray& bytes) {
        return !(vol && path.startsWith(folder)) && ScoreStore::writeShared(path, bytes);
    };
}

// Root without the right to delete others' files: as a pupil meets a lock of another user in
// a folder where only owners delete. Holds only for the calling thread.
class ZonderFowner {
public:
    ZonderFowner()
    {
        m_ok = ::syscall(SYS_capget, &m_header, m_old) == 0
            && (m_old[0].effective & (1u << CAP_FOWNER));
        if (m_ok) {
            __user_cap_data_struct minder[2] = {m_old[0], m_old[1]};
            minder[0].effective &= ~(1u << CAP_FOWNER);
            m_ok = ::syscall(SYS_capset, &m_header, minder) == 0;
        }
    }
    ~ZonderFowner()
    {
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_old);
    }
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_old[2] = {};
    bool m_ok = false;
};

} // namespace

TEST_F(ScoreStoreFolders, WritableApplicationFolderHoldsTheFile)
{
    ScoreStore store(app.path(), gebruiker);
    EXPECT_EQ(store.path(), geleverd());
    EXPECT_FALSE(store.inMemoryOnly());
    const ScoreStore::Merge m = check(store, 7);
    EXPECT_TRUE(m.written);
    EXPECT_FALSE(m.skipped || m.memoryOnlyNotice);
    EXPECT_EQ(m.table.TopNamen[1], "Mila");
    EXPECT_TRUE(lees(geleverd()).startsWith("\"Mila\",7,1\r\n\"juf\",3,1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(inGebruiker()));
    EXPECT_EQ(QDir(app.filePath("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"scores1.dat"}); // no probe or lock left behind
}

TEST_F(ScoreStoreFolders, EmptyNameIsMergedAsVriendje)
{
    ScoreStore store(app.path(), gebruiker);
    QString naam;
    EXPECT_EQ(store.merge(naam, 4, 2).table.rij(1), "1. vriendje" + QString(17, u' ') + "  4    2");
    EXPECT_EQ(naam, "vriendje");
}

TEST_F(ScoreStoreFolders, MissingDataFolderIsCreated)
{
    QTemporaryDir leeg;
    ScoreStore store(leeg.path(), gebruiker);
    EXPECT_EQ(store.path(), QDir(leeg.path()).filePath("Data/scores1.dat"));
    EXPECT_TRUE(QFileInfo(leeg.filePath("Data")).isDir());
}

TEST_F(ScoreStoreFolders, UnwritableApplicationFolderFallsBackToASeededUserCopy)
{
    {
        ScoreStore store(app.path(), gebruiker, volIn(app.path()));
        EXPECT_EQ(store.path(), inGebruiker());
        EXPECT_EQ(lees(inGebruiker()), kGeleverd);
        const ScoreStore::Merge m = check(store, 7);
        EXPECT_TRUE(m.written);
        EXPECT_EQ(m.table.TopNamen[2], "juf");
        EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",7,1\r\n\"juf\",3,1\r\n"));
        EXPECT_EQ(lees(geleverd()), kGeleverd);
    }
    // A later run finds its own copy and does not seed again.
    ScoreStore opnieuw(app.path(), gebruiker, volIn(app.path()));
    EXPECT_TRUE(lees(opnieuw.path()).startsWith("\"Mila\",7,1"));
}

// An installed data folder is only read, even when this user could write it (root).
TEST_F(ScoreStoreFolders, ReadOnlyApplicationFolderIsNeverWrittenThoughWritable)
{
    const QDateTime voor = QFileInfo(app.filePath("Data")).lastModified();
    {
        ScoreStore store(app.path(), gebruiker);
        store.setAppFolderReadOnly(true);
        EXPECT_EQ(store.path(), inGebruiker());
        EXPECT_TRUE(check(store, 7).written);
        EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",7,1\r\n\"juf\",3,1\r\n"));
    }
    EXPECT_EQ(lees(geleverd()), kGeleverd);
    EXPECT_EQ(QDir(app.filePath("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"scores1.dat"});
    EXPECT_EQ(QFileInfo(app.filePath("Data")).lastModified(), voor); // not even a probe
}

TEST_F(ScoreStoreFolders, DataThatIsNotAFolderFallsBackWithTheRealWrites)
{
    QTemporaryDir ander;
    ASSERT_TRUE(schrijf(ander.filePath("Data"), "geen map"));
    ScoreStore store(ander.path(), gebruiker);
    EXPECT_EQ(store.path(), inGebruiker());
    EXPECT_TRUE(check(store, 5).written);
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",5,1\r\n\"\",0,0\r\n"));
}

TEST_F(ScoreStoreFolders, NowhereToWriteKeepsTheTableInMemoryAndSaysSoOnce)
{
    ScoreStore store(app.path(), gebruiker, [](const QString&, const QByteArray&) { return false; });
    EXPECT_TRUE(store.inMemoryOnly());

    const ScoreStore::Merge eerste = check(store, 8);
    EXPECT_FALSE(eerste.written);
    EXPECT_TRUE(eerste.memoryOnlyNotice);
    const ScoreStore::Merge tweede = check(store, 12);
    EXPECT_FALSE(tweede.memoryOnlyNotice);
    EXPECT_EQ(tweede.table.rij(1), "1. Mila" + QString(21, u' ') + "  12    1");
    EXPECT_EQ(tweede.table.TopScores[2], 8);
    EXPECT_EQ(tweede.table.TopNamen[3], "juf"); // the shipped table was read once
    EXPECT_EQ(store.pendingCount(), 0);
    EXPECT_EQ(lees(geleverd()), kGeleverd);

    ScoreTable venster; // the top-ten window's own table sees the same
    store.LeesScores(venster);
    EXPECT_EQ(venster.rijen(), tweede.table.rijen());
}

TEST_F(ScoreStoreFolders, FailingWriteMovesToTheUserFolderThenKeepsTheScores)
{
    ScoreStore store(app.path(), gebruiker);
    ASSERT_EQ(store.path(), geleverd());
    ASSERT_TRUE(QFile::remove(geleverd()));
    ASSERT_TRUE(QDir(app.path()).mkpath("Data/scores1.dat/bezet")); // a folder in the way

    ScoreStore::Merge m = check(store, 6);
    EXPECT_TRUE(m.written);
    EXPECT_EQ(store.path(), inGebruiker());
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",6,1\r\n"));
    EXPECT_FALSE(m.memoryOnlyNotice);

    ASSERT_TRUE(QFile::remove(inGebruiker()));
    ASSERT_TRUE(QDir(gebruiker).mkpath("scores1.dat/bezet"));
    {
        audiotest::WarningCatcher log;
        m = check(store, 9);
        EXPECT_FALSE(m.written);
        EXPECT_FALSE(m.memoryOnlyNotice); // nothing for the child
        EXPECT_EQ(m.table.TopScores[1], 9);
        EXPECT_EQ(m.table.TopScores[2], 6);
        m = check(store, 10);
        EXPECT_EQ(log.warnings().size(), 1);
    }
    EXPECT_FALSE(store.inMemoryOnly());
    EXPECT_EQ(store.pendingCount(), 2);

    ASSERT_TRUE(QDir(inGebruiker()).removeRecursively()); // room again
    EXPECT_TRUE(check(store, 11).written);
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",11,1\r\n\"Mila\",10,1\r\n\"Mila\",9,1\r\n"));
}

// A real disk that fills during play: the file stays whole, the child is told nothing, one log
// line, and the scores are written at the first check after room is made.
TEST(ScoreStoreFullDisk, FullDiskKeepsTheFileAndTheScores)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    ASSERT_TRUE(QDir(disk.path()).mkpath("Data"));
    ASSERT_TRUE(schrijf(disk.filePath("Data/scores1.dat"), kGeleverd));
    ScoreStore store(disk.path(), disk.filePath("gebruiker"));
    ASSERT_EQ(store.path(), disk.filePath("Data/scores1.dat"));
    ASSERT_TRUE(disk.fill());
    {
        audiotest::WarningCatcher log;
        for (double punten : {8, 9}) {
            QString naam = "Mila";
            const ScoreStore::Merge m = store.merge(naam, punten, 1);
            EXPECT_FALSE(m.written);
            EXPECT_FALSE(m.memoryOnlyNotice);
            EXPECT_EQ(m.table.TopScores[1], punten);
        }
        EXPECT_EQ(log.warnings().size(), 1);
    }
    EXPECT_EQ(lees(store.path()), kGeleverd);
    disk.empty();
    QString naam = "Mila";
    EXPECT_TRUE(store.merge(naam, 10, 1).written);
    EXPECT_TRUE(lees(store.path()).startsWith("\"Mila\",10,1\r\n\"Mila\",9,1\r\n\"Mila\",8,1\r\n"
                                              "\"juf\",3,1\r\n"));
}

// The scores' folder and the user's folder full: the top ten lists the new score as waiting,
// never as saved; it outlives the program in the waiting file and the next start writes it.
TEST(ScoreStoreFullDisk, WaitingScoreIsShownAsWaitingAndKeptForTheNextStart)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    ASSERT_TRUE(QDir(disk.path()).mkpath("Data"));
    const QString file = disk.filePath("Data/scores1.dat"), user = disk.filePath("gebruiker");
    ASSERT_TRUE(schrijf(file, kGeleverd));
    std::optional<ScoreStore> store(std::in_place, disk.path(), user);
    ASSERT_EQ(store->path(), file);
    ASSERT_TRUE(disk.fill());
    QString naam = "Bram";
    const ScoreStore::Merge m = store->merge(naam, 8, 1);
    EXPECT_FALSE(m.written);
    {
        frmScores1 top(*store);
        EXPECT_FALSE(ui(top).lblWacht->isVisibleTo(&top)); // the file as read: nothing waits
        top.toonTabel(m.table);
        ASSERT_EQ(ui(top).lstScores->count(), 10);
        EXPECT_EQ(ui(top).lstScores->item(0)->text(), "1. Bram (wacht)" + QString(13, u' ') + "  8    1");
        EXPECT_TRUE(ui(top).lstScores->item(0)->font().italic());
        EXPECT_EQ(ui(top).lstScores->item(1)->text(), "2. juf" + QString(22, u' ') + "  3    1");
        EXPECT_FALSE(ui(top).lstScores->item(1)->font().italic());
        EXPECT_TRUE(ui(top).lblWacht->isVisibleTo(&top));
        EXPECT_EQ(ui(top).lblWacht->text(), "(wacht) = nog niet bewaard");
    }
    EXPECT_EQ(ScoreStore::waitingInFile(user), 1);
    {
        audiotest::WarningCatcher log;
        store.reset(); // the end of the program, on a full disk
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().first().contains("1 scores are not saved in the top ten; they wait"))
            << log.warnings().first().toStdString();
    }
    EXPECT_EQ(lees(file), kGeleverd);
    EXPECT_EQ(ScoreStore::waitingInFile(user), 1);
    disk.empty();
    {
        ScoreStore store(disk.path(), user);
        EXPECT_TRUE(store.mergePending(0));
        EXPECT_EQ(store.pendingCount(), 0);
    }
    EXPECT_TRUE(lees(file).startsWith("\"Bram\",8,1\r\n" + kGeleverd));
    EXPECT_EQ(ScoreStore::waitingInFile(user), 0);
}

// A dead lock of another user in a shared folder where only owners delete: the merge does
// not wait for it, and once the lock stayed unchanged for the stale time, the scores go to
// the per-user file.
TEST_F(ScoreStoreFolders, UndeletableDeadLockMovesToTheUserFile)
{
    const QByteArray data = QFile::encodeName(app.filePath("Data"));
    const QString lock = geleverd() + ".lock";
    ASSERT_TRUE(schrijf(lock, "4194305\nwagonella\nandere-pc\n"));
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    f.close();
    const uid_t ander = 4242;
    if (::chown(QFile::encodeName(lock).constData(), ander, ander) != 0
        || ::chown(data.constData(), ander, ander) != 0 || ::chmod(data.constData(), 01777) != 0)
        GTEST_SKIP() << "cannot give the lock to another user here";
    ZonderFowner gewoon;
    if (!gewoon.ok())
        GTEST_SKIP() << "cannot drop the right to delete others' files here";

    ScoreStore store(app.path(), gebruiker);
    qint64 nu = 0;
    store.setLockKlok([&] { return nu; });
    ScoreStore::Merge m = check(store, 1);
    EXPECT_TRUE(m.skipped);
    nu += ScoreLock::StaleMs;
    m = check(store, 2);
    EXPECT_TRUE(m.written);
    EXPECT_EQ(store.path(), inGebruiker());
    EXPECT_EQ(lees(inGebruiker()),
              "\"juf\",3,1\r\n\"Mila\",2,1\r\n\"Mila\",1,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(7));
    EXPECT_TRUE(QFileInfo::exists(lock));
}

// A full disk under the application folder: a start-up that only makes an empty file there
// picks it again, and the next fallback overwrote the per-user table of the run before.
TEST_F(ScoreStoreFolders, FullDiskAcrossRunsLosesNoScore)
{
    bool vol = true;
    {
        ScoreStore run(app.path(), gebruiker, volIn(app.path(), vol));
        EXPECT_EQ(run.path(), inGebruiker());
        EXPECT_TRUE(check(run, 7).written);
    }
    {
        ScoreStore run(app.path(), gebruiker, volIn(app.path(), vol)); // still full
        EXPECT_EQ(run.path(), inGebruiker());
        const ScoreStore::Merge m = check(run, 5);
        EXPECT_EQ(m.table.TopScores[1], 7);
        EXPECT_EQ(m.table.TopScores[2], 5);
    }
    vol = false;
    {
        // Room again: the shared file is used, and the newer per-user scores come with it.
        ScoreStore run(app.path(), gebruiker, volIn(app.path(), vol));
        EXPECT_EQ(run.path(), geleverd());
        check(run, 4);
    }
    EXPECT_TRUE(lees(geleverd()).startsWith("\"Mila\",7,1\r\n\"Mila\",5,1\r\n\"Mila\",4,1\r\n"
                                            "\"juf\",3,1\r\n\"\",0,0\r\n"));
    // Taken over once: a later run does not add them again.
    ScoreStore later(app.path(), gebruiker);
    EXPECT_EQ(later.pendingCount(), 0);
}

// The lock beside the file: a live holder makes the merge wait and then skip, one log line,
// the score kept for the next merge; a holder that is gone is taken over.
TEST_F(ScoreStoreFolders, BusyLockSkipsAndTheNextMergeOffersTheScoreFirst)
{
    ScoreStore store(app.path(), gebruiker);
    store.setLockWait(50);
    QLockFile anderen(geleverd() + ".lock"); // another computer merging
    ASSERT_TRUE(anderen.tryLock());
    {
        audiotest::WarningCatcher log;
        const ScoreStore::Merge m = check(store, 8);
        EXPECT_TRUE(m.skipped);
        EXPECT_FALSE(m.written);
        EXPECT_EQ(m.table.TopScores[1], 8); // shown as it will be
        EXPECT_EQ(log.warnings().size(), 1);
    }
    EXPECT_EQ(lees(geleverd()), kGeleverd);
    EXPECT_EQ(store.pendingCount(), 1);

    anderen.unlock();
    const ScoreStore::Merge m = check(store, 8); // the same running score, a check later
    EXPECT_TRUE(m.written && !m.skipped);
    EXPECT_EQ(store.pendingCount(), 0);
    EXPECT_TRUE(lees(geleverd()).startsWith("\"Mila\",8,1\r\n\"Mila\",8,1\r\n\"juf\",3,1\r\n"));
}

// A game passes the line its last check gave: a better score takes its place, also while it
// still waits for the lock; lines of other games, equal ones too, stay.
TEST_F(ScoreStoreFolders, OneGameHoldsOneLine)
{
    struct Check {
        double punten;
        bool bezet; // another computer holds the lock
    };
    struct Case {
        const char* what;
        QByteArray file;
        QVector<Check> checks;
        QByteArray expected;
    };
    const QByteArray leeg = "\"\",0,0\r\n";
    const Case cases[] = {
        {"a growing score replaces its line, an equal line of an earlier game stays",
         "\"Mila\",4,1\r\n\"juf\",3,1\r\n",
         {{4, false}, {4, false}, {7, false}, {13, false}},
         "\"Mila\",13,1\r\n\"Mila\",4,1\r\n\"juf\",3,1\r\n" + leeg},
        {"a line that waits for the lock is replaced where it waits", kGeleverd,
         {{5, true}, {8, true}, {9, false}}, "\"Mila\",9,1\r\n\"juf\",3,1\r\n" + leeg},
        {"a score that did not enter takes out no line",
         QByteArray("\"Mila\",20,1\r\n").repeated(9) + "\"juf\",20,1\r\n", {{20, false}, {25, false}},
         "\"Mila\",25,1\r\n" + QByteArray("\"Mila\",20,1\r\n").repeated(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(schrijf(geleverd(), c.file));
        ScoreStore store(app.path(), gebruiker);
        store.setLockWait(20);
        std::optional<ScoreLijn> lijn;
        for (const Check& k : c.checks) {
            QLockFile anderen(geleverd() + ".lock");
            ASSERT_TRUE(!k.bezet || anderen.tryLock());
            QString naam = "Mila";
            lijn = store.merge(naam, k.punten, 1, lijn).lijn;
        }
        EXPECT_TRUE(lees(geleverd()).startsWith(c.expected)) << lees(geleverd()).constData();
    }
}

TEST_F(ScoreStoreFolders, StaleLocksAreTakenOver)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* what;
        QByteArray content; // pid, program, computer
        qint64 ageMs;
        bool taken;
    } rows[] = {
        {"a program gone from this computer", "4194305\nwagonella\n" + host + "\n", 0, true},
        // Its file time says nothing: its clock may be off. Only a lock seen unchanged for the
        // stale time is taken (ScoreLock's own tests).
        {"another computer, its file an hour old by this clock", "123\nwagonella\nandere-pc\n", 3600000, false},
        {"another computer, just now", "123\nwagonella\nandere-pc\n", 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString lock = geleverd() + ".lock";
        ASSERT_TRUE(schrijf(lock, row.content));
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-row.ageMs),
                                  QFileDevice::FileModificationTime));
        f.close();
        ScoreStore store(app.path(), gebruiker);
        store.setLockWait(100);
        EXPECT_EQ(check(store, 2).written, row.taken);
        EXPECT_EQ(QFileInfo::exists(lock), !row.taken);
        QFile::remove(lock);
    }
}

// A class on one shared folder: 8 computers merge 100 scores each at the same time. The file
// ends as the ranking rule makes it from all 800 scores: none is lost.
TEST_F(ScoreStoreFolders, EightComputersMergingAtOnceLoseNoScore)
{
    ASSERT_TRUE(schrijf(geleverd(), ScoreTable().fileBytes()));
    ScoreTable verwacht;
    std::vector<std::unique_ptr<QProcess>> computers;
    for (int k = 0; k < 8; ++k) {
        const QString naam = QStringLiteral("leerling%1").arg(k + 1);
        const int niveau = 1 + k % 2;
        for (int j = 0; j < 100; ++j) { // all 800 scores differ, so their order does not matter
            QString n = naam;
            verwacht.RangschikScore(n, k + 1 + 8 * j, niveau);
        }
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(SCORE_MERGER, {app.path(), thuis.filePath(QString::number(k)), naam,
                                QString::number(k + 1), "8", "100", QString::number(niveau)});
        computers.push_back(std::move(p));
    }
    for (auto& p : computers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    ScoreTable gelezen;
    ASSERT_TRUE(gelezen.LeesScores(geleverd()));
    EXPECT_EQ(gelezen.rijen(), verwacht.rijen());
    EXPECT_EQ(gelezen.TopScores[1], 800);
    EXPECT_EQ(QDir(app.filePath("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"scores1.dat"});
}

// Scores kept in the child's own file while the shared one was locked reach the shared top
// ten at the next start, whichever file looks newer; each entry once, also when the shared
// file holds it already (a start cut short after the merge), and not again at the start after.
TEST_F(ScoreStoreFolders, OwnFileScoresReachTheSharedFileWhateverTheFileTimes)
{
    const struct {
        const char* what;
        qint64 ownAgeMs; // the own file's time against the shared one's
        bool alreadyShared;
    } rows[] = {
        {"own file older", 3600000, false},
        {"own file newer", -3600000, false},
        {"same time", 0, false},
        {"own file older, its scores already in the shared one", 3600000, true},
    };
    const double kept[] = {41, 42, 43};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir map, eigen;
        ASSERT_TRUE(QDir(map.path()).mkpath("Data"));
        const QString gedeeld = map.filePath("Data/scores1.dat"), own = eigen.filePath("scores1.dat");
        ScoreTable shared, mine;
        for (double score : {90.0, 10.0}) {
            QString naam = "Noor";
            shared.RangschikScore(naam, score, 2);
        }
        for (double score : kept) {
            QString naam = "Mila";
            mine.RangschikScore(naam, score, 1);
            if (row.alreadyShared)
                shared.RangschikScore(naam, score, 1);
        }
        ASSERT_TRUE(schrijf(gedeeld, shared.fileBytes()));
        ASSERT_TRUE(schrijf(own, mine.fileBytes()));
        const QDateTime nu = QDateTime::currentDateTime();
        for (const auto& [file, when] : {std::pair{gedeeld, nu}, std::pair{own, nu.addMSecs(-row.ownAgeMs)}}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        const auto count = [&](double score) {
            ScoreTable t;
            t.LeesScores(lees(gedeeld));
            int n = 0;
            for (int i = 1; i <= ScoreTable::Aantal; ++i)
                n += t.TopNamen[i] == "Mila" && t.TopScores[i] == score;
            return n;
        };
        for (int start = 0; start < 2; ++start) {
            ScoreStore store(map.path(), eigen.path());
            ASSERT_EQ(store.path(), gedeeld);
            EXPECT_TRUE(store.mergePending(0));
            for (double score : kept)
                EXPECT_EQ(count(score), 1) << "score " << score << ", start " << start;
        }
        // The own file holds nothing that waits any more.
        ScoreTable after;
        after.LeesScores(lees(own));
        EXPECT_EQ(after.rijen(), ScoreTable().rijen());
    }
}

// A probe of a folder that a program killed meanwhile left behind is removed by the next
// start of the same account (which noted it); a running program's probe, and a probe of
// another account or computer, stay.
TEST_F(ScoreStoreFolders, AProbeLeftByAKilledProgramIsRemovedAtTheNextStart)
{
    const QString weg = app.filePath("Data/.scores1.dat.probe-4194305-0badcafe");
    const QString levend = app.filePath("Data/.scores1.dat.probe-1-0badcafe"); // pid 1 runs
    const QString ander = app.filePath("Data/.scores1.dat.probe-4194306-0badcafe");
    for (const QString& file : {weg, weg + ".journal", levend, ander, ander + ".journal"})
        ASSERT_TRUE(schrijf(file, "x"));
    ASSERT_TRUE(QDir().mkpath(gebruiker));
    ASSERT_TRUE(schrijf(gebruiker + "/scores1.dat.probe-4194305", weg.toUtf8()));
    ASSERT_TRUE(schrijf(gebruiker + "/scores1.dat.probe-1", levend.toUtf8()));
    ScoreStore store(app.path(), gebruiker);
    EXPECT_EQ(store.path(), geleverd());
    QStringList left = QDir(app.filePath("Data")).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected{"scores1.dat", QFileInfo(levend).fileName(), QFileInfo(ander).fileName(),
                         QFileInfo(ander).fileName() + ".journal"};
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(QDir(gebruiker).entryList({"scores1.dat.probe-*"}, QDir::Files),
              QStringList{"scores1.dat.probe-1"});
}

// A class on one shared folder with a computer that vanished while it held the lock, and
// computers whose clocks are 2 minutes behind (every lock file's time is kept 2 minutes old,
// as the holders' clocks stamp it): the vanished lock is taken over once it stayed unchanged,
// a live holder's never, and every score reaches the file.
TEST_F(ScoreStoreFolders, AVanishedComputersLockAndClocksTwoMinutesBehindLoseNoScore)
{
    ASSERT_TRUE(schrijf(geleverd(), ScoreTable().fileBytes()));
    const QString lock = geleverd() + ".lock";
    ASSERT_TRUE(schrijf(lock, "123\nwagonella\nweg-pc\nm\nb\nabc 0000000001\n"));
    std::atomic<bool> klaar{false};
    std::thread achter([&] {
        const QByteArray name = QFile::encodeName(lock);
        while (!klaar) {
            struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
            ::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW);
            QThread::usleep(300);
        }
    });
    ScoreTable verwacht;
    std::vector<std::unique_ptr<QProcess>> computers;
    for (int k = 0; k < 4; ++k) {
        const QString naam = QStringLiteral("leerling%1").arg(k + 1);
        for (int j = 0; j < 30; ++j) {
            QString n = naam;
            verwacht.RangschikScore(n, k + 1 + 4 * j, 1);
        }
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(SCORE_MERGER, {app.path(), thuis.filePath(QString::number(k)), naam, QString::number(k + 1), "4",
                                "30", "1"});
        computers.push_back(std::move(p));
    }
    for (auto& p : computers) {
        EXPECT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    klaar = true;
    achter.join();
    ScoreTable gelezen;
    ASSERT_TRUE(gelezen.LeesScores(geleverd()));
    EXPECT_EQ(gelezen.rijen(), verwacht.rijen());
    EXPECT_EQ(gelezen.TopScores[1], 120);
}

// A folder every child may write (mode 1777) where a classmate planted files under the names
// of the score file, its journal and its lock: no merge waits on them or writes through them,
// nothing outside the folder changes, and the score is kept (in the shared file, or else in
// the per-user one).
TEST_F(ScoreStoreFolders, FilesPlantedInTheSharedFolderHarmNoOne)
{
    enum class Plant { Link, Fifo, Map, Groot, Rommel };
    const struct {
        const char* what;
        const char* name;
        Plant plant;
    } rows[] = {
        {"the file, a link", "scores1.dat", Plant::Link},
        {"the file, a FIFO", "scores1.dat", Plant::Fifo},
        {"the file, huge", "scores1.dat", Plant::Groot},
        {"the journal, a link", "scores1.dat.journal", Plant::Link},
        {"the journal, a FIFO", "scores1.dat.journal", Plant::Fifo},
        {"the journal, a folder", "scores1.dat.journal", Plant::Map},
        {"the journal, huge", "scores1.dat.journal", Plant::Groot},
        {"the journal, garbage", "scores1.dat.journal", Plant::Rommel},
        {"the lock, a link", "scores1.dat.lock", Plant::Link},
        {"the lock, a FIFO", "scores1.dat.lock", Plant::Fifo},
        {"the lock, a folder", "scores1.dat.lock", Plant::Map},
        {"the lock, huge", "scores1.dat.lock", Plant::Groot},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir map, eigen, buiten;
        const QString data = map.filePath("Data"), geheim = buiten.filePath("geheim.txt");
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(schrijf(data + "/scores1.dat", kGeleverd) || row.plant == Plant::Link);
        ASSERT_TRUE(schrijf(geheim, "van mij\n"));
        const QString pad = data + '/' + row.name;
        const QByteArray name = QFile::encodeName(pad);
        QFile::remove(pad);
        switch (row.plant) {
        case Plant::Link:
            ASSERT_TRUE(QFile::link(geheim, pad));
            break;
        case Plant::Fifo:
            ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
            break;
        case Plant::Map:
            ASSERT_TRUE(QDir().mkdir(pad));
            break;
        case Plant::Groot: {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(300LL * 1024 * 1024));
            break;
        }
        case Plant::Rommel:
            ASSERT_TRUE(schrijf(pad, "rommel"));
            break;
        }
        // Another user's, where only owners delete, when this runs as root.
        const bool alsAnder = ::geteuid() == 0;
        if (alsAnder)
            ASSERT_EQ(::lchown(name.constData(), 4242, 4242), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 01777), 0);
        std::optional<ZonderFowner> gewoon;
        if (alsAnder)
            gewoon.emplace();

        ScoreStore store(map.path(), eigen.path());
        const ScoreStore::Merge m = check(store, 5);
        EXPECT_TRUE(m.written);
        EXPECT_TRUE(lees(store.path()).startsWith("\"Mila\",5,1\r\n")) << lees(store.path()).left(40).constData();
        EXPECT_EQ(lees(geheim), "van mij\n");
        EXPECT_EQ(QDir(buiten.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"geheim.txt"});
        gewoon.reset();
        ::chmod(QFile::encodeName(data).constData(), 0755);
    }
}
