// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score file in a folder that a class shares: its lock and its writes in place.
#include "scores/ScoreFile.h"
#include "scores/ScoreLock.h"
#include "scores/ScoreTable.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <cerrno>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray inhoud(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool zet(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(ScoreLock, OnlyALockFileItMadeItselfIsHeld)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("scores1.dat.lock");
    {
        ScoreLock eerste(pad), tweede(pad);
        EXPECT_EQ(eerste.lock(0), ScoreLock::State::Held);
        EXPECT_EQ(tweede.lock(50), ScoreLock::State::Busy);
        EXPECT_FALSE(tweede.isHeld());
        EXPECT_TRUE(eerste.beat());
        eerste.unlock();
        EXPECT_FALSE(QFileInfo::exists(pad));
        EXPECT_EQ(tweede.lock(0), ScoreLock::State::Held);
    }
    EXPECT_FALSE(QFileInfo::exists(pad)); // unlocked when it goes

    // An error other than "it exists" is no lock.
    ASSERT_TRUE(zet(dir.filePath("geen-map"), "x"));
    ScoreLock onmogelijk(dir.filePath("geen-map/scores1.dat.lock"));
    EXPECT_EQ(onmogelijk.lock(30), ScoreLock::State::Failed);
    EXPECT_EQ(onmogelijk.error(), ENOTDIR);
    EXPECT_FALSE(onmogelijk.isHeld());
    EXPECT_FALSE(onmogelijk.beat());
}

// A holder that stalls past the stale time is taken over; its next beat says so, and its
// unlock leaves the new holder's lock alone.
TEST(ScoreLock, AHolderTakenOverStopsAndLeavesTheNewLock)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("scores1.dat.lock");
    ScoreLock traag(pad), ander(pad);
    ander.setStaleMs(200);
    ASSERT_EQ(traag.lock(0), ScoreLock::State::Held);
    EXPECT_EQ(ander.lock(0), ScoreLock::State::Busy);
    EXPECT_EQ(ander.lock(1000), ScoreLock::State::Held);
    EXPECT_FALSE(traag.beat());
    EXPECT_FALSE(traag.isHeld());
    traag.unlock();
    EXPECT_TRUE(QFileInfo::exists(pad));
    EXPECT_TRUE(ander.beat());
}

// A holder that locks again and again, briefly each time, is alive: a watcher that sees a lock
// of the same holder again after the stale time must not take it over.
TEST(ScoreLock, AHolderThatLocksAgainAndAgainIsNeverTakenOver)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("scores1.dat.lock");
    std::atomic<bool> binnen{false}, klaar{false};
    std::thread houder([&] {
        ScoreLock lock(pad);
        while (!klaar) {
            if (lock.lock(0) == ScoreLock::State::Held) {
                binnen = true;
                QThread::msleep(60);
                binnen = false;
                lock.unlock();
            }
            QThread::msleep(5);
        }
    });
    ScoreLock watcher(pad);
    watcher.setStaleMs(100);
    int samen = 0, gekregen = 0;
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 1500;) {
        if (!t.isValid())
            t.start();
        if (watcher.lock(0) == ScoreLock::State::Held) {
            ++gekregen;
            samen += binnen;
            watcher.unlock();
        }
        QThread::msleep(7);
    }
    klaar = true;
    houder.join();
    EXPECT_EQ(samen, 0) << "taken over while held, " << gekregen << " locks had";
}

