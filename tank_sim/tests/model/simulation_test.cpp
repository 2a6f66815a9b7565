// TSimulation: reset, coupling and gain arrays, the two stepping modes, bookkeeping, rain,
// the design view and robustness against lattice values that do not fit the arrays.

#include "AufzeichnendeFlaeche.h"
#include "engine/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Passes ownership of a new object to the simulation and returns the base pointer from
// Hinzufuegen, cast to T.
template <typename T> T* neu(TSimulation& s) {
    return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

// Adds a point exciter at tank point (x, y) with wavelength 10, the given amplitude and a phase in
// degrees, then calls Aktualisieren to apply the settings.
TPunktErreger* punkterreger(TSimulation& s, int x, int y, float amplitude, int phase = 0) {
    auto* p = neu<TPunktErreger>(s);
    p->x1 = p->x2 = x;
    p->y1 = p->y2 = y;
    p->lambda = 10;
    p->amplitude = amplitude;
    p->phasenverschiebung = phase;
    p->Aktualisieren();
    return p;
}

// Random generator that hands out fixed numbers and records what it was asked for.
class TFesterZufall : public TZufall {
public:
    // Hands out the given numbers in turn and starts again from the first one after the last.
    explicit TFesterZufall(std::vector<int> zahlen) : zahlen_(std::move(zahlen)) {}
    // Logs each requested range, including ranges that are zero or negative. It returns 0 when the
    // list is empty or k <= 0; otherwise the next number is returned unchanged, even if it is not
    // below k.
    int Zufallszahl(int k) override {
        gefragt.push_back(k);
        const int z = zahlen_.empty() ? 0 : zahlen_[naechste_++ % zahlen_.size()];
        return k <= 0 ? 0 : z;
    }
    // Every range asked for, in call order. The rain tests check both how many requests there are
    // and their values.
    std::vector<int> gefragt;

private:
    std::vector<int> zahlen_;
    std::size_t naechste_ = 0;
};

} // namespace

// Expected state of a freshly built simulation, before any reset.
TEST(Simulation, KonstruktionSetztVorgaben) {
    TSimulation s;
    EXPECT_EQ(s.xmax, 80);
    EXPECT_EQ(s.ymax, 80);
    EXPECT_EQ(s.Daempfungsrand, 20);
    EXPECT_EQ(s.Daempfungsfaktor, 0.95f);
    EXPECT_EQ(s.dt, 0.1f);
    EXPECT_EQ(s.maxAmplitude, 0.1f);
    EXPECT_EQ(s.aktuell, 0);
    EXPECT_EQ(s.naechst, 1);
    EXPECT_FALSE(s.exakt);
    EXPECT_EQ(s.Griffgroesse, 6);
}

// ---------------------------------------------------------------- reset

struct TDaempfungsFall {
    // Tank width, border width, and the damping expected inside the tank for that width.
    int xmax, rand;
    float innen;
};

class Zuruecksetzen : public ::testing::TestWithParam<TDaempfungsFall> {};

