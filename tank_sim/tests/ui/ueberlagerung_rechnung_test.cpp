// Arithmetic of the superposition tab, without any window.
#include "ui/UeberlagerungsRechnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using R = TUeberlagerungsRechnung;
constexpr double PI = 3.14159265358979;

// The tab's initial state on its 720 × 360 picture.
R Anfang() {
    R r;
    r.MasseBerechnen(720, 360);
    return r;
}

struct FormFall {
    int form;
    double x;
    double erwartet;
};

class WellenFormTest : public ::testing::TestWithParam<FormFall> {};

TEST_P(WellenFormTest, WertWieTabelle) {
    const auto& f = GetParam();
    EXPECT_NEAR(R::WellenForm(f.form, f.x), f.erwartet, 1e-6)
        << "Form " << f.form << " bei " << f.x;
}

// P = trunc(x / 6.283184) decides which period a point is in; the pulses live on even P
// (periodic) or on P = 0, which truncation makes −2π < x < 2π (single pulses).
INSTANTIATE_TEST_SUITE_P(
    AlleFormen, WellenFormTest,
    ::testing::Values(
        FormFall{0, PI / 2, 1.0}, FormFall{0, 3 * PI / 2, -1.0}, FormFall{0, -PI / 2, -1.0},
        // "Puls n. unten (periodisch)": positive half-waves of even periods only
        FormFall{1, PI / 2, 1.0}, FormFall{1, 3 * PI / 2, 0.0}, FormFall{1, 2 * PI + PI / 2, 0.0},
        FormFall{1, 4 * PI + PI / 2, 1.0},
        // "Puls n. oben (periodisch)"
        FormFall{2, 3 * PI / 2, -1.0}, FormFall{2, PI / 2, 0.0},
        FormFall{2, 2 * PI + 3 * PI / 2, 0.0},
        // "Puls u/o (periodisch)": whole even periods
        FormFall{3, 3 * PI / 2, -1.0}, FormFall{3, 2 * PI + PI / 2, 0.0},
        FormFall{3, 4 * PI + 3 * PI / 2, -1.0},
        // "Puls n. unten (1x)": a hump after x = 0 and, by truncation towards
        // zero, a second one before it
        FormFall{4, PI / 2, 1.0}, FormFall{4, -3 * PI / 2, 1.0}, FormFall{4, -PI / 2, 0.0},
        FormFall{4, 2 * PI + PI / 2, 0.0}, FormFall{4, -2 * PI - PI / 2, 0.0},
        // "Puls n. oben (1x)"
        FormFall{5, 3 * PI / 2, -1.0}, FormFall{5, -PI / 2, -1.0},
        FormFall{5, 4 * PI + 3 * PI / 2, 0.0},
        // "Puls u/o (1x)" and "Puls o/u (1x)"
        FormFall{6, PI / 2, 1.0}, FormFall{6, 3 * PI / 2, -1.0}, FormFall{6, 2 * PI + PI / 2, 0.0},
        FormFall{7, PI / 2, -1.0}, FormFall{7, 3 * PI / 2, 1.0}, FormFall{7, 2 * PI + PI / 2, 0.0},
        // "keine Welle" and indices outside the table
        FormFall{8, PI / 2, 0.0}, FormFall{9, PI / 2, 0.0}, FormFall{-1, PI / 2, 0.0}));

struct MassFall {
    int breite, hoehe, art, amplitude1, amplitude2;
    bool transversal;
    int mitte, einheit, oben, unten, rechts;
    double massstab;
};

class MasseTest : public ::testing::TestWithParam<MassFall> {};

TEST_P(MasseTest, LayoutAusDerGroesse) {
    const auto& f = GetParam();
    R r;
    r.art = f.art;
    r.amplitude1 = f.amplitude1;
    r.amplitude2 = f.amplitude2;
    r.Transversal = f.transversal;
    r.MasseBerechnen(f.breite, f.hoehe);
    EXPECT_EQ(r.Links, 5);
    EXPECT_EQ(r.Rechts, f.rechts);
    EXPECT_EQ(r.Mitte, f.mitte);
    EXPECT_EQ(r.Einheit, f.einheit);
    EXPECT_EQ(r.Oben, f.oben);
    EXPECT_EQ(r.Unten, f.unten);
    EXPECT_DOUBLE_EQ(r.Massstab, f.massstab);
}

