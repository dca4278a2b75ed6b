// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"
#include "history/HistoryStore.h"
#include "history/frmVoortgang.h"
#include "shell/AppPaths.h"
#include "shell/CommandLine.h"
#include "shell/Controls.h"
#include "shell/Draden.h"
#include "shell/PictureCache.h"
#include "shell/QuitSignals.h"
#include "shell/RealDialogs.h"
#include "shell/Taal.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("wagonella"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WAGONELLA_VERSION));
    // The language: --taal, else the user's choice, else the desktop's.
    const auto kiesTaal = [](const QStringList& arguments) {
        const QSettings settings(AppPaths::userSettings(), QSettings::IniFormat);
        return taal::kies(CommandLine::taalVooraf(arguments),
                          settings.value(QLatin1String(taal::Sleutel)).toString(),
                          taal::desktop());
    };
    // The options are read before there is a window: --help and --version need no display.
    CommandLine command;
    if (argc > 1) {
        QCoreApplication core(argc, argv);
        taal::zet(kiesTaal(QCoreApplication::arguments()));
        command = CommandLine::parse(QCoreApplication::arguments());
    }
    if (command.exitCode() >= 0) {
        std::fputs(qPrintable(command.text), command.action == CommandLine::Action::Error ? stderr : stdout);
        return command.exitCode();
    }

    QApplication app(argc, argv);
    taal::zet(kiesTaal(QCoreApplication::arguments()));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.wagonella"));
    // Read as PNG: an icon made from a file name loads every image plugin to read it.
    const auto setIcon = [] {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPng(QStringLiteral(":/wagonella.png")))));
    };
    // Before the audio starts: a quit signal ends the loop, and the program object below
    // closes the audio and the windows as it is destroyed. The exit status is 128 + signal.
    QuitSignals quitSignals;

    if (command.action == CommandLine::Action::Voortgang) {
        setIcon();
        HistoryStore history;
        RealDialogs dialogs;
        frmVoortgang page(history, dialogs);
        showMaximizedOnScreen(&page);
        return app.exec();
    }

    int status = 0;
    {
        RealDialogs dialogs;
        Program program(AppPaths::detect(), dialogs);
        dialogs.scale = [&program] { return program.windowScale(); };
        program.startIntro();
        // The splash shows no icon; the game's windows get it once the splash is on its way.
        QTimer::singleShot(0, setIcon);
        status = app.exec();
    }
    // A load the quit did not wait for may still use Qt: the process ends here, then.
    draden::eindigAlsLosgelaten(status);
    return status;
}
