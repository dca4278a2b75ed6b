// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU time of one open help window scrolling for a while, against a bare window with a 100 ms
// timer that draws nothing, and one that repaints a picture of the same size at each tick
// (the least any animation of that surface costs). Run it on a real display or under Xvfb (QT_QPA_PLATFORM=xcb):
// offscreen does no flushing to a screen. Usage: help_cpu [seconds=30] [folder=shipped data]
#include "help/frmHelp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>

namespace {

// User and system time of all threads of this process, in seconds.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A local loop: quitting the application would close the windows.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Percent of one core spent while the event loop runs for `seconds`.
double cpuPercent(int seconds)
{
    QElapsedTimer wall;
    const double before = cpuSeconds();
    wall.start();
    runFor(seconds * 1000);
    return 100.0 * (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
}

// Shows a fixed picture and repaints all of it at each tick.
class Repainter : public QWidget {
public:
    Repainter() : m_picture(561, 281, QImage::Format_RGB32)
    {
        m_picture.fill(Qt::darkBlue);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(561, 328);
        connect(&m_tick, &QTimer::timeout, this, [this] { update(m_picture.rect()); });
        m_tick.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
    QTimer m_tick;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QStringLiteral(WAGONELLA_SOURCE_DATA);
    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", " << seconds << " s each\n";

    double bare = 0;
    {
        QWidget w;
        w.resize(561, 328);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &w, [] {});
        tick.start(100);
        w.show();
        runFor(1000);
        bare = cpuPercent(seconds);
    }
    double repaint = 0;
    {
        Repainter w;
        w.show();
        runFor(1000);
        repaint = cpuPercent(seconds);
    }
    double help = 0;
    {
        frmHelp w{AppPaths(folder)};
        w.show();
        runFor(1000);
        help = cpuPercent(seconds);
    }
    out << "bare window, 100 ms timer: " << QString::number(bare, 'f', 2) << " % of a core\n"
        << "repainting the surface:    " << QString::number(repaint, 'f', 2) << " % of a core\n"
        << "help window:               " << QString::number(help, 'f', 2) << " % of a core ("
        << QString::number(help - bare, 'f', 2) << " above the bare window)\n";
    return 0;
}
