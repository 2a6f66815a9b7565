// The level table: every number of the four tables, checked row by row.

#include "model/Konstanten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace laser;

namespace {

// Copies the tail of a seven-entry table from index von onwards, so von = 2 yields the five
// entries at positions 2..6 and von = 1 the six at positions 1..6; the result can be compared with
// a brace list through EXPECT_EQ.
template <typename T> std::vector<T> Positionen(const std::array<T, 7>& a, int von) {
    return std::vector<T>(a.begin() + von, a.end());
}

// Expected values for one level of type 1, the single particles; bildzahl and fleckform hold only
// positions 2..6, because the test compares them through Positionen(…, 2).
struct TTeilchenZeile {
    int stufe;
    const char* name;
    int teilchenzahl;
    int proSchub;
    int takteJeSchub;
    std::vector<int> bildzahl;  // positions 2..6
    std::vector<int> fleckform; // positions 2..6
};

// Levels 1 to 6, in rising particle count; the shape code 5 moves to fewer positions as the count
// grows, until level 6 uses shape 1 throughout.
const TTeilchenZeile TeilchenStufen[] = {
    {1, "Teilchen1", 1, 1, 7, {10, 10, 10, 10, 10}, {2, 2, 5, 5, 5}},
    {2, "Teilchen5", 5, 1, 2, {12, 12, 12, 12, 12}, {2, 2, 2, 5, 5}},
    {3, "Teilchen10", 10, 1, 1, {11, 11, 11, 11, 11}, {2, 2, 2, 2, 5}},
    {4, "Teilchen50", 50, 5, 1, {10, 10, 10, 10, 10}, {1, 1, 2, 2, 2}},
    {5, "Teilchen200", 200, 20, 1, {10, 10, 10, 10, 10}, {1, 1, 1, 1, 2}},
    {6, "Teilchen1000", 1000, 90, 1, {10, 10, 10, 10, 10}, {1, 1, 1, 1, 1}},
};

// Each row's level number is used directly as the index into Intensitaeten, so the table must keep
// level n at index n. The brightness tail is the same for all six levels and is therefore written
// once here, not per row.
TEST(Konstanten, EinzelneTeilchen) {
    for (const auto& z : TeilchenStufen) {
        SCOPED_TRACE(z.stufe);
        const TIntDef& e = Intensitaeten[std::size_t(z.stufe)];
        EXPECT_EQ(e.Name, z.name);
        EXPECT_EQ(e.Typ, 1);
        EXPECT_EQ(e.Teilchenzahl, z.teilchenzahl);
        EXPECT_EQ(e.Intervall, 100);
        EXPECT_EQ(e.ProSchub, z.proSchub);
        EXPECT_EQ(e.TakteJeSchub, z.takteJeSchub);
        EXPECT_EQ(Positionen(e.Bildzahl, 2), z.bildzahl);
        EXPECT_EQ(Positionen(e.Fleckform, 2), z.fleckform);
        EXPECT_EQ(Positionen(e.Helligkeit, 2), (std::vector<double>{0.3, 0.47, 0.64, 0.8, 0.97}));
    }
}

// Expected values for the dimmed levels of type 2, which carry a weight and a base brightness per
// position in place of spot shapes.
struct TGedimmtZeile {
    int stufe;
    const char* name;
    int teilchenzahl;
    int proSchub;
    double gewicht;
    std::vector<int> bildzahl;
    std::vector<double> grundhelligkeit;
};

// Level 8 is the only row here whose picture count at position 6 differs (12 instead of 10).
const TGedimmtZeile GedimmtStufen[] = {
    {7, "Teilchen5000", 5000, 270, 0.22, {10, 10, 10, 10, 10}, {0.3, 0.47, 0.64, 0.8, 0.97}},
    {8, "Teilchen20000", 20000, 810, 0.38, {10, 10, 10, 10, 12}, {0.26, 0.43, 0.59, 0.76, 0.92}},
    {9, "Teilchen100000", 100000, 2430, 0.55, {10, 10, 10, 10, 10}, {0.22, 0.39, 0.55, 0.71, 0.87}},
    {10, "Teilchen500000", 500000, 7280, 0.71, {10, 10, 10, 10, 10}, {0.18, 0.34, 0.5, 0.66, 0.82}},
    {11, "EinPikowatt", 3000000, 20800, 0.88, {10, 10, 10, 10, 10}, {0.14, 0.29, 0.45, 0.61, 0.77}},
};

// The doubles are compared exactly with EXPECT_EQ. This holds only while the table and the test
// write the same decimal literals, so a recomputed value would fail even when it is close.
TEST(Konstanten, GedimmteTreffer) {
    for (const auto& z : GedimmtStufen) {
        SCOPED_TRACE(z.stufe);
        const TIntDef& e = Intensitaeten[std::size_t(z.stufe)];
        EXPECT_EQ(e.Name, z.name);
        EXPECT_EQ(e.Typ, 2);
        EXPECT_EQ(e.Teilchenzahl, z.teilchenzahl);
        EXPECT_EQ(e.Intervall, 100);
        EXPECT_EQ(e.ProSchub, z.proSchub);
        EXPECT_EQ(e.Gewicht, z.gewicht);
        EXPECT_EQ(Positionen(e.Bildzahl, 2), z.bildzahl);
        EXPECT_EQ(Positionen(e.Grundhelligkeit, 2), z.grundhelligkeit);
        EXPECT_EQ(Positionen(e.Anteil, 2), (std::vector<double>{0.1, 0.25, 0.4, 0.55, 0.7}));
    }
}

// Expected values for the speckled levels of type 3: the power in watts, the texts shown for it,
// and the parameters that vary per level.
struct TRauschZeile {
    int stufe;
    const char* name;
    const char* leistungText;
    const char* energieText;
    double leistung;
    double trefferwahrscheinlichkeit;
    double abdunklung;
    int faktor;
    std::vector<double> helligkeit;
};

// From row to row the power grows by a factor of 100, the hit probability falls by 0.15, and both
// the darkening and the factor rise.
const TRauschZeile RauschStufen[] = {
    {12,
     "100Pikowatt",
     "100 Pikowatt",
     "6.2*10^8",
     1e-10,
     0.98,
     0.45,
     1800,
     {0.11, 0.27, 0.42, 0.58, 0.74}},
    {13,
     "10Nanowatt",
     "10 Nanowatt",
     "6.2*10^10",
     1e-8,
     0.83,
     0.62,
     2250,
     {0.12, 0.29, 0.45, 0.62, 0.78}},
    {14,
     "EinMikrowatt",
     "1 Mikrowatt",
     "6.2*10^12",
     1e-6,
     0.68,
     0.8,
     2700,
     {0.12, 0.3, 0.47, 0.65, 0.82}},
};

// Basis 2.0, Schwelle 15 and Intervall 100 are checked as fixed values shared by all three
// speckled levels.
TEST(Konstanten, GekoerntesMuster) {
    for (const auto& z : RauschStufen) {
        SCOPED_TRACE(z.stufe);
        const TIntDef& e = Intensitaeten[std::size_t(z.stufe)];
        EXPECT_EQ(e.Name, z.name);
        EXPECT_EQ(e.Typ, 3);
        EXPECT_EQ(e.LeistungText, z.leistungText);
        EXPECT_EQ(e.EnergieText, z.energieText);
        EXPECT_EQ(e.Leistung, z.leistung);
        EXPECT_EQ(e.Trefferwahrscheinlichkeit, z.trefferwahrscheinlichkeit);
        EXPECT_EQ(e.Abdunklung, z.abdunklung);
        EXPECT_EQ(e.Basis, 2.0);
        EXPECT_EQ(e.Faktor, z.faktor);
        EXPECT_EQ(e.Schwelle, 15);
        EXPECT_EQ(e.Intervall, 100);
        EXPECT_EQ(Positionen(e.Helligkeit, 2), z.helligkeit);
    }
}

// Levels 15 to 17 are each checked on their own. The two type 4 levels compare brightness from
// position 1 (six values, level 15 starting at 0), while level 17 of type 5 gets no brightness
// check.
TEST(Konstanten, GlattesMusterUndVolleLeistung) {
    const TIntDef& s15 = Intensitaeten[15];
    EXPECT_EQ(s15.Name, "100Mikrowatt");
    EXPECT_EQ(s15.Typ, 4);
    EXPECT_EQ(s15.LeistungText, "100 Mikrowatt");
    EXPECT_EQ(s15.EnergieText, "6.2*10^14");
    EXPECT_EQ(s15.Leistung, 1e-4);
    EXPECT_EQ(Positionen(s15.Helligkeit, 1), (std::vector<double>{0, 0.14, 0.32, 0.5, 0.68, 0.86}));

    const TIntDef& s16 = Intensitaeten[16];
    EXPECT_EQ(s16.Name, "10Milliwatt");
    EXPECT_EQ(s16.Typ, 4);
    EXPECT_EQ(s16.LeistungText, "10 Milliwatt");
    EXPECT_EQ(s16.EnergieText, "6.2*10^16");
    EXPECT_EQ(s16.Leistung, 0.01);
    EXPECT_EQ(Positionen(s16.Helligkeit, 1),
              (std::vector<double>{0.15, 0.3, 0.45, 0.6, 0.75, 0.9}));

    const TIntDef& s17 = Intensitaeten[17];
    EXPECT_EQ(s17.Name, "EinWatt");
    EXPECT_EQ(s17.Typ, 5);
    EXPECT_EQ(s17.LeistungText, "1 Watt");
    EXPECT_EQ(s17.EnergieText, "6.2*10^18");
    EXPECT_EQ(s17.Leistung, 1.0);
}

// The loop covers every level from StufeMin to StufeMax, including level 0 if StufeMin allows it,
// not just the rows listed above.
TEST(Konstanten, TexteHoechstensFuenfzehnZeichen) {
    for (int s = StufeMin; s <= StufeMax; ++s) {
        const TIntDef& e = Intensitaeten[std::size_t(s)];
        EXPECT_LE(e.Name.size(), 15u) << s;
        EXPECT_LE(e.LeistungText.size(), 15u) << s;
        EXPECT_LE(e.EnergieText.size(), 15u) << s;
    }
}

} // namespace
