// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioTestSupport.h"
#include "history/KlasMap.h"
#include "history/frmVoortgang.h"
#include "shell/Groei.h"

#include "support/ScriptedDialogs.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace {
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::OffsetFromUTC, 3600);
}

/// One computer of the class: its own user folder and history, sharing `map`.
struct Computer {
    QTemporaryDir dir;
    HistoryStore history{dir.path()};
    KlasMap klas;
    Computer(const QString& map, const QString& eigen) : klas(map, eigen) {}
    QString groei() const { return dir.filePath(GroeiStanden::FileName); }
    bool deel() { return klas.deel(history, groei()); }
};

QStringList namesOf(const QVector<HistoryRow>& rows)
{
    QStringList names;
    for (const HistoryRow& r : rows)
        if (!names.contains(r.naam))
            names << r.naam;
    names.sort();
    return names;
}

QStringList klasNames(frmVoortgang& page)
{
    QStringList names;
    for (const KlasRij& r : ui(page).klasModel->rows())
        names << r.naam;
    names.sort();
    return names;
}

} // namespace

// Two computers play; the teacher's page on a third shows the whole class, and a child who
// played on both has its rows from both.
TEST(KlasMap, TheTeachersPageShowsEveryComputersChildren)
{
    QTemporaryDir map;
    Computer een(map.path(), "pc1-anna"), twee(map.path(), "pc2-bert"), juf(map.path(), "pc3-juf");
    een.history.recordCheck("Mila", 4, 4, 1, at(14, 9));
    een.history.recordCheck("Emma", 4, 2, 1, at(14, 10));
    twee.history.recordCheck("Noor", 6, 5, 1, at(15, 9));
    twee.history.recordCheck("emma", 4, 3, 1, at(15, 10));
    ASSERT_TRUE(een.deel());
    ASSERT_TRUE(twee.deel());
    EXPECT_TRUE(QFileInfo::exists(map.filePath("pc1-anna.geschiedenis.sqlite")));
    EXPECT_TRUE(QFileInfo::exists(map.filePath("pc2-bert.geschiedenis.sqlite")));
    juf.history.recordCheck("Lotte", 4, 1, 1, at(16, 9)); // the teacher's own computer too

    ScriptedDialogs dialogs;
    frmVoortgang page(juf.history, dialogs);
    EXPECT_EQ(klasNames(page), QStringList()); // one child: that child's page, no class
    page.setKlasMap(&juf.klas);
    EXPECT_EQ(klasNames(page), QStringList({"Emma", "Lotte", "Mila", "Noor"}));
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    EXPECT_TRUE(ui(page).lblMelding->text().isEmpty()) << ui(page).lblMelding->text().toStdString();
    page.toonKind("Emma");
    EXPECT_EQ(ui(page).cboKind->currentText(), "Emma");
    // Nothing of another computer's was written: the teacher's history holds Lotte alone.
    EXPECT_EQ(juf.history.names(), QStringList({"Lotte"}));

    // A computer that was away catches up: its later checks reach the class with its next copy.
    een.history.recordCheck("Sam", 4, 4, 1, at(16, 10));
    page.laad();
    EXPECT_FALSE(klasNames(page).contains("Sam"));
    ASSERT_TRUE(een.deel());
    page.laad();
    EXPECT_TRUE(klasNames(page).contains("Sam"));
}

