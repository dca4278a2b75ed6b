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
//       one a line, and a line "overgeslagen <file>" for each file passed over;
//   klas_sharer --stil <history folder> <class folder> <computer>
//       plays as the game does on a class folder that stalls: records a check, has it copied,
//       keeps an event loop ticking for a while and quits; prints the longest pause of the
//       loop and the time the quit took, and fails when the loop paused or the quit waited
//       for more than a second or so (or when the copy did not stall).
// Exit status 0 when all went well.
#include "history/KlasDeler.h"
#include "history/KlasMap.h"
#include "shell/Draden.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
int stil(QCoreApplication& app, const QStringList& args)
{
    HistoryStore history(args[2]);
    history.recordCheck(QStringLiteral("Mila"), 4, 3, 1);
    auto deler = std::make_unique<KlasDeler>(KlasMap(args[3], args[4]), args[2], QString());
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, pause = 0;
    int ticks = 0;
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        pause = std::max(pause, clock.elapsed() - last);
        last = clock.elapsed();
        if (++ticks == 40)
            app.quit();
    });
    deler->deel();
    tick.start();
    app.exec();
    const bool stalled = deler->bezig();
    QElapsedTimer quit;
    quit.start();
    deler->deel(); // the copy at the end, as the game asks for it
    deler.reset();
    const qint64 took = quit.elapsed();
    std::printf("longest pause of the event loop %lld ms, quit %lld ms, the copy %s\n", pause, took,
                stalled ? "stalled" : "did not stall");
    const int status = pause < 1000 && took < 1500 && stalled ? 0 : 1;
    draden::eindigAlsLosgelaten(status);
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--lees")) {
        QTemporaryDir own;
        HistoryStore history(own.path());
        const KlasMap::Klas klas = KlasMap(args[2], args[3]).lees(history.path());
        QStringList names;
        for (const HistoryDayTotal& t : klas.totals)
            if (!names.contains(t.naam))
                names << t.naam;
        for (const QString& naam : names)
            std::printf("%s\n", qPrintable(naam));
        for (const KlasMap::Overgeslagen& o : klas.overgeslagen)
            std::printf("overgeslagen %s\n", qPrintable(o.bestand));
        return 0;
    }
    if (args.size() == 5 && args[1] == QLatin1String("--stil"))
        return stil(app, args);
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
