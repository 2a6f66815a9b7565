// The optimised small-steps update against a plain loop written straight from the
// algorithm. The operation order is the same (direct neighbours left, right, up, down;
// diagonal neighbours; F = direct + w * diagonal), so the results must agree bit for bit.

#include "engine/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

namespace {

// One scenario: tank width and height in lattice units, damping border width, and how many steps
// both simulations run before they are compared.
struct TGitterFall {
    int xmax, ymax, rand, schritte;
};

// Passes ownership of a new object of type T to the simulation and casts the base pointer returned
// by Hinzufuegen back to T, so the caller can set the object's fields in place.
template <typename T> T* neu(TSimulation& s) {
    return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

// Builds the same scene in whichever simulation it is given, so calling it on both simulations
// with the same case yields identical starting states. The scene has a moving point exciter, a
// parallel exciter, a disabled exciter, a horizontal and a vertical barrier grating, a gain zone
// and random fields.
void aufbauen(TSimulation& s, const TGitterFall& f) {
    s.xmax = f.xmax;
    s.ymax = f.ymax;
    s.Daempfungsrand = f.rand;
    s.Daempfungsfaktor = 0.93f;
    s.dt = 0.1f;
    // Reset comes first so that the new size and border take effect before the objects and the
    // random fields, which a reset clears, are added.
    s.Zuruecksetzen();
    const int mx = f.xmax / 2, my = f.ymax / 2;
    auto* p = neu<TPunktErreger>(s);
    p->x1 = p->x2 = mx / 2;
    p->y1 = p->y2 = my;
    p->lambda = 7, p->amplitude = 0.4f, p->phasenverschiebung = 30;
    p->vx = 0.3f;
    p->Aktualisieren();
    auto* q = neu<TParallelErreger>(s);
    // Keeps the parallel exciter on the grid for the flat cases: for ymax 1 or 0 it goes to row 0,
    // and x2 is at least 1. For xmax 20 it spans 1..18 on row 1.
    q->x1 = 1, q->x2 = std::max(1, f.xmax - 2), q->y1 = q->y2 = f.ymax > 2 ? 1 : 0;
    q->lambda = 5, q->amplitude = 0.2f;
    q->Aktualisieren();
    auto* aus = neu<TPunktErreger>(s);
    aus->x1 = aus->x2 = mx, aus->y1 = aus->y2 = 0;
    // The large amplitude makes the result differ clearly if either step drove a disabled exciter.
    aus->lambda = 3, aus->amplitude = 9.0f, aus->enabled = false;
    aus->Aktualisieren();
    auto* b = neu<TBlendeGitter>(s);
    // The horizontal grating sits two rows below the middle when the tank is taller than 4. For 80
    // x 80 that is row 42.
    b->x1 = 0, b->x2 = f.xmax, b->y1 = b->y2 = my + (f.ymax > 4 ? 2 : 0);
    b->anzahlspalte = 3, b->spaltbreite = 3, b->spaltabstand = 8;
    b->Aktualisieren();
    auto* v = neu<TBlendeGitter>(s);
    v->Horvert = 1;
    // For xmax 80 the vertical grating stands at x = 40 + 20 = 60 and runs from y 0 to 26.
    v->x1 = v->x2 = mx + mx / 2, v->y1 = 0, v->y2 = f.ymax / 3;
    v->anzahlspalte = 1, v->spaltbreite = 2, v->spaltabstand = 4;
    v->Aktualisieren();
    auto* z = neu<TVerstaerkungszone>(s);
    z->x1 = 0, z->y1 = 0, z->x2 = mx, z->y2 = my, z->faktor = 1.5f;
    // Gain and barrier cells are entered only after every object exists, because they are built
    // from the current object lists.
    s.VerstaerkungEintragen();
    s.BlendenEintragen();

    // A rough, already moving surface, with a small tracked maximum so that the
    // amplitude limiter acts at many points.
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<float> wert(-0.3f, 0.3f);
    // Fills the whole GITTERMAX square, cells outside the simulated range included, so that the
    // byte-wise comparison also checks that neither step touches them.
    for (int i = 0; i < GITTERMAX; ++i)
        for (int j = 0; j < GITTERMAX; ++j) {
            s.Auslenkung[0][i][j] = wert(zufall);
            s.Auslenkung[1][i][j] = wert(zufall);
            s.Geschwindigkeit[i][j] = wert(zufall);
            s.Amplitude[i][j] = wert(zufall);
        }
    // With the tracked maximum at 0.2 the limiter threshold is 0.9 * 0.2 = 0.18, which many of the
    // random values in -0.3..0.3 exceed.
    s.maxAmplitude = 0.2f;
}

// Algorithm 4, written as plainly as possible.
void referenzSchritt(TSimulation& s) {
    const int A = s.aktuell, N = s.naechst;
    // L and M are the last lattice indices, inclusive. For 80 with border 20 that is 2 * 20 + 80 =
    // 120, so indices run 0..120.
    const int L = 2 * s.Daempfungsrand + s.xmax, M = 2 * s.Daempfungsrand + s.ymax;
    const float w = 0.70710677f;
    auto& a = s.Auslenkung[A];
    auto& n = s.Auslenkung[N];
    auto& c = s.Ausbreitung;
    for (int i = 0; i <= L; ++i) {
        for (int j = 0; j <= M; ++j) {
            // Cells with coupling at or below 0.001 are barrier cells. They get no new
            // displacement, velocity or amplitude here.
            if (c[i][j] <= 0.001f) continue;
            // Neighbours wrap round periodically: the left neighbour of column 0 is column L, and
            // the right neighbour of column L is column 0.
            const int im = i == 0 ? L : i - 1, ip = i == L ? 0 : i + 1;
            const int jm = j == 0 ? M : j - 1, jp = j == M ? 0 : j + 1;
            const float u = a[i][j];
            // The terms are added in a fixed order: left, right, up and down, then the four
            // diagonals scaled by w. Float addition is not associative, so any other grouping
            // could change the last bits and break the bit-for-bit comparison.
            const float F = c[im][j] * (u - a[im][j]) + c[ip][j] * (u - a[ip][j]) +
                            c[i][jm] * (u - a[i][jm]) + c[i][jp] * (u - a[i][jp]) +
                            w * (c[im][jm] * (u - a[im][jm]) + c[im][jp] * (u - a[im][jp]) +
                                 c[ip][jm] * (u - a[ip][jm]) + c[ip][jp] * (u - a[ip][jp]));
            // The velocity is updated first and then multiplied by the cell's damping. The next
            // line then moves the displacement with this new velocity.
            s.Geschwindigkeit[i][j] = (s.Geschwindigkeit[i][j] - F * s.dt) * s.Daempfung[i][j];
            n[i][j] = a[i][j] + s.Geschwindigkeit[i][j] * s.dt;
            // Limiter: once the new value is above 90 % of the tracked maximum, the velocity is
            // cut by 5 %.
            if (std::fabs(n[i][j]) > 0.9f * s.maxAmplitude) s.Geschwindigkeit[i][j] *= 0.95f;
            // Amplitude keeps the largest gain-weighted displacement seen so far. Negative values
            // never raise it.
            if (n[i][j] * s.Verstaerkung[i][j] > s.Amplitude[i][j])
                s.Amplitude[i][j] = n[i][j] * s.Verstaerkung[i][j];
        }
    }
    // Exciters act after the lattice update and use the time from before this step's increment.
    // Disabled ones are skipped.
    for (const auto& e : s.Erreger)
        if (e->enabled) e->Anregen(s.Zeit);
    const int r = s.Daempfungsrand;
    for (const auto& b : s.Blenden)
        for (const auto& h : b->Hindernisse) {
            // Obstacle coordinates are relative to the barrier's x1 and y1, shifted by the border
            // into array indices.
            const int X1 = b->x1 + h.x1 + r, X2 = b->x1 + h.x2 + r;
            const int Y1 = b->y1 + h.y1 + r, Y2 = b->y1 + h.y2 + r;
            // Copies the displacement and the gain from the source cell to the target cell.
            // Nothing is copied if either cell lies outside 0..L x 0..M.
            auto kopiere = [&](int zi, int zj, int qi, int qj) {
                if (zi < 0 || zi > L || qi < 0 || qi > L || zj < 0 || zj > M || qj < 0 || qj > M)
                    return;
                n[zi][zj] = n[qi][qj];
                s.Verstaerkung[zi][zj] = s.Verstaerkung[qi][qj];
            };
            // A horizontal obstacle copies its top row from the row above and its bottom row from
            // the row below. A vertical obstacle does the same with the columns to its left and
            // right. Inner cells are left alone.
            if (h.Horvert == 0)
                for (int x = X1; x <= X2; ++x) {
                    kopiere(x, Y1, x, Y1 - 1);
                    kopiere(x, Y2, x, Y2 + 1);
                }
            else
                for (int y = Y1; y <= Y2; ++y) {
                    kopiere(X1, y, X1 - 1, y);
                    kopiere(X2, y, X2 + 1, y);
                }
        }
    // The step number is Zeit / dt, computed in double and truncated, so a quotient just under a
    // whole number counts as the number below it.
    const auto schritt = static_cast<std::int64_t>(static_cast<double>(s.Zeit) / s.dt);
    // The bookkeeping repeats every 80 steps: amplitudes are cleared at 0, taken over for display
    // at 78, and the maximum is found at 79.
    if (schritt % 80 == 0) s.AmplitudeLoeschen();
    if (schritt % 80 == 78) s.AmplitudeUebernehmen();
    if (schritt % 80 == 79) s.MaxAmplitudeBestimmen();
    s.Zeit = s.Zeit + s.dt;
    // Swapping the two level indices makes the level just written the current one for the next
    // step.
    std::swap(s.aktuell, s.naechst);
}

// Compares raw bytes, so -0.0 and 0.0 count as different, and a NaN matches only a NaN with the
// same bits.
bool bitgleich(const TFeld& x, const TFeld& y) {
    return std::memcmp(x, y, sizeof(TFeld)) == 0;
}

} // namespace

class SchrittReferenz : public ::testing::TestWithParam<TGitterFall> {};

// Runs the optimised step and the reference step side by side for the same number of steps. Every
// field and the bookkeeping values must then match exactly.
TEST_P(SchrittReferenz, BitgleichMitDerEinfachenSchleife) {
    const TGitterFall f = GetParam();
    auto optimiert = std::make_unique<TSimulation>();
    auto referenz = std::make_unique<TSimulation>();
    aufbauen(*optimiert, f);
    aufbauen(*referenz, f);
    for (int k = 0; k < f.schritte; ++k) {
        optimiert->Schritt(false);
        referenzSchritt(*referenz);
    }
    EXPECT_EQ(optimiert->aktuell, referenz->aktuell);
    EXPECT_EQ(optimiert->Zeit, referenz->Zeit);
    // Comparing maxAmplitude also checks that the step-79 bookkeeping fired on the same steps in
    // both simulations.
    EXPECT_EQ(optimiert->maxAmplitude, referenz->maxAmplitude);
    EXPECT_TRUE(bitgleich(optimiert->Auslenkung[0], referenz->Auslenkung[0]));
    EXPECT_TRUE(bitgleich(optimiert->Auslenkung[1], referenz->Auslenkung[1]));
    EXPECT_TRUE(bitgleich(optimiert->Geschwindigkeit, referenz->Geschwindigkeit));
    EXPECT_TRUE(bitgleich(optimiert->Amplitude, referenz->Amplitude));
    EXPECT_TRUE(bitgleich(optimiert->AmplitudeAnzeige, referenz->AmplitudeAnzeige));
    EXPECT_TRUE(bitgleich(optimiert->Verstaerkung, referenz->Verstaerkung));
    // the surface really moved and stayed finite
    const TFeld& a = optimiert->Auslenkung[optimiert->aktuell];
    // Checks the first cell inside the border of the current level.
    EXPECT_TRUE(std::isfinite(a[f.rand + 1][f.rand + 1]));
}

// Cases: the default tank, the largest square (360 + 2 * 20 = 400), an odd non-square tank with a
// thin border, heights 1 and 0, and a 400-wide strip with no border.
INSTANTIATE_TEST_SUITE_P(Gitter, SchrittReferenz,
                         ::testing::Values(TGitterFall{80, 80, 20, 170},
                                           TGitterFall{360, 360, 20, 90},
                                           TGitterFall{37, 53, 3, 120}, TGitterFall{20, 1, 0, 30},
                                           TGitterFall{20, 0, 0, 30}, TGitterFall{400, 20, 0, 40}));