TEST_P(Zuruecksetzen, DaempfungInnenUndAmRand) {
    const TDaempfungsFall f = GetParam();
    TSimulation s;
    s.xmax = f.xmax;
    s.ymax = 80;
    s.Daempfungsrand = f.rand;
    s.Daempfungsfaktor = 0.9f;
    s.Auslenkung[1][5][5] = 3.0f;
    s.Zeit = 7.0f;
    s.Zuruecksetzen();
    EXPECT_EQ(s.Zeit, 0.0f);
    EXPECT_EQ(s.maxAmplitude, 0.1f);
    EXPECT_EQ(s.Auslenkung[1][5][5], 0.0f);
    EXPECT_EQ(s.Ausbreitung[7][9], 1.5f);
    const int r = f.rand;
    EXPECT_EQ(s.Daempfung[r][r], f.innen);
    // The tank is inclusive, so index xmax + r is still inside it.
    EXPECT_EQ(s.Daempfung[f.xmax + r][80 + r], f.innen);
    if (r > 0) {
        EXPECT_EQ(s.Daempfung[r - 1][r], 0.9f);
        EXPECT_EQ(s.Daempfung[r][r - 1], 0.9f);
        // Index xmax + r + 1 is the first border cell on the right; 80 + r + 1 is the first at the
        // bottom.
        EXPECT_EQ(s.Daempfung[f.xmax + r + 1][40], 0.9f);
        EXPECT_EQ(s.Daempfung[40][80 + r + 1], 0.9f);
        EXPECT_EQ(s.Daempfung[0][0], 0.9f);
    } else {
        // With a zero border, index 0 is already tank, so it carries the interior damping.
        EXPECT_EQ(s.Daempfung[0][0], f.innen); // no border at all
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zuruecksetzen,
                         ::testing::Values(TDaempfungsFall{80, 20, 0.99f},
                                           TDaempfungsFall{160, 10, 0.995f},
                                           TDaempfungsFall{80, 0, 0.99f}));

// ---------------------------------------------------------------- coupling and gain

TEST(Simulation, BlendeWirdAmWannenrandDurchDenDaempfungsrandVerlaengert) {
    TSimulation s;
    s.Zuruecksetzen(); // 80 x 80, border 20
    auto* b = neu<TBlendeGitter>(s);
    b->x1 = 0, b->y1 = 40;
    // Each obstacle is {x1, y1, x2, y2, orientation} relative to the barrier, as the later comment
    // on the tank range shows. The first obstacle touches x = 0 and the second touches xmax = 80.
    b->Hindernisse = {{0, 0, 10, 0, 0}, {70, 0, 80, 0, 0}};
    auto* c = neu<TBlendeGitter>(s);
    c->x1 = 0, c->y1 = 50;
    // Spans x 20..81 and y 50..51, so it ends one cell past xmax.
    c->Hindernisse = {{20, 0, 81, 1, 0}};
    s.BlendenEintragen();
    const int r = 20;
    // Index 0 is tank x = -20, so the obstacle reaches through the whole left border.
    EXPECT_EQ(s.Ausbreitung[0][40 + r], 0.0f); // starts at x = 0: continued to -20
    EXPECT_EQ(s.Ausbreitung[10 + r][40 + r], 0.0f);
    EXPECT_EQ(s.Ausbreitung[11 + r][40 + r], 1.5f);
    EXPECT_EQ(s.Ausbreitung[69 + r][40 + r], 1.5f);
    // Index 100 is the last cell, xmax + r = 80 + 20, at the right edge of the border.
    EXPECT_EQ(s.Ausbreitung[100][40 + r], 0.0f); // ends at xmax: continued to xmax + 20
    EXPECT_EQ(s.Ausbreitung[39 + r][40 + r + 1], 1.5f);
    // ends at xmax + 1: not continued
    EXPECT_EQ(s.Ausbreitung[81 + r][50 + r], 0.0f);
    EXPECT_EQ(s.Ausbreitung[51 + r][51 + r], 0.0f);
    // Index 82 + r is tank x = 82, just past the obstacle's end at 81. It stays open, which shows
    // the obstacle was not extended.
    EXPECT_EQ(s.Ausbreitung[82 + r][50 + r], 1.5f);
    EXPECT_EQ(s.Ausbreitung[19 + r][50 + r], 1.5f);
}

// Enabled zones multiply the gain where they overlap: 2 * 3 = 6 on 15..20. The disabled zone has
// no effect. Exciter cells get 0.4 in small-steps mode whether or not the exciter is enabled.
TEST(Simulation, Verstaerkung) {
    TSimulation s;
    s.Zuruecksetzen();
    auto* z1 = neu<TVerstaerkungszone>(s);
    z1->x1 = 10, z1->y1 = 10, z1->x2 = 20, z1->y2 = 20, z1->faktor = 2.0f;
    auto* z2 = neu<TVerstaerkungszone>(s);
    z2->x1 = 15, z2->y1 = 15, z2->x2 = 30, z2->y2 = 30, z2->faktor = 3.0f;
    auto* z3 = neu<TVerstaerkungszone>(s);
    z3->x1 = 0, z3->y1 = 0, z3->x2 = 80, z3->y2 = 80, z3->faktor = 5.0f;
    z3->enabled = false;
    auto* p = punkterreger(s, 40, 40, 0.3f);
    p->enabled = false; // disabled exciters lower the gain too
    auto* q = neu<TParallelErreger>(s);
    q->x1 = 50, q->x2 = 60, q->y1 = q->y2 = 70;
    s.VerstaerkungEintragen();
    const int r = 20;
    EXPECT_EQ(s.Verstaerkung[12 + r][12 + r], 2.0f);
    EXPECT_EQ(s.Verstaerkung[17 + r][17 + r], 6.0f);
    EXPECT_EQ(s.Verstaerkung[25 + r][25 + r], 3.0f);
    EXPECT_EQ(s.Verstaerkung[5 + r][5 + r], 1.0f);
    EXPECT_EQ(s.Verstaerkung[40 + r][40 + r], 0.4f);
    // The parallel exciter lowers the gain from 50 through 60, including 60, unlike its driving,
    // which stops before x2.
    EXPECT_EQ(s.Verstaerkung[60 + r][70 + r], 0.4f);
    EXPECT_EQ(s.Verstaerkung[61 + r][70 + r], 1.0f);
    // In exact mode exciter cells keep gain 1, while the zones still apply.
    s.exakt = true;
    s.VerstaerkungEintragen();
    EXPECT_EQ(s.Verstaerkung[40 + r][40 + r], 1.0f);
    EXPECT_EQ(s.Verstaerkung[17 + r][17 + r], 6.0f);
}

// ---------------------------------------------------------------- small steps

class ErsterSchritt : public ::testing::TestWithParam<int> {};

// After the first small step the exciter cell holds 0.3 * sin(phase in degrees). For example,
// phase 30 gives 0.15. The exciter is driven at time 0, so only the phase counts. The two levels
// have swapped.
TEST_P(ErsterSchritt, PunktErregerSetztSeinenWert) {
    const int phase = GetParam();
    TSimulation s;
    s.Zuruecksetzen();
    punkterreger(s, 40, 40, 0.3f, phase);
    s.Schritt(false);
    // The sine is taken in double and then cast to float.
    const float erwartet = static_cast<float>(0.3f * std::sin(phase * std::numbers::pi / 180));
    EXPECT_EQ(s.Auslenkung[s.aktuell][60][60], erwartet);
    EXPECT_EQ(s.Verstaerkung[60][60], 0.4f);
    // A tolerance of 0 makes this an exact comparison.
    EXPECT_NEAR(s.Zeit, 0.1f, 0.0f);
    EXPECT_EQ(s.aktuell, 1);
    EXPECT_EQ(s.naechst, 0);
}

INSTANTIATE_TEST_SUITE_P(Phasen, ErsterSchritt, ::testing::Values(0, 30, 90, -45, 270));

// A disabled exciter leaves the whole surface at zero over five steps but still lowers the gain at
// its cell.
TEST(Simulation, AbgeschalteterErregerTreibtNicht) {
    TSimulation s;
    s.Zuruecksetzen();
    punkterreger(s, 40, 40, 0.3f, 90)->enabled = false;
    s.VerstaerkungEintragen();
    for (int k = 0; k < 5; ++k)
        s.Schritt(false);
    TFeld& a = s.Auslenkung[s.aktuell];
    for (int i = 0; i < GITTERMAX; ++i)
        for (int j = 0; j < GITTERMAX; ++j)
            ASSERT_EQ(a[i][j], 0.0f);
    EXPECT_EQ(s.Verstaerkung[60][60], 0.4f);
}

// With dt 1 and vx 1 the exciter moves one cell per step. It drives indices 82, 83 and 84 on row
// 42, then stops once it leaves the range the existing comment names.
TEST(Simulation, BewegterErregerHoertAmRandAufZuTreiben) {
    TSimulation s;
    s.xmax = s.ymax = 80;
    s.Daempfungsrand = 2; // L = 84
    s.dt = 1.0f;
    s.Zuruecksetzen();
    auto* p = punkterreger(s, 80, 40, 1.0f, 90);
    p->vx = 1.0f;       // one grid constant per second
    p->frequenz = 0.0f; // keeps the driven value at amplitude * sin(90 deg) = 1
    for (int k = 0; k <= 2; ++k) {
        s.Schritt(false);
        EXPECT_EQ(s.Auslenkung[s.aktuell][82 + k][42], 1.0f) << k;
    }
    s.Schritt(false); // position 85 lies outside 1..84: nothing driven
    s.Schritt(false);
    for (int i = 85; i < GITTERMAX; ++i) {
        EXPECT_EQ(s.Auslenkung[0][i][42], 0.0f);
        EXPECT_EQ(s.Auslenkung[1][i][42], 0.0f);
    }
}

// The parallel exciter drives x1 up to but not including x2, so tank x 10..19 get amplitude *
// sin(90 deg) = 0.5, while 20 and 9 do not.
TEST(Simulation, ParallelErregerTreibtOhneEndpunkt) {
    TSimulation s;
    s.Zuruecksetzen();
    auto* e = neu<TParallelErreger>(s);
    e->x1 = 10, e->x2 = 20, e->y1 = e->y2 = 40;
    e->lambda = 5;
    e->amplitude = 0.5f;
    e->phasenverschiebung = 90;
    e->Aktualisieren();
    s.Schritt(false);
    const int r = 20;
    for (int x = 10; x <= 19; ++x)
        EXPECT_EQ(s.Auslenkung[s.aktuell][x + r][40 + r], 0.5f);
    EXPECT_NE(s.Auslenkung[s.aktuell][20 + r][40 + r], 0.5f);
    EXPECT_NE(s.Auslenkung[s.aktuell][9 + r][40 + r], 0.5f);
}

// A cell with coupling 0 is skipped by the step: its new-level value, velocity and amplitude stay
// as they were even though a neighbour moves.
TEST(Simulation, BlendenzellenBehaltenIhreWerte) {
    TSimulation s;
    s.Zuruecksetzen();
    s.Ausbreitung[50][50] = 0.0f;
    s.Auslenkung[0][50][50] = 0.25f;
    s.Auslenkung[1][50][50] = 0.5f;
    s.Geschwindigkeit[50][50] = 0.75f;
    s.Auslenkung[0][51][50] = 0.1f; // a neighbour in the water moves
    s.Schritt(false);
    EXPECT_EQ(s.Auslenkung[1][50][50], 0.5f);
    EXPECT_EQ(s.Geschwindigkeit[50][50], 0.75f);
    EXPECT_EQ(s.Amplitude[50][50], 0.0f);
}

// After the step, the top and bottom rows of the barrier hold the values of the rows just outside
// it, and the gain is copied with them.
TEST(Simulation, BlendenflaechenZeigenDieNachbarn) {
    TSimulation s;
    s.Zuruecksetzen();
    auto* b = neu<TBlendeGitter>(s);
    b->x1 = 30, b->y1 = 40;
    b->Hindernisse = {{0, 0, 4, 2, 0}}; // tank x 30..34, y 40..42
    s.BlendenEintragen();
    const int r = 20;
    // Only the outer rows move: put values there in the new level through the step.
    s.Auslenkung[0][32 + r][39 + r] = 0.2f;
    s.Auslenkung[0][32 + r][43 + r] = -0.3f;
    s.Verstaerkung[32 + r][39 + r] = 2.0f;
    s.Schritt(false);
    TFeld& n = s.Auslenkung[s.aktuell];
    EXPECT_EQ(n[32 + r][40 + r], n[32 + r][39 + r]);
    EXPECT_EQ(n[32 + r][42 + r], n[32 + r][43 + r]);
    EXPECT_EQ(s.Verstaerkung[32 + r][40 + r], 2.0f);
    EXPECT_EQ(n[32 + r][41 + r], 0.0f); // the inside of the barrier is left alone
}

// ---------------------------------------------------------------- exact mode

TEST(Simulation, ExaktSummeDerIdealenWellen) {
    TSimulation s;
    s.exakt = true;
    s.Zuruecksetzen();
    auto* p1 = punkterreger(s, 30, 40, 0.3f, 0);
    auto* p2 = punkterreger(s, 50, 45, 0.2f, 60);
    punkterreger(s, 10, 10, 5.0f)->enabled = false; // not superposed
    s.Zeit = 1.3f;
    const float t = s.Zeit;
    s.Schritt(false);
    // The surface is written into level `aktuell` of the step, which is `naechst` after it.
    const TFeld& a = s.Auslenkung[s.naechst];
    const int r = s.Daempfungsrand;
    for (auto [x, y] :
         {std::pair{30, 40}, std::pair{0, 0}, std::pair{-20, 100}, std::pair{77, 3}}) {
        const float erwartet = p1->Welle(t, x, y) + p2->Welle(t, x, y);
        EXPECT_EQ(a[x + r][y + r], erwartet) << x << "," << y;
    }
    // a quarter of the amplitude: at the exciter's own point r = 0
    EXPECT_FLOAT_EQ(p1->Welle(0.0f, 30, 40), 0.0f);
    // At the exciter's own point the wave is a quarter of the amplitude times the sine of the
    // phase: 0.25 * 0.2 * sin(60 deg).
    EXPECT_FLOAT_EQ(p2->Welle(0.0f, 50, 45),
                    static_cast<float>(0.25 * 0.2 * std::sin(std::numbers::pi / 3)));
}

// A horizontal parallel exciter in exact mode gives a plane wave whose value depends only on the
// distance from its row. It is the same along the whole row, from index 0 to 120, not just over
// the exciter's own span.
TEST(Simulation, ExaktEbeneWelleFuelltDieGanzeWanne) {
    TSimulation s;
    s.exakt = true;
    s.Zuruecksetzen();
    auto* e = neu<TParallelErreger>(s);
    e->x1 = 10, e->x2 = 30, e->y1 = e->y2 = 40;
    e->lambda = 8;
    e->amplitude = 1.0f;
    e->Aktualisieren();
    s.Zeit = 0.0f;
    s.Schritt(false);
    const TFeld& a = s.Auslenkung[s.naechst];
    const int r = s.Daempfungsrand;
    // horizontal exciter: r = |j - (y1 + border)|; value 0.25 sin(-2 pi r / 8)
    for (int dy : {0, 1, 2, -2, 7}) {
        const float erwartet =
            static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * (-std::abs(dy) / 8.0)));
        // Index 70 is tank x 50, which lies outside the exciter's span of 10..30.
        EXPECT_NEAR(a[70][40 + r + dy], erwartet, 1e-7f);
        EXPECT_EQ(a[0][40 + r + dy], a[120][40 + r + dy]); // same along the whole row
    }
}

