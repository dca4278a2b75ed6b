// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress page, a program of its own: `wagonella --voortgang` becomes this program, so
// the game itself never loads the charts the page draws.
#include "history/HistoryStore.h"
#include "history/KlasMap.h"
#include "history/frmVoortgang.h"
#include "scores/ScoreStore.h"
#include "shell/AppPaths.h"
#include "shell/Groei.h"
#include "shell/PictureCache.h"
#include "shell/BuildInfo.h"
#include "shell/CommandLine.h"
#include "shell/Controls.h"
#include "shell/Draden.h"
#include "shell/QuitSignals.h"
#include "shell/RealDialogs.h"
#include "shell/Taal.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("wagonella"));
    QCoreApplication::setApplicationVersion(buildinfo::versie());
    QApplication app(argc, argv);
    taal::zet(CommandLine::taalKeuze(QCoreApplication::arguments()));
    const CommandLine command = CommandLine::parse(QCoreApplication::arguments());
    if (command.exitCode() >= 0) {
        std::fputs(qPrintable(command.text), command.action == CommandLine::Action::Error ? stderr : stdout);
        return command.exitCode();
    }
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.wagonella"));
    zetProgrammaIcoon();
    QuitSignals quitSignals;
    int status = 0;
    {
        HistoryStore history;
        RealDialogs dialogs;
        KlasMap klas(CommandLine::klasMapKeuze(command.klasMap, AppPaths::detect(), AppPaths::userSettings()));
        frmVoortgang page(history, dialogs);
        // The wagons the children chose as their own pictures.
        const AppPaths paths = AppPaths::detect();
        PictureCache pictures;
        QVector<QImage> beelden;
        for (int i = 0; i < groei::Beelden; ++i)
            beelden << pictures.load(paths.beeld(QStringLiteral("wagen%1.gif").arg(i + 1)));
        page.setBeelden(beelden);
        page.setWaitingScores([] { return ScoreStore::waitingInFile(ScoreStore::defaultUserFolder()); });
        page.setKlasMap(&klas); // last: the class folder is read once
        showMaximizedOnScreen(&page);
        status = app.exec();
    }
    // A thread that still reads a stalled class folder is not waited for.
    draden::eindigAlsLosgelaten(status);
    return status;
}
