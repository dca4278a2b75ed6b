// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasMap.h"

#include "shell/Log.h"
#include "shell/SpelerNaam.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
QAtomicInt s_readers;

QString veilig(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return s.left(64);
}

const char* const kSoorten[] = {"hernoemd", "samengevoegd", "verwijderd"};

/// Flushes the file at `path` to the disk, so that a rename puts a whole file in place.
bool naarSchijf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

bool vervang(const QString& from, const QString& to)
{
    std::error_code error;
    // Replaces `to` in one step (QFile::rename does not replace).
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}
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
    // What a copy killed half-way left behind: only this computer's own.
    const QDir dir(m_map);
    const QString prefix = QLatin1Char('.') + m_eigen + QLatin1String(HistorySuffix) + QLatin1String(".tmp-");
    for (const QString& name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    const QString temp = dir.filePath(prefix + QString::number(QCoreApplication::applicationPid()));
    if (!history.copyTo(temp) || !naarSchijf(temp) || !vervang(temp, historyCopy())) {
        QFile::remove(temp);
        return fout("copy the history");
    }
    QFile bron(groei);
    if (bron.exists()) {
        QSaveFile copy(groeiCopy());
        if (!bron.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly)
            || copy.write(bron.readAll()) < 0 || !copy.commit())
            return fout("copy the grow-along counts");
    }
    if (m_gemeld)
        qCInfo(lcWagonella, "The class folder %s is written again", qPrintable(m_map));
    m_gemeld = false;
    return true;
}

bool KlasMap::noteer(const Wijziging& change)
{
    if (m_map.isEmpty() || !QDir().mkpath(m_map))
        return false;
    QByteArray text;
    QFile before(namenFile());
    if (before.exists()) {
        if (!before.open(QIODevice::ReadOnly))
            return false;
        text = before.readAll();
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
    QJsonObject line{{QStringLiteral("versie"), NamenVersie},
                     {QStringLiteral("soort"), QLatin1String(kSoorten[int(change.soort)])},
                     {QStringLiteral("tijd"), change.tijd.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("van"), change.van}};
    if (change.soort != Soort::Verwijderd)
        line.insert(QStringLiteral("naar"), change.naar);
    text += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    QSaveFile file(namenFile());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

namespace {
struct GelezenNamen {
    QVector<KlasMap::Wijziging> changes;
    std::optional<KlasMap::Reden> fout;
};

GelezenNamen leesNamen(const QString& path)
{
    GelezenNamen read;
    QFile f(path);
    if (f.size() > KlasMap::MaxNamen)
        return {{}, KlasMap::Reden::TeGroot};
    if (!f.open(QIODevice::ReadOnly))
        return {{}, KlasMap::Reden::Beschadigd};
    const QList<QByteArray> lines = f.readAll().split('\n');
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
