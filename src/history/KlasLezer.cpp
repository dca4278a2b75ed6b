// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasLezer.h"

#include "history/Progress.h"
#include "shell/Draden.h"
#include "shell/Instellingen.h"
#include "shell/MapBestand.h"
#include "shell/SpelerNaam.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <future>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads the local history and the copies in a class folder on background threads and adds them up
// by child. NaamPlan turns the noted name changes into one lot per key; metBron() opens a SQLite
// file read-only, and the klaslezen functions run their queries through it and apply that plan.
// KlasLezer starts the threads, and Gedeeld posts their results to the reader's own thread, where
// klaarMet() adds each history to m_totalen. lees() raises the generation, so results of an
// earlier reading are dropped; leesKind() and bewaarAlles() use the folder, local path and totals
// it left behind.
NaamPlan::NaamPlan(const QVector<KlasMap::Wijziging>& changes)
{
    // The order of the changes matters. With a to b and then b to c, the first gives a the lot b;
    // the second makes a lot for b and moves both a and b on to c.
    for (const KlasMap::Wijziging& w : changes) {
        const QString van = SpelerNaam::sleutel(w.van);
        if (!m_lot.contains(van))
            m_lot.insert(van, {van, {}, {}});
        for (Lot& lot : m_lot) {
            // Matches where a key ends now, not where it began: once a has gone to b, a later
            // change of a no longer touches those first rows of a.
            if (lot.sleutel != van)
                continue;
            if (w.soort == KlasMap::Soort::Verwijderd) {
                // The latest removal counts, whatever order the changes come in; weg() drops the
                // rows up to that moment.
                if (!lot.weg.isValid() || w.tijd > lot.weg)
                    lot.weg = w.tijd;
            } else if (w.soort != KlasMap::Soort::Teruggezet) {
                // Each kind but a removal and Teruggezet moves the child to a new name. The key
                // comes from the cleaned name, so that the next change can match it.
                lot.naam = SpelerNaam::schoon(w.naar);
                lot.sleutel = SpelerNaam::sleutel(lot.naam);
            }
        }
    }
}

NaamPlan::Lot NaamPlan::van(const QString& sleutel) const
{
    const auto it = m_lot.constFind(sleutel);
    return it != m_lot.cend() ? *it : Lot{sleutel, {}, {}};
}

QStringList NaamPlan::bronnen(const QString& sleutel) const
{
    QStringList keys;
    // A key without a lot stands for itself; one with a lot counts only where that lot ends. After
    // a to b, the sources of b are b and a, and a has none.
    if (!m_lot.contains(sleutel))
        keys << sleutel;
    for (auto it = m_lot.cbegin(); it != m_lot.cend(); ++it)
        if (it->sleutel == sleutel)
            keys << it.key();
    return keys;
}

namespace {
// Numbers the connections: Qt keeps connection names per process, and several reading threads may
// have a history open at once.
QAtomicInt s_verbindingen;

/// Opens another computer's copy as itself (never through a link, never a FIFO), checks its size
/// and its first bytes; the descriptor (to be closed by the caller) or why it cannot be read.
std::optional<KlasMap::Reden> bekijkKopie(const QString& path, int& fd)
{
    mapbestand::Fout fout = mapbestand::Fout::Geen;
    fd = mapbestand::open(path, O_RDONLY, KlasMap::MaxHistory, &fout);
    // What is neither too big nor of a strange kind ends as Beschadigd, a copy that went away in
    // the meantime included.
    if (fd < 0)
        return fout == mapbestand::Fout::TeGroot ? KlasMap::Reden::TeGroot
               : fout == mapbestand::Fout::Vreemd ? KlasMap::Reden::Vreemd
                                                   : KlasMap::Reden::Beschadigd;
    char kop[16];
    // The explicit length of 16 keeps the closing NUL in the comparison; a file shorter than that
    // gives a short read and is Vreemd as well.
    if (::pread(fd, kop, sizeof kop, 0) != qint64(sizeof kop) || QByteArray(kop, 16) != QByteArray("SQLite format 3\0", 16))
        return KlasMap::Reden::Vreemd;
    return std::nullopt;
}

/// Whether the name `path` still stands for the file open as `fd`: SQLite opens by name, and a
/// classmate may swap a link in between.
bool nogDezelfde(const QString& path, int fd)
{
    struct stat open {}, naam {};
    // lstat() does not follow a link, so a link put at this name fails S_ISREG even when it points
    // to the same file. Device and inode together tell one file from another.
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &naam) == 0
           && S_ISREG(naam.st_mode) && open.st_dev == naam.st_dev && open.st_ino == naam.st_ino;
}

