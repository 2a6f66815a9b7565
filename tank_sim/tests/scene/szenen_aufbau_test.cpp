// Barrier blocks, overlays and the height field read from a real simulation.
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "scene/Hoehenfeld.h"
#include "scene/SzenenAufbau.h"
#include "scene/SzenenObjekte.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void ErwarteVektor(const QVector3D& ist, const QVector3D& soll, float tol = 1e-5f) {
    EXPECT_NEAR(ist.x(), soll.x(), tol);
    EXPECT_NEAR(ist.y(), soll.y(), tol);
    EXPECT_NEAR(ist.z(), soll.z(), tol);
}

class Aufbau : public ::testing::Test {
protected:
    void SetUp() override {
        s.xmax = s.ymax = 80;
        s.Daempfungsrand = 20;
        s.Zuruecksetzen();
        ab.Abtastung = TAbtastung::FuerGitter(80, 80);
    }
    // Displacement at tank point (x, y) of level aktuell.
    void Setze(int x, int y, float wert, float verstaerkung = 1.0f) {
        s.Auslenkung[s.aktuell][x + 20][y + 20] = wert;
        s.Verstaerkung[x + 20][y + 20] = verstaerkung;
    }
    TSimulation s;
    TSzenenAbbildung ab;
    TSzenenGruppe g;
};

TEST_F(Aufbau, HoehenfeldLiestDieFelderDerSimulation) {
    // Tank point (30, 50): sample k = 30, and r = 50 counts from the far (y = 4) edge.
    Setze(30, 50, 0.05f, 2.0f);
    s.AmplitudeAnzeige[50][70] = 0.03f;
    s.maxAmplitude = 0.2f;
    THoehenfeld hf;
    hf.Einrichten(ab.Abtastung, 20, 80, GITTERMAX);
    hf.Auffrischen(GitterSichtVon(s), {TFarbmodus::Auslenkung, THoehenmodus::Auslenkung, 1, 1});
    EXPECT_FLOAT_EQ(hf.Hoehe(30, 50), 0.1f);
    EXPECT_FLOAT_EQ(hf.ProbeX(30), -1.0f);
    EXPECT_NEAR(hf.ProbeY(50), -1.0f, 1e-5f);
    // m = 0.1, o = 0.1/0.2 = 0.5, red 0.75, blue 0.25.
    EXPECT_NEAR(hf.Farbe(30, 50).r, 0.75f, 1e-5f);
    EXPECT_NEAR(hf.Farbe(30, 50).b, 0.25f, 1e-5f);
    // Exact mode: the same surface coloured 0.6 times as strongly.
    s.exakt = true;
    hf.Auffrischen(GitterSichtVon(s), {TFarbmodus::Auslenkung, THoehenmodus::Auslenkung, 1, 1});
    EXPECT_NEAR(hf.Farbe(30, 50).r, 0.45f, 1e-5f);
    EXPECT_NEAR(hf.Farbe(30, 50).b, 0.55f, 1e-5f);
    hf.Auffrischen(GitterSichtVon(s), {TFarbmodus::Amplitude, THoehenmodus::Amplitude, 1, 1});
    EXPECT_FLOAT_EQ(hf.Hoehe(30, 50), 0.03f);
    EXPECT_NEAR(hf.Farbe(30, 50).r, 0.15f, 1e-5f);
    // The other level is not what the view shows.
    s.aktuell = 1;
    s.naechst = 0;
    hf.Auffrischen(GitterSichtVon(s), {TFarbmodus::Blau, THoehenmodus::Auslenkung, 1, 1});
    EXPECT_FLOAT_EQ(hf.Hoehe(30, 50), 0.0f);
}

