// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of splitting and decoding the shipped animated train, as "Starten" does, and of a
// hostile file of many frames.
#include "animgif/AnimGif.h"
#include "animgif/GifSplitter.h"
#include "../tests/animgif/TestGif.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QVector>
#include <benchmark/benchmark.h>

namespace {
const QString kPad = QStringLiteral(WAGONELLA_SOURCE_DATA "/Beeld/treintje1.gif");

class Frames : public AnimFrames {
public:
    QVector<QImage> pictures{QImage()};
    QVector<int> delays{0};
    int count() const override { return int(pictures.size()); }
    void unloadExtra() override
    {
        pictures.resize(1);
        delays.resize(1);
    }
    void load(int) override
    {
        pictures.push_back({});
        delays.push_back(0);
    }
    void setOffset(int, int, int) override {}
    int delay(int f) const override { return delays.at(f); }
    void setDelay(int f, int ms) override { delays[f] = ms; }
    void setPicture(int f, const QImage& picture) override { pictures[f] = picture; }
    void setVisible(int, bool) override {}
};

// Byte split only.
void BM_GifSplit(benchmark::State& state)
{
    QFile file(kPad);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no treintje1.gif");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(GifSplitter::split(bytes));
}
BENCHMARK(BM_GifSplit);

// The whole load: read, split, decode every frame from memory.
void BM_LaadAnimGif(benchmark::State& state)
{
    AnimGif animGif;
    animGif.setPendingEvents({});
    Frames frames;
    for (auto _ : state) {
        if (!animGif.LaadAnimGif(kPad, frames).ok()) {
            state.SkipWithError("load failed");
            return;
        }
    }
    state.counters["frames"] = frames.count();
}
BENCHMARK(BM_LaadAnimGif)->Unit(benchmark::kMillisecond);

// A hostile file: 500 KB of 20,000 tiny frames, of which the load keeps MaxBeelden.
void BM_LaadAnimGif20000Frames(benchmark::State& state)
{
    AnimGif animGif;
    animGif.setPendingEvents({});
    Frames frames;
    const QByteArray bytes = testgif::gif(QVector<testgif::Frame>(20000));
    for (auto _ : state) {
        frames.unloadExtra();
        animGif.loadFromBytes(bytes, frames);
    }
    state.counters["frames"] = frames.count();
}
BENCHMARK(BM_LaadAnimGif20000Frames)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("wagonella.warning=false")); // the cut line
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
