// Sampled hits against the distributions they are drawn from (chi-square with a fixed seed), and
// the bounded samplers.

#include "Aufzeichner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {
// Probability of each proposed bin -199..198 (index x + 199) for a hit.
using TWahrscheinlichkeit = std::array<double, 398>;

TWahrscheinlichkeit normiert(const std::array<int32_t, 401>& v) {
    TWahrscheinlichkeit p{};
    double s = 0;
    for (int x = -199; x <= 198; ++x)
        s += std::max(v[x + 200], 0);
    for (int x = -199; x <= 198; ++x)
        p[x + 199] = std::max(v[x + 200], 0) / s;
    return p;
}

// Share of the particles that pass slit 1: the aim points a = -160..159 are equally likely, the
// path crosses the aperture at (zq - 300) / (zq + 300) a, rounded.
double anteil_spalt1(const TLaboraufbau& L) {
    const double bruch = (L.Quelle.Schusspunkt_z() - 300.0) / (L.Quelle.Schusspunkt_z() + 300.0);
    int eins = 0, alle = 0;
    for (int a = -160; a <= 159; ++a) {
        const int32_t xa = static_cast<int32_t>(std::nearbyint(bruch * a));
        if (!L.Blende.Durchlass(xa)) continue;
        ++alle;
        eins += xa > 0;
    }
    return double(eins) / alle;
}

// Expected share of each bin: registered particles (weight Gewicht_registriert) from the
// pattern of their slit, the others from the interference pattern.
TWahrscheinlichkeit erwartet(const TLaboraufbau& L) {
    const TVersuch& v = L.Versuch;
    const double g = v.Gewicht_registriert, q = anteil_spalt1(L);
    TWahrscheinlichkeit p{};
    const TWahrscheinlichkeit a = g > 0 ? normiert(v.Verteilung_A) : p;
    const TWahrscheinlichkeit b = g > 0 ? normiert(v.Verteilung_B) : p;
    const TWahrscheinlichkeit i = g < 1 ? normiert(v.Verteilung_I) : p;
    for (int k = 0; k < 398; ++k)
        p[k] = g * (q * a[k] + (1 - q) * b[k]) + (1 - g) * i[k];
    return p;
}

// Pearson's chi-square of the histogram against p; bins expecting fewer than 5 hits are pooled.
// Returns chi-square and sets the degrees of freedom.
double chi_quadrat(const std::array<int32_t, 401>& h, const TWahrscheinlichkeit& p, int& fg) {
    const double n = std::accumulate(h.begin(), h.end(), 0.0);
    double chi = 0, rest_e = 0, rest_o = 0;
    int klassen = 0;
    for (int x = -199; x <= 198; ++x) {
        const double e = n * p[x + 199];
        const double o = h[x + 200];
        if (e < 5) {
            rest_e += e;
            rest_o += o;
            continue;
        }
        chi += (o - e) * (o - e) / e;
        ++klassen;
    }
    if (rest_e > 0) {
        chi += (rest_o - rest_e) * (rest_o - rest_e) / rest_e;
        ++klassen;
    } else if (rest_o > 0) {
        chi += 1e9; // hits where none may land
    }
    fg = klassen - 1;
    return chi;
}

struct TStatistikfall {
    const char* name;
    std::function<void(TLaboraufbau&)> aufbau;
};

class Stichprobe : public ::testing::TestWithParam<TStatistikfall> {};
} // namespace

TEST_P(Stichprobe, TrefferFolgenDerVerteilung) {
    TLaborMitFakes t;
    GetParam().aufbau(t.L);
    t.L.Versuch.Zufall.seed(20261215);
    t.L.Versuch.Speed_beginnen();
    for (int i = 0; i < 200; ++i)
        t.L.Versuch.Schuss(); // 30200 hits
    ASSERT_EQ(t.L.Versuch.Schusszahl, 200 * 151);
    ASSERT_FALSE(t.L.Versuch.Voll);

    int fg = 0;
    const double chi = chi_quadrat(t.L.Versuch.Histogramm, erwartet(t.L), fg);
    ASSERT_GT(fg, 10);
    // Generous: for these degrees of freedom a ratio of 1.5 lies far in the tail.
    EXPECT_LT(chi / fg, 1.5) << GetParam().name << ": chi2 " << chi << " dof " << fg;

    // The test has teeth: the same hits against a flat distribution fail by far.
    TWahrscheinlichkeit flach{};
    flach.fill(1.0 / 398);
    int fg2 = 0;
    EXPECT_GT(chi_quadrat(t.L.Versuch.Histogramm, flach, fg2), 10.0 * fg2);
}

