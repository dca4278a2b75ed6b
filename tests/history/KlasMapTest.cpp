// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioTestSupport.h"
#include "history/KlasDeler.h"
#include "history/KlasLezer.h"
#include "history/KlasMap.h"
#include "history/frmVoortgang.h"
#include "shell/Draden.h"
#include "shell/Groei.h"
#include "shell/Instellingen.h"
#include "shell/SpelerNaam.h"

#include "support/ScriptedDialogs.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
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

/// Waits until the page has read the class folder (and the child it shows).
bool gelezen(frmVoortgang& page)
{
    return QTest::qWaitFor([&] { return !page.leest(); }, 30000);
}

/// Each child's checks in the class as read from `klas`, by its name as shown.
QMap<QString, qint64> checksOf(const QVector<HistoryDayTotal>& totals)
{
    QMap<QString, qint64> checks;
    for (const HistoryDayTotal& t : totals)
        checks[t.naam] += t.controles;
    return checks;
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
    GroeiStanden eenGroei(een.groei());
    ASSERT_TRUE(eenGroei.bewaar("Mila", {5, 1, 0}, groei::GroeitMee)); // Mila's count travels too
    ASSERT_TRUE(een.deel());
    ASSERT_TRUE(twee.deel());
    EXPECT_TRUE(QFileInfo::exists(map.filePath("pc1-anna.geschiedenis.sqlite")));
    EXPECT_TRUE(QFileInfo::exists(map.filePath("pc2-bert.geschiedenis.sqlite")));
    juf.history.recordCheck("Lotte", 4, 1, 1, at(16, 9)); // the teacher's own computer too

    ScriptedDialogs dialogs;
    frmVoortgang page(juf.history, dialogs);
    EXPECT_EQ(klasNames(page), QStringList()); // one child: that child's page, no class
    page.setKlasMap(&juf.klas);
    ASSERT_TRUE(gelezen(page));
    EXPECT_EQ(klasNames(page), QStringList({"Emma", "Lotte", "Mila", "Noor"}));
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    const QVector<KlasRij>& rows = ui(page).klasModel->rows();
    const auto mila = std::find_if(rows.cbegin(), rows.cend(), [](const KlasRij& r) { return r.naam == "Mila"; });
    ASSERT_NE(mila, rows.cend());
    EXPECT_TRUE(mila->groeitMee);
    EXPECT_EQ(mila->wagensNu, 5);
    EXPECT_TRUE(ui(page).lblMelding->text().isEmpty()) << ui(page).lblMelding->text().toStdString();
    page.toonKind("Emma");
    ASSERT_TRUE(gelezen(page));
    EXPECT_EQ(ui(page).cboKind->currentText(), "Emma");
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKind);
    EXPECT_EQ(ui(page).tblSpellen->rowCount(), 2); // a game on each computer
    // Nothing of another computer's was written: the teacher's history holds Lotte alone.
    EXPECT_EQ(juf.history.names(), QStringList({"Lotte"}));

    // A computer that was away catches up: its later checks reach the class with its next copy.
    een.history.recordCheck("Sam", 4, 4, 1, at(16, 10));
    page.laad();
    ASSERT_TRUE(gelezen(page));
    EXPECT_FALSE(klasNames(page).contains("Sam"));
    ASSERT_TRUE(een.deel());
    page.laad();
    ASSERT_TRUE(gelezen(page));
    EXPECT_TRUE(klasNames(page).contains("Sam"));

    // Every check of the class as CSV, written history by history off the window's thread,
    // each with the child's name as shown.
    QTemporaryDir out;
    page.setChooseFile([&](const QString&, const QString&) { return out.filePath("klas.csv"); });
    ui(page).cmdKlasBewaren->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui(page).lblMelding->text().contains("staat in"); }, 30000))
        << ui(page).lblMelding->text().toStdString();
    QMap<QString, int> perKind;
    const QList<QByteArray> lines = audiotest::readFile(out.filePath("klas.csv")).trimmed().split('\n');
    for (const QByteArray& line : lines.mid(1)) {
        const QString text = QString::fromUtf8(line);
        ++perKind[text.left(text.indexOf(QRegularExpression("[,;]")))];
    }
    EXPECT_TRUE(lines.value(0).startsWith("naam"));
    EXPECT_EQ(perKind, (QMap<QString, int>{{"Emma", 2}, {"Lotte", 1}, {"Mila", 1}, {"Noor", 1}, {"Sam", 1}}));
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
        ASSERT_TRUE(gelezen(page));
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
    ASSERT_TRUE(gelezen(page));
    const int ja = 0;
    page.toonKind("Ema");
    ASSERT_TRUE(gelezen(page));
    dialogs.inputAnswers.push_back(QString("Emma"));
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdHernoemen->click();
    ASSERT_TRUE(gelezen(page));
    page.toonKind("Lot"); // merged into a child of the other computer
    ASSERT_TRUE(gelezen(page));
    dialogs.inputAnswers.push_back(QString("lotte"));
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdSamenvoegen->click();
    ASSERT_TRUE(gelezen(page));
    page.toonKind("Noor");
    ASSERT_TRUE(gelezen(page));
    dialogs.questionAnswers.push_back(ja);
    ui(page).cmdVerwijderen->click();
    ASSERT_TRUE(gelezen(page));
    EXPECT_EQ(ui(page).cboKind->count(), 2);
    EXPECT_EQ(een.history.names(), QStringList({"Emma"}));

    // Noor plays again on the second computer afterwards: that is a new start, kept.
    twee.history.recordCheck("Noor", 6, 6, 1, QDateTime::currentDateTime().addSecs(60));

    const KlasMap::Klas klas = twee.klas.lees(twee.history.path());
    EXPECT_TRUE(klas.overgeslagen.isEmpty());
    const QMap<QString, qint64> checks = checksOf(klas.totals);
    EXPECT_EQ(checks.keys(), QStringList({"Emma", "Lotte", "Noor"}));
    EXPECT_EQ(checks.value("Emma"), 2);  // from both computers
    EXPECT_EQ(checks.value("Lotte"), 2); // Lotte's and Lot's
    EXPECT_EQ(checks.value("Noor"), 1);  // the removal took the rows before it, on both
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
    EXPECT_TRUE(juf.klas.lees(juf.history.path()).overgeslagen.isEmpty());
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
    ASSERT_TRUE(gelezen(page));
    EXPECT_TRUE(ui(page).lblMelding->text().contains("is niet te vinden: alleen deze computer wordt getoond"))
        << ui(page).lblMelding->text().toStdString();
    page.toonKind("Ema");
    ASSERT_TRUE(gelezen(page));
    dialogs.inputAnswers.push_back(QString("Emma"));
    dialogs.questionAnswers.push_back(0);
    ui(page).cmdHernoemen->click();
    ASSERT_TRUE(gelezen(page));
    page.toonKind("Noor");
    ASSERT_TRUE(gelezen(page));
    dialogs.questionAnswers.push_back(0);
    ui(page).cmdVerwijderen->click();
    ASSERT_TRUE(gelezen(page));
    EXPECT_TRUE(ui(page).lblMelding->text().startsWith("Dat is niet gelukt"))
        << ui(page).lblMelding->text().toStdString();
    EXPECT_EQ(een.history.names(), QStringList({"Noor", "Ema"}));
}