// In exact mode with no exciters, the step leaves both levels exactly as they were.
TEST(Simulation, ExaktOhneErregerBleibtDieFlaecheStehen) {
    TSimulation s;
    s.exakt = true;
    s.Zuruecksetzen();
    s.Auslenkung[0][30][30] = 0.7f;
    s.Auslenkung[1][31][31] = -0.2f;
    s.Schritt(false);
    s.Schritt(false);
    EXPECT_EQ(s.Auslenkung[0][30][30], 0.7f);
    EXPECT_EQ(s.Auslenkung[1][31][31], -0.2f);
}

// ---------------------------------------------------------------- bookkeeping and rain

TEST(Simulation, AmplitudenanzeigeErstAbSchritt78) {
    TSimulation s;
    s.Zuruecksetzen();
    punkterreger(s, 40, 40, 0.3f, 90);
    auto leer = [&] {
        for (int i = 0; i < GITTERMAX; ++i)
            for (int j = 0; j < GITTERMAX; ++j)
                if (s.AmplitudeAnzeige[i][j] != 0.0f) return false;
        return true;
    };
    int schritte = 0;
    for (; schritte < 70; ++schritte)
        s.Schritt(false);
    EXPECT_TRUE(leer());
    for (; schritte < 90; ++schritte)
        s.Schritt(false);
    EXPECT_FALSE(leer());
    EXPECT_GT(s.AmplitudeAnzeige[60][60], 0.0f);
}

