// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress page at a school's scale. Makes (once, in --folder) a class folder with
// `copies` computers' copies holding `checks` checks in all of `children` children, and a
// single computer's history of as many checks; then measures, each in a process of its own
// (the peak memory is the process's):
//   klas      a teacher's computer without checks of its own and the class folder;
//   een       the single computer without a class folder;
//   een+map   the single computer with a class folder that holds only its own copy.
// For each it prints the time until the window is shown, the time until the whole class is
// read and shown, and the peak resident memory.
// With --shot it grabs the class page, once read, to a PNG (the class folder as it is, with
// any name changes put there by hand) instead of timing.
// Usage: klas_bench [--copies 25] [--children 25] [--checks 1000000] [--days 200] [--folder DIR]
//                   [--shot file.png]
#include "history_fill.h"
#include "history/HistoryStore.h"
#include "history/KlasMap.h"
#include "history/frmVoortgang.h"
#include "shell/RealDialogs.h"
#include "support/Ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

namespace {
constexpr const char* kEigen = "pc00-juf";

/// Times the page on the teacher's folder `eigen`, with the class folder `map` (empty: none);
/// or grabs it to `shot`.
int meet(const QString& eigen, const QString& map, const QString& shot)
{
    QTextStream out(stdout);
    QElapsedTimer clock;
    clock.start();
    HistoryStore history(eigen);
    RealDialogs dialogs;
    KlasMap klas(map, QString::fromLatin1(kEigen));
    frmVoortgang page(history, dialogs);
    page.setKlasMap(&klas);
    page.resize(1366, 768);
    page.show();
    QApplication::processEvents();
    const qint64 window = clock.elapsed();
    while (page.leest())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const qint64 whole = clock.elapsed();
    if (!shot.isEmpty())
        return page.grab().save(shot) ? 0 : 1;
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    out << "window " << window << " ms, whole class " << whole << " ms, "
        << ui(page).klasModel->rowCount() << " children, peak " << usage.ru_maxrss / 1024 << " MiB\n";
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption copies(QStringLiteral("copies"), QStringLiteral("computers"), QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption children(QStringLiteral("children"), QStringLiteral("children"), QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption checks(QStringLiteral("checks"), QStringLiteral("checks in all"), QStringLiteral("n"), QStringLiteral("1000000"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("days"), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption keep(QStringLiteral("folder"), QStringLiteral("keep the files here (used again when there)"),
                                  QStringLiteral("folder"));
    const QCommandLineOption measure(QStringLiteral("meet"), QStringLiteral("(internal) measure one case"),
                                     QStringLiteral("teacher's folder"));
    const QCommandLineOption klasMap(QStringLiteral("map"), QStringLiteral("(internal) the class folder"),
                                     QStringLiteral("folder"));
    const QCommandLineOption shot(QStringLiteral("shot"), QStringLiteral("PNG"), QStringLiteral("file"));
    options.addOptions({copies, children, checks, days, keep, measure, klasMap, shot});
    options.process(app);
    if (options.isSet(measure))
        return meet(options.value(measure), options.value(klasMap), options.value(shot));

    QTemporaryDir temporary;
    const QDir dir(options.isSet(keep) ? options.value(keep) : temporary.path());
    QTextStream out(stdout);
    const int n = options.value(copies).toInt();
    const qint64 all = options.value(checks).toLongLong();
    const QString map = dir.filePath(QStringLiteral("klas")), een = dir.filePath(QStringLiteral("een"));
    const QString leeg = dir.filePath(QStringLiteral("juf")), eigenMap = dir.filePath(QStringLiteral("eigen"));
    if (!QFileInfo::exists(map)) {
        QElapsedTimer clock;
        clock.start();
        QDir().mkpath(map);
        for (int c = 0; c < n; ++c) {
            QTemporaryDir computer;
            bench::fill(computer.path(), options.value(children).toInt(), all / n, options.value(days).toInt(),
                        quint32(100 + c));
            HistoryStore(computer.path())
                .copyTo(QDir(map).filePath(QStringLiteral("pc%1-leerling%2").arg(c + 1, 2, 10, QLatin1Char('0')).arg(c + 1)
                                           + QLatin1String(KlasMap::HistorySuffix)));
        }
        bench::fill(een, options.value(children).toInt(), all, options.value(days).toInt());
        QDir().mkpath(leeg);
        QDir().mkpath(eigenMap);
        HistoryStore(een).copyTo(QDir(eigenMap).filePath(QLatin1String(kEigen) + QLatin1String(KlasMap::HistorySuffix)));
        out << n << " copies of " << all / n << " checks and one history of " << all << " checks made in "
            << clock.elapsed() / 1000 << " s\n";
        out.flush();
    }
    const struct {
        const char* what;
        QString eigen, map;
    } cases[] = {
        {"class of the copies, teacher without checks", leeg, map},
        {"one computer, no class folder", een, {}},
        {"one computer, class folder with its own copy only", een, eigenMap},
    };
    if (options.isSet(shot))
        return meet(leeg, map, options.value(shot));
    for (const auto& c : cases) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QStringLiteral("--meet"), c.eigen};
        if (!c.map.isEmpty())
            args << QStringLiteral("--map") << c.map;
        run.start(QCoreApplication::applicationFilePath(), args);
        run.waitForFinished(-1);
        out << c.what << ": " << run.readAllStandardOutput();
        out.flush();
    }
    return 0;
}
