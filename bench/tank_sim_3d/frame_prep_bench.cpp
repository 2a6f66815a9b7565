// One frame's work of the 3D window without the GPU: a simulation step, and refreshing the
// height field's vertex heights and colours from the lattice. Reports, last, the refresh time
// divided by the step time for the largest lattice (goal: at most 1).
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "scene/Hoehenfeld.h"
#include "scene/SzenenAufbau.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// A running tank: two point exciters, all display modes busy (colour by displacement).
std::unique_ptr<TSimulation> Wanne(int groesse) {
    auto s = std::make_unique<TSimulation>();
    s->xmax = groesse;
    s->ymax = groesse;
    s->Daempfungsrand = 20;
    s->Zuruecksetzen();
    for (int x : {groesse / 3, 2 * groesse / 3}) {
        auto e = std::make_unique<TPunktErreger>(s.get());
        e->x1 = e->x2 = x;
        e->y1 = e->y2 = groesse / 4;
        e->lambda = 10;
        e->amplitude = 0.3f;
        e->Aktualisieren();
        s->Hinzufuegen(std::move(e));
    }
    s->VerstaerkungEintragen();
    s->BlendenEintragen();
    for (int k = 0; k < 100; ++k)
        s->Schritt(false);
    return s;
}

std::map<int, double> Schrittzeit, Auffrischzeit;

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

// Collects the per-iteration times to print the ratio after the table.
class TSammler : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            const std::string name = r.benchmark_name();
            // CPU time: other programs on the machine make the wall-clock time noisy.
            const double t = r.GetAdjustedCPUTime();
            if (name == "BM_Schritt/360") Schrittzeit[360] = t;
            if (name == "BM_HoehenfeldAuffrischen/360") Auffrischzeit[360] = t;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TSammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();
    if (Schrittzeit.count(360) && Auffrischzeit.count(360) && Schrittzeit[360] > 0.0)
        std::printf("frame-prep/step: %.3f\n", Auffrischzeit[360] / Schrittzeit[360]);
    else
        std::printf("frame-prep/step: n/a (run without a filter)\n");
    return 0;
}