/// An open history: its connection (of this thread) and its schema version.
struct Bron {
    QSqlDatabase db;
    int versie = 0;
};

/// Opens the history at `path` read-only on a connection of its own, runs `work` on it and
/// closes it; a copy is checked whole first. The reason it could not be read, if any.
std::optional<KlasMap::Reden> metBron(const QString& path, bool kopie,
                                      const std::function<std::optional<KlasMap::Reden>(Bron&)>& work)
{
    // Stays open until the connection is gone, so the inode that nogDezelfde() compares cannot
    // pass to a new file in between.
    int fd = -1;
    const auto sluitFd = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
    });
    if (kopie) {
        if (const auto fout = bekijkKopie(path, fd))
            return fout;
    } else if (!QFileInfo::exists(path)) {
        // No reason and no call of `work`: the caller goes on with the empty result it started
        // with.
        return std::nullopt; // nothing played here yet
    }
    const QString connection = QStringLiteral("wagonella-klas-%1").arg(s_verbindingen.fetchAndAddRelaxed(1));
    std::optional<KlasMap::Reden> fout;
    {
        // Lives in a block of its own: removeDatabase() may be called only when no QSqlDatabase or
        // query still uses the connection.
        Bron bron{QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection)};
        QUrl url = QUrl::fromLocalFile(path);
        // A copy is replaced whole, never changed: read without locks or side files. The local
        // history may be written meanwhile by the game.
        if (kopie)
            url.setQuery(QStringLiteral("immutable=1"));
        bron.db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        bron.db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                      .arg(HistoryStore::BusyTimeoutMs));
        // A lambda, so that each early return still passes through close() and removeDatabase()
        // below, with the query already destroyed.
        fout = [&]() -> std::optional<KlasMap::Reden> {
            if (!bron.db.open())
                return KlasMap::Reden::Beschadigd;
            // Compared after opening, because the name may have come to stand for another file
            // between bekijkKopie() and db.open().
            if (kopie && !nogDezelfde(path, fd))
                return KlasMap::Reden::Vreemd;
            QSqlQuery q(bron.db);
            // quick_check gives the single row "ok" for a sound file and a description of the
            // problem otherwise. It goes through the whole file, which is done for copies alone.
            if (kopie && (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()
                          || q.value(0).toString() != QLatin1String("ok")))
                return KlasMap::Reden::Beschadigd;
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                return KlasMap::Reden::Beschadigd;
            bron.versie = q.value(0).toInt();
            if (bron.versie > HistoryStore::SchemaVersion)
                return KlasMap::Reden::Nieuwer;
            // user_version is 0 in a database where nobody set it. For a copy that means it is no
            // history; for the local file it means there is nothing to read yet.
            if (bron.versie < 1)
                return kopie ? std::optional(KlasMap::Reden::Vreemd) : std::nullopt;
            return work(bron);
        }();
        bron.db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return fout;
}

/// Columns of a row; older histories lack the key and the second try.
QString rijKolommen(int versie)
{
    // Keeps seven columns in fixed places for every version, because rijUit() and sleutelVan()
    // read by position. Version 2 ends in "0, NULL": no second try, and a key to be made from the
    // name.
    return QStringLiteral("naam, tijdstip, wagens, juist, oefening, %1, %2")
        .arg(versie >= 4 ? QStringLiteral("tweede") : QStringLiteral("0"),
             versie >= 3 ? QStringLiteral("sleutel") : QStringLiteral("NULL"));
}

HistoryRow rijUit(const QSqlQuery& q)
{
    // The values follow the member order of HistoryRow, so a field moved there must move here and
    // in rijKolommen() too.
    return {q.value(0).toString(), QDateTime::fromString(q.value(1).toString(), Qt::ISODate),
            q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt() != 0};
}

/// The key a row was recorded under: its key column, or its name where it has none.
QString sleutelVan(const QSqlQuery& q)
{
    const QVariant key = q.value(6);
    return key.isNull() ? SpelerNaam::sleutel(q.value(0).toString()) : key.toString();
}

// Whether a row drops out: its time cannot be read, or it was made up to and including the
// removal. With a removal at 10:00:00, a check of 10:00:00 goes and one of 10:00:01 stays, so a
// child who plays again starts afresh.
bool weg(const NaamPlan::Lot& lot, const QDateTime& tijdstip)
{
    return !tijdstip.isValid() || (lot.weg.isValid() && tijdstip <= lot.weg);
}

/// The totals of one history by the key its rows were recorded under, before any rename.
struct PerSleutel {
    QHash<QString, BronTotalen::Kind> kinderen;
    QHash<QString, QMap<std::pair<QDate, int>, HistoryDayTotal>> dagen;

