// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "history/HistoryStore.h"

#include "audio/AudioTestSupport.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace driver;

namespace {
/// Drags a train with `right` wagons right and clicks "Juist ?".
void playExercise(frmWagonella& g, int right)
{
    g.tmrTijd_Timer();
    buildTrain(g, right);
    click(ui(g).cmdControleer);
}

frmWagonella* startGame(TestProgram& t, const QString& naam, int wagons)
{
    t.omgeving.audio = nullptr; // silent
    t.program->setNaam(naam);
    frmWagonella* g = t.program->createGame();
    (wagons == 4 ? ui(*g).opt1 : ui(*g).opt2)->setChecked(true);
    g->cmdInstellen_Click();
    g->cmdStarten_Click();
    return g;
}
} // namespace

TEST(HistoryGame, EveryCheckIsARowWithItsExerciseNumber)
{
    TestProgram t;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    frmWagonella* g = startGame(t, "Mila", 4);
    playExercise(*g, 2);
    playExercise(*g, 4);
    g = startGame(t, "Mila", 6); // the settings start a new game
    playExercise(*g, 5);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    HistoryStore& history = t.program->history();
    EXPECT_EQ(history.path(), QDir(t.userFolder()).filePath("geschiedenis.sqlite"));
    const QVector<HistoryRow> rows = history.rows("Mila");
    ASSERT_EQ(rows.size(), 3);
    const int expected[3][3] = {{4, 2, 1}, {4, 4, 2}, {6, 5, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].wagens, expected[i][0]);
        EXPECT_EQ(rows[i].juist, expected[i][1]);
        EXPECT_EQ(rows[i].oefening, expected[i][2]);
        EXPECT_GE(rows[i].tijdstip, before);
        EXPECT_LE(rows[i].tijdstip, after);
    }
}

TEST(HistoryGame, NoNameIsRecordedAsVriendje)
{
    TestProgram t;
    frmWagonella* g = startGame(t, "", 4);
    playExercise(*g, 1);
    EXPECT_EQ(t.program->history().names(), QStringList{"vriendje"});
}

// A history that cannot be written neither stops nor slows the game.
TEST(HistoryGame, BusyOrUnwritableHistoryLeavesPlayGoingOn)
{
    for (bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy" : "unwritable");
        TestProgram t;
        frmWagonella* g = startGame(t, "Mila", 4);
        playExercise(*g, 4); // opens the file
        const QString path = t.program->history().path();
        QSqlDatabase other;
        std::optional<QSqlQuery> lock;
        if (busy) {
            other = QSqlDatabase::addDatabase("QSQLITE", "spel-ander");
            other.setDatabaseName(path);
            ASSERT_TRUE(other.open());
            lock.emplace(other);
            ASSERT_TRUE(lock->exec("BEGIN EXCLUSIVE"));
        } else {
            ASSERT_TRUE(QDir(t.userFolder()).removeRecursively()); // the history with the rest

            ASSERT_TRUE(audiotest::writeFile(t.userFolder(), "geen map"));
        }
        audiotest::WarningCatcher warnings;
        g->tmrTijd_Timer();
        buildTrain(*g, 3);
        click(ui(*g).cmdControleer); // waits the store's short busy timeout at most
        EXPECT_EQ(g->model().oefening(), 3);
        EXPECT_EQ(g->model().punten(), 7);
        EXPECT_EQ(ui(*g).lblAantalOef->text(), "3");
        EXPECT_TRUE(g->model().tijdLoopt());
        EXPECT_EQ(t.dialogs.shown.back().title, "OEPS !");
        // One line for the check; without a user folder, one more for the child's wagon count.
        EXPECT_EQ(warnings.warnings().size(), busy ? 1 : 2);
        if (busy) {
            lock->exec("ROLLBACK");
            lock.reset();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase("spel-ander");
        }
        if (busy) {
            playExercise(*g, 1);
            QVector<int> numbers;
            for (const HistoryRow& r : t.program->history().rows("Mila"))
                numbers << r.oefening;
            EXPECT_EQ(numbers, QVector<int>({1, 2, 3})); // the busy check waited for the next
        }
    }
}

// With a class folder the game keeps a copy of its history there: at its start (a computer
// that was away catches up), after every few checks and at its end.
TEST(HistoryGame, TheClassFolderGetsACopyEveryFewChecksAndAtTheEnd)
{
    QTemporaryDir map;
    const QString copy = map.filePath("pc1-anna.geschiedenis.sqlite");
    const auto rowsInCopy = [&]() -> int {
        std::optional<int> count;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "kopie");
            db.setDatabaseName(copy);
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            QSqlQuery q(db);
            if (db.open() && q.exec("SELECT count(*) FROM controle") && q.next())
                count = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("kopie");
        return count.value_or(-1);
    };
    {
        TestProgram t;
        t.program->history().recordCheck("Noor", 4, 4, 1); // played before the folder was there
        t.program->setKlasMap(map.path(), "pc1-anna");
        // The copies are made off the game's thread: each is looked at once it is made.
        const auto copied = [&] {
            return QTest::qWaitFor([&] { return !t.program->deeltMetKlas(); }, 30000);
        };
        QCoreApplication::processEvents();
        ASSERT_TRUE(copied());
        EXPECT_EQ(rowsInCopy(), 1);
        frmWagonella* g = startGame(t, "Mila", 4);
        const int expected[] = {1, 1, 4, 4};
        for (int i = 0; i < 4; ++i) {
            playExercise(*g, 4);
            ASSERT_TRUE(copied());
            EXPECT_EQ(rowsInCopy(), expected[i]) << i;
        }
        EXPECT_TRUE(QFileInfo::exists(map.filePath("pc1-anna.groei.ini")));
    }
    EXPECT_EQ(rowsInCopy(), 5);
}
