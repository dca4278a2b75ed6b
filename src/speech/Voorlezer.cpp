// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/Voorlezer.h"

#include "speech/Speech.h"

#include <QRegularExpression>
#include <QSettings>

namespace {
const QString Sleutel = QStringLiteral("voorlezen");
}

Voorlezer::Voorlezer(QString settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile))
{
}

void Voorlezer::setSpeech(Speech* speech)
{
    if (m_speech)
        disconnect(m_speech, nullptr, this, nullptr);
    m_speech = speech;
    if (speech)
        connect(speech, &Speech::availableChanged, this, &Voorlezer::veranderd);
    emit veranderd();
}

bool Voorlezer::beschikbaar() const
{
    return m_speech && m_speech->available();
}

bool Voorlezer::aan() const
{
    const QSettings settings(m_settingsFile, QSettings::IniFormat);
    return settings.value(Sleutel, beschikbaar()).toBool();
}

void Voorlezer::setAan(bool aan)
{
    QSettings(m_settingsFile, QSettings::IniFormat).setValue(Sleutel, aan);
    if (!aan)
        stil();
    emit veranderd();
}

void Voorlezer::zeg(const QString& schermTekst)
{
    // Before the engine has told whether it speaks, a text is handed on: the engine says it
    // once ready, or drops it.
    if (!m_speech)
        return;
    const QSettings settings(m_settingsFile, QSettings::IniFormat);
    if (settings.value(Sleutel, true).toBool())
        m_speech->say(spreekbaar(schermTekst));
}

void Voorlezer::stil()
{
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
