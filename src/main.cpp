#include "shell/AppPaths.h"
#include "shell/PictureCache.h"
#include "shell/Program.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wagonella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Wagonella"));
    QApplication::setDesktopFileName(QStringLiteral("be.dukavo.Wagonella"));
    // Decoded first: an icon made from a file name loads every image plugin to read it.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPng(QStringLiteral(":/wagonella.png")))));

    RealDialogs dialogs;
    Program program(AppPaths::detect(), dialogs);
    program.startIntro();
    return app.exec();
}
