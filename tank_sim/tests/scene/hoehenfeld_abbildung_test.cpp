// Mapping of lattice values to height-field samples and legend colours.
#include "scene/Hoehenfeld.h"
#include "scene/HoehenfeldAbbildung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// One lattice case: extents xmax and ymax, border width rand, and the sample counts nx and ny the
// sampling must produce. Every listed case expects one sample more than each extent.
struct TGitterFall {
    int xmax, ymax, rand, nx, ny;
};

class AbtastIndex : public ::testing::TestWithParam<TGitterFall> {};

// With the usual sampling every sample lands on one lattice point of the tank: i = D + k,
// j = ymax + D − l (scene y grows where lattice y falls).
TEST_P(AbtastIndex, JedeProbeTrifftEinenGitterpunkt) {
    const TGitterFall f = GetParam();
    // FuerGitter derives the sampling from the extents alone. All four cases, square or not,
    // expect ten samples per scene unit on both axes.
    const TAbtastung a = TAbtastung::FuerGitter(f.xmax, f.ymax);
    EXPECT_FLOAT_EQ(a.SkalaX, 10.0f);
    EXPECT_FLOAT_EQ(a.SkalaY, 10.0f);
    ASSERT_EQ(a.AnzahlX(), f.nx);
    ASSERT_EQ(a.AnzahlY(), f.ny);
    for (int k = 0; k < a.AnzahlX(); ++k)
        ASSERT_EQ(AbtastIndexI(a.ProbeX(k), a, f.rand), f.rand + k) << k;
    for (int l = 0; l < a.AnzahlY(); ++l)
        ASSERT_EQ(AbtastIndexJ(a.ProbeY(l), a, f.rand, f.ymax), f.ymax + f.rand - l) << l;
}

// The cases cover two square tanks, a non-square one with a narrower border, and one with no
// border, where each index equals the sample number or ymax minus it.
INSTANTIATE_TEST_SUITE_P(Gitter, AbtastIndex,
                         ::testing::Values(TGitterFall{80, 80, 20, 81, 81},
                                           TGitterFall{360, 360, 20, 361, 361},
                                           TGitterFall{85, 40, 10, 86, 41},
                                           TGitterFall{20, 20, 0, 21, 21}));

TEST(AbtastIndex, RundetHalbeZurGeradenZahl) {
    // A sampling with 5 grid constants per unit and step 0.1 puts samples half-way:
    // k·0.5 → 0, 0 (0.5), 1, 2 (1.5), 2, …
    TAbtastung a;
    a.XMin = 0;
    a.XMax = 1;
    a.SkalaX = 5;
    // Here (x − XMin)·SkalaX gives 0.5, 1.5, 2.5 and 3.5 for the four inputs. Ties go to the even
    // neighbour, so the expected indices are 0, 2, 2 and 4 rather than always rounding up.
    EXPECT_EQ(AbtastIndexI(0.1f, a, 0), 0);
    EXPECT_EQ(AbtastIndexI(0.3f, a, 0), 2);
    EXPECT_EQ(AbtastIndexI(0.5f, a, 0), 2);
    EXPECT_EQ(AbtastIndexI(0.7f, a, 0), 4);
}

// One hand-computed colour case; name only labels the failure message.
struct TFarbFall {
    const char* name;
    TFarbmodus modus;
    TProbenEingabe e;
    float r, g, b;
};

class Probenfarben : public ::testing::TestWithParam<TFarbFall> {};

