// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "scores/ScoreTable.h"
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QDialog>

class ScoreStore;
class QLabel;
class QListWidget;
class QPushButton;

/// The controls and timers of frmScores1, with the window-side state: its own and its tests' only.
struct frmScores1Ui {
    ScoreTable table; // this window's own copy
    QWidget* picDisabled = nullptr;
    QListWidget* lstScores = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblWacht = nullptr; // the key of the waiting mark, shown while a row waits
    QPushButton* cmdSluiten = nullptr;
};

/// The top-ten window: a fixed window listing the ten rows of the score file.
/// Its "Sluiten" (or Enter, Escape, the close box) leads to the farewell window.
class frmScores1 : public QDialog, private frmScores1Ui {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmScores1Ui;

public:
    /// Lists the file of `store` at once.
    /// `scale` sizes the window and its fonts (1.0: 15 twips per pixel).
    explicit frmScores1(ScoreStore& store, double scale = 1.0, QWidget* parent = nullptr);

    /// Lists the score file with this window's own table (the file is not written).
    void ToonScores();
    void cmdSluiten_Click();
    /// Replaces the list with `rijen`, each row tall enough that ten fit the list; the rows
    /// whose `wacht` is set are marked as not saved yet.
    void toonRijen(const QStringList& rijen, const QVector<bool>& wacht = {});
    /// Lists `table` (a merge's, whose scores may still wait to be written): each score the
    /// store has not written yet is marked as waiting.
    void toonTabel(const ScoreTable& table);
    /// The mark after the name of a score that is not saved yet.
    static QString wachtMerk();

public slots:
    /// Escape and the close box go on as "Sluiten" does: the farewell comes next.
    void reject() override { cmdSluiten_Click(); }

signals:
    /// "Sluiten": the farewell comes next.
    void eindeRequested();

private:
    ScoreStore& m_store;
    TwipsLayout m_layout;
};
