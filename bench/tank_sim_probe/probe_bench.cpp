// The live graphs ("Messpunkte") must not slow the 3D window: what a frame adds for them is
// recording one sample per observation point (TMessreihen::Aufnehmen) and, amortised, the
// copy of the 20 s window into the curves' point lists, which the graph window does at most
// ten times a second. Compared with one frame's preparation at 360 x 360 (a step and the
// refresh of the height field). Prints, last, "probe/frame: X" (goal: at most 0.05).
#include "../LaufendeWanne.h"
#include "../Zeitsammler.h"
#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "scene/Hoehenfeld.h"
#include "scene/SzenenAufbau.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int GROESSE = 360;
// Observation points of a busy lesson and a frame rate far above what the window reaches:
// the graphs are refreshed once every FRAMES_JE_AUFFRISCHUNG frames at most.
constexpr int PUNKTE = 8;
constexpr int FRAMES_JE_AUFFRISCHUNG = 5;

std::unique_ptr<TSimulation> Wanne() {
    auto s = Wanne_mit_zwei_Erregern(GROESSE);
    for (int k = 0; k < PUNKTE; ++k) {
        auto b = std::make_unique<TBeobachtungspunkt>(s.get());
        b->x1 = b->x2 = 20 + 40 * k;
        b->y1 = b->y2 = GROESSE / 2;
        s->Hinzufuegen(std::move(b));
    }
    Einschwingen(*s, 300);
    return s;
}

void BM_Bild(benchmark::State& state) {
    auto s = Wanne();
    THoehenfeld hf;
    hf.Einrichten(TAbtastung::FuerGitter(GROESSE, GROESSE), s->Daempfungsrand, GROESSE, GITTERMAX);
    const THoehenfeldAnzeige anzeige{TFarbmodus::Auslenkung, THoehenmodus::Auslenkung, 1.0f, 1.0f};
    for (auto _ : state) {
        s->Schritt(false);
        hf.Auffrischen(GitterSichtVon(*s), anzeige);
        benchmark::DoNotOptimize(hf.Daten());
        benchmark::ClobberMemory();
    }
}

// The graph feed of one frame: the samples of the step, and a fifth of a refresh of all
// curves (the window's copy of the held samples into point lists).
void BM_Messpunkte(benchmark::State& state) {
    auto s = Wanne();
    TMessreihen r;
    r.Einrichten(*s);
    for (int k = 0; k < 250; ++k) { // a full 20 s window
        s->Schritt(false);
        r.Aufnehmen(*s);
    }
    std::vector<std::pair<float, float>> punkte;
    punkte.reserve(TMessreihen::MAXPROBEN);
    int frame = 0;
    for (auto _ : state) {
        r.Aufnehmen(*s);
        if (++frame % FRAMES_JE_AUFFRISCHUNG == 0) {
            for (int k = 0; k < r.Kurven(); ++k) {
                punkte.clear();
                for (std::size_t i = 0; i < r.Anzahl(); ++i)
                    punkte.emplace_back(r.Zeitpunkt(i), r.Wert(k, i));
                benchmark::DoNotOptimize(punkte.data());
            }
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Bild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Messpunkte)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TZeitsammler zeiten;
    benchmark::RunSpecifiedBenchmarks(&zeiten);
    benchmark::Shutdown();
    const double bild = zeiten["BM_Bild"], mess = zeiten["BM_Messpunkte"];
    if (bild > 0 && mess > 0)
        std::printf("probe/frame: %.4f\n", mess / bild);
    else
        std::printf("probe/frame: n/a (run without a filter)\n");
    return 0;
}
