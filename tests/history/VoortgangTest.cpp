// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/frmVoortgang.h"
#include "history/KlasOverzicht.h"
#include "shell/Groei.h"

#include "support/CsvReader.h"
#include "support/FullDisk.h"
#include "support/ScriptedDialogs.h"
#include "support/Ui.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::OffsetFromUTC, 3600);
}

const QString kMaelle = QString::fromUtf8("Maëlle, \"Kleine\"");

/// Three children: Mila's two days and three games, Noor's sixteen days, and a name to quote.
struct Fixture {
    QTemporaryDir dir;
    HistoryStore store{dir.path()};
    ScriptedDialogs dialogs;

    Fixture()
    {
        const struct {
            int day, minute, wagens, juist, oefening;
        } mila[] = {
            {14, 0, 4, 2, 1}, {14, 1, 4, 3, 2}, {14, 2, 4, 4, 3}, // 9 of 12: 75 %
            {15, 0, 4, 1, 1},                                   // 1 of 4: 25 %
            {15, 5, 6, 3, 1}, {15, 6, 6, 5, 2}, {15, 7, 6, 6, 3}, // 14 of 18: 78 %
        };
        for (int d = 1; d <= 16; ++d)
            store.recordCheck("Noor", 4, d % 5, 1, at(11, d, 16));
        for (const auto& r : mila)
            store.recordCheck("Mila", r.wagens, r.juist, r.oefening, at(12, r.day, 9, r.minute));
        store.recordCheck(kMaelle, 6, 2, 1, at(12, 15, 11, 30));
        store.recordCheck("Mila", 6, 6, 4, at(12, 15, 11, 31)); // Mila played last
    }
};

QList<QLineSeries*> lines(QChartView* view)
{
    QList<QLineSeries*> result;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->type() == QAbstractSeries::SeriesTypeLine)
            result << static_cast<QLineSeries*>(s);
    return result;
}

// The points of the lines of one wagon count; a break between two lines shows as NaN.
QList<QPointF> points(QChartView* view, const QString& name)
{
    QList<QPointF> result;
    for (QLineSeries* s : lines(view))
        if (s->name() == name) {
            if (!result.isEmpty())
                result << QPointF(qQNaN(), qQNaN());
            result << s->points();
        }
    return result;
}

QStringList seriesNames(QChartView* view)
{
    QStringList names;
    for (QLineSeries* s : lines(view))
        if (!names.contains(s->name()))
            names << s->name();
    return names;
}

/// The default locale for one test.
struct LocaleFor {
    explicit LocaleFor(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleFor() { QLocale::setDefault(m_was); }
    QLocale m_was;
};

QStringList categories(QChartView* view)
{
    const auto axes = view->chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? QStringList() : static_cast<QBarCategoryAxis*>(axes[0])->categories();
}

QList<qreal> bars(QChartView* view)
{
    QList<qreal> values;
    const auto series = view->chart()->series();
    if (series.size() == 1)
        for (QBarSet* set : static_cast<QBarSeries*>(series[0])->barSets())
            for (int i = 0; i < set->count(); ++i)
                values << set->at(i);
    return values;
}

QStringList tableRow(QTableWidget* table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return cells;
}
} // namespace

