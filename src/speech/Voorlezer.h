// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Klok;
class Speech;
class Wekker;

/// Reads the game's texts aloud for a child who cannot read yet, while the setting
/// "voorlezen" is on. The setting is kept in a settings file of the user; as long as the
/// user never chose, it is on when a Dutch voice speaks.
///
/// Two kinds of text: an instruction (what to do now) and a name (said because the pointer,
/// the focus or the ring moved). An instruction is said to its end: a name waits until it has
/// been said (a newer name takes the place of one still waiting), and a later instruction of
/// the same step is said after it. `stil` ends the step: what is said and waiting goes.
class Voorlezer : public QObject {
    Q_OBJECT
public:
    /// `settingsFile`: the user's settings (an INI file).
    explicit Voorlezer(QString settingsFile, QObject* parent = nullptr);
    ~Voorlezer() override;

    /// The voice (null: silent). It must outlive its use here or be set back to null.
    void setSpeech(Speech* speech);
    /// The clock that bounds the wait for a voice that never tells that it ended (null: no
    /// bound). It must outlive this reader.
    void setKlok(Klok* klok);
    /// Whether a Dutch voice speaks.
    bool beschikbaar() const;
    /// The setting: the user's choice, else whether a voice speaks.
    bool aan() const;
    /// The user's choice, remembered in the settings file (for this run only, when the file
    /// cannot keep it: then nietBewaard).
    void setAan(bool aan);

    /// Says an instruction as the screen shows it (see `spreekbaar`), when the setting is on:
    /// at once when no instruction is being said (a name is cut), else after those before it.
    void zeg(const QString& schermTekst);
    /// Says a name, when the setting is on: at once when nothing or a name is being said,
    /// else once the instructions are said, unless a newer name comes first.
    void noem(const QString& naam);
    /// The step is over: stops what is being said and drops what waits.
    void stil();
    /// Whether an instruction is being said or waits.
    bool zegtOpdracht() const;

    /// A screen text as it is said: line breaks end a sentence, the spaces before punctuation
    /// and quote marks of every kind go (an apostrophe inside a word stays), a quoted name
    /// ending on "?" or "!" leaves its sentence a statement, words in capitals of any alphabet
    /// are said as words, abbreviations as the words they stand for, runs of spaces become one.
    static QString spreekbaar(const QString& schermTekst);

signals:
    /// The setting or the availability changed.
    void veranderd();
    /// The choice could not be saved in the settings file.
    void nietBewaard();

private:
    enum class Stand { Stil, Wacht, Spreekt }; // of the text last handed to the voice
    bool zegtHardop() const;
    void spreek(const QString& tekst, bool opdracht);
    void gesproken(bool spreekt);
    void volgende();

    QString m_settingsFile;
    QPointer<Speech> m_speech;
    std::optional<bool> m_keuze; // chosen in this run
    Stand m_stand = Stand::Stil;
    bool m_opdracht = false; // the text being said is an instruction
    QStringList m_opdrachten; // waiting, in order
    QString m_naam;           // waiting; empty: none
    std::unique_ptr<Wekker> m_grens;
};
