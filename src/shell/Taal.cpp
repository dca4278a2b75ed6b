// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Taal.h"

#include "shell/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace taal {
namespace {
// Keeps the language of the game: the current code and the translators installed for it, one for
// the game's texts and one for Qt's own. `kies` settles on a code, `zet` records it and swaps the
// translators, and `huidig`, `locale` and `bestand` then answer by it. These three variables
// change only in `zet`. An unknown code ends up as Dutch there.
QString g_huidig = QStringLiteral("nl");
std::unique_ptr<QTranslator> g_spel;
std::unique_ptr<QTranslator> g_qt;

QLocale::Language taalVan(const QString& code)
{
    if (code == QLatin1String("fr"))
        return QLocale::French;
    if (code == QLatin1String("de"))
        return QLocale::German;
    if (code == QLatin1String("en"))
        return QLocale::English;
    return QLocale::Dutch;
}

// Installing does not hand over ownership: the caller must keep the returned pointer, since a
// destroyed translator is removed from the application. Null means the file did not load or was
// not installed.
std::unique_ptr<QTranslator> laad(const QString& bestand, const QString& map)
{
    auto vertaler = std::make_unique<QTranslator>();
    if (!vertaler->load(bestand, map) || !QCoreApplication::installTranslator(vertaler.get()))
        return nullptr;
    return vertaler;
}
}

QStringList codes()
{
    return {QStringLiteral("nl"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("en")};
}

// Any other language gets English: a Spanish desktop gives "en".
QString vanLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Dutch:
    // A desktop that names no language (LANG unset, C or POSIX) gets the game's own.
    case QLocale::C:
        return QStringLiteral("nl");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::German:
        return QStringLiteral("de");
    default:
        return QStringLiteral("en");
    }
}

QLocale desktop()
{
    // The language of the desktop's texts can differ from that of its number and date formats, so
    // the list of text languages goes first.
    const QStringList talen = QLocale::system().uiLanguages();
    return talen.isEmpty() ? QLocale::system() : QLocale(talen.first());
}

QString kies(const QString& opdracht, const QString& bewaard, const QLocale& desktop)
{
    // The order is the precedence, and a code that is empty or not in `codes` is passed over: "es"
    // with a kept "de" gives "de". The match is exact, so "FR" does not count.
    for (const QString& code : {opdracht, bewaard})
        if (codes().contains(code))
            return code;
    return vanLocale(desktop);
}

// Each language is named in itself, so these texts are not translated.
QString naam(const QString& code)
{
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    if (code == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    return QStringLiteral("Nederlands");
}

void zet(const QString& code)
{
    const QString nieuw = codes().contains(code) ? code : QStringLiteral("nl");
    // The old ones go first: the last installed translator is asked first.
    g_spel.reset();
    g_qt.reset();
    // Set whether or not the files below load, so `locale` and `bestand` follow the new code even
    // when its texts are missing.
    g_huidig = nieuw;
    // Dutch too has a file: the singular and plural of its own source texts.
    g_spel = laad(QStringLiteral("wagonella_") + nieuw, QStringLiteral(":/i18n"));
    if (!g_spel)
        qCWarning(lcWagonella, "the game's texts in '%s' are missing; they stay Dutch",
                  qPrintable(nieuw));
    // Qt's source texts are English already, so that language needs no file.
    if (nieuw != QLatin1String("en")) {
        const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        g_qt = laad(QStringLiteral("qtbase_") + nieuw, map);
        if (!g_qt)
            qCInfo(lcWagonella, "Qt's own texts in '%s' (qtbase_%s) not found in %s; standard "
                   "buttons stay English", qPrintable(nieuw), qPrintable(nieuw), qPrintable(map));
    }
}

// One text for each code, in the order of `codes`. The translators here are loaded but not
// installed, so the language in use does not change. Where a file or text is missing the source
// text stands in, so the same text can occur more than once.
QStringList inElkeTaal(const char* context, const char* bron, const char* uitleg)
{
    QStringList teksten;
    for (const QString& code : codes()) {
        QTranslator vertaler;
        const QString tekst = vertaler.load(QStringLiteral("wagonella_") + code, QStringLiteral(":/i18n"))
                                  ? vertaler.translate(context, bron, uitleg)
                                  : QString();
        teksten << (tekst.isEmpty() ? QString::fromUtf8(bron) : tekst);
    }
    return teksten;
}

QString huidig()
{
    return g_huidig;
}

QLocale locale(const QLocale& desktop)
{
    const QLocale::Language taal = taalVan(g_huidig);
    // A desktop in the same language keeps its own country: Belgian Dutch stays Belgian under
    // "nl", but under "fr" it becomes French as in France.
    if (desktop.language() == taal)
        return desktop;
    switch (taal) {
    case QLocale::French:
        return QLocale(QLocale::French, QLocale::France);
    case QLocale::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case QLocale::English:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    default:
        return QLocale(QLocale::Dutch, QLocale::Netherlands);
    }
}

QString bestand(const QString& pad)
{
    if (g_huidig == QLatin1String("nl"))
        return pad;
    const QFileInfo info(pad);
    // The code goes before the last suffix: "les.txt" becomes "les.fr.txt", and "a.b.txt" becomes
    // "a.b.fr.txt". When no such file exists, the caller gets `pad` back.
    const QString vertaald = info.dir().filePath(info.completeBaseName() + u'.' + g_huidig + u'.'
                                                 + info.suffix());
    return QFileInfo::exists(vertaald) ? vertaald : pad;
}
}
