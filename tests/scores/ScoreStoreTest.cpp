// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // One check of the game: read, offer, write, read again.
    bool check(ScoreStore& store, ScoreTable& t, double punten)
    {
        QString naam = "Mila";
        store.LeesScores(t);
        t.RangschikScore(naam, punten, 1);
        const bool opSchijf = store.SchrijfScores(t);
        store.LeesScores(t);
        return opSchijf;
    }

    QTemporaryDir app;
    QTemporaryDir thuis;
    QString gebruiker;
};

ScoreStore::WriteProbe nietIn(const QString& folder)
{
    return [folder](const QString& file) {
        return !file.startsWith(folder) && ScoreStore::canWriteFile(file);
    };
}

} // namespace

TEST_F(ScoreStoreFolders, WritableApplicationFolderHoldsTheFile)
{
    ScoreStore store(app.path(), gebruiker);
    EXPECT_EQ(store.path(), geleverd());
    EXPECT_FALSE(store.inMemoryOnly());
    ScoreTable t;
    EXPECT_TRUE(check(store, t, 7));
    EXPECT_TRUE(lees(geleverd()).startsWith("\"Mila\",7,1\r\n\"juf\",3,1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(inGebruiker()));
    EXPECT_FALSE(store.takeMemoryOnlyNotice());
}

TEST_F(ScoreStoreFolders, MissingDataFolderIsCreated)
{
    QTemporaryDir leeg;
    ScoreStore store(leeg.path(), gebruiker);
    EXPECT_EQ(store.path(), QDir(leeg.path()).filePath("Data/scores1.dat"));
    EXPECT_TRUE(QFileInfo(leeg.filePath("Data")).isDir());
}

TEST_F(ScoreStoreFolders, ReadOnlyApplicationFolderFallsBackToASeededUserCopy)
{
    ScoreStore store(app.path(), gebruiker, nietIn(app.path()));
    EXPECT_EQ(store.path(), inGebruiker());
    EXPECT_EQ(lees(inGebruiker()), kGeleverd);
    ScoreTable t;
    EXPECT_TRUE(check(store, t, 7));
    EXPECT_EQ(t.TopNamen[2], "juf");
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",7,1\r\n\"juf\",3,1\r\n"));
    EXPECT_EQ(lees(geleverd()), kGeleverd);

    // A later run finds its own copy and does not seed again.
    ScoreStore opnieuw(app.path(), gebruiker, nietIn(app.path()));
    EXPECT_TRUE(lees(opnieuw.path()).startsWith("\"Mila\",7,1"));
}

TEST_F(ScoreStoreFolders, DataThatIsNotAFolderFallsBackWithTheRealProbe)
{
    QTemporaryDir ander;
    ASSERT_TRUE(schrijf(ander.filePath("Data"), "geen map"));
    ScoreStore store(ander.path(), gebruiker);
    EXPECT_EQ(store.path(), inGebruiker());
    ScoreTable t;
    EXPECT_TRUE(check(store, t, 5));
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",5,1\r\n\"\",0,0\r\n"));
}

TEST_F(ScoreStoreFolders, NowhereToWriteKeepsTheTableInMemoryAndSaysSoOnce)
{
    ScoreStore store(app.path(), gebruiker, [](const QString&) { return false; });
    EXPECT_TRUE(store.inMemoryOnly());
    EXPECT_TRUE(store.takeMemoryOnlyNotice());
    EXPECT_FALSE(store.takeMemoryOnlyNotice());

    ScoreTable spel;
    EXPECT_FALSE(check(store, spel, 8));
    EXPECT_FALSE(check(store, spel, 12));
    EXPECT_EQ(spel.rij(1), "1. Mila" + QString(21, u' ') + "  12    1");
    EXPECT_EQ(spel.TopScores[2], 8);
    EXPECT_EQ(spel.TopNamen[3], "juf"); // the shipped table was read once
    EXPECT_EQ(lees(geleverd()), kGeleverd);

    ScoreTable venster; // the top-ten window's own table sees the same
    store.LeesScores(venster);
    EXPECT_EQ(venster.rijen(), spel.rijen());
    EXPECT_FALSE(store.takeMemoryOnlyNotice());
}

TEST_F(ScoreStoreFolders, FailingWriteMovesToTheUserFolderThenToMemory)
{
    ScoreStore store(app.path(), gebruiker);
    ASSERT_EQ(store.path(), geleverd());
    ASSERT_TRUE(QFile::remove(geleverd()));
    ASSERT_TRUE(QDir(app.path()).mkpath("Data/scores1.dat/bezet")); // a folder in the way

    ScoreTable t;
    EXPECT_TRUE(check(store, t, 6));
    EXPECT_EQ(store.path(), inGebruiker());
    EXPECT_TRUE(lees(inGebruiker()).startsWith("\"Mila\",6,1\r\n"));
    EXPECT_FALSE(store.takeMemoryOnlyNotice());

    ASSERT_TRUE(QFile::remove(inGebruiker()));
    ASSERT_TRUE(QDir(gebruiker).mkpath("scores1.dat/bezet"));
    EXPECT_FALSE(check(store, t, 9));
    EXPECT_TRUE(store.inMemoryOnly());
    EXPECT_TRUE(store.takeMemoryOnlyNotice());
    EXPECT_EQ(t.TopScores[1], 9);
    EXPECT_EQ(t.TopScores[2], 6);
}
