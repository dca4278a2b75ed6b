// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"
#include "history/KlasLezer.h"
#include "history/KlasMap.h"
#include "history/KlasOverzicht.h"
#include "shell/TestAccess.h"

#include <QWidget>
#include <functional>
#include <memory>

class Dialogs;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

/// The controls and timers of frmVoortgang, with the window-side state: its own and its tests'
/// only.
struct frmVoortgangUi {
    QLabel* lblTitel = nullptr;
    QLabel* lblKind = nullptr;
    QComboBox* cboKind = nullptr;
    QPushButton* cmdKlas = nullptr;
    QPushButton* cmdBewaren = nullptr;
    QStackedWidget* stack = nullptr; // the pages below
    enum Page { PageLeeg, PageKind, PageKlas };
    QLabel* lblLeeg = nullptr;
    QChartView* chtJuist = nullptr;
    QChartView* chtOefeningen = nullptr;
    QTableWidget* tblSpellen = nullptr;
    QPushButton* cmdHernoemen = nullptr;
    QPushButton* cmdSamenvoegen = nullptr;
    QPushButton* cmdVerwijderen = nullptr;
    QTableView* tblKlas = nullptr;
    KlasModel* klasModel = nullptr;
    QSortFilterProxyModel* klasSorted = nullptr;
    QPushButton* cmdKlasBewaren = nullptr;
    QPushButton* cmdOverzichtBewaren = nullptr;
    QTableWidget* tblNamen = nullptr; // the class's name changes
    QPushButton* cmdTerugzetten = nullptr;
    QLabel* lblMelding = nullptr;
    KlasLezer* klasLezer = nullptr; // reads the class folder (with one)
};

/// The progress page for parents and teachers: the class overview (one row per child) with its
/// export, and per child the share of wagons right and the number of exercises per day, the
/// last games, an export of the child's history to CSV, and renaming, merging and removing the
/// child (each asked through `dialogs` first).
class frmVoortgang : public QWidget, private frmVoortgangUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmVoortgangUi;

public:
    static constexpr int MaxDays = 14;  // the last days played that the charts show
    static constexpr int MaxGames = 10; // the last games the table lists

    frmVoortgang(HistoryStore& history, Dialogs& dialogs, QWidget* parent = nullptr);
    ~frmVoortgang() override;

    /// Shows the whole class of the class folder `klas` (which outlives the page): every
    /// computer's history added to this one, and the name changes made here kept there.
    /// Null: this history alone. Reads the page again; the class folder is read on threads of
    /// its own, and the page fills in as it is read.
    void setKlasMap(KlasMap* klas);
    /// Whether the page still reads the class folder (the class or a child's rows).
    bool leest() const;

    /// Reads the history again: the class overview when more than one child played, else the
    /// one child (or the empty message).
    void laad();
    /// Shows the figures of `naam`.
    void toonKind(const QString& naam);
    /// Shows the class overview.
    void toonKlas();
    /// Asks for a file and writes the shown child's history to it as CSV.
    void cmdBewaren_Click();
    /// Asks for a file and writes every check of every child to it as CSV.
    void cmdKlasBewaren_Click();
    /// Asks for a file and writes the overview's rows to it as CSV.
    void cmdOverzichtBewaren_Click();
    /// Asks for a new name for the shown child; a name of another child becomes a merge.
    void cmdHernoemen_Click();
    /// Asks which child the shown child is too, and joins the two.
    void cmdSamenvoegen_Click();
    /// Asks whether the shown child is to go, and removes its rows.
    void cmdVerwijderen_Click();
    /// Asks whether the name change chosen in the list is to be set aside, and sets it aside
    /// for every computer of the class.
    void cmdTerugzetten_Click();

signals:
    /// The class folder was read to its end.
    void klasGelezen();

