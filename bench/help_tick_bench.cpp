// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one help window tick with the shipped help text.
#include "help/HelpDrawing.h"
#include "help/frmHelp.h"
#include "shell/Twips.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
AppPaths shippedData() { return AppPaths(QStringLiteral(WAGONELLA_SOURCE_DATA)); }

// Tick after tick through whole passes of the text (restarts included); with argument 1 the
// window is shown and the visible surface is repainted after each tick.
void BM_HelpTick(benchmark::State& state)
{
    frmHelp w(shippedData());
    w.tmrVeld.stop();
    const bool shown = state.range(0) != 0;
    if (shown)
        w.show();
    for (auto _ : state) {
        w.tmrVeld_Timer();
        if (shown)
            w.picEinde->repaint();
        benchmark::DoNotOptimize(w.picBuffer.constBits());
    }
}
BENCHMARK(BM_HelpTick)->Arg(0)->Arg(1);

// Printing alone, mid-scroll: visible lines only (0) against every line (1).
void BM_HelpPrint(benchmark::State& state)
{
    frmHelp w(shippedData());
    w.tmrVeld.stop();
    const auto keuze = state.range(0) ? help::Regelkeuze::Alle : help::Regelkeuze::Zichtbaar;
    const QFont font = twips::font("Arial", 12, true);
    const int v = -help::RegelAfstand * w.AantalRegels / 2;
    for (auto _ : state) {
        QImage buffer = w.picBackBuffer;
        help::printRegels(buffer, font, w.Regels, w.AantalRegels, v, {}, keuze);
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
