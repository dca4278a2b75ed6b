// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"
#include "shell/AppPaths.h"
#include "shell/BuildInfo.h"
#include "shell/CommandLine.h"
#include "shell/Controls.h"
#include "shell/Draden.h"
#include "shell/PictureCache.h"
#include "shell/QuitSignals.h"
#include "shell/RealDialogs.h"
#include "shell/Taal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
// `wagonella --voortgang` becomes the progress page's own program (installed in
// <libexecdir>/wagonella, beside the program in the build tree), with the same arguments.
int becomeProgressPage(char** argv)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        QDir::cleanPath(programDir.filePath(buildinfo::voortgangVanafProgramma())),
        programDir.filePath(QStringLiteral("wagonella-voortgang"))};
    for (const QString& path : candidates)
        if (QFileInfo(path).isExecutable())
            execv(QFile::encodeName(path).constData(), argv);
    std::fprintf(stderr, "wagonella: the progress page's program %s is missing\n",
                 qPrintable(candidates.first()));
    return 1;
}
}

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("wagonella"));
    QCoreApplication::setApplicationVersion(buildinfo::versie());
    // The options are read before there is a window: --help and --version need no display.
    CommandLine command;
    if (argc > 1) {
        QCoreApplication core(argc, argv);
        taal::zet(CommandLine::taalKeuze(QCoreApplication::arguments()));
        command = CommandLine::parse(QCoreApplication::arguments());
        if (command.action == CommandLine::Action::Voortgang)
            return becomeProgressPage(argv);
    }
    if (command.exitCode() >= 0) {
        std::fputs(qPrintable(command.text), command.action == CommandLine::Action::Error ? stderr : stdout);
        return command.exitCode();
    }

    QApplication app(argc, argv);
    taal::zet(CommandLine::taalKeuze(QCoreApplication::arguments()));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.wagonella"));
    // Before the audio starts: a quit signal ends the loop, and the program object below
    // closes the audio and the windows as it is destroyed. The exit status is 128 + signal.
    QuitSignals quitSignals;

    int status = 0;
    {
        RealDialogs dialogs;
        const AppPaths paths = AppPaths::detect();
        Program program(paths, dialogs);
        program.setKlasMap(CommandLine::klasMapKeuze(command.klasMap, paths, AppPaths::userSettings()));
        dialogs.scale = [&program] { return program.windowScale(); };
        program.startIntro();
        // The splash shows no icon; the game's windows get it once the splash is on its way.
        QTimer::singleShot(0, zetProgrammaIcoon);
        // A signal taken while the start still ran (the splash's pictures are read with the
        // events let through) asked a loop that was not running yet to end: it ends here.
        status = quitSignals.received() ? 128 + quitSignals.received() : app.exec();
    }
    // A load the quit did not wait for may still use Qt: the process ends here, then.
    draden::eindigAlsLosgelaten(status);
    return status;
}