    void tel(const QString& key, const HistoryDayTotal& t)
    {
        // A new day and wagon count starts from zeros. The name stays empty here; naarPlan() fills
        // that field later.
        HistoryDayTotal& som = dagen[key][{t.dag, t.wagens}];
        som.dag = t.dag;
        som.wagens = t.wagens;
        som.controles += t.controles;
        som.juist += t.juist;
        som.wagensTotaal += t.wagensTotaal;
    }
    void zag(const QString& key, const QString& naam, const QDateTime& tijdstip)
    {
        BronTotalen::Kind& kind = kinderen[key];
        // The name goes with the earliest check. Of two checks with the same time the one seen
        // first keeps it.
        if (!kind.eerste.isValid() || tijdstip < kind.eerste) {
            kind.eerste = tijdstip;
            kind.naam = naam;
        }
        if (!kind.laatste.isValid() || tijdstip > kind.laatste)
            kind.laatste = tijdstip;
    }
};

/// Rows the key and day indexes cannot add up (a history without keys, rows an older
/// program added), read one by one.
bool telRijen(Bron& bron, const QString& where, const NaamPlan& plan, PerSleutel& per)
{
    QSqlQuery q(bron.db);
    // Forward only, so Qt does not keep the rows already read in memory.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM controle %2 ORDER BY id").arg(rijKolommen(bron.versie), where)))
        return false;
    while (q.next()) {
        const HistoryRow row = rijUit(q);
        const QString key = SpelerNaam::sleutel(row.naam);
        if (weg(plan.van(key), row.tijdstip))
            continue;
        per.zag(key, SpelerNaam::schoon(row.naam), row.tijdstip);
        // One row is a total of one check: 4 right in a train of 6 adds 1 check, 4 wagons right
        // and 6 wagons to place.
        per.tel(key, {{}, row.tijdstip.date(), row.wagens, 1, row.juist, row.wagens});
    }
    // next() returns false at the end and on an error alike; only lastError() tells them apart.
    return !q.lastError().isValid();
}

/// The totals of the rows with a key, from the indexes.
bool telSleutels(Bron& bron, const NaamPlan& plan, PerSleutel& per)
{
    // The first query hops with min() from each key to the next larger one, so its steps follow
    // the number of children and not of checks. After the last key min() gives NULL, which ends
    // the recursion and is left out of the result; an empty table gives NULL at once.
    QSqlQuery q(bron.db);
    q.setForwardOnly(true);
    // Each key found after the one before in the index, with its first and last rows.
    if (!q.exec(QStringLiteral(
            "WITH RECURSIVE k(s) AS (SELECT (SELECT min(sleutel) FROM controle) UNION ALL"
            " SELECT (SELECT min(sleutel) FROM controle WHERE sleutel > k.s) FROM k WHERE k.s IS NOT NULL)"
            " SELECT s, (SELECT naam FROM controle WHERE sleutel = s ORDER BY id LIMIT 1),"
            " (SELECT tijdstip FROM controle WHERE sleutel = s ORDER BY id LIMIT 1),"
            " (SELECT tijdstip FROM controle WHERE sleutel = s ORDER BY id DESC LIMIT 1)"
            " FROM k WHERE s IS NOT NULL")))
        return false;
    QStringList removed;
    while (q.next()) {
        const QString key = q.value(0).toString();
        per.kinderen.insert(key, {SpelerNaam::schoon(q.value(1).toString()),
                                  QDateTime::fromString(q.value(2).toString(), Qt::ISODate),
                                  QDateTime::fromString(q.value(3).toString(), Qt::ISODate)});
        // The grouped totals below hold whole days, so they cannot leave out only the checks
        // before a removal; these keys are added up anew further down.
        if (plan.van(key).weg.isValid())
            removed << key;
    }
    // Groups on the text of the day, as the index on (sleutel, day, wagens, juist) holds it. The
    // day is the child's own: a check at 00:30+01:00 counts on that day, though in UTC it is still
    // the day before.
    if (!q.exec(QStringLiteral(
            "SELECT sleutel, substr(tijdstip, 1, 10), wagens, count(*), sum(juist), sum(wagens)"
            " FROM controle WHERE sleutel IS NOT NULL GROUP BY sleutel, substr(tijdstip, 1, 10), wagens")))
        return false;
    while (q.next())
        per.tel(q.value(0).toString(), {{}, QDate::fromString(q.value(1).toString(), Qt::ISODate),
                                        q.value(2).toInt(), q.value(3).toLongLong(),
                                        q.value(4).toLongLong(), q.value(5).toLongLong()});
    // A child with removed rows is added up again from the rows after the removal alone.
    // Times with their offsets compare as moments in SQLite's julianday().
    const QString after = QStringLiteral(" FROM controle WHERE sleutel = ? AND julianday(tijdstip) > julianday(?)");
    for (const QString& key : std::as_const(removed)) {
        // Both tables forget the key first, or the checks after the removal would be counted
        // twice.
        per.kinderen.remove(key);
        per.dagen.remove(key);
        // In UTC the text ends in Z, which julianday() reads. The strict comparison in `after`
        // mirrors the <= in weg(): a check at the very moment of the removal stays out on both
        // ways of reading.
        const QString tot = plan.van(key).weg.toUTC().toString(Qt::ISODateWithMs);
        const auto query = [&](const QString& select, const QString& rest) {
            auto q = std::make_unique<QSqlQuery>(bron.db);
            q->prepare(select + after + rest);
            q->addBindValue(key);
            q->addBindValue(tot);
            // A null pointer stands for a query that failed, which is not the same as one without
            // rows.
            return q->exec() ? std::move(q) : nullptr;
        };
        const auto totals = query(QStringLiteral("SELECT substr(tijdstip, 1, 10), wagens, count(*), sum(juist), sum(wagens)"),
                                  QStringLiteral(" GROUP BY 1, 2"));
        if (!totals)
            return false;
        while (totals->next())
            per.tel(key, {{}, QDate::fromString(totals->value(0).toString(), Qt::ISODate), totals->value(1).toInt(),
                          totals->value(2).toLongLong(), totals->value(3).toLongLong(), totals->value(4).toLongLong()});
        // The first and the last row left, by id, go through zag(). With a single row left both
        // rounds give it, and eerste equals laatste. With none left the child does not come back
        // into `kinderen` at all.
        for (const char* order : {" ORDER BY id LIMIT 1", " ORDER BY id DESC LIMIT 1"}) {
            const auto rand = query(QStringLiteral("SELECT naam, tijdstip"), QLatin1String(order));
            if (!rand)
                return false;
            if (rand->next())
                per.zag(key, SpelerNaam::schoon(rand->value(0).toString()),
                        QDateTime::fromString(rand->value(1).toString(), Qt::ISODate));
        }
    }
    return true;
}

