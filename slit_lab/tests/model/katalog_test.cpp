// The particle catalogue, wavelengths and what a type change sets in the laboratory.

#include "Aufzeichner.h"
#include "model/Teilchenkatalog.h"

#include <gtest/gtest.h>

// One display case holds the type, the energy and the expected wavelength text.
struct TWellenfall {
    int typ;
    int32_t energie;
    const char* text;
};

class Wellenlaenge : public ::testing::TestWithParam<TWellenfall> {};

TEST_P(Wellenlaenge, AngezeigterWert) {
    const TWellenfall f = GetParam();
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(f.typ);
    t.L.Versuch.Energie_setzen(f.energie);
    EXPECT_EQ(t.L.Quelle.Wellenlaengentext(), f.text);
}

// Electron wavelength goes as 1 / sqrt(E): 3.88 pm at 100 becomes 38.8 -> 39 pm at 1. Photon
// wavelength goes as 1 / E: 12.41 nm at 100 becomes 1241 nm at 1. Types 0 and 1 are not quantum
// objects and show 0 am.
INSTANTIATE_TEST_SUITE_P(
    Katalog, Wellenlaenge,
    ::testing::Values(TWellenfall{3, 100, "4 pm"}, TWellenfall{3, 1, "39 pm"},
                      TWellenfall{2, 100, "12 nm"}, TWellenfall{2, 1, "1241 nm"},
                      TWellenfall{6, 100, "3 nm"}, TWellenfall{7, 100, "45 pm"},
                      TWellenfall{9, 500, "4 pm"}, TWellenfall{4, 500, "121 pm"},
                      TWellenfall{0, 100, "0 am"}, TWellenfall{1, 500, "0 am"}));

TEST(Wellenlaenge, ElektronenGenau) {
    TLaboraufbau L;
    // h / sqrt(2 m E) with m = 9.1095e-31 kg, E = 100 keV = 1.6022e-14 J.
    EXPECT_NEAR(L.Quelle.Wellenlaenge, 3.8783e-12, 0.0001e-12);
    EXPECT_FLOAT_EQ(L.Quelle.Masse, 9.1095e-31f);
    EXPECT_EQ(L.Quelle.Energietext(), "100 keV");
}

TEST(Katalog, ZehnEintraegeMitBeschriftungen) {
    const auto& k = Teilchenkatalog();
    // The label is checked exactly as the catalogue spells it.
    EXPECT_STREQ(k[1].Beschriftung, "Farbbbbspray");
    EXPECT_FLOAT_EQ(k[5].Masse, k[6].Masse); // protons get the neutron mass
    // For each index the flags switch on at fixed boundaries: quantum objects from type 2 and the
    // lamp from type 3. The status text number is 302 plus the index.
    for (int i = 0; i < Teilchentypen; ++i) {
        EXPECT_EQ(k[i].Quantenobjekt, i >= 2);
        EXPECT_EQ(k[i].Lampe, i >= 3);
        EXPECT_EQ(k[i].Statustext, 302 + i);
    }
}

// Type 7's ranges 1..50 and 1..100 reject the electron values 600 and 700, so width and distance
// fall back to 5 and 35. The unit becomes µm with factor 1000000, while the zoom and the energy
// value stay.
TEST(Katalog, ElektronenZuHeliumSetztSpalteAufVorgaben) {
    TLaborMitFakes t;
    Tblende& b = t.L.Blende;
    ASSERT_EQ(b.Spaltbreite, 600);
    ASSERT_EQ(b.Spaltabstand, 700);
    t.L.Versuch.Teilchentyp_setzen(7);
    EXPECT_EQ(b.Spaltbreite, 5);   // 600 lies outside 1..50
    EXPECT_EQ(b.Spaltabstand, 35); // 700 lies outside 1..100
    EXPECT_EQ(b.Einheit, " µm");
    EXPECT_EQ(b.Einheitsfaktor, 1000000);
    EXPECT_EQ(t.L.Schirm.Zoom, 10000);              // not below 100: the user's zoom stays
    EXPECT_EQ(t.L.Quelle.Energietext(), "100 meV"); // the energy value stays
    EXPECT_EQ(t.Fenster.Status[0], "He-Atome");
    // Muons, Na and Cs: values inside the range stay.
    b.Spaltbreite = 17;
    b.Spaltabstand = 90;
    for (int typ : {4, 8, 9}) {
        t.L.Versuch.Teilchentyp_setzen(typ);
        EXPECT_EQ(b.Spaltbreite, 17);
        EXPECT_EQ(b.Spaltabstand, 90);
    }
}

