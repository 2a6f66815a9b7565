// The hits per column and their classes against the probability distribution.

#include "model/Trefferhistogramm.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace laser;

namespace {

TEST(Trefferhistogramm, KlassenDeckenJedeSpalteEinmal) {
    TLaserModell m;
    TTrefferhistogramm h;
    const struct {
        int breite;
        std::size_t klassen;
    } faelle[] = {{1, 801}, {2, 401}, {9, 89}, {10, 81}, {3, 267}, {801, 1}, {1000, 1}, {0, 801}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("breite " + std::to_string(f.breite));
        const auto klassen = h.Klassen(m, f.breite);
        ASSERT_EQ(klassen.size(), f.klassen);
        int naechste = -Halbbreite;
        double summe = 0;
        for (const TKlasse& k : klassen) {
            EXPECT_EQ(k.ersteSpalte, naechste);
            EXPECT_GE(k.letzteSpalte, k.ersteSpalte);
            EXPECT_LE(k.letzteSpalte - k.ersteSpalte + 1, std::max(f.breite, 1));
            naechste = k.letzteSpalte + 1;
            summe += k.wahrscheinlichkeit;
            EXPECT_EQ(k.treffer, 0);
            EXPECT_EQ(k.haeufigkeit, 0.0);
        }
        EXPECT_EQ(naechste, Halbbreite + 1);
        EXPECT_NEAR(summe, 1.0, 1e-12);
        // One class holds column 0; for odd widths it is centred there.
        for (const TKlasse& k : klassen)
            if (k.ersteSpalte <= 0 && k.letzteSpalte >= 0 && f.breite % 2 == 1 &&
                f.breite <= SchirmBreite) {
                EXPECT_EQ(k.ersteSpalte, -k.letzteSpalte);
                EXPECT_DOUBLE_EQ(k.mitteCm, 0.0);
            }
    }
}

TEST(Trefferhistogramm, HaeufigkeitenAusVonHandGesetztenTreffern) {
    TLaserModell m; // 30 px/cm
    TTrefferhistogramm h;
    // Column i = x - 400: three hits at i = 0, one at i = -400, one at i = 94 (class 10 of
    // width 9: columns 86..94), one outside the screen that is not counted.
    h.Eintragen({{400, 3}, {400, 100}, {400, 229}, {0, 0}});
    h.Eintragen({{494, 7}, {801, 0}, {-1, 0}});
    EXPECT_EQ(h.Treffer(), 5);
    EXPECT_EQ(h.Spalte(0), 3);
    EXPECT_EQ(h.Spalte(-400), 1);
    EXPECT_EQ(h.Spalte(94), 1);
    EXPECT_EQ(h.Spalte(401), 0);
    const auto klassen = h.Klassen(m);
    ASSERT_EQ(klassen.size(), 89u);
    const TKlasse& mitte = klassen[44];
    EXPECT_EQ(mitte.ersteSpalte, -4);
    EXPECT_EQ(mitte.letzteSpalte, 4);
    EXPECT_EQ(mitte.treffer, 3);
    EXPECT_DOUBLE_EQ(mitte.haeufigkeit, 0.6);
    double p = 0;
    for (int i = -4; i <= 4; ++i)
        p += m.VerteilungBei(i);
    EXPECT_DOUBLE_EQ(mitte.wahrscheinlichkeit, p);
    EXPECT_DOUBLE_EQ(klassen[0].haeufigkeit, 0.2);
    EXPECT_EQ(klassen[0].ersteSpalte, -400);
    EXPECT_NEAR(klassen[0].mitteCm, -396.0 / 30.0, 1e-12);
    EXPECT_EQ(klassen[54].ersteSpalte, 86);
    EXPECT_DOUBLE_EQ(klassen[54].haeufigkeit, 0.2);
    EXPECT_NEAR(klassen[54].mitteCm, 3.0, 1e-12);
    h.Zuruecksetzen();
    EXPECT_EQ(h.Treffer(), 0);
    EXPECT_EQ(h.Klassen(m)[44].treffer, 0);
}

TEST(Trefferhistogramm, VieleTrefferNaehernDieVerteilungAn) {
    // Level 11, fixed seed: 40 ticks of 20800 hits. Every class's relative frequency is within
    // 0.002 of its probability (sampling noise sqrt(p / N) is below 3e-4, the truncated
    // sampling table shifts p by less than 0.4 % of itself), and the main maximum's class has
    // the largest share.
    TLaserModell m;
    m.ZufallVonUhr = false;
    m.Zufall.Saeen(3);
    m.Stufe = 11;
    m.Verstaerkung = 6;
    m.StufeEinrichten();
    TTrefferhistogramm h;
    for (int t = 0; t < 40; ++t) {
        m.Takt();
        h.Eintragen(m.TaktTreffer());
    }
    ASSERT_EQ(h.Treffer(), 40 * 20800);
    const auto klassen = h.Klassen(m);
    double summe = 0;
    std::size_t groesste = 0;
    for (std::size_t k = 0; k < klassen.size(); ++k) {
        EXPECT_NEAR(klassen[k].haeufigkeit, klassen[k].wahrscheinlichkeit, 0.002) << k;
        summe += klassen[k].haeufigkeit;
        if (klassen[k].haeufigkeit > klassen[groesste].haeufigkeit) groesste = k;
    }
    EXPECT_NEAR(summe, 1.0, 1e-12);
    EXPECT_EQ(groesste, 44u);
}

} // namespace
