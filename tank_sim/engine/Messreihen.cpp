/*
 * Keeps, for each enabled observation point, the displayed displacement over a sliding time window
 * in per-point ring buffers, and samples a straight cut's profile on demand. Aufnehmen asks
 * PasstZu whether the point list and dt still match the buffers and checks whether time ran
 * backwards; if either fails, Einrichten resizes and empties them before the sample is written at
 * kopf_.
 */
#include "engine/Messreihen.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"

#include <algorithm>
#include <cmath>

namespace {
// Displacement shown at tank point (x, y); 0 outside the simulated range.
float Anzeigewert(const TSimulation& s, int x, int y) {
    // Tank coordinates exclude the damping border, while the arrays include it, so x = 0 maps to
    // index Daempfungsrand.
    const int i = x + s.Daempfungsrand, j = y + s.Daempfungsrand;
    if (i < 0 || j < 0 || i > s.L() || j > s.M() || i >= GITTERMAX || j >= GITTERMAX) return 0;
    return s.Auslenkung[s.aktuell][i][j] * s.Verstaerkung[i][j];
}
} // namespace

void TMessreihen::Einrichten(const TSimulation& s) {
    punkte_.clear();
    for (const auto& b : s.Beobachtungspunkte)
        if (b->enabled) punkte_.push_back({b->x1, b->y1});
    dt_ = s.dt;
    // FENSTER/dt samples cover the window; two more keep its both ends inside the buffer.
    const double proben = s.dt > 0 ? std::ceil(double(FENSTER) / double(s.dt)) + 2.0 : 2.0;
    // Example: dt = 0.5 gives ceil(20 / 0.5) + 2 = 42 samples; dt = 0 gives 2.
    kapazitaet_ = std::size_t(std::clamp(proben, 2.0, double(MAXPROBEN)));
    zeiten_.assign(kapazitaet_, 0.0f);
    werte_.assign(kapazitaet_ * punkte_.size(), 0.0f);
    kopf_ = anzahl_ = 0;
    ++stand_;
}

bool TMessreihen::PasstZu(const TSimulation& s) const {
    if (s.dt != dt_ || kapazitaet_ == 0) return false;
    std::size_t k = 0;
    for (const auto& b : s.Beobachtungspunkte) {
        if (!b->enabled) continue;
        // Points are compared in list order, so reordering them also forces a new set-up.
        if (k >= punkte_.size() || punkte_[k].x != b->x1 || punkte_[k].y != b->y1) return false;
        ++k;
    }
    return k == punkte_.size();
}

void TMessreihen::Aufnehmen(const TSimulation& s) {
    // Time running below the newest sample empties the history instead of mixing two runs.
    if (!PasstZu(s) || (anzahl_ > 0 && s.Zeit < Neueste())) Einrichten(s);
    zeiten_[kopf_] = s.Zeit;
    for (std::size_t k = 0; k < punkte_.size(); ++k)
        werte_[k * kapazitaet_ + kopf_] = Anzeigewert(s, punkte_[k].x, punkte_[k].y);
    // Once full, kopf_ points at the oldest sample, which the next record overwrites.
    kopf_ = (kopf_ + 1) % kapazitaet_;
    anzahl_ = std::min(anzahl_ + 1, kapazitaet_);
    ++stand_;
}

void TMessreihen::Profil(const TSimulation& s, const TGeraderSchnitt& c,
                         std::vector<float>& werte) {
    const bool senkrecht = c.Horvert == 1;
    const int von = senkrecht ? c.y1 : c.x1, bis = senkrecht ? c.y2 : c.x2;
    // When bis < von the vector becomes empty and the loop does not run.
    werte.resize(std::size_t(std::max(0, bis - von + 1)));
    for (int p = von; p <= bis; ++p)
        werte[std::size_t(p - von)] = senkrecht ? Anzeigewert(s, c.x1, p) : Anzeigewert(s, p, c.y1);
}