namespace {
/// A history file of an older program (schema 2: no keys, no second tries) with `rows`.
void oudeGeschiedenis(const QString& path, const QVector<HistoryRow>& rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "oud");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE controle (id INTEGER PRIMARY KEY, naam TEXT NOT NULL, tijdstip TEXT NOT NULL,"
                           " wagens INTEGER NOT NULL, juist INTEGER NOT NULL, oefening INTEGER NOT NULL)"));
        ASSERT_TRUE(q.exec("CREATE INDEX controle_naam ON controle (naam, id)"));
        for (const HistoryRow& r : rows) {
            q.prepare("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening) VALUES (?, ?, ?, ?, ?)");
            for (const QVariant& v : QVariantList{r.naam, HistoryStore::timeText(r.tijdstip), r.wagens, r.juist, r.oefening})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(q.exec("PRAGMA user_version = 2"));
        db.close();
    }
    QSqlDatabase::removeDatabase("oud");
}

QByteArray namenRegel(const char* soort, const QString& tijd, const char* van, const char* naar = nullptr)
{
    QByteArray line = QByteArray("{\"versie\":1,\"soort\":\"") + soort + "\",\"tijd\":\"" + tijd.toUtf8()
                      + "\",\"van\":\"" + van + "\"";
    if (naar)
        line += QByteArray(",\"naar\":\"") + naar + "\"";
    return line + "}\n";
}

