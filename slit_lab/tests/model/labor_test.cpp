// Projection, status bar, progress, hit-testing and the screen read-out of the scene object.

#include "Aufzeichner.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Drehen, VierteldrehungenUmBeideAchsen) {
    // Turning the bench axis by 90 degrees about the vertical makes it the depth axis.
    EXPECT_EQ(Tlabor::Drehen({100, 0, 0}, 90, 0, true), (std::array<int32_t, 3>{0, 100, 0}));
    // Tilting by 90 degrees turns the depth axis downwards.
    EXPECT_EQ(Tlabor::Drehen({0, 100, 0}, 0, 90, true), (std::array<int32_t, 3>{0, 0, -100}));
    EXPECT_EQ(Tlabor::Drehen({0, 0, 100}, 0, 90, true), (std::array<int32_t, 3>{0, 100, 0}));
}

TEST(Drehen, StartansichtVonHandGerechnet) {
    // a = -35, b = 12: q0 = cos35*100 + sin35*50 = 110.594, q1 = -sin35*100 + cos35*50 = -16.400;
    // r1 = cos12*q1 + sin12*20 = -11.883, r2 = cos12*20 - sin12*q1 = 22.973.
    EXPECT_EQ(Tlabor::Drehen({100, 50, 20}, -35, 12, true), (std::array<int32_t, 3>{111, -12, 23}));
}

TEST(Drehen, RueckwaertsHebtVorwaertsAuf) {
    for (int a : {-180, -90, -35, 0, 47, 140})
        for (int b : {0, 8, 12, 45, 90}) {
            const auto r = Tlabor::Drehen({230, -170, 95}, a, b, true);
            const auto p = Tlabor::Drehen({double(r[0]), double(r[1]), double(r[2])}, a, b, false);
            EXPECT_NEAR(p[0], 230, 2) << a << " " << b;
            EXPECT_NEAR(p[1], -170, 2) << a << " " << b;
            EXPECT_NEAR(p[2], 95, 2) << a << " " << b;
        }
}

TEST(Projektion, StartansichtVonHandGerechnet) {
    TLaboraufbau L;
    // View 3 at start: -35 / 12, d = 300, d0 = 5000, origin at (461, 374).
    EXPECT_EQ(L.Labor.Drehwinkel_z, -35);
    EXPECT_EQ(L.Labor.Drehwinkel_x, 12);
    EXPECT_TRUE(L.Labor.Perspektive_vorn);
    EXPECT_EQ(L.Labor.Ansicht, 3);
    // Rotated (111, -12, 23): divisor 300 + 5000 + 12 = 5312.
    const TProjektion p = L.Labor.d3_nach_d2({100, 50, 20});
    EXPECT_EQ(p.tiefe, -12);
    EXPECT_EQ(p.x, 461 + 104);                                     // 111 * 5000 / 5312 = 104.48
    EXPECT_EQ(p.y, 374 - 22);                                      // 23 * 5000 / 5312 = 21.65
    EXPECT_EQ(L.Labor.Laenge_projizieren({100, 50, 20}, 100), 94); // 100 * 5000 / 5312
}

TEST(Projektion, PunktInDerAugenebeneHatEinErgebnis) {
    TLaboraufbau L;
    // Angles 0/0: depth is the lateral coordinate. d = 0, d0 = 1500: a point at lateral 1500 lies
    // in the eye plane (d + d0 - r1 = 0), one at 2000 behind the eye. Both are projected as if one
    // unit in front of the eye: finite and on the side of their bench coordinate.
    L.Labor.Drehwinkel_z = 0;
    L.Labor.Drehwinkel_x = 0;
    L.Labor.Leinwandabstand = 0;
    L.Labor.Augabstand = 1500;
    for (int16_t tiefe : {1500, 2000}) {
        const TProjektion p = L.Labor.d3_nach_d2({10, tiefe, -3});
        EXPECT_EQ(p.x, L.Labor.Mitte_x + 10 * 1500);
        EXPECT_EQ(p.y, L.Labor.Mitte_y + 3 * 1500);
        EXPECT_EQ(L.Labor.Laenge_projizieren({10, tiefe, -3}, 2), 3000);
    }
}

