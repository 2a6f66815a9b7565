// Standard views, the perspective control's corner zones and turning steps, and the
// program-wide state.

#include "model/Ansichten.h"
#include "model/Kursschnittstelle.h"
#include "model/Programmzustand.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

// Every row fits a step that falls from 28 to 2 for positions below 51, is 0 over the dead band
// 51..59, runs from -2 to -28 between 60 and 110, and is 0 again beyond 110. The vertical table
// below mirrors this with opposite signs and a wider dead band, 41..69.
TEST(Drehschritt, HorizontalNachDesignpunkt) {
    // (g, step): 27.5 -> 28, 2.5 -> 2, 12.5 -> 12, 7.5 -> 8 are the ties to even.
    const std::vector<std::pair<int, int>> faelle = {
        {0, 28},  {10, 22}, {20, 18}, {30, 12},  {40, 8},   {50, 2},  {51, 0},
        {55, 0},  {59, 0},  {60, -2}, {80, -12}, {110, -28}, {111, 0}, {500, 0}};
    for (auto [g, h] : faelle)
        EXPECT_EQ(Drehschritt_horizontal(g), h) << "g = " << g;
}

TEST(Drehschritt, VertikalNachDesignpunkt) {
    const std::vector<std::pair<int, int>> faelle = {
        {0, -28}, {40, -8}, {41, 0}, {55, 0}, {69, 0}, {70, 8}, {80, 12}, {110, 28}, {111, 0}};
    for (auto [m, v] : faelle)
        EXPECT_EQ(Drehschritt_vertikal(m), v) << "m = " << m;
    // Presses outside the control stay finite and keep their direction.
    EXPECT_GT(Drehschritt_horizontal(-1000000), 0);
    // Positions past 110 give 0, but a press far below 0 keeps the sign of the g = 0 and m = 0
    // rows.
    EXPECT_LT(Drehschritt_vertikal(-1000000), 0);
}

// Skaliert multiplies the size by the factor and rounds to the nearest integer, halves to even.
// 0.78125 and 1.5625 are the factors 800/1024 and 1600/1024 used below.
TEST(Skaliert, RundetHalbeZurGeradenZahl) {
    EXPECT_EQ(Skaliert(1.0, 512), 512);
    EXPECT_EQ(Skaliert(0.78125, 512), 400);
    EXPECT_EQ(Skaliert(0.78125, 25), 20);    // 19.53
    EXPECT_EQ(Skaliert(0.5, 5), 2);          // 2.5
    EXPECT_EQ(Skaliert(0.5, 7), 4);          // 3.5
    EXPECT_EQ(Skaliert(1.5625, 110), 172);   // 171.875
    EXPECT_EQ(Skaliert(0.78125, 60), 47);    // 46.875
}

// Every row fits four tests taken in this order: zone 1 when a + b < limit, zone 2 when (110 - a)
// + b < limit, zone 3 when a + (110 - b) < limit, zone 4 when 220 - a - b < limit, else 0. For
// (200, 0), zone 2 holds (-90 + 0 < 50) and so does zone 4 (220 - 200 = 20), so 2 is returned.
TEST(Eckzone, EckenUndRingBeiFaktorEins) {
    // (a, b, zone with limit 50, zone with limit 60)
    const std::vector<std::tuple<int, int, int, int>> faelle = {
        {0, 0, 1, 1},     {24, 25, 1, 1},   {25, 25, 0, 1},   {29, 30, 0, 1},   {30, 30, 0, 0},
        {110, 0, 2, 2},   {85, 24, 2, 2},   {85, 25, 0, 2},   {80, 30, 0, 0},
        {0, 110, 3, 3},   {24, 85, 3, 3},   {25, 85, 0, 3},   {30, 80, 0, 0},
        {110, 110, 4, 4}, {85, 86, 4, 4},   {85, 85, 0, 4},   {80, 80, 0, 0},
        {55, 55, 0, 0},   {55, 0, 0, 1},    {0, 55, 0, 1},    {55, 5, 0, 0},
        // Outside the control two corners can hold: the first in table order wins.
        {200, 0, 2, 2},   {0, 200, 3, 3}};
    for (auto [a, b, z50, z60] : faelle) {
        EXPECT_EQ(Eckzone(a, b, 1.0, 50), z50) << a << "," << b;
        EXPECT_EQ(Eckzone(a, b, 1.0, 60), z60) << a << "," << b;
    }
}

// The same rule applies with every constant passed through Skaliert. For (48, 0), 86 - 48 = 38 <
// 39 gives zone 2. For (47, 0) the sum is 39, which only the scaled limit 47 accepts.
TEST(Eckzone, EckenUndRingBei800Pixeln) {
    // Faktor 800/1024: Skaliert(50) = 39, Skaliert(60) = 47, Skaliert(110) = 86,
    // Skaliert(220) = 172.
    const double f = 0.78125;
    const std::vector<std::tuple<int, int, int, int>> faelle = {
        {19, 19, 1, 1}, {20, 19, 0, 1}, {23, 23, 0, 1}, {24, 23, 0, 0},
        {86, 0, 2, 2},  {48, 0, 2, 2},  {47, 0, 0, 2},  {39, 0, 0, 1},  {40, 7, 0, 0},
        {0, 86, 3, 3},  {0, 48, 3, 3},  {0, 47, 0, 3},  {0, 39, 0, 1},  {7, 40, 0, 0},
        {86, 86, 4, 4}, {67, 67, 4, 4}, {66, 67, 0, 4}, {62, 63, 0, 0},
        {43, 43, 0, 0}};
    for (auto [a, b, z50, z60] : faelle) {
        EXPECT_EQ(Eckzone(a, b, f, 50), z50) << a << "," << b;
        EXPECT_EQ(Eckzone(a, b, f, 60), z60) << a << "," << b;
    }
    // Wild presses give no overflow.
    EXPECT_EQ(Eckzone(2147483647, 2147483647, f, 50), 4);
    EXPECT_EQ(Eckzone(-2147483647 - 1, -2147483647 - 1, f, 50), 1);
}