public:

    /// The file chooser: from a suggested path and the file filter (which says the separator),
    /// the chosen one (empty: cancelled).
    using ChooseFile = std::function<QString(const QString& suggested, const QString& filter)>;
    void setChooseFile(ChooseFile choose) { m_chooseFile = std::move(choose); }
    /// How many scores of the top ten wait to be saved (told on the page; default: none).
    void setWaitingScores(std::function<int()> count);
    /// The pictures the children choose as their own (groei::Beelden of them), shown before
    /// each name. Reads the page again.
    void setBeelden(const QVector<QImage>& beelden);
    /// The day the overview's "last 7 days" end (default: today).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Sizes the overview's columns to their contents and shares what is left among them.
    void spreadKlasColumns();
    void toonGrafieken();
    void toonSpellen();
    /// Puts `chart` into `view`, dropping the one shown before.
    static void replaceChart(QChartView* view, QChart* chart);
    /// The empty page, saying why nothing is shown.
    void toonLeeg();
    /// What the page tells under its figures: histories set aside, a history that may only be
    /// read, checks and scores that wait or were lost.
    QString melding() const;
    /// What is told about damaged histories set aside (empty: none).
    QString setAsideSentence() const;
    /// Asks for a file (suggesting `fileName` in the documents folder); empty: cancelled.
    QString kiesBestand(const QString& fileName);
    /// Says that `what` was saved in `path`, or why not.
    void meldBewaard(const QString& what, const QString& path, bool ok, const QString& error);
    /// Asks for a file (suggesting `fileName` in the documents folder) and writes `csv` to it.
    void bewaar(const QString& fileName, const QByteArray& csv, const QString& what);
    /// Begins to read the class folder anew (with a class folder).
    void leesKlas();
    /// Shows what was read of the class so far.
    void toonGelezen();
    /// Shows the child's rows read from the class folder.
    void toonKindGelezen(const QString& sleutel, const QVector<HistoryRow>& rows);
    /// Shows the rows in m_rows (the shown child's).
    void toonRijen();
    /// Lists the class's name changes.
    void toonNamen();
    /// The children, the one who played last first.
    QStringList names();
    /// Fills the list of children (in alphabetical order, with their pictures, the one shown
    /// kept) and gives them, the one who played last first.
    QStringList vulNamen();
    /// Every child's checks added up per day.
    QVector<HistoryDayTotal> dayTotals();
    /// How many checks the child has.
    qint64 checkCount(const QString& naam);
    /// The lines about the class folder: files passed over, name changes not applied, what is
    /// still read (empty: none).
    QString klasSentence() const;
    /// Keeps a name change made here in the class folder too (true without one).
    bool noteer(KlasMap::Soort soort, const QString& van, const QString& naar = {});
    /// Every child's count and picture, of this computer and the class folder.
    GroeiStanden standen() const;
    /// The picture of the child `naam` (null: none).
    QIcon beeldVan(const GroeiStanden& standen, const QString& naam) const;
    /// Joins `from` into `into` after asking.
    void samenvoegen(const QString& into, const QString& from);
    /// Asks "Doorgaan?" after `what` will happen (and that the top ten stays); true on "Ja".
    bool confirmed(const QString& what, int icon, const QString& title);
    /// Reads the history again and shows what a change did (then the child `show`), or that
    /// it failed.
    void afterChange(bool done, const QString& said, const QString& show = {});

    HistoryStore& m_history;
    KlasMap* m_klas = nullptr;
    QVector<QIcon> m_beelden;
    QString m_gemeld; // what the last change did, told above what the reading says
    bool m_kiesNaLezen = false;   // the page shown is chosen when the class is read
    bool m_kindTeLezen = false;   // the shown child's rows are read
    QString m_bewaarPad;          // the CSV of the class being written
    QVector<KlasMap::Wijziging> m_wijzigingen; // the applied ones, as listed
    Dialogs& m_dialogs;
    ChooseFile m_chooseFile;
    QString m_lastFolder; // where the last file was saved
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    std::function<int()> m_waitingScores;
    QStringList m_names;
    QString m_naam;
    QVector<HistoryRow> m_rows; // the shown child's last days played
    QVector<HistoryRow> m_kindRijen; // with a class folder: all the shown child's rows
    qint64 m_count = 0;         // and all its checks
};
