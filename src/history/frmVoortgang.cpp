// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/frmVoortgang.h"

#include "history/Progress.h"
#include "shell/Dialogs.h"
#include "shell/SaveFile.h"
#include "shell/SpelerNaam.h"
#include "shell/Taal.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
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
#include <QPainter>
#include <QPainterPath>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translation files; the text itself stays
// untranslated here. Each use passes it through tr(), which finds the translation only while the
// context named here matches the class frmVoortgang.
const char* const kNogNietGespeeld = QT_TRANSLATE_NOOP(
    "frmVoortgang", "Er is nog niet gespeeld.\n\n"
                    "Zodra een kind een treintje heeft nagemaakt, zie je hier per dag "
                    "hoeveel wagens het juist had en hoeveel oefeningen het maakte.");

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
    // One a wagon count: a grow-along child plays from 2 to 6.
    static const QColor colours[] = {QColor(0x1F, 0x6F, 0xB4), QColor(0xE0, 0x6C, 0x00),
                                     QColor(0x6A, 0x3D, 0x9A), QColor(0x2E, 0x8B, 0x3E),
                                     QColor(0xB0, 0x2E, 0x2E)};
    // Colours repeat after five, while odd indexes are dashed. Because five is odd, index 5 gets
    // the first colour again but dashed, where index 0 was solid, so the first ten pens all
    // differ.
    QPen pen(colours[index % std::size(colours)], 4);
    if (index % 2 == 1)
        pen.setStyle(Qt::DashLine);
    return pen;
}

// The chart comes back without an owner. toonGrafieken hands it to a view through replaceChart,
// and from then on the view owns it.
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

// Makes one category for each entry of `days`, gaps included, in the same order. The charts rely
// on this: the position of a day in `days` is also its x value. The axis has no owner until it is
// added to a chart.
QBarCategoryAxis* dayAxis(const QVector<ProgressDay>& days)
{
    auto* axis = new QBarCategoryAxis;
    // Both limits count the entries with the gaps in them. Up to 7 entries read like "ma 3/6", 8
    // to 14 like "3/6", and from 15 on "3/6" is followed by plain "4" and "5" until the month
    // changes.
    const bool roomy = days.size() <= 7;   // room for the weekday too
    const bool crowded = days.size() > 14; // with many gaps: the month only where it changes
    // A day not played shows as a gap; each label must be unique, so a repeated one gets thin
    // spaces around it.
    QStringList labels;
    // No month has number 0, so the first day played counts as a new month and names its month
    // even on a crowded axis.
    int month = 0;
    for (const ProgressDay& d : days) {
        QString label = QString(QChar(0x2026));
        if (d.dag.isValid()) {
            const bool newMonth = d.dag.month() != month;
            month = d.dag.month();
            label = taal::locale().toString(d.dag, roomy               ? QStringLiteral("ddd d/M")
                                           : crowded && !newMonth ? QStringLiteral("d")
                                                                  : QStringLiteral("d/M"));
        }
        // Each pass puts one thin space on both sides until the label is new. The first gap shows
        // a bare ellipsis, the second has one space on each side and the third has two. The axis
        // does not take the same category twice, so without this the later days would slide to the
        // wrong place.
        for (QString pad; labels.contains(label);)
            label = (pad = QChar(0x2009)) + label + pad;
        labels << label;
    }
    axis->append(labels);
    axis->setLabelsFont(pageFont(11));
    axis->setGridLineVisible(false);
    return axis;
}

// Replaces, one for one, the characters that a file name may not hold on common systems, control
// characters included, so the name keeps its length: "An/na?" becomes "An_na_".
QString fileNamePart(const QString& naam)
{
    QString safe;
    for (const QChar c : naam)
        safe += QStringLiteral("/\\:*?\"<>|").contains(c) || c.isNonCharacter() || c < QChar(' ')
                    ? QChar('_')
                    : c;
    return safe;
}

// Returns an empty string when the dialog is cancelled; kiesBestand and its callers take that as
// "do not save".
QString defaultChooser(QWidget* parent, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, frmVoortgang::tr("Geschiedenis bewaren"), suggested,
                                        filter);
}

/// The file filter of the save dialog, which says how the fields are separated.
QString csvFilter(char separator)
{
    return separator == ';'
               ? frmVoortgang::tr("CSV-bestanden, velden gescheiden door een puntkomma (*.csv)")
               : frmVoortgang::tr("CSV-bestanden, velden gescheiden door een komma (*.csv)");
}

/// Draws the share right per day as a small line with a dot on the last day.
class SparkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // An invalid index carries no data, so the base class draws the cell without any text
        // under the line.
        QStyledItemDelegate::paint(painter, option, QModelIndex()); // background and selection
        const QList<double> shares = index.data(KlasModel::SparkRole).value<QList<double>>();
        if (shares.isEmpty())
            return;
        const QRectF area = QRectF(option.rect).adjusted(10, 7, -10, -7);
        // The first share sits on the left edge and the last on the right: 5 shares over 120
        // pixels are 30 apart. A single share has no step, which also avoids dividing by zero, and
        // is placed in the middle.
        const double step = shares.size() > 1 ? area.width() / (shares.size() - 1) : 0;
        // Painter coordinates grow downwards, so the height is taken off the bottom: in an area 20
        // high, a share of 75 lies 15 above the bottom and 100 touches the top.
        const auto at = [&](int i) {
            return QPointF(area.left() + (shares.size() > 1 ? i * step : area.width() / 2),
                           area.bottom() - area.height() * shares[i] / 100.0);
        };
        // The view paints its other cells with the same painter, so the pen, brush and render hint
        // set below must be undone by restore() at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine)); // the 50 % line
        painter->drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
        // With a single share the path has a starting point and no line, so only the dot further
        // down shows.
        QPainterPath line(at(0));
        for (int i = 1; i < shares.size(); ++i)
            line.lineTo(at(i));
        painter->setPen(QPen(QColor(0x1F, 0x6F, 0xB4), 2));
        painter->drawPath(line);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0x1F, 0x6F, 0xB4));
        painter->drawEllipse(at(int(shares.size()) - 1), 3.5, 3.5);
        painter->restore();
    }
    // The width feeds the column measuring in spreadKlasColumns. The table's rows have a fixed
    // height, and the constructor keeps that at 34 or more to match the height given here.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {150, 34};
    }
};

QPushButton* pageButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(pageFont(14));
    button->setToolTip(tip);
    return button;
}
} // namespace

