// The generator: ranges, uniformity, reproducible seeds.

#include "model/Zufall.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace laser;

namespace {

TEST(Zufall, GanzzahlenImBereichUndGleichverteilt) {
    // 7 values, 70000 draws: each count 10000 with a standard deviation of 93; 5 % is > 5 sigma.
    TZufall z(3);
    std::array<int, 7> anzahl{};
    for (int k = 0; k < 70000; ++k) {
        const int r = z.Ganzzahl(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++anzahl[std::size_t(r)];
    }
    for (int n : anzahl)
        EXPECT_NEAR(n, 10000, 500);
    EXPECT_EQ(z.Ganzzahl(1), 0);
    EXPECT_EQ(z.Ganzzahl(0), 0); // no division by zero, no endless loop
}

TEST(Zufall, PaareUnabhaengigUndImBereich) {
    // Column and row of one draw: each of the 3 x 5 combinations about equally often.
    TZufall z(11);
    std::array<int, 15> anzahl{};
    for (int k = 0; k < 75000; ++k) {
        int a = -1, b = -1;
        z.Ganzzahlpaar(3, 5, a, b);
        ASSERT_TRUE(a >= 0 && a < 3 && b >= 0 && b < 5);
        ++anzahl[std::size_t(a * 5 + b)];
    }
    for (int n : anzahl)
        EXPECT_NEAR(n, 5000, 350);
    int a = -1, b = -1;
    z.Ganzzahlpaar(99618, 230, a, b);
    EXPECT_TRUE(a >= 0 && a < 99618 && b >= 0 && b < 230);
}

TEST(Zufall, ReelleZahlenZwischenNullUndEins) {
    TZufall z(5);
    double summe = 0;
    for (int k = 0; k < 100000; ++k) {
        const double q = z.Reell();
        ASSERT_GE(q, 0.0);
        ASSERT_LT(q, 1.0);
        summe += q;
    }
    EXPECT_NEAR(summe / 100000, 0.5, 0.005);
}

TEST(Zufall, GleicherStartwertGleicheFolge) {
    TZufall a(99), b(99), c(100);
    std::vector<int> fa, fb, fc;
    for (int k = 0; k < 20; ++k) {
        fa.push_back(a.Ganzzahl(1000));
        fb.push_back(b.Ganzzahl(1000));
        fc.push_back(c.Ganzzahl(1000));
    }
    EXPECT_EQ(fa, fb);
    EXPECT_NE(fa, fc);
}

TEST(Zufall, StufeEinrichtenSaetVonDerUhr) {
    // With clock seeding (the program's setting) two models seeded alike draw different
    // pictures after StufeEinrichten; without it they draw the same.
    for (bool uhr : {false, true}) {
        TLaserModell a, b;
        for (TLaserModell* m : {&a, &b}) {
            m->ZufallVonUhr = uhr;
            m->Zufall.Saeen(1);
            m->Stufe = 10;
            m->Verstaerkung = 6;
            m->StufeEinrichten();
            m->Takt();
        }
        EXPECT_EQ(a.Schirmbild == b.Schirmbild, !uhr);
    }
}

} // namespace
