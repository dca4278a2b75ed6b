// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Groei.h"

#include "shell/Instellingen.h"
#include "shell/Log.h"
#include "shell/MapBestand.h"
#include "shell/SpelerNaam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <map>

namespace groei {
// Counts one checked train. A right one ends the run of mistakes and the other way round, so at
// most one counter is above zero afterwards. Returns true only when the train grew; a shorter
// train shows only in wagens.
bool Stand::voegToe(bool goed)
{
    // Brings a count from outside the range back first, as the test against Meest below is for
    // equality.
    wagens = std::clamp(wagens, Minst, Meest);
    if (!goed) {
        goedOpRij = 0;
        if (++foutOpRij >= OmlaagNa) {
            // The run starts again, so a further wagon goes only after another OmlaagNa mistakes
            // in a row. At Minst the count stays.
            foutOpRij = 0;
            wagens = std::max(Minst, wagens - 1);
        }
        return false;
    }
    foutOpRij = 0;
    if (++goedOpRij < OmhoogNa)
        return false;
    goedOpRij = 0;
    // At the longest train the full run is used up all the same, but nothing grew to tell of.
    if (wagens == Meest)
        return false;
    ++wagens;
    return true;
}
}

GroeiStanden::GroeiStanden(QString bestand) : m_bestand(std::move(bestand)) {}

QString GroeiStanden::standaardBestand()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QLatin1String(FileName);
}

// The group of one child, with the '/' that its keys follow: a sleutel of "jan" gives
// "kind_6a616e/". Names with the same sleutel share a group.
QString GroeiStanden::groep(const QString& naam) const
{
    // A name may hold any letter, '/' and '=' too: the key is its bytes in hex.
    return QStringLiteral("kind_") + QString::fromLatin1(SpelerNaam::sleutel(naam).toUtf8().toHex())
           + QLatin1Char('/');
}

void GroeiStanden::setKlasMap(const QString& map, const QString& eigenKopie)
{
    m_klasMap = map;
    // Only the file name is kept, as it is compared with the bare names listed in the class
    // folder: this computer's own copy there must not count as another source.
    m_eigenKopie = QFileInfo(eigenKopie).fileName();
}

// The files to read this child from, best first. The order is per child, by the "tijd" in its own
// group, so two children can have different first files. The list holds at least m_bestand, so
// callers may take first() unchecked.
QStringList GroeiStanden::bronnen(const QString& naam) const
{
    if (m_klasMap.isEmpty())
        return {m_bestand};
    const QString key = groep(naam) + QLatin1String("tijd");
    const auto bewaard = [&](const QString& file) {
        return QDateTime::fromString(lees(file, key).toString(), Qt::ISODateWithMs);
    };
    QVector<std::pair<QDateTime, QString>> files{{bewaard(m_bestand), m_bestand}};
    const QDir dir(m_klasMap);
    // A copy too big or unreadable has no stand (instellingen::lees), so it comes last.
    for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(KlasSuffix)}, QDir::Files | QDir::NoSymLinks)) {
        if (name != m_eigenKopie && !name.startsWith(QLatin1Char('.')))
            files.append({bewaard(dir.filePath(name)), dir.filePath(name)});
    }
    // Newest first, a file without a time last; this computer's own file first on a tie.
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        // With this file saved at 10:00, copy A at 11:00 and copy B without a time, the order is
        // A, this file, B. An invalid time never goes before another, which keeps the ordering
        // consistent for the sort.
        return a.first.isValid() && (!b.first.isValid() || a.first > b.first);
    });
    QStringList result;
    for (const auto& f : std::as_const(files))
        result << f.second;
    return result;
}

QVariant GroeiStanden::lees(const QString& file, const QString& key, const QVariant& standaard) const
{
    // This computer's own file is read as settings; a class copy goes through mapbestand with the
    // MaxKopie limit, and any failure there gives `standaard`, as if the key were missing.
    if (file == m_bestand)
        return instellingen::lees(file, key, standaard);
    mapbestand::Fout fout = mapbestand::Fout::Geen;
    const QByteArray ini = mapbestand::lees(file, MaxKopie, &fout);
    return fout == mapbestand::Fout::Geen ? instellingen::leesUit(ini, key, standaard) : standaard;
}

