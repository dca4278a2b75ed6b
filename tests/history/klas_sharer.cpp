// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer of a class and its class folder, for tests that kill it or run it on a network
// folder.
//   klas_sharer <history folder> <class folder> <computer>
//       copies the history to the class folder over and over, until it is killed;
//   klas_sharer <history folder> <class folder> <computer> <child> <checks> [<groei file>]
//       records <checks> checks of <child>, sharing the history (and the grow-along file) after
//       each; with a grow-along file, then notes a rename of <child> in the class folder;
//   klas_sharer --lees <class folder> <computer>
//       prints the children of the class (a teacher's computer without checks of its own),
//       one a line, and a line "overgeslagen <file>" for each file passed over.
// Exit status 0 when all went well.
#include "history/KlasMap.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--lees")) {
        QTemporaryDir own;
        HistoryStore history(own.path());
        const KlasMap::Klas klas = KlasMap(args[2], args[3]).lees(history);
        QStringList names;
        for (const HistoryRow& r : klas.rows)
            if (!names.contains(r.naam))
                names << r.naam;
        for (const QString& naam : names)
            std::printf("%s\n", qPrintable(naam));
        for (const KlasMap::Overgeslagen& o : klas.overgeslagen)
            std::printf("overgeslagen %s\n", qPrintable(o.bestand));
        return 0;
    }
    if (args.size() < 4)
        return 64;
    HistoryStore history(args[1]);
    KlasMap klas(args[2], args[3]);
    if (args.size() == 6 || args.size() == 7) {
        const QString groei = args.value(6);
        bool ok = true;
        for (int i = 0; i < args[5].toInt(); ++i)
            ok = history.recordCheck(args[4], 4, i % 5, i + 1) && klas.deel(history, groei) && ok;
        if (!groei.isEmpty())
            ok = klas.noteer({KlasMap::Soort::Hernoemd, QDateTime::currentDateTimeUtc(), args[4],
                              args[4] + QLatin1String("2")})
                && ok;
        return ok ? 0 : 1;
    }
    for (;;)
        if (!klas.deel(history, {}))
            return 1;
}