// The maximum never falls below 0.1. It takes the largest value, not the largest absolute value,
// so -2 is ignored, and cells outside 0..120 are not looked at.
TEST(Simulation, MaxAmplitude) {
    TSimulation s;
    s.Zuruecksetzen();
    s.MaxAmplitudeBestimmen();
    EXPECT_EQ(s.maxAmplitude, 0.1f);
    s.Amplitude[30][40] = 0.6f;
    s.Amplitude[5][5] = -2.0f;
    s.Amplitude[400][400] = 9.0f; // outside the simulated range 0..120
    s.MaxAmplitudeBestimmen();
    EXPECT_EQ(s.maxAmplitude, 0.6f);
}

// A 20 x 20 tank with border 10 has indices 0..40. A drop falls whenever the step count is a
// multiple of 30. With random numbers 0 the drop is centred on index (20, 20).
TEST(Simulation, RegenfallAufKleinerWanne) {
    TSimulation s;
    s.xmax = s.ymax = 20;
    s.Daempfungsrand = 10;
    auto zufall = std::make_unique<TFesterZufall>(std::vector<int>{});
    auto* z = zufall.get();
    s.setzeZufall(std::move(zufall));
    s.Zuruecksetzen();
    int tropfen = 0;
    for (int k = 0; k < 200; ++k) {
        s.Schritt(true);
        const auto n = static_cast<long>(static_cast<double>(s.Zeit) / s.dt);
        if (n % 30 == 0) {
            ++tropfen;
            // centred on tank point (10, 10): 1 at the centre, 0 at distance 10, -1 in the
            // corners of the 21 x 21 square
            EXPECT_EQ(s.Geschwindigkeit[20][20], 1.0f);
            EXPECT_EQ(s.Geschwindigkeit[30][20], 0.0f);
            EXPECT_EQ(s.Geschwindigkeit[10][10], -1.0f);
            EXPECT_EQ(s.Geschwindigkeit[23][24], 0.75f);
        }
    }
    // 200 steps contain the multiples 30, 60, ..., 180 of 30, which makes six drops.
    EXPECT_GE(tropfen, 6);
    // Each drop asks for two random numbers, and on this tank both requests are for range 0.
    EXPECT_EQ(z->gefragt.size(), 2u * tropfen);
    for (int k : z->gefragt)
        EXPECT_EQ(k, 0);
}

