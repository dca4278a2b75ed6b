// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "shell/AppPaths.h"
#include "shell/BuildInfo.h"
#include "shell/Instellingen.h"
#include "shell/Taal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

// Turns the arguments into one action with its text, and settles which language and class folder
// to use. taalVooraf() looks for --taal without the parser, so the language can be in use before
// parse() builds its translated texts. parse() prints nothing and never quits: the caller gets the
// text and asks exitCode() for the status. The two choice methods go from the most specific source
// to the most general: the argument, the user's setting, then what the desktop, the system or the
// program's folder offers.
CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Wagonella: een geheugenspel met treintjes voor kleine kinderen."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Toont deze hulp en stopt."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Toont de naam en de versie en stopt."));
    const QCommandLineOption voortgang(
        QStringLiteral("voortgang"),
        QCoreApplication::translate("CommandLine", "Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten."));
    const QCommandLineOption taalOptie(
        QStringLiteral("taal"),
        QCoreApplication::translate("CommandLine",
                                    "De taal van het spel: nl, fr, de of en (anders die van de computer)."),
        //: The value of --taal as --help shows it: --taal <taal>. One word, lower case.
        QCoreApplication::translate("CommandLine", "taal"));
    const QCommandLineOption klasMapOptie(
        QStringLiteral("klasmap"),
        QCoreApplication::translate("CommandLine",
                                    "De klasmap die de computers van de klas delen: elke computer houdt er een kopie "
                                    "van zijn geschiedenis bij, en de voortgang toont de hele klas."),
        //: The value of --klasmap as --help shows it: --klasmap <map>. One word, lower case.
        QCoreApplication::translate("CommandLine", "map"));
    parser.addOptions({help, version, voortgang, taalOptie, klasMapOptie});

    const QString program = QStringLiteral("wagonella");
    const auto error = [&](const QString& what) {
        // The two-argument arg() fills both places in one pass, so a "%1" typed by the user and
        // quoted in the message stays as it is.
        return CommandLine{Action::Error,
                           //: On the terminal after a wrong option: %1 the program, %2 what was wrong.
                           QCoreApplication::translate("CommandLine", "%1: %2\nZie '%1 --help' voor de opties.\n").arg(program, what)};
    };
    // parse() returns false on an unknown option or a missing value, where process() would print
    // the error and end the program itself.
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QCoreApplication::translate("CommandLine", "onverwacht argument '%1'.").arg(parser.positionalArguments().first()));
    const QString gekozen = parser.value(taalOptie);
    // An option that is not given has an empty value, so isSet() keeps an absent --taal from being
    // checked against the codes.
    if (parser.isSet(taalOptie) && !taal::codes().contains(gekozen))
        return error(QCoreApplication::translate("CommandLine",
                                                 "onbekende taal '%1': kies nl, fr, de of en.")
                         .arg(gekozen));
    // The order decides what wins: an unknown language is an error even with --help, help goes
    // before version, and both go before the check of --klasmap.
    if (parser.isSet(help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(version))
        return {Action::Version, QStringLiteral("%1 %2\n").arg(program, buildinfo::versie())};
    // A value of spaces alone counts as no folder, the same rule klasMapKeuze() applies to the
    // settings.
    if (parser.isSet(klasMapOptie) && parser.value(klasMapOptie).trimmed().isEmpty())
        return error(QCoreApplication::translate("CommandLine", "--klasmap heeft een map nodig."));
    return {parser.isSet(voortgang) ? Action::Voortgang : Action::Game, {}, gekozen,
            parser.value(klasMapOptie)};
}

int CommandLine::exitCode() const
{
    switch (action) {
    case Action::Help:
    case Action::Version:
        return 0;
    case Action::Error:
        return 2;
    default:
        // Not a usable exit status: it tells the caller that the program has to go on and run.
        return -1;
    }
}

QString CommandLine::taalVooraf(const QStringList& arguments)
{
    // Index 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After "--" the parser takes everything as plain arguments, so a --taal there is no
        // option.
        if (a == QLatin1String("--"))
            break;
        // The value is not checked here. A --taal at the very end has no value and is passed over;
        // parse() reports it.
        if (a == QLatin1String("--taal") && i + 1 < arguments.size())
            return arguments[i + 1];
        // 7 is the length of "--taal=", so "--taal=fr" gives "fr".
        if (a.startsWith(QLatin1String("--taal=")))
            return a.mid(7);
    }
    return {};
}

QString CommandLine::taalKeuze(const QStringList& arguments)
{
    return taal::kies(taalVooraf(arguments),
                      instellingen::lees(AppPaths::userSettings(), QLatin1String(taal::Sleutel)).toString(),
                      taal::desktop());
}

QString CommandLine::klasMapKeuze(const QString& gegeven, const AppPaths& paths, const QString& settings,
                                  const QStringList& systeem)
{
    // Returned as given, without a look at whether the folder exists.
    if (!gegeven.isEmpty())
        return gegeven;
    // The user's own setting, then the administrator's for every account.
    for (const QString& file : QStringList{settings} + systeem) {
        const QString gezet = instellingen::lees(file, QLatin1String(KlasMapSleutel)).toString();
        // A blank value does not count as a choice, so the next file is asked. The trimming is for
        // the test only; the value goes back as written.
        if (!gezet.trimmed().isEmpty())
            return gezet;
    }
    // A program run from its own folder (the one with its pictures) shares that folder's Data.
    const bool eigenMap = !paths.installed() && QFileInfo(paths.join(QStringLiteral("Beeld"), {})).isDir();
    // With an empty file name join() ends in a slash, which chopped(1) removes: "/spel/Data/"
    // becomes "/spel/Data".
    return eigenMap ? paths.join(QStringLiteral("Data"), {}).chopped(1) : QString();
}
