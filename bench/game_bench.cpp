// One whole exercise set-up of the game window, its pictures already decoded: the deal, the
// pictures put in their places, the labels and the memorize timer.
#include "game/frmWagonella.h"
#include "shell/Program.h"
#include "shell/RealDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_NieuweOefening(benchmark::State& state)
{
    RealDialogs dialogs;
    Program program(AppPaths(QStringLiteral(WAGONELLA_SOURCE_DATA)), dialogs, 1);
    frmWagonella* game = program.createGame();
    game->NieuweOefening(); // decodes every picture it shows once
    for (auto _ : state)
        game->NieuweOefening();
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
