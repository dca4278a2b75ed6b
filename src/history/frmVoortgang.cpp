// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/frmVoortgang.h"

#include "history/Progress.h"
#include "shell/SaveFile.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
const QLocale kDutch(QLocale::Dutch, QLocale::Belgium);

QFont pageFont(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Told apart by shape as well as by colour: a solid and a dashed line.
QPen seriesPen(int index)
{
    static const QColor colours[] = {QColor(0x1F, 0x6F, 0xB4), QColor(0xE0, 0x6C, 0x00),
                                     QColor(0x6A, 0x3D, 0x9A)};
    QPen pen(colours[index % 3], 4);
    if (index % 2 == 1)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(pageFont(16, true));
    chart->legend()->setFont(pageFont(13));
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(6);
    return chart;
}

QBarCategoryAxis* dayAxis(const QVector<ProgressDay>& days)
{
    auto* axis = new QBarCategoryAxis;
    const bool roomy = days.size() <= 7; // room for the weekday too
    for (const ProgressDay& d : days)
        axis->append(kDutch.toString(d.dag, roomy ? QStringLiteral("ddd d/M") : QStringLiteral("d/M")));
    axis->setLabelsFont(pageFont(11));
    axis->setGridLineVisible(false);
    return axis;
}

QString fileNamePart(const QString& naam)
{
    QString safe;
    for (const QChar c : naam)
        safe += QStringLiteral("/\\:*?\"<>|").contains(c) || c.isNonCharacter() || c < QChar(' ')
                    ? QChar('_')
                    : c;
    return safe;
}

QString defaultChooser(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Geschiedenis bewaren"), suggested,
                                        QStringLiteral("CSV-bestanden (*.csv)"));
}
} // namespace

frmVoortgang::frmVoortgang(HistoryStore& history, QWidget* parent)
    : QWidget(parent), m_history(history)
{
    setObjectName("frmVoortgang");
    setWindowTitle(QStringLiteral("Voortgang"));
    setMinimumSize(960, 600);
    chooseFile = [this](const QString& suggested) { return defaultChooser(this, suggested); };

    lblTitel = new QLabel(QStringLiteral("Voortgang"), this);
    lblTitel->setFont(pageFont(24, true));
    lblTitel->setStyleSheet(QStringLiteral("color: #1F4E8C;"));
    lblKind = new QLabel(QStringLiteral("Kind :"), this);
    lblKind->setFont(pageFont(16));
    cboKind = new QComboBox(this);
    cboKind->setFont(pageFont(16, true));
    cboKind->setMinimumContentsLength(14);
    cboKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblKind->setBuddy(cboKind);
    cmdBewaren = new QPushButton(QStringLiteral("Bewaren als CSV ..."), this);
    cmdBewaren->setFont(pageFont(14));
    cmdBewaren->setToolTip(QStringLiteral("De hele geschiedenis van dit kind bewaren, "
                                          "om te openen in een rekenblad"));

    auto* top = new QHBoxLayout;
    top->addWidget(lblTitel);
    top->addSpacing(40);
    top->addWidget(lblKind);
    top->addWidget(cboKind);
    top->addStretch(1);
    top->addWidget(cmdBewaren);

    lblLeeg = new QLabel(QStringLiteral(
                             "Er is nog niet gespeeld.\n\n"
                             "Zodra een kind een treintje heeft nagemaakt, zie je hier per dag "
                             "hoeveel wagens het juist had en hoeveel oefeningen het maakte."),
                         this);
    lblLeeg->setTextFormat(Qt::PlainText);
    lblLeeg->setFont(pageFont(20));
    lblLeeg->setWordWrap(true);
    lblLeeg->setAlignment(Qt::AlignCenter);
    lblLeeg->setStyleSheet(QStringLiteral("color: #1F4E8C;"));
    lblLeeg->setMaximumWidth(900);
    auto* empty = new QWidget(this);
    auto* emptyLayout = new QHBoxLayout(empty);
    emptyLayout->addWidget(lblLeeg);

    chtJuist = new QChartView(this);
    chtJuist->setRenderHint(QPainter::Antialiasing);
    chtOefeningen = new QChartView(this);
    chtOefeningen->setRenderHint(QPainter::Antialiasing);

    auto* lblSpellen = new QLabel(QStringLiteral("Laatste spelletjes"), this);
    lblSpellen->setFont(pageFont(16, true));
    tblSpellen = new QTableWidget(0, 4, this);
    tblSpellen->setHorizontalHeaderLabels({QStringLiteral("Begonnen"), QStringLiteral("Wagens"),
                                           QStringLiteral("Oefeningen"), QStringLiteral("Juist")});
    tblSpellen->setFont(pageFont(13));
    tblSpellen->horizontalHeader()->setFont(pageFont(13, true));
    tblSpellen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblSpellen->setWordWrap(false);
    tblSpellen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblSpellen->verticalHeader()->hide();
    tblSpellen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSpellen->setSelectionMode(QAbstractItemView::NoSelection);
    tblSpellen->setFocusPolicy(Qt::NoFocus);
    tblSpellen->setAlternatingRowColors(true);
    tblSpellen->setFrameShape(QFrame::NoFrame);
    tblSpellen->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));

    auto* charts = new QVBoxLayout;
    charts->addWidget(chtJuist, 3);
    charts->addWidget(chtOefeningen, 2);
    auto* games = new QVBoxLayout;
    games->addWidget(lblSpellen);
    games->addWidget(tblSpellen);
    auto* figures = new QWidget(this);
    auto* figuresLayout = new QHBoxLayout(figures);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addLayout(charts, 1);
    figuresLayout->addLayout(games, 0);

    stack = new QStackedWidget(this);
    stack->addWidget(empty);
    stack->addWidget(figures);

    lblMelding = new QLabel(this);
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setFont(pageFont(13));
    lblMelding->setWordWrap(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->addLayout(top);
    page->addWidget(stack, 1);
    page->addWidget(lblMelding);

    connect(cboKind, &QComboBox::textActivated, this, &frmVoortgang::toonKind);
    connect(cmdBewaren, &QPushButton::clicked, this, &frmVoortgang::cmdBewaren_Click);
    laad();
}

