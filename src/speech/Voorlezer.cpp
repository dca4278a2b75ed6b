// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/Voorlezer.h"

#include "shell/Instellingen.h"
#include "shell/Klok.h"
#include "speech/Speech.h"

#include <QRegularExpression>
#include <utility>

namespace {
const QString Sleutel = QStringLiteral("voorlezen");
// A voice that never tells that it ended holds the waiting texts no longer than this: far
// longer than any voice takes to start and say the text.
constexpr qint64 GrensVast = 4000;
constexpr qint64 GrensPerTeken = 200;
}

Voorlezer::Voorlezer(QString settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile))
{
}

Voorlezer::~Voorlezer() = default;

void Voorlezer::setSpeech(Speech* speech)
{
    if (m_speech)
        disconnect(m_speech, nullptr, this, nullptr);
    m_speech = speech;
    m_stand = Stand::Stil;
    m_opdrachten.clear();
    m_naam.clear();
    if (speech) {
        connect(speech, &Speech::availableChanged, this, [this](bool available) {
            if (!available) { // nothing it said will tell its end
                m_stand = Stand::Stil;
                m_opdrachten.clear();
                m_naam.clear();
            }
            emit veranderd();
        });
        connect(speech, &Speech::speakingChanged, this, &Voorlezer::gesproken);
    }
    emit veranderd();
}

void Voorlezer::setKlok(Klok* klok)
{
    m_grens = klok ? klok->wekker([this] {
        m_stand = Stand::Stil;
        volgende();
    })
                   : nullptr;
}

bool Voorlezer::beschikbaar() const
{
    return m_speech && m_speech->available();
}

bool Voorlezer::aan() const
{
    if (m_keuze)
        return *m_keuze;
    return instellingen::lees(m_settingsFile, Sleutel, beschikbaar()).toBool();
}

void Voorlezer::setAan(bool aan)
{
    m_keuze = aan; // kept for this run, also when the file cannot keep it
    if (!instellingen::bewaar(m_settingsFile, Sleutel, aan))
        emit nietBewaard();
    if (!aan)
        stil();
    emit veranderd();
}

bool Voorlezer::zegtHardop() const
{
    // Before the engine has told whether it speaks, a text is handed on: the engine says it
    // once ready, or drops it.
    return m_speech
        && (m_keuze ? *m_keuze : instellingen::lees(m_settingsFile, Sleutel, true).toBool());
}

void Voorlezer::zeg(const QString& schermTekst)
{
    if (!zegtHardop())
        return;
    const QString tekst = spreekbaar(schermTekst);
    if (m_stand != Stand::Stil && m_opdracht) {
        m_opdrachten.append(tekst);
        return;
    }
    m_naam.clear();
    spreek(tekst, true);
}

void Voorlezer::noem(const QString& naam)
{
    if (!zegtHardop())
        return;
    const QString tekst = spreekbaar(naam);
    if (zegtOpdracht())
        m_naam = tekst;
    else
        spreek(tekst, false);
}

bool Voorlezer::zegtOpdracht() const
{
    return (m_stand != Stand::Stil && m_opdracht) || !m_opdrachten.isEmpty();
}

void Voorlezer::spreek(const QString& tekst, bool opdracht)
{
    m_opdracht = opdracht;
    // A voice not ready yet tells nothing of what it says: the text is handed on alone.
    m_stand = m_speech->available() ? Stand::Wacht : Stand::Stil;
    if (m_grens && m_stand == Stand::Wacht)
        m_grens->zet(GrensVast + GrensPerTeken * tekst.size());
    m_speech->say(tekst); // may tell at once that it started and ended
}

void Voorlezer::gesproken(bool spreekt)
{
    if (spreekt) {
        if (m_stand == Stand::Wacht)
            m_stand = Stand::Spreekt;
        return;
    }
    // While the text waits to start, an end is that of the text it cut.
    if (m_stand != Stand::Spreekt)
        return;
    m_stand = Stand::Stil;
    volgende();
}

void Voorlezer::volgende()
{
    if (m_grens)
        m_grens->stop();
    if (!m_opdrachten.isEmpty())
        spreek(m_opdrachten.takeFirst(), true);
    else if (!m_naam.isEmpty())
        spreek(std::exchange(m_naam, QString()), false);
}

void Voorlezer::stil()
{
    m_stand = Stand::Stil;
    m_opdrachten.clear();
    m_naam.clear();
    if (m_grens)
        m_grens->stop();
    if (m_speech)
        m_speech->stop();
}