/// The totals by the key each child ends under, with the names the changes gave.
BronTotalen naarPlan(const PerSleutel& per, const NaamPlan& plan)
{
    BronTotalen bron;
    QHash<QString, QMap<std::pair<QDate, int>, HistoryDayTotal>> dagen;
    for (auto it = per.kinderen.cbegin(); it != per.kinderen.cend(); ++it) {
        const NaamPlan::Lot lot = plan.van(it.key());
        BronTotalen::Kind kind = *it;
        // A name given by a change goes before the name in the rows.
        if (!lot.naam.isEmpty())
            kind.naam = lot.naam;
        const auto hier = bron.kinderen.constFind(lot.sleutel);
        if (hier == bron.kinderen.cend()) {
            bron.kinderen.insert(lot.sleutel, kind);
        } else {
            // Two keys that end at the same child are joined: the earliest check gives the name,
            // the latest gives laatste. If a with 10 checks goes to b with 5, the days under b add
            // up to 15.
            BronTotalen::Kind samen = *hier;
            if (kind.eerste < samen.eerste) {
                samen.eerste = kind.eerste;
                samen.naam = kind.naam;
            }
            samen.laatste = std::max(samen.laatste, kind.laatste);
            bron.kinderen.insert(lot.sleutel, samen);
        }
        auto& naar = dagen[lot.sleutel];
        for (const HistoryDayTotal& t : per.dagen.value(it.key())) {
            if (t.controles <= 0)
                continue;
            HistoryDayTotal& som = naar[{t.dag, t.wagens}];
            // Carries the key and not the shown name: KlasTotalen::voegToe() files the day under
            // t.naam.
            som.naam = lot.sleutel;
            som.dag = t.dag;
            som.wagens = t.wagens;
            som.controles += t.controles;
            som.juist += t.juist;
            som.wagensTotaal += t.wagensTotaal;
        }
    }
    for (auto it = dagen.cbegin(); it != dagen.cend(); ++it)
        for (const HistoryDayTotal& t : *it)
            bron.dagen.append(t);
    return bron;
}
} // namespace

