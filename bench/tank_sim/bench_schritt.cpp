// Speed of the ripple-tank time step, compared with merely streaming the bytes one step
// reads and writes.
//
// Prints last the line "step/stream ratio: X" for the largest lattice (360 x 360 points
// with a border of 20, the full 401 x 401 arrays) in small-steps mode.

#include "engine/Simulation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

template <typename T> T* neu(TSimulation& s) {
    return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

std::unique_ptr<TSimulation> wanne(int groesse, bool exakt) {
    auto s = std::make_unique<TSimulation>();
    s->xmax = s->ymax = groesse;
    s->Daempfungsrand = 20;
    s->exakt = exakt;
    s->Zuruecksetzen();
    auto* p = neu<TPunktErreger>(*s);
    p->x1 = p->x2 = groesse / 2;
    p->y1 = p->y2 = groesse / 4;
    p->lambda = 10;
    p->amplitude = 0.3f;
    p->Aktualisieren();
    auto* b = neu<TBlendeGitter>(*s);
    b->ganzebreitelaenge = true;
    b->y1 = b->y2 = groesse / 2;
    b->anzahlspalte = 2, b->spaltbreite = 4, b->spaltabstand = 12;
    b->Aktualisieren();
    s->BlendenEintragen();
    s->VerstaerkungEintragen();
    // Let the waves spread so that the step works on a moving surface.
    for (int k = 0; k < 50; ++k)
        s->Schritt(false);
    return s;
}

long gitterpunkte(const TSimulation& s) {
    return static_cast<long>(s.L() + 1) * static_cast<long>(s.M() + 1);
}

void Schritt(benchmark::State& state, int groesse, bool exakt) {
    auto s = wanne(groesse, exakt);
    for (auto _ : state) {
        s->Schritt(false);
        benchmark::ClobberMemory();
    }
    state.counters["Gitterpunkte/s"] = benchmark::Counter(
        static_cast<double>(gitterpunkte(*s)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// Plain copies over the same simulated range with the same memory traffic as one small
// step: the step reads Auslenkung[A], Ausbreitung, Geschwindigkeit, Daempfung,
// Verstaerkung and Amplitude and writes Geschwindigkeit, Auslenkung[N] and Amplitude
// (seven arrays fetched, counting the write-allocate of Auslenkung[N], three written
// back). Here three column copies (Auslenkung[A] -> [N], Ausbreitung -> Geschwindigkeit,
// Verstaerkung -> Amplitude: three read, three fetched for writing, three written) and
// one read pass over Daempfung move the same bytes.
void Strom(benchmark::State& state, int groesse) {
    auto s = wanne(groesse, false);
    const int L = s->L(), M = s->M();
    const std::size_t bytes = static_cast<std::size_t>(M + 1) * sizeof(float);
    for (auto _ : state) {
        float summe = 0.0f;
        for (int i = 0; i <= L; ++i) {
            std::memcpy(s->Auslenkung[s->naechst][i], s->Auslenkung[s->aktuell][i], bytes);
            std::memcpy(s->Geschwindigkeit[i], s->Ausbreitung[i], bytes);
            std::memcpy(s->Amplitude[i], s->Verstaerkung[i], bytes);
            const float* d = s->Daempfung[i];
            for (int j = 0; j <= M; ++j)
                summe += d[j];
        }
        benchmark::DoNotOptimize(summe);
        benchmark::ClobberMemory();
    }
    state.counters["Gitterpunkte/s"] = benchmark::Counter(
        static_cast<double>(gitterpunkte(*s)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// Console output as usual; remembers the CPU time per iteration of every run by name. CPU
// time rather than wall time: on a shared build machine the wall time mostly measures the
// other processes.
class TMerkenderBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                zeiten[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> zeiten;
};

} // namespace

int main(int argc, char** argv) {
    for (int groesse : {80, 360}) {
        const std::string g = std::to_string(groesse);
        benchmark::RegisterBenchmark(("Schritt/kleine_Schritte/" + g).c_str(), Schritt, groesse,
                                     false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Schritt/exakt/" + g).c_str(), Schritt, groesse, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Strom/" + g).c_str(), Strom, groesse)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TMerkenderBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    const auto schritt = bericht.zeiten.find("Schritt/kleine_Schritte/360");
    const auto strom = bericht.zeiten.find("Strom/360");
    std::fflush(stdout);
    if (schritt != bericht.zeiten.end() && strom != bericht.zeiten.end() && strom->second > 0)
        std::printf("step/stream ratio: %.2f\n", schritt->second / strom->second);
    else
        std::printf("step/stream ratio: not measured (filtered out)\n");
    return 0;
}
