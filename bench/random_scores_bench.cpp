// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal of one exercise, a set-up for a large prime range, and one score merge on disk.
#include "random/RandomGetallen.h"
#include "scores/ScoreTable.h"
#include "shell/RandomSource.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_DealOneExercise(benchmark::State& state)
{
    RandomSource bron(1);
    RandomGetallen g(bron);
    for (auto _ : state) {
        g.MaakReeks(0, 27);
        for (int i = 0; i < 28; ++i)
            benchmark::DoNotOptimize(g.VolgendGetal());
    }
}
BENCHMARK(BM_DealOneExercise);

static void BM_SetUpPrimeRange(benchmark::State& state)
{
    RandomSource bron(1);
    RandomGetallen g(bron);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.TrekGetal(0, 2147483646)); // m = 2^31 - 1, a prime
        benchmark::DoNotOptimize(g.TrekGetal(0, 27));         // back to 28: set up anew
    }
}
BENCHMARK(BM_SetUpPrimeRange);

static void BM_ScoreMerge(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("scores1.dat");
    ScoreTable t;
    t.SchrijfScores(pad);
    QString naam = "Mila";
    double punten = 0;
    for (auto _ : state) {
        t.LeesScores(pad);
        t.RangschikScore(naam, punten += 4, 1);
        t.SchrijfScores(pad);
        t.LeesScores(pad);
    }
}
BENCHMARK(BM_ScoreMerge)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
