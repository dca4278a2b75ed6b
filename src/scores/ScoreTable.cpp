// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreTable.h"
#include "shell/SpelerNaam.h"

#include "shell/Cp1252.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace {
// More than ten entries of names thousands of characters long; a larger file is read this far.
constexpr qint64 kMaxBytes = 1 << 20;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimmedBlanks(const QString& s)
{
    int begin = 0;
    int end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    while (end > begin && isBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

// The file is Windows-1252; a hand-edited file saved as UTF-8 (with or without a byte order
// mark) is recognised, so its accented names are not garbled. The next write is Windows-1252.
QString decodeFile(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    bool ascii = true;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return cp1252::decode(bytes);
}

double readNumber(const QString& field)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(trimmedBlanks(field), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

struct Fields {
    QString name;
    bool nameQuoted = false;
    QString score;
    QString level;
};

// Up to three fields; a comma or the line end ends a field. A field that opens with a quote
// runs to the closing quote (commas inside are kept), or to the line end when it has none;
// anything between the closing quote and the next comma is ignored.
Fields splitLine(const QString& line)
{
    QString parts[3];
    bool quoted = false;
    const int n = line.size();
    int pos = 0;
    for (int k = 0; k < 3; ++k) {
        while (pos < n && isBlank(line.at(pos)))
            ++pos;
        if (pos < n && line.at(pos) == u'"') {
            const int close = line.indexOf(u'"', pos + 1);
            if (close < 0) {
                parts[k] = line.mid(pos + 1);
                pos = n;
            } else {
                parts[k] = line.mid(pos + 1, close - pos - 1);
                const int comma = line.indexOf(u',', close + 1);
                pos = comma < 0 ? n : comma;
            }
            if (k == 0)
                quoted = true;
        } else {
            const int comma = line.indexOf(u',', pos);
            const int end = comma < 0 ? n : comma;
            parts[k] = line.mid(pos, end - pos);
            pos = end;
        }
        if (pos >= n)
            break;
        ++pos; // the comma
    }
    return {parts[0], quoted, parts[1], parts[2]};
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

// A name line after the ten entries: "#naam <rank> <the name as UTF-8, percent-encoded>".
const QString NaamRegel = QStringLiteral("#naam ");

// The whole name of rank `rank` in a name line, when it is one.
std::optional<std::pair<int, QString>> readNameLine(const QString& line)
{
    if (!line.startsWith(NaamRegel))
        return std::nullopt;
    const QStringList parts = line.mid(NaamRegel.size()).split(u' ');
    bool ok = false;
    const int rank = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
    if (!ok || rank < 1 || rank > ScoreTable::Aantal)
        return std::nullopt;
    return std::pair{rank, cleanScoreName(QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1].toLatin1())))};
}
} // namespace

bool ScoreTable::LeesScores(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LeesScores(file.read(kMaxBytes));
    return true;
}

void ScoreTable::LeesScores(const QByteArray& bytes)
{
    int index = 1;
    for (const QString& line : splitLines(decodeFile(bytes.left(kMaxBytes)))) {
        if (index > Aantal) {
            // A name that Windows-1252 cannot hold, for the entry that still holds its stand-in
            // (a program that knows no name lines rewrites the file without them).
            if (const auto naam = readNameLine(line); naam && fileName(naam->second) == TopNamen[naam->first])
                TopNamen[naam->first] = naam->second;
            continue;
        }
        if (trimmedBlanks(line).isEmpty())
            continue;
        const Fields f = splitLine(line);
        const QString name = cleanScoreName(f.name);
        TopNamen[index] = f.nameQuoted ? name : trimmedBlanks(name);
        TopScores[index] = readNumber(f.score);
        TopNiveaus[index] = readNumber(f.level);
        ++index;
    }
}