TEST(Voortgang, ShowsTheChildWhoPlayedLastWithSeriesPerWagonCount)
{
    Fixture f;
    frmVoortgang page(f.store, f.dialogs);
    page.resize(1366, 768);
    page.show();
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas); // more than one child
    page.toonKind("mila");

    QStringList listed;
    for (int i = 0; i < ui(page).cboKind->count(); ++i)
        listed << ui(page).cboKind->itemText(i);
    EXPECT_EQ(listed, QStringList({kMaelle, "Mila", "Noor"}));
    EXPECT_EQ(ui(page).cboKind->currentText(), "Mila");
    EXPECT_EQ(ui(page).stack->currentIndex(), 1);

    EXPECT_EQ(seriesNames(ui(page).chtJuist), QStringList({"4 wagens", "6 wagens"}));
    EXPECT_EQ(points(ui(page).chtJuist, "4 wagens"), QList<QPointF>({{0, 75}, {1, 25}}));
    EXPECT_EQ(points(ui(page).chtJuist, "6 wagens"), QList<QPointF>({{1, 83}})); // 20 of 24
    const QStringList days = categories(ui(page).chtJuist);
    ASSERT_EQ(days.size(), 2);
    EXPECT_TRUE(days[0].contains("14")) << days[0].toStdString();
    EXPECT_TRUE(days[1].contains("15")) << days[1].toStdString();
    EXPECT_EQ(categories(ui(page).chtOefeningen), days);
    EXPECT_EQ(bars(ui(page).chtOefeningen), QList<qreal>({3, 5}));

    ASSERT_EQ(ui(page).tblSpellen->rowCount(), 3);
    EXPECT_EQ(
        tableRow(ui(page).tblSpellen, 0).mid(1), QStringList({"6", "4", "20 van 24  (83 %)"}));
    EXPECT_EQ(tableRow(ui(page).tblSpellen, 1).mid(1), QStringList({"4", "1", "1 van 4  (25 %)"}));
    EXPECT_EQ(tableRow(ui(page).tblSpellen, 2).mid(1), QStringList({"4", "3", "9 van 12  (75 %)"}));
    EXPECT_TRUE(tableRow(ui(page).tblSpellen, 0)[0].contains("09:05"));

    // Another child: only the last days played are drawn.
    page.toonKind("Noor");
    const QList<QPointF> noor = points(ui(page).chtJuist, "4 wagens");
    ASSERT_EQ(noor.size(), frmVoortgang::MaxDays);
    EXPECT_EQ(noor.first(), QPointF(0, 75)); // 3 November: 3 of 4
    EXPECT_EQ(noor.last(), QPointF(13, 25)); // 16 November: 1 of 4
    EXPECT_EQ(seriesNames(ui(page).chtJuist), QStringList({"4 wagens"}));
    EXPECT_EQ(bars(ui(page).chtOefeningen), QList<qreal>(frmVoortgang::MaxDays, 1));
    EXPECT_EQ(ui(page).tblSpellen->rowCount(), frmVoortgang::MaxGames);
}

TEST(Voortgang, EmptyHistoryShowsAFriendlyMessage)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    ScriptedDialogs dialogs;
    frmVoortgang page(store, dialogs);
    page.show();
    EXPECT_EQ(ui(page).stack->currentIndex(), 0);
    EXPECT_TRUE(ui(page).lblLeeg->isVisible());
    EXPECT_TRUE(ui(page).lblLeeg->text().startsWith("Er is nog niet gespeeld."));
    EXPECT_FALSE(ui(page).cboKind->isVisible());
    EXPECT_FALSE(ui(page).cmdBewaren->isVisible());
}

TEST(Voortgang, ExportWritesTheChildsRowsAsCsv)
{
    Fixture f;
    const LocaleFor english(QLocale(QLocale::English, QLocale::UnitedStates));
    frmVoortgang page(f.store, f.dialogs);
    QTemporaryDir out;
    QString suggested;
    QString answer = out.filePath("maelle.csv");
    page.setChooseFile([&](const QString& s, const QString&) {
        suggested = s;
        return answer;
    });
    page.toonKind(kMaelle);
    ui(page).cmdBewaren->click();
    EXPECT_TRUE(suggested.endsWith(QString::fromUtf8("Wagonella - Maëlle, _Kleine_.csv")))
        << suggested.toStdString();
    // The dialog opens in the user's documents, never where the program was started.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QFileInfo(suggested).absolutePath(),
              QFileInfo(documents).isDir() ? documents : QDir::homePath());
    QFile maelle(answer);
    ASSERT_TRUE(maelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(maelle.readAll().toStdString(),
              "naam,tijdstip,wagens,juist,oefening,lokale tijd,tweede kans\r\n\"Ma\xc3\xab"
              "lle, \"\"Kleine\"\"\",2026-12-15T10:30:00Z,6,2,1,"
                  + HistoryStore::timeText(at(12, 15, 11, 30).toLocalTime()).toStdString() + ",0\r\n");
    EXPECT_TRUE(ui(page).lblMelding->text().contains(answer));

    // Mila's file holds her rows, one line each, in order.
    page.toonKind("Mila");
    answer = out.filePath("mila.csv");
    ui(page).cmdBewaren->click();
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), out.path()); // where the last one went
    QFile mila(answer);
    ASSERT_TRUE(mila.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = mila.readAll().split('\n');
    const QVector<HistoryRow> rows = f.store.rows("Mila");
    ASSERT_EQ(lines.size(), rows.size() + 2); // header, rows, and the empty rest after the last
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QList<QByteArray> cells = lines[i + 1].trimmed().split(',');
        ASSERT_EQ(cells.size(), 7);
        EXPECT_EQ(cells[0], "Mila");
        EXPECT_EQ(QDateTime::fromString(cells[1], Qt::ISODate), rows[i].tijdstip);
        EXPECT_EQ(QDateTime::fromString(cells[5], Qt::ISODate), rows[i].tijdstip);
        EXPECT_EQ(cells[2].toInt(), rows[i].wagens);
        EXPECT_EQ(cells[3].toInt(), rows[i].juist);
        EXPECT_EQ(cells[4].toInt(), rows[i].oefening);
    }

    // Cancelled: nothing written, nothing said. A place that cannot be written: said kindly.
    answer.clear();
    ui(page).lblMelding->clear();
    ui(page).cmdBewaren->click();
    EXPECT_TRUE(ui(page).lblMelding->text().isEmpty());
    answer = out.filePath("bestaat/niet/mila.csv");
    ui(page).cmdBewaren->click();
    EXPECT_TRUE(ui(page).lblMelding->text().startsWith("Bewaren is niet gelukt"))
        << ui(page).lblMelding->text().toStdString();
}

