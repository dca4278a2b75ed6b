// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One pupil's computer in a class sharing one folder: merges `count` scores into the score file
// of `appFolder`, as after every check, then offers what is still pending until none is left.
// Usage: score_merger <appFolder> <userFolder> <name> <first> <step> <count> <level> [rounds]
// With rounds, does so for <appFolder>/1 (with <userFolder>/1) up to <appFolder>/<rounds> in
// turn. Exit status 0 when every score was merged into the application folder's file or the
// per-user one, 1 when some could not be.
// Or: score_merger --herschrijf <file>: rewrites the file in place, a long table and a short one
// in turn, until killed.
#include "scores/ScoreFile.h"
#include "scores/ScoreStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--herschrijf") {
        ScoreTable lang, kort;
        for (int i = 1; i <= ScoreTable::Aantal; ++i) {
            QString naam = QString(20, QChar(u'a' + i));
            lang.RangschikScore(naam, 1000 + i, 2);
            naam = QString(QChar(u'a' + i));
            kort.RangschikScore(naam, i, 1);
        }
        for (quint64 i = 0;; ++i)
            sharedfile::rewrite(args[2], (i % 2 ? lang : kort).fileBytes());
    }
    if (args.size() != 8 && args.size() != 9)
        return 64;
    const double first = args[4].toDouble(), step = args[5].toDouble(), level = args[7].toDouble();
    const int count = args[6].toInt();
    const int rounds = args.size() == 9 ? args[8].toInt() : 0;
    int failed = 0;
    for (int round = rounds ? 1 : 0; round <= rounds; ++round) {
        const QString sub = rounds ? QStringLiteral("/%1").arg(round) : QString();
        ScoreStore store(args[1] + sub, args[2] + sub);
        for (int i = 0; i < count; ++i) {
            QString naam = args[3];
            store.merge(naam, first + i * step, level);
        }
        const QDeadlineTimer deadline(30000);
        bool merged = true;
        while (merged && !store.mergePending(2000)) // no interface here: a merge may wait
            merged = !deadline.hasExpired();
        failed += !merged || store.inMemoryOnly();
    }
    return failed ? 1 : 0;
}