// Whether a lock of another holder is taken over, judged from what it says and how it changes.
TEST(ScoreLock, StaleLocksAreJudgedWithoutTrustingPidsOfOtherComputers)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const QByteArray levend = QByteArray::number(::getpid());
    const QByteArray dood = "4194305";
    const struct {
        const char* what;
        QByteArray content;
        qint64 ageMs;
        bool beats; // its holder raises the beat count meanwhile
        bool taken; // within a wait of 1 s, stale after 300 ms unchanged
    } rows[] = {
        {"this computer, its program gone",
         dood + "\nwagonella\n" + host + "\n" + machine + "\n" + boot + "\nabc 0000000001\n", 0, false, true},
        {"this computer before a restart, the same pid alive now",
         levend + "\nwagonella\n" + host + "\n" + machine + "\nandere-start\nabc 0000000001\n", 0, false, true},
        {"another computer with a pid alive here, unchanged", // the pid says nothing
         levend + "\nwagonella\n" + host + "\nandere-machine\nx\nabc 0000000001\n", 0, false, true},
        {"another computer, beating", "123\nwagonella\nandere-pc\nm\nb\nabc 0000000001\n", 0, true, false},
        {"another computer, written an hour ago", "123\nwagonella\nandere-pc\nm\nb\nabc 0000000001\n",
         3600000, false, true},
        {"another computer whose clock is 2 minutes behind, beating", // its file times are old
         "123\nwagonella\nandere-pc\nm\nb\nabc 0000000001\n", 120000, true, false},
        {"another computer whose clock is 2 minutes ahead, gone", "123\nwagonella\nandere-pc\nm\nb\nabc 0000000001\n",
         -120000, false, true},
        {"this computer's program alive, unchanged", // a merge stalled this long is taken over
         levend + "\nwagonella\n" + host + "\n" + machine + "\n" + boot + "\nabc 0000000001\n", 0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString pad = dir.filePath("scores1.dat.lock");
        ASSERT_TRUE(zet(pad, row.content));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-row.ageMs),
                                  QFileDevice::FileModificationTime));
        f.close();
        std::atomic<bool> klaar{false};
        std::thread houder([&] {
            for (int beat = 2; row.beats && !klaar; ++beat) {
                QByteArray c = row.content;
                zet(pad, c.replace("0000000001", QByteArray::number(beat).rightJustified(10, '0')));
                QThread::msleep(40);
            }
        });
        ScoreLock lock(pad);
        lock.setStaleMs(300);
        const ScoreLock::State state = lock.lock(1000);
        klaar = true;
        houder.join();
        EXPECT_EQ(state == ScoreLock::State::Held, row.taken);
        if (row.taken) {
            EXPECT_TRUE(lock.beat());
        }
    }
}

// A writer killed at any moment leaves the file whole: as it was, or as it was to be.
// How long a lock of another computer stayed unchanged is measured on the watcher's own steady
// clock (stepped here), whatever time its file carries: a vanished computer's lock is taken
// after the stale time and not before, a beating holder's never.
TEST(ScoreLock, StalenessIsMeasuredOnTheWatchersOwnClock)
{
    const QByteArray lock = "123\nwagonella\nandere-pc\nm\nb\nabc 0000000001\n";
    const struct {
        const char* what;
        qint64 fileAgeMs; // how old the lock file's time looks by this computer's clock
        bool beats;       // the holder raises its count between two looks
        int heldAt;       // the look (0, 1, ...) that takes it over; -1: none of the 12
    } rows[] = {
        {"a vanished computer, written just now", 0, false, 2},
        {"a vanished computer, its clock 2 minutes behind", 120000, false, 2},
        {"a vanished computer, its clock 2 minutes ahead", -120000, false, 2},
        {"a vanished computer, written an hour ago", 3600000, false, 2},
        {"a beating holder, its clock 2 minutes behind", 120000, true, -1},
        {"a beating holder, written an hour ago", 3600000, true, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString pad = dir.filePath("scores1.dat.lock");
        ASSERT_TRUE(zet(pad, lock));
        qint64 nu = 5000;
        ScoreLock watcher(pad);
        watcher.setKlok([&] { return nu; });
        int held = -1;
        for (int look = 0; look < 12 && held < 0; ++look) {
            const QByteArray beat = QByteArray::number(look + 2).rightJustified(10, '0');
            if (row.beats)
                ASSERT_TRUE(zet(pad, QByteArray(lock).replace("0000000001", beat)));
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-row.fileAgeMs),
                                      QFileDevice::FileModificationTime));
            f.close();
            if (watcher.lock(0) == ScoreLock::State::Held)
                held = look;
            nu += ScoreLock::StaleMs / 2; // two looks per stale time
        }
        EXPECT_EQ(held, row.heldAt);
    }
}

TEST(SharedFile, KilledWritersLeaveTheFileWhole)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("scores1.dat");
    ScoreTable lang, kort; // the tables the writer alternates (see score_merger)
    for (int i = 1; i <= ScoreTable::Aantal; ++i) {
        QString naam = QString(20, QChar(u'a' + i));
        lang.RangschikScore(naam, 1000 + i, 2);
        naam = QString(QChar(u'a' + i));
        kort.RangschikScore(naam, i, 1);
    }
    ASSERT_TRUE(sharedfile::rewrite(pad, kort.fileBytes()));
    int onderbroken = 0;
    for (int ronde = 0; ronde < 40; ++ronde) {
        QProcess schrijver;
        schrijver.start(SCORE_MERGER, {"--herschrijf", pad});
        ASSERT_TRUE(schrijver.waitForStarted());
        QThread::msleep(20 + QRandomGenerator::global()->bounded(30));
        schrijver.kill(); // SIGKILL
        schrijver.waitForFinished();
        onderbroken += QFileInfo::exists(sharedfile::journalPath(pad));
        ASSERT_TRUE(sharedfile::recover(pad));
        const QByteArray na = inhoud(pad);
        ASSERT_TRUE(na == lang.fileBytes() || na == kort.fileBytes()) << "round " << ronde << ":\n"
                                                                      << na.constData();
        EXPECT_FALSE(QFileInfo::exists(sharedfile::journalPath(pad)));
    }
    RecordProperty("killed during a write", onderbroken);
}