// Builds three stacked pages: a message when there is nothing to show, the figures of one child,
// and the class table. laad() fills them from the local history or, once setKlasMap has made a
// reader, from the class folder as its signals arrive. m_naam, m_rows and m_count describe the
// child on show; toonKlas empties the first two, and the buttons for one child do nothing while
// m_rows is empty.
frmVoortgang::frmVoortgang(HistoryStore& history, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_history(history), m_dialogs(dialogs)
{
    setObjectName("frmVoortgang");
    //: Title of the progress page, for parents and teachers; the desktop entry's action has
    //: the same name.
    setWindowTitle(tr("Voortgang"));
    setMinimumSize(960, 600);
    // kiesBestand asks for a path through this function and never calls the dialog directly, so
    // another chooser can be put in its place.
    m_chooseFile = [this](const QString& suggested, const QString& filter) {
        return defaultChooser(this, suggested, filter);
    };

    lblTitel = new QLabel(windowTitle(), this);
    lblTitel->setFont(pageFont(24, true));
    lblTitel->setStyleSheet(QStringLiteral("color: #1F4E8C;"));
    cmdKlas = pageButton(tr("Hele klas"), tr("Alle kinderen op een rij, om te vergelijken"), this);
    lblKind = new QLabel(tr("Kind :"), this);
    lblKind->setFont(pageFont(16));
    cboKind = new QComboBox(this);
    cboKind->setFont(pageFont(16, true));
    cboKind->setMinimumContentsLength(12); // and the picture before it
    cboKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Pictures are 5 wide to 3 high. With a text height of 24 they become 40 by 24; multiplying
    // before dividing keeps the whole-number result close.
    const int regel = QFontMetrics(cboKind->font()).height(); // a picture as high as the name
    cboKind->setIconSize(QSize(regel * 5 / 3, regel));
    //: Shown in the list of children until one is chosen.
    cboKind->setPlaceholderText(tr("kies een kind"));
    lblKind->setBuddy(cboKind);
    cmdBewaren = new QPushButton(tr("Bewaren als CSV ..."), this);
    cmdBewaren->setFont(pageFont(14));
    cmdBewaren->setToolTip(
        tr("De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad"));

    auto* top = new QHBoxLayout;
    top->addWidget(lblTitel);
    top->addSpacing(24);
    top->addWidget(cmdKlas);
    top->addSpacing(16);
    top->addWidget(lblKind);
    top->addWidget(cboKind);
    top->addStretch(1);
    top->addWidget(cmdBewaren);

    lblLeeg = new QLabel(tr(kNogNietGespeeld), this);
    // The label can also show a folder path, which must appear as it is and not be read as markup.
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

    auto* lblSpellen = new QLabel(tr("Laatste spelletjes"), this);
    lblSpellen->setFont(pageFont(16, true));
    tblSpellen = new QTableWidget(0, 4, this);
    tblSpellen->setHorizontalHeaderLabels(
        //: Columns of a child's last games: when the game began, the wagons of its trains (4
        //: or 6), the rounds played and the wagons placed right.
        {tr("Begonnen"), tr("Wagens"), tr("Oefeningen"),
         //: Column of a child's last games: the wagons placed right.
         tr("Juist")});
    tblSpellen->setFont(pageFont(13));
    tblSpellen->horizontalHeader()->setFont(pageFont(13, true));
    tblSpellen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblSpellen->setWordWrap(false);
    // No scroll bar is needed here, because toonSpellen makes the table at least as wide as its
    // columns together.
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
    cmdHernoemen = pageButton(tr("Naam wijzigen ..."), tr("Dit kind een andere naam geven"), this);
    cmdSamenvoegen = pageButton(
        tr("Samenvoegen ..."),
        tr("Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)"), this);
    cmdVerwijderen = pageButton(tr("Verwijderen ..."), tr("Dit kind uit de voortgang halen"), this);
    auto* tidy = new QHBoxLayout;
    tidy->addWidget(cmdHernoemen);
    tidy->addWidget(cmdSamenvoegen);
    tidy->addWidget(cmdVerwijderen);
    tidy->addStretch(1);
    auto* games = new QVBoxLayout;
    games->addWidget(lblSpellen);
    games->addWidget(tblSpellen, 1);
    games->addLayout(tidy);
    auto* figures = new QWidget(this);
    auto* figuresLayout = new QHBoxLayout(figures);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addLayout(charts, 1);
    figuresLayout->addLayout(games, 0);

    klasModel = new KlasModel(this);
    // Sorting happens in this proxy, on SortRole and not on the text shown. A row number of the
    // table is therefore not a row number of klasModel; code that goes from one to the other must
    // map it.
    klasSorted = new QSortFilterProxyModel(this);
    klasSorted->setSourceModel(klasModel);
    klasSorted->setSortRole(KlasModel::SortRole);
    klasSorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    klasSorted->setSortLocaleAware(true);
    tblKlas = new QTableView(this);
    tblKlas->setModel(klasSorted);
    tblKlas->installEventFilter(this);
    // A view does not take ownership of a delegate, so the table is passed as its parent to have
    // it deleted along with the table.
    tblKlas->setItemDelegateForColumn(KlasModel::Verloop, new SparkDelegate(tblKlas));
    tblKlas->setSortingEnabled(true);
    // Comes after sorting is switched on, so that the table opens with the names from A to Z; from
    // then on a click on a column title decides.
    tblKlas->sortByColumn(KlasModel::Naam, Qt::AscendingOrder);
    tblKlas->setFont(pageFont(13));
    const int rij = QFontMetrics(tblKlas->font()).height() * 3 / 2;
    tblKlas->setIconSize(QSize(rij * 5 / 3, rij));
    tblKlas->horizontalHeader()->setFont(pageFont(13, true));
    tblKlas->horizontalHeader()->setStretchLastSection(false);
    tblKlas->horizontalHeader()->setHighlightSections(false);
    tblKlas->verticalHeader()->hide();
    tblKlas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Never lower than the 34 that the small chart asks for. A font height of 20 gives pictures of
    // 30 and rows of 36; a height of 18 gives 27 and 33, which is raised to 34.
    tblKlas->verticalHeader()->setDefaultSectionSize(std::max(34, rij + 6));
    tblKlas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKlas->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKlas->setSelectionMode(QAbstractItemView::SingleSelection);
    tblKlas->setAlternatingRowColors(true);
    tblKlas->setWordWrap(false);
    tblKlas->setShowGrid(false);
    tblKlas->viewport()->setCursor(Qt::PointingHandCursor);
    tblKlas->setToolTip(
        tr("Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren"));
    auto* lblKlas = new QLabel(tr("De klas"), this);
    lblKlas->setFont(pageFont(16, true));
    cmdKlasBewaren = pageButton(
        tr("Alle oefeningen als CSV ..."),
        tr("Elke oefening van elk kind, één per regel, om te openen in een rekenblad"), this);
    cmdOverzichtBewaren = pageButton(tr("Overzicht als CSV ..."),
                                     tr("Deze tabel, om te openen in een rekenblad"), this);
    auto* klasTop = new QHBoxLayout;
    klasTop->addWidget(lblKlas);
    klasTop->addStretch(1);
    klasTop->addWidget(cmdKlasBewaren);
    klasTop->addWidget(cmdOverzichtBewaren);
    tblNamen = new QTableWidget(0, 4, this);
    tblNamen->setHorizontalHeaderLabels(
        //: Columns of the list of name changes on the class page: when it was made, what it
        //: did, the computer and account that made it, and whether it is applied.
        {tr("Wanneer"), tr("Naamswijziging"), tr("Computer"), tr("Toegepast")});
    tblNamen->setFont(pageFont(12));
    tblNamen->horizontalHeader()->setFont(pageFont(12, true));
    tblNamen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblNamen->horizontalHeader()->setStretchLastSection(true);
    tblNamen->verticalHeader()->hide();
    tblNamen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblNamen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblNamen->setSelectionMode(QAbstractItemView::SingleSelection);
    tblNamen->setWordWrap(false);
    tblNamen->setMaximumHeight(160);
    cmdTerugzetten = pageButton(
        tr("Wijziging terugzetten ..."),
        tr("De gekozen naamswijziging niet meer toepassen, op geen enkele computer van de klas"), this);
    cmdTerugzetten->setEnabled(false);
    auto* lblNamen = new QLabel(tr("Naamswijzigingen in de klasmap"), this);
    lblNamen->setFont(pageFont(14, true));
    auto* namenTop = new QHBoxLayout;
    namenTop->addWidget(lblNamen);
    namenTop->addStretch(1);
    namenTop->addWidget(cmdTerugzetten);
    // toonNamen shows or hides this whole block through the parent of tblNamen, so the table must
    // stay a direct child of this widget.
    auto* namen = new QWidget(this);
    namen->setObjectName(QStringLiteral("namen"));
    auto* namenLayout = new QVBoxLayout(namen);
    namenLayout->setContentsMargins(0, 0, 0, 0);
    namenLayout->addLayout(namenTop);
    namenLayout->addWidget(tblNamen);
    namen->setVisible(false);
    auto* klas = new QWidget(this);
    auto* klasLayout = new QVBoxLayout(klas);
    klasLayout->setContentsMargins(0, 0, 0, 0);
    klasLayout->addLayout(klasTop);
    klasLayout->addWidget(tblKlas, 1);
    klasLayout->addWidget(namen);

    // Pages are chosen by number, so they must be added in the order that PageLeeg, PageKind and
    // PageKlas stand for: message, child, class.
    stack = new QStackedWidget(this);
    stack->addWidget(empty);
    stack->addWidget(figures);
    stack->addWidget(klas);

    lblMelding = new QLabel(this);
    // The message can hold children's names, paths and names of files found in the class folder;
    // as plain text they show exactly as written.
    lblMelding->setTextFormat(Qt::PlainText);
    lblMelding->setFont(pageFont(13));
    lblMelding->setWordWrap(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->addLayout(top);
    page->addWidget(stack, 1);
    page->addWidget(lblMelding);

    // textActivated fires when the user picks a name, not when code changes the box. vulNamen and
    // toonRijen do change it, and with a signal that also fires then, they would set off toonKind
    // again.
    connect(cboKind, &QComboBox::textActivated, this, &frmVoortgang::toonKind);
    connect(cmdKlas, &QPushButton::clicked, this, &frmVoortgang::toonKlas);
    connect(cmdBewaren, &QPushButton::clicked, this, &frmVoortgang::cmdBewaren_Click);
    connect(cmdKlasBewaren, &QPushButton::clicked, this, &frmVoortgang::cmdKlasBewaren_Click);
    connect(cmdOverzichtBewaren, &QPushButton::clicked, this, &frmVoortgang::cmdOverzichtBewaren_Click);
    connect(cmdHernoemen, &QPushButton::clicked, this, &frmVoortgang::cmdHernoemen_Click);
    connect(cmdSamenvoegen, &QPushButton::clicked, this, &frmVoortgang::cmdSamenvoegen_Click);
    connect(cmdVerwijderen, &QPushButton::clicked, this, &frmVoortgang::cmdVerwijderen_Click);
    connect(cmdTerugzetten, &QPushButton::clicked, this, &frmVoortgang::cmdTerugzetten_Click);
    // The table lists the applied changes first, and m_wijzigingen holds just those, so a row past
    // its end cannot be put back. The selection is tested as well, because a table can keep a
    // current row when nothing is selected.
    connect(tblNamen, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = tblNamen->currentRow();
        cmdTerugzetten->setEnabled(row >= 0 && row < m_wijzigingen.size() && tblNamen->selectionModel()->hasSelection());
    });
    // The index belongs to the sorted proxy, so the name is asked of the proxy too. It is read
    // from the name column whichever cell of the row was clicked.
    const auto openRow = [this](const QModelIndex& index) {
        toonKind(klasSorted->index(index.row(), KlasModel::Naam).data().toString());
    };
    connect(tblKlas, &QTableView::clicked, this, openRow);
    connect(tblKlas, &QTableView::activated, this, openRow);
    // Must stay last: it fills the widgets and picks a page, so all of them have to exist by now.
    laad();
}

// Reads everything again and picks the page. With a class folder the reader does the work and
// toonGelezen picks the page later. Without one the choice falls here: two or more children open
// the class table, one child opens its own page and none the message page.
void frmVoortgang::laad()
{
    // Checks that waited for room are written first, when there is room now.
    m_history.writeWaiting();
    // Drops the report on the last change. afterChange therefore sets its report after calling
    // laad, not before.
    m_gemeld.clear();
    if (klasLezer) {
        leesKlas();
        return;
    }
    const QStringList byLastPlay = vulNamen();
    lblMelding->setText(melding());
    if (byLastPlay.size() > 1)
        toonKlas();
    else if (!byLastPlay.isEmpty())
        toonKind(byLastPlay.first());
    else
        toonLeeg();
}

frmVoortgang::~frmVoortgang() = default;

// Switches between the local history and a class folder; null or a folder that is not switched on
// means local. m_klas and klasLezer are set and cleared together, and other methods test one and
// then use the other, so keep them in step. The old reader goes first, and its connections with
// it.
void frmVoortgang::setKlasMap(KlasMap* klas)
{
    m_klas = klas && klas->aan() ? klas : nullptr;
    delete klasLezer;
    klasLezer = nullptr;
    if (m_klas) {
        klasLezer = new KlasLezer(this);
        connect(klasLezer, &KlasLezer::gelezen, this, &frmVoortgang::toonGelezen);
        connect(klasLezer, &KlasLezer::kindGelezen, this, &frmVoortgang::toonKindGelezen);
        // The report needs the path, so m_bewaarPad is cleared after it. Clearing it also lets
        // cmdKlasBewaren_Click start the next save.
        connect(klasLezer, &KlasLezer::bewaard, this, [this](bool ok, const QString& error) {
            meldBewaard(tr("Elke oefening van de klas"), m_bewaarPad, ok, error);
            m_bewaarPad.clear();
        });
    }
    laad();
}

// True while results are still to come: the reader is busy, or a child was chosen whose rows have
// not arrived. klasGelezen is emitted only when this is false. Without a reader nothing is ever
// awaited.
bool frmVoortgang::leest() const
{
    return klasLezer && (klasLezer->bezig() || m_kindTeLezen);
}

void frmVoortgang::leesKlas()
{
    m_history.names(); // the local history opened (and its rows keyed) before it is read beside
    klasLezer->lees(*m_klas, m_history.path());
    // Asks toonGelezen to pick a page once the reading is done. toonKind withdraws the request, so
    // a child that the user opens meanwhile is not replaced.
    m_kiesNaLezen = true;
    // An awaited child from before this reading would make toonGelezen return before it shows a
    // page.
    m_kindTeLezen = false;
    toonGelezen();
}

// Fills the list of children in alphabetical order for the locale, but returns the names in the
// order in which names() gave them, which laad and toonGelezen use to pick a page.
QStringList frmVoortgang::vulNamen()
{
    const QStringList byLastPlay = names();
    m_names = byLastPlay;
    QCollator collator(taal::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(m_names.begin(), m_names.end(), collator);
    // Clearing the box loses its choice, so the name is kept and looked up again afterwards. If
    // that child is gone, indexOf gives -1 and the box shows its placeholder.
    const QString shown = cboKind->currentIndex() >= 0 ? cboKind->currentText() : QString();
    cboKind->clear();
    cboKind->addItems(m_names);
    if (!m_beelden.isEmpty()) {
        // Made once for the whole list, because each call of standen() sets up a new object on the
        // file.
        const GroeiStanden kinderen = standen();
        for (int i = 0; i < m_names.size(); ++i)
            cboKind->setItemIcon(i, beeldVan(kinderen, m_names[i]));
    }
    cboKind->setCurrentIndex(m_names.indexOf(shown));
    return byLastPlay;
}

// Runs on each signal from the reader and once directly from leesKlas, so it must cope with
// half-read totals. It refreshes the names, the name changes and the message first, and then
// decides whether the page may change.
void frmVoortgang::toonGelezen()
{
    const QStringList byLastPlay = vulNamen();
    toonNamen();
    lblMelding->setText((m_gemeld + u'\n' + melding()).trimmed());
    // toonKindGelezen will show that page and emit klasGelezen, so both are left to it.
    if (m_kindTeLezen) // a child's page comes
        return;
    if (klasLezer->bezig()) {
        // Partial totals may refresh the class table, but they do not push aside a child's page
        // that the user opened during the reading.
        if (m_kiesNaLezen || stack->currentIndex() != PageKind)
            toonKlas(); // what was read so far
        return;
    }
    if (m_kiesNaLezen) {
        m_kiesNaLezen = false;
        // For a single child toonKind asks the reader for its rows. While those are awaited
        // leest() is true, so klasGelezen below waits and toonKindGelezen emits it.
        if (byLastPlay.size() == 1)
            toonKind(byLastPlay.first());
        else
            toonKlas();
    } else if (stack->currentIndex() != PageKind) {
        toonKlas();
    }
    if (!leest())
        emit klasGelezen();
}

void frmVoortgang::toonKindGelezen(const QString& sleutel, const QVector<HistoryRow>& rows)
{
    // Compared by key, so that a late answer for an earlier choice is dropped. m_kindTeLezen stays
    // set, because the rows of the newer choice are still on their way.
    if (sleutel != SpelerNaam::sleutel(m_naam))
        return; // another child was chosen meanwhile
    m_kindTeLezen = false;
    // The full rows are kept for the CSV file, while m_rows gets just the last MaxDays days played
    // for the charts and games. m_count counts the full rows, since renaming or removing a child
    // touches them all.
    m_kindRijen = rows;
    m_rows = progress::recent(rows, MaxDays);
    m_count = rows.size();
    toonRijen();
    if (!leest())
        emit klasGelezen();
}

// As in the two methods below, the figures come from the reader's totals for the whole class when
// there is one, and otherwise from this computer's history. Code that needs the local figures
// while a class folder is in use must ask m_history itself.
QStringList frmVoortgang::names()
{
    return klasLezer ? klasLezer->totalen().names() : m_history.names();
}

QVector<HistoryDayTotal> frmVoortgang::dayTotals()
{
    return klasLezer ? klasLezer->totalen().dayTotals() : m_history.dayTotals();
}

qint64 frmVoortgang::checkCount(const QString& naam)
{
    return klasLezer ? klasLezer->totalen().checkCount(naam) : m_history.checkCount(naam);
}

// Needs a reader; toonGelezen, its caller, runs only when there is one.
void frmVoortgang::toonNamen()
{
    // Applied, then those that are not: dated in the future, or set aside.
    const KlasMap::Namen& namen = klasLezer->namen();
    // Only the applied changes, which are also the first rows of the table. That way a row number
    // can be used directly as an index here when a change is put back.
    m_wijzigingen = namen.toegepast;
    const QVector<KlasMap::Wijziging> alle = namen.toegepast + namen.toekomst + namen.teruggezet;
    tblNamen->setRowCount(int(alle.size()));
    for (int row = 0; row < alle.size(); ++row) {
        const KlasMap::Wijziging& w = alle[row];
        QString wat;
        switch (w.soort) {
        case KlasMap::Soort::Hernoemd:
            //: A name change in the list: a rename.
            wat = tr("%1 heet %2").arg(w.van, w.naar);
            break;
        case KlasMap::Soort::Samengevoegd:
            //: A name change in the list: a merge, %1 joined into %2.
            wat = tr("%1 samengevoegd met %2").arg(w.van, w.naar);
            break;
        default:
            //: A name change in the list: a removal.
            wat = tr("%1 verwijderd").arg(w.van);
            break;
        }
        // The state follows from the position in the joined list. With 3 applied, 1 future and 2
        // set aside, rows 0 to 2 say "ja", row 3 is dated in the future and rows 4 and 5 were put
        // back.
        const QString toegepast = row < namen.toegepast.size() ? tr("ja")
                                  : row < namen.toegepast.size() + namen.toekomst.size()
                                      //: A name change dated in the future is not applied.
                                      ? tr("nee: gedateerd in de toekomst")
                                      : tr("nee: teruggezet");
        const QStringList cells = {taal::locale().toString(w.tijd.toLocalTime(), QLocale::ShortFormat), wat,
                                   KlasMap::schrijver(w.bestand), toegepast};
        for (int col = 0; col < cells.size(); ++col)
            tblNamen->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    tblNamen->parentWidget()->setVisible(!alle.isEmpty());
    // The rows may have moved, so a change has to be selected again before it can be put back.
    cmdTerugzetten->setEnabled(false);
}

// Gives true when there is no class folder, so that callers can chain it with && before the change
// to the local history. A failed note then stops the local change as well. The last two fields
// stay empty: they point at an earlier change, which only putting one back needs.
bool frmVoortgang::noteer(KlasMap::Soort soort, const QString& van, const QString& naar)
{
    return !m_klas || KlasLezer::noteer(*m_klas, {soort, QDateTime::currentDateTimeUtc(), van, naar, {}, {}});
}

// One line for each thing the reader has to report, or an empty text without a reader. Skipped
// files are named one by one with their reason, so a parent or teacher can find them in the
// folder.
QString frmVoortgang::klasSentence() const
{
    QStringList said;
    if (!klasLezer)
        return {};
    if (klasLezer->mapWeg())
        //: %1: the class folder
        said << tr("De klasmap %1 is niet te vinden: alleen deze computer wordt getoond.")
                    .arg(QDir::toNativeSeparators(m_klas->map()));
    for (const KlasMap::Overgeslagen& o : klasLezer->overgeslagen()) {
        const QString file = QFileInfo(o.bestand).fileName();
        switch (o.reden) {
        case KlasMap::Reden::Beschadigd:
            said << tr("%1 in de klasmap is beschadigd en wordt overgeslagen.").arg(file);
            break;
        case KlasMap::Reden::Vreemd:
            said << tr("%1 in de klasmap is geen bestand van Wagonella en wordt overgeslagen.").arg(file);
            break;
        case KlasMap::Reden::TeGroot:
            said << tr("%1 in de klasmap is te groot en wordt overgeslagen.").arg(file);
            break;
        case KlasMap::Reden::Nieuwer:
            said << tr("%1 in de klasmap komt van een nieuwere versie van Wagonella en wordt overgeslagen.")
                        .arg(file);
            break;
        }
    }
    const qsizetype toekomst = klasLezer->namen().toekomst.size();
    if (toekomst > 0)
        said << tr("%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet "
                   "toegepast; ze staan in de lijst.",
                   nullptr, int(toekomst));
    if (klasLezer->bezig())
        //: %1 the file being read, %n how many files are still to be read.
        said << tr("Nog aan het lezen: %1 (nog %n bestanden).", nullptr, klasLezer->nogTeLezen())
                    .arg(QFileInfo(klasLezer->nuBezig()).fileName());
    return said.join(u'\n');
}

// The function is kept, not its result: melding calls it each time, so the number is right at that
// moment. An empty function counts as 0 scores.
void frmVoortgang::setWaitingScores(std::function<int()> count)
{
    m_waitingScores = std::move(count);
    lblMelding->setText(melding());
}

// Joins the parts in a fixed order: history set aside, class folder, read-only, waiting checks.
// Any part can be empty, and trimming after each join removes the space it would leave.
QString frmVoortgang::melding() const
{
    QString said = (setAsideSentence() + u' ' + klasSentence()).trimmed();
    if (m_history.readOnly())
        said = (said + u' ' + progress::readOnlySentence(QFileInfo(m_history.path()).path())).trimmed();
    return (said + u' '
            + progress::waitingSentence(m_history.waitingCount(), m_history.lostCount(),
                                        m_waitingScores ? m_waitingScores() : 0))
        .trimmed();
}

QString frmVoortgang::setAsideSentence() const
{
    const QStringList aside = m_history.setAsideFiles();
    if (aside.isEmpty())
        return {};
    // Only the first file is named, even when several were set aside.
    return tr("Een beschadigde geschiedenis werd opzijgezet; ze staat nog in %1.")
        .arg(QDir::toNativeSeparators(aside.first()));
}

void frmVoortgang::toonLeeg()
{
    const QString trouble = progress::troubleSentence(m_history.trouble(),
                                                      QFileInfo(m_history.path()).path());
    const bool aside = !m_history.setAsideFiles().isEmpty();
    // The order matters: while the reading goes on it is too early to say that nobody played, and
    // a history that cannot be opened explains more than an empty one.
    if (leest())
        lblLeeg->setText(tr("De klasmap wordt gelezen ..."));
    else if (!trouble.isEmpty())
        lblLeeg->setText(trouble);
    else if (aside)
        lblLeeg->setText(
            tr("Sinds de beschadigde geschiedenis opzijgezet werd, is er nog niet gespeeld."));
    else
        lblLeeg->setText(tr(kNogNietGespeeld));
    // There is no child to choose or save here. toonKlas and toonRijen show the controls they need
    // again.
    for (QWidget* w : {static_cast<QWidget*>(lblKind), static_cast<QWidget*>(cboKind),
                       static_cast<QWidget*>(cmdBewaren), static_cast<QWidget*>(cmdKlas)})
        w->setVisible(false);
    stack->setCurrentIndex(PageLeeg);
}

// The file sits beside the history. A new object is made on each call, so a caller with many names
// should hold on to one.
GroeiStanden frmVoortgang::standen() const
{
    GroeiStanden standen(QFileInfo(m_history.path()).absolutePath() + QLatin1Char('/')
                         + QLatin1String(GroeiStanden::FileName));
    // The other computers' copies as the reader brought them here: the class folder itself is
    // never read on the window's thread.
    if (klasLezer && !klasLezer->groeiMap().isEmpty())
        standen.setKlasMap(klasLezer->groeiMap(), {});
    return standen;
}

QIcon frmVoortgang::beeldVan(const GroeiStanden& standen, const QString& naam) const
{
    // value() gives an empty icon for a number outside the list, so a child without a picture, or
    // a list not filled yet, needs no test of its own.
    return m_beelden.value(standen.beeld(naam));
}

void frmVoortgang::setBeelden(const QVector<QImage>& beelden)
{
    m_beelden.clear();
    for (const QImage& beeld : beelden)
        m_beelden << QIcon(QPixmap::fromImage(beeld));
    klasModel->setBeelden(m_beelden);
    // The icons in the list of children are set while it is filled, so everything is loaded again
    // to show the new pictures.
    laad();
}

// Shows the class table from the day totals, or the message page when there are none. It can run
// several times during one reading, each time with more totals.
void frmVoortgang::toonKlas()
{
    m_kindTeLezen = false; // a child's rows still to come are not shown
    const QVector<HistoryDayTotal> totals = dayTotals();
    if (totals.isEmpty()) {
        toonLeeg();
        return;
    }
    const GroeiStanden kinderen = standen();
    klasModel->setRows(klas::overzicht(totals, m_today(), &kinderen));
    // After the rows are set, because the widths are measured from the cells.
    spreadKlasColumns();
    // With no child on show, rows that arrive late no longer match the name, and the buttons that
    // work on one child return at once.
    m_naam.clear();
    m_rows.clear();
    cboKind->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(lblKind), static_cast<QWidget*>(cboKind)})
        w->setVisible(true);
    cmdBewaren->setVisible(false);
    cmdKlas->setVisible(false);
    stack->setCurrentIndex(PageKlas);
}

void frmVoortgang::spreadKlasColumns()
{
    // Each column as wide as its widest cell, and what is left shared evenly, so that a row
    // stays easy to follow on a wide screen.
    QHeaderView* header = tblKlas->horizontalHeader();
    QVector<int> need;
    int total = 0;
    for (int c = 0; c < KlasModel::ColumnCount; ++c) {
        // The widest of the cells, the title and, for names, 160, plus 16 of air: a name of 120
        // pixels still gives 176, and one of 200 gives 216. The cast is needed because QTableView
        // makes sizeHintForColumn protected while its base class has it public.
        need << std::max({static_cast<QAbstractItemView*>(tblKlas)->sizeHintForColumn(c), header->sectionSizeHint(c),
                          c == KlasModel::Naam ? 160 : 0}) + 16;
        total += need.last();
    }
    // Room for the scroll bar is set aside even when it is hidden, so the columns still fit when
    // it appears.
    const int room = tblKlas->maximumViewportSize().width() - tblKlas->verticalScrollBar()->sizeHint().width();
    // When the table is too narrow nothing is shared out: the columns keep the width they need and
    // the table can be scrolled sideways.
    const int extra = std::max(0, room - total) / KlasModel::ColumnCount;
    for (int c = 0; c < KlasModel::ColumnCount; ++c)
        header->resizeSection(c, need[c] + extra);
}

// Watches for the class table changing size and spreads its columns again. The event is passed on,
// so the table still handles its own resize.
bool frmVoortgang::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tblKlas && event->type() == QEvent::Resize)
        spreadKlasColumns();
    return QWidget::eventFilter(watched, event);
}

