// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"
#include "shell/Groei.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDate>
#include <QIcon>
#include <QVector>

/// One child in the class overview.
struct KlasRij {
    QString naam;
    QDate laatsteDag;
    qint64 treinen = 0;        // checks: each one a train made
    double procentWeek = -1;   // share of wagons right over the last 7 days; -1: not played then
    double procentTotaal = -1; // share of wagons right over all time
    int meesteWagens = 0;      // the wagon count played most (the larger one on a tie)
    int wagensNu = 0;          // the count of the child's next train; 0: not known
    bool groeitMee = false;    // ... as the child's grow-along count, else a fixed choice
    int beeld = -1;            // the child's own picture; -1: none chosen
    QVector<double> perDag;    // share right per day, the last days played, oldest first

    /// How the share per day went: the mean of the later half of perDag less that of the
    /// earlier half (0 with fewer than two days).
    double trend() const;
};

namespace klas {
constexpr int SparkDays = 14; // the days played a sparkline shows

/// One row per child from the day totals, in the order of the totals; `vandaag` is the last
/// day of the seven. With `standen`, each child's count now (its grow-along count, or the fixed
/// count it played last) and its own picture.
QVector<KlasRij> overzicht(const QVector<HistoryDayTotal>& totals, const QDate& vandaag,
                           const GroeiStanden* standen = nullptr);
/// The rows as CSV (RFC 4180, UTF-8, CRLF), shares as whole percents (empty: not played).
QByteArray toCsv(const QVector<KlasRij>& rows, char separator);
}

/// The class overview as a table: one row per child, read-only. Qt::DisplayRole is the text
/// shown, SortRole the value to sort by, SparkRole the shares per day (QList<double>).
class KlasModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Naam, LaatsteDag, Treinen, Week, Totaal, MeesteWagens, WagensNu, Verloop, ColumnCount };
    enum Role { SortRole = Qt::UserRole, SparkRole };

    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QVector<KlasRij> rows);
    const QVector<KlasRij>& rows() const { return m_rows; }
    /// The children's pictures (KlasRij::beeld), shown before their names.
    void setBeelden(QVector<QIcon> beelden);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVector<KlasRij> m_rows;
    QVector<QIcon> m_beelden;
};
