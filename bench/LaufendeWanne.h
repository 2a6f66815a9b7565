#pragma once
// The running tank the tank_sim frame benchmarks measure: a square lattice with a damping border
// of 20 and two point exciters (λ = 10) a third of the way in from each side, a quarter down.
// Objects a benchmark adds (observation points) go in before Einschwingen.

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"

#include <memory>
#include <utility>

inline std::unique_ptr<TSimulation> Wanne_mit_zwei_Erregern(int groesse) {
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
    return s;
}

// Enters the objects into the lattice and lets the waves run for a while.
inline void Einschwingen(TSimulation& s, int schritte) {
    s.VerstaerkungEintragen();
    s.BlendenEintragen();
    for (int k = 0; k < schritte; ++k)
        s.Schritt(false);
}