// Opens one child's page. From the local history the rows are there at once; with a reader this
// only sends the request, and the page changes when toonKindGelezen gets the answer.
void frmVoortgang::toonKind(const QString& naam)
{
    m_naam = naam;
    m_kiesNaLezen = false;
    if (klasLezer) { // the rows come when they are read
        // Set before the request, so that signals coming in meanwhile leave the page alone.
        m_kindTeLezen = true;
        klasLezer->leesKind(naam);
        return;
    }
    m_rows = m_history.recentRows(naam, MaxDays); // all the charts and the last games need
    // The number over the whole history, not just the days in m_rows, because the questions before
    // a change mention it.
    m_count = m_history.checkCount(naam);
    toonRijen();
}

// Shared last step of both ways to load a child. It expects m_rows and m_count to be filled, and
// falls back to the message page when the child has no rows.
void frmVoortgang::toonRijen()
{
    if (m_rows.isEmpty()) {
        toonLeeg();
        return;
    }
    // Takes the name as the rows spell it, which can differ from the one asked for. The list, the
    // questions and the file name then all use that spelling.
    m_naam = m_rows.first().naam;
    cboKind->setCurrentText(m_naam);
    for (QWidget* w : {static_cast<QWidget*>(lblKind), static_cast<QWidget*>(cboKind),
                       static_cast<QWidget*>(cmdBewaren), static_cast<QWidget*>(cmdKlas)})
        w->setVisible(true);
    stack->setCurrentIndex(PageKind);
    toonGrafieken();
    toonSpellen();
}