TEST_F(Aufbau, BloeckeEinerBlende) {
    // laenge 41, slits 4 wide, 10 apart, 2 slits: obstacles (0, 13), (17, 23), (27, 41).
    auto b = std::make_unique<TBlendeGitter>(&s);
    b->Horvert = 0;
    b->x1 = 10;
    b->x2 = 50;
    b->y1 = 30;
    b->y2 = 30; // dicke 1: every obstacle spans 0..1 across
    b->anzahlspalte = 2;
    b->spaltbreite = 4;
    b->spaltabstand = 10;
    b->Aktualisieren();
    ASSERT_EQ(b->Hindernisse.size(), 3u);
    s.Hinzufuegen(std::move(b));
    BloeckeAufbauen(s, ab, g);
    ASSERT_EQ(g.AlleQuader().size(), 3u);
    const TQuader& q = g.AlleQuader()[0];
    // Centre X3(6.5 + 10) = 1.65 − 4, Y3(0.5 + 30) = 4 − 3.05; 1.3 wide, 0.1 deep, 0.6 high.
    ErwarteVektor(q.Mitte, QVector3D(-2.35f, 0.95f, 0.0f));
    EXPECT_FLOAT_EQ(q.Breite, 1.3f);
    EXPECT_FLOAT_EQ(q.Hoehe, 0.1f);
    EXPECT_FLOAT_EQ(q.Tiefe, 0.6f);
    EXPECT_NEAR(g.AlleQuader()[2].Mitte.x(), (34.0f + 10.0f) / 10.0f - 4.0f, 1e-5f);
    EXPECT_NEAR(g.AlleQuader()[2].Breite, 1.4f, 1e-5f);
    // Exact mode ignores barriers.
    s.exakt = true;
    BloeckeAufbauen(s, ab, g);
    EXPECT_TRUE(g.AlleQuader().empty());
}

TEST_F(Aufbau, ProfillinieMitNulllinie) {
    for (int x = 10; x <= 20; ++x)
        Setze(x, 40, 0.01f * (x - 10), 1.0f);
    auto c = std::make_unique<TGeraderSchnitt>(&s);
    c->Horvert = 0;
    c->x1 = 10;
    c->x2 = 20;
    c->y1 = c->y2 = 40;
    c->Hoehe = 0.5f;
    c->Nulllinie = true;
    TGeraderSchnitt* schnitt = c.get();
    s.Hinzufuegen(std::move(c));
    OverlaysAufbauen(s, ab, g);
    ASSERT_EQ(g.AnzahlLinien(), 2u);
    const TLinie& null = g.Linie(0);
    EXPECT_EQ(null.Farbe, QVector4D(1, 1, 1, 1));
    ASSERT_EQ(null.Knoten.size(), 2u);
    ErwarteVektor(null.Knoten[0].Position, QVector3D(-3.0f, 0.0f, 0.5f));
    ErwarteVektor(null.Knoten[1].Position, QVector3D(-2.0f, 0.0f, 0.5f));
    const TLinie& profil = g.Linie(1);
    EXPECT_EQ(profil.Farbe, QVector4D(1, 0, 0, 1));
    ASSERT_EQ(profil.Knoten.size(), 11u);
    for (int k = 0; k <= 10; ++k)
        ErwarteVektor(profil.Knoten[k].Position,
                      QVector3D(-3.0f + 0.1f * k, 0.0f, 0.5f + 0.01f * k));
    // Without zero line only the profile; an invisible cut shows nothing.
    schnitt->Nulllinie = false;
    OverlaysAufbauen(s, ab, g);
    EXPECT_EQ(g.AnzahlLinien(), 1u);
    schnitt->visible = false;
    OverlaysAufbauen(s, ab, g);
    EXPECT_EQ(g.AnzahlLinien(), 0u);
    // A vertical cut runs along y at x1.
    schnitt->visible = true;
    schnitt->Horvert = 1;
    schnitt->x1 = schnitt->x2 = 5;
    schnitt->y1 = 0;
    schnitt->y2 = 80;
    OverlaysAufbauen(s, ab, g);
    ASSERT_EQ(g.AnzahlLinien(), 1u);
    EXPECT_EQ(g.Linie(0).Knoten.size(), 81u);
    ErwarteVektor(g.Linie(0).Knoten[80].Position, QVector3D(-3.5f, -4.0f, 0.5f));
}

