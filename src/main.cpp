// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/AppPaths.h"
#include "shell/Program.h"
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

    RealDialogs dialogs;
    Program program(AppPaths::detect(), dialogs);
    program.startIntro();
    return app.exec();
}