// Every other file in the class folder is input: one that cannot be used is left as it is and
// passed over with a line saying which and why; the others are still shown.
TEST(KlasMap, UnusableFilesArePassedOverWithALine)
{
    QTemporaryDir map;
    Computer goed(map.path(), "pc1-anna"), juf(map.path(), "pc3-juf");
    for (int i = 0; i < 200; ++i)
        goed.history.recordCheck("Mila", 4, i % 5, 1, at(14, 9).addSecs(i));
    ASSERT_TRUE(goed.deel());
    const QString good = map.filePath("pc1-anna.geschiedenis.sqlite");

    const auto copyOfGood = [&](const QString& name) {
        QFile::copy(good, map.filePath(name));
        return map.filePath(name);
    };
    const struct {
        const char* file;
        std::function<void(const QString&)> make;
        const char* said;
    } cases[] = {
        {"pc4-beschadigd.geschiedenis.sqlite",
         [](const QString& path) { // pages in the middle overwritten
             QFile f(path);
             f.open(QIODevice::ReadWrite);
             f.seek(4096);
             f.write(QByteArray(8192, '\x5a'));
         },
         "is beschadigd en wordt overgeslagen"},
        {"pc5-tekst.geschiedenis.sqlite",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("dit is geen geschiedenis\n");
         },
         "is geen bestand van Wagonella"},
        {"pc6-andere.geschiedenis.sqlite",
         [](const QString& path) { // another program's database
             QFile::remove(path);
             {
                 QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "vreemd");
                 db.setDatabaseName(path);
                 db.open();
                 QSqlQuery(db).exec("CREATE TABLE iets (x)");
                 db.close();
             }
             QSqlDatabase::removeDatabase("vreemd");
         },
         "is geen bestand van Wagonella"},
        {"pc7-groot.geschiedenis.sqlite",
         [](const QString& path) { QFile(path).resize(KlasMap::MaxHistory + 1); },
         "is te groot"},
        {"pc8-nieuw.geschiedenis.sqlite",
         [](const QString& path) {
             {
                 QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "nieuw");
                 db.setDatabaseName(path);
                 db.open();
                 QSqlQuery(db).exec(QString("PRAGMA user_version = %1").arg(HistoryStore::SchemaVersion + 1));
                 db.close();
             }
             QSqlDatabase::removeDatabase("nieuw");
         },
         "komt van een nieuwere versie"},
        {"pc4-beschadigd.namen",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("{\"versie\":1,\"soort\":\"verwijderd\",\"tijd\":\"2026-12-20T10:00:00Z\",\"van\":\"Mila\"}\n{niet af");
         },
         "is beschadigd en wordt overgeslagen"},
        {"pc8-nieuw.namen",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("{\"versie\":2,\"soort\":\"verwijderd\",\"tijd\":\"2026-12-20T10:00:00Z\",\"van\":\"Mila\"}\n");
         },
         "komt van een nieuwere versie"},
        {"pc7-groot.namen",
         [](const QString& path) { QFile(path).resize(KlasMap::MaxNamen + 1); },
         "is te groot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = copyOfGood(c.file);
        c.make(path);
        const QByteArray before = audiotest::readFile(path);
        const QDateTime changed = QFileInfo(path).lastModified();

        ScriptedDialogs dialogs;
        frmVoortgang page(juf.history, dialogs);
        page.setKlasMap(&juf.klas);
        EXPECT_EQ(ui(page).cboKind->count(), 1);
        EXPECT_EQ(ui(page).cboKind->itemText(0), "Mila"); // the good computer's child is shown
        const QString said = ui(page).lblMelding->text();
        EXPECT_TRUE(said.contains(QString(c.file) + " in de klasmap " + c.said)) << said.toStdString();
        EXPECT_EQ(said.count("in de klasmap"), 1) << said.toStdString();
        EXPECT_EQ(audiotest::readFile(path), before);
        EXPECT_EQ(QFileInfo(path).lastModified(), changed);
        QFile::remove(path);
    }
}

