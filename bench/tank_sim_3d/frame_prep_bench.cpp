// One frame's work of the 3D window without the GPU: a simulation step, and refreshing the
// height field's vertex heights and colours from the lattice. Reports, last, the refresh time
// divided by the step time for the largest lattice (goal: at most 1).
#include "../LaufendeWanne.h"
#include "../Zeitsammler.h"
#include "engine/Simulation.h"
#include "scene/Hoehenfeld.h"
#include "scene/SzenenAufbau.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// A running tank: two point exciters, all display modes busy (colour by displacement).
std::unique_ptr<TSimulation> Wanne(int groesse) {
    auto s = Wanne_mit_zwei_Erregern(groesse);
    Einschwingen(*s, 100);
    return s;
}

void BM_Schritt(benchmark::State& state) {
    const int g = static_cast<int>(state.range(0));
    auto s = Wanne(g);
    for (auto _ : state) {
        s->Schritt(false);
        benchmark::ClobberMemory();
    }
}

void BM_HoehenfeldAuffrischen(benchmark::State& state) {
    const int g = static_cast<int>(state.range(0));
    auto s = Wanne(g);
    THoehenfeld hf;
    hf.Einrichten(TAbtastung::FuerGitter(g, g), s->Daempfungsrand, g, GITTERMAX);
    const THoehenfeldAnzeige anzeige{TFarbmodus::Auslenkung, THoehenmodus::Auslenkung, 1.0f, 1.0f};
    for (auto _ : state) {
        hf.Auffrischen(GitterSichtVon(*s), anzeige);
        benchmark::DoNotOptimize(hf.Daten());
        benchmark::ClobberMemory();
    }
}

void BM_Bild(benchmark::State& state) {
    const int g = static_cast<int>(state.range(0));
    auto s = Wanne(g);
    THoehenfeld hf;
    hf.Einrichten(TAbtastung::FuerGitter(g, g), s->Daempfungsrand, g, GITTERMAX);
    const THoehenfeldAnzeige anzeige{TFarbmodus::Auslenkung, THoehenmodus::Auslenkung, 1.0f, 1.0f};
    for (auto _ : state) {
        s->Schritt(false);
        hf.Auffrischen(GitterSichtVon(*s), anzeige);
        benchmark::DoNotOptimize(hf.Daten());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Schritt)->Arg(80)->Arg(360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoehenfeldAuffrischen)->Arg(80)->Arg(360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bild)->Arg(80)->Arg(360)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TZeitsammler zeiten;
    benchmark::RunSpecifiedBenchmarks(&zeiten);
    benchmark::Shutdown();
    const double schritt = zeiten["BM_Schritt/360"];
    const double auffrischen = zeiten["BM_HoehenfeldAuffrischen/360"];
    if (schritt > 0 && auffrischen > 0)
        std::printf("frame-prep/step: %.3f\n", auffrischen / schritt);
    else
        std::printf("frame-prep/step: n/a (run without a filter)\n");
    return 0;
}