INSTANTIATE_TEST_SUITE_P(
    Groessen, MasseTest,
    ::testing::Values(
        // 360 high: Mitte 180, (180 − 10)/4 = 42.5 rounds to even 42; 42/10 pixels per unit
        MassFall{720, 360, 0, 10, 10, true, 180, 42, 49, 311, 715, 4.2},
        // superposition fits the larger amplitude
        MassFall{720, 360, 0, 10, 20, true, 180, 42, 49, 311, 715, 2.1},
        // reflection uses amplitude 1 only
        MassFall{720, 360, 1, 10, 20, true, 180, 42, 49, 311, 715, 4.2},
        // 363/2 = 181.5 rounds to even 182, (182 − 10)/4 = 43
        MassFall{400, 363, 2, 43, 5, true, 182, 43, 48, 316, 395, 1.0},
        // 361/2 = 180.5 rounds to 180
        MassFall{400, 361, 0, 21, 1, true, 180, 42, 49, 311, 395, 2.0},
        // longitudinal: not fitted to the height
        MassFall{720, 360, 0, 10, 20, false, 180, 42, 49, 311, 715, 1.0}));

TEST(UeberlagerungsRechnung, PunktePositionen) {
    R r = Anfang();
    // (i − 1)·710/48 rounded, plus 5
    EXPECT_EQ(r.PunktX(1), 5);
    EXPECT_EQ(r.PunktX(2), 20);   // 14.79 → 15
    EXPECT_EQ(r.PunktX(10), 138); // 133.125 → 133
    EXPECT_EQ(r.PunktX(48), 700); // 695.2 → 695
}

TEST(UeberlagerungsRechnung, FrontenErreichenDieReiheErstMitIhrerLaufstrecke) {
    R r = Anfang();
    // Wave 1 runs right: point 48 is reached when trunc(5·t) ≥ 48.
    r.t = 9.5; // front at 47
    r.Berechnen();
    EXPECT_EQ(r.Front(), 47);
    EXPECT_EQ(r.Welle1[48], 0.0);
    // Wave 2 runs left from the right end: point i is 48 − i points from its start.
    EXPECT_NEAR(r.Welle2[1], 42 * std::sin(6.283184 * 0.5 / 12), 1e-9); // 47.5 − 47 = 0.5
    r.t = 9.3;                                                          // front at 46 < 47
    r.Berechnen();
    EXPECT_EQ(r.Welle2[1], 0.0);
    EXPECT_NEAR(r.Welle2[2], 42 * std::sin(6.283184 * 0.5 / 12), 1e-9); // 46.5 − 46

    r.t = 9.7; // 48.5: point 48 reached, half a point behind the front
    r.Berechnen();
    EXPECT_NEAR(r.Welle1[48], 10.870397684688442, 1e-9);
    EXPECT_NEAR(r.Summe[48], r.Welle1[48] + r.Welle2[48], 1e-12);
}

TEST(UeberlagerungsRechnung, NachNeunKommaSechsSekundenSindBeideFrontenDurch) {
    // The animation reaches 9.6 s as a sum of 96 time steps of 0.1 (9.59999999999998);
    // the fronts must nevertheless have crossed all 48 points.
    R r = Anfang();
    for (int n = 0; n < 96; ++n)
        r.t += r.dt;
    r.Berechnen();
    EXPECT_EQ(r.Front(), 48);
    for (int i = 1; i <= 48; ++i) {
        // At 9.6 s wave 1 is at phase k·(48 − i)/12 and wave 2 at k·i/12.
        EXPECT_NEAR(r.Welle1[i], 42 * std::sin(6.283184 * (48 - i) / 12), 1e-6) << i;
        EXPECT_NEAR(r.Welle2[i], 42 * std::sin(6.283184 * i / 12), 1e-6) << i;
    }
    // Just before, wave 1 has not yet reached the last point.
    r.t = 9.59;
    r.Berechnen();
    EXPECT_EQ(r.Front(), 47);
}

struct EndeFall {
    int art;
    double faktor; // sum at the last point as multiple of the incident wave
};

class ReflexionTest : public ::testing::TestWithParam<EndeFall> {};

