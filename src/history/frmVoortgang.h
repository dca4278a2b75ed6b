// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"

#include <QWidget>
#include <functional>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

/// The progress page for parents and teachers: per child, the share of wagons right and the
/// number of exercises per day, the last games, and an export of the child's history to CSV.
class frmVoortgang : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxDays = 14;  // the last days played that the charts show
    static constexpr int MaxGames = 10; // the last games the table lists

    explicit frmVoortgang(HistoryStore& history, QWidget* parent = nullptr);

    /// Reads the names again and shows the child who played last (or the empty message).
    void laad();
    /// Shows the figures of `naam`.
    void toonKind(const QString& naam);
    /// Asks for a file and writes the shown child's history to it as CSV.
    void cmdBewaren_Click();

    /// The file chooser: from a suggested path, the chosen one (empty: cancelled).
    std::function<QString(const QString& suggested)> chooseFile;

    QLabel* lblTitel = nullptr;
    QLabel* lblKind = nullptr;
    QComboBox* cboKind = nullptr;
    QPushButton* cmdBewaren = nullptr;
    QStackedWidget* stack = nullptr; // page 0: the empty message, page 1: the figures
    QLabel* lblLeeg = nullptr;
    QChartView* chtJuist = nullptr;
    QChartView* chtOefeningen = nullptr;
    QTableWidget* tblSpellen = nullptr;
    QLabel* lblMelding = nullptr;

private:
    void toonGrafieken();
    void toonSpellen();
    /// Puts `chart` into `view`, dropping the one shown before.
    static void replaceChart(QChartView* view, QChart* chart);

    HistoryStore& m_history;
    QString m_naam;
    QVector<HistoryRow> m_rows;
};
