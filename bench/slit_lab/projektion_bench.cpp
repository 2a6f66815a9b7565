// The model's share of a bulk redraw: projecting 40000 hit records into picture points
// (Projizieren_Liste(0)), in a nearly level view (two projections per hit, so that hit columns
// stay vertical) and in a view from above (one projection).

#include "model/Laboraufbau.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {
void Fuellen(TLaboraufbau& L) {
    std::mt19937 z(17);
    std::uniform_int_distribution<int> x(-196, 196), y(-180, 179);
    auto& v = L.Versuch;
    for (int k = 1; k <= 4; ++k) {
        v.Trefferzahl[k] = 10000;
        for (int i = 1; i <= 10000; ++i)
            v.Trefferliste[k][i] = {-300, static_cast<int16_t>(x(z)), static_cast<int16_t>(y(z))};
    }
    v.Schusszahl = v.Trefferzahl[0] = 40000;
}

void BM_Projizieren_Liste_40k(benchmark::State& state) {
    TLaboraufbau L;
    L.Labor.Ansicht_setzen(static_cast<int>(state.range(0)));
    L.Labor.Neu_projizieren();
    Fuellen(L);
    for (auto _ : state) {
        L.Versuch.Projizieren_Liste(0);
        benchmark::DoNotOptimize(L.Versuch.Bildpunkte[4][10000]);
    }
    state.SetItemsProcessed(state.iterations() * 40000);
}
} // namespace

BENCHMARK(BM_Projizieren_Liste_40k)
    ->Arg(3)
    ->Arg(2)
    ->ArgName("ansicht")
    ->Unit(benchmark::kMillisecond);