// On the default 80 x 80 tank each coordinate is requested with range 60. The returned 5 and 7 put
// the centre at index (35, 37).
TEST(Simulation, RegenMitZufallszahlen) {
    TSimulation s;
    s.Zuruecksetzen(); // 80 x 80, border 20
    auto zufall = std::make_unique<TFesterZufall>(std::vector<int>{5, 7});
    auto* z = zufall.get();
    s.setzeZufall(std::move(zufall));
    s.dt = 0.5f; // exact in binary: after the step trunc(15.0 / 0.5) = 30
    s.Zeit = 14.5f;
    s.Schritt(true);
    ASSERT_EQ(z->gefragt, (std::vector<int>{60, 60}));
    // cx = 5 + 10 + 20, cy = 7 + 10 + 20
    EXPECT_EQ(s.Geschwindigkeit[35][37], 1.0f);
    // Index 45 is 10 cells from the centre, so the profile gives 0; the corner at 10 cells on both
    // axes gives -1.
    EXPECT_EQ(s.Geschwindigkeit[45][37], 0.0f);
    EXPECT_EQ(s.Geschwindigkeit[25][27], -1.0f);
}

// On a 4 x 4 tank the centre (10, 10) lies outside the lattice, but the drop is still written on
// the cells that exist. Cell (4, 4) has d² = 36 + 36 = 72, so 1 - 0.72, and (5, 5) lies beyond
// index 4 and stays 0.
TEST(Simulation, RegenAufZuKleinerWanneBleibtImGitter) {
    TSimulation s;
    s.xmax = s.ymax = 4; // only possible by setting the fields directly
    s.Daempfungsrand = 0;
    s.setzeZufall(std::make_unique<TFesterZufall>(std::vector<int>{}));
    s.Zuruecksetzen();
    s.dt = 0.5f;
    s.Zeit = 14.5f;
    s.Schritt(true);
    EXPECT_EQ(s.Geschwindigkeit[4][4], static_cast<float>(1.0 - 72 / 100.0)); // centre (10,10)
    EXPECT_EQ(s.Geschwindigkeit[5][5], 0.0f);
}

// ---------------------------------------------------------------- fields that do not fit

TEST(Simulation, UnzulaessigesGitterWirdNichtGerechnet) {
    struct Fall {
        int xmax, ymax, rand;
    };
    // The cases: too wide, negative border, 380 + 2 * 20 too large, negative width. Both step
    // modes and the bookkeeping calls must then leave everything unchanged.
    for (Fall f : {Fall{500, 80, 20}, Fall{80, 80, -5}, Fall{380, 80, 20}, Fall{-3, 80, 0}}) {
        TSimulation s;
        s.xmax = f.xmax, s.ymax = f.ymax, s.Daempfungsrand = f.rand;
        s.Zuruecksetzen(); // must stay inside the arrays
        s.Schritt(true);
        s.exakt = true;
        s.Schritt(true);
        EXPECT_EQ(s.Zeit, 0.0f); // refused: nothing happened
        s.AmplitudeUebernehmen();
        s.MaxAmplitudeBestimmen();
        s.BlendenEintragen();
    }
}