TEST(Katalog, BereicheUndMassstab) {
    TLaborMitFakes t;
    const Tblende& b = t.L.Blende;
    t.L.Versuch.Teilchentyp_setzen(5);
    EXPECT_EQ(b.Breite_min, 1);
    EXPECT_EQ(b.Breite_max, 100);
    EXPECT_EQ(b.Abstand_max, 200);
    EXPECT_EQ(b.Breite_gross, 10);
    // The drawing scale is 30 over the larger range maximum, here 200, just as electrons get 30 /
    // max(1000, 2000).
    EXPECT_FLOAT_EQ(b.Zeichenmassstab, 30.0f / 200);
    EXPECT_EQ(t.L.Quelle.Energieeinheit, " µeV");
    EXPECT_EQ(t.L.Quelle.Lambdaeinheit, " nm");
}

// Switching to balls turns the lamp off and makes it unavailable. It also disables the window's
// lamp buttons, sets the zoom to 1 and blanks status field 5, and afterwards Schalten(true)
// returns false.
TEST(Katalog, KugelnSchaltenDieLampeAbUndZoomAufEins) {
    TLaborMitFakes t;
    t.L.Lampe.Schalten(true);
    ASSERT_TRUE(t.L.Lampe.An);
    t.L.Versuch.Teilchentyp_setzen(0);
    EXPECT_FALSE(t.L.Lampe.An);
    EXPECT_FALSE(t.L.Lampe.Verfuegbar);
    EXPECT_EQ(t.L.Lampe.Farbe, t.L.Lampe.Grundfarbe);
    EXPECT_EQ(t.Fenster.Lampenknoepfe_aktiv, 0);
    EXPECT_EQ(t.Fenster.Lampenknopf, 0);
    EXPECT_EQ(t.L.Schirm.Zoom, 1);
    EXPECT_EQ(t.Fenster.Status[5], "-");
    EXPECT_FALSE(t.L.Quelle.Quantenobjekt);
    EXPECT_FALSE(t.L.Lampe.Schalten(true)); // cannot be switched on for balls
    EXPECT_FALSE(t.L.Lampe.An);
    // Electrons again: the lamp is back (off), and the zoom below 100 becomes 10000.
    t.L.Versuch.Teilchentyp_setzen(3);
    EXPECT_TRUE(t.L.Lampe.Verfuegbar);
    EXPECT_FALSE(t.L.Lampe.An);
    EXPECT_EQ(t.Fenster.Lampenknoepfe_aktiv, 1);
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: (aus)");
    EXPECT_EQ(t.L.Schirm.Zoom, 10000);
    // A suppressed lamp stays unavailable.
    t.L.Versuch.Teilchentyp_setzen(0);
    t.L.Lampe.Vorhanden = false;
    // Muons would offer the lamp, but Vorhanden set to false keeps Verfuegbar false.
    t.L.Versuch.Teilchentyp_setzen(4);
    EXPECT_FALSE(t.L.Lampe.Verfuegbar);
}