// A rename, a merge and a removal made on one computer are name changes in the class folder
// that another computer applies when it reads; neither writes the other's history.
TEST(KlasMap, NameChangesMadeOnOneComputerAreAppliedOnAnother)
{
    QTemporaryDir map;
    Computer een(map.path(), "pc1-anna"), twee(map.path(), "pc2-bert");
    een.history.recordCheck("Ema", 4, 2, 1, at(14, 9));
    een.history.recordCheck("Noor", 4, 2, 1, at(14, 10));
    twee.history.recordCheck("ema", 4, 3, 1, at(15, 9));
    twee.history.recordCheck("Noor", 4, 4, 1, at(15, 10));
    twee.history.recordCheck("Lotte", 4, 4, 1, at(15, 11)); // only ever on the second
    twee.history.recordCheck("Lot", 4, 1, 1, at(15, 12));
    ASSERT_TRUE(een.deel());
    ASSERT_TRUE(twee.deel());

    // The teacher tidies the list on the first computer.
    ScriptedDialogs dialogs;
    frmVoortgang page(een.history, dialogs);
    page.setKlasMap(&een.klas);
    const int ja = 0;
    page.toonKind("Ema");
    dialogs.inputAnswers.push_back(QString("Emma"));
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdHernoemen->click();
    page.toonKind("Lot"); // merged into a child of the other computer
    dialogs.inputAnswers.push_back(QString("lotte"));
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdSamenvoegen->click();
    page.toonKind("Noor");
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdVerwijderen->click();
    EXPECT_EQ(ui(page).cboKind->count(), 2);
    EXPECT_EQ(een.history.names(), QStringList({"Emma"}));

    // Noor plays again on the second computer afterwards: that is a new start, kept.
    twee.history.recordCheck("Noor", 6, 6, 1, QDateTime::currentDateTime().addSecs(60));

    const KlasMap::Klas klas = twee.klas.lees(twee.history);
    EXPECT_TRUE(klas.overgeslagen.isEmpty());
    EXPECT_EQ(namesOf(klas.rows), QStringList({"Emma", "Lotte", "Noor"}));
    int emma = 0, lotte = 0, noor = 0;
    for (const HistoryRow& r : klas.rows) {
        emma += r.naam == "Emma";
        lotte += r.naam == "Lotte";
        noor += r.naam == "Noor";
    }
    EXPECT_EQ(emma, 2);  // from both computers
    EXPECT_EQ(lotte, 2); // Lotte's and Lot's
    EXPECT_EQ(noor, 1);  // the removal took the rows before it, on both
    // The second computer's own history is as it played it.
    EXPECT_EQ(twee.history.names().size(), 4);
    EXPECT_EQ(twee.history.rows("ema").size(), 1);
}

// A child's grow-along count and its own picture travel: the stand saved last on any computer
// is the one found, and it carries the picture.
TEST(KlasMap, GrowAlongCountsTravelThroughTheClassFolder)
{
    QTemporaryDir map;
    Computer een(map.path(), "pc1-anna"), twee(map.path(), "pc2-bert");
    GroeiStanden eenGroei(een.groei()), tweeGroei(twee.groei());
    eenGroei.setKlasMap(map.path(), een.klas.groeiCopy());
    tweeGroei.setKlasMap(map.path(), twee.klas.groeiCopy());

    ASSERT_TRUE(eenGroei.bewaar("Mila", {5, 1, 0}, groei::GroeitMee));
    EXPECT_EQ(tweeGroei.stand("Mila").wagens, groei::Begin); // not shared yet
    ASSERT_TRUE(een.deel());
    EXPECT_EQ(tweeGroei.stand("mila"), (groei::Stand{5, 1, 0}));
    EXPECT_EQ(tweeGroei.laatsteKeuze("Mila"), groei::GroeitMee);

    // Mila goes on on the second computer; back on the first, that later stand is hers.
    QThread::msleep(5);
    ASSERT_TRUE(tweeGroei.bewaar("Mila", {6, 0, 1}, groei::GroeitMee));
    ASSERT_TRUE(twee.deel());
    EXPECT_EQ(eenGroei.stand("Mila"), (groei::Stand{6, 0, 1}));
    // Without a class folder each computer has its own.
    EXPECT_EQ(GroeiStanden(een.groei()).stand("Mila"), (groei::Stand{5, 1, 0}));

    // Mila chose her picture on the first computer; the second one knows it, and keeps it
    // with the next stand it saves, which is then the newest.
    QThread::msleep(5);
    ASSERT_TRUE(eenGroei.bewaarBeeld("Mila", 12));
    EXPECT_EQ(eenGroei.stand("Mila"), (groei::Stand{6, 0, 1})); // the newest stand, kept
    ASSERT_TRUE(een.deel());
    EXPECT_EQ(tweeGroei.beeld("MILA"), 12);
    QThread::msleep(5);
    ASSERT_TRUE(tweeGroei.bewaar("Mila", {6, 1, 0}, groei::GroeitMee));
    ASSERT_TRUE(twee.deel());
    EXPECT_EQ(eenGroei.beeld("Mila"), 12);
    EXPECT_EQ(eenGroei.stand("Mila"), (groei::Stand{6, 1, 0}));
}

