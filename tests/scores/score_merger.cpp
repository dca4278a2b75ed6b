// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One pupil's computer in a class sharing one folder: merges `count` scores into the score file
// of `appFolder`, as after every check, then offers what is still pending until none is left.
// Usage: score_merger <appFolder> <userFolder> <name> <first> <step> <count> <level>
// Exit status 0 when every score was merged.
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
    if (args.size() != 8)
        return 64;
    ScoreStore store(args[1], args[2]);
    const double first = args[4].toDouble(), step = args[5].toDouble(), level = args[7].toDouble();
    const int count = args[6].toInt();
    for (int i = 0; i < count; ++i) {
        QString naam = args[3];
        store.merge(naam, first + i * step, level);
    }
    const QDeadlineTimer deadline(30000);
    while (!store.mergePending(2000)) // no interface here: a merge may wait
        if (deadline.hasExpired())
            return 1;
    return store.inMemoryOnly() ? 2 : 0;
}
