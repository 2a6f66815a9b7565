// One Speed tick (151 particles collected without drawing, with the status text and the course
// bookkeeping of the tick) in the default electron set-up and in the slowest one: lamp on at
// 100 %, every particle registered, the slits' own pattern almost entirely beside the screen so
// that most registered particles fall back to the interference pattern. Speed mode ticks every
// millisecond. A third set-up, helium through one slit with the lamp off, is the slowest aim
// (most aim points blocked by the aperture). Speedtakt_berichten prints the figure
//   speedtick/interval: X    (X = slowest tick's CPU time / 1 ms; the goal is X <= 0.3)

#include "model/Laboraufbau.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

enum TTakt { Standard_Elektronen, Langsamster, Helium_ein_Spalt };

void Aufbauen(TLaboraufbau& L, TTakt t) {
    L.Versuch.Zufall.seed(4711);
    L.Kurs().Lehrgang_aktiv_setzen(true); // the tick's course bookkeeping runs
    if (t == Langsamster) {
        // Caesium atoms, 200 / 10 units, zoom 10000: the single-slit patterns stand about
        // 400 bins off the axis; the lamp resolves every path (gap >= half the light wavelength).
        L.Versuch.Teilchentyp_setzen(9);
        L.Blende.Spaltabstand_setzen(200);
        L.Blende.Spaltbreite_setzen(10);
        L.Blende.Spalte_setzen();
        L.Lampe.Intensitaet_setzen(100);
        L.Lampe.Schalten(true);
        L.Schirm.Zoom_setzen(10000);
    } else if (t == Helium_ein_Spalt) {
        // Lamp off, one narrow slit: few aim points pass, the most proposals per particle.
        L.Versuch.Teilchentyp_setzen(7);
        L.Blende.Spalt_setzen(2, false);
        L.Blende.Spalte_setzen();
        L.Versuch.Verteilungen_berechnen();
    }
    L.Versuch.Speed_beginnen();
}

// Empties the screen every 50 ticks (7550 hits, below the 9000 per strip that stop the source).
void Leeren_wenn_noetig(TLaboraufbau& L, int& takte) {
    if (++takte < 50) return;
    L.Versuch.Versuch_loeschen();
    L.Versuch.Speed_beginnen();
    takte = 0;
}

void BM_Speedtakt(benchmark::State& state) {
    TLaboraufbau L;
    Aufbauen(L, static_cast<TTakt>(state.range(0)));
    if (L.Versuch.Zoomhinweis) {
        state.SkipWithError("the set-up shows the zoom notice: the window would not fire");
        return;
    }
    int takte = 0;
    for (auto _ : state) {
        L.Versuch.Schuss();
        benchmark::DoNotOptimize(L.Versuch.Schusszahl);
        state.PauseTiming();
        Leeren_wenn_noetig(L, takte);
        state.ResumeTiming();
    }
    state.counters["registriert"] = L.Versuch.Gewicht_registriert;
    state.SetItemsProcessed(state.iterations() * TVersuch::Speed_Teilchen);
}
BENCHMARK(BM_Speedtakt)
    ->Arg(Standard_Elektronen)
    ->Arg(Langsamster)
    ->Arg(Helium_ein_Spalt)
    ->ArgName("aufbau")
    ->Unit(benchmark::kMicrosecond);

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// Mean CPU time of one tick over many ticks, the emptying left out.
double Takt_ms(TTakt t) {
    TLaboraufbau L;
    Aufbauen(L, t);
    constexpr int Takte = 2000;
    int takte = 0;
    double summe = 0;
    for (int i = 0; i < Takte; ++i) {
        const double start = cpu_ms();
        L.Versuch.Schuss();
        summe += cpu_ms() - start;
        Leeren_wenn_noetig(L, takte);
    }
    return summe / Takte;
}

} // namespace

// Called by the benchmark program's main after the benchmarks, so the figure is the last line.
// The figure takes the slower of the lamp set-up and the single narrow slit.
void Speedtakt_berichten() {
    const double standard = Takt_ms(Standard_Elektronen);
    const double lampe = Takt_ms(Langsamster);
    const double ein_spalt = Takt_ms(Helium_ein_Spalt);
    std::printf("speedtick: %.4f ms CPU default electrons, %.4f ms CPU lamp registering all with "
                "the pattern beside the screen, %.4f ms CPU helium through one slit\n",
                standard, lampe, ein_spalt);
    std::printf("speedtick/interval: %.3f\n", std::max(lampe, ein_spalt) / 1.0);
}