// Photons keep the mass set by the previous type: after balls and muons, the muon mass remains.
TEST(Katalog, PhotonenOhneLampeUndMitAlterMasse) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(4); // muons
    const float masse = t.L.Quelle.Masse;
    t.L.Versuch.Teilchentyp_setzen(0);
    t.L.Versuch.Teilchentyp_setzen(4);
    t.L.Versuch.Teilchentyp_setzen(2);
    EXPECT_FLOAT_EQ(t.L.Quelle.Masse, masse);
    EXPECT_TRUE(t.L.Quelle.Quantenobjekt);
    EXPECT_FALSE(t.L.Lampe.Verfuegbar);
    EXPECT_EQ(t.Fenster.Status[5], "-");
    EXPECT_EQ(t.L.Schirm.Zoom, 1000); // balls set 1, muons then 1000, photons keep it
    t.L.Versuch.Teilchentyp_setzen(1);
    t.L.Versuch.Teilchentyp_setzen(2);
    EXPECT_EQ(t.L.Schirm.Zoom, 1000); // from zoom 1 (below 100)
}

// With the lamp on, a switch to muons keeps it on, but the status text drops the intensity part.
TEST(Katalog, LampenstatusBeimTypwechsel) {
    TLaborMitFakes t;
    t.L.Lampe.Schalten(true);
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: 750 nm bei 85%");
    t.L.Versuch.Teilchentyp_setzen(4);
    EXPECT_EQ(t.Fenster.Status[5], "Lampe: 750 nm");
    EXPECT_TRUE(t.L.Lampe.An);
}

// The course fake's task set shows what gets reported. A zoom equal to Soll_Zoom removes
// aZoomfaktor. A different zoom adds it back while it is watched. A type change that leaves the
// zoom alone reports nothing.
TEST(Katalog, ZoomWirdDemKursGemeldet) {
    TLaborMitFakes t;
    t.Kurs.Soll_Zoom = 1;
    t.Kurs.Aufgaben = {aZoomfaktor};
    t.L.Versuch.Teilchentyp_setzen(0); // zoom set to 1 = target
    EXPECT_FALSE(t.Kurs.Aufgaben.count(aZoomfaktor));
    t.Kurs.Beobachtete = {aZoomfaktor};
    t.L.Versuch.Teilchentyp_setzen(3); // zoom set to 10000 != 1, watched
    EXPECT_TRUE(t.Kurs.Aufgaben.count(aZoomfaktor));
    t.Kurs.Aufgaben.clear();
    t.L.Versuch.Teilchentyp_setzen(4); // zoom not set (10000 is not below 100)
    EXPECT_TRUE(t.Kurs.Aufgaben.empty());
}

// Balls show 0 am at every energy, and the energy setter clamps values to 1..500.
TEST(Katalog, BallenergieAendertNichts) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(0);
    for (int32_t e : {1, 250, 500}) {
        t.L.Versuch.Energie_setzen(e);
        EXPECT_EQ(t.L.Quelle.Wellenlaengentext(), "0 am");
    }
    t.L.Versuch.Energie_setzen(9999); // outside 1..500
    EXPECT_EQ(t.L.Quelle.Energie, 500);
}

// Each type sets its model's point count and the shot point's depth, while corner 2 stays at (520,
// 0, 0). Schussintervall is a static value of 10.
TEST(Quelle, ModelleUndSchusspunkt) {
    TLaborMitFakes t;
    struct {
        int typ, punkte, z;
    } const faelle[] = {{0, 18, 520}, {1, 7, 530}, {3, 23, 520}};
    for (const auto& f : faelle) {
        t.L.Versuch.Teilchentyp_setzen(f.typ);
        EXPECT_EQ(t.L.Quelle.Punktzahl, f.punkte);
        EXPECT_EQ(t.L.Quelle.Schusspunkt_z(), f.z);
        EXPECT_EQ(t.L.Quelle.Ecken[2], (TPunkt3{520, 0, 0}));
    }
    EXPECT_EQ(TQuelle::Schussintervall(), 10);
}