// A tank with its border fits when its width plus twice the border is at most 400 and the width is
// at least 20: 360 + 40 and 20 + 380 pass, 361 + 40, 20 + 382 and width 19 do not.
TEST(Simulation, GitterZulaessigBeiZahlenAmRandDesWertebereichs) {
    // Lattice sizes from a file may be any int; the test "tank plus twice the border fits"
    // must not overflow and wrap round to a small number.
    constexpr int riesig = std::numeric_limits<int>::max();
    struct Fall {
        int xmax, ymax, rand;
        bool zulaessig;
    };
    for (Fall f :
         {Fall{riesig, 80, 10, false}, Fall{80, riesig, 10, false}, Fall{riesig - 1, 80, 1, false},
          Fall{80, 80, riesig, false}, Fall{360, 80, 20, true}, Fall{361, 80, 20, false},
          Fall{20, 20, 190, true}, Fall{20, 20, 191, false}, Fall{19, 80, 0, false}})
        EXPECT_EQ(TSimulation::GitterZulaessig(f.xmax, f.ymax, f.rand), f.zulaessig)
            << f.xmax << " x " << f.ymax << ", Rand " << f.rand;
}

// On a 20 x 20 tank with no border, columns 21 and up lie outside the lattice. Objects that reach
// there may write only up to index 20, in both step modes.
TEST(Simulation, ObjekteAusserhalbDerWanne) {
    // Objects stay where they are when the tank shrinks; nothing may be written outside
    // the simulated range for them.
    TSimulation s;
    s.xmax = s.ymax = 20;
    s.Daempfungsrand = 0;
    s.Zuruecksetzen();
    auto* b = neu<TBlendeGitter>(s);
    b->x1 = 15, b->x2 = 60, b->y1 = 10, b->y2 = 11;
    b->anzahlspalte = 1, b->spaltbreite = 2, b->spaltabstand = 5;
    b->Aktualisieren();
    auto* g = neu<TBlendeGitter>(s);
    g->ganzebreitelaenge = true; // obstacle to xmax + 1 with no border
    g->y1 = 3, g->y2 = 3;
    g->Aktualisieren();
    auto* z = neu<TVerstaerkungszone>(s);
    z->x1 = 10, z->y1 = 10, z->x2 = 300, z->y2 = 300;
    z->faktor = 2.0f;
    auto* p = punkterreger(s, 300, 5, 1.0f, 90);
    auto* e = neu<TParallelErreger>(s);
    e->x1 = 15, e->x2 = 200, e->y1 = e->y2 = 18;
    e->lambda = 5, e->amplitude = 1.0f;
    e->Aktualisieren();
    (void)p;
    s.VerstaerkungEintragen();
    s.BlendenEintragen();
    for (int k = 0; k < 5; ++k)
        s.Schritt(false);
    s.exakt = true;
    for (int k = 0; k < 3; ++k)
        s.Schritt(false);
    for (int i = 21; i < GITTERMAX; ++i) {
        EXPECT_EQ(s.Auslenkung[0][i][18], 0.0f);
        EXPECT_EQ(s.Auslenkung[1][i][18], 0.0f);
        EXPECT_EQ(s.Verstaerkung[i][15], 1.0f);
        EXPECT_EQ(s.Ausbreitung[i][3], 1.5f);
    }
    // Cell (20, 20) is the last cell of the lattice and lies inside the zone, so it has gain 2.
    EXPECT_EQ(s.Verstaerkung[20][20], 2.0f);
    // The full-width barrier on row 3 closes the lattice up to index 20, that is xmax, and no
    // further.
    EXPECT_EQ(s.Ausbreitung[20][3], 0.0f);
}

// ---------------------------------------------------------------- new scenario

TEST(Simulation, Neu) {
    TSimulation s;
    s.xmax = 200, s.ymax = 100, s.Daempfungsrand = 30, s.Daempfungsfaktor = 0.6f;
    s.dt = 0.05f;
    s.exakt = true;
    s.Zuruecksetzen();
    punkterreger(s, 5, 5, 1.0f);
    neu<TBlendeGitter>(s);
    neu<TBeobachtungspunkt>(s);
    s.Neu();
    EXPECT_EQ(s.xmax, 80);
    EXPECT_EQ(s.ymax, 80);
    EXPECT_EQ(s.Daempfungsrand, 10);
    EXPECT_EQ(s.Daempfungsfaktor, 0.97f);
    EXPECT_TRUE(s.Erreger.empty());
    EXPECT_TRUE(s.Blenden.empty());
    EXPECT_TRUE(s.Beobachtungspunkte.empty());
    EXPECT_EQ(s.dt, 0.05f);
    EXPECT_TRUE(s.exakt);
    EXPECT_EQ(s.Daempfung[0][0], 0.97f);
}

// Entfernen returns ownership of the removed object. A second call with the same pointer finds
// nothing and returns null. Exciters and gain zones are kept in separate lists.
TEST(Simulation, HinzufuegenUndEntfernen) {
    TSimulation s;
    auto* p = punkterreger(s, 1, 1, 1.0f);
    auto* q = neu<TParallelErreger>(s);
    auto* z = neu<TVerstaerkungszone>(s);
    EXPECT_EQ(s.Erreger.size(), 2u);
    EXPECT_EQ(s.Verstaerkungszonen.size(), 1u);
    auto weg = s.Entfernen(p);
    EXPECT_EQ(weg.get(), p);
    EXPECT_EQ(s.Erreger.size(), 1u);
    EXPECT_EQ(s.Erreger[0].get(), q);
    EXPECT_EQ(s.Entfernen(p), nullptr);
    EXPECT_EQ(s.Entfernen(z).get(), z);
    EXPECT_TRUE(s.Verstaerkungszonen.empty());
}

