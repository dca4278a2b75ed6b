// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasMap.h"

#include "history/KlasLezer.h"

#include "shell/Log.h"
#include "shell/MapBestand.h"
#include "shell/SpelerNaam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Puts this computer's history, grow-along counts and name changes into a shared folder and reads
// back what the other computers put there. Writing goes through deel() and noteer(), which hand
// whole files to mapbestand::vervang(). Reading starts with the name changes: each list is parsed
// on its own, then all are merged, sorted by time and split by whether they apply. lees() turns
// those that apply into a plan before it adds up histories. m_eigen decides which files are this
// computer's own, so both directions depend on it staying the same.
QString veilig(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return s.left(64);
}

// Indexed by Soort: noteer() writes kSoorten[int(soort)] and the reader casts the found position
// back, so "verwijderd" at index 2 is Soort::Verwijderd. Keep the order equal to the enum. The
// words are stored in the lists, and a list with an unknown word is passed over whole.
const char* const kSoorten[] = {"hernoemd", "samengevoegd", "verwijderd", "teruggezet"};

} // namespace

KlasMap::KlasMap(QString map, QString eigen) : m_map(std::move(map)), m_eigen(std::move(eigen)) {}

// The host "klas-1.local" with the user "kind.a" gives "klas-1_local-kind_a". The result is part
// of the file names, so with another rule here the files already written would count as another
// computer's.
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
    // QDir("") means the current directory, so without this test a missing class folder would give
    // a path there.
    return m_map.isEmpty() ? QString() : QDir(m_map).filePath(m_eigen + QLatin1String(suffix));
}

QStringList KlasMap::anderen(const char* suffix) const
{
    QStringList found;
    if (m_map.isEmpty())
        return found;
    // The own files are left out, so lees() does not count this computer's history twice, once
    // from `local` and once from its copy.
    const QString own = m_eigen + QLatin1String(suffix);
    const QDir dir(m_map);
    for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(suffix)}, QDir::Files, QDir::Name))
        if (name != own && !name.startsWith(QLatin1Char('.')))
            found << dir.filePath(name);
    return found;
}

// Stops at the first step that fails; a copy replaced before that step stays in the folder.
// Without a `groei` file the history alone is enough for true.
bool KlasMap::deel(HistoryStore& history, const QString& groei)
{
    if (m_map.isEmpty())
        return false;
    // Returns false so that a failing step can log and leave in one statement. m_gemeld keeps
    // repeated failures down to one warning.
    const auto fout = [&](const char* what) {
        if (!m_gemeld)
            qCWarning(lcWagonella, "Cannot %s in the class folder %s; it is tried again later", what,
                      qPrintable(m_map));
        m_gemeld = true;
        return false;
    };
    if (!QDir().mkpath(m_map))
        return fout("write");
    // Goes before the copying, which makes temp files of its own.
    ruimOp();
    const mapbestand::Fout kopie = mapbestand::vervang(historyCopy(), MaxHistory, [&](const QString& temp) {
        return history.copyTo(temp);
    });
    if (kopie == mapbestand::Fout::TeGroot)
        return fout("copy a history this big");
    if (kopie != mapbestand::Fout::Geen)
        return fout("copy the history");
    if (QFileInfo::exists(groei)) {
        // Only a null result is a failure here; an empty one that is not null is still written.
        const QByteArray standen = GroeiStanden::kopieVoorKlas(groei, GroeiStanden::MaxKopie);
        if (standen.isNull() || mapbestand::vervang(groeiCopy(), standen, GroeiStanden::MaxKopie) != mapbestand::Fout::Geen)
            return fout("copy the grow-along counts");
    }
    if (m_gemeld)
        qCInfo(lcWagonella, "The class folder %s is written again", qPrintable(m_map));
    // Reached only when no step failed, so the next failure is logged again.
    m_gemeld = false;
    return true;
}

