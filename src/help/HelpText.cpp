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
// A UTF-8 line of MaxTekens characters takes up to four bytes a character.
constexpr qsizetype MaxRegelBytes = 4 * MaxTekens;

// Judges bytes that arrive in pieces: valid UTF-8 or not, and whether each byte is a
// character of Windows-1252 text.
class Keurder {
public:
    void voeg(const char* data, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i) {
            const uchar b = uchar(data[i]);
            if ((b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r') || b == 0x7F)
                m_stuurteken = true;
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                m_buitenCp1252 = true;
            utf8(b);
        }
    }
    bool utf8Geldig() const { return m_utf8Geldig && m_nogTeKomen == 0; }
    bool stuurteken() const { return m_stuurteken; }
    bool buitenCp1252() const { return m_buitenCp1252; }

private:
    // RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
    void utf8(uchar b)
    {
        if (m_nogTeKomen > 0) {
            if (b < m_laag || b > m_hoog) {
                m_utf8Geldig = false;
                m_nogTeKomen = 0;
                return;
            }
            --m_nogTeKomen;
            m_laag = 0x80;
            m_hoog = 0xBF;
            return;
        }
        if (b < 0x80)
            return;
        m_laag = 0x80;
        m_hoog = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            m_nogTeKomen = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_nogTeKomen = 2;
            if (b == 0xE0)
                m_laag = 0xA0;
            if (b == 0xED)
                m_hoog = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_nogTeKomen = 3;
            if (b == 0xF0)
                m_laag = 0x90;
            if (b == 0xF4)
                m_hoog = 0x8F;
        } else {
            m_utf8Geldig = false;
        }
    }

    bool m_utf8Geldig = true;
    int m_nogTeKomen = 0;
    uchar m_laag = 0x80;
    uchar m_hoog = 0xBF;
    bool m_stuurteken = false;
    bool m_buitenCp1252 = false;
};

// Splits bytes that arrive in pieces into lines, keeping only what a line may hold, so a
// file of any size is read in bounded memory. The lines are decoded at the end, once all
// bytes have shown which encoding they are in.
class RegelSplitser {
public:
    void voeg(const char* data, qsizetype n)
    {
        m_keurder.voeg(data, n);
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
    Tekst einde()
    {
        if (m_lengte > 0 && !vol())
            eindeRegel(false);
        const bool bom = !m_regels.isEmpty() && m_regels.first().startsWith("\xEF\xBB\xBF");
        if (bom)
            m_regels.first().remove(0, 3);
        Tekst tekst;
        tekst.byteOrderMark = bom;
        if (m_keurder.stuurteken() || (bom && !m_keurder.utf8Geldig()))
            tekst.codering = Codering::Geen;
        else if (m_keurder.utf8Geldig())
            tekst.codering = Codering::Utf8;
        else if (m_keurder.buitenCp1252())
            tekst.codering = Codering::Geen;
        else
            tekst.codering = Codering::Windows1252;
        const bool alsUtf8 = tekst.codering == Codering::Utf8 || (tekst.codering == Codering::Geen && bom);
        for (const QByteArray& bytes : std::as_const(m_regels)) {
            QString regel = alsUtf8 ? QString::fromUtf8(bytes) : cp1252::decode(bytes);
            if (regel.size() > MaxTekens) {
                // Not between the two halves of a character outside the BMP.
                regel.truncate(regel.at(MaxTekens - 1).isHighSurrogate() ? MaxTekens - 1 : MaxTekens);
                ++m_gesneden;
            }
            tekst.regels.append(regel);
        }
        return tekst;
    }
    bool vol() const { return m_regels.size() >= MaxRegels; }
    int gesneden() const { return m_gesneden; }

private:
    void neem(const char* data, qsizetype n)
    {
        // One byte more than a line keeps: the CR that may stand before its LF.
        const qsizetype ruimte = MaxRegelBytes + 1 - m_regel.size();
        m_regel.append(data, qMin(n, qMax<qsizetype>(0, ruimte)));
        m_lengte += n;
    }
    void eindeRegel(bool metLf)
    {
        if (metLf && m_lengte == m_regel.size() && m_regel.endsWith('\r'))
            m_regel.chop(1);
        m_regels.append(m_regel);
        m_regel.clear();
        m_lengte = 0;
    }

    Keurder m_keurder;
    QList<QByteArray> m_regels;
    QByteArray m_regel;    // the bytes kept of the line being read
    qsizetype m_lengte = 0; // the bytes of that line so far
    int m_gesneden = 0;
};

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    return cp1252::decode(bytes);
}

Tekst lees(const QByteArray& bytes)
{
    RegelSplitser splitser;
    splitser.voeg(bytes.constData(), bytes.size());
    return splitser.einde();
}

QStringList splitRegels(const QByteArray& bytes)
{
    return lees(bytes).regels;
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
    Tekst tekst = splitser.einde();
    if (tekst.codering == Codering::Geen)
        qCWarning(lcWagonella, "Help text %s is neither UTF-8 nor Windows-1252: shown as %s",
                  qPrintable(path), tekst.byteOrderMark ? "UTF-8" : "Windows-1252");
    if (gelezen >= MaxBytes && !file.atEnd())
        qCWarning(lcWagonella, "Help text %s: only its first %lld bytes are read", qPrintable(path),
                  MaxBytes);
    if (splitser.gesneden() > 0)
        qCWarning(lcWagonella, "Help text %s: %d lines are cut to %d characters", qPrintable(path),
                  splitser.gesneden(), MaxTekens);
    return tekst.regels;
}
}