namespace {
QStringList shownNames(const frmVoortgang& page)
{
    QStringList names;
    for (int r = 0; r < ui(page).klasSorted->rowCount(); ++r)
        names << ui(page).klasSorted->index(r, KlasModel::Naam).data().toString();
    return names;
}
} // namespace

// More than one child: the page opens on the class, sorts by each column, and a click on a
// child opens its own page.
TEST(Voortgang, ClassOverviewSortsByEachColumnAndOpensAChild)
{
    Fixture f;
    frmVoortgang page(f.store, f.dialogs);
    page.setToday([] { return QDate(2026, 12, 16); });
    page.laad();
    page.resize(1366, 768);
    page.show();
    ASSERT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    EXPECT_FALSE(ui(page).cmdKlas->isVisible());

    const QString noor = "Noor", mila = "Mila";
    const struct {
        int column;
        QStringList ascending; // ties keep the order of the keys
    } cases[] = {
        {KlasModel::Naam, {kMaelle, mila, noor}},
        {KlasModel::LaatsteDag, {noor, kMaelle, mila}},
        {KlasModel::Treinen, {kMaelle, mila, noor}},   // 1, 8, 16
        {KlasModel::Week, {noor, kMaelle, mila}},      // not played, 33 %, 75 %
        {KlasModel::Totaal, {kMaelle, noor, mila}},    // 33 %, 48 %, 75 %
        {KlasModel::MeesteWagens, {noor, kMaelle, mila}},
        {KlasModel::Verloop, {noor, kMaelle, mila}},   // Noor went down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ui(page).tblKlas->sortByColumn(c.column, Qt::AscendingOrder);
        EXPECT_EQ(shownNames(page), c.ascending);
    }
    ui(page).tblKlas->sortByColumn(KlasModel::Treinen, Qt::DescendingOrder);
    EXPECT_EQ(shownNames(page), QStringList({noor, mila, kMaelle}));
    const auto cell = [&](int row, int column) {
        return ui(page).klasSorted->index(row, column).data().toString();
    };
    EXPECT_EQ(QStringList({cell(0, KlasModel::Treinen), cell(0, KlasModel::Week), cell(0, KlasModel::Totaal),
                           cell(0, KlasModel::MeesteWagens)}),
              QStringList({"16", QString::fromUtf8("–"), "48 %", "4 wagens"}));

    QTest::mouseClick(ui(page).tblKlas->viewport(), Qt::LeftButton, {},
        ui(page).tblKlas->visualRect(ui(page).klasSorted->index(1, KlasModel::Verloop)).center());
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKind);
    EXPECT_EQ(ui(page).cboKind->currentText(), mila);
    EXPECT_EQ(ui(page).tblSpellen->rowCount(), 3);
    ASSERT_TRUE(ui(page).cmdKlas->isVisible());
    ui(page).cmdKlas->click();
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);

    // One child: its own page, and the class a click away.
    QTemporaryDir dir;
    HistoryStore one(dir.path());
    ASSERT_TRUE(one.recordCheck("Lotte", 4, 4, 1));
    frmVoortgang alone(one, f.dialogs);
    EXPECT_EQ(ui(alone).stack->currentIndex(), frmVoortgangUi::PageKind);
    ui(alone).cmdKlas->click();
    EXPECT_EQ(shownNames(alone), QStringList({"Lotte"}));
}

