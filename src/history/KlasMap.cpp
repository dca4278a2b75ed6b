// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasMap.h"

#include "shell/Log.h"
#include "shell/MapBestand.h"
#include "shell/SpelerNaam.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QAtomicInt s_readers;

QString veilig(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return s.left(64);
}

const char* const kSoorten[] = {"hernoemd", "samengevoegd", "verwijderd"};

} // namespace

KlasMap::KlasMap(QString map, QString eigen) : m_map(std::move(map)), m_eigen(std::move(eigen)) {}

QString KlasMap::eigenNaam()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = QStringLiteral("gebruiker");
    QString host = QSysInfo::machineHostName();
    if (host.isEmpty())
        host = QStringLiteral("computer");
    return veilig(host) + QLatin1Char('-') + veilig(user);
}

QString KlasMap::bestand(const char* suffix) const
{
    return m_map.isEmpty() ? QString() : QDir(m_map).filePath(m_eigen + QLatin1String(suffix));
}

QStringList KlasMap::anderen(const char* suffix) const
{
    QStringList found;
    if (m_map.isEmpty())
        return found;
    const QString own = m_eigen + QLatin1String(suffix);
    const QDir dir(m_map);
    for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(suffix)}, QDir::Files, QDir::Name))
        if (name != own && !name.startsWith(QLatin1Char('.')))
            found << dir.filePath(name);
    return found;
}

bool KlasMap::deel(HistoryStore& history, const QString& groei)
{
    if (m_map.isEmpty())
        return false;
    const auto fout = [&](const char* what) {
        if (!m_gemeld)
            qCWarning(lcWagonella, "Cannot %s in the class folder %s; it is tried again later", what,
                      qPrintable(m_map));
        m_gemeld = true;
        return false;
    };
    if (!QDir().mkpath(m_map))
        return fout("write");
    ruimOp();
    const mapbestand::Fout kopie = mapbestand::vervang(historyCopy(), MaxHistory, [&](const QString& temp) {
        return history.copyTo(temp);
    });
    if (kopie == mapbestand::Fout::TeGroot)
        return fout("copy a history this big");
    if (kopie != mapbestand::Fout::Geen)
        return fout("copy the history");
    if (QFileInfo::exists(groei)) {
        const QByteArray standen = GroeiStanden::kopieVoorKlas(groei, GroeiStanden::MaxKopie);
        if (standen.isNull() || mapbestand::vervang(groeiCopy(), standen, GroeiStanden::MaxKopie) != mapbestand::Fout::Geen)
            return fout("copy the grow-along counts");
    }
    if (m_gemeld)
        qCInfo(lcWagonella, "The class folder %s is written again", qPrintable(m_map));
    m_gemeld = false;
    return true;
}