void schrijf(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

// The class is added up from each computer's totals, with the name changes applied to the
// totals as they would be to every row: a rename or merge moves all of a child's checks, a
// removal those recorded up to its time (compared as moments, whatever the offsets), changes
// follow one another in time, and a change dated more than a few minutes ahead of this clock
// waits. A child's own rows, read from each history, agree with the totals. Histories of an
// older program (without keys) and rows an older program added without a key count too.
TEST(KlasMap, NameChangesApplyToTheTotalsAsToEveryRow)
{
    QTemporaryDir map;
    Computer juf(map.path(), "pc3-juf"), een(map.path(), "pc1-anna");
    juf.history.recordCheck("emma", 4, 3, 1, at(15, 9));
    juf.history.recordCheck("Noor", 4, 3, 1, at(14, 10));
    juf.history.recordCheck("Noor", 4, 2, 1, at(16, 10));
    een.history.recordCheck("Ema", 4, 1, 1, at(14, 9));
    een.history.recordCheck("Ema", 4, 2, 2, at(14, 9, 1));
    een.history.recordCheck("Lotte", 6, 5, 1, at(15, 11));
    een.history.recordCheck("Lot", 6, 4, 1, at(15, 12));
    ASSERT_TRUE(een.deel());
    oudeGeschiedenis(map.filePath("pc4-oud.geschiedenis.sqlite"),
                     {{"EMA", at(13, 9), 4, 4, 1}, {"Noor", at(13, 10), 4, 1, 1}});
    {
        QTemporaryDir los;
        {
            HistoryStore store(los.path());
            store.recordCheck("Lot", 4, 2, 1, at(16, 8));
            store.recordCheck("Mila", 4, 4, 1, at(16, 9));
        }
        const QString file = QDir(los.path()).filePath(HistoryStore::FileName);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "los");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec("UPDATE controle SET sleutel = NULL WHERE naam = 'Lot'"));
            QSqlQuery(db).exec("PRAGMA journal_mode=DELETE");
            db.close();
        }
        QSqlDatabase::removeDatabase("los");
        ASSERT_TRUE(QFile::copy(file, map.filePath("pc5-los.geschiedenis.sqlite")));
    }
    const QDateTime nu(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC);
    const QString voorbij = "2026-12-12T10:00:00.000Z", daarna = "2026-12-12T11:00:00.000Z";

    const struct {
        const char* what;
        QByteArray namen;
        QMap<QString, qint64> checks;
        int toekomst = 0;
    } cases[] = {
        {"no changes", {}, {{"EMA", 3}, {"emma", 1}, {"Noor", 3}, {"Lotte", 1}, {"Lot", 2}, {"Mila", 1}}},
        {"a rename and a merge",
         namenRegel("hernoemd", voorbij, "ema", "Emma") + namenRegel("samengevoegd", daarna, "Lot", "Lotte"),
         {{"Emma", 4}, {"Noor", 3}, {"Lotte", 3}, {"Mila", 1}}},
        {"removals up to a moment",
         // Noor's rows before the 15th; Mila's row at 09:00+01:00 is 08:00Z, taken; Lot's all.
         namenRegel("verwijderd", "2026-12-15T09:00:00.000Z", "noor")
             + namenRegel("verwijderd", "2026-12-16T08:00:00.000Z", "MILA")
             + namenRegel("verwijderd", "2026-12-16T07:00:00.000Z", "Lot"),
         {{"EMA", 3}, {"emma", 1}, {"Noor", 1}, {"Lotte", 1}}},
        {"renames one after the other, then a removal",
         namenRegel("hernoemd", voorbij, "Ema", "Emma") + namenRegel("hernoemd", daarna, "Emma", "Emmy")
             + namenRegel("verwijderd", "2026-12-14T08:30:00.000Z", "Emmy"),
         {{"Emmy", 1}, {"Noor", 3}, {"Lotte", 1}, {"Lot", 2}, {"Mila", 1}}},
        {"a rename undone",
         namenRegel("hernoemd", daarna, "Lotje", "Lot") + namenRegel("hernoemd", voorbij, "Lot", "Lotje"),
         {{"EMA", 3}, {"emma", 1}, {"Noor", 3}, {"Lotte", 1}, {"Lot", 2}, {"Mila", 1}}},
        {"a removal dated later waits; one a few minutes ahead does not",
         namenRegel("verwijderd", nu.addSecs(3600).toString(Qt::ISODateWithMs), "Noor")
             + namenRegel("verwijderd", nu.addSecs(300).toString(Qt::ISODateWithMs), "Mila"),
         {{"EMA", 3}, {"emma", 1}, {"Noor", 3}, {"Lotte", 1}, {"Lot", 2}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        schrijf(map.filePath("pc2-bert.namen"), c.namen);
        const KlasMap::Klas klas = juf.klas.lees(juf.history.path(), nu);
        EXPECT_TRUE(klas.overgeslagen.isEmpty());
        EXPECT_EQ(checksOf(klas.totals), c.checks);
        const KlasMap::Namen namen = juf.klas.leesNamen(nu);
        EXPECT_EQ(namen.toekomst.size(), c.toekomst);
        const NaamPlan plan(namen.toegepast);
        for (auto it = c.checks.cbegin(); it != c.checks.cend(); ++it) {
            qint64 rows = klaslezen::leesRijen(juf.history.path(), plan, SpelerNaam::sleutel(it.key()), false).size();
            for (const QString& copy : juf.klas.kopieen())
                rows += klaslezen::leesRijen(copy, plan, SpelerNaam::sleutel(it.key()), true).size();
            EXPECT_EQ(rows, it.value()) << it.key().toStdString();
        }
    }
    // Nothing was written anywhere but the file of name changes.
    EXPECT_EQ(juf.history.names().size(), 2);
}

// Every name change of the class is listed on the page with the computer and account that
// wrote it; one dated in the future is listed but not applied, and the page says so; one a
// teacher sets aside is no longer applied by any computer. No local row changes.
TEST(KlasMap, EveryNameChangeIsListedAndOneCanBeSetAside)
{
    QTemporaryDir map;
    Computer juf(map.path(), "pc3-juf"), een(map.path(), "pc1-anna");
    een.history.recordCheck("Ema", 4, 1, 1, at(14, 9));
    een.history.recordCheck("Noor", 4, 2, 1, at(14, 10));
    juf.history.recordCheck("Mila", 4, 2, 1, at(15, 10));
    ASSERT_TRUE(een.deel());
    const QString nu = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString straks = QDateTime::currentDateTimeUtc().addSecs(180).toString(Qt::ISODateWithMs);
    const QByteArray hernoemd = namenRegel("hernoemd", "2026-12-15T10:00:00.000Z", "Ema", "Emma");

    const struct {
        const char* what;
        QList<std::pair<const char*, QByteArray>> files;
        QStringList children;
        QStringList listed; // what, computer, applied: one a change
        const char* said = nullptr;
    } cases[] = {
        {"a rename by another computer",
         {{"pc2-bert.namen", hernoemd}},
         {"Emma", "Mila", "Noor"},
         {"Ema heet Emma|pc2-bert|ja"}},
        {"a removal dated years ahead, by any account",
         {{"boos.namen", namenRegel("verwijderd", "2030-01-01T00:00:00.000Z", "Noor")}},
         {"Ema", "Mila", "Noor"},
         {"Noor verwijderd|boos|nee: gedateerd in de toekomst"},
         "in de klasmap dra"},
        {"a merge a few minutes ahead of this clock",
         {{"pc4-klok.namen", namenRegel("samengevoegd", straks, "Ema", "Noor")}},
         {"Mila", "Noor"},
         {"Ema samengevoegd met Noor|pc4-klok|ja"}},
        {"a change set aside on another computer",
         {{"pc2-bert.namen", hernoemd},
          {"pc5-juf.namen", "{\"versie\":1,\"soort\":\"teruggezet\",\"tijd\":\"" + nu.toUtf8()
                                + "\",\"bestand\":\"pc2-bert.namen\",\"regel\":\"2026-12-15T10:00:00.000Z\"}\n"}},
         {"Ema", "Mila", "Noor"},
         {"Ema heet Emma|pc2-bert|nee: teruggezet"}},
        {"a set-aside naming a file outside the folder",
         {{"pc2-bert.namen", hernoemd},
          {"pc6-pad.namen", "{\"versie\":1,\"soort\":\"teruggezet\",\"tijd\":\"" + nu.toUtf8()
                                + "\",\"bestand\":\"../pc2-bert.namen\",\"regel\":\"2026-12-15T10:00:00.000Z\"}\n"}},
         {"Emma", "Mila", "Noor"},
         {"Ema heet Emma|pc2-bert|ja"},
         "pc6-pad.namen in de klasmap is geen bestand van Wagonella"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [file, text] : c.files)
            schrijf(map.filePath(file), text);
        ScriptedDialogs dialogs;
        frmVoortgang page(juf.history, dialogs);
        page.setKlasMap(&juf.klas);
        ASSERT_TRUE(gelezen(page));
        EXPECT_EQ(klasNames(page), c.children);
        QStringList listed;
        for (int r = 0; r < ui(page).tblNamen->rowCount(); ++r)
            listed << QStringList{ui(page).tblNamen->item(r, 1)->text(), ui(page).tblNamen->item(r, 2)->text(),
                                  ui(page).tblNamen->item(r, 3)->text()}
                          .join('|');
        EXPECT_EQ(listed, c.listed);
        if (c.said) {
            EXPECT_TRUE(ui(page).lblMelding->text().contains(c.said)) << ui(page).lblMelding->text().toStdString();
        }
        for (const auto& [file, text] : c.files)
            QFile::remove(map.filePath(file));
    }
    EXPECT_EQ(juf.history.names(), QStringList({"Mila"}));
    EXPECT_EQ(een.history.names(), QStringList({"Noor", "Ema"}));

    // The teacher sets a rename aside on her computer: it is kept in her own file of name
    // changes, and every computer reads it.
    schrijf(map.filePath("pc2-bert.namen"), hernoemd);
    ScriptedDialogs dialogs;
    frmVoortgang page(juf.history, dialogs);
    page.setKlasMap(&juf.klas);
    ASSERT_TRUE(gelezen(page));
    ASSERT_EQ(ui(page).tblNamen->rowCount(), 1);
    EXPECT_FALSE(ui(page).cmdTerugzetten->isEnabled());
    ui(page).tblNamen->selectRow(0);
    ASSERT_TRUE(ui(page).cmdTerugzetten->isEnabled());
    dialogs.questionAnswers.push_back(1); // "Nee" first: nothing happens
    ui(page).cmdTerugzetten->click();
    EXPECT_FALSE(QFileInfo::exists(juf.klas.namenFile()));
    ui(page).tblNamen->selectRow(0);
    dialogs.questionAnswers.push_back(0);
    ui(page).cmdTerugzetten->click();
    ASSERT_TRUE(gelezen(page));
    EXPECT_EQ(klasNames(page), QStringList({"Ema", "Mila", "Noor"}));
    EXPECT_EQ(ui(page).tblNamen->item(0, 3)->text(), "nee: teruggezet");
    EXPECT_TRUE(audiotest::readFile(juf.klas.namenFile()).contains("\"bestand\":\"pc2-bert.namen\""));
    EXPECT_EQ(checksOf(een.klas.lees(een.history.path()).totals),
              (QMap<QString, qint64>{{"Ema", 1}, {"Noor", 1}}));
}

// A copy that takes long to read does not hold up the page: it shows what was read, says what
// it still reads, and fills in the rest when the copy comes. A page closed meanwhile does not
// wait for it.
TEST(KlasMap, ASlowCopyDoesNotHoldUpThePage)
{
    QTemporaryDir map;
    Computer juf(map.path(), "pc3-juf"), een(map.path(), "pc1-anna"), twee(map.path(), "pc2-bert");
    juf.history.recordCheck("Lotte", 4, 4, 1, at(14, 9));
    een.history.recordCheck("Mila", 4, 4, 1, at(14, 10));
    twee.history.recordCheck("Noor", 4, 4, 1, at(14, 11));
    ASSERT_TRUE(een.deel());
    ASSERT_TRUE(twee.deel());
    const auto stalled = [&](std::shared_future<void> los) {
        return [los](const QString& path) {
            if (path.endsWith("pc2-bert.geschiedenis.sqlite"))
                los.wait();
        };
    };

    ScriptedDialogs dialogs;
    frmVoortgang page(juf.history, dialogs);
    page.setKlasMap(&juf.klas);
    std::promise<void> verder;
    ui(page).klasLezer->voorKopie = stalled(verder.get_future().share());
    page.laad();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return klasNames(page) == QStringList({"Lotte", "Mila"}) && ui(page).lblMelding->text().contains("pc2-bert");
    }, 30000)) << ui(page).lblMelding->text().toStdString();
    EXPECT_TRUE(page.leest());
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    EXPECT_TRUE(ui(page).lblMelding->text().contains("Nog aan het lezen: pc2-bert.geschiedenis.sqlite (nog 1 bestand"))
        << ui(page).lblMelding->text().toStdString();
    verder.set_value();
    ASSERT_TRUE(gelezen(page));
    EXPECT_EQ(klasNames(page), QStringList({"Lotte", "Mila", "Noor"}));
    EXPECT_FALSE(ui(page).lblMelding->text().contains("Nog aan het lezen"));

    const int letGo = draden::losgelatenAantal();
    std::promise<void> nooit;
    {
        frmVoortgang closed(juf.history, dialogs);
        closed.setKlasMap(&juf.klas);
        ui(closed).klasLezer->voorKopie = stalled(nooit.get_future().share());
        closed.laad();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui(closed).lblMelding->text().contains("pc2-bert"); }, 30000));
    }
    EXPECT_EQ(draden::losgelatenAantal(), letGo + 1);
    nooit.set_value(); // the thread let go ends on its own
}

