// Aperture model with its slit invariants, and the lamp's colours and switching.

#include "Aufzeichner.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Blende, KantenDerElektronenspalte) {
    TLaboraufbau L;
    const Tblende& b = L.Blende;
    // 30 / max(1000, 2000); inner = 100 * 0.015 / 2 = 0.75 -> 1, outer = 0.75 + 9 = 9.75 -> 10.
    EXPECT_FLOAT_EQ(b.Zeichenmassstab, 0.015f);
    EXPECT_EQ(b.Innen, 1);
    EXPECT_EQ(b.Aussen, 10);
    // All checked corners lie at 300, and their y values are ±Innen and ±Aussen. Slit 1 spans y
    // 1..10 and slit 2 mirrors it at -10..-1, with z values 55, -55 and -204.
    EXPECT_EQ(b.Ecken[5], (TPunkt3{300, 10, 55}));
    EXPECT_EQ(b.Ecken[7], (TPunkt3{300, 1, -55}));
    EXPECT_EQ(b.Ecken[4], (TPunkt3{300, 10, -204}));
    EXPECT_EQ(b.Ecken[9], (TPunkt3{300, -1, -204}));
    EXPECT_EQ(b.Ecken[11], (TPunkt3{300, -10, 55}));
    EXPECT_EQ(b.Ecken[13], (TPunkt3{300, -1, -55}));
}

// The rows fit Innen = round((abstand - breite) * m / 2). Aussen rounds that unrounded value plus
// breite * m, where m is the type's Zeichenmassstab held as a float.
TEST(Blende, KantenTabelle) {
    TLaborMitFakes t;
    struct {
        int typ;
        int32_t breite, abstand, innen, aussen;
    } const faelle[] = {
        {0, 10, 20, 6, 18},     // m = 1.2: 6, 6 + 12
        {3, 700, 700, 0, 10},   // touching slits: 700 * 0.015f = 10.4999998 -> 10
        {3, 100, 2000, 14, 16}, // 1900 * 0.0075 = 14.25, + 1.5 = 15.75
        // m = 30/100 held in single precision (0.300000012): 30 * m / 2 = 4.5000002 -> 5,
        // + 5 * m = 6.0000002 -> 6.
        {7, 5, 35, 5, 6},
    };
    for (const auto& f : faelle) {
        // The type is set first because a type change may reset width and distance. The fields are
        // then assigned directly, and Spalte_setzen recomputes the edges from exactly these
        // values.
        t.L.Versuch.Teilchentyp_setzen(f.typ);
        t.L.Blende.Spaltabstand = f.abstand;
        t.L.Blende.Spaltbreite = f.breite;
        t.L.Blende.Spalte_setzen();
        EXPECT_EQ(t.L.Blende.Innen, f.innen) << f.typ;
        EXPECT_EQ(t.L.Blende.Aussen, f.aussen) << f.typ;
    }
}

// Durchlass accepts a lateral position inside an open slit, edges included. With touching slits
// Innen is 0 and Aussen is 10, so 0, 10 and -10 pass and 11 does not.
TEST(Blende, DurchlassUndBeruehrendeSpalte) {
    TLaboraufbau L;
    Tblende& b = L.Blende;
    b.Spaltbreite = b.Spaltabstand = 700;
    b.Spalte_setzen();
    ASSERT_EQ(b.Innen, 0);
    EXPECT_TRUE(b.Durchlass(0)); // counts as a slit-2 particle (xa > 0 is false)
    EXPECT_TRUE(b.Durchlass(10));
    EXPECT_TRUE(b.Durchlass(-10));
    EXPECT_FALSE(b.Durchlass(11));
    b.Spalte_setzen();
    b.Spaltabstand = 700;
    b.Spaltbreite = 600;
    b.Spalte_setzen();
    // Width 600 gives Innen 1, so position 0 lies on the bar between the slits and is blocked,
    // while 1 passes.
    EXPECT_FALSE(b.Durchlass(0));
    EXPECT_TRUE(b.Durchlass(1));
    // Closing slit 1 blocks the positive side only.
    b.Spalt_setzen(1, false);
    EXPECT_FALSE(b.Durchlass(5));
    EXPECT_TRUE(b.Durchlass(-5));
}

