#include "shell/AppPaths.h"
#include "app/Program.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wagonella"));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.Wagonella"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wagonella.png")));

    RealDialogs dialogs;
    Program program(AppPaths::detect(), dialogs);
    dialogs.scale = [&program] { return program.windowScale(); };
    program.startIntro();
    return app.exec();
}