TEST(Labor, FarbenZerlegenUndVergleichen) {
    EXPECT_EQ(Tlabor::Farbe_zerlegen(2105599), (TFarbe{255, 32, 32}));
    EXPECT_EQ(Tlabor::Farbe_zerlegen(Farbzahl({17, 119, 200})), (TFarbe{17, 119, 200}));
    EXPECT_EQ(Tlabor::Farbabstand({255, 255, 255}, {254, 250, 255}), 1 + 25);
}

TEST(Labor, ZeichenfolgeNachBlickrichtung) {
    TLaboraufbau L;
    using B = Tlabor;
    EXPECT_EQ(L.Labor.Zeichenfolge(),
              (std::array<int, 5>{B::Bauteil_Bank, B::Bauteil_Quelle, B::Bauteil_Blende,
                                  B::Bauteil_Lampe, B::Bauteil_Schirm}));
    L.Labor.Drehwinkel_z = 0;
    EXPECT_EQ(L.Labor.Zeichenfolge(),
              (std::array<int, 5>{B::Bauteil_Bank, B::Bauteil_Schirm, B::Bauteil_Lampe,
                                  B::Bauteil_Blende, B::Bauteil_Quelle}));
}

TEST(Labor, StandardansichtenUndPerspektive) {
    TLaboraufbau L;
    struct {
        int ansicht, z, x;
        bool vorn;
    } const faelle[] = {
        {1, -90, 0, true}, {2, 0, 90, false}, {3, -35, 12, true}, {4, 140, 8, true}};
    for (const auto& f : faelle) {
        L.Labor.Ansicht_setzen(f.ansicht);
        EXPECT_EQ(L.Labor.Drehwinkel_z, f.z);
        EXPECT_EQ(L.Labor.Drehwinkel_x, f.x);
        EXPECT_EQ(L.Labor.Perspektive_vorn, f.vorn);
    }
    L.Labor.Drehwinkel_x = 29;
    L.Labor.Perspektive_pruefen();
    EXPECT_TRUE(L.Labor.Perspektive_vorn);
    L.Labor.Drehwinkel_x = 30;
    L.Labor.Perspektive_pruefen();
    EXPECT_FALSE(L.Labor.Perspektive_vorn);
}

TEST(Statuszeile, ZoomMitTausenderpunkt) {
    EXPECT_EQ(Tlabor::Zoomtext(1), "1");
    EXPECT_EQ(Tlabor::Zoomtext(100), "100");
    EXPECT_EQ(Tlabor::Zoomtext(1000), "1.000");
    EXPECT_EQ(Tlabor::Zoomtext(100000), "100.000");
}

TEST(Statuszeile, TexteDerElektronenUndKugeln) {
    TLaborMitFakes t;
    t.L.Labor.Statuszeile_aktualisieren();
    EXPECT_EQ(t.Fenster.Status[6], "Zoom: 10.000-fach");
    EXPECT_EQ(t.Fenster.Status[1], "100 keV");
    EXPECT_EQ(t.Fenster.Status[3], "Spaltbreite: 600 nm");
    EXPECT_EQ(t.Fenster.Status[4], "Spaltabstand: 700 nm");
    t.L.Versuch.Teilchentyp_setzen(0);
    EXPECT_EQ(t.Fenster.Status[6], "Zoom: 1-fach");
    EXPECT_EQ(t.Fenster.Status[1], "-");
    EXPECT_EQ(t.Fenster.Status[3], "Spaltbreite: 10 mm");
    EXPECT_EQ(t.Fenster.Status[0], "Kugeln");
}