// Where a comma is the decimal separator, the class is exported with semicolons, the save
// dialog says so, and a spreadsheet reads back every check and every row of the overview.
TEST(Voortgang, ClassExportReadsBackInADutchSpreadsheet)
{
    Fixture f;
    const LocaleFor dutch(QLocale(QLocale::Dutch, QLocale::Belgium));
    frmVoortgang page(f.store, f.dialogs);
    QTemporaryDir out;
    QString answer, filter;
    page.setChooseFile([&](const QString&, const QString& f) {
        filter = f;
        return answer;
    });
    const auto saved = [&](QPushButton* button, const QString& name) {
        answer = out.filePath(name);
        button->click();
        QFile file(answer);
        return file.open(QIODevice::ReadOnly) ? readCsv(file.readAll(), ';') : QList<QStringList>();
    };

    const QList<QStringList> checks = saved(ui(page).cmdKlasBewaren, "klas.csv");
    EXPECT_TRUE(filter.contains("puntkomma")) << filter.toStdString();
    const QVector<HistoryRow> rows = f.store.allRows();
    ASSERT_EQ(rows.size(), 25);
    ASSERT_EQ(checks.size(), rows.size() + 1);
    EXPECT_EQ(checks[0], QStringList({"naam", "tijdstip", "wagens", "juist", "oefening", "lokale tijd", "tweede kans"}));
    QStringList children;
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList& c = checks[i + 1];
        ASSERT_EQ(c.size(), 7);
        EXPECT_EQ(c[0], rows[i].naam);
        EXPECT_EQ(QDateTime::fromString(c[1], Qt::ISODate), rows[i].tijdstip);
        EXPECT_EQ(c[3].toInt(), rows[i].juist);
        if (!children.contains(c[0]))
            children << c[0];
    }
    EXPECT_EQ(children, QStringList({kMaelle, "Mila", "Noor"}));

    ui(page).tblKlas->sortByColumn(KlasModel::Totaal, Qt::DescendingOrder);
    const QList<QStringList> overview = saved(ui(page).cmdOverzichtBewaren, "overzicht.csv");
    ASSERT_EQ(overview.size(), 4);
    EXPECT_EQ(overview[1][0], "Mila");
    EXPECT_EQ(overview[2][0], "Noor");
    EXPECT_EQ(overview[3], QStringList({kMaelle, "2026-12-15", "1", overview[3][3], "33", "6", "", "0"}));
    EXPECT_TRUE(ui(page).lblMelding->text().contains(answer));
}