TEST(Ansichtsmitte, Bildschirm1024) {
    // (view, Mitte_x, Mitte_y) around the picture centre (512, 384).
    const std::vector<std::tuple<int, int, int>> faelle = {
        {1, 512, 384}, {2, 420, 435}, {3, 461, 374}, {4, 604, 353},
        {-1, 512, 384}, {-2, 420, 435}, {-3, 461, 374}, {-4, 604, 353}};
    for (auto [a, x, y] : faelle) {
        const TMitte m = Ansichtsmitte(a, 512, 384, 1024);
        EXPECT_EQ(m.x, x) << a;
        EXPECT_EQ(m.y, y) << a;
    }
}

TEST(Ansichtsmitte, Bildschirm1600FensterUndVollbild) {
    // Window mode on a 1600 screen: the offsets follow the screen, the centre the 1024 window.
    // 0.09 W = 144, 0.05 W = 80, 0.01 W = 16, 0.03 W = 48.
    const std::vector<std::tuple<int, int, int>> fenster = {
        {1, 512, 384}, {2, 368, 464}, {3, 432, 368}, {4, 656, 336}, {-2, 368, 464}};
    for (auto [a, x, y] : fenster) {
        const TMitte m = Ansichtsmitte(a, 512, 384, 1600);
        EXPECT_EQ(m.x, x) << a;
        EXPECT_EQ(m.y, y) << a;
    }
    // Full screen: Faktor 1.5625 moves the picture centre to (800, 600).
    const int bx = Skaliert(1.5625, 512), by = Skaliert(1.5625, 384);
    ASSERT_EQ(bx, 800);
    ASSERT_EQ(by, 600);
    // View 4 gives 800 + 144 = 944 and 600 - 48 = 552.
    const TMitte m = Ansichtsmitte(4, bx, by, 1600);
    EXPECT_EQ(m.x, 944);
    EXPECT_EQ(m.y, 552);
}

TEST(Ansichtsmitte, HalbeZurGeradenZahlUndUnbekannteAnsicht) {
    // 0.05 * 1010 = 50.5 -> 50 and 0.05 * 1030 = 51.5 -> 52; 0.01 W = 10.1 / 10.3 -> 10.
    EXPECT_EQ(Ansichtsmitte(3, 512, 384, 1010).x, 462);
    EXPECT_EQ(Ansichtsmitte(3, 512, 384, 1030).x, 460);
    EXPECT_EQ(Ansichtsmitte(3, 512, 384, 1030).y, 374);
    // Numbers outside ±1..±4 leave the centre unchanged. This includes the lowest int, whose
    // negation does not fit an int.
    for (int a : {0, 5, -5, 100, -2147483647 - 1}) {
        const TMitte m = Ansichtsmitte(a, 512, 384, 1024);
        EXPECT_EQ(m.x, 512) << a;
        EXPECT_EQ(m.y, 384) << a;
    }
}

// Both signs of a view number give the same angles, and any number outside ±1..±4 gets view 3's
// angles.
TEST(Standardansicht, WinkelDerVierAnsichten) {
    const std::vector<std::tuple<int, int, int>> faelle = {
        {1, -90, 0}, {2, 0, 90}, {3, -35, 12}, {4, 140, 8},
        {-1, -90, 0}, {-2, 0, 90}, {-3, -35, 12}, {-4, 140, 8},
        {0, -35, 12}, {7, -35, 12}};
    for (auto [a, z, x] : faelle) {
        const TStandardansicht s = Standardansicht(a);
        EXPECT_EQ(s.drehwinkel_z, z) << a;
        EXPECT_EQ(s.drehwinkel_x, x) << a;
    }
}

TEST(Programmzustand, StartwerteUndEinzigeInstanz) {
    // A default-constructed state is checked here. Programm() returns the same shared object, at
    // the same address, on every call.
    const TProgrammzustand p;
    EXPECT_FALSE(p.Rueckstellung);
    EXPECT_TRUE(p.Kurs_moeglich);
    EXPECT_FALSE(p.Lehrgang_aktiv);
    EXPECT_EQ(p.Benutzername, "");
    EXPECT_EQ(p.Sprache, "Deutsch");
    EXPECT_EQ(p.Schriftart, "Liberation Sans");
    EXPECT_FALSE(p.Farbarm);
    EXPECT_EQ(p.Dateiname, "*.zmk");
    EXPECT_TRUE(p.Fenstermodus);
    EXPECT_EQ(&Programm(), &Programm());
}

TEST(Programmzustand, KursOhneAssistentFuehrtDenProgrammweitenSchalter) {
    // Every test in the process shares Programm(), so the old switch is saved here and restored at
    // the end.
    const bool vorher = Programm().Lehrgang_aktiv;
    TKursschnittstelle kurs;
    kurs.Lehrgang_aktiv_setzen(true);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_TRUE(kurs.Lehrgang_aktiv());
    // kurs sees a direct write to the program-wide switch at once, so it reads that value rather
    // than a value of its own.
    Programm().Lehrgang_aktiv = false;
    EXPECT_FALSE(kurs.Lehrgang_aktiv());
    Programm().Lehrgang_aktiv = vorher;
}