// Worked: displacement 0.05 with maximum 0.1 and scale 1 gives o = 0.5, red 0.75 and blue 0.25.
// Exact mode makes o 0.3, giving 0.45 and 0.55. Displacement 0.2 gives red 3 and blue −2, because
// Probenfarbe does not clamp. In amplitude mode the cases show red b and blue 1.2 − 1.5b, with b =
// amplitude/(maxAmplitude·scale); for example, 0.05 gives 0.5 and 0.45. In the border, green is
// 0.05 instead of the displacement green.
TEST_P(Probenfarben, WieVonHandGerechnet) {
    const TFarbFall& f = GetParam();
    const TProbenFarbe c = Probenfarbe(f.modus, f.e);
    EXPECT_NEAR(c.r, f.r, 1e-5f) << f.name;
    EXPECT_NEAR(c.g, f.g, 1e-5f) << f.name;
    EXPECT_NEAR(c.b, f.b, 1e-5f) << f.name;
    // Alpha is 1 in every case, including the border and overdriven ones.
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

// The arguments fill TProbenEingabe positionally by aggregate initialisation, so their order must
// follow the struct's member order.
TProbenEingabe E(float m, float amp, float maxA, float sAus, float sAmp, bool exakt, bool rand) {
    return TProbenEingabe{m, amp, maxA, sAus, sAmp, exakt, rand};
}

// o = m/(maxAmplitude·scale) (·0.6 exact); 1.5|o| into red (m > 0) or green; blue 1 − 1.5|o|.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Probenfarben,
    ::testing::Values(TFarbFall{"Auslenkung positiv", TFarbmodus::Auslenkung,
                                E(0.05f, 0, 0.1f, 1, 1, false, false), 0.75f, 0.0f, 0.25f},
                      TFarbFall{"Auslenkung negativ", TFarbmodus::Auslenkung,
                                E(-0.05f, 0, 0.1f, 1, 1, false, false), 0.0f, 0.75f, 0.25f},
                      TFarbFall{"Auslenkung null", TFarbmodus::Auslenkung,
                                E(0, 0, 0.1f, 1, 1, false, false), 0.0f, 0.0f, 1.0f},
                      TFarbFall{"exakt 0.6-fach", TFarbmodus::Auslenkung,
                                E(0.05f, 0, 0.1f, 1, 1, true, false), 0.45f, 0.0f, 0.55f},
                      TFarbFall{"Skala 0.5 doppelt", TFarbmodus::Auslenkung,
                                E(0.02f, 0, 0.1f, 0.5f, 1, false, false), 0.6f, 0.0f, 0.4f},
                      TFarbFall{"uebersteuert", TFarbmodus::Auslenkung,
                                E(0.2f, 0, 0.1f, 1, 1, false, false), 3.0f, 0.0f, -2.0f},
                      TFarbFall{"Amplitude", TFarbmodus::Amplitude,
                                E(0, 0.05f, 0.1f, 1, 1, false, false), 0.5f, 0.0f, 0.45f},
                      TFarbFall{"Amplitude Skala 0.5", TFarbmodus::Amplitude,
                                E(0, 0.02f, 0.1f, 1, 0.5f, false, false), 0.4f, 0.0f, 0.6f},
                      TFarbFall{"blau", TFarbmodus::Blau, E(0.05f, 0.05f, 0.1f, 1, 1, false, false),
                                0.0f, 0.0f, 1.0f},
                      TFarbFall{"blau im Rand", TFarbmodus::Blau, E(0, 0, 0.1f, 1, 1, false, true),
                                0.0f, 0.05f, 1.0f},
                      TFarbFall{"Auslenkung im Rand", TFarbmodus::Auslenkung,
                                E(-0.05f, 0, 0.1f, 1, 1, false, true), 0.0f, 0.05f, 0.25f}));

