// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QVector>

/// Wagons in their right place out of the wagons to place.
struct Share {
    // Sums of rows: wide enough for any rows a damaged or hostile file holds.
    qint64 juist = 0;
    qint64 wagens = 0;
    /// 0..100; 0 when there were no wagons.
    double percent() const { return wagens > 0 ? 100.0 * juist / wagens : 0.0; }
};

/// One day a child played.
struct ProgressDay {
    QDate dag;
    int oefeningen = 0;
    QMap<int, Share> perWagens; // by the number of wagons in the train
};

/// One game: a run of a child's checks whose exercise numbers go up. A number that is not
/// above the one before (normally a 1 again) starts the next game; a check that went
/// unrecorded leaves a gap but does not split the game.
struct ProgressGame {
    QDateTime begin;
    QList<int> wagens; // the wagon counts played, ascending (normally one)
    int oefeningen = 0;
    Share share;
};

/// The figures of one child's history (rows in the order they were recorded).
namespace progress {
/// Every day played, oldest first; the day is the local calendar day of the check.
QVector<ProgressDay> days(const QVector<HistoryRow>& rows);
/// Every game, oldest first.
QVector<ProgressGame> games(const QVector<HistoryRow>& rows);
/// The rows (in time order) of the last `days` days played.
QVector<HistoryRow> recent(const QVector<HistoryRow>& rows, int days);
/// The wagon counts played on `days`, ascending.
QList<int> wagonCounts(const QVector<ProgressDay>& days);
/// The days with a day without figures (an invalid date) wherever days were not played
/// between two days played.
QVector<ProgressDay> withGaps(const QVector<ProgressDay>& days);

/// The step between whole-number ticks on an axis from 0 to `top`: 1, 2 or 5 times a power of
/// ten, the smallest that needs at most `ticks` steps.
int wholeStep(int top, int ticks = 5);
/// The sentence that tells a parent why the history cannot be shown (empty when it can):
/// `trouble` as the store says, in `folder`.
QString troubleSentence(HistoryStore::Trouble trouble, const QString& folder);
/// The sentence that tells a parent that the history in `folder` can be read, not added to.
QString readOnlySentence(const QString& folder);
/// The sentences that tell a parent that `waiting` checks wait for room on the disk, that
/// `lost` checks were lost and that `scores` scores of the top ten are not saved yet (empty
/// when all are 0).
QString waitingSentence(qint64 waiting, qint64 lost, qint64 scores = 0);

/// The separator a spreadsheet in `locale` reads: ';' where the decimal separator is a comma,
/// else ','.
char csvSeparator(const QLocale& locale);
/// One CSV cell: quoted when it holds the separator, a quote, a line break or surrounding
/// blanks; text that a spreadsheet would take for a formula (starting with =, +, -, @, a tab
/// or a carriage return) gets a leading apostrophe.
QByteArray csvField(const QString& text, char separator);
/// The rows as CSV (RFC 4180, UTF-8, CRLF) with the header
/// naam,tijdstip,wagens,juist,oefening,lokale tijd: tijdstip in UTC (ISO 8601, "Z"), lokale tijd
/// the same moment in this computer's time zone (ISO 8601 with its offset).
QByteArray toCsv(const QVector<HistoryRow>& rows, char separator = ',');
}