QString Voorlezer::spreekbaar(const QString& schermTekst)
{
    QString t = schermTekst;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // French puts a (narrow) no-break space before "?" and inside « »: a space all the same.
    t.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    // A paragraph that ends without punctuation ends a sentence all the same.
    static const QRegularExpression openEinde(QStringLiteral("([^\\s.!?:,;])[ \\t]*\\n[ \\t]*\\n"));
    t.replace(openEinde, QStringLiteral("\\1.\n\n"));
    // A "?" or "!" that closes a quoted name belongs to the name: the sentence that goes on
    // after it ("klik op de knop 'Juist ?'.") is no question.
    static const QRegularExpression naamEinde(
        QStringLiteral("\\s*[?!]\\s*([\"'\u00BB\u201C\u201D\u2019\u203A])(?=[ \\t]*\\S)"));
    t.replace(naamEinde, QStringLiteral("\\1"));
    // Quotes are not said, of whatever kind; an apostrophe inside a word (c'est, don't,
    // auto's) is.
    static const QRegularExpression aanhaling(QStringLiteral(
        "[\"\u00AB\u00BB\u201E\u201C\u201D\u2039\u203A\u201A]"
        "|(?<!\\p{L})['\u2018\u2019]|['\u2018\u2019](?!\\p{L})"));
    t.replace(aanhaling, QStringLiteral(" "));
    // Abbreviations are said as the words they stand for, not letter by letter.
    static const struct {
        QRegularExpression afkorting;
        QString woorden;
    } afkortingen[] = {
        {QRegularExpression(QStringLiteral("(?<!\\p{L})a\\.u\\.b\\.")), QStringLiteral("alstublieft")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})bijv\\.")), QStringLiteral("bijvoorbeeld")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})s\\.v\\.p\\.")), QStringLiteral("s'il vous plaît")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})z\\. ?B\\.")), QStringLiteral("zum Beispiel")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})e\\.g\\.")), QStringLiteral("for example")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})O\\.K\\.")), QStringLiteral("OK")},
        // A number's sign, only before the number (the English "No." may be the word "no").
        {QRegularExpression(QStringLiteral("(?<!\\p{L})n[°º]\\s*(?=[\\d%])")), QStringLiteral("numéro ")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})nr\\.\\s*(?=[\\d%])")), QStringLiteral("nummer ")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})Nr\\.\\s*(?=[\\d%])")), QStringLiteral("Nummer ")},
        {QRegularExpression(QStringLiteral("(?<!\\p{L})No\\.\\s*(?=[\\d%])")), QStringLiteral("number ")},
    };
    for (const auto& a : afkortingen)
        t.replace(a.afkorting, a.woorden);
    static const QRegularExpression ruimte(QStringLiteral("\\s+"));
    t.replace(ruimte, QStringLiteral(" "));
    static const QRegularExpression voorLeesteken(QStringLiteral(" ([.!?:,;])"));
    t.replace(voorLeesteken, QStringLiteral("\\1"));
    static const QRegularExpression dubbelEinde(QStringLiteral("([!?])\\."));
    t.replace(dubbelEinde, QStringLiteral("\\1"));
    // A closing colon announces what the screen shows: said as the end of a sentence.
    static const QRegularExpression dubbelpunt(QStringLiteral(":$"));
    t = t.trimmed().replace(dubbelpunt, QStringLiteral("."));
    // Capitals, of any alphabet, would be spelled letter by letter; "OK" is meant so. An
    // apostrophe inside ("L'ÉCRAN") keeps the word whole.
    static const QRegularExpression hoofdletters(
        QStringLiteral("(?<!\\p{L})\\p{Lu}(?:['\u2019]?\\p{Lu})+(?!\\p{L})"));
    QString uit;
    qsizetype vanaf = 0;
    for (auto it = hoofdletters.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        uit += t.mid(vanaf, m.capturedStart() - vanaf);
        const QString woord = m.captured();
        const QString ervoor = uit.trimmed();
        if (woord == QLatin1String("OK"))
            uit += woord;
        else if (ervoor.isEmpty() || QStringLiteral(".!?").contains(ervoor.back()))
            uit += woord.left(1) + woord.mid(1).toLower(); // a sentence begins with it
        else
            uit += woord.toLower();
        vanaf = m.capturedEnd();
    }
    return uit + t.mid(vanaf);
}

#include "moc_Voorlezer.cpp"
#include "moc_Speech.cpp"