// The setters keep the width within 100..1000 and never let the distance fall below the width;
// whichever value is out of line is moved along. A distance of -7 is raised to 100, and the width
// follows to 100.
TEST(Blende, Invarianten) {
    TLaboraufbau L;
    Tblende& b = L.Blende;
    b.Spaltbreite_setzen(800); // above the distance 700: the distance follows
    EXPECT_EQ(b.Spaltbreite, 800);
    EXPECT_EQ(b.Spaltabstand, 800);
    b.Spaltabstand_setzen(500); // below the width: the width follows
    EXPECT_EQ(b.Spaltabstand, 500);
    EXPECT_EQ(b.Spaltbreite, 500);
    b.Spaltbreite_setzen(5000); // outside 100..1000
    EXPECT_EQ(b.Spaltbreite, 1000);
    b.Spaltabstand_setzen(-7);
    EXPECT_EQ(b.Spaltabstand, 100);
    EXPECT_EQ(b.Spaltbreite, 100);

    b.Spalt_setzen(1, false);
    EXPECT_FALSE(b.Spalt1_offen);
    b.Spalt_setzen(2, false); // the last open slit: the other one opens
    EXPECT_FALSE(b.Spalt2_offen);
    EXPECT_TRUE(b.Spalt1_offen);
    b.Spalt_setzen(7, false); // no such slit
    EXPECT_TRUE(b.Spalt1_offen);
}

// With both slits open, the index list runs 0, 1, 2, then around slit 1 from corner 4 back to 4,
// around slit 2 from 9 back to 9, and ends at 3. Each closed slit drops its seven entries, giving
// 11 and then 4, and f[3] shows which slit remains. Clearing both flags by hand bypasses
// Spalt_setzen, which would reopen the other slit.
TEST(Blende, UmrissJeNachOffenenSpalten) {
    TLaboraufbau L;
    std::array<int, 18> f{};
    EXPECT_EQ(L.Blende.Umriss(f), 18);
    EXPECT_EQ(f, (std::array<int, 18>{0, 1, 2, 4, 8, 5, 6, 7, 8, 4, 9, 13, 10, 11, 12, 13, 9, 3}));
    L.Blende.Spalt2_offen = false;
    EXPECT_EQ(L.Blende.Umriss(f), 11);
    EXPECT_EQ(f[3], 4);
    L.Blende.Spalt1_offen = false;
    EXPECT_EQ(L.Blende.Umriss(f), 4);
    L.Blende.Spalt2_offen = true;
    EXPECT_EQ(L.Blende.Umriss(f), 11);
    EXPECT_EQ(f[3], 9);
}

TEST(Blende, BildMitSenkrechtenKantenUndGleichenSpalten) {
    TLaboraufbau L; // view 3: Perspektive_vorn
    const auto& p = L.Blende.Bild;
    EXPECT_EQ(p[0].x, p[3].x);
    EXPECT_EQ(p[1].x, p[2].x);
    EXPECT_EQ(p[6].x, p[7].x);
    EXPECT_EQ(p[5].x, p[8].x);
    EXPECT_EQ(p[4].x, p[5].x);
    EXPECT_EQ(p[10].x, p[13].x);
    EXPECT_EQ(p[9].x, p[10].x);
    EXPECT_EQ(p[11].x, p[12].x);
    // Projected slit 1 must stay at least two picture points wide.
    EXPECT_GE(std::abs(p[5].x - p[6].x), 2);
    EXPECT_EQ(p[11].x - p[10].x, p[6].x - p[5].x); // slit 2 as wide as slit 1
    // A free view from above keeps the projected corners but still equalises slit 2.
    L.Labor.Drehwinkel_z = 30;
    L.Labor.Drehwinkel_x = 60;
    L.Labor.Perspektive_pruefen();
    L.Labor.Neu_projizieren();
    EXPECT_EQ(p[11].x - p[10].x, p[6].x - p[5].x);
    // Corner 0 keeps its plain projection through d3_nach_d2.
    EXPECT_EQ(p[0], (TBildpunkt{L.Labor.d3_nach_d2(L.Blende.Ecken[0]).x,
                                L.Labor.d3_nach_d2(L.Blende.Ecken[0]).y}));
}