// What a write cut short at each of its steps leaves, and what the next lock holder makes of it.
TEST(SharedFile, RecoveryFinishesOrDropsAWriteCutShort)
{
    const QByteArray oud = "\"Anna\",5,1\r\n\"Bram\",4,1\r\n\"Cas\",3,1\r\n";
    const QByteArray nieuw = "\"Dirk\",9,1\r\n";
    const QByteArray journaal = "wagonella-journal 1 " + QByteArray::number(nieuw.size()) + ' '
        + QCryptographicHash::hash(nieuw, QCryptographicHash::Sha256).toHex() + '\n' + nieuw;
    const struct {
        const char* what;
        QByteArray file;
        std::optional<QByteArray> journal;
        QByteArray expected;
    } rows[] = {
        {"no write was cut short", oud, std::nullopt, oud},
        {"cut while the journal was made", oud, QByteArray(), oud},
        {"cut while the journal was written", oud, journaal.left(journaal.size() - 3), oud},
        {"cut before the file was touched", oud, journaal, nieuw},
        {"cut with the new content in, the old tail not yet cut off", nieuw + oud.mid(nieuw.size()),
         journaal, nieuw},
        {"cut before the journal went", nieuw, journaal, nieuw},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString pad = dir.filePath("scores1.dat");
        ASSERT_TRUE(zet(pad, row.file));
        if (row.journal) {
            ASSERT_TRUE(zet(sharedfile::journalPath(pad), *row.journal));
        }
        EXPECT_TRUE(sharedfile::recover(pad));
        EXPECT_EQ(inhoud(pad), row.expected);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"scores1.dat"});
    }
}

// In a folder where only owners delete, the file is written in place and gets the rights the
// folder gives: another user's write reaches it.
TEST(SharedFile, AFileInAStickyFolderIsWrittenInPlaceForEveryone)
{
    QTemporaryDir dir;
    const QByteArray map = QFile::encodeName(dir.path());
    ASSERT_EQ(::chmod(map.constData(), 01777), 0);
    const QString pad = dir.filePath("scores1.dat");
    const mode_t umaskBefore = ::umask(022);
    EXPECT_TRUE(sharedfile::rewrite(pad, "\"Anna\",5,1\r\n"));
    ::umask(umaskBefore);
    struct stat voor {};
    ASSERT_EQ(::stat(QFile::encodeName(pad).constData(), &voor), 0);
    EXPECT_EQ(voor.st_mode & 0777, 0666u);
    EXPECT_TRUE(sharedfile::rewrite(pad, "\"Bram\",7,1\r\n\"Anna\",5,1\r\n"));
    struct stat na {};
    ASSERT_EQ(::stat(QFile::encodeName(pad).constData(), &na), 0);
    EXPECT_EQ(na.st_ino, voor.st_ino); // the same file, not a replacement
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"scores1.dat"});
}

// Two children under their own accounts in a folder with the sticky bit: the first one's
// program makes the file, the second one's score reaches it too.
TEST(SharedFile, EveryChildsScoreReachesTheTopTenInAStickyFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play as two users";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(dir.path()).mkpath("klas/Data") && QDir(dir.path()).mkpath("thuis"));
    for (const char* map : {"klas/Data", "thuis"})
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(map)).constData(), 01777), 0);
    const struct {
        int uid;
        const char* naam;
        const char* punten;
    } spelletjes[] = {{4241, "Anna", "5"}, {4242, "Bram", "7"}, {4241, "Anna", "3"}, {4242, "Bram", "4"}};
    for (const auto& s : spelletjes) {
        SCOPED_TRACE(s.naam);
        const QString uid = QString::number(s.uid);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start("/bin/sh", {"-c", "umask 022 && exec \"$@\"", "sh", "setpriv", "--reuid=" + uid,
                            "--regid=" + uid, "--clear-groups", SCORE_MERGER, dir.filePath("klas"),
                            dir.filePath("thuis/" + uid), s.naam, s.punten, "1", "1", "1"});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
    }
    EXPECT_EQ(inhoud(dir.filePath("klas/Data/scores1.dat")),
              "\"Bram\",7,1\r\n\"Anna\",5,1\r\n\"Bram\",4,1\r\n\"Anna\",3,1\r\n"
                  + QByteArray("\"\",0,0\r\n").repeated(6));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("thuis/4242/scores1.dat")));
    EXPECT_EQ(QFileInfo(dir.filePath("klas/Data/scores1.dat")).ownerId(), 4241u);
}
