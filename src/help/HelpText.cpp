// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpText.h"

#include "shell/Cp1252.h"
#include "shell/Log.h"

#include <QFile>

#include <cstring>

namespace help {
namespace {
// Splits bytes that arrive in pieces into lines, keeping only what a line may hold, so a
// file of any size is read in bounded memory.
class RegelSplitser {
public:
    void voeg(const char* data, qsizetype n)
    {
        while (n > 0 && !vol()) {
            const char* lf = static_cast<const char*>(std::memchr(data, '\n', size_t(n)));
            const qsizetype stuk = lf ? lf - data : n;
            neem(data, stuk);
            if (!lf)
                return;
            eindeRegel(true);
            data += stuk + 1;
            n -= stuk + 1;
        }
    }
    QStringList einde()
    {
        if (m_lengte > 0 && !vol())
            eindeRegel(false);
        return m_regels;
    }
    bool vol() const { return m_regels.size() >= MaxRegels; }
    int gesneden() const { return m_gesneden; }

private:
    void neem(const char* data, qsizetype n)
    {
        // One byte more than a line keeps: the CR that may stand before its LF.
        const qsizetype ruimte = MaxTekens + 1 - m_regel.size();
        m_regel.append(data, qMin(n, qMax<qsizetype>(0, ruimte)));
        m_lengte += n;
    }
    void eindeRegel(bool metLf)
    {
        if (metLf && m_lengte == m_regel.size() && m_regel.endsWith('\r'))
            m_regel.chop(1);
        if (m_regel.size() > MaxTekens) {
            m_regel.truncate(MaxTekens);
            ++m_gesneden;
        }
        m_regels.append(cp1252::decode(m_regel));
        m_regel.clear();
        m_lengte = 0;
    }

    QStringList m_regels;
    QByteArray m_regel;    // the bytes kept of the line being read
    qsizetype m_lengte = 0; // the bytes of that line so far
    int m_gesneden = 0;
};
} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    return cp1252::decode(bytes);
}

QStringList splitRegels(const QByteArray& bytes)
{
    RegelSplitser splitser;
    splitser.voeg(bytes.constData(), bytes.size());
    return splitser.einde();
}

bool isLeeg(const QStringList& regels)
{
    for (const QString& regel : regels)
        for (QChar c : regel)
            if (!c.isSpace())
                return false;
    return true;
}

std::optional<QStringList> leesHelpTekst(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RegelSplitser splitser;
    QByteArray stuk(64 * 1024, Qt::Uninitialized);
    qint64 gelezen = 0;
    while (!splitser.vol() && gelezen < MaxBytes) {
        const qint64 n = file.read(stuk.data(), qMin<qint64>(stuk.size(), MaxBytes - gelezen));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        splitser.voeg(stuk.constData(), n);
        gelezen += n;
    }
    QStringList regels = splitser.einde();
    if (gelezen >= MaxBytes && !file.atEnd())
        qCWarning(lcWagonella, "Help text %s: only its first %lld bytes are read", qPrintable(path),
                  MaxBytes);
    if (splitser.gesneden() > 0)
        qCWarning(lcWagonella, "Help text %s: %d lines are cut to %d characters", qPrintable(path),
                  splitser.gesneden(), MaxTekens);
    return regels;
}
}