// One lamp case holds the wavelength in nm, the factor k and the expected colour.
struct TFarbfall {
    int32_t nm;
    double k;
    TFarbe farbe;
};

class Lampenfarbe : public ::testing::TestWithParam<TFarbfall> {};

TEST_P(Lampenfarbe, AusWellenlaenge) {
    const TFarbfall f = GetParam();
    // c starts as {1, 2, 3}, so the rows outside 380..780 nm can show that it is left untouched.
    TFarbe c{1, 2, 3};
    TLampe::Farbe_aus_Wellenlaenge(f.nm, f.k, c);
    EXPECT_EQ(c, f.farbe) << f.nm;
}

// c = 255 * 0.925 = 235.875 -> 236.
INSTANTIATE_TEST_SUITE_P(
    Lampe, Lampenfarbe,
    ::testing::Values(TFarbfall{480, 0.925, {0, 236, 236}}, TFarbfall{580, 0.925, {0, 236, 0}},
                      TFarbfall{680, 0.925, {236, 236, 0}}, TFarbfall{780, 0.925, {236, 0, 0}},
                      TFarbfall{750, 0.925, {236, 71, 0}}, TFarbfall{380, 1.0, {0, 0, 255}},
                      TFarbfall{530, 1.0, {0, 255, 128}}, // 255 - 127.5 = 127.5 -> 128
                      TFarbfall{430, 0.8, {0, 102, 204}}, // 0.8 * 0.5 * 255 = 102
                      TFarbfall{379, 1.0, {1, 2, 3}}, TFarbfall{781, 1.0, {1, 2, 3}}));

TEST(Lampe, StartwerteUndSchalten) {
    TLaborMitFakes t;
    TLampe& l = t.L.Lampe;
    // The default light colour equals the 750 nm row at k = 0.925, and Farbe stays grey while the
    // lamp is off.
    EXPECT_EQ(l.Lichtfarbe, (TFarbe{236, 71, 0}));
    EXPECT_EQ(l.Farbe, (TFarbe{100, 100, 100}));
    EXPECT_TRUE(l.Verfuegbar);
    l.Schalten(true);
    EXPECT_EQ(l.Farbe, l.Lichtfarbe);
    // Status field 5 shows the wavelength and the intensity. The fake window counts pswitch3
    // requests and records the lamp button state.
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: 750 nm bei 85%");
    EXPECT_EQ(t.Fenster.Anzahl("pswitch3"), 1);
    EXPECT_EQ(t.Fenster.Lampenknopf, 1);
    l.Lichtwellenlaenge_setzen(680);
    EXPECT_EQ(l.Lichtfarbe, (TFarbe{236, 236, 0}));
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: 680 nm bei 85%");
    l.Intensitaet_setzen(100); // brightness (100 + 100) * 0.005 = 1
    EXPECT_EQ(l.Lichtfarbe, (TFarbe{255, 255, 0}));
    EXPECT_EQ(l.Farbe, l.Lichtfarbe);
    // The intensity is raised to at least 1, and the wavelength is limited to at most 780 nm.
    l.Intensitaet_setzen(0);
    EXPECT_EQ(l.Intensitaet, 1);
    l.Lichtwellenlaenge_setzen(1000);
    EXPECT_EQ(l.Lichtwellenlaenge, 780);
    l.Schalten(false);
    EXPECT_EQ(l.Farbe, l.Grundfarbe);
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: (aus)");
    t.L.Labor.Sound_an = false;
    l.Schalten(true);
    EXPECT_EQ(t.Fenster.Anzahl("pswitch3"), 2);
}

TEST(Lampe, RadienUndSchalter) {
    TLaboraufbau L;
    const TLampe& l = L.Lampe;
    // Radius16 is the projected length of 16 at the lamp's corner 3. Moving the screen to distance
    // 1000 hides the switch.
    EXPECT_EQ(l.Radius16, L.Labor.Laenge_projizieren(l.Ecken[3], 16));
    EXPECT_GT(l.Radius32, l.Radius16);
    EXPECT_TRUE(l.Schalter_zeigen());
    L.Labor.Leinwandabstand = 1000;
    EXPECT_FALSE(l.Schalter_zeigen());
}
