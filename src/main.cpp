// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"
#include "history/HistoryStore.h"
#include "history/frmVoortgang.h"
#include "shell/AppPaths.h"
#include "shell/Controls.h"
#include "shell/PictureCache.h"
#include "shell/QuitSignals.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wagonella"));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.Wagonella"));
    // Read as PNG: an icon made from a file name loads every image plugin to read it.
    const auto setIcon = [] {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPng(QStringLiteral(":/wagonella.png")))));
    };
    // Before the audio starts: a quit signal ends the loop, and the program object below
    // closes the audio and the windows as it is destroyed. The exit status is 128 + signal.
    QuitSignals quitSignals;

    // Unknown options are ignored, as they always were.
    QCommandLineParser options;
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption voortgang(
        QStringLiteral("voortgang"),
        QStringLiteral("Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten."));
    options.addOption(voortgang);
    options.parse(QApplication::arguments());
    if (options.isSet(help))
        options.showHelp();
    if (options.isSet(voortgang)) {
        setIcon();
        HistoryStore history;
        RealDialogs dialogs;
        frmVoortgang page(history, dialogs);
        showMaximizedOnScreen(&page);
        return app.exec();
    }

    RealDialogs dialogs;
    Program program(AppPaths::detect(), dialogs);
    dialogs.scale = [&program] { return program.windowScale(); };
    program.startIntro();
    // The splash shows no icon; the game's windows get it once the splash is on its way.
    QTimer::singleShot(0, setIcon);
    return app.exec();
}
