// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

/// The languages the game speaks. Dutch is the source of every text; the others come from
/// the translations compiled into the program, Qt's own texts from Qt's translations.
namespace taal {
/// nl, fr, de, en: the codes of --taal and of the setting.
QStringList codes();
/// The language of a desktop locale: Dutch, French and German as such; the C locale (no
/// language named) Dutch; anything else English.
QString vanLocale(const QLocale& locale);
/// The desktop's language for its texts: the first of its interface languages (LANGUAGE,
/// then LC_MESSAGES or LANG on Linux).
QLocale desktop();
/// The language to use: `opdracht` (--taal), else `bewaard` (the user's choice), else the
/// desktop's. Empty or unknown codes are passed over.
QString kies(const QString& opdracht, const QString& bewaard, const QLocale& desktop);
/// The name of a language in that language ("Français").
QString naam(const QString& code);

/// Puts `code` in use: the game's texts and Qt's own. Widgets get a LanguageChange event.
/// Unknown codes put Dutch in use.
void zet(const QString& code);
/// The language in use ("nl" before any zet()).
QString huidig();
/// The game's text `bron` of `context` in each of its languages (codes()), as its translations
/// give it; the source where one has none.
QStringList inElkeTaal(const char* context, const char* bron, const char* uitleg = nullptr);
/// The locale of the language in use, for its voice and its dates: the desktop's own when it
/// is of that language (fr_BE stays Belgian), else the language's main one.
QLocale locale(const QLocale& desktop = QLocale::system());
/// `pad` in the language in use: "Help.txt" becomes "Help.fr.txt" when that file exists;
/// otherwise `pad` itself (the Dutch one).
QString bestand(const QString& pad);

/// The user's setting's key.
inline constexpr const char* Sleutel = "taal";
}
