// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "shell/Log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Wagonella: een geheugenspel met treintjes voor kleine kinderen."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Toont deze hulp en stopt."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Toont de naam en de versie en stopt."));
    const QCommandLineOption voortgang(
        QStringLiteral("voortgang"),
        QStringLiteral("Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten."));
    parser.addOptions({help, version, voortgang});

    const QString program = QStringLiteral("wagonella");
    const auto error = [&](const QString& what) {
        return CommandLine{Action::Error,
                           QStringLiteral("%1: %2\nZie '%1 --help' voor de opties.\n").arg(program, what)};
    };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("onverwacht argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(version))
        return {Action::Version, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(WAGONELLA_VERSION))};
    return {parser.isSet(voortgang) ? Action::Voortgang : Action::Game, {}};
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
        return -1;
    }
}

std::unique_ptr<QTranslator> installQtDutch()
{
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator.get())) {
        qCInfo(lcWagonella, "Qt's Dutch texts (qtbase_nl) not found in %s; standard buttons stay English",
               qPrintable(folder));
        return nullptr;
    }
    return translator;
}