TEST(Fortschritt, FensterAbMehrAls1500PunktenUndAlle500Gemeldet) {
    TLaborMitFakes t;
    t.L.Versuch.Schusszahl = 1500;
    t.L.Labor.Fortschritt_beginnen(0);
    EXPECT_EQ(t.L.Labor.Zeichenzahl, 1500);
    EXPECT_TRUE(t.Fenster.Fortschritt.empty());

    t.L.Versuch.Schusszahl = 2000;
    t.L.Labor.Fortschritt_beginnen(0);
    EXPECT_EQ(t.Fenster.Fortschritt, std::vector<bool>{true});
    for (int i = 0; i < 2000; ++i)
        t.L.Labor.Punkt_gezeichnet(0);
    // Reported at dots 1, 501, 1001, 1501: 100 * g / 2001 rounded; hidden with 499 to go.
    EXPECT_EQ(t.Fenster.Prozente, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(t.Fenster.Fortschritt, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.L.Labor.Gezeichnet, 2000);
}

TEST(Fortschritt, ZaehlartenMitFotos) {
    TLaborMitFakes t;
    auto& v = t.L.Versuch;
    auto& s = t.L.Schirm;
    v.Schusszahl = 400;
    v.Trefferzahl = {400, 100, 100, 100, 100};
    s.Fototreffer = {0, 700, 0, 50};
    s.Fotostreifen_zeigen = true;
    t.L.Labor.Fortschritt_beginnen(0);
    EXPECT_EQ(t.L.Labor.Zeichenzahl, 400 + 600 - 100 - 50);
    t.L.Labor.Fortschritt_beginnen(3);
    EXPECT_EQ(t.L.Labor.Zeichenzahl, 750);
    v.Startindex = {10, 1, 2, 3, 4};
    v.Endindex = {110, 31, 32, 33, 14};
    t.L.Labor.Fortschritt_beginnen(2);
    EXPECT_EQ(t.L.Labor.Zeichenzahl, 10); // strip 4 only while the photos are shown
    s.Fotostreifen_zeigen = false;
    t.L.Labor.Fortschritt_beginnen(2);
    EXPECT_EQ(t.L.Labor.Zeichenzahl, 100);
}

TEST(BauteilUnterMaus, FarbenUndNaehe) {
    TLaborMitFakes t;
    const Tlabor& lab = t.L.Labor;
    const TBildpunkt fern{5, 5};
    EXPECT_EQ(lab.Bauteil_unter_Maus({200, 200, 200}, fern.x, fern.y), Tlabor::Bauteil_nichts);
    EXPECT_EQ(lab.Bauteil_unter_Maus({32, 32, 32}, fern.x, fern.y), Tlabor::Bauteil_Blende);
    EXPECT_EQ(lab.Bauteil_unter_Maus({255, 255, 255}, fern.x, fern.y), Tlabor::Bauteil_Schirm);
    EXPECT_EQ(lab.Bauteil_unter_Maus({128, 128, 128}, fern.x, fern.y), Tlabor::Bauteil_Bank);
    EXPECT_EQ(lab.Bauteil_unter_Maus({200, 5, 5}, fern.x, fern.y), Tlabor::Bauteil_Quelle);

    // The lamp's grey counts only near the pole top (squared distance up to 7999).
    const TBildpunkt mast = t.L.Lampe.Bild[2];
    EXPECT_EQ(lab.Bauteil_unter_Maus({100, 100, 100}, mast.x, mast.y), Tlabor::Bauteil_Lampe);
    EXPECT_EQ(lab.Bauteil_unter_Maus({100, 100, 100}, mast.x + 89, mast.y), Tlabor::Bauteil_Lampe);
    EXPECT_NE(lab.Bauteil_unter_Maus({100, 100, 100}, mast.x + 90, mast.y), Tlabor::Bauteil_Lampe);

    // Switch colours near the switch centres.
    const TBildpunkt ls = t.L.Lampe.Schaltermitte();
    const TBildpunkt qs = t.L.Quelle.Schaltermitte();
    EXPECT_EQ(lab.Bauteil_unter_Maus({90, 90, 70}, ls.x, ls.y + 31),
              Tlabor::Bauteil_Lampenschalter);
    EXPECT_EQ(lab.Bauteil_unter_Maus({200, 200, 0}, qs.x, qs.y), Tlabor::Bauteil_Quellschalter);
    EXPECT_NE(lab.Bauteil_unter_Maus({200, 200, 0}, qs.x + 32, qs.y),
              Tlabor::Bauteil_Quellschalter);

    // Balls: the lamp is not on the bench and cannot be under the mouse.
    t.L.Versuch.Teilchentyp_setzen(0);
    EXPECT_NE(lab.Bauteil_unter_Maus({100, 100, 100}, mast.x, mast.y), Tlabor::Bauteil_Lampe);
}

TEST(BauteilUnterMaus, GefaerbteSchichtenGehoerenZumSchirm) {
    TLaborMitFakes t;
    const Tschirm& s = t.L.Schirm;
    const int32_t x = s.Bildlinks + 10, y = s.Bildoben + 20;
    EXPECT_NE(t.L.Labor.Bauteil_unter_Maus({0, 0, 255}, x, y), Tlabor::Bauteil_Schirm);
    t.Zeichner.Farbig.insert({int(TSchicht::Theorie), 10, 20});
    EXPECT_EQ(t.L.Labor.Bauteil_unter_Maus({0, 0, 255}, x, y), Tlabor::Bauteil_Schirm);
    t.Zeichner.Farbig.clear();
    t.Zeichner.Farbig.insert({int(TSchicht::Foto), 10, 20});
    EXPECT_NE(t.L.Labor.Bauteil_unter_Maus({0, 0, 255}, x, y), Tlabor::Bauteil_Schirm);
    t.L.Schirm.Fotostreifen_zeigen = true;
    EXPECT_EQ(t.L.Labor.Bauteil_unter_Maus({0, 0, 255}, x, y), Tlabor::Bauteil_Schirm);
}

// View 1 looks along the bench at the screen face-on: picture x = Mitte_x + lateral.
TEST(Positionsanzeige, ZoomBestimmtEinheitUndStellen) {
    TLaborMitFakes t;
    t.L.Labor.Ansicht_setzen(1);
    t.L.Labor.Neu_projizieren();
    struct {
        int32_t zoom;
        int dx;
        const char* text;
    } const faelle[] = {
        {1, 100, "50,0 cm"},     {1, -61, "30,5 cm"},      {10, 100, "5,00 cm"},
        {10, -37, "1,85 cm"},    {100, 100, "5,00 mm"},    {1000, 100, "0,50 mm"},
        {10000, 100, "50,0 µm"}, {100000, 150, "7,50 µm"},
    };
    for (const auto& f : faelle) {
        t.L.Schirm.Zoom = f.zoom;
        t.L.Schirm.Skala_setzen();
        const int32_t x = t.L.Labor.Mitte_x + f.dx, y = t.L.Labor.Mitte_y;
        ASSERT_TRUE(t.L.Labor.Position_anzeigen(x, y));
        EXPECT_EQ(t.Fenster.Position, f.text) << f.zoom << " " << f.dx;
        EXPECT_TRUE(t.Fenster.Position_sichtbar);
        EXPECT_EQ(t.Fenster.Position_x, x + 3);
    }
}

TEST(Positionsanzeige, SichtlinieParallelZumSchirm) {
    TLaborMitFakes t;
    // View 2 from above: the screen plane is seen edge-on; the line of sight through the
    // column of the origin runs inside the plane's direction and never meets it.
    t.L.Labor.Ansicht_setzen(2);
    t.L.Labor.Neu_projizieren();
    t.Fenster.Position_sichtbar = true;
    EXPECT_FALSE(t.L.Labor.Position_anzeigen(t.L.Labor.Mitte_x, 300));
    EXPECT_FALSE(t.Fenster.Position_sichtbar);
    int32_t u = 0;
    EXPECT_TRUE(t.L.Labor.Schirmposition(t.L.Labor.Mitte_x + 5, 300, u));
}

TEST(Fortschritt, NeuProjizierenSchliesstDasFensterAmEnde) {
    TLaborMitFakes t;
    t.L.Versuch.Schusszahl = 3000; // announced, but the fake layer paints nothing
    t.L.Labor.Neu_projizieren();
    EXPECT_EQ(t.Fenster.Fortschritt, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.L.Labor.Fortschritt_sichtbar);
    EXPECT_EQ(t.Zeichner.Listen, std::vector<int>{0});
    EXPECT_GE(t.Zeichner.Theorie, 1);
}