TEST_P(ReflexionTest, LetzterPunkt) {
    R r = Anfang();
    r.art = GetParam().art;
    r.MasseBerechnen(720, 360);
    // Before the wave arrives the last point rests.
    r.t = 9.0;
    r.Berechnen();
    EXPECT_EQ(r.Summe[48], 0.0);
    // From arrival on the reflected wave cancels (fixed end) or doubles (free end) the incident
    // one there, whatever the time.
    for (int n = 96; n <= 300; ++n) {
        r.t = n * 0.1;
        r.Berechnen();
        EXPECT_NEAR(r.Summe[48], GetParam().faktor * r.Welle1[48], 1e-9) << r.t;
    }
    // 10.3 s: 51.5 points travelled, 3.5 beyond the end; 42·sin(k·3.5/12) incident.
    r.t = 10.3;
    r.Berechnen();
    EXPECT_NEAR(r.Welle1[48], 40.56888884859, 1e-6);
    EXPECT_NEAR(r.Summe[48], GetParam().faktor * 40.56888884859, 1e-6);
    // The reflected wave reaches point 45 only after 2·48 − 45 = 51 points.
    r.t = 10.1; // 50.5
    r.Berechnen();
    EXPECT_EQ(r.Welle2[45], 0.0);
    EXPECT_NE(r.Welle2[47], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Enden, ReflexionTest,
                         ::testing::Values(EndeFall{R::REFLEXION_FEST, 0.0},
                                           EndeFall{R::REFLEXION_FREI, 2.0}));

TEST(UeberlagerungsRechnung, ReflexionBenutztNurWelleEins) {
    R r = Anfang();
    r.art = R::REFLEXION_FREI;
    r.lambda2 = 50;
    r.amplitude2 = 100;
    r.Form2 = 8;
    r.MasseBerechnen(720, 360);
    r.t = 10.3;
    r.Berechnen();
    EXPECT_NEAR(r.Welle2[48], 40.56888884859, 1e-6);
}

TEST(UeberlagerungsRechnung, Schritte) {
    R r = Anfang();
    r.SchrittZurueck(); // "<" at t = 0 does nothing
    EXPECT_EQ(r.t, 0.0);
    r.ZehnZurueck();
    EXPECT_EQ(r.t, 0.0);
    for (int n = 0; n < 5; ++n)
        r.SchrittVor();
    EXPECT_NEAR(r.t, 0.5, 1e-12);
    r.ZehnZurueck(); // "<<" at 0.5 with dt 0.1 ends below zero
    EXPECT_NEAR(r.t, -0.5, 1e-12);
    r.ZehnZurueck();
    r.SchrittZurueck();
    EXPECT_NEAR(r.t, -0.5, 1e-12);
    r.ZehnVor();
    EXPECT_NEAR(r.t, 0.5, 1e-12);
}

TEST(UeberlagerungsRechnung, TaktRechnetVorDemZeitschritt) {
    R r = Anfang();
    r.t = 9.7;
    r.Takt();
    EXPECT_NEAR(r.t, 9.8, 1e-12);
    EXPECT_NEAR(r.Welle1[48], 10.870397684688442, 1e-9); // values of 9.7 s
}

TEST(UeberlagerungsRechnung, LongitudinalOhneHoehenanpassung) {
    R r = Anfang();
    r.Transversal = false;
    r.MasseBerechnen(720, 360);
    r.t = 9.7;
    r.Berechnen();
    EXPECT_NEAR(r.Welle1[48], 10 * std::sin(6.283184 * 0.5 / 12), 1e-9);
}

TEST(UeberlagerungsRechnung, EinzelwellenSichtbarkeit) {
    R r;
    EXPECT_TRUE(r.EinzelwellenZeigen()); // superposition always shows both
    r.Form2 = R::KEINE_WELLE;
    EXPECT_FALSE(r.EinzelwellenZeigen());
    r.Form2 = 0;
    r.Form1 = R::KEINE_WELLE;
    EXPECT_FALSE(r.EinzelwellenZeigen());
    r.Form1 = 0;
    r.art = R::REFLEXION_FEST;
    EXPECT_FALSE(r.EinzelwellenZeigen()); // only on request
    r.EinzelnZeigen = true;
    EXPECT_TRUE(r.EinzelwellenZeigen());
    // Wave 2's (hidden) form box has no say in reflection mode.
    r.Form2 = R::KEINE_WELLE;
    EXPECT_TRUE(r.EinzelwellenZeigen());
    r.Form1 = R::KEINE_WELLE;
    EXPECT_FALSE(r.EinzelwellenZeigen());
}

} // namespace
