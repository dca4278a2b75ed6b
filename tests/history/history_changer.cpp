// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher tidying the class list in a program that may be killed: merges Ema into Emma, or
// removes Noor, in the history in `folder`. With "wacht" it says "klaar" when the change is
// made but not yet committed, and waits there to be killed.
// Usage: history_changer <folder> samenvoegen|verwijderen [wacht]
// Exit status 0 when the change was committed.
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    HistoryStore store(args[1]);
    if (args.value(3) == QLatin1String("wacht"))
        store.beforeCommit = [] {
            std::puts("klaar");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        };
    if (args[2] == QLatin1String("samenvoegen"))
        return store.mergeChildren(QStringLiteral("Emma"), QStringLiteral("Ema")) ? 0 : 1;
    if (args[2] == QLatin1String("verwijderen"))
        return store.removeChild(QStringLiteral("Noor")) ? 0 : 1;
    return 64;
}