void frmVoortgang::laad()
{
    const QStringList byLastPlay = m_history.names();
    QStringList sorted = byLastPlay;
    QCollator collator(kDutch);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), collator);
    cboKind->clear();
    cboKind->addItems(sorted);
    const bool any = !sorted.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(lblKind), static_cast<QWidget*>(cboKind),
                       static_cast<QWidget*>(cmdBewaren)})
        w->setVisible(any);
    if (any)
        toonKind(byLastPlay.first());
    else
        stack->setCurrentIndex(0);
}

void frmVoortgang::toonKind(const QString& naam)
{
    m_naam = naam;
    m_rows = m_history.rows(naam);
    cboKind->setCurrentText(naam);
    lblMelding->clear();
    if (m_rows.isEmpty()) {
        stack->setCurrentIndex(0);
        return;
    }
    stack->setCurrentIndex(1);
    toonGrafieken();
    toonSpellen();
}

void frmVoortgang::replaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void frmVoortgang::toonGrafieken()
{
    QVector<ProgressDay> days = progress::days(m_rows);
    if (days.size() > MaxDays)
        days.remove(0, days.size() - MaxDays);

    QChart* juist = newChart(QStringLiteral("Wagens juist per dag"));
    QBarCategoryAxis* x = dayAxis(days);
    auto* y = new QValueAxis;
    // A little room beyond 0 and 100 so points there show whole.
    y->setRange(-5, 105);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(20);
    y->setLabelFormat(QStringLiteral("%d %%"));
    y->setLabelsFont(pageFont(11));
    juist->addAxis(x, Qt::AlignBottom);
    juist->addAxis(y, Qt::AlignLeft);
    const QList<int> counts = progress::wagonCounts(days);
    for (int c = 0; c < counts.size(); ++c) {
        // The line, and over it the points in a shape of their own that carry the numbers.
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("%1 wagens").arg(counts[c]));
        line->setPen(seriesPen(c));
        auto* points = new QScatterSeries;
        points->setMarkerShape(c % 2 == 0 ? QScatterSeries::MarkerShapeCircle
                                          : QScatterSeries::MarkerShapeRectangle);
        points->setMarkerSize(13);
        points->setColor(line->pen().color());
        points->setBorderColor(Qt::white);
        // Numbers on every point only while they have room.
        points->setPointLabelsVisible(days.size() <= 7);
        points->setPointLabelsFormat(QStringLiteral("@yPoint %"));
        points->setPointLabelsFont(pageFont(12, true));
        points->setPointLabelsClipping(false);
        for (int i = 0; i < days.size(); ++i) {
            const auto share = days[i].perWagens.constFind(counts[c]);
            if (share != days[i].perWagens.cend())
                line->append(i, qRound(share->percent()));
        }
        points->append(line->points());
        for (QXYSeries* series : {static_cast<QXYSeries*>(line), static_cast<QXYSeries*>(points)}) {
            juist->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        juist->legend()->markers(line).first()->setVisible(false);
        points->setName(line->name());
    }
    replaceChart(chtJuist, juist);

    QChart* oefeningen = newChart(QStringLiteral("Oefeningen per dag"));
    auto* set = new QBarSet(QStringLiteral("Oefeningen"));
    set->setColor(QColor(0x3C, 0x9A, 0x48));
    set->setLabelColor(Qt::black);
    set->setLabelFont(pageFont(12, true));
    int most = 1;
    for (const ProgressDay& d : days) {
        set->append(d.oefeningen);
        most = std::max(most, d.oefeningen);
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setBarWidth(0.6);
    oefeningen->addSeries(bars);
    QBarCategoryAxis* x2 = dayAxis(days);
    auto* y2 = new QValueAxis;
    y2->setRange(0, most + std::max(1, most / 5)); // room for the labels above the bars
    y2->setLabelFormat(QStringLiteral("%d"));
    y2->setLabelsFont(pageFont(11));
    y2->applyNiceNumbers();
    oefeningen->addAxis(x2, Qt::AlignBottom);
    oefeningen->addAxis(y2, Qt::AlignLeft);
    bars->attachAxis(x2);
    bars->attachAxis(y2);
    oefeningen->legend()->hide();
    replaceChart(chtOefeningen, oefeningen);
}

void frmVoortgang::toonSpellen()
{
    const QVector<ProgressGame> games = progress::games(m_rows);
    const int shown = std::min<int>(games.size(), MaxGames);
    const int thisYear = QDate::currentDate().year();
    tblSpellen->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const ProgressGame& g = games[games.size() - 1 - row]; // newest first
        QStringList wagens;
        for (int w : g.wagens)
            wagens << QString::number(w);
        const QStringList cells = {
            kDutch.toString(g.begin, g.begin.date().year() == thisYear
                                         ? QStringLiteral("ddd d MMM  HH:mm")
                                         : QStringLiteral("ddd d MMM yyyy  HH:mm")),
            wagens.join(QStringLiteral(" en ")),
            QString::number(g.oefeningen),
            QStringLiteral("%1 van %2  (%3 %)")
                .arg(g.share.juist)
                .arg(g.share.wagens)
                .arg(qRound(g.share.percent())),
        };
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            tblSpellen->setItem(row, col, item);
        }
    }
    tblSpellen->resizeRowsToContents();
    // The table keeps its columns whole; the charts take what is left.
    tblSpellen->setMinimumWidth(tblSpellen->horizontalHeader()->length() + 2 * tblSpellen->frameWidth()
                                + tblSpellen->verticalScrollBar()->sizeHint().width());
}

void frmVoortgang::cmdBewaren_Click()
{
    if (m_rows.isEmpty())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        QDir(folder).filePath(QStringLiteral("Wagonella - %1.csv").arg(fileNamePart(m_naam)));
    const QString path = chooseFile ? chooseFile(suggested) : QString();
    if (path.isEmpty())
        return;
    QString why;
    if (saveFileAtomically(path, progress::toCsv(m_rows), &why))
        lblMelding->setText(QStringLiteral("De geschiedenis van %1 staat in %2.")
                                .arg(m_naam, QDir::toNativeSeparators(path)));
    else
        lblMelding->setText(QStringLiteral("Bewaren is niet gelukt (%1). Kies een andere plaats.")
                                .arg(why));
}
