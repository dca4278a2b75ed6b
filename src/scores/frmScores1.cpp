// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/frmScores1.h"

#include "scores/ScoreStore.h"
#include "shell/Controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>


frmScores1::frmScores1(ScoreStore& store, double scale, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_store(store)
{
    setObjectName("frmScores1");
    setModal(false);
    //: Title of the top ten; keep the spaces.
    setWindowTitle(tr("  WAGONELLA  -  DE  TOP  10"));
    setBackColor(this, 0x00E0E0E0);
    m_layout.setScale(scale);
    setFixedSize(m_layout.px(6435), m_layout.px(4305));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A disabled container keeps the list from taking any input; the list keeps its colours.
    picDisabled = new QWidget(this);
    picDisabled->setEnabled(false);
    m_layout.place(picDisabled, 240, 600, 5895, 2775);
    lstScores = new QListWidget(picDisabled);
    const QString back = twips::color(0x00C0FFFF).name(), fore = twips::color(0x00C00000).name();
    lstScores->setStyleSheet(
        QStringLiteral("QListWidget, QListWidget:disabled { background-color: %1; color: %2;"
                       " border: 1px solid #808080; }")
            .arg(back, fore));
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout.setFont(lstScores, QStringLiteral("Courier New"), 12, true);
    m_layout.place(lstScores, 0, 0, 5895, 2760);

    //: Heading of the names' column of the top ten.
    Label3 = plainLabel(this, tr("Gebruikers :"), 0x00800000);
    m_layout.setFont(Label3, QStringLiteral("Arial"), 15.75, false, true);
    m_layout.place(Label3, 600, 120, 1935, 375);
    Label5 = plainLabel(this, tr("S", "the column of the scores: the first letter of \"S = Score\""), 0x00800000);
    m_layout.setFont(Label5, QStringLiteral("Arial"), 15.75, false, true);
    m_layout.place(Label5, 4800, 120, 255, 375);
    Label6 = plainLabel(this, tr("N", "the column of the levels: the first letter of \"N = Niveau\""), 0x00800000);
    m_layout.setFont(Label6, QStringLiteral("Arial"), 15.75, false, true);
    m_layout.place(Label6, 5520, 120, 495, 375);
    //: Key under the top ten: the column letter, then what it stands for. Start with the
    //: letter given to the column.
    Label2 = plainLabel(this, tr("S = Score"), 0x00000000);
    m_layout.setFont(Label2, QStringLiteral("Arial"), 12, true);
    m_layout.place(Label2, 360, 3480, 2055, 375);
    //: Key under the top ten: the column letter, then what it stands for (the help calls
    //: it the same).
    Label4 = plainLabel(this, tr("N = Niveau"), 0x00000000);
    m_layout.setFont(Label4, QStringLiteral("Arial"), 12, true);
    m_layout.place(Label4, 360, 3840, 2775, 375);
    //: Key of the top ten's mark on a score that is not saved yet (the disk is full); the
    //: mark is the text "(wacht)" after a name.
    lblWacht = plainLabel(this, tr("%1 = nog niet bewaard").arg(wachtMerk()), 0x00808080);
    m_layout.setFont(lblWacht, QStringLiteral("Arial"), 9, true);
    m_layout.place(lblWacht, 2520, 3390, 3675, 210);
    lblWacht->setVisible(false);

    cmdSluiten = new QPushButton(tr("Sluiten"), this);
    cmdSluiten->setDefault(true);
    cmdSluiten->setAutoDefault(true);
    cmdSluiten->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #6E6E6E;"
                       " border-radius: 5px; } QPushButton:pressed { background-color: %2; }")
            .arg(twips::color(0x00FFFFC0).name(), twips::color(0x00FFFFC0).darker(115).name()));
    m_layout.setFont(cmdSluiten, QStringLiteral("Arial"), 18);
    m_layout.place(cmdSluiten, 3240, 3600, 1455, 585);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    ToonScores();
}

void frmScores1::ToonScores()
{
    lstScores->clear();
    m_store.LeesScores(table);
    toonRijen(table.rijen());
}

QString frmScores1::wachtMerk()
{
    //: After the name of a score in the top ten that is not saved yet (a full disk). Short:
    //: the name and this fit 25 letters.
    return tr("(wacht)");
}

void frmScores1::toonRijen(const QStringList& rijen, const QVector<bool>& wacht)
{
    lstScores->clear();
    const int rowHeight = (lstScores->height() - 2 * lstScores->frameWidth()) / ScoreTable::Aantal;
    for (int i = 0; i < rijen.size(); ++i) {
        auto* item = new QListWidgetItem(rijen[i], lstScores);
        item->setSizeHint(QSize(lstScores->width(), rowHeight));
        if (i < wacht.size() && wacht[i]) {
            item->setForeground(twips::color(0x00808080));
            QFont font = lstScores->font();
            font.setItalic(true);
            item->setFont(font);
        }
    }
    lblWacht->setVisible(wacht.contains(true));
}

void frmScores1::toonTabel(const ScoreTable& shown)
{
    QVector<ScoreLijn> wachtend = m_store.pendingLines();
    QStringList rijen;
    QVector<bool> wacht(ScoreTable::Aantal, false);
    // From the bottom: a new score goes below an equal one already there.
    for (int i = ScoreTable::Aantal; i >= 1; --i) {
        const auto found = std::find(wachtend.begin(), wachtend.end(),
                                     ScoreLijn{shown.TopNamen[i], shown.TopScores[i], shown.TopNiveaus[i]});
        wacht[i - 1] = found != wachtend.end();
        if (wacht[i - 1])
            wachtend.erase(found);
    }
    for (int i = 1; i <= ScoreTable::Aantal; ++i)
        rijen << (wacht[i - 1] ? scoreRow(i, shown.TopNamen[i] + u' ' + wachtMerk(), shown.TopScores[i],
                                          shown.TopNiveaus[i])
                               : shown.rij(i));
    toonRijen(rijen, wacht);
}

void frmScores1::cmdSluiten_Click()
{
    emit eindeRequested();
    accept(); // closes (reject is kept from closing it)
}

#include "moc_frmScores1.cpp"
