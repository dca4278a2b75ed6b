// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/Progress.h"

namespace progress {

QVector<ProgressDay> days(const QVector<HistoryRow>& rows)
{
    QMap<QDate, ProgressDay> byDay;
    for (const HistoryRow& r : rows) {
        ProgressDay& d = byDay[r.tijdstip.date()];
        d.dag = r.tijdstip.date();
        ++d.oefeningen;
        Share& s = d.perWagens[r.wagens];
        s.juist += r.juist;
        s.wagens += r.wagens;
    }
    return QVector<ProgressDay>(byDay.cbegin(), byDay.cend());
}

QVector<ProgressGame> games(const QVector<HistoryRow>& rows)
{
    QVector<ProgressGame> result;
    int previous = 0;
    for (const HistoryRow& r : rows) {
        if (result.isEmpty() || r.oefening <= previous)
            result.append({r.tijdstip, {}, 0, {}});
        ProgressGame& g = result.last();
        if (!g.wagens.contains(r.wagens)) {
            g.wagens.append(r.wagens);
            std::sort(g.wagens.begin(), g.wagens.end());
        }
        ++g.oefeningen;
        g.share.juist += r.juist;
        g.share.wagens += r.wagens;
        previous = r.oefening;
    }
    return result;
}

QList<int> wagonCounts(const QVector<ProgressDay>& days)
{
    QList<int> counts;
    for (const ProgressDay& d : days)
        for (auto it = d.perWagens.cbegin(); it != d.perWagens.cend(); ++it)
            if (!counts.contains(it.key()))
                counts.append(it.key());
    std::sort(counts.begin(), counts.end());
    return counts;
}

namespace {
QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')
        || text != text.trimmed())
        bytes = '"' + bytes.replace('"', "\"\"") + '"';
    return bytes;
}
} // namespace

QByteArray toCsv(const QVector<HistoryRow>& rows)
{
    QByteArray csv = "naam,tijdstip,wagens,juist,oefening\r\n";
    for (const HistoryRow& r : rows) {
        csv += field(r.naam) + ',' + HistoryStore::timeText(r.tijdstip).toUtf8() + ','
               + QByteArray::number(r.wagens) + ',' + QByteArray::number(r.juist) + ','
               + QByteArray::number(r.oefening) + "\r\n";
    }
    return csv;
}

} // namespace progress