void KlasMap::ruimOp() const
{
    // What a copy killed half-way left behind: only this account's own temp files (older
    // programs named them ".<eigen>.geschiedenis.sqlite.tmp-<pid>").
    const QDir dir(m_map);
    const QStringList patronen{QLatin1Char('.') + m_eigen + QLatin1String(HistorySuffix) + QStringLiteral(".*"),
                               QLatin1Char('.') + m_eigen + QLatin1String(GroeiSuffix) + QStringLiteral(".*"),
                               QLatin1Char('.') + m_eigen + QLatin1String(NamenSuffix) + QStringLiteral(".*")};
    for (const QString& name : dir.entryList(patronen, QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray pad = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(pad.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(pad.constData());
    }
}

bool KlasMap::noteer(const Wijziging& change)
{
    if (m_map.isEmpty() || !QDir().mkpath(m_map))
        return false;
    mapbestand::Fout gelezen = mapbestand::Fout::Geen;
    QByteArray text = mapbestand::lees(namenFile(), MaxNamen, &gelezen);
    if (gelezen == mapbestand::Fout::Ontbreekt || gelezen == mapbestand::Fout::Vreemd) {
        text.clear(); // a link or a FIFO planted before this account wrote its list is replaced
    } else if (gelezen != mapbestand::Fout::Geen) {
        // One grown past what readers take, or unreadable now: never cut or overwritten.
        qCWarning(lcWagonella, "The list of name changes %s cannot be added to; the change is not "
                               "shared with the class", qPrintable(namenFile()));
        return false;
    }
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    QJsonObject line{{QStringLiteral("versie"), NamenVersie},
                     {QStringLiteral("soort"), QLatin1String(kSoorten[int(change.soort)])},
                     {QStringLiteral("tijd"), change.tijd.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("van"), change.van}};
    if (change.soort != Soort::Verwijderd)
        line.insert(QStringLiteral("naar"), change.naar);
    text += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    return mapbestand::vervang(namenFile(), text, MaxNamen) == mapbestand::Fout::Geen;
}

namespace {
struct GelezenNamen {
    QVector<KlasMap::Wijziging> changes;
    std::optional<KlasMap::Reden> fout;
};

GelezenNamen leesNamen(const QString& path)
{
    GelezenNamen read;
    mapbestand::Fout fout = mapbestand::Fout::Geen;
    const QByteArray bytes = mapbestand::lees(path, KlasMap::MaxNamen, &fout);
    if (fout == mapbestand::Fout::TeGroot)
        return {{}, KlasMap::Reden::TeGroot};
    if (fout == mapbestand::Fout::Vreemd)
        return {{}, KlasMap::Reden::Vreemd};
    if (fout != mapbestand::Fout::Geen)
        return {{}, KlasMap::Reden::Beschadigd};
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& raw : lines) {
        if (raw.trimmed().isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        if (!doc.isObject())
            return {{}, KlasMap::Reden::Beschadigd};
        const QJsonObject o = doc.object();
        if (o.value(QStringLiteral("versie")).toInt() > KlasMap::NamenVersie)
            return {{}, KlasMap::Reden::Nieuwer};
        KlasMap::Wijziging w;
        const QString soort = o.value(QStringLiteral("soort")).toString();
        const auto* found = std::find_if(std::begin(kSoorten), std::end(kSoorten),
                                         [&](const char* s) { return soort == QLatin1String(s); });
        w.tijd = QDateTime::fromString(o.value(QStringLiteral("tijd")).toString(), Qt::ISODateWithMs);
        w.van = o.value(QStringLiteral("van")).toString();
        w.naar = o.value(QStringLiteral("naar")).toString();
        if (found == std::end(kSoorten) || !w.tijd.isValid() || w.van.isEmpty())
            return {{}, KlasMap::Reden::Vreemd};
        w.soort = KlasMap::Soort(found - std::begin(kSoorten));
        if (w.soort != KlasMap::Soort::Verwijderd && w.naar.isEmpty())
            return {{}, KlasMap::Reden::Vreemd};
        read.changes.append(w);
    }
    return read;
}

struct GelezenHistory {
    QVector<HistoryRow> rows;
    std::optional<KlasMap::Reden> fout;
};

/// Another computer's copy, read without writing anything beside it.
GelezenHistory leesHistory(const QString& path)
{
    QFile f(path);
    if (f.size() > KlasMap::MaxHistory)
        return {{}, KlasMap::Reden::TeGroot};
    if (!f.open(QIODevice::ReadOnly))
        return {{}, KlasMap::Reden::Beschadigd};
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        return {{}, KlasMap::Reden::Vreemd};
    f.close();
    GelezenHistory read;
    const QString connection = QStringLiteral("wagonella-klas-%1").arg(s_readers.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        read.fout = [&]() -> std::optional<KlasMap::Reden> {
            if (!db.open())
                return KlasMap::Reden::Beschadigd;
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()
                || q.value(0).toString() != QLatin1String("ok"))
                return KlasMap::Reden::Beschadigd;
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                return KlasMap::Reden::Beschadigd;
            const int version = q.value(0).toInt();
            if (version > HistoryStore::SchemaVersion)
                return KlasMap::Reden::Nieuwer;
            if (version < 1)
                return KlasMap::Reden::Vreemd;
            q.setForwardOnly(true);
            if (!q.exec(version >= 4 ? QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, tweede"
                                                      " FROM controle ORDER BY id")
                                     : QStringLiteral("SELECT naam, tijdstip, wagens, juist, oefening, 0"
                                                      " FROM controle ORDER BY id")))
                return KlasMap::Reden::Vreemd;
            while (q.next()) {
                HistoryRow row{SpelerNaam::schoon(q.value(0).toString()),
                               QDateTime::fromString(q.value(1).toString(), Qt::ISODate),
                               q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                               q.value(5).toInt() != 0};
                if (row.tijdstip.isValid())
                    read.rows.append(row);
            }
            if (q.lastError().isValid())
                return KlasMap::Reden::Beschadigd;
            return std::nullopt;
        }();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (read.fout)
        read.rows.clear();
    return read;
}
} // namespace

void KlasMap::pasToe(QVector<HistoryRow>& rows, QVector<Wijziging> changes)
{
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Wijziging& a, const Wijziging& b) { return a.tijd < b.tijd; });
    for (const Wijziging& w : std::as_const(changes)) {
        const QString van = SpelerNaam::sleutel(w.van);
        if (w.soort == Soort::Verwijderd) {
            rows.removeIf([&](const HistoryRow& r) {
                return r.tijdstip <= w.tijd && SpelerNaam::sleutel(r.naam) == van;
            });
            continue;
        }
        // A merged child's rows take the name of the one that stays; the joined history shows
        // each child with its first row's name.
        const QString naar = SpelerNaam::schoon(w.naar);
        for (HistoryRow& r : rows)
            if (SpelerNaam::sleutel(r.naam) == van)
                r.naam = naar;
    }
}

KlasMap::Klas KlasMap::lees(HistoryStore& local) const
{
    Klas klas;
    klas.rows = local.allRows();
    QVector<Wijziging> changes;
    for (const QString& path : anderen(HistorySuffix)) {
        GelezenHistory read = leesHistory(path);
        if (read.fout)
            klas.overgeslagen.append({path, *read.fout});
        else
            klas.rows += read.rows;
    }
    QStringList namen = anderen(NamenSuffix);
    if (!m_map.isEmpty() && QFileInfo::exists(namenFile()))
        namen.prepend(namenFile());
    for (const QString& path : std::as_const(namen)) {
        GelezenNamen read = leesNamen(path);
        if (read.fout)
            klas.overgeslagen.append({path, *read.fout});
        else
            changes += read.changes;
    }
    pasToe(klas.rows, changes);
    std::stable_sort(klas.rows.begin(), klas.rows.end(),
                     [](const HistoryRow& a, const HistoryRow& b) { return a.tijdstip < b.tijdstip; });
    return klas;
}