namespace klaslezen {
// Reads one history and gives its totals under the keys the plan ends at. `kopie` chooses the
// stricter opening in metBron() and the reason given when a query fails.
BronTotalen leesTotalen(const QString& path, const NaamPlan& plan, bool kopie)
{
    PerSleutel per;
    const std::optional<KlasMap::Reden> fout = metBron(path, kopie, [&](Bron& bron) -> std::optional<KlasMap::Reden> {
        // Two sets of rows without overlap, so no check counts twice: those with a key come from
        // the indexes, those without one are read singly. Before version 3 there is no key column,
        // so every row is read singly.
        const bool goed = bron.versie >= 3
                              ? telSleutels(bron, plan, per)
                                    && telRijen(bron, QStringLiteral("WHERE sleutel IS NULL"), plan, per)
                              : telRijen(bron, {}, plan, per);
        if (!goed)
            return kopie ? KlasMap::Reden::Vreemd : KlasMap::Reden::Beschadigd;
        return std::nullopt;
    });
    if (fout) {
        // A reading that failed half-way leaves part of its sums in `per`; the caller gets the
        // reason alone and none of those.
        BronTotalen leeg;
        leeg.fout = fout;
        return leeg;
    }
    return naarPlan(per, plan);
}

// Hands over all rows in the order of their ids, in pieces of at most `stuk` rows: 45000 rows with
// a `stuk` of 20000 come as 20000, 20000 and 5000. When `verder` returns false the reading stops
// and the result is false. Pieces handed over before a failure are not taken back.
bool leesAlles(const QString& path, const NaamPlan& plan, bool kopie, int stuk,
               const std::function<bool(const QVector<HistoryRow>&)>& verder)
{
    return !metBron(path, kopie, [&](Bron& bron) -> std::optional<KlasMap::Reden> {
        QSqlQuery q(bron.db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM controle ORDER BY id").arg(rijKolommen(bron.versie))))
            return KlasMap::Reden::Beschadigd;
        QVector<HistoryRow> rows;
        while (q.next()) {
            HistoryRow row = rijUit(q);
            const NaamPlan::Lot lot = plan.van(sleutelVan(q));
            if (weg(lot, row.tijdstip))
                continue;
            // The key takes the place of the name, so the caller has to look up the name to show,
            // as bewaarAlles() does.
            row.naam = lot.sleutel;
            rows.append(row);
            if (rows.size() >= stuk) {
                if (!verder(rows))
                    return KlasMap::Reden::Beschadigd;
                rows.clear();
            }
        }
        if (q.lastError().isValid() || (!rows.isEmpty() && !verder(rows)))
            return KlasMap::Reden::Beschadigd;
        return std::nullopt;
    });
}

// Gives one child's rows from one history, from every key that ends at `sleutel`. They come key by
// key and not in time order, so leesKind() sorts them afterwards. A reason from metBron() is not
// passed on: the result is then what was read up to there.
QVector<HistoryRow> leesRijen(const QString& path, const NaamPlan& plan, const QString& sleutel, bool kopie)
{
    QVector<HistoryRow> rows;
    const QStringList keys = plan.bronnen(sleutel);
    metBron(path, kopie, [&](Bron& bron) -> std::optional<KlasMap::Reden> {
        QSqlQuery q(bron.db);
        q.setForwardOnly(true);
        const auto neem = [&] {
            while (q.next()) {
                const QString key = sleutelVan(q);
                // Needed for the queries that do not select on a key, where rows of other children
                // come along.
                if (!keys.contains(key))
                    continue;
                HistoryRow row = rijUit(q);
                const NaamPlan::Lot lot = plan.van(key);
                if (weg(lot, row.tijdstip))
                    continue;
                if (!lot.naam.isEmpty())
                    row.naam = lot.naam;
                rows.append(row);
            }
        };
        if (bron.versie < 3) { // a small history of an older program: all its rows
            if (!q.exec(QStringLiteral("SELECT %1 FROM controle ORDER BY id").arg(rijKolommen(bron.versie))))
                return KlasMap::Reden::Beschadigd;
            neem();
            return std::nullopt;
        }
        // Each key from the index, and the rows an older program added without one.
        for (const QString& key : keys) {
            // One query per key lets SQLite use the index on (sleutel, id) instead of going
            // through the whole table.
            q.prepare(QStringLiteral("SELECT %1 FROM controle WHERE sleutel = ? ORDER BY id").arg(rijKolommen(bron.versie)));
            q.addBindValue(key);
            if (!q.exec())
                return KlasMap::Reden::Beschadigd;
            neem();
        }
        if (!q.exec(QStringLiteral("SELECT %1 FROM controle WHERE sleutel IS NULL ORDER BY id").arg(rijKolommen(bron.versie))))
            return KlasMap::Reden::Beschadigd;
        neem();
        return std::nullopt;
    });
    return rows;
}
} // namespace klaslezen

// Adds one history to the class. It does not notice a history it has had before, so each may be
// added once per reading; lees() starts from empty totals for that reason.
void KlasTotalen::voegToe(const BronTotalen& bron)
{
    for (auto it = bron.kinderen.cbegin(); it != bron.kinderen.cend(); ++it) {
        Kind& kind = m_kinderen[it.key()];
        // As within one history, the earliest check decides the name shown, so the order in which
        // the histories come in does not matter unless two first checks have the same time.
        if (!kind.eerste.isValid() || (it->eerste.isValid() && it->eerste < kind.eerste)) {
            kind.eerste = it->eerste;
            kind.naam = it->naam;
        }
        if (!kind.laatste.isValid() || it->laatste > kind.laatste)
            kind.laatste = it->laatste;
    }
    for (const HistoryDayTotal& t : bron.dagen) {
        // t.naam holds the key here, put there by naarPlan().
        Som& som = m_dagen[t.naam][{t.dag, t.wagens}];
        som.controles += t.controles;
        som.juist += t.juist;
        som.wagens += t.wagensTotaal;
        m_kinderen[t.naam].controles += t.controles;
    }
}

QVector<HistoryDayTotal> KlasTotalen::dayTotals() const
{
    // Sorted because a QHash has no fixed order; within a child the QMap already goes by day and
    // then by wagon count.
    QStringList keys = m_dagen.keys();
    keys.sort();
    QVector<HistoryDayTotal> result;
    for (const QString& key : std::as_const(keys)) {
        const QString naam = shown(key);
        const auto& dagen = m_dagen[key];
        for (auto it = dagen.cbegin(); it != dagen.cend(); ++it)
            if (it->controles > 0)
                result.append({naam, it.key().first, it.key().second, it->controles, it->juist, it->wagens});
    }
    return result;
}

QStringList KlasTotalen::names() const
{
    // Pointers into m_kinderen, good as long as the hash does not change, which holds within this
    // const method.
    QVector<const Kind*> kinderen;
    for (const Kind& kind : m_kinderen)
        if (kind.controles > 0)
            kinderen << &kind;
    std::sort(kinderen.begin(), kinderen.end(), [](const Kind* a, const Kind* b) {
        // The last to play comes first; the name settles equal times, so the list does not depend
        // on the order of the hash.
        return a->laatste != b->laatste ? a->laatste > b->laatste : a->naam < b->naam;
    });
    QStringList names;
    for (const Kind* kind : std::as_const(kinderen))
        names << kind->naam;
    return names;
}

qint64 KlasTotalen::checkCount(const QString& naam) const
{
    // value() leaves the totals as they are for a child that is not there, where [] would add an
    // entry.
    return m_kinderen.value(SpelerNaam::sleutel(naam)).controles;
}

QHash<QString, QString> KlasTotalen::shownNames() const
{
    QHash<QString, QString> names;
    for (auto it = m_kinderen.cbegin(); it != m_kinderen.cend(); ++it)
        names.insert(it.key(), it->naam);
    return names;
}

// What the reader and its threads share. Each thread holds a shared_ptr to it, so a thread that is
// let go still finds its mutex and counter after the reader is gone.
struct KlasLezer::Gedeeld {
    std::mutex mutex;
    std::condition_variable klaar;
    int bezig = 0;                     // threads running
    KlasLezer* ontvanger = nullptr;    // null once the reader is gone
    std::atomic<int> generatie{0};     // a thread of an older reading stops