// The copies to the class folder are made on a thread of their own: one that stalls holds up
// neither the one who asks for it nor the end, which lets the thread go; copies asked for
// meanwhile are made once after it, and a failed copy is told.
TEST(KlasMap, ACopyThatStallsHoldsUpNothing)
{
    {
        std::promise<void> verder;
        const std::shared_future<void> los = verder.get_future().share();
        std::atomic<int> begonnen{0};
        KlasDeler deler([&] {
            ++begonnen;
            los.wait();
            return true;
        });
        deler.deel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return begonnen == 1; }, 30000));
        EXPECT_TRUE(deler.bezig());
        deler.deel();
        deler.deel();
        verder.set_value();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !deler.bezig(); }, 30000));
        EXPECT_EQ(begonnen, 2);
        EXPECT_FALSE(deler.mislukt());
    }
    {
        KlasDeler deler([] { return false; });
        EXPECT_FALSE(deler.mislukt());
        deler.deel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !deler.bezig(); }, 30000));
        EXPECT_TRUE(deler.mislukt());
    }
    const int letGo = draden::losgelatenAantal();
    std::promise<void> nooit;
    const std::shared_future<void> los = nooit.get_future().share();
    auto begonnen = std::make_shared<std::atomic<bool>>(false);
    auto deler = std::make_unique<KlasDeler>([los, begonnen] {
        *begonnen = true;
        los.wait();
        return true;
    });
    deler->deel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return begonnen->load(); }, 30000));
    deler.reset();
    EXPECT_EQ(draden::losgelatenAantal(), letGo + 1);
    nooit.set_value(); // the thread let go ends on its own
}

