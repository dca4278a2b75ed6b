// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer copying its history to the class folder over and over, to be killed at any moment.
// Usage: klas_sharer <history folder> <class folder> <computer name>
#include "history/KlasMap.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 64;
    HistoryStore history(args[1]);
    KlasMap klas(args[2], args[3]);
    for (;;)
        if (!klas.deel(history, {}))
            return 1;
}
