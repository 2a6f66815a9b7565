// Screen geometry, scale labels, zoom and the photo archive; the bench labels.

#include "Aufzeichner.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Each accepted zoom factor divides the 50 cm scale mark. At 1000 it is 50 / 1000 = 0.05 cm, shown
// as "0,5" with unit "[mm]", and from 10000 on the unit is micrometres. Zoom_setzen also rewrites
// status field 6 through the fake window.
TEST(Schirm, SkalaJeZoom) {
    TLaborMitFakes t;
    struct {
        int32_t zoom;
        const char* zahl;
        const char* einheit;
    } const faelle[] = {{1, "50", "[cm]"},     {10, "5", "[cm]"},     {100, "5", "[mm]"},
                        {1000, "0,5", "[mm]"}, {10000, "50", "[µm]"}, {100000, "5", "[µm]"}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(t.L.Schirm.Zoom_setzen(f.zoom));
        EXPECT_EQ(t.L.Schirm.Skalenzahl, f.zahl);
        EXPECT_EQ(t.L.Schirm.Skaleneinheit, f.einheit);
        EXPECT_EQ(t.Fenster.Status[6], "Zoom: " + Tlabor::Zoomtext(f.zoom) + "-fach");
    }
    // 7 is not one of the accepted factors, so the call returns false and Zoom keeps 100000 from
    // the loop's last case.
    EXPECT_FALSE(t.L.Schirm.Zoom_setzen(7));
    EXPECT_EQ(t.L.Schirm.Zoom, 100000);
}

TEST(Schirm, GeometrieUndSenkrechteKanten) {
    TLaboraufbau L;
    const Tschirm& s = L.Schirm;
    // Ecken holds the screen's 3D corner and strip points; all three checked points share the
    // first coordinate -300, the screen plane.
    EXPECT_EQ(s.Ecken[0], (TPunkt3{-300, 200, 196}));
    EXPECT_EQ(s.Ecken[12], (TPunkt3{-300, 200, -180}));
    EXPECT_EQ(s.Ecken[21], (TPunkt3{-300, 0, -185}));
    // View 3 is nearly level: both edges vertical at the bottom strip line's ends.
    for (int i : {0, 3, 4, 6, 8, 10})
        EXPECT_EQ(s.Bild[i].x, s.Bild[12].x) << i;
    for (int i : {1, 2, 5, 7, 9, 11})
        EXPECT_EQ(s.Bild[i].x, s.Bild[13].x) << i;
    // Points 14 to 27 form seven pairs, each drawn as one vertical line, so both points of a pair
    // share their x.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(s.Bild[15 + 2 * k].x, s.Bild[14 + 2 * k].x);
    // The picture rectangle is taken from the ends of the bottom strip line, points 12 and 13, in
    // either left-right order.
    EXPECT_EQ(s.Bildlinks, std::min(s.Bild[12].x, s.Bild[13].x));
    EXPECT_EQ(s.Bildbreite, std::abs(s.Bild[12].x - s.Bild[13].x));
    // The picture must fit the fixed-size layers it is painted into.
    EXPECT_LE(s.Bildbreite, Tschirm::Schichtbreite);
    EXPECT_LE(s.Bildhoehe, Tschirm::Schichthoehe);
    EXPECT_TRUE(s.Skalenbeschriftung_zeigen());
}

TEST(Schirm, EbeneNaheAmAugeWirdAufDieSchichtGroesseBegrenzt) {
    TLaboraufbau L;
    L.Labor.Augabstand = 60000;
    L.Labor.Leinwandabstand = 0;
    // Neu_projizieren recomputes the picture points after the view and the distances change;
    // without it Bild would still hold the start view.
    L.Labor.Ansicht_setzen(1);
    L.Labor.Neu_projizieren();
    // Scale 60000 / 59700: 402 pixels wide, cut to the layer's 400; 402 high fits.
    EXPECT_EQ(L.Schirm.Bildbreite, Tschirm::Schichtbreite);
    EXPECT_EQ(L.Schirm.Bildhoehe, 402);
}

TEST(Schirm, VonObenKeineBeschriftung) {
    TLaboraufbau L;
    // Label visibility follows the scale line's angle in the picture: 90 degrees from above hides
    // the labels, 0 face-on shows them.
    L.Labor.Ansicht_setzen(2);
    L.Labor.Neu_projizieren();
    EXPECT_EQ(std::abs(L.Schirm.Skalenwinkel()), 90); // bottom line runs up the picture
    EXPECT_FALSE(L.Schirm.Skalenbeschriftung_zeigen());
    L.Labor.Ansicht_setzen(1);
    L.Labor.Neu_projizieren();
    EXPECT_EQ(L.Schirm.Skalenwinkel(), 0);
    EXPECT_TRUE(L.Schirm.Skalenbeschriftung_zeigen());
}