// What to share of `bestand`, at most maxBytes long. A null array means that the file could not be
// opened; an empty result is not null, so a caller can tell the two apart.
QByteArray GroeiStanden::kopieVoorKlas(const QString& bestand, qint64 maxBytes)
{
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() <= maxBytes) {
        // Asks for one byte more than allowed: a file that grew after size() shows itself here and
        // is then handled line by line from the start.
        QByteArray bytes = file.read(maxBytes + 1);
        if (bytes.size() <= maxBytes)
            return bytes.isNull() ? QByteArray("") : bytes;
        file.seek(0);
    }
    // Too big to share whole: line by line, keeping the children saved last while they fit.
    // Each child is a group of its own, "[kind_...]", with its time in "tijd=".
    std::multimap<QByteArray, QByteArray> bewaard; // by time (ISO text sorts as time)
    qint64 samen = 0;
    QByteArray groep, tijd;
    // Closes the group gathered so far and drops the oldest children until the rest fits. With
    // room for 100 bytes, groups of 60, 30 and 40 from old to new make 130, so the 60 goes and 70
    // stay. A group without a time has an empty key, sorts first and goes first.
    const auto sluit = [&] {
        if (!groep.startsWith("[kind_"))
            return; // no child: nothing another computer reads
        if (groep.size() > maxBytes)
            return;
        bewaard.emplace(tijd, groep);
        samen += groep.size();
        while (samen > maxBytes) {
            samen -= bewaard.begin()->second.size();
            bewaard.erase(bewaard.begin());
        }
    };
    while (!file.atEnd()) {
        // A line longer than a whole copy may be belongs to no child that fits.
        QByteArray line = file.readLine(maxBytes + 2);
        if (line.size() > maxBytes) {
            // Reads away the rest of the long line in pieces, so that the next read starts at a
            // new line.
            while (!line.endsWith('\n') && !file.atEnd())
                line = file.readLine(maxBytes + 2);
            // Replaces what was gathered by a name that sluit passes over, so the lines up to the
            // next header are dropped too.
            groep = "[overgeslagen]\n";
            continue;
        }
        // The groups are put in another order below; a last line without its newline would run
        // into the header after it.
        if (!line.endsWith('\n'))
            line += '\n';
        if (line.startsWith('[')) {
            sluit();
            groep = line;
            tijd.clear();
            continue;
        }
        if (line.startsWith("tijd="))
            tijd = line.mid(5).trimmed();
        groep += line;
    }
    // A group is closed by the header after it; the last one has none.
    sluit();
    QByteArray bytes("");
    for (auto it = bewaard.crbegin(); it != bewaard.crend(); ++it)
        bytes += it->second;
    qCWarning(lcWagonella, "%s is too big to share whole; the %d children saved last go to the class folder",
              qPrintable(bestand), int(bewaard.size()));
    return bytes;
}

// The child's stand, with a usable value for whatever is missing or damaged: text that is no
// number gives the default, a number out of range the nearest limit.
groei::Stand GroeiStanden::stand(const QString& naam) const
{
    const QString g = groep(naam);
    // All three values come from this one file, so that a count and its runs belong together.
    const QString file = bronnen(naam).first();
    const auto getal = [&](const char* key, int standaard, int minst, int meest) {
        bool ok = false;
        const int v = lees(file, g + QLatin1String(key), standaard).toInt(&ok);
        return ok ? std::clamp(v, minst, meest) : standaard;
    };
    groei::Stand s;
    s.wagens = getal("wagens", groei::Begin, groei::Minst, groei::Meest);
    // voegToe sets a run back to 0 once it is full, so a stored run is at most one short of that.
    s.goedOpRij = getal("goed", 0, 0, groei::OmhoogNa - 1);
    s.foutOpRij = getal("fout", 0, 0, groei::OmlaagNa - 1);
    return s;
}

int GroeiStanden::laatsteKeuze(const QString& naam) const
{
    bool ok = false;
    const int keuze = lees(bronnen(naam).first(), groep(naam) + QLatin1String("keuze"), -1).toInt(&ok);
    // A stored value other than these three counts as no choice, -1, which waarden leaves out when
    // saving.
    return ok && (keuze == groei::GroeitMee || keuze == 4 || keuze == 6) ? keuze : -1;
}

bool GroeiStanden::bewaar(const QString& naam, const groei::Stand& stand, int keuze)
{
    // The -1 keeps the picture out of this write.
    return schrijf(waarden(naam, stand, keuze, -1));
}

int GroeiStanden::beeld(const QString& naam) const
{
    return gekozen(naam).first;
}

std::pair<int, QDateTime> GroeiStanden::gekozen(const QString& naam) const
{
    // Chosen once, on any computer: the newest file that has one (a stand saved elsewhere
    // later need not carry it).
    for (const QString& file : bronnen(naam)) {
        bool ok = false;
        const int b = lees(file, groep(naam) + QLatin1String("beeld"), -1).toInt(&ok);
        // A number outside the grid is passed over and the search goes on in the next file. The
        // time is invalid when none was stored beside the picture.
        if (ok && b >= 0 && b < groei::Beelden)
            return {b, QDateTime::fromString(lees(file, groep(naam) + QLatin1String("beeldtijd")).toString(),
                                             Qt::ISODateWithMs)};
    }
    return {-1, {}};
}