void frmVoortgang::replaceChart(QChartView* view, QChart* chart)
{
    // Setting a new chart hands the old one back to the caller, so it must be deleted here or each
    // refresh would leave one behind. Deleting it after the swap means the view never holds a
    // deleted chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void frmVoortgang::toonGrafieken()
{
    QVector<ProgressDay> days = progress::days(m_rows);
    if (days.size() > MaxDays)
        days.remove(0, days.size() - MaxDays);
    // After the cut to MaxDays, so that gaps do not take the place of days played.
    days = progress::withGaps(days);

    QChart* juist = newChart(tr("Juiste wagens per dag"));
    QBarCategoryAxis* x = dayAxis(days);
    auto* y = new QValueAxis;
    // A little room beyond 0 and 100 so points there show whole.
    y->setRange(-5, 105);
    // Ticks are counted from 0 in steps of 20, so they stand at 0, 20 up to 100 and not at the odd
    // ends -5 and 105.
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(20);
    y->setLabelFormat(QStringLiteral("%d %%"));
    y->setLabelsFont(pageFont(11));
    juist->addAxis(x, Qt::AlignBottom);
    juist->addAxis(y, Qt::AlignLeft);
    // Colour, dash and marker follow the position in this list, not the wagon count itself: a
    // child who only played 6 wagons gets the first colour for it.
    const QList<int> counts = progress::wagonCounts(days);
    for (int c = 0; c < counts.size(); ++c) {
        // The lines, broken where the count was not played, and over them the points in a
        // shape of their own that carry the numbers.
        //: A line of the chart of wagons right: the trains of %1 wagons (4 or 6).
        const QString name = tr("%1 wagens").arg(counts[c]);
        QList<QLineSeries*> lines;
        for (int i = 0; i < days.size(); ++i) {
            const auto share = days[i].perWagens.constFind(counts[c]);
            if (share == days[i].perWagens.cend())
                continue;
            // A line goes on only when its last point is the entry just before. Played at 0, 1 and
            // 3, the last x is 1 where 2 is needed, so a second line starts at 3. The test for an
            // empty list comes first, because last() needs an element.
            if (lines.isEmpty() || lines.last()->points().last().x() != i - 1) {
                lines.append(new QLineSeries);
                lines.last()->setName(name);
                lines.last()->setPen(seriesPen(c));
            }
            // The x value is the place of the day on the category axis. Rounding here makes the
            // number beside the point a whole one.
            lines.last()->append(i, qRound(share->percent()));
        }
        auto* points = new QScatterSeries;
        points->setMarkerShape(c % 2 == 0 ? QScatterSeries::MarkerShapeCircle
                                          : QScatterSeries::MarkerShapeRectangle);
        points->setMarkerSize(13);
        points->setColor(seriesPen(c).color());
        points->setBorderColor(Qt::white);
        // Numbers on every point only while they have room.
        points->setPointLabelsVisible(days.size() <= 8);
        points->setPointLabelsFormat(QStringLiteral("@yPoint %"));
        points->setPointLabelsFont(pageFont(12, true));
        points->setPointLabelsClipping(false);
        // Series are drawn in the order they are added, so the points come last to lie over the
        // lines.
        QList<QXYSeries*> all(lines.cbegin(), lines.cend());
        for (QLineSeries* line : lines)
            points->append(line->points());
        all.append(points);
        for (QXYSeries* series : all) {
            // The chart takes ownership here. An axis can be attached only once the series and the
            // axis are both in the same chart.
            juist->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        // A broken line consists of several series with the same name. Hiding their markers leaves
        // one legend entry for each wagon count, that of the points. The markers exist only after
        // the series was added.
        for (QLineSeries* line : lines)
            juist->legend()->markers(line).first()->setVisible(false);
        points->setName(name);
    }
    replaceChart(chtJuist, juist);

    QChart* oefeningen = newChart(tr("Oefeningen per dag"));
    auto* set = new QBarSet(tr("Oefeningen"));
    set->setColor(QColor(0x3C, 0x9A, 0x48));
    set->setLabelColor(Qt::black);
    set->setLabelFont(pageFont(12, true));
    // Starts at 1, so the axis still has some height when every day counts 0.
    int most = 1;
    for (const ProgressDay& d : days) {
        // A gap adds its 0 as well; leaving it out would shift the later bars to the wrong day.
        set->append(d.oefeningen);
        most = std::max(most, d.oefeningen);
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setBarWidth(0.6);
    oefeningen->addSeries(bars);
    // A second axis with the same labels, because an axis belongs to one chart.
    QBarCategoryAxis* x2 = dayAxis(days);
    auto* y2 = new QValueAxis;
    // Whole numbers only, with room for the labels above the bars.
    const int room = most + std::max(1, most / 5);
    const int step = progress::wholeStep(room, 4);
    // Rounds the top up to a whole step. With 12 as the highest bar, room is 12 + 2 = 14 and the
    // step is 5, since steps of 2 would need 7 of them; (14 + 4) / 5 * 5 then gives 15, with ticks
    // at 0, 5, 10 and 15.
    y2->setRange(0, (room + step - 1) / step * step);
    y2->setTickType(QValueAxis::TicksDynamic);
    y2->setTickAnchor(0);
    y2->setTickInterval(step);
    y2->setLabelFormat(QStringLiteral("%d"));
    y2->setLabelsFont(pageFont(11));
    oefeningen->addAxis(x2, Qt::AlignBottom);
    oefeningen->addAxis(y2, Qt::AlignLeft);
    bars->attachAxis(x2);
    bars->attachAxis(y2);
    oefeningen->legend()->hide();
    replaceChart(chtOefeningen, oefeningen);
}

// Lists at most MaxGames games, taken from the same recent rows as the charts. The year is added
// to the date only for games outside the current year.
void frmVoortgang::toonSpellen()
{
    const QVector<ProgressGame> games = progress::games(m_rows);
    const int shown = std::min<int>(games.size(), MaxGames);
    const int thisYear = QDate::currentDate().year();
    tblSpellen->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        // Games come oldest first, so the table counts back from the end: with 12 games, row 0
        // shows index 11.
        const ProgressGame& g = games[games.size() - 1 - row]; // newest first
        QStringList wagens;
        for (int w : g.wagens)
            wagens << QString::number(w);
        const QStringList cells = {
            taal::locale().toString(g.begin, g.begin.date().year() == thisYear
                                         ? QStringLiteral("ddd d MMM  HH:mm")
                                         : QStringLiteral("ddd d MMM yyyy  HH:mm")),
            //: Joins the last two kinds of train on the progress page ("4 en 6 wagens").
            wagens.join(tr(" en ")),
            QString::number(g.oefeningen),
            //: Progress page: %1 wagons right of %2 placed, %3 their percentage.
            tr("%1 van %2  (%3 %)")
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

// Asks where to save and returns an empty path when cancelled. The filter names the separator
// found here, so callers must write their CSV with the same csvSeparator(QLocale()) for the filter
// to be true.
QString frmVoortgang::kiesBestand(const QString& fileName)
{
    const char separator = progress::csvSeparator(QLocale());
    // The folder chosen last; at first the user's documents (the home folder without one),
    // never the folder the program happened to start in.
    QString folder = m_lastFolder;
    // The folder can have been removed or unplugged since the last save, so it is checked again
    // each time.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(fileName);
    const QString path = m_chooseFile ? m_chooseFile(suggested, csvFilter(separator)) : QString();
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

// Both texts go in with a single arg() call, so a child's name or a path that holds something like
// %2 is not filled in by mistake.
void frmVoortgang::meldBewaard(const QString& what, const QString& path, bool ok, const QString& error)
{
    if (ok)
        //: %1 what was saved ("De geschiedenis van Anna"), %2 the file.
        lblMelding->setText(tr("%1 staat in %2.").arg(what, QDir::toNativeSeparators(path)));
    else
        lblMelding->setText(tr("Bewaren is niet gelukt (%1). Kies een andere plaats.")
                                .arg(error));
}

// The CSV is ready before the dialog opens. A cancelled dialog leaves the message as it was, while
// a save reports its success or its error.
void frmVoortgang::bewaar(const QString& fileName, const QByteArray& csv, const QString& what)
{
    const QString path = kiesBestand(fileName);
    if (path.isEmpty())
        return;
    QString error;
    const bool ok = saveFileAtomically(path, csv, &error);
    meldBewaard(what, path, ok, error);
}

void frmVoortgang::cmdBewaren_Click()
{
    // No rows means that no child is on show.
    if (m_rows.isEmpty())
        return;
    //: File name offered when saving; %1 the child's name.
    bewaar(tr("Wagonella - %1.csv").arg(fileNamePart(m_naam)),
           progress::toCsv(klasLezer ? m_kindRijen : m_history.rows(m_naam), progress::csvSeparator(QLocale())),
           //: What was saved, in "%1 staat in %2."; %1 the child's name.
           tr("De geschiedenis van %1").arg(m_naam));
}

void frmVoortgang::cmdKlasBewaren_Click()
{
    // The answer comes later through the reader's signal bewaard. Until then m_bewaarPad holds the
    // path and marks the save as running, so a second click does nothing; a cancelled dialog
    // leaves it empty.
    if (klasLezer) { // written history by history on the reader's thread
        if (!m_bewaarPad.isEmpty())
            return;
        m_bewaarPad = kiesBestand(tr("Wagonella - klas.csv"));
        if (!m_bewaarPad.isEmpty())
            klasLezer->bewaarAlles(m_bewaarPad, progress::csvSeparator(QLocale()));
        return;
    }
    bewaar(tr("Wagonella - klas.csv"),
           progress::toCsv(m_history.allRows(), progress::csvSeparator(QLocale())),
           tr("Elke oefening van de klas"));
}

void frmVoortgang::cmdOverzichtBewaren_Click()
{
    QVector<KlasRij> rows;
    // Walks the rows of the proxy and maps each one back to the model, so the file follows the
    // sorting that the user chose.
    for (int r = 0; r < klasSorted->rowCount(); ++r) // in the order shown
        rows.append(klasModel->rows()[klasSorted->mapToSource(klasSorted->index(r, 0)).row()]);
    bewaar(tr("Wagonella - overzicht.csv"),
           klas::toCsv(rows, progress::csvSeparator(QLocale())),
           tr("Het overzicht van de klas"));
}

// Each change to the names passes through here first. The answer is the place of the button in the
// list, so only 0, "Ja", lets the change go on.
bool frmVoortgang::confirmed(const QString& what, int icon, const QString& title)
{
    // "Nee" is the default: Enter, Escape or the close box change nothing.
    return m_dialogs.question(
               //: Ends each question before renaming, merging or removing a child.
               what + tr("\nDe top tien blijft zoals hij is.\n\nDoorgaan?"), title,
               {QCoreApplication::translate("RealDialogs", "&Ja"),
                QCoreApplication::translate("RealDialogs", "&Nee")},
               1, icon)
           == 0;
}

// Call this after each attempt, also a failed one. The order counts: laad clears the last report
// and rewrites the message, then the child's page opens, and the new report comes last so that it
// stays. With a class folder toonGelezen repeats it above its own message while the reading goes
// on.
void frmVoortgang::afterChange(bool done, const QString& said, const QString& show)
{
    laad();
    if (done && !show.isEmpty())
        toonKind(show);
    //: %1: why, or "Probeer het zo meteen opnieuw."
    m_gemeld = done ? said
                    : tr("Dat is niet gelukt. %1")
                          .arg(m_history.trouble() == HistoryStore::Trouble::None
                                   ? tr("Probeer het zo meteen opnieuw.")
                                   : progress::troubleSentence(m_history.trouble(),
                                                               QFileInfo(m_history.path()).path()));
    lblMelding->setText(m_gemeld);
}

void frmVoortgang::cmdHernoemen_Click()
{
    if (m_rows.isEmpty())
        return;
    const QString typed = m_dialogs.inputBox(
        tr("Welke naam krijgt %1?").arg(m_naam), tr("Naam wijzigen"));
    // Compared after cleaning, so an answer that differs only in what schoon takes away changes
    // nothing.
    if (typed.trimmed().isEmpty() || SpelerNaam::schoon(typed) == m_naam)
        return;
    const QString nieuw = SpelerNaam::schoon(typed);
    // A name that already belongs to another child means the two are one, so this turns into a
    // merge with its own question. A new spelling that still counts as the same child is not
    // caught here and stays a rename.
    for (const QString& other : m_names)
        if (SpelerNaam::zelfdeKind(other, nieuw) && !SpelerNaam::zelfdeKind(other, m_naam)) {
            samenvoegen(other, m_naam);
            return;
        }
    const QString naam = m_naam;
    if (!confirmed(tr("%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.", nullptr,
                      int(m_count))
                       .arg(naam, nieuw),
                   Dialogs::Information, tr("Naam wijzigen")))
        return;
    // The class folder first: a change it does not know would come back from the other computers.
    const bool done = noteer(KlasMap::Soort::Hernoemd, naam, nieuw) && m_history.renameChild(naam, nieuw);
    if (done)
        standen().verhuis(naam, nieuw); // the count and the picture go along
    afterChange(done, tr("%1 heet nu %2.").arg(naam, nieuw), nieuw);
}

void frmVoortgang::cmdSamenvoegen_Click()
{
    if (m_rows.isEmpty())
        return;
    QStringList others;
    // A child cannot be merged with itself, so the one on show is left out of the choice.
    for (const QString& other : m_names)
        if (!SpelerNaam::zelfdeKind(other, m_naam))
            others << other;
    const QString typed = m_dialogs.kiesUitLijst(
        tr("%1 is hetzelfde kind als ...\n\n(kies het andere kind; het houdt zijn naam)").arg(m_naam),
        tr("Samenvoegen"), others);
    if (typed.trimmed().isEmpty())
        return;
    // The answer is matched as a child and not letter by letter, and the merge uses the spelling
    // from the list. An answer that fits none of them ends in the message below.
    for (const QString& other : others)
        if (SpelerNaam::zelfdeKind(other, typed)) {
            samenvoegen(other, m_naam);
            return;
        }
    m_dialogs.messageBox(tr("Er is geen ander kind met de naam %1.").arg(SpelerNaam::schoon(typed)),
                         Dialogs::Ok + Dialogs::Information, tr("Samenvoegen"));
}

// Joins `from` into `into`, which keeps its name. The number in the question covers the whole
// class when there is a reader, while the steps below look at this computer's history alone.
void frmVoortgang::samenvoegen(const QString& into, const QString& from)
{
    const qint64 moved = checkCount(from);
    if (!confirmed(tr("%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, "
                      "in chronologische volgorde.",
                      nullptr, int(moved))
                       .arg(from, into),
                   Dialogs::Information, tr("Samenvoegen")))
        return;
    // With a class folder three cases follow. If `from` has no checks here, the note is enough and
    // nothing changes locally. If both have checks here, they are merged. If only `from` has, it
    // is renamed, as there is nothing here to merge it with.
    bool done = noteer(KlasMap::Soort::Samengevoegd, from, into);
    if (done && !m_klas)
        done = m_history.mergeChildren(into, from);
    else if (done && m_history.checkCount(from) > 0) // `into` may have played elsewhere only
        done = m_history.checkCount(into) > 0 ? m_history.mergeChildren(into, from)
                                              : m_history.renameChild(from, into);
    if (done)
        standen().verhuis(from, into); // `into` keeps its own picture, or takes that of `from`
    afterChange(done, tr("%1 en %2 zijn nu één kind, %2.").arg(from, into),
                into);
}

void frmVoortgang::cmdVerwijderen_Click()
{
    if (m_rows.isEmpty())
        return;
    const QString naam = m_naam;
    if (!confirmed(tr("%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.",
                      nullptr, int(m_count))
                       .arg(naam),
                   Dialogs::Warning, tr("Verwijderen")))
        return;
    // As with a rename, the note in the class folder comes first, and the local rows are removed
    // only when it succeeded. No child is passed on to show, so laad picks the page.
    const bool done = noteer(KlasMap::Soort::Verwijderd, naam) && m_history.removeChild(naam);
    afterChange(done, tr("%1 is verwijderd.").arg(naam));
}

void frmVoortgang::cmdTerugzetten_Click()
{
    const int row = tblNamen->currentRow();
    // Only applied changes can be put back, and they are the rows that have a match in
    // m_wijzigingen.
    if (!m_klas || row < 0 || row >= m_wijzigingen.size())
        return;
    // A copy, because each signal from the reader fills m_wijzigingen anew.
    const KlasMap::Wijziging w = m_wijzigingen[row];
    //: %1 the name change as listed ("Ema heet Emma"), %2 the computer and account that made it.
    if (!confirmed(tr("De naamswijziging \"%1\" van %2 wordt teruggezet: geen enkele computer van de "
                      "klas past ze nog toe.")
                       .arg(tblNamen->item(row, 1)->text(), KlasMap::schrijver(w.bestand)),
                   Dialogs::Warning, tr("Wijziging terugzetten")))
        return;
    // Putting back is itself a new note: it points at the change by its file and time, so the two
    // names stay empty. The local history is not touched here; laad in afterChange reads the class
    // folder again and shows the result.
    const bool done = KlasLezer::noteer(*m_klas, {KlasMap::Soort::Teruggezet, QDateTime::currentDateTimeUtc(), {}, {},
                                      w.bestand, w.tijd});
    afterChange(done, tr("De naamswijziging is teruggezet."));
}

#include "moc_frmVoortgang.cpp"