    /// Runs `f` on the reader's thread, when the reader is still there and reads `generatie`.
    template <class F>
    void stuur(int gen, F f)
    {
        // Held while posting: the destructor needs this mutex to clear `ontvanger`, so the reader
        // cannot go away between the test and invokeMethod(). Qt drops calls still queued for an
        // object that is destroyed.
        const std::lock_guard<std::mutex> lock(mutex);
        if (!ontvanger || gen != generatie)
            return;
        KlasLezer* lezer = ontvanger;
        QMetaObject::invokeMethod(
            lezer, [lezer, gen, f = std::move(f)]() mutable {
                // Tested again on arrival, since lees() may have started a new reading while this
                // call stood in the queue.
                if (gen == lezer->m_generatie)
                    f(*lezer);
            },
            Qt::QueuedConnection);
    }
};

KlasLezer::KlasLezer(QObject* parent) : QObject(parent), m_gedeeld(std::make_shared<Gedeeld>())
{
    m_gedeeld->ontvanger = this;
}

KlasLezer::~KlasLezer()
{
    std::unique_lock<std::mutex> lock(m_gedeeld->mutex);
    // Cleared before the wait, with the generation raised: threads then post nothing more, and a
    // reading stops before its next copy. The wait releases the mutex so that they can count
    // themselves out.
    m_gedeeld->ontvanger = nullptr;
    ++m_gedeeld->generatie;
    // A thread waiting in the kernel on a stalled folder is not waited for.
    if (!m_gedeeld->klaar.wait_for(lock, std::chrono::milliseconds(WachtBijEindeMs),
                                   [&] { return m_gedeeld->bezig == 0; }))
        draden::losgelaten();
}

void KlasLezer::start(Taak taak)
{
    // Taken on the reader's thread, so the task belongs to the reading of this moment. Only lees()
    // raises the number, so leesKind() and bewaarAlles() can run beside a reading.
    const int gen = m_generatie;
    {
        const std::lock_guard<std::mutex> lock(m_gedeeld->mutex);
        // Counted before the thread exists; counted inside it, the destructor could find zero
        // while a thread was about to begin.
        ++m_gedeeld->bezig;
    }
    std::thread([gedeeld = m_gedeeld, taak = std::move(taak), gen] {
        taak(*gedeeld, gen);
        const std::lock_guard<std::mutex> lock(gedeeld->mutex);
        --gedeeld->bezig;
        gedeeld->klaar.notify_all();
    }).detach();
}

QVector<KlasMap::Overgeslagen> KlasLezer::overgeslagen() const
{
    return m_namen.overgeslagen + m_overgeslagen;
}

void KlasLezer::lees(const KlasMap& map, const QString& local)
{
    // Raised before anything is cleared, so that results still on their way from the reading
    // before do not end up in the new totals.
    m_gedeeld->generatie = ++m_generatie;
    m_map = map;
    m_local = local;
    m_totalen = {};
    m_namen = {};
    m_groei.reset();
    m_overgeslagen.clear();
    m_mapWeg = false;
    m_bezig = true;
    m_nuBezig.clear();
    // The local history alone, until the thread has listed the copies. With 3 copies this becomes
    // 4, and klaarMet() takes one off for each history.
    m_nogTeLezen = 1;
    start([map, local, voor = voorKopie](Gedeeld& g, int gen) {
        // A missing folder is only reported: the local history is read all the same.
        const bool weg = !QFileInfo(map.map()).isDir();
        const KlasMap::Namen namen = map.leesNamen();
        const QStringList kopieen = map.kopieen();
        g.stuur(gen, [weg, namen, n = int(kopieen.size())](KlasLezer& l) {
            l.m_mapWeg = weg;
            l.m_namen = namen;
            l.m_nogTeLezen = n + 1;
            l.m_nuBezig = l.m_local;
        });
        // The grow-along copies are small: read once, here, so the page reads them locally.
        auto groei = std::make_shared<QTemporaryDir>();
        const QDir dir(map.map());
        const QString eigenGroei = QFileInfo(map.groeiCopy()).fileName();
        for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(KlasMap::GroeiSuffix)}, QDir::Files)) {
            if (name == eigenGroei || name.startsWith(QLatin1Char('.')))
                continue;
            mapbestand::Fout fout = mapbestand::Fout::Geen;
            const QByteArray text = mapbestand::lees(dir.filePath(name), instellingen::MaxGrootte, &fout);
            QFile to(groei->filePath(name));
            // A file that cannot be read is left out of the page's folder without a notice.
            if (fout == mapbestand::Fout::Geen && to.open(QIODevice::WriteOnly))
                to.write(text);
        }
        // Shared with the reader, since a posted function has to be copyable or movable into the
        // queue; the folder is removed when its last holder lets go, also when this reading was
        // overtaken.
        g.stuur(gen, [groei](KlasLezer& l) { l.m_groei = groei; });
        // One plan for the whole reading, so a rename or removal counts in the same way in the
        // local history and in each copy.
        const NaamPlan plan(namen.toegepast);
        const BronTotalen eigen = klaslezen::leesTotalen(local, plan, false);
        g.stuur(gen, [eigen, local](KlasLezer& l) { l.klaarMet(local, eigen); });
        for (const QString& path : kopieen) {
            // Tested between copies only: a copy being read is finished first, and stuur() then
            // drops its result.
            if (gen != g.generatie)
                return;
            g.stuur(gen, [path](KlasLezer& l) {
                l.m_nuBezig = path;
                emit l.gelezen();
            });
            // Runs on the reading thread, just before the copy is opened.
            if (voor)
                voor(path);
            const BronTotalen bron = klaslezen::leesTotalen(path, plan, true);
            g.stuur(gen, [bron, path](KlasLezer& l) { l.klaarMet(path, bron); });
        }
        g.stuur(gen, [](KlasLezer& l) {
            l.m_bezig = false;
            l.m_nuBezig.clear();
            l.m_nogTeLezen = 0;
            emit l.gelezen();
        });
    });
}