// Renaming, merging and removing a child each ask first, saying what will happen; "Nee"
// changes nothing.
TEST(Voortgang, TidyingTheListAsksFirst)
{
    Fixture f;
    ASSERT_TRUE(f.store.recordCheck("mila ", 4, 1, 1, at(12, 16, 9)));
    frmVoortgang page(f.store, f.dialogs);
    page.toonKind("Mila");
    const auto lastText = [&] { return f.dialogs.shown.isEmpty() ? QString() : f.dialogs.shown.last().text; };

    const int ja = 0, nee = 1;
    // Rename, said "Nee" and then "Ja".
    for (const int answer : {nee, ja}) {
        f.dialogs.inputAnswers.push_back(QString(" Milaatje "));
        f.dialogs.questionAnswers.push_back(answer);
        ui(page).cmdHernoemen->click();
        EXPECT_EQ(f.dialogs.shown.last().buttons, QStringList({"&Ja", "&Nee"}));
        EXPECT_EQ(lastText(), "Mila heet voortaan Milaatje: alle 9 oefeningen van Mila krijgen die "
                              "naam.\nDe top tien blijft zoals hij is.\n\nDoorgaan?");
    }
    EXPECT_EQ(f.store.rows("Mila").size(), 0);
    EXPECT_EQ(f.store.rows("Milaatje").size(), 9);
    EXPECT_EQ(ui(page).cboKind->currentText(), "Milaatje");

    // Merge: the other children are offered; Noor keeps her name and gets Milaatje's rows.
    f.dialogs.inputAnswers.push_back(QString("noor"));
    ui(page).cmdSamenvoegen->click(); // Enter takes "Nee"
    EXPECT_EQ(f.store.names().size(), 3);
    f.dialogs.inputAnswers.push_back(QString("noor"));
    f.dialogs.questionAnswers.push_back(ja);
    ui(page).cmdSamenvoegen->click();
    ASSERT_GE(f.dialogs.shown.size(), 2);
    EXPECT_EQ(f.dialogs.shown[f.dialogs.shown.size() - 2].completions, QStringList({kMaelle, "Noor"}));
    EXPECT_EQ(lastText(), "Milaatje en Noor worden één kind, Noor: alle 9 oefeningen van Milaatje "
                          "komen bij die van Noor, in chronologische volgorde.\nDe top tien blijft "
                          "zoals "
                          "hij is.\n\nDoorgaan?");
    EXPECT_EQ(f.store.names(), QStringList({"Noor", kMaelle}));
    EXPECT_EQ(f.store.rows("Noor").size(), 25);
    EXPECT_EQ(ui(page).cboKind->currentText(), "Noor");

    // A rename onto another child's name is that merge, asked as such.
    page.toonKind(kMaelle);
    f.dialogs.inputAnswers.push_back(QString("NOOR"));
    ui(page).cmdHernoemen->click(); // no answer given: "Nee"
    EXPECT_TRUE(lastText().startsWith(kMaelle + " en Noor worden één kind")) << lastText().toStdString();
    EXPECT_EQ(f.store.names().size(), 2);

    // Remove: Enter takes "Nee"; after "Ja" the rows go, the page goes on with who is left.
    ui(page).cmdVerwijderen->click();
    EXPECT_EQ(f.store.names().size(), 2);
    f.dialogs.questionAnswers.push_back(ja);
    ui(page).cmdVerwijderen->click();
    EXPECT_EQ(lastText(), kMaelle + " verdwijnt uit de voortgang: de enige oefening van " + kMaelle
                              + " wordt gewist, voorgoed.\nDe top tien blijft zoals hij is.\n\nDoorgaan?");
    EXPECT_EQ(f.store.names(), QStringList({"Noor"}));
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKind);
    EXPECT_EQ(ui(page).cboKind->currentText(), "Noor");
}

// Each child's own picture stands before its name in the class overview and the list of
// children, and goes along with a rename; in a merge the child kept keeps its own picture, or
// takes the other's when it has none.
TEST(Voortgang, EachChildsPictureStandsBesideItsNameAndFollowsARenameOrMerge)
{
    Fixture f;
    GroeiStanden standen(f.dir.filePath(GroeiStanden::FileName));
    ASSERT_TRUE(standen.bewaarBeeld("Mila", 3));
    ASSERT_TRUE(standen.bewaarBeeld(kMaelle, 5));
    QVector<QImage> beelden;
    for (int i = 0; i < groei::Beelden; ++i) {
        beelden << QImage(60, 36, QImage::Format_RGB32);
        beelden.last().fill(QColor::fromHsv(i * 12, 255, 255));
    }
    frmVoortgang page(f.store, f.dialogs);
    page.setBeelden(beelden);
    const auto kleurVan = [](const QVariant& icon) {
        const QPixmap p = icon.value<QIcon>().pixmap(QSize(60, 36));
        return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    };
    const auto inLijst = [&](const QString& naam) {
        const int i = ui(page).cboKind->findText(naam);
        return i < 0 ? QColor(Qt::black) : kleurVan(ui(page).cboKind->itemIcon(i));
    };
    const auto inOverzicht = [&](const QString& naam) {
        const KlasModel* model = ui(page).klasModel;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, KlasModel::Naam).data().toString() == naam)
                return kleurVan(model->index(r, KlasModel::Naam).data(Qt::DecorationRole));
        return QColor(Qt::black);
    };
    ASSERT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    EXPECT_EQ(inOverzicht("Mila"), beelden[3].pixelColor(0, 0));
    EXPECT_EQ(inOverzicht(kMaelle), beelden[5].pixelColor(0, 0));
    EXPECT_FALSE(inOverzicht("Noor").isValid()); // none chosen
    EXPECT_EQ(inLijst("Mila"), beelden[3].pixelColor(0, 0));
    EXPECT_FALSE(inLijst("Noor").isValid());

    const int ja = 0;
    page.toonKind("Mila");
    f.dialogs.inputAnswers.push_back(QString("Milaatje"));
    f.dialogs.questionAnswers.push_back(ja);
    ui(page).cmdHernoemen->click();
    EXPECT_EQ(standen.beeld("Milaatje"), 3);
    EXPECT_EQ(inLijst("Milaatje"), beelden[3].pixelColor(0, 0));

    // Noor has none: she takes Milaatje's; then Maëlle's merge leaves it.
    f.dialogs.inputAnswers.push_back(QString("Noor"));
    f.dialogs.questionAnswers.push_back(ja);
    ui(page).cmdSamenvoegen->click();
    EXPECT_EQ(standen.beeld("Noor"), 3);
    page.toonKind(kMaelle);
    f.dialogs.inputAnswers.push_back(QString("Noor"));
    f.dialogs.questionAnswers.push_back(ja);
    ui(page).cmdSamenvoegen->click();
    EXPECT_EQ(f.store.names(), QStringList{"Noor"});
    EXPECT_EQ(standen.beeld("Noor"), 3);
}

