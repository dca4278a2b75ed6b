// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress page with a big history: makes a class of `children` children with `checks`
// checks in all (played over the last `days` days, school days only, each child a little
// better as time goes by), then times, over `runs` runs with the file freshly opened each
// time: the page opening on the class overview, going from there to a child's own page (the
// child with the most checks), one check recorded by the game, and one recorded while another
// program holds the file (the game waits briefly, then keeps it). Prints the median and the slowest.
// With --shot it grabs the overview at the given size to a PNG instead of timing it.
// Usage: history_bench [--children 40] [--checks 1000000] [--days 700] [--runs 5]
//                      [--shot file.png --size 1366x768]
#include "history/HistoryStore.h"
#include "history/frmVoortgang.h"
#include "shell/RealDialogs.h"
#include "support/Ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <cstdio>

namespace {
const char* const kNames[] = {
    "Emma", "Noor", "Mila", "Lotte", "Daan", "Lucas", "Sem", "Finn", "Julia", "Sara",
    "Liam", "Noah", "Levi", "Mats", "Luuk", "Zoë", "Tess", "Nina", "Lina", "Ella",
    "Saar", "Jules", "Vic", "Nora", "Fien", "Lou", "Mauro", "Kobe", "Wout", "Jana",
    "Lars", "Arthur", "Louis", "Marie", "Elise", "Amber", "Yasmine", "Ilias", "Adam", "Rayan"};

/// Fills the history in `folder` with the generated class, in one transaction.
void fill(const QString& folder, int children, qint64 checks, int days)
{
    {
        HistoryStore store(folder); // the schema
        store.recordCheck(QString::fromUtf8(kNames[0]), 4, 4, 1, QDateTime::currentDateTime().addDays(-days));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vullen"));
    db.setDatabaseName(QDir(folder).filePath(QString::fromLatin1(HistoryStore::FileName)));
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("BEGIN"));
    q.prepare(QStringLiteral("INSERT INTO controle (naam, tijdstip, wagens, juist, oefening, sleutel)"
                             " VALUES (?, ?, ?, ?, ?, ?)"));
    QRandomGenerator random(23);
    const QDate today = QDate::currentDate();
    QList<QDate> schoolDays;
    for (QDate d = today.addDays(-days + 1); d <= today; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            schoolDays << d;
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
        if (c % 9 == 4)
            while (!played.isEmpty() && played.last() > today.addDays(-9))
                played.removeLast();
        qint64 left = perChild;
        for (int i = 0; i < played.size() && left > 0; ++i) {
            const qint64 today_ = std::max<qint64>(1, left / (played.size() - i));
            const double skill = std::min(0.97, start + gain * i / played.size());
            QDateTime when(played[i], QTime(9, 0));
            for (qint64 k = 0; k < today_; ++k, --left) {
                int juist = 0;
                for (int w = 0; w < wagens; ++w)
                    juist += random.generateDouble() < skill;
                when = when.addSecs(40 + random.bounded(40));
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
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("vullen"));
}

struct Figures {
    QList<double> ms;
    void add(const QElapsedTimer& clock) { ms << clock.nsecsElapsed() / 1e6; }
    QString text()
    {
        std::sort(ms.begin(), ms.end());
        return QStringLiteral("median %1 ms, slowest %2 ms").arg(ms[ms.size() / 2], 0, 'f', 0).arg(ms.last(), 0, 'f', 0);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption children(QStringLiteral("children"), QStringLiteral("children"), QStringLiteral("n"), QStringLiteral("40"));
    const QCommandLineOption checks(QStringLiteral("checks"), QStringLiteral("checks"), QStringLiteral("n"), QStringLiteral("1000000"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("days"), QStringLiteral("n"), QStringLiteral("700"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption shot(QStringLiteral("shot"), QStringLiteral("PNG"), QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("WxH"), QStringLiteral("size"), QStringLiteral("1366x768"));
    const QCommandLineOption keep(QStringLiteral("folder"),
                                  QStringLiteral("keep the history here (used again when it is there)"),
                                  QStringLiteral("folder"));
    options.addOptions({children, checks, days, runs, shot, size, keep});
    options.process(app);

    QTemporaryDir temporary;
    QDir dir(options.isSet(keep) ? options.value(keep) : temporary.path());
    QElapsedTimer clock;
    clock.start();
    QTextStream out(stdout);
    if (!dir.exists(QString::fromLatin1(HistoryStore::FileName))) {
        fill(dir.path(), options.value(children).toInt(), options.value(checks).toLongLong(),
             options.value(days).toInt());
        out << "history of " << options.value(checks) << " checks by " << options.value(children)
            << " children made in " << clock.elapsed() << " ms\n";
    }
    RealDialogs dialogs;

    if (options.isSet(shot)) {
        const QStringList wh = options.value(size).split(QLatin1Char('x'));
        HistoryStore store(dir.path());
        frmVoortgang page(store, dialogs);
        page.resize(wh.value(0).toInt(), wh.value(1).toInt());
        page.show();
        QApplication::processEvents();
        page.grab().save(options.value(shot));
        return 0;
    }

    Figures overview, child, record, busy;
    QString most;
    for (int run = 0; run < options.value(runs).toInt(); ++run) {
        HistoryStore store(dir.path());
        clock.start();
        {
            frmVoortgang page(store, dialogs);
            page.resize(1366, 768);
            page.show();
            QApplication::processEvents();
            overview.add(clock);
            if (most.isEmpty()) {
                qint64 top = -1;
                for (const KlasRij& r : ui(page).klasModel->rows())
                    if (r.treinen > top) {
                        top = r.treinen;
                        most = r.naam;
                    }
            }
        }
        HistoryStore again(dir.path());
        {
            frmVoortgang page(again, dialogs);
            page.resize(1366, 768);
            page.show();
            QApplication::processEvents();
            clock.start();
            page.toonKind(most);
            QApplication::processEvents();
            child.add(clock);
        }
        clock.start();
        again.recordCheck(most, 4, 3, 1);
        record.add(clock);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
            other.setDatabaseName(again.path());
            if (other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                clock.start();
                again.recordCheck(most, 4, 3, 1);
                busy.add(clock);
                QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            }
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ander"));
    }
    out << "page opening on the class overview: " << overview.text() << "\n";
    out << "a child's own page, " << most << ", from the overview: " << child.text() << "\n";
    out << "one check recorded by the game: " << record.text() << "\n";
    if (!busy.ms.isEmpty())
        out << "one check while another program holds the file: " << busy.text() << "\n";
    return 0;
}
