// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/frmVoortgang.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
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

QList<QPointF> points(QChartView* view, const QString& name)
{
    for (QLineSeries* s : lines(view))
        if (s->name() == name)
            return s->points();
    return {};
}

QStringList seriesNames(QChartView* view)
{
    QStringList names;
    for (QLineSeries* s : lines(view))
        names << s->name();
    return names;
}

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
    frmVoortgang page(f.store);
    page.resize(1366, 768);
    page.show();

    QStringList listed;
    for (int i = 0; i < page.cboKind->count(); ++i)
        listed << page.cboKind->itemText(i);
    EXPECT_EQ(listed, QStringList({kMaelle, "Mila", "Noor"}));
    EXPECT_EQ(page.cboKind->currentText(), "Mila");
    EXPECT_EQ(page.stack->currentIndex(), 1);

    EXPECT_EQ(seriesNames(page.chtJuist), QStringList({"4 wagens", "6 wagens"}));
    EXPECT_EQ(points(page.chtJuist, "4 wagens"), QList<QPointF>({{0, 75}, {1, 25}}));
    EXPECT_EQ(points(page.chtJuist, "6 wagens"), QList<QPointF>({{1, 83}})); // 20 of 24
    const QStringList days = categories(page.chtJuist);
    ASSERT_EQ(days.size(), 2);
    EXPECT_TRUE(days[0].contains("14")) << days[0].toStdString();
    EXPECT_TRUE(days[1].contains("15")) << days[1].toStdString();
    EXPECT_EQ(categories(page.chtOefeningen), days);
    EXPECT_EQ(bars(page.chtOefeningen), QList<qreal>({3, 5}));

    ASSERT_EQ(page.tblSpellen->rowCount(), 3);
    EXPECT_EQ(tableRow(page.tblSpellen, 0).mid(1), QStringList({"6", "4", "20 van 24  (83 %)"}));
    EXPECT_EQ(tableRow(page.tblSpellen, 1).mid(1), QStringList({"4", "1", "1 van 4  (25 %)"}));
    EXPECT_EQ(tableRow(page.tblSpellen, 2).mid(1), QStringList({"4", "3", "9 van 12  (75 %)"}));
    EXPECT_TRUE(tableRow(page.tblSpellen, 0)[0].contains("09:05"));

    // Another child: only the last days played are drawn.
    page.toonKind("Noor");
    const QList<QPointF> noor = points(page.chtJuist, "4 wagens");
    ASSERT_EQ(noor.size(), frmVoortgang::MaxDays);
    EXPECT_EQ(noor.first(), QPointF(0, 75)); // 3 November: 3 of 4
    EXPECT_EQ(noor.last(), QPointF(13, 25)); // 16 November: 1 of 4
    EXPECT_EQ(seriesNames(page.chtJuist), QStringList({"4 wagens"}));
    EXPECT_EQ(bars(page.chtOefeningen), QList<qreal>(frmVoortgang::MaxDays, 1));
    EXPECT_EQ(page.tblSpellen->rowCount(), frmVoortgang::MaxGames);
}

TEST(Voortgang, EmptyHistoryShowsAFriendlyMessage)
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    frmVoortgang page(store);
    page.show();
    EXPECT_EQ(page.stack->currentIndex(), 0);
    EXPECT_TRUE(page.lblLeeg->isVisible());
    EXPECT_TRUE(page.lblLeeg->text().startsWith("Er is nog niet gespeeld."));
    EXPECT_FALSE(page.cboKind->isVisible());
    EXPECT_FALSE(page.cmdBewaren->isVisible());
}

TEST(Voortgang, ExportWritesTheChildsRowsAsCsv)
{
    Fixture f;
    frmVoortgang page(f.store);
    QTemporaryDir out;
    QString suggested;
    QString answer = out.filePath("maelle.csv");
    page.chooseFile = [&](const QString& s) {
        suggested = s;
        return answer;
    };
    page.toonKind(kMaelle);
    page.cmdBewaren->click();
    EXPECT_TRUE(suggested.endsWith(QString::fromUtf8("Wagonella - Maëlle, _Kleine_.csv")))
        << suggested.toStdString();
    QFile maelle(answer);
    ASSERT_TRUE(maelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(maelle.readAll().toStdString(), "naam,tijdstip,wagens,juist,oefening\r\n"
                                "\"Ma\xc3\xab" "lle, \"\"Kleine\"\"\",2026-12-15T11:30:00+01:00,6,2,1\r\n");
    EXPECT_TRUE(page.lblMelding->text().contains(answer));

    // Mila's file holds her rows, one line each, in order.
    page.toonKind("Mila");
    answer = out.filePath("mila.csv");
    page.cmdBewaren->click();
    QFile mila(answer);
    ASSERT_TRUE(mila.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = mila.readAll().split('\n');
    const QVector<HistoryRow> rows = f.store.rows("Mila");
    ASSERT_EQ(lines.size(), rows.size() + 2); // header, rows, and the empty rest after the last
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QList<QByteArray> cells = lines[i + 1].trimmed().split(',');
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[0], "Mila");
        EXPECT_EQ(QDateTime::fromString(cells[1], Qt::ISODate), rows[i].tijdstip);
        EXPECT_EQ(cells[2].toInt(), rows[i].wagens);
        EXPECT_EQ(cells[3].toInt(), rows[i].juist);
        EXPECT_EQ(cells[4].toInt(), rows[i].oefening);
    }

    // Cancelled: nothing written, nothing said. A place that cannot be written: said kindly.
    answer.clear();
    page.lblMelding->clear();
    page.cmdBewaren->click();
    EXPECT_TRUE(page.lblMelding->text().isEmpty());
    answer = out.filePath("bestaat/niet/mila.csv");
    page.cmdBewaren->click();
    EXPECT_TRUE(page.lblMelding->text().startsWith("Bewaren is niet gelukt")) 
        << page.lblMelding->text().toStdString();
}