TEST_F(Aufbau, BeobachtungspunktMitWellenwegen) {
    s.maxAmplitude = 0.2f;
    Setze(40, 40, 0.05f, 2.0f); // m = 0.1
    auto p = std::make_unique<TBeobachtungspunkt>(&s);
    p->x1 = p->x2 = 40;
    p->y1 = p->y2 = 40;
    p->Hoehe = 0.4f;
    p->Wellenverfolgen = false;
    TBeobachtungspunkt* punkt = p.get();
    s.Hinzufuegen(std::move(p));
    OverlaysAufbauen(s, ab, g);
    ASSERT_EQ(g.AnzahlLinien(), 1u);
    ErwarteVektor(g.Linie(0).Knoten[0].Position, QVector3D(0, 0, -0.2f));
    ErwarteVektor(g.Linie(0).Knoten[1].Position, QVector3D(0, 0, 0.6f));
    ASSERT_EQ(g.AlleQuader().size(), 2u);
    ErwarteVektor(g.AlleQuader()[0].Mitte, QVector3D(0, 0, 0.4f));
    EXPECT_EQ(g.AlleQuader()[0].Material.Diffuse, QVector4D(0, 0.5f, 0, 1));
    EXPECT_EQ(g.AlleQuader()[0].Material.Ambient, QVector4D(0, 0.5f, 0, 1));
    ErwarteVektor(g.AlleQuader()[1].Mitte, QVector3D(0, 0, 0.5f));
    EXPECT_EQ(g.AlleQuader()[1].Material.Diffuse, QVector4D(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(g.AlleQuader()[1].Breite, 0.1f);
    EXPECT_FLOAT_EQ(g.AlleQuader()[1].Tiefe, 0.01f);

    // Exciters 3 units (30 grid constants) and 5 units (30, 40) away; the disabled one counts.
    for (auto [x, y, an] : {std::tuple{40, 10, true}, std::tuple{10, 0, false}}) {
        auto e = std::make_unique<TPunktErreger>(&s);
        e->x1 = e->x2 = x;
        e->y1 = e->y2 = y;
        e->lambda = 10;
        e->amplitude = 0.3f;
        e->enabled = an;
        e->Aktualisieren();
        s.Hinzufuegen(std::move(e));
    }
    s.Zeit = 1.3f;
    punkt->Wellenverfolgen = true;
    OverlaysAufbauen(s, ab, g);
    ASSERT_EQ(g.AnzahlLinien(), 3u);
    const TLinie& nah = g.Linie(1);
    const TLinie& fern = g.Linie(2);
    EXPECT_TRUE(nah.KnotenfarbeVerwenden);
    ASSERT_EQ(nah.Knoten.size(), 31u);
    for (const TLinienKnoten& k : nah.Knoten)
        EXPECT_EQ(k.Farbe, QVector4D(1, 1, 1, 1));
    ASSERT_EQ(fern.Knoten.size(), 52u);
    int rot = 0;
    for (const TLinienKnoten& k : fern.Knoten)
        rot += k.Farbe == QVector4D(1, 0, 0, 1);
    EXPECT_EQ(rot, 21); // the extra node at distance 3 and nodes 31..50
    // Node heights: the exciter's ideal wave at that point, plus Hoehe. Node 10 of the near
    // path lies at tank point (40, 20).
    const auto& erreger = static_cast<const TPunktErreger&>(*s.Erreger[0]);
    EXPECT_NEAR(nah.Knoten[10].Position.z(), erreger.Welle(1.3f, 40.0f, 20.0f) + 0.4f, 1e-5f);
    ErwarteVektor(nah.Knoten[0].Position,
                  QVector3D(0.0f, 3.0f, erreger.Welle(1.3f, 40.0f, 10.0f) + 0.4f));
    // Disabled observation points show nothing.
    punkt->enabled = false;
    OverlaysAufbauen(s, ab, g);
    EXPECT_EQ(g.AnzahlLinien(), 0u);
    EXPECT_TRUE(g.AlleQuader().empty());
}

TEST_F(Aufbau, ObjekteAusserhalbDesGittersLesenNull) {
    // After the tank shrank an object may lie outside the arrays; it reads as calm water.
    EXPECT_FLOAT_EQ(AnzeigeAuslenkung(s, 500, 10), 0.0f);
    EXPECT_FLOAT_EQ(AnzeigeAuslenkung(s, -30, 10), 0.0f);
}

} // namespace
