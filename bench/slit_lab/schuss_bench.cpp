// One firing tick of the experiment in Speed mode: 151 particles collected without drawing.

#include "model/Laboraufbau.h"

#include <benchmark/benchmark.h>

namespace {
// The enumerator values 0 to 3 are passed as the benchmark argument and cast back in
// BM_Schuss_Speed, so their order must match the registered arguments.
enum TAufbau { Elektronen, Elektronen_Lampe, Kugeln, Helium_ein_Spalt };

// A fixed seed makes every run of a set-up draw the same particle sequence; Speed_beginnen comes
// last, after all set-up changes.
void Aufbauen(TLaboraufbau& L, TAufbau a) {
    L.Versuch.Zufall.seed(4711);
    switch (a) {
    case Elektronen:
        break;
    case Elektronen_Lampe:
        L.Lampe.Schalten(true);
        break;
    case Kugeln:
        L.Versuch.Teilchentyp_setzen(0);
        break;
    case Helium_ein_Spalt:
        L.Versuch.Teilchentyp_setzen(7);
        L.Blende.Spalt_setzen(2, false);
        // Only this case recomputes the distributions, after changing both particle type and slit.
        L.Versuch.Verteilungen_berechnen();
        break;
    }
    L.Versuch.Speed_beginnen();
}

void BM_Schuss_Speed(benchmark::State& state) {
    TLaboraufbau L;
    Aufbauen(L, static_cast<TAufbau>(state.range(0)));
    int ticks = 0;
    for (auto _ : state) {
        L.Versuch.Schuss();
        benchmark::DoNotOptimize(L.Versuch.Schusszahl);
        // 200 ticks are about 30000 hits, below the 9000 per strip that would stop the source.
        if (++ticks == 200) {
            // Clearing and restarting Speed mode run with the timer paused, so only Schuss ticks
            // are measured.
            state.PauseTiming();
            L.Versuch.Versuch_loeschen();
            L.Versuch.Speed_beginnen();
            ticks = 0;
            state.ResumeTiming();
        }
    }
    // Each tick collects 151 particles, so the items-per-second figure counts particles.
    state.SetItemsProcessed(state.iterations() * 151);
}
} // namespace

BENCHMARK(BM_Schuss_Speed)
    ->Arg(Elektronen)
    ->Arg(Elektronen_Lampe)
    ->Arg(Kugeln)
    ->Arg(Helium_ein_Spalt)
    ->ArgName("aufbau")
    ->Unit(benchmark::kMicrosecond);
