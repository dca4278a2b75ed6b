// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Groei.h"

#include "shell/Instellingen.h"
#include "shell/SpelerNaam.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace groei {
bool Stand::voegToe(bool goed)
{
    wagens = std::clamp(wagens, Minst, Meest);
    if (!goed) {
        goedOpRij = 0;
        if (++foutOpRij >= OmlaagNa) {
            foutOpRij = 0;
            wagens = std::max(Minst, wagens - 1);
        }
        return false;
    }
    foutOpRij = 0;
    if (++goedOpRij < OmhoogNa)
        return false;
    goedOpRij = 0;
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

QString GroeiStanden::groep(const QString& naam) const
{
    // A name may hold any letter, '/' and '=' too: the key is its bytes in hex.
    return QStringLiteral("kind_") + QString::fromLatin1(SpelerNaam::sleutel(naam).toUtf8().toHex())
           + QLatin1Char('/');
}

void GroeiStanden::setKlasMap(const QString& map, const QString& eigenKopie)
{
    m_klasMap = map;
    m_eigenKopie = QFileInfo(eigenKopie).fileName();
}

QString GroeiStanden::bron(const QString& naam) const
{
    if (m_klasMap.isEmpty())
        return m_bestand;
    const QString key = groep(naam) + QLatin1String("tijd");
    const auto bewaard = [&](const QString& file) {
        return QDateTime::fromString(instellingen::lees(file, key).toString(), Qt::ISODateWithMs);
    };
    QString best = m_bestand;
    QDateTime newest = bewaard(m_bestand);
    const QDir dir(m_klasMap);
    // A copy too big or unreadable has no stand (instellingen::lees), so it is passed over.
    for (const QString& name : dir.entryList({QLatin1Char('*') + QLatin1String(KlasSuffix)}, QDir::Files)) {
        if (name == m_eigenKopie || name.startsWith(QLatin1Char('.')))
            continue;
        const QDateTime when = bewaard(dir.filePath(name));
        if (when.isValid() && (!newest.isValid() || when > newest)) {
            newest = when;
            best = dir.filePath(name);
        }
    }
    return best;
}

groei::Stand GroeiStanden::stand(const QString& naam) const
{
    const QString g = groep(naam);
    const QString file = bron(naam);
    const auto getal = [&](const char* key, int standaard, int minst, int meest) {
        bool ok = false;
        const int v = instellingen::lees(file, g + QLatin1String(key), standaard).toInt(&ok);
        return ok ? std::clamp(v, minst, meest) : standaard;
    };
    groei::Stand s;
    s.wagens = getal("wagens", groei::Begin, groei::Minst, groei::Meest);
    s.goedOpRij = getal("goed", 0, 0, groei::OmhoogNa - 1);
    s.foutOpRij = getal("fout", 0, 0, groei::OmlaagNa - 1);
    return s;
}

int GroeiStanden::laatsteKeuze(const QString& naam) const
{
    bool ok = false;
    const int keuze = instellingen::lees(bron(naam), groep(naam) + QLatin1String("keuze"), -1).toInt(&ok);
    return ok && (keuze == groei::GroeitMee || keuze == 4 || keuze == 6) ? keuze : -1;
}

bool GroeiStanden::bewaar(const QString& naam, const groei::Stand& stand, int keuze)
{
    return schrijf(waarden(naam, stand, keuze, -1));
}

int GroeiStanden::beeld(const QString& naam) const
{
    bool ok = false;
    const int b = instellingen::lees(bron(naam), groep(naam) + QLatin1String("beeld"), -1).toInt(&ok);
    return ok && b >= 0 && b < groei::Beelden ? b : -1;
}

bool GroeiStanden::bewaarBeeld(const QString& naam, int beeld)
{
    if (beeld < 0 || beeld >= groei::Beelden)
        return false;
    return schrijf(waarden(naam, stand(naam), laatsteKeuze(naam), beeld));
}

bool GroeiStanden::verhuis(const QString& van, const QString& naar)
{
    if (SpelerNaam::zelfdeKind(van, naar))
        return true;
    const auto bekend = [this](const QString& naam) {
        return instellingen::lees(bron(naam), groep(naam) + QLatin1String("tijd")).isValid();
    };
    if (!bekend(van))
        return true; // nothing to take along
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
    if (keuze >= 0)
        v.insert(g + QLatin1String("keuze"), keuze);
    // The picture travels with every stand saved: the newest file has it too.
    if (beeld < 0)
        beeld = this->beeld(naam);
    if (beeld >= 0)
        v.insert(g + QLatin1String("beeld"), beeld);
    return v;
}

bool GroeiStanden::schrijf(const QVariantMap& waarden)
{
    QDir().mkpath(QFileInfo(m_bestand).absolutePath());
    const bool gelukt = instellingen::bewaar(m_bestand, waarden, !m_gemeld);
    m_gemeld = !gelukt;
    return gelukt;
}
