// Benchmarks of slit_lab; the firing tick and the projection register themselves in their own
// files. This file adds the bulk redraw of the laboratory's hit layer: 40000 hits projected and
// painted again, as after a change of view (Treffer_neu_zeichnen), and the whole lab picture with
// its AND-combined layers. It prints the redraw time in 60 Hz frames:
//   redraw40k/frame: X     (X = mean redraw time / 16.7 ms; the goal is X <= 1)
// and last the Speed tick figure of speedtakt_bench.cpp.

#include "drawing/Laborbild.h"
#include "model/Laboraufbau.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

namespace {

constexpr int Trefferzahl = 40000;
constexpr double Frame_ms = 1000.0 / 60.0;

// A lab with 40000 hits: the four strips filled to their buffers' 10000 records each. (Firing
// stops when a strip holds more than 9000, so the records are written here directly, drawn
// from the lab's own interference distribution as the firing does.)
struct TLaborMitTreffern {
    TLaboraufbau lab;
    TLaborbild bild{lab};
    TLaborMitTreffern() {
        bild.Neu_aufbauen();
        std::mt19937 zufall(4711);
        std::uniform_int_distribution<int> bin(0, 397), schwelle(0, 399);
        const auto& vi = lab.Versuch.Verteilung_I;
        // Vertical ranges of strips 1..4.
        const int unten[5] = {0, 90, -1, -90, -180}, oben[5] = {0, 179, 89, -2, -91};
        TVersuch& v = lab.Versuch;
        for (int k = 1; k <= 4; ++k) {
            std::uniform_int_distribution<int> hoehe(unten[k], oben[k]);
            for (int i = 1; i <= Trefferzahl / 4; ++i) {
                int x = 0;
                do
                    x = bin(zufall) - 199;
                while (schwelle(zufall) >= vi[x + 200]);
                v.Trefferliste[k][i] = {-300, static_cast<int16_t>(x),
                                        static_cast<int16_t>(hoehe(zufall))};
            }
            v.Trefferzahl[k] = Trefferzahl / 4;
        }
        v.Schusszahl = v.Trefferzahl[0] = Trefferzahl;
    }
};

TLaborMitTreffern& Labor() {
    static TLaborMitTreffern l;
    return l;
}

double redraw_ms = 0;

void Treffer_neu_zeichnen_40k(benchmark::State& state) {
    TLaborMitTreffern& l = Labor();
    l.lab.Labor.Ansicht_setzen(3);
    for (auto _ : state) {
        l.lab.Labor.Fortschritt_beginnen(0);
        l.lab.Versuch.Treffer_neu_zeichnen();
        benchmark::DoNotOptimize(l.bild.Schichten().Trefferbild.constBits());
    }
    state.counters["hits"] = l.lab.Versuch.Schusszahl;
}
BENCHMARK(Treffer_neu_zeichnen_40k)->Unit(benchmark::kMillisecond);

void Treffer_neu_zeichnen_40k_freie_Ansicht(benchmark::State& state) {
    // Tilted above 30 degrees: no vertical hit columns, one projection per hit.
    TLaborMitTreffern& l = Labor();
    l.lab.Labor.Drehwinkel_z = -60;
    l.lab.Labor.Drehwinkel_x = 45;
    l.lab.Labor.Ansicht = -3;
    l.lab.Labor.Perspektive_pruefen();
    for (auto _ : state) {
        l.lab.Labor.Fortschritt_beginnen(0);
        l.lab.Versuch.Treffer_neu_zeichnen();
        benchmark::DoNotOptimize(l.bild.Schichten().Trefferbild.constBits());
    }
    l.lab.Labor.Ansicht_setzen(3);
}
BENCHMARK(Treffer_neu_zeichnen_40k_freie_Ansicht)->Unit(benchmark::kMillisecond);

void Alles_zeichnen(benchmark::State& state) {
    TLaborMitTreffern& l = Labor();
    l.lab.Schirm.Theorie_zeigen = true;
    for (auto _ : state) {
        l.lab.Labor.Alles_zeichnen();
        benchmark::DoNotOptimize(l.bild.Bild().constBits());
    }
    l.lab.Schirm.Theorie_zeigen = false;
}
BENCHMARK(Alles_zeichnen)->Unit(benchmark::kMillisecond);

void Neu_projizieren_und_zeichnen(benchmark::State& state) {
    // A whole change of view: components, 40000 hits, distributions, theory, picture.
    TLaborMitTreffern& l = Labor();
    for (auto _ : state) {
        l.lab.Labor.Neu_projizieren();
        l.lab.Labor.Alles_zeichnen();
        benchmark::DoNotOptimize(l.bild.Bild().constBits());
    }
}
BENCHMARK(Neu_projizieren_und_zeichnen)->Unit(benchmark::kMillisecond);

void Schuss_mit_Blitzen(benchmark::State& state) {
    // One firing tick outside Speed mode, lamp on: photon flash, hit flash, the new dot, the
    // muzzle and the screen redrawn in front. The firing timer ticks every 10 ms.
    TLaboraufbau lab;
    TLaborbild bild(lab);
    lab.Versuch.Zufall.seed(99);
    bild.Neu_aufbauen();
    lab.Lampe.Schalten(true);
    for (auto _ : state) {
        lab.Versuch.Schuss();
        if (lab.Versuch.Schusszahl >= 8000) lab.Versuch.Versuch_loeschen();
        benchmark::DoNotOptimize(bild.Bild().constBits());
    }
}
BENCHMARK(Schuss_mit_Blitzen)->Unit(benchmark::kMicrosecond);

// The figure of the last line: its own timing of the same redraw, the mean of many runs. The
// machine is shared with other builds, so the thread's CPU time is taken (wall time is printed
// alongside; on an idle machine the two agree).
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

double redraw_wand_ms = 0;

void Redraw_messen() {
    TLaborMitTreffern& l = Labor();
    l.lab.Labor.Ansicht_setzen(3);
    constexpr int Laeufe = 50;
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = cpu_ms();
    for (int i = 0; i < Laeufe; ++i) {
        l.lab.Labor.Fortschritt_beginnen(0);
        l.lab.Versuch.Treffer_neu_zeichnen();
    }
    redraw_ms = (cpu_ms() - cpu_start) / Laeufe;
    const auto ende = std::chrono::steady_clock::now();
    redraw_wand_ms = std::chrono::duration<double, std::milli>(ende - start).count() / Laeufe;
}

} // namespace

void Speedtakt_berichten(); // speedtakt_bench.cpp

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QGuiApplication anwendung(qt_argc, qt_argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Redraw_messen();
    std::printf("redraw40k: %.3f ms CPU, %.3f ms wall for %d hits\n", redraw_ms, redraw_wand_ms,
                Labor().lab.Versuch.Schusszahl);
    std::printf("redraw40k/frame: %.3f\n", redraw_ms / Frame_ms);
    Speedtakt_berichten();
    return 0;
}
