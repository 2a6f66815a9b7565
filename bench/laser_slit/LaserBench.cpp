// Speed of the laser double slit: the precomputation of level 11 and the ticks.
//
// The last line printed is the share of the 100 ms tick that the animation costs at level 11
// (20800 hits per frame): one Takt, the overlay of the distribution and the copy into the screen
// area picture that the window shows. It is taken from the CPU time of the benchmark thread,
// which is what the tick costs; the wall-clock share, printed the line before, also counts the
// time other processes hold the core and equals it on an idle machine.

#include "drawing/Schirmansicht.h"
#include "model/LaserModell.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace laser;

namespace {

std::unique_ptr<TLaserModell> Modell(int stufe, int verstaerkung) {
    auto m = std::make_unique<TLaserModell>();
    m->ZufallVonUhr = false;
    m->Zufall.Saeen(2024);
    m->BerechneVerteilung();
    m->BereiteVor();
    m->Stufe = stufe;
    m->Verstaerkung = verstaerkung;
    m->StufeEinrichten();
    return m;
}

void BM_BereiteVor(benchmark::State& state) {
    TLaserModell m;
    m.ZufallVonUhr = false;
    m.BerechneVerteilung();
    for (auto _ : state)
        m.BereiteVor();
}
BENCHMARK(BM_BereiteVor)->Unit(benchmark::kMillisecond);

void BM_BerechneVerteilung(benchmark::State& state) {
    TLaserModell m;
    for (auto _ : state)
        m.BerechneVerteilung();
}
BENCHMARK(BM_BerechneVerteilung)->Unit(benchmark::kMillisecond);

void BM_StufeEinrichten_Stufe11(benchmark::State& state) {
    auto m = Modell(11, 6);
    for (auto _ : state)
        benchmark::DoNotOptimize(m->StufeEinrichten());
}
BENCHMARK(BM_StufeEinrichten_Stufe11)->Unit(benchmark::kMillisecond);

void BM_Takt(benchmark::State& state) {
    auto m = Modell(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        m->Takt();
        benchmark::DoNotOptimize(m->Schirmbild.Daten());
    }
}
BENCHMARK(BM_Takt)
    ->ArgNames({"stufe", "verstaerkung"})
    ->Args({11, 6})
    ->Args({11, 2})
    ->Args({1, 6})
    ->Args({1, 2})
    ->Args({12, 6})
    ->Args({17, 1})
    ->Unit(benchmark::kMicrosecond);

// What the window does on every tick at level 11 with "Verteilung einblenden".
void BM_Stufe11TaktMitAnzeige(benchmark::State& state) {
    auto m = Modell(11, 6);
    TSchirmansicht ansicht;
    for (auto _ : state) {
        ansicht.Takt(*m, true);
        benchmark::DoNotOptimize(ansicht.Bild().constBits());
    }
}
BENCHMARK(BM_Stufe11TaktMitAnzeige)->Unit(benchmark::kMicrosecond);

// Remembers the time of the level 11 tick for the closing line.
class TBerichter : public benchmark::ConsoleReporter {
public:
    double rechenzeit = -1; // s
    double uhrzeit = -1;    // s
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration &&
                r.benchmark_name() == "BM_Stufe11TaktMitAnzeige") {
                const double einheit = benchmark::GetTimeUnitMultiplier(r.time_unit);
                rechenzeit = r.GetAdjustedCPUTime() / einheit;
                uhrzeit = r.GetAdjustedRealTime() / einheit;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TBerichter berichter;
    benchmark::RunSpecifiedBenchmarks(&berichter);
    benchmark::Shutdown();
    std::fflush(stdout);
    constexpr double takt = 0.100; // s
    if (berichter.rechenzeit >= 0) {
        std::printf("level11 tick/budget (wall clock): %.4f\n", berichter.uhrzeit / takt);
        std::printf("level11 tick/budget: %.4f\n", berichter.rechenzeit / takt);
    } else {
        std::printf("level11 tick/budget: not measured\n");
    }
    return 0;
}