// Rows that came in later than they were played (from another computer, a merge) are listed
// by their time: the newest game first.
TEST(Voortgang, LastGamesAreListedByTimeNotByRecording)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    ScriptedDialogs dialogs;
    for (int oefening = 1; oefening <= 2; ++oefening) // the newest game, recorded first
        ASSERT_TRUE(store.recordCheck("Sam", 4, 4, oefening, at(12, 16, 10, oefening)));
    for (int oefening = 1; oefening <= 3; ++oefening) // a game of the day before
        ASSERT_TRUE(store.recordCheck("Sam", 6, 1, oefening, at(12, 15, 9, oefening)));
    frmVoortgang page(store, dialogs);
    page.toonKind("Sam");
    ASSERT_EQ(ui(page).tblSpellen->rowCount(), 2);
    EXPECT_EQ(tableRow(ui(page).tblSpellen, 0).mid(1), QStringList({"4", "2", "8 van 8  (100 %)"}));
    EXPECT_TRUE(tableRow(ui(page).tblSpellen, 0)[0].contains("10:01"));
    EXPECT_EQ(tableRow(ui(page).tblSpellen, 1).mid(1), QStringList({"6", "3", "3 van 18  (17 %)"}));
}

// When the history cannot be read, or a damaged one was set aside, a parent is told so in one
// sentence, and never that nobody played.
TEST(Voortgang, SaysWhatWentWrongInsteadOfNobodyPlayed)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    {
        ASSERT_TRUE(QFile(dir.filePath("geen map")).open(QIODevice::WriteOnly));
        HistoryStore store(dir.filePath("geen map"));
        frmVoortgang page(store, dialogs);
        EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageLeeg);
        EXPECT_TRUE(ui(page).lblLeeg->text().startsWith("De geschiedenis in de map"))
            << ui(page).lblLeeg->text().toStdString();
        EXPECT_FALSE(ui(page).lblLeeg->text().contains("nog niet gespeeld"));
    }
    {
        QFile damaged(dir.filePath("geschiedenis.sqlite"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();
        HistoryStore store(dir.path());
        frmVoortgang page(store, dialogs);
        EXPECT_EQ(ui(page).lblLeeg->text(),
            "Sinds de beschadigde geschiedenis opzijgezet werd, is er nog niet gespeeld.");
        ASSERT_EQ(store.setAsideFiles().size(), 1);
        EXPECT_TRUE(ui(page).lblMelding->text().contains(store.setAsideFiles().first()))
            << ui(page).lblMelding->text().toStdString();
    }
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder is writable for root";
    QTemporaryDir readOnly;
    {
        HistoryStore store(readOnly.path());
        ASSERT_TRUE(store.recordCheck("Mila", 4, 4, 1));
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    HistoryStore store(readOnly.path());
    frmVoortgang page(store, dialogs);
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ui(page).lblLeeg->text().contains("niet geschreven"))
        << ui(page).lblLeeg->text().toStdString();
}

// A history file that may only be read (a copy from another computer, a file locked by the
// school) is read and shown; the page says nothing can be added to it, and nothing is.
TEST(Voortgang, AReadOnlyHistoryIsShownAndSaysItCannotGrow)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only file is writable for root";
    QTemporaryDir dir;
    {
        HistoryStore store(dir.path());
        ASSERT_TRUE(store.recordCheck("Mila", 4, 3, 1));
        ASSERT_TRUE(store.recordCheck("Noor", 6, 5, 1));
    }
    const QString file = dir.filePath(HistoryStore::FileName);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    HistoryStore store(dir.path());
    EXPECT_EQ(store.names(), QStringList({"Noor", "Mila"}));
    EXPECT_TRUE(store.readOnly());
    EXPECT_FALSE(store.recordCheck("Mila", 4, 4, 2));
    EXPECT_EQ(store.checkCount("Mila"), 1);
    ScriptedDialogs dialogs;
    frmVoortgang page(store, dialogs);
    EXPECT_EQ(ui(page).stack->currentIndex(), frmVoortgangUi::PageKlas);
    EXPECT_TRUE(ui(page).lblMelding->text().contains("mag alleen gelezen worden"))
        << ui(page).lblMelding->text().toStdString();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// Checks made on a full disk: the page says how many wait and how many were lost, in words; once
// there is room, opening the page writes them and it says no more of the waiting ones.
TEST(Voortgang, SaysHowManyChecksWaitOrWereLost)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    HistoryStore game(disk.path());
    ASSERT_TRUE(game.recordCheck("Mila", 4, 3, 1, at(12, 1, 9)));
    ASSERT_TRUE(disk.fill());
    for (int oefening : {2, 3})
        EXPECT_FALSE(game.recordCheck("Mila", 4, 4, oefening, at(12, 1, 9, oefening)));
    // What an earlier run could not keep anywhere.
    ASSERT_TRUE(WachtBestand(disk.filePath(HistoryStore::WaitingFileName)).voegToe(R"({"verloren":5})"));
    ScriptedDialogs dialogs;
    {
        HistoryStore store(disk.path());
        frmVoortgang page(store, dialogs);
        page.setWaitingScores([] { return 1; }); // a score of the top ten too
        const QString said = ui(page).lblMelding->text();
        EXPECT_TRUE(said.contains("2 oefeningen wachten om bewaard te worden")) << said.toStdString();
        EXPECT_TRUE(said.contains("1 score in de top tien is nog niet bewaard")) << said.toStdString();
        EXPECT_TRUE(said.contains("5 oefeningen konden niet bewaard worden")) << said.toStdString();
        EXPECT_EQ(store.checkCount("Mila"), 1);
    }
    disk.empty();
    HistoryStore store(disk.path());
    frmVoortgang page(store, dialogs);
    const QString said = ui(page).lblMelding->text();
    EXPECT_FALSE(said.contains("wachten")) << said.toStdString();
    EXPECT_TRUE(said.contains("5 oefeningen konden niet bewaard worden")) << said.toStdString();
    EXPECT_EQ(store.checkCount("Mila"), 3);
}

