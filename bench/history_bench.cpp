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
#include "history_fill.h"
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
        bench::fill(dir.path(), options.value(children).toInt(), options.value(checks).toLongLong(),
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
