// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A big generated history for the benchmarks of the progress page.
#pragma once
#include "history/HistoryStore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <iterator>

namespace bench {
// UTF-8 text, hence the fromUtf8 where the names are read. Children past the end of the list get a
// number instead: index 40 becomes "Kind 41".
inline const char* const kNames[] = {
    "Emma", "Noor", "Mila", "Lotte", "Daan", "Lucas", "Sem", "Finn", "Julia", "Sara",
    "Liam", "Noah", "Levi", "Mats", "Luuk", "Zoë", "Tess", "Nina", "Lina", "Ella",
    "Saar", "Jules", "Vic", "Nora", "Fien", "Lou", "Mauro", "Kobe", "Wout", "Jana",
    "Lars", "Arthur", "Louis", "Marie", "Elise", "Amber", "Yasmine", "Ilias", "Adam", "Rayan"};

/// Fills the history in `folder` with a generated class of `children` children and `checks`
/// checks in all over the last `days` days, in one transaction; `seed` varies the play.
inline void fill(const QString& folder, int children, qint64 checks, int days, quint32 seed = 23)
{
    {
        HistoryStore store(folder); // the schema
        // This one check comes on top of `checks` and is dated a day before the first day
        // generated below. The braces end the store before the second connection opens the same
        // file.
        store.recordCheck(QString::fromUtf8(kNames[0]), 4, 4, 1, QDateTime::currentDateTime().addDays(-days));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vullen"));
    db.setDatabaseName(QDir(folder).filePath(QString::fromLatin1(HistoryStore::FileName)));
    db.open();
    QSqlQuery q(db);
    // Without an explicit transaction SQLite would commit each insert by itself, which is far
    // slower.
    q.exec(QStringLiteral("BEGIN"));
    q.prepare(QStringLiteral("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening, sleutel)"
                             " VALUES (?, ?, ?, ?, ?, ?)"));
    // A given seed repeats the same sequence of draws, so adding or reordering a draw below
    // changes everything generated after it.
    QRandomGenerator random(seed);
    const QDate today = QDate::currentDate();
    QList<QDate> schoolDays;
    for (QDate d = today.addDays(-days + 1); d <= today; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            schoolDays << d;
    // Whole division drops the remainder: 100 checks for 40 children gives 2 each, 80 in all.
    // `children` must not be 0.
    const qint64 perChild = checks / children;
    for (int c = 0; c < children; ++c) {
        const QString naam = c < int(std::size(kNames)) ? QString::fromUtf8(kNames[c])
                                                        : QStringLiteral("Kind %1").arg(c + 1);
        const double start = 0.35 + 0.3 * random.generateDouble(), gain = 0.4 * random.generateDouble();
        const int wagens = random.bounded(3) == 0 ? 6 : 4;
        // Most children skip a day now and then; a few have not played this week.
        const double skip = c % 7 == 3 ? 0.6 : 0.15;
        QList<QDate> played;
        for (const QDate& d : schoolDays)
            if (random.generateDouble() >= skip)
                played << d;
        // Children 4, 13, 22 and so on lose their days within the last nine, today included.
        if (c % 9 == 4)
            while (!played.isEmpty() && played.last() > today.addDays(-9))
                played.removeLast();
        qint64 left = perChild;
        for (int i = 0; i < played.size() && left > 0; ++i) {
            // Shares what is left over the days left, so the last day uses up the rest: 10 checks
            // over 4 days go 2, 2, 3, 3. With fewer checks than days, the minimum of 1 spends them
            // on the earliest days.
            const qint64 today_ = std::max<qint64>(1, left / (played.size() - i));
            const double skill = std::min(0.97, start + gain * i / played.size());
            QDateTime when(played[i], QTime(9, 0));
            for (qint64 k = 0; k < today_; ++k, --left) {
                int juist = 0;
                for (int w = 0; w < wagens; ++w)
                    juist += random.generateDouble() < skill;
                when = when.addSecs(40 + random.bounded(40));
                // The values bind by position, so their order must stay that of the columns in the
                // INSERT.
                q.addBindValue(naam);
                q.addBindValue(HistoryStore::timeText(when));
                q.addBindValue(wagens);
                q.addBindValue(juist);
                q.addBindValue(int(k % 10) + 1);
                q.addBindValue(naam.toCaseFolded());
                q.exec();
            }
        }
    }
    q.exec(QStringLiteral("COMMIT"));
    q.exec(QStringLiteral("ANALYZE"));
    q.finish();
    db.close();
    // Drops this handle first, as Qt warns when a connection is removed while a QSqlDatabase still
    // refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("vullen"));
}
} // namespace bench
