// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <climits>

namespace progress {

// Turns history rows into the figures, sentences and CSV text used to show progress. days() and
// games() group the rows, and wagonCounts() and withGaps() work on the result of days(). The other
// functions stand alone, apart from toCsv(), which uses csvField() for names, and
// troubleSentence(), which uses readOnlySentence(). Nothing is kept between calls, but games() and
// recent() rely on rows that run from oldest to newest.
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
    // A QMap iterates in key order, so the days come out oldest first whatever the order of the
    // rows.
    return QVector<ProgressDay>(byDay.cbegin(), byDay.cend());
}

// A game starts where the exercise number does not rise: 1, 2, 3, 1, 2 gives games of three and
// two exercises, and a repeated number starts one too. The first row opens a game whatever its
// number, so a history that begins halfway is still counted.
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

// Puts one default ProgressDay where days were skipped, however many: the 1st, 2nd and 5th become
// 1st, 2nd, empty, 5th.
QVector<ProgressDay> withGaps(const QVector<ProgressDay>& days)
{
    QVector<ProgressDay> result;
    for (const ProgressDay& d : days) {
        if (!result.isEmpty() && result.last().dag.daysTo(d.dag) > 1)
            result.append(ProgressDay{});
        result.append(d);
    }
    return result;
}

QVector<HistoryRow> recent(const QVector<HistoryRow>& rows, int days)
{
    QVector<QDate> played;
    // Walks back from the newest row until one date more than asked is found; that extra date
    // shows that there is something to cut off. Comparing with the last date alone is enough
    // because rows of one day lie together.
    for (auto it = rows.crbegin(); it != rows.crend() && played.size() <= days; ++it)
        if (played.isEmpty() || played.last() != it->tijdstip.date())
            played.append(it->tijdstip.date());
    if (played.size() <= days)
        return rows;
    // `played` runs from newest to oldest, so with `days` 3 index 2 is the oldest day kept. `days`
    // must be at least 1.
    const QDate first = played[days - 1];
    QVector<HistoryRow> result;
    for (const HistoryRow& r : rows)
        if (r.tijdstip.date() >= first)
            result.append(r);
    return result;
}

// The smallest step of 1, 2 or 5 times a power of ten with which `ticks` steps reach `top`: for 23
// and 5 ticks, 1 reaches 5, 2 reaches 10 and 5 reaches 25, so 5. The second test ends the search
// at 500000000 at the latest, which still fits an int.
int wholeStep(int top, int ticks)
{
    for (qint64 power = 1;; power *= 10)
        for (const int factor : {1, 2, 5})
            if (power * factor * ticks >= top || power * factor >= INT_MAX / 10)
                return int(power * factor);
}

QString readOnlySentence(const QString& folder)
{
    return QCoreApplication::translate("Progress", "De geschiedenis in de map %1 mag alleen gelezen "
                                                   "worden: er kan niets aan toegevoegd of veranderd worden.")
        .arg(QDir::toNativeSeparators(folder));
}

QString waitingSentence(qint64 waiting, qint64 lost, qint64 scores)
{
    // translate() takes its count as an int, so larger counts are capped and not wrapped.
    const auto n = [](qint64 count) { return int(std::min<qint64>(count, INT_MAX)); };
    QStringList said;
    if (waiting > 0)
        said << QCoreApplication::translate(
            "Progress", "%n oefeningen wachten om bewaard te worden: er is geen plaats op de "
                        "schijf. Ze komen in de geschiedenis zodra er weer plaats is.",
            nullptr, n(waiting));
    if (lost > 0)
        said << QCoreApplication::translate(
            "Progress", "%n oefeningen konden niet bewaard worden en gingen verloren: de schijf "
                        "was vol.",
            nullptr, n(lost));
    if (scores > 0)
        said << QCoreApplication::translate(
            "Progress", "%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de "
                        "schijf. Ze worden bewaard zodra er weer plaats is.",
            nullptr, n(scores));
    // Counts of zero add no sentence, so the text is empty when nothing waits or was lost.
    return said.join(u' ');
}

QString troubleSentence(HistoryStore::Trouble trouble, const QString& folder)
{
    const QString where = QDir::toNativeSeparators(folder);
    switch (trouble) {
    case HistoryStore::Trouble::None: return {};
    case HistoryStore::Trouble::Busy:
        return QCoreApplication::translate("Progress", "De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.");
    case HistoryStore::Trouble::ReadOnlyFolder:
        return QCoreApplication::translate("Progress",
                                           "De geschiedenis kan niet gelezen worden, omdat er in de "
                                           "map %1 niet geschreven mag worden.")
            .arg(where);
    case HistoryStore::Trouble::ReadOnlyFile:
        // Gets the folder as it came, since readOnlySentence() converts the separators itself.
        return readOnlySentence(folder);
    case HistoryStore::Trouble::Unreadable:
        return QCoreApplication::translate("Progress", "De geschiedenis in de map %1 kan niet gelezen worden.").arg(where);
    }
    return {};
}

// Where the comma is the decimal sign, spreadsheets commonly expect a semicolon between fields.
char csvSeparator(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? ';' : ',';
}

QByteArray csvField(const QString& text, char separator)
{
    QByteArray bytes = text.toUtf8();
    // A spreadsheet may take a field that starts like this as a formula; the apostrophe makes it
    // text.
    if (!bytes.isEmpty() && QByteArray("=+-@\t\r").contains(bytes.front()))
        bytes.prepend('\'');
    // Done after the apostrophe, so that it lands inside the quotes: with ';' the text =1;2
    // becomes "'=1;2". Spaces at the ends are quoted too, as some readers trim bare fields.
    if (bytes.contains(separator) || bytes.contains('"') || bytes.contains('\n')
        || bytes.contains('\r') || text != text.trimmed())
        bytes = '"' + bytes.replace('"', "\"\"") + '"';
    return bytes;
}

QByteArray toCsv(const QVector<HistoryRow>& rows, char separator)
{
    const char s = separator;
    // New columns come last, so readers of the first ones read on as before.
    QByteArray csv =
        QByteArray("naam,tijdstip,wagens,juist,oefening,lokale tijd,tweede kans\r\n").replace(',', s);
    // The time is written twice, in UTC and as local time, so rows can be compared across time
    // zones and still show the hour on the clock.
    for (const HistoryRow& r : rows) {
        csv += csvField(r.naam, s) + s + r.tijdstip.toUTC().toString(Qt::ISODate).toUtf8() + s
               + QByteArray::number(r.wagens) + s + QByteArray::number(r.juist) + s
               + QByteArray::number(r.oefening) + s
               + HistoryStore::timeText(r.tijdstip.toLocalTime()).toUtf8() + s
               + (r.tweedeKans ? "1" : "0") + "\r\n";
    }
    return csv;
}

} // namespace progress