// The copy is replaced whole: a copy killed at any moment leaves the one before, intact.
TEST(KlasMap, ACopyKilledHalfWayLeavesAWholeFile)
{
    QTemporaryDir map;
    Computer een(map.path(), "pc1-anna");
    QVector<HistoryRow> rows;
    for (int i = 0; i < 20000; ++i)
        rows.append({QString("kind%1").arg(i % 25), at(14, 9).addSecs(i), 4, i % 5, 1 + i % 9});
    ASSERT_TRUE(een.history.recordChecks(rows));
    ASSERT_TRUE(een.deel());
    const QString copy = een.klas.historyCopy();

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess sharer;
        sharer.start(KLAS_SHARER, {een.dir.path(), map.path(), "pc1-anna"});
        ASSERT_TRUE(sharer.waitForStarted());
        QThread::msleep(QRandomGenerator::global()->bounded(5, 120));
        ::kill(pid_t(sharer.processId()), SIGKILL);
        sharer.waitForFinished();

        const QString connection = QString("heel-%1").arg(round);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
            db.setDatabaseName(copy);
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
            EXPECT_EQ(q.value(0).toString(), "ok");
            ASSERT_TRUE(q.exec("SELECT count(*) FROM controle") && q.next());
            EXPECT_EQ(q.value(0).toInt(), 20000);
        }
        QSqlDatabase::removeDatabase(connection);
    }
    // What a killed copy left behind is never read as a computer's history, and the next
    // copy clears it.
    Computer juf(map.path(), "pc3-juf");
    EXPECT_TRUE(juf.klas.lees(juf.history).overgeslagen.isEmpty());
    ASSERT_TRUE(een.deel());
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"pc1-anna.geschiedenis.sqlite"}));
}

// A name change the class folder cannot keep is not made here either: the other computers
// would bring the old name back.
TEST(KlasMap, AChangeTheClassFolderCannotKeepIsNotMade)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("bestand"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder's parent should be
    blocker.close();
    Computer een(dir.filePath("bestand/klas"), "pc1-anna");
    een.history.recordCheck("Ema", 4, 2, 1, at(14, 9));
    een.history.recordCheck("Noor", 4, 2, 1, at(14, 10));
    ScriptedDialogs dialogs;
    frmVoortgang page(een.history, dialogs);
    page.setKlasMap(&een.klas);
    EXPECT_TRUE(ui(page).lblMelding->text().contains("is niet te vinden: alleen deze computer wordt getoond"))
        << ui(page).lblMelding->text().toStdString();
    page.toonKind("Ema");
    dialogs.inputAnswers.push_back(QString("Emma"));
    dialogs.questionAnswers.push_back(0);
    ui(page).cmdHernoemen->click();
    page.toonKind("Noor");
    dialogs.questionAnswers.push_back(0);
    ui(page).cmdVerwijderen->click();
    EXPECT_TRUE(ui(page).lblMelding->text().startsWith("Dat is niet gelukt"))
        << ui(page).lblMelding->text().toStdString();
    EXPECT_EQ(een.history.names(), QStringList({"Noor", "Ema"}));
}