void KlasMap::ruimOp() const
{
    // What a copy killed half-way left behind: only this account's own temp files (older
    // programs named them ".<eigen>.geschiedenis.sqlite.tmp-<pid>").
    const QDir dir(m_map);
    // The leading dot keeps the finished files out of these patterns, as their names start with
    // m_eigen itself.
    const QStringList patronen{QLatin1Char('.') + m_eigen + QLatin1String(HistorySuffix) + QStringLiteral(".*"),
                               QLatin1Char('.') + m_eigen + QLatin1String(GroeiSuffix) + QStringLiteral(".*"),
                               QLatin1Char('.') + m_eigen + QLatin1String(NamenSuffix) + QStringLiteral(".*")};
    // Names with a leading dot are hidden on Unix and are not listed without QDir::Hidden.
    for (const QString& name : dir.entryList(patronen, QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray pad = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // lstat() looks at a link itself and not at its target, so a link is no regular file here
        // and stays, as does a file of another user.
        if (::lstat(pad.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(pad.constData());
    }
}

// Reads the whole list, adds one line and replaces the file, so the earlier changes have to be
// read successfully before anything is written.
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
    // Without this, a last line lacking its newline would run into the new object. The two
    // together are not valid JSON, and readers would then pass over the whole list.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    // The time keeps its milliseconds because a later "teruggezet" line finds this change by file
    // name and exact time.
    QJsonObject line{{QStringLiteral("versie"), NamenVersie},
                     {QStringLiteral("soort"), QLatin1String(kSoorten[int(change.soort)])},
                     {QStringLiteral("tijd"), change.tijd.toUTC().toString(Qt::ISODateWithMs)}};
    if (change.soort == Soort::Teruggezet) {
        line.insert(QStringLiteral("bestand"), change.bestand);
        line.insert(QStringLiteral("regel"), change.regel.toUTC().toString(Qt::ISODateWithMs));
    } else {
        line.insert(QStringLiteral("van"), change.van);
    }
    if (change.soort == Soort::Hernoemd || change.soort == Soort::Samengevoegd)
        line.insert(QStringLiteral("naar"), change.naar);
    // Compact JSON has no line breaks, and one inside a name is escaped, so an object stays on one
    // line as the reader expects.
    text += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    return mapbestand::vervang(namenFile(), text, MaxNamen) == mapbestand::Fout::Geen;
}

namespace {
// Either all changes of a file or a reason: when `fout` is set, `changes` is empty.
struct GelezenNamen {
    QVector<KlasMap::Wijziging> changes;
    std::optional<KlasMap::Reden> fout;
};

/// The text of a file of name changes, or why it cannot be read.
std::optional<KlasMap::Reden> leesBestand(const QString& path, QByteArray& text)
{
    mapbestand::Fout fout = mapbestand::Fout::Geen;
    text = mapbestand::lees(path, KlasMap::MaxNamen, &fout);
    switch (fout) {
    case mapbestand::Fout::Geen:
        return std::nullopt;
    case mapbestand::Fout::TeGroot:
        return KlasMap::Reden::TeGroot;
    case mapbestand::Fout::Vreemd:
        return KlasMap::Reden::Vreemd;
    // Also covers a file that went away between the listing and the reading.
    default:
        return KlasMap::Reden::Beschadigd;
    }
}

// One line that cannot be used rejects the whole file, so a list is never applied in part.
GelezenNamen leesNamen(const QString& path)
{
    GelezenNamen read;
    QByteArray text;
    if (const std::optional<KlasMap::Reden> fout = leesBestand(path, text))
        return {{}, fout};
    const QString bestand = QFileInfo(path).fileName();
    const auto tijd = [](const QJsonValue& v) {
        return QDateTime::fromString(v.toString(), Qt::ISODateWithMs).toUTC();
    };
    for (const QByteArray& raw : text.split('\n')) {
        // The text after the final newline is an empty piece, which is no damage.
        if (raw.trimmed().isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        if (!doc.isObject())
            return {{}, KlasMap::Reden::Beschadigd};
        const QJsonObject o = doc.object();
        // Tested before the kind, so that a newer list with a kind unknown here is reported as
        // Nieuwer and not as Vreemd. A missing version reads as 0 and passes.
        if (o.value(QStringLiteral("versie")).toInt() > KlasMap::NamenVersie)
            return {{}, KlasMap::Reden::Nieuwer};
        KlasMap::Wijziging w;
        const QString soort = o.value(QStringLiteral("soort")).toString();
        const auto* found = std::find_if(std::begin(kSoorten), std::end(kSoorten),
                                         [&](const char* s) { return soort == QLatin1String(s); });
        if (found == std::end(kSoorten))
            return {{}, KlasMap::Reden::Vreemd};
        w.soort = KlasMap::Soort(found - std::begin(kSoorten));
        w.tijd = tijd(o.value(QStringLiteral("tijd")));
        w.bestand = bestand;
        bool goed = w.tijd.isValid();
        if (w.soort == KlasMap::Soort::Teruggezet) {
            // The file it names, as a file name of the folder and nothing else.
            w.bestand = o.value(QStringLiteral("bestand")).toString();
            w.regel = tijd(o.value(QStringLiteral("regel")));
            goed = goed && w.regel.isValid() && w.bestand.endsWith(QLatin1String(KlasMap::NamenSuffix))
                   && !w.bestand.contains(QLatin1Char('/')) && !w.bestand.contains(QLatin1Char('\\'));
        } else {
            w.van = o.value(QStringLiteral("van")).toString();
            w.naar = o.value(QStringLiteral("naar")).toString();
            // Only a removal may lack `naar`.
            goed = goed && !w.van.isEmpty() && (w.soort == KlasMap::Soort::Verwijderd || !w.naar.isEmpty());
        }
        if (!goed)
            return {{}, KlasMap::Reden::Vreemd};
        read.changes.append(w);
    }
    return read;
}
} // namespace

// "klas-1-kind.namen" gives "klas-1-kind"; a name with none of the three suffixes comes back
// unchanged.
QString KlasMap::schrijver(const QString& bestand)
{
    QString naam = QFileInfo(bestand).fileName();
    for (const char* suffix : {NamenSuffix, HistorySuffix, GroeiSuffix})
        if (naam.endsWith(QLatin1String(suffix)))
            naam.chop(int(qstrlen(suffix)));
    return naam;
}

KlasMap::Namen KlasMap::leesNamen(const QDateTime& nu) const
{
    Namen namen;
    QStringList paths = anderen(NamenSuffix);
    // Put first, so that after the stable sort this computer's changes precede others of the same
    // time.
    if (!m_map.isEmpty() && QFileInfo::exists(namenFile()))
        paths.prepend(namenFile());
    QVector<Wijziging> changes;
    for (const QString& path : std::as_const(paths)) {
        // The `::` picks the parser of one file above; without it the name would find this method.
        GelezenNamen read = ::leesNamen(path);
        if (read.fout)
            namen.overgeslagen.append({path, *read.fout});
        else
            changes += read.changes;
    }
    // Order matters for chains, such as A renamed to B and later B to C. The lists are each read
    // separately, so their lines have to be merged by time.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Wijziging& a, const Wijziging& b) { return a.tijd < b.tijd; });
    // A change is set aside by any computer: each is known by its file and its time.
    QSet<QPair<QString, QDateTime>> terug;
    // Collected completely before the changes are sorted out, since the line that sets a change
    // aside normally comes after it. One dated too far ahead has no effect yet.
    for (const Wijziging& w : std::as_const(changes))
        if (w.soort == Soort::Teruggezet && w.tijd <= nu.addSecs(ToekomstSec))
            terug.insert({w.bestand, w.regel});
    for (const Wijziging& w : std::as_const(changes)) {
        if (w.soort == Soort::Teruggezet)
            continue;
        // With `nu` at 10:00:00 a change of 10:10:00 still counts and one of 10:10:01 does not.
        // This test comes first, so a future change that is also set aside is listed under
        // `toekomst`.
        if (w.tijd > nu.addSecs(ToekomstSec))
            namen.toekomst.append(w);
        else if (terug.contains({w.bestand, w.tijd}))
            namen.teruggezet.append(w);
        else
            namen.toegepast.append(w);
    }
    return namen;
}

KlasMap::Klas KlasMap::lees(const QString& local, const QDateTime& nu) const
{
    Klas klas;
    // The names come first because the plan made from them is needed for each history read below.
    // Lists passed over here and histories passed over later end up in the same `overgeslagen`.
    Namen namen = leesNamen(nu);
    klas.overgeslagen = namen.overgeslagen;
    const NaamPlan plan(namen.toegepast);
    KlasTotalen totalen;
    totalen.voegToe(klaslezen::leesTotalen(local, plan, false));
    for (const QString& path : anderen(HistorySuffix)) {
        BronTotalen read = klaslezen::leesTotalen(path, plan, true);
        if (read.fout)
            klas.overgeslagen.append({path, *read.fout});
        else
            totalen.voegToe(read);
    }
    klas.totals = totalen.dayTotals();
    return klas;
}