INSTANTIATE_TEST_SUITE_P(
    Aufbauten, Stichprobe,
    ::testing::Values(
        TStatistikfall{"Elektronen_Doppelspalt", [](TLaboraufbau&) {}},
        TStatistikfall{"Elektronen_Lampe", [](TLaboraufbau& L) { L.Lampe.Schalten(true); }},
        TStatistikfall{"Kugeln", [](TLaboraufbau& L) { L.Versuch.Teilchentyp_setzen(0); }},
        TStatistikfall{"Helium_Einzelspalt",
                       [](TLaboraufbau& L) {
                           L.Versuch.Teilchentyp_setzen(7);
                           L.Blende.Spalt_setzen(2, false);
                           L.Versuch.Verteilungen_berechnen();
                       }},
        TStatistikfall{"Myonen_Lampe_halb",
                       [](TLaboraufbau& L) {
                           L.Versuch.Teilchentyp_setzen(4);
                           L.Lampe.Intensitaet = 50;
                           L.Lampe.Schalten(true);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stichprobe, AnteilRegistrierterTrefferMitLampe) {
    // Electrons 600/700 nm, 750 nm lamp at 85 %: a particle meets a photon with 0.85 and is then
    // registered with f = 0.541667; the photon flashes count the first.
    TLaborMitFakes t;
    t.L.Lampe.Schalten(true);
    t.L.Versuch.Zufall.seed(99);
    for (int i = 0; i < 2000; ++i)
        t.L.Versuch.Schuss();
    const double anteil = t.Zeichner.Photonen.size() / 2000.0;
    EXPECT_NEAR(anteil, 0.85, 4 * std::sqrt(0.85 * 0.15 / 2000)); // four standard deviations
}

// Fault: the interfering-hit sampler searched without limit; with no positive bin in
// Verteilung_I it never returned.
TEST(Sampler, InterferenzOhnePositivesBinWirdNeuBerechnet) {
    TLaborMitFakes t;
    t.L.Versuch.Verteilung_I.fill(0); // as if never computed for this set-up
    t.L.Versuch.Schuss();
    EXPECT_EQ(t.L.Versuch.Schusszahl, 1);
    EXPECT_EQ(t.L.Versuch.Verteilung_I[200], 360); // the double-slit pattern again
}

TEST(Sampler, UnsichtbaresMusterEndetTrotzdem) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(4);
    t.L.Blende.Spaltabstand_setzen(200);
    t.L.Blende.Spaltbreite_setzen(100);
    t.L.Blende.Spalt_setzen(2, false);
    t.L.Blende.Spalte_setzen();
    t.L.Schirm.Zoom_setzen(100000); // pattern 2000 bins beside the screen: all bins 0
    ASSERT_TRUE(t.L.Versuch.Zoomhinweis);
    ASSERT_EQ(*std::max_element(t.L.Versuch.Verteilung_I.begin(), t.L.Versuch.Verteilung_I.end()),
              0);
    for (int i = 0; i < 20; ++i)
        t.L.Versuch.Schuss();
    EXPECT_EQ(t.L.Versuch.Schusszahl, 20);
    int summe = 0;
    for (int x = -196; x <= 196; ++x)
        summe += t.L.Versuch.Histogramm[x + 200];
    EXPECT_EQ(summe, 20); // anywhere on the visible screen
}

TEST(Sampler, EinzigesPositivesBinWirdGetroffen) {
    TLaborMitFakes t;
    auto& v = t.L.Versuch;
    v.Verteilung_I.fill(0);
    v.Verteilung_I[250] = 1; // acceptance 1 / (398 * 400) per proposal
    for (int i = 0; i < 5; ++i)
        v.Schuss();
    EXPECT_EQ(v.Histogramm[250], 5);
}

TEST(Sampler, RegistrierteTrefferFallenNach500VersuchenZurueck) {
    TLaborMitFakes t;
    auto& v = t.L.Versuch;
    // Gap 900 nm, lamp 380 nm at 100 %: every particle is registered.
    t.L.Blende.Spaltabstand_setzen(1000);
    t.L.Blende.Spaltbreite_setzen(100);
    t.L.Blende.Spalte_setzen();
    t.L.Lampe.Intensitaet = 100;
    t.L.Lampe.Lichtwellenlaenge = 380;
    t.L.Lampe.Schalten(true);
    ASSERT_FLOAT_EQ(v.Gewicht_registriert, 1.0f);
    v.Verteilungen_berechnen(true, true, 750, 85, t.L.Quelle.Wellenlaenge, 1000, 100);
    const auto muster = v.Verteilung_I; // a double-slit pattern to fall back on
    v.Verteilungen_berechnen();
    v.Verteilung_I = muster;
    v.Verteilung_A.fill(0);
    v.Verteilung_B.fill(0);
    for (int i = 0; i < 200; ++i)
        v.Schuss();
    for (int x = -200; x <= 200; ++x) {
        if (v.Histogramm[x + 200] > 0) {
            EXPECT_GT(muster[x + 200], 0) << x;
        }
    }
    EXPECT_EQ(v.Schusszahl, 200);
}

// The pattern of each slit stands mostly beside the screen: a registered particle lands by it
// only when one of 499 uniform proposals (envelope 400) is taken, else by the interference
// pattern. The hits must follow that mixture.
TEST(Sampler, RegistrierteTrefferNebenDemSchirmFolgenDerMischung) {
    TLaborMitFakes t;
    TLaboraufbau& L = t.L;
    L.Versuch.Teilchentyp_setzen(9); // caesium atoms
    L.Blende.Spaltabstand_setzen(200);
    L.Blende.Spaltbreite_setzen(10);
    L.Blende.Spalte_setzen();
    L.Lampe.Intensitaet_setzen(100);
    L.Lampe.Schalten(true);
    L.Schirm.Zoom_setzen(10000);
    TVersuch& v = L.Versuch;
    ASSERT_FALSE(v.Zoomhinweis);
    ASSERT_FLOAT_EQ(v.Gewicht_registriert, 1.0f);
    v.Zufall.seed(777);
    v.Speed_beginnen();
    for (int i = 0; i < 150; ++i)
        v.Schuss(); // 22650 hits
    ASSERT_FALSE(v.Voll);

    const auto genommen = [](const std::array<int32_t, 401>& m) {
        double s = 0;
        for (int x = -199; x <= 198; ++x)
            s += std::clamp(m[x + 200], 0, 400);
        return 1 - std::pow(1 - s / (398.0 * 400.0), 499);
    };
    const double pa = genommen(v.Verteilung_A), pb = genommen(v.Verteilung_B);
    ASSERT_LT(pa, 0.5); // most registered particles fall back
    ASSERT_GT(pa, 0.05);
    const double q = anteil_spalt1(L);
    const TWahrscheinlichkeit a = normiert(v.Verteilung_A), b = normiert(v.Verteilung_B),
                              i = normiert(v.Verteilung_I); // computed by the first fallback
    TWahrscheinlichkeit p{}, ohne_rueckfall{};
    for (int k = 0; k < 398; ++k) {
        p[k] = q * (pa * a[k] + (1 - pa) * i[k]) + (1 - q) * (pb * b[k] + (1 - pb) * i[k]);
        ohne_rueckfall[k] = q * a[k] + (1 - q) * b[k];
    }
    int fg = 0;
    const double chi = chi_quadrat(v.Histogramm, p, fg);
    ASSERT_GT(fg, 10);
    EXPECT_LT(chi / fg, 1.5) << "chi2 " << chi << " dof " << fg;
    int fg2 = 0;
    EXPECT_GT(chi_quadrat(v.Histogramm, ohne_rueckfall, fg2), 10.0 * fg2);
}
