// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class Speech;

/// Reads the game's texts aloud for a child who cannot read yet, while the setting
/// "voorlezen" is on. The setting is kept in a settings file of the user; as long as the
/// user never chose, it is on when a Dutch voice speaks.
class Voorlezer : public QObject {
    Q_OBJECT
public:
    /// `settingsFile`: the user's settings (an INI file).
    explicit Voorlezer(QString settingsFile, QObject* parent = nullptr);

    /// The voice (null: silent). It must outlive its use here or be set back to null.
    void setSpeech(Speech* speech);
    /// Whether a Dutch voice speaks.
    bool beschikbaar() const;
    /// The setting: the user's choice, else whether a voice speaks.
    bool aan() const;
    /// The user's choice, remembered in the settings file.
    void setAan(bool aan);

    /// Says a text as the screen shows it (see `spreekbaar`), when the setting is on.
    void zeg(const QString& schermTekst);
    /// Stops what is still being said.
    void stil();

    /// A screen text as it is said: line breaks end a sentence, the spaces before punctuation
    /// and quote marks of every kind go (an apostrophe inside a word stays), a quoted name
    /// ending on "?" or "!" leaves its sentence a statement, words in capitals of any alphabet
    /// are said as words, abbreviations as the words they stand for, runs of spaces become one.
    static QString spreekbaar(const QString& schermTekst);

signals:
    /// The setting or the availability changed.
    void veranderd();

private:
    QString m_settingsFile;
    QPointer<Speech> m_speech;
};