TEST(Probenfarben, HalbeSkalaSaettigtBeiHalberAuslenkung) {
    // Red reaches 1 where 1.5|o| = 1; with scale 0.5 that happens at half the displacement.
    auto rot = [](float m, float skala) {
        return Probenfarbe(TFarbmodus::Auslenkung, E(m, 0, 0.1f, skala, 1, false, false)).r;
    };
    const float mVoll = 0.1f / 1.5f;
    EXPECT_NEAR(rot(mVoll, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(rot(mVoll / 2, 0.5f), 1.0f, 1e-5f);
    // The same half displacement at full scale gives only half the red, so the colour grows
    // linearly with m/scale.
    EXPECT_NEAR(rot(mVoll / 2, 1.0f), 0.5f, 1e-5f);
}

TEST(Probenhoehe, NachModus) {
    // In mode Null both values are ignored. Otherwise the displacement or the amplitude argument
    // comes back unchanged.
    EXPECT_FLOAT_EQ(Probenhoehe(THoehenmodus::Null, 0.3f, 0.2f), 0.0f);
    EXPECT_FLOAT_EQ(Probenhoehe(THoehenmodus::Auslenkung, 0.3f, 0.2f), 0.3f);
    EXPECT_FLOAT_EQ(Probenhoehe(THoehenmodus::Amplitude, 0.3f, 0.2f), 0.2f);
}

TEST(Schieber, NullTeiltNichtDurchNull) {
    // The slider maps v to v/100 with a floor of 0.01, so 0 and 1 give the same scale and no
    // slider position yields zero.
    EXPECT_FLOAT_EQ(SkalaAusSchieber(0), 0.01f);
    EXPECT_FLOAT_EQ(SkalaAusSchieber(1), 0.01f);
    EXPECT_FLOAT_EQ(SkalaAusSchieber(50), 0.5f);
    EXPECT_FLOAT_EQ(SkalaAusSchieber(100), 1.0f);
    const TProbenFarbe c =
        Probenfarbe(TFarbmodus::Auslenkung, E(0.0f, 0, 0.1f, SkalaAusSchieber(0), 1, false, false));
    EXPECT_TRUE(std::isfinite(c.b));
    for (int c2 = 0; c2 <= 120; c2 += 30) {
        // At scale 0.01 the legend's b reaches c/1.2, far beyond 1, yet every channel must still
        // fit a byte.
        const TRGB8 l = Legendenfarbe(TFarbmodus::Amplitude, c2, 120, SkalaAusSchieber(0));
        EXPECT_GE(l.r, 0);
        EXPECT_LE(l.r, 255);
    }
    EXPECT_FLOAT_EQ(SkalaBegrenzen(0.0f), 0.01f);
    EXPECT_FLOAT_EQ(SkalaBegrenzen(-3.0f), 0.01f);
    // NaN falls back to 1 rather than to the floor, while zero and negative values take the floor
    // and 0.7 passes through.
    EXPECT_FLOAT_EQ(SkalaBegrenzen(std::nanf("")), 1.0f);
    EXPECT_FLOAT_EQ(SkalaBegrenzen(0.7f), 0.7f);
}

struct TLegendenFall {
    TFarbmodus modus;
    int c;
    float skala;
    int r, g, b;
};

class Legende : public ::testing::TestWithParam<TLegendenFall> {};

TEST_P(Legende, Spalte) {
    const TLegendenFall f = GetParam();
    // The legend width is fixed at 120. Column 70 at scale 1 gives e = 1/6, red 63.75 → 64 and
    // blue 191.25 → 191. Column 75 at scale 0.5 gives e = 0.5, red 191 and blue 64. Column 0 gives
    // e = −1, with green 1.5 clamped to 255 and blue −0.5 clamped to 0.
    const TRGB8 l = Legendenfarbe(f.modus, f.c, 120, f.skala);
    EXPECT_EQ(l.r, f.r);
    EXPECT_EQ(l.g, f.g);
    EXPECT_EQ(l.b, f.b);
}

// W = 120. Auslenkung: e = (c − 60)/(60·s). Amplitude: b = c/(120·s).
INSTANTIATE_TEST_SUITE_P(
    Spalten, Legende,
    ::testing::Values(TLegendenFall{TFarbmodus::Auslenkung, 0, 1, 0, 255, 0},   // f = 1
                      TLegendenFall{TFarbmodus::Auslenkung, 60, 1, 0, 0, 255},  // f = 0
                      TLegendenFall{TFarbmodus::Auslenkung, 70, 1, 64, 0, 191}, // 63.75, 191.25
                      TLegendenFall{TFarbmodus::Auslenkung, 50, 1, 0, 64, 191},
                      TLegendenFall{TFarbmodus::Auslenkung, 75, 0.5f, 191, 0, 64}, // f = 0.5
                      TLegendenFall{TFarbmodus::Auslenkung, 120, 1, 255, 0, 0},
                      TLegendenFall{TFarbmodus::Amplitude, 0, 1, 0, 0, 255},   // 306 → 255
                      TLegendenFall{TFarbmodus::Amplitude, 30, 1, 64, 0, 210}, // 63.75, 210.375
                      TLegendenFall{TFarbmodus::Amplitude, 120, 1, 255, 0, 0}, // blue −0.3
                      TLegendenFall{TFarbmodus::Blau, 10, 1, 0, 0, 255}));

// The refresh loop folds the formulas together for speed; it must give what the per-sample
// function gives, clamped to 0..1, with the lattice read through the index tables.
TEST(Hoehenfeld, AuffrischenStimmtMitProbenfarbeUeberein) {
    // Lattice arrays are N × N, with column i starting at offset i·N, as the reads below assume.
    // At 401, N exceeds every index these extents produce.
    constexpr int N = 401;
    std::vector<float> ausl(N * N), verst(N * N), amp(N * N);
    // The fixed seed gives the same random lattice on every run, so a failing sample reappears.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<float> w(-0.2f, 0.2f);
    for (int k = 0; k < N * N; ++k) {
        ausl[k] = w(zufall);
        // Gains lie in 0.8..1.2 and amplitudes in 0..0.2. A product such as 0.2·1.2 against
        // maxAmplitude 0.15 and scale 0.7 gives colours above 1, which exercises the clamp.
        verst[k] = 1.0f + w(zufall);
        amp[k] = std::fabs(w(zufall));
    }
    // With border 0, the widened sampling yields negative indices, which count as border samples.
    // With border 10, the same samples fall inside the border.
    for (int rand : {0, 10}) {
        TGitterSicht g;
        g.Auslenkung = ausl.data();
        g.Verstaerkung = verst.data();
        g.AmplitudeAnzeige = amp.data();
        g.Daempfungsrand = rand;
        g.xmax = 60;
        g.ymax = 40;
        g.maxAmplitude = 0.15f;
        THoehenfeld hf;
        // A wider sampling than usual reaches into the damping border on the low side.
        TAbtastung a = TAbtastung::FuerGitter(60, 40);
        a.XMin -= 0.5f;
        a.YMin -= 0.5f;
        // The setup is done once per border width and reused for all eighteen mode combinations
        // below.
        hf.Einrichten(a, rand, 40, N);
        for (TFarbmodus fm : {TFarbmodus::Blau, TFarbmodus::Auslenkung, TFarbmodus::Amplitude}) {
            for (THoehenmodus hm :
                 {THoehenmodus::Null, THoehenmodus::Auslenkung, THoehenmodus::Amplitude}) {
                for (bool exakt : {false, true}) {
                    g.exakt = exakt;
                    // 0.7 and 0.4 are the displacement and amplitude scales, repeated as
                    // skalaAuslenkung and skalaAmplitude in the expected input.
                    THoehenfeldAnzeige an{fm, hm, 0.7f, 0.4f};
                    hf.Auffrischen(g, an);
                    for (int k = 0; k < hf.AnzahlX(); k += 7) {
                        for (int r = 0; r < hf.AnzahlY(); r += 3) {
                            const int i = AbtastIndexI(a.ProbeX(k), a, rand);
                            // Field row r counts from the other end: r = 0 takes the last sampling
                            // row, ProbeY(AnzahlY − 1).
                            const int j = AbtastIndexJ(a.ProbeY(hf.AnzahlY() - 1 - r), a, rand, 40);
                            // Negative indices are read at lattice index 0, while the border test
                            // below still uses the unclamped values.
                            const int ik = std::max(i, 0), jk = std::max(j, 0);
                            TProbenEingabe e;
                            // The displayed displacement is the raw displacement times the gain,
                            // so both arrays enter each sample.
                            e.m = ausl[ik * N + jk] * verst[ik * N + jk];
                            e.amplitudeAnzeige = amp[ik * N + jk];
                            e.maxAmplitude = 0.15f;
                            e.skalaAuslenkung = 0.7f;
                            e.skalaAmplitude = 0.4f;
                            e.exakt = exakt;
                            // A sample counts as border when either index lies below the border
                            // width.
                            e.imRand = i < rand || j < rand;
                            const TProbenFarbe soll = Probenfarbe(fm, e);
                            const TProbenFarbe ist = hf.Farbe(k, r);
                            // The field clamps colours to 0..1 but Probenfarbe does not, so the
                            // expectation is clamped here. Heights are compared without clamping.
                            auto kl = [](float x) { return std::min(std::max(x, 0.0f), 1.0f); };
                            const float tol = 1e-5f;
                            ASSERT_NEAR(ist.r, kl(soll.r), tol) << k << " " << r;
                            ASSERT_NEAR(ist.g, kl(soll.g), tol) << k << " " << r;
                            ASSERT_NEAR(ist.b, kl(soll.b), tol) << k << " " << r;
                            ASSERT_FLOAT_EQ(hf.Hoehe(k, r),
                                            Probenhoehe(hm, e.m, e.amplitudeAnzeige));
                        }
                    }
                }
            }
        }
    }
}

TEST(Hoehenfeld, ZuGrossesGitterLiestNichtUeberDieFelder) {
    // A lattice larger than the arrays (only possible from a damaged file) pins the indices.
    THoehenfeld hf;
    hf.Einrichten(TAbtastung::FuerGitter(500, 500), 20, 500, 401);
    for (int k = 0; k < hf.AnzahlX(); ++k) {
        // Unclamped, column k would read 20 + k, which runs past 400. The tables must keep every
        // entry inside the 401-wide arrays.
        ASSERT_GE(hf.GitterI(k), 0);
        ASSERT_LE(hf.GitterI(k), 400);
    }
    for (int r = 0; r < hf.AnzahlY(); ++r) {
        ASSERT_GE(hf.GitterJ(r), 0);
        ASSERT_LE(hf.GitterJ(r), 400);
    }
}

} // namespace

namespace {

TEST(Hoehenfeld, SteigungenAusMittigenDifferenzen) {
    // Surface z = 0.3·x + 0.2·y (scene units) over an 80 × 80 tank: lattice column i holds
    // x = (i − D)/10 − 4, lattice row j holds y = 4 − (j − D)/10.
    constexpr int N = 401, D = 10;
    // Gains of one and zero amplitude make each sample's displayed displacement equal the plane
    // itself.
    std::vector<float> ausl(N * N), eins(N * N, 1.0f), null(N * N, 0.0f);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            ausl[i * N + j] = 0.3f * ((i - D) / 10.0f - 4.0f) + 0.2f * (4.0f - (j - D) / 10.0f);
    TGitterSicht g;
    g.Auslenkung = ausl.data();
    g.Verstaerkung = eins.data();
    g.AmplitudeAnzeige = null.data();
    g.Daempfungsrand = D;
    THoehenfeld hf;
    hf.Einrichten(TAbtastung::FuerGitter(80, 80), D, 80, N);
    // Height mode Auslenkung makes the heights follow the plane.
    hf.Auffrischen(g, THoehenfeldAnzeige{TFarbmodus::Blau, THoehenmodus::Auslenkung, 1, 1});
    // Because the surface is a plane, any difference quotient gives exactly 0.3 and 0.2, so the
    // edge samples 0 and 80 are checked alongside inner ones.
    for (int k : {0, 1, 40, 80}) {
        for (int r : {0, 1, 40, 80}) {
            // Slopes are per scene unit: neighbouring lattice columns differ by 0.03 over a tenth
            // of a unit. The y slope is +0.2 because scene y rises as the lattice row falls.
            EXPECT_NEAR(hf.SteigungX(k, r), 0.3f, 1e-3f) << k << " " << r;
            EXPECT_NEAR(hf.SteigungY(k, r), 0.2f, 1e-3f) << k << " " << r;
        }
    }
}

} // namespace