// The game reads the other computers' grow-along counts from a local mirror that the copying
// thread brings up to date: this computer's own copy, hidden files and ones too big stay out,
// and a copy gone from the class folder goes from the mirror too.
TEST(KlasMap, TheGameReadsTheOtherComputersCountsFromALocalMirror)
{
    QTemporaryDir map;
    Computer een(map.path(), "pc1-anna"), twee(map.path(), "pc2-bert");
    GroeiStanden tweeGroei(twee.groei());
    ASSERT_TRUE(tweeGroei.bewaar("Mila", {6, 0, 1}, groei::GroeitMee));
    ASSERT_TRUE(twee.deel());
    schrijf(map.filePath("pc1-anna.groei.ini"), "[kind_6d696c61]\nwagens=2\n");
    schrijf(map.filePath(".pc3-verborgen.groei.ini"), "x");
    schrijf(map.filePath("pc4-groot.groei.ini"), "x");
    ASSERT_TRUE(QFile(map.filePath("pc4-groot.groei.ini")).resize(instellingen::MaxGrootte + 1));
    const QString spiegel = een.dir.filePath("spiegel");
    ASSERT_TRUE(KlasDeler::spiegelGroei(een.klas, spiegel));
    EXPECT_EQ(QDir(spiegel).entryList(QDir::Files | QDir::Hidden), QStringList({"pc2-bert.groei.ini"}));
    GroeiStanden eenGroei(een.groei());
    eenGroei.setKlasMap(spiegel, {});
    EXPECT_EQ(eenGroei.stand("mila"), (groei::Stand{6, 0, 1}));

    QFile::remove(map.filePath("pc2-bert.groei.ini"));
    ASSERT_TRUE(KlasDeler::spiegelGroei(een.klas, spiegel));
    EXPECT_TRUE(QDir(spiegel).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(eenGroei.stand("mila").wagens, groei::Begin);
}