bool ScoreTable::RangschikScore(QString& Naam, double score, double niveau)
{
    Naam = SpelerNaam::schoon(Naam);
    if (!std::isfinite(score) || !(score > TopScores[Aantal]))
        return false;
    int plaats = 1;
    while (!(score > TopScores[plaats]))
        ++plaats;
    for (int i = Aantal; i > plaats; --i) {
        TopNamen[i] = TopNamen[i - 1];
        TopScores[i] = TopScores[i - 1];
        TopNiveaus[i] = TopNiveaus[i - 1];
    }
    TopNamen[plaats] = cleanScoreName(Naam);
    TopScores[plaats] = score;
    TopNiveaus[plaats] = std::isfinite(niveau) ? niveau : 0.0;
    Plaats = qint16(plaats);
    return true;
}

bool ScoreTable::NeemUit(const ScoreLijn& lijn)
{
    int plaats = Aantal;
    while (plaats >= 1 && !(ScoreLijn{TopNamen[plaats], TopScores[plaats], TopNiveaus[plaats]} == lijn))
        --plaats;
    if (plaats < 1)
        return false;
    for (int i = plaats; i < Aantal; ++i) {
        TopNamen[i] = TopNamen[i + 1];
        TopScores[i] = TopScores[i + 1];
        TopNiveaus[i] = TopNiveaus[i + 1];
    }
    TopNamen[Aantal].clear();
    TopScores[Aantal] = 0;
    TopNiveaus[Aantal] = 0;
    return true;
}

QByteArray ScoreTable::fileBytes() const
{
    QString text;
    QString nameLines;
    for (int i = 1; i <= Aantal; ++i) {
        const QString naam = cleanScoreName(TopNamen[i]);
        const QString standIn = fileName(naam);
        text += u'"' + standIn + u'"' + u',' + scoreNumber(TopScores[i]) + u','
            + scoreNumber(TopNiveaus[i]) + QStringLiteral("\r\n");
        if (standIn != naam)
            nameLines += NaamRegel + QString::number(i) + u' '
                + QString::fromLatin1(naam.toUtf8().toPercentEncoding()) + QStringLiteral("\r\n");
    }
    return cp1252::encode(text + nameLines);
}

bool ScoreTable::SchrijfScores(const QString& path) const
{
    return saveFileAtomically(path, fileBytes());
}

QString ScoreTable::rij(int i) const
{
    if (i < 1 || i > Aantal)
        return QString();
    return scoreRow(i, TopNamen[i], TopScores[i], TopNiveaus[i]);
}

QStringList ScoreTable::rijen() const
{
    QStringList rows;
    for (int i = 1; i <= Aantal; ++i)
        rows << rij(i);
    return rows;
}

QString scoreRow(int rank, const QString& name, double score, double level)
{
    const int length = SpelerNaam::tekens(name); // an emoji is one
    // A right-to-left name is set apart, so the row still reads rank, name, score, level.
    bool rtl = false;
    for (const QChar c : name)
        rtl = rtl || c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    const QString shown = rtl ? QChar(0x2068) + name + QChar(0x2069) : name;
    return (rtl ? QString(QChar(0x200E)) : QString()) + QString::number(rank)
        + (rank < 10 ? QStringLiteral(". ") : QStringLiteral(".")) + shown
        + QString(qMax(0, 25 - length), u' ') + QStringLiteral("  ") + scoreNumber(score)
        + QStringLiteral("    ") + scoreNumber(level);
}

QString scoreNumber(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0"); // also keeps "-0" out of the file
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString cleanScoreName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    const int n = name.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = name.at(i);
        const char16_t u = c.unicode();
        if (u == u'"') {
            out += u'\'';
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out += u' ';
        } else if (c.isHighSurrogate() && i + 1 < n && name.at(i + 1).isLowSurrogate()) {
            out += c;
            out += name.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar::ReplacementCharacter; // half a character
        } else {
            out += c;
        }
    }
    return out;
}

QString fileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i; // one '?' for one character
        out += name.at(i);
    }
    // What Windows-1252 lacks comes back as '?'.
    return cp1252::decode(cp1252::encode(out));
}
