// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one help window tick with the shipped help text.
#include "help/HelpDrawing.h"
#include "help/frmHelp.h"
#include "shell/Twips.h"
#include "support/Ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
AppPaths shippedData() { return AppPaths(QStringLiteral(WAGONELLA_SOURCE_DATA)); }

// Tick after tick through whole passes of the text (restarts included); with argument 1 the
// window is shown and the visible surface is repainted after each tick.
void BM_HelpTick(benchmark::State& state)
{
    frmHelp w(shippedData());
    ui(w).tmrVeld.stop();
    const bool shown = state.range(0) != 0;
    if (shown)
        w.show();
    for (auto _ : state) {
        w.tmrVeld_Timer();
        if (shown)
            ui(w).picEinde->repaint();
        benchmark::DoNotOptimize(ui(w).picBuffer.constBits());
    }
}
BENCHMARK(BM_HelpTick)->Arg(0)->Arg(1);

// Resident memory of this process in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// A help text of one line of 10 MB: ticks through whole passes, restarts included; the
// longest tick and the memory after the window was made and after the ticks.
void BM_HelpTickTenMegabyteLine(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    {
        QFile help(dir.filePath(QStringLiteral("Data/Help.txt")));
        help.open(QIODevice::WriteOnly);
        const QByteArray zin = "Sleep de wagentjes naar het treintje. ";
        for (qint64 n = 0; n < (10 << 20); n += zin.size())
            help.write(zin);
    }
    const double before = residentMiB();
    frmHelp w{AppPaths(dir.path())};
    ui(w).tmrVeld.stop();
    w.show();
    w.repaint(); // the first paint of the whole window is not a tick
    const double made = residentMiB();
    qint64 longest = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        w.tmrVeld_Timer();
        ui(w).picEinde->repaint();
        longest = std::max(longest, clock.nsecsElapsed());
    }
    state.counters["longest_us"] = double(longest) / 1000;
    state.counters["window_MiB"] = made - before;
    state.counters["after_ticks_MiB"] = residentMiB() - before;
}
BENCHMARK(BM_HelpTickTenMegabyteLine)->Iterations(2000);

// Printing alone, mid-scroll: visible lines only (0) against every line (1).
void BM_HelpPrint(benchmark::State& state)
{
    frmHelp w(shippedData());
    ui(w).tmrVeld.stop();
    const auto keuze = state.range(0) ? help::Regelkeuze::Alle : help::Regelkeuze::Zichtbaar;
    const QFont font = twips::font("Arial", 12, true);
    const int v = -help::RegelAfstand * ui(w).AantalRegels / 2;
    for (auto _ : state) {
        QImage buffer = ui(w).picBackBuffer;
        help::printRegels(buffer, font, ui(w).Regels, ui(w).AantalRegels, v, {}, keuze);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_HelpPrint)->Arg(0)->Arg(1);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