// ---------------------------------------------------------------- design view

TEST(SimulationAnsicht, GeometrieUndGitterlinien) {
    TAufzeichnendeFlaeche f(1000, 500);
    TSimulation s(&f);
    s.Zuruecksetzen();
    s.Zeichnen();
    // trunc(980 / 81) = 12, trunc(480 / 81) = 5 -> both 5
    EXPECT_EQ(s.Zellbreite, 5);
    EXPECT_EQ(s.Zellhoehe, 5);
    EXPECT_EQ(s.Rastermass, 5);
    EXPECT_EQ(s.RandLinks, 300);
    EXPECT_EQ(s.RandOben, 50);
    ASSERT_FALSE(f.aufrufe.empty());
    EXPECT_EQ(f.aufrufe[0].art, TAufzeichnung::Fuellen);
    EXPECT_EQ(f.aufrufe[0].r, (TRechteck{0, 0, 1000, 500}));
    EXPECT_EQ(f.aufrufe[0].fuellung, Farben::Weiss);
    auto linien = f.nur(TAufzeichnung::Linie);
    // 81 vertical lines from x 300 to 700 come first, then 81 horizontal lines from y 50 to 450.
    ASSERT_EQ(linien.size(), 162u);
    for (const auto& l : linien)
        EXPECT_EQ(l.stift, (TStift{Farben::Blau, 1}));
    EXPECT_EQ(linien[0].r, (TRechteck{300, 50, 300, 450}));
    EXPECT_EQ(linien[80].r, (TRechteck{700, 50, 700, 450}));
    EXPECT_EQ(linien[81].r, (TRechteck{300, 50, 700, 50}));
    EXPECT_EQ(linien[161].r, (TRechteck{300, 450, 700, 450}));
}

// Objects are drawn in this order: exciters, then barriers with one rectangle per piece, then
// observation points. Drawing also enters the barriers into the coupling array and sets their
// grips.
TEST(SimulationAnsicht, ObjektreihenfolgeUndExakterModus) {
    TAufzeichnendeFlaeche f(830, 830);
    TSimulation s(&f);
    s.Zuruecksetzen();
    neu<TBeobachtungspunkt>(s)->x1 = 5;
    auto* b = neu<TBlendeGitter>(s);
    b->x1 = 10, b->x2 = 30, b->y1 = b->y2 = 20;
    b->anzahlspalte = 1, b->spaltbreite = 2, b->spaltabstand = 5;
    b->Aktualisieren();
    punkterreger(s, 40, 40, 1.0f);
    s.Zeichnen();
    std::vector<TFarbe> farben;
    for (const auto& a : f.aufrufe)
        if (a.art == TAufzeichnung::Ellipse || a.art == TAufzeichnung::Rechteck)
            farben.push_back(a.stift.farbe);
    // exciter, then the two barrier pieces, then the observation point
    ASSERT_EQ(farben.size(), 4u);
    EXPECT_EQ(farben[0], Farben::Rot);
    EXPECT_EQ(farben[1], Farben::Grau);
    EXPECT_EQ(farben[3], Farben::Hellgruen);
    EXPECT_EQ(s.Ausbreitung[10 + 20][20 + 20], 0.0f); // Zeichnen enters the barriers
    EXPECT_TRUE(b->Griffe[0].gesetzt());

    // In exact mode barriers are neither drawn nor given grips, so even a marked barrier is not
    // hit at its own position.
    s.exakt = true;
    f.leeren();
    s.Zeichnen();
    for (const auto& a : f.nur(TAufzeichnung::Rechteck))
        EXPECT_NE(a.stift.farbe, Farben::Grau);
    EXPECT_FALSE(b->Griffe[0].gesetzt()); // not shown, so it cannot be grabbed
    b->markiert = true;
    EXPECT_EQ(b->TreffTest(s.PixelX(20), s.PixelY(20)), 0);
}

// An 830 px canvas gives 10 px per cell and origin (830 - 800) / 2 = 15. Pixel-to-lattice
// conversion rounds halves to the even number and does not clamp: 829 gives 81.4, so 81.
TEST(SimulationAnsicht, GitterkoordinatenRundenZurGeradenZahl) {
    TAufzeichnendeFlaeche f(830, 830);
    TSimulation s(&f);
    s.Zeichnen(); // 10 px per cell, origin at 15
    EXPECT_EQ(s.GitterX(15), 0);
    EXPECT_EQ(s.GitterX(30), 2); // 1.5 -> 2
    EXPECT_EQ(s.GitterX(40), 2); // 2.5 -> 2
    EXPECT_EQ(s.GitterX(0), -2); // -1.5 -> -2, no clamping
    EXPECT_EQ(s.GitterY(829), 81);
}

