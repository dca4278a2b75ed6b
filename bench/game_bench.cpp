// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole exercise set-up of the game window, its pictures already decoded: the deal, the
// pictures put in their places (the window draws what the model deals), the labels and the
// memorize timer.
#include "app/Program.h"
#include "game/frmWagonella.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_NieuweOefening(benchmark::State& state)
{
    RealDialogs dialogs;
    QTemporaryDir user;
    struct Stil : EchteOmgeving {
        AudioLader audioLader() override { return {}; }
    } stil;
    Program program(AppPaths(QStringLiteral(WAGONELLA_SOURCE_DATA)), dialogs, 1, user.path(), &stil);
    frmWagonella* game = program.createGame();
    GameModel& model = game->model();
    model.start(); // decodes every picture it shows once
    for (auto _ : state) {
        // A new exercise is dealt from the start only: the reset is not measured.
        state.PauseTiming();
        model.herstel();
        state.ResumeTiming();
        model.start();
        if (model.fase() != GameModel::Fase::Onthouden) {
            state.SkipWithError("no exercise was dealt");
            break;
        }
    }
}
BENCHMARK(BM_NieuweOefening)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
