// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasOverzicht.h"

#include "history/Progress.h"
#include "shell/Taal.h"

#include <QMap>
#include <iterator>
#include <numeric>

double KlasRij::trend() const
{
    const int half = perDag.size() / 2;
    if (half == 0)
        return 0;
    const auto mean = [](auto from, auto to) { return std::accumulate(from, to, 0.0) / (to - from); };
    return mean(perDag.cend() - half, perDag.cend()) - mean(perDag.cbegin(), perDag.cbegin() + half);
}

namespace klas {
namespace {
double percent(qint64 juist, qint64 wagens)
{
    return wagens > 0 ? 100.0 * double(juist) / double(wagens) : -1;
}

/// Sums over the totals of one child.
struct Sums {
    qint64 juist = 0, wagens = 0;
    void add(const HistoryDayTotal& t)
    {
        juist += t.juist;
        wagens += t.wagensTotaal;
    }
};
} // namespace

QVector<KlasRij> overzicht(const QVector<HistoryDayTotal>& totals, const QDate& vandaag,
                           const GroeiStanden* standen)
{
    const QDate weekBegin = vandaag.addDays(-6);
    QVector<KlasRij> result;
    for (auto it = totals.cbegin(); it != totals.cend();) {
        KlasRij rij;
        rij.naam = it->naam;
        Sums week, all;
        QMap<int, qint64> perWagens;
        QMap<QDate, Sums> perDag;
        for (; it != totals.cend() && it->naam == rij.naam; ++it) {
            rij.treinen += it->controles;
            rij.laatsteDag = std::max(rij.laatsteDag, it->dag);
            all.add(*it);
            if (it->dag >= weekBegin && it->dag <= vandaag)
                week.add(*it);
            perWagens[it->wagens] += it->controles;
            perDag[it->dag].add(*it);
        }
        rij.procentWeek = percent(week.juist, week.wagens);
        rij.procentTotaal = percent(all.juist, all.wagens);
        qint64 most = -1;
        for (auto w = perWagens.cbegin(); w != perWagens.cend(); ++w)
            if (w.value() >= most) {
                most = w.value();
                rij.meesteWagens = w.key();
            }
        auto day = std::prev(perDag.cend(), std::min<qsizetype>(perDag.size(), SparkDays));
        for (; day != perDag.cend(); ++day)
            rij.perDag.append(std::max(0.0, percent(day->juist, day->wagens)));
        const int keuze = standen ? standen->laatsteKeuze(rij.naam) : -1;
        rij.groeitMee = keuze == groei::GroeitMee;
        rij.wagensNu = rij.groeitMee ? standen->stand(rij.naam).wagens : std::max(0, keuze);
        rij.beeld = standen ? standen->beeld(rij.naam) : -1;
        result.append(rij);
    }
    return result;
}

QByteArray toCsv(const QVector<KlasRij>& rows, char separator)
{
    const char s = separator;
    const auto whole = [](double p) { return p < 0 ? QByteArray() : QByteArray::number(qRound(p)); };
    QByteArray csv = QByteArray("naam,laatst gespeeld,treinen,juist laatste 7 dagen (%),"
                                "juist altijd (%),meest gespeelde wagens,wagens nu,groeit mee\r\n")
                         .replace(',', s);
    for (const KlasRij& r : rows)
        csv += progress::csvField(r.naam, s) + s + r.laatsteDag.toString(Qt::ISODate).toUtf8() + s
               + QByteArray::number(r.treinen) + s + whole(r.procentWeek) + s
               + whole(r.procentTotaal) + s + QByteArray::number(r.meesteWagens) + s
               + (r.wagensNu > 0 ? QByteArray::number(r.wagensNu) : QByteArray()) + s
               + (r.groeitMee ? "1" : "0") + "\r\n";
    return csv;
}
} // namespace klas

void KlasModel::setRows(QVector<KlasRij> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int KlasModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KlasModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

QString percentText(double p)
{
    return p < 0 ? QStringLiteral("–") : QStringLiteral("%1 %").arg(qRound(p));
}
} // namespace

void KlasModel::setBeelden(QVector<QIcon> beelden)
{
    m_beelden = std::move(beelden);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, Naam), index(int(m_rows.size()) - 1, Naam), {Qt::DecorationRole});
}

QVariant KlasModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const KlasRij& r = m_rows[index.row()];
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Naam: return r.naam;
        case LaatsteDag:
            return taal::locale().toString(r.laatsteDag, r.laatsteDag.year() == QDate::currentDate().year()
                                                     ? QStringLiteral("ddd d MMM")
                                                     : QStringLiteral("d MMM yyyy"));
        case Treinen: return QString::number(r.treinen);
        case Week: return percentText(r.procentWeek);
        case Totaal: return percentText(r.procentTotaal);
        //: Column "Meest gespeeld" of the class table: the trains of 4 or of 6 wagons.
        case MeesteWagens: return tr("%1 wagens").arg(r.meesteWagens);
        case WagensNu:
            if (r.wagensNu <= 0)
                return QStringLiteral("–");
            //: Column "Nu" of the class table, for a child whose count grows along: its
            //: count now.
            return r.groeitMee ? tr("%1, groeit mee").arg(r.wagensNu) : tr("%1 wagens").arg(r.wagensNu);
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && column == Naam && r.beeld >= 0 && r.beeld < m_beelden.size())
        return m_beelden[r.beeld];
    if (role == SortRole) {
        switch (column) {
        case Naam: return r.naam; // the proxy compares it without case, as Dutch sorts
        case LaatsteDag: return r.laatsteDag;
        case Treinen: return r.treinen;
        case Week: return r.procentWeek;
        case Totaal: return r.procentTotaal;
        case MeesteWagens: return r.meesteWagens;
        case WagensNu: return r.wagensNu;
        case Verloop: return r.trend();
        default: return {};
        }
    }
    if (role == SparkRole && column == Verloop)
        return QVariant::fromValue(QList<double>(r.perDag.cbegin(), r.perDag.cend()));
    if (role == Qt::TextAlignmentRole)
        return int(column == Naam ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (role == Qt::ToolTipRole && column == Verloop && !r.perDag.isEmpty())
        return tr("Juiste wagens op de laatste %1 speeldagen").arg(r.perDag.size());
    return {};
}

QVariant KlasModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Column titles of the class table, for parents and teachers; the columns are as wide as
    // their titles.
    static const char* const titles[ColumnCount] = {
        QT_TR_NOOP("Kind"),
        //: Column: the last day the child played.
        QT_TR_NOOP("Laatst gespeeld"),
        //: Column: the rounds played, one per checked train (as "oefening :" in the game).
        QT_TR_NOOP("Oefeningen"),
        //: Column: the percentage of wagons placed right over the last 7 days.
        QT_TR_NOOP("Juist (7 dagen)"),
        //: Column: the percentage of wagons placed right over all days.
        QT_TR_NOOP("Juist (altijd)"),
        //: Column: the kind of train played most ("4 wagens" or "6 wagens").
        QT_TR_NOOP("Meest gespeeld"),
        //: Column: the wagons of the child's next train (a count that grows along, or the
        //: fixed 4 or 6 played last).
        QT_TR_NOOP("Nu"),
        //: Column: a small line of the percentage right per day.
        QT_TR_NOOP("Verloop")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

#include "moc_KlasOverzicht.cpp"
