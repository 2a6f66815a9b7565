// The most expensive scenarios that the file reader accepts, to check that the limits keep
// every step short: 100 objects of each kind on the largest lattice in small steps, and
// the largest exact-mode load (100 point exciters on 401 x 401 points). Each scenario is
// written to text and read back through TSzenarioDatei first, so what is timed is exactly
// what a file can ask for.

#include "engine/Simulation.h"
#include "files/SzenarioDatei.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int GROESSE = 360, RAND = 20; // 401 x 401 points

template <typename T> T* neu(TSimulation& s) {
    return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

// Every kind at its limit, each object as large and busy as a file may make it.
std::string alleArtenVoll() {
    TSimulation s;
    TSzenarioDatei d(s);
    s.xmax = s.ymax = GROESSE;
    s.Daempfungsrand = RAND;
    s.Zuruecksetzen();
    const int n = TSimulation::MAXOBJEKTE;
    for (int k = 0; k < n; ++k) {
        auto* p = neu<TPunktErreger>(s);
        p->x1 = p->x2 = 3 * k + 20;
        p->y1 = p->y2 = 50;
        p->lambda = 10, p->amplitude = 0.3f, p->vx = 0.5f, p->vy = 0.5f;
        p->Aktualisieren();
        auto* q = neu<TParallelErreger>(s);
        q->x1 = 0, q->x2 = GROESSE, q->y1 = q->y2 = k;
        q->lambda = 8, q->amplitude = 0.2f;
        q->Aktualisieren();
        // As many slits as fit (zero width, one apart) and as thick as the tank.
        auto* b = neu<TBlendeGitter>(s);
        b->Horvert = static_cast<std::uint8_t>(k % 2);
        b->x1 = 0, b->x2 = GROESSE, b->y1 = 0, b->y2 = GROESSE;
        b->anzahlspalte = TSimulation::KOORDINATENGRENZE, b->spaltbreite = 0, b->spaltabstand = 1;
        b->Aktualisieren();
        auto* g = neu<TGeraderSchnitt>(s);
        g->x1 = 0, g->x2 = GROESSE, g->y1 = g->y2 = k;
        g->Aktualisieren();
        auto* z = neu<TVerstaerkungszone>(s);
        z->x1 = 0, z->x2 = GROESSE, z->y1 = 0, z->y2 = GROESSE, z->faktor = 1.01f;
        z->Aktualisieren();
        auto* o = neu<TBeobachtungspunkt>(s);
        o->x1 = o->x2 = 3 * k, o->y1 = o->y2 = 300;
    }
    return d.SpeichernInText();
}

std::string exaktVoll() {
    TSimulation s;
    TSzenarioDatei d(s);
    s.xmax = s.ymax = GROESSE;
    s.Daempfungsrand = RAND;
    s.exakt = true;
    s.Zuruecksetzen();
    const long long punkte = (GROESSE + 2 * RAND + 1) * (GROESSE + 2 * RAND + 1);
    for (long long k = 0; k < TSimulation::MAXEXAKTWERTE / punkte; ++k) {
        auto* p = neu<TPunktErreger>(s);
        p->x1 = p->x2 = static_cast<int>(3 * k + 20);
        p->y1 = p->y2 = 100;
        p->lambda = 10, p->amplitude = 0.3f;
        p->Aktualisieren();
    }
    return d.SpeichernInText();
}

// The simulation with the scenario read from `text`; ends the program if it is refused.
std::unique_ptr<TSimulation> geladen(const std::string& text) {
    auto s = std::make_unique<TSimulation>();
    TSzenarioDatei d(*s);
    const TDateiErgebnis e = d.LadenAusText(text);
    if (!e.ok()) {
        std::fprintf(stderr, "Szenario abgelehnt: %s\n", e.meldung.text().c_str());
        std::exit(1);
    }
    s->Zeichnen();
    return s;
}

void GrenzfallLaden(benchmark::State& state, std::string (*szenario)()) {
    const std::string text = szenario();
    for (auto _ : state) {
        auto s = geladen(text);
        benchmark::DoNotOptimize(s->Erreger.size());
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}

void GrenzfallSchritt(benchmark::State& state, std::string (*szenario)()) {
    auto s = geladen(szenario());
    for (auto _ : state) {
        if (!s->Schritt(true)) state.SkipWithError("Schritt verweigert");
        benchmark::ClobberMemory();
    }
}

// What every change in the design window costs besides drawing: the coupling array from
// the barriers (in Zeichnen) and the display gain (after each edited exciter or zone).
void GrenzfallEintragen(benchmark::State& state) {
    auto s = geladen(alleArtenVoll());
    for (auto _ : state) {
        s->BlendenEintragen();
        s->VerstaerkungEintragen();
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(GrenzfallLaden, alle_Arten_voll, alleArtenVoll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrenzfallSchritt, alle_Arten_voll, alleArtenVoll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrenzfallSchritt, exakt_voll, exaktVoll)->Unit(benchmark::kMillisecond);
BENCHMARK(GrenzfallEintragen)->Unit(benchmark::kMillisecond);

} // namespace