TEST(Schirm, FotosMachenErsetzenLoeschen) {
    TLaborMitFakes t;
    Tschirm& s = t.L.Schirm;
    TVersuch& v = t.L.Versuch;
    // Hits of a strip are stored from index 1 up to Trefferzahl, so index 0 stays unused here.
    v.Trefferzahl[2] = 3;
    for (int i = 1; i <= 3; ++i)
        v.Trefferliste[2][i] = {-300, int16_t(10 * i), 5};
    s.Foto_machen(2);
    EXPECT_EQ(s.Fotozahl, 1);
    EXPECT_TRUE(s.Foto_vorhanden[2]);
    EXPECT_EQ(s.Fototreffer[2], 3);
    EXPECT_EQ(s.Fotoliste[2][3], (TPunkt3{-300, 30, 5}));
    v.Trefferzahl[2] = 1;
    v.Trefferliste[2][1] = {-300, -77, 50};
    s.Foto_machen(2); // taking it again replaces it
    EXPECT_EQ(s.Fotozahl, 1);
    EXPECT_EQ(s.Fototreffer[2], 1);
    EXPECT_EQ(s.Fotoliste[2][1], (TPunkt3{-300, -77, 50}));
    EXPECT_EQ(t.Zeichner.Fotos, 0); // strips not shown: nothing painted
    s.Fotostreifen_setzen(true);
    const int vorher = t.Zeichner.Fotos;
    EXPECT_GE(vorher, 1);
    // Once the strips are shown, photo points are projected the same way as live hits.
    EXPECT_EQ(s.Fotopunkte[2][1].x, v.Treffer_projizieren(s.Fotoliste[2][1]).x);
    s.Foto_machen(3);
    EXPECT_EQ(s.Fotozahl, 2);
    EXPECT_EQ(t.Zeichner.Fotos, vorher + 1);
    // Deleting reports the strip to the window once; an absent strip and the out-of-range numbers
    // 9 and 0 change neither the count nor the report list.
    s.Foto_loeschen(2);
    EXPECT_EQ(s.Fotozahl, 1);
    EXPECT_FALSE(s.Foto_vorhanden[2]);
    EXPECT_EQ(s.Fototreffer[2], 0);
    EXPECT_EQ(t.Fenster.Fotos_entfernt, std::vector<int>{2});
    s.Foto_loeschen(2); // not present: nothing to count down
    s.Foto_loeschen(9);
    s.Foto_loeschen(0);
    EXPECT_EQ(s.Fotozahl, 1);
    EXPECT_EQ(t.Fenster.Fotos_entfernt, std::vector<int>{2});
}

TEST(Schirm, AuswertungUndLegende) {
    TLaborMitFakes t;
    Tschirm& s = t.L.Schirm;
    // The evaluation view switches the curve to a line and hides the hits, and switching it off
    // restores both.
    s.Auswertung_setzen(true);
    EXPECT_TRUE(s.Auswertung_zeigen);
    EXPECT_TRUE(s.Kurve_als_Linie);
    EXPECT_FALSE(s.Treffer_zeigen);
    s.Auswertung_setzen(false);
    EXPECT_FALSE(s.Kurve_als_Linie);
    EXPECT_TRUE(s.Treffer_zeigen);
    s.Legende_setzen(true);
    EXPECT_EQ(t.Fenster.Legende_sichtbar, 0); // only with the photo strips
    s.Fotostreifen_setzen(true);
    EXPECT_EQ(t.Fenster.Legende_sichtbar, 1);
}

TEST(Bank, BeschriftungenUndSichtbarkeit) {
    TLaborMitFakes t;
    const TBank& b = t.L.Bank;
    // The argument is a position index along the bench, giving "0,5 m" for 1, "5 m" for 10 and "15
    // cm" for 3 in every view.
    EXPECT_EQ(b.Beschriftungstext(1), "0,5 m");
    EXPECT_EQ(b.Beschriftungstext(10), "5 m");
    EXPECT_TRUE(b.Beschriftung_zeigen());
    Tlabor& lab = t.L.Labor;
    struct {
        int z, x;
        bool quant_sichtbar, kugel_sichtbar;
    } const faelle[] = {{90, 5, false, false},  {-100, 0, false, false}, {80, 5, false, false},
                        {79, 0, true, false},   {69, 0, true, true},     {90, 6, true, false},
                        {110, 10, true, false}, {-70, 11, true, true},   {111, 0, true, true},
                        {-35, 12, true, true}};
    // Rows sit on either side of each boundary: z 80 against 79, and tilt 5 against 6 at z 90. For
    // balls the labels hide over a wider range, for example at z 79 with tilt 0 or at z 110 with
    // tilt 10.
    for (const auto& f : faelle) {
        lab.Drehwinkel_z = f.z;
        lab.Drehwinkel_x = f.x;
        t.L.Quelle.Quantenobjekt = true;
        EXPECT_EQ(b.Beschriftung_zeigen(), f.quant_sichtbar) << f.z << " " << f.x;
        t.L.Quelle.Quantenobjekt = false;
        EXPECT_EQ(b.Beschriftung_zeigen(), f.kugel_sichtbar) << f.z << " " << f.x;
        EXPECT_EQ(b.Beschriftungstext(3), "15 cm");
    }
    lab.Drehwinkel_z = 100;
    EXPECT_EQ(b.Beschriftungspunkt(4), b.Bild[8 + 8]); // lateral -18 end
    // In the start view the label point is the other end point, 9 + 8.
    lab.Drehwinkel_z = -35;
    EXPECT_EQ(b.Beschriftungspunkt(4), b.Bild[9 + 8]);
}