// For each picture, by its index, the name of the child who has it; an empty name means it is
// free. The names are gathered from all files first, then gekozen is asked for each, so an older
// picture left in some file does not count.
QStringList GroeiStanden::eigenaars() const
{
    QStringList files{m_bestand};
    if (!m_klasMap.isEmpty()) {
        const QDir dir(m_klasMap);
        for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(KlasSuffix)},
                                                 QDir::Files | QDir::NoSymLinks))
            if (name != m_eigenKopie && !name.startsWith(QLatin1Char('.')))
                files << dir.filePath(name);
    }
    // Every child any file names, by its key; its picture as beeld() finds it.
    std::map<QString, QString> kinderen;
    for (const QString& file : std::as_const(files)) {
        const QByteArray ini = mapbestand::lees(file, MaxKopie);
        for (const QByteArray& regel : ini.split('\n')) {
            const QByteArray r = regel.trimmed();
            if (!r.startsWith("[kind_") || !r.endsWith(']'))
                continue;
            // Takes off the brackets: "[kind_6a]" becomes "kind_6a", the group to look the name up
            // in.
            const QString groep = QString::fromLatin1(r.mid(1, r.size() - 2));
            const QString naam = instellingen::leesUit(ini, groep + QLatin1String("/naam")).toString();
            // emplace keeps the first spelling found for a key, and this computer's own file is
            // first in the list.
            if (!naam.isEmpty())
                kinderen.emplace(SpelerNaam::sleutel(naam), naam);
        }
    }
    // Two children with one picture (two computers at one moment): it is the one's who chose
    // it first; a choice without a time was made before any with one.
    QStringList eigenaar(groei::Beelden, QString());
    QVector<QDateTime> sinds(groei::Beelden);
    for (const auto& [sleutel, naam] : kinderen) {
        const auto [b, tijd] = gekozen(naam);
        if (b < 0)
            continue;
        // If the holder chose at 10:00, a child with 9:00 or with no time takes over. A holder
        // without a time keeps the picture.
        const bool eerder = sinds[b].isValid() && (!tijd.isValid() || tijd < sinds[b]);
        if (eigenaar[b].isEmpty() || eerder) {
            eigenaar[b] = naam;
            sinds[b] = tijd;
        }
    }
    return eigenaar;
}

bool GroeiStanden::bewaarBeeld(const QString& naam, int beeld)
{
    if (beeld < 0 || beeld >= groei::Beelden)
        return false;
    const QString g = groep(naam);
    // Does not touch "tijd": choosing a picture must not make this file look like the newest
    // stand, as bronnen orders by it.
    return schrijf({{g + QLatin1String("naam"), naam.trimmed()}, {g + QLatin1String("beeld"), beeld},
                    {g + QLatin1String("beeldtijd"),
                     QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
}

// Takes the stand, choice and picture of `van` along to `naar`, where `naar` has none of its own.
// The group of `van` is not removed here. True also when there was nothing to do.
bool GroeiStanden::verhuis(const QString& van, const QString& naar)
{
    if (SpelerNaam::zelfdeKind(van, naar))
        return true;
    const auto bekend = [this](const QString& naam) {
        // Every saved stand carries a "tijd", while a child with only a picture has none, so the
        // key tells whether there is a stand.
        return lees(bronnen(naam).first(), groep(naam) + QLatin1String("tijd")).isValid();
    };
    if (!bekend(van) && beeld(van) < 0)
        return true; // nothing to take along
    // Stand and picture are decided apart: a `naar` with a stand but no picture keeps its stand
    // and last choice and gets the picture of `van`.
    const bool eigenStand = bekend(naar);
    const int beeldNaar = beeld(naar);
    return schrijf(waarden(naar, eigenStand ? stand(naar) : stand(van),
                                 eigenStand ? laatsteKeuze(naar) : laatsteKeuze(van),
                                 beeldNaar >= 0 ? beeldNaar : beeld(van)));
}

QVariantMap GroeiStanden::waarden(const QString& naam, const groei::Stand& stand, int keuze,
                                  int beeld) const
{
    const QString g = groep(naam);
    QVariantMap v{
        // as typed, for a person who opens the file
        {g + QLatin1String("naam"), naam.trimmed()},
        {g + QLatin1String("wagens"), stand.wagens},
        {g + QLatin1String("goed"), stand.goedOpRij},
        {g + QLatin1String("fout"), stand.foutOpRij},
        {g + QLatin1String("tijd"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    // A negative choice or picture means "not given" and is left out, not written as -1.
    if (keuze >= 0)
        v.insert(g + QLatin1String("keuze"), keuze);
    if (beeld >= 0)
        v.insert(g + QLatin1String("beeld"), beeld);
    return v;
}

bool GroeiStanden::schrijf(const QVariantMap& waarden)
{
    // The folder may not exist yet at the first save. Only this computer's own file is written
    // here, not the copies in the class folder.
    QDir().mkpath(QFileInfo(m_bestand).absolutePath());
    // The last argument is true unless the write before this one failed, so in a row of failures
    // only the first passes true; a success sets it back.
    const bool gelukt = instellingen::bewaar(m_bestand, waarden, !m_gemeld);
    m_gemeld = !gelukt;
    return gelukt;
}