// A 30 px canvas would give a cell size of 0, which is raised to 1, so GitterX becomes a plain
// pixel offset. Without a canvas, the drawing calls must still run and leave the cell size at 1.
TEST(SimulationAnsicht, ZuKleineAnsicht) {
    TAufzeichnendeFlaeche f(30, 30);
    TSimulation s(&f);
    s.Zeichnen();
    EXPECT_EQ(s.Zellbreite, 1); // raised from 0: pixel-to-lattice stays defined
    EXPECT_EQ(s.GitterX(100), 100 - s.RandLinks);
    TSimulation ohne; // no canvas at all
    ohne.Zeichnen();
    ohne.HintergrundSichern();
    ohne.HintergrundAuffrischen(0, 0, 5, 5);
    EXPECT_EQ(ohne.Zellbreite, 1);
}

// ---------------------------------------------------------------- limits

TEST(SimulationGrenzen, ExaktZulaessig) {
    struct TFall {
        std::size_t erreger;
        int xmax, ymax, rand;
        bool erwartet;
    };
    // The bound is 100 exciters on 401 x 401 points, i.e. 16080100 exciter-points a step.
    const TFall faelle[] = {
        {100, 360, 360, 20, true},
        {101, 360, 360, 20, false},
        {100, 400, 400, 0, true},
        {101, 400, 400, 0, false},
        {1576, 80, 80, 10, true},
        {1577, 80, 80, 10, false},
        {0, 360, 360, 20, true},
        {177, 260, 260, 20, true},
        {178, 260, 260, 20, false},
        {1, 500, 80, 10, false}, // lattice does not fit the arrays at all
        {std::numeric_limits<std::size_t>::max(), 20, 20, 0, false},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(TSimulation::ExaktZulaessig(f.erreger, f.xmax, f.ymax, f.rand), f.erwartet)
            << f.erreger << " Erreger, " << f.xmax << "x" << f.ymax << " Rand " << f.rand;
}

// Over the limit, exact mode's Schritt returns false and leaves time and surface as they were.
// Disabled exciters count toward the limit. Small-steps mode still runs with the same exciters.
TEST(SimulationGrenzen, ExakterSchrittUeberDerGrenzeRechnetNicht) {
    // The editor could add more exciters than exact mode may compute (or enlarge the
    // lattice under them); the step then does nothing instead of taking seconds.
    TSimulation s;
    s.xmax = s.ymax = 360;
    s.Daempfungsrand = 20;
    s.exakt = true;
    s.Zuruecksetzen();
    for (int k = 0; k < 100; ++k)
        punkterreger(s, 2 * k + 40, 180, 0.3f);
    EXPECT_TRUE(s.ExaktMoeglich());
    EXPECT_TRUE(s.Schritt(false));
    const float zeit = s.Zeit;
    const float wert = s.Auslenkung[s.aktuell][100][200];
    punkterreger(s, 10, 10, 0.3f)->enabled = false; // disabled ones count: one click enables
    EXPECT_FALSE(s.ExaktMoeglich());
    EXPECT_FALSE(s.Schritt(true));
    EXPECT_EQ(s.Zeit, zeit);
    EXPECT_EQ(s.Auslenkung[s.aktuell][100][200], wert);
    s.exakt = false; // small steps cost little per exciter
    EXPECT_TRUE(s.Schritt(false));
    EXPECT_GT(s.Zeit, zeit);
}

// Each kind may have up to MAXOBJEKTE objects, 100 according to the comment on the first check. In
// exact mode, new exciters are also refused once exciters times lattice points reaches the limit;
// observation points are not. At 300 x 300 with border 20 there are 341² points, so 101 exciters
// fit again.
TEST(SimulationGrenzen, HinzufuegenErlaubt) {
    TSimulation s;
    s.xmax = s.ymax = 360;
    s.Daempfungsrand = 20;
    s.Zuruecksetzen();
    for (int k = 0; k < TSimulation::MAXOBJEKTE; ++k)
        neu<TVerstaerkungszone>(s);
    for (int k = 0; k < 60; ++k)
        punkterreger(s, k, 10, 0.1f);
    for (int k = 0; k < 40; ++k)
        neu<TParallelErreger>(s);
    EXPECT_EQ(s.Anzahl(ArtVerstaerkungszone), 100);
    EXPECT_EQ(s.Anzahl(ArtPunktErreger), 60);
    EXPECT_EQ(s.Anzahl(ArtParallelErreger), 40);
    EXPECT_EQ(s.Anzahl(ArtBlendeGitter), 0);
    EXPECT_FALSE(s.HinzufuegenErlaubt(ArtVerstaerkungszone)); // 100 of the kind
    EXPECT_TRUE(s.HinzufuegenErlaubt(ArtBlendeGitter));
    EXPECT_TRUE(s.HinzufuegenErlaubt(ArtPunktErreger));
    EXPECT_TRUE(s.HinzufuegenErlaubt(ArtParallelErreger));
    s.exakt = true; // 100 exciters on 401 x 401 points: exact mode is full
    EXPECT_TRUE(s.ExaktMoeglich());
    EXPECT_FALSE(s.HinzufuegenErlaubt(ArtPunktErreger));
    EXPECT_FALSE(s.HinzufuegenErlaubt(ArtParallelErreger));
    EXPECT_TRUE(s.HinzufuegenErlaubt(ArtBeobachtungspunkt));
    s.xmax = s.ymax = 300; // smaller lattice: room for more
    EXPECT_TRUE(s.HinzufuegenErlaubt(ArtPunktErreger));
}