void KlasLezer::klaarMet(const QString& path, const BronTotalen& bron)
{
    // The local history is never listed as passed over: when it cannot be read, its empty totals
    // are added and the class goes on without it.
    if (bron.fout && path != m_local)
        m_overgeslagen.append({path, *bron.fout});
    else
        m_totalen.voegToe(bron);
    m_nogTeLezen = std::max(0, m_nogTeLezen - 1);
    emit gelezen();
}

bool KlasLezer::noteer(const KlasMap& map, const KlasMap::Wijziging& change)
{
    // Shared with the thread, so that it can still set its value after the caller has stopped
    // waiting. The future of a promise, unlike that of std::async, does not block when it is
    // destroyed.
    auto gedaan = std::make_shared<std::promise<bool>>();
    std::future<bool> klaar = gedaan->get_future();
    std::thread([map = KlasMap(map), change, gedaan]() mutable { gedaan->set_value(map.noteer(change)); }).detach();
    if (klaar.wait_for(std::chrono::milliseconds(WachtOpNoterenMs)) == std::future_status::ready)
        return klaar.get();
    draden::losgelaten(); // waits on a stalled folder: the process ends without it
    // Says only that the change was not confirmed in time; the thread goes on and may still write
    // it.
    return false;
}

void KlasLezer::leesKind(const QString& naam)
{
    const QString key = SpelerNaam::sleutel(naam);
    start([map = m_map, local = m_local, key](Gedeeld& g, int gen) {
        // The changes are read again, so one noted after the last lees() already counts here.
        const NaamPlan plan(map.leesNamen().toegepast);
        QVector<HistoryRow> rows = klaslezen::leesRijen(local, plan, key, false);
        for (const QString& path : map.kopieen()) {
            if (gen != g.generatie)
                return;
            rows += klaslezen::leesRijen(path, plan, key, true);
        }
        // Stable, so checks with the same time keep the order in which they were read: the local
        // ones first, then copy by copy.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const HistoryRow& a, const HistoryRow& b) { return a.tijdstip < b.tijdstip; });
        g.stuur(gen, [key, rows](KlasLezer& l) mutable {
            // Shown with the name of its first check, as the overview shows it.
            const QString shown = l.m_totalen.shown(key);
            // A key the totals do not know gets the name of its earliest row, as the rows are
            // sorted by now. Without rows the loop does not run, so first() is not reached.
            for (HistoryRow& r : rows)
                r.naam = shown.isEmpty() ? rows.first().naam : shown;
            emit l.kindGelezen(key, rows);
        });
    });
}

