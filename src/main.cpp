#include "shell/AppPaths.h"
#include "shell/Program.h"
#include "shell/QuitSignals.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wagonella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Wagonella"));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.Wagonella"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wagonella.png")));
    // Before the audio starts: a quit signal ends the loop, and the program object below
    // closes the audio and the windows as it is destroyed. The exit status is 128 + signal.
    QuitSignals quitSignals;

    RealDialogs dialogs;
    Program program(AppPaths::detect(), dialogs);
    program.startIntro();
    return app.exec();
}