// "Oefeningen per dag" counts in whole numbers, and lines break over days not played.
TEST(Voortgang, WholeTicksAndGapsForDaysNotPlayed)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    ScriptedDialogs dialogs;
    for (const int day : {7, 8, 11})
        ASSERT_TRUE(store.recordCheck("Mila", 4, day % 5, 1, at(12, day, 9)));
    ASSERT_TRUE(store.recordCheck("Mila", 4, 1, 2, at(12, 11, 10)));
    frmVoortgang page(store, dialogs);
    const QList<QPointF> line = points(ui(page).chtJuist, "4 wagens");
    ASSERT_EQ(line.size(), 4);
    EXPECT_EQ(line[0], QPointF(0, 50));
    EXPECT_EQ(line[1], QPointF(1, 75));
    EXPECT_TRUE(qIsNaN(line[2].x())); // the line breaks
    EXPECT_EQ(line[3], QPointF(3, 25)); // the 11th, after a gap for the 9th and 10th
    EXPECT_EQ(categories(ui(page).chtJuist).size(), 4);
    const auto axes = ui(page).chtOefeningen->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    const auto* y = static_cast<QValueAxis*>(axes[0]);
    EXPECT_EQ(y->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(y->tickInterval(), 1.0);
    EXPECT_EQ(y->min(), 0.0);
    EXPECT_EQ(y->max(), std::round(y->max()));
}