void KlasLezer::bewaarAlles(const QString& path, char separator)
{
    // The names are copied here, on the reader's thread, because m_totalen may change while the
    // file is being written.
    start([map = m_map, local = m_local, names = m_totalen.shownNames(), path, separator](Gedeeld& g, int gen) {
        const NaamPlan plan(map.leesNamen().toegepast);
        QSaveFile file(path);
        bool header = true;
        // A history at a time, in pieces: the class is never held in memory whole.
        const auto schrijf = [&](const QVector<HistoryRow>& stuk) {
            QVector<HistoryRow> rows = stuk;
            // leesAlles() put the key in the name field; a key without a known name is written as
            // it is.
            for (HistoryRow& r : rows)
                r.naam = names.value(r.naam, r.naam);
            QByteArray csv = progress::toCsv(rows, separator);
            // toCsv() begins each piece with the header, so from the second piece on everything up
            // to the first line end is cut off.
            if (!header)
                csv.remove(0, csv.indexOf('\n') + 1);
            header = false;
            return gen == g.generatie && file.write(csv) == csv.size();
        };
        // The local history has to succeed before any copy is tried. One that does not exist yet
        // counts as read, with no rows.
        bool goed = file.open(QIODevice::WriteOnly) && klaslezen::leesAlles(local, plan, false, 20000, schrijf);
        for (const QString& path : map.kopieen())
            if (goed)
                klaslezen::leesAlles(path, plan, true, 20000, schrijf); // one that cannot be read is passed over, as on the page
        if (goed && header) // nothing played: the header alone
            goed = schrijf({});
        // QSaveFile writes beside the target and puts the result in place at commit(); until then
        // a file already at `path` stays as it was. An earlier write error makes commit() fail.
        goed = goed && file.commit();
        const QString error = goed ? QString() : file.errorString();
        g.stuur(gen, [goed, error](KlasLezer& l) { emit l.bewaard(goed, error); });
    });
}

#include "moc_KlasLezer.cpp"
