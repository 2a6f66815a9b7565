// Tank objects: derived values, slit layout, handles, hit test, dragging and drawing.
// The view is 830 x 830 pixels with an 80 x 80 tank: 10 pixels per grid constant and
// tank point (0, 0) at pixel (15, 15), so PixelX(g) = 10 g + 15.

#include "AufzeichnendeFlaeche.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Umgebung {
    // The surface is built before the simulation, which takes its address. Zuruecksetzen and
    // Zeichnen set up the view geometry, and leeren drops the recorded calls so each test sees
    // only its own drawing.
    explicit Umgebung(int breite = 830, int hoehe = 830) : f(breite, hoehe), s(&f) {
        s.Zuruecksetzen();
        s.Zeichnen();
        f.leeren();
    }
    template <typename T> T* neu() {
        return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
    }
    TAufzeichnendeFlaeche f;
    TSimulation s;
};

using H = TElementarHindernis;

} // namespace

// Checks the geometry that all pixel numbers in this file rely on: 10 px per cell, PixelX(0) = 15
// and PixelY(80) = 10 x 80 + 15 = 815.
TEST(WannenObjekt, AnsichtsgeometrieIstWieVorausgesetzt) {
    Umgebung u;
    EXPECT_EQ(u.s.Zellbreite, 10);
    EXPECT_EQ(u.s.PixelX(0), 15);
    EXPECT_EQ(u.s.PixelY(80), 815);
}

// ---------------------------------------------------------------- derived values

TEST(WannenObjekt, FrequenzFolgtAusWellenlaenge) {
    Umgebung u;
    auto* p = u.neu<TPunktErreger>();
    auto* q = u.neu<TParallelErreger>();
    // Both exciter kinds ignore the frequency set by hand; Aktualisieren derives 1.8 / 10 = 0.18
    // from lambda.
    for (TErreger* e : std::vector<TErreger*>{p, q}) {
        e->frequenz = 0.5f;
        e->lambda = 10;
        e->Aktualisieren();
        EXPECT_FLOAT_EQ(e->frequenz, 0.18f);
    }
}

TEST(WannenObjekt, MasseAusRechteck) {
    Umgebung u;
    auto* z = u.neu<TGeraderSchnitt>();
    z->x1 = 3, z->x2 = 12, z->y1 = 5, z->y2 = 6;
    // Extents are counted inclusively: along x, 12 - 3 + 1 = 10; across, 6 - 5 + 1 = 2. Horvert 1
    // swaps which one is laenge and which dicke.
    z->MasseAusRechteck();
    EXPECT_EQ(z->laenge, 10);
    EXPECT_EQ(z->dicke, 2);
    z->Horvert = 1;
    z->MasseAusRechteck();
    EXPECT_EQ(z->laenge, 2);
    EXPECT_EQ(z->dicke, 10);
}

TEST(WannenObjekt, GanzeBreiteEinesParallelerregers) {
    struct Fall {
        int x1, erwartetX1, erwartetX2;
    };
    // Full width forces laenge 80. From x1 = 0 the span is 0..79. From x1 = 5 the end would be 84,
    // so the span is pulled back by 4 to 1..80.
    for (Fall fall : {Fall{0, 0, 79}, Fall{5, 1, 80}}) {
        Umgebung u;
        auto* e = u.neu<TParallelErreger>();
        e->ganzebreitelaenge = true;
        e->x1 = fall.x1;
        e->y1 = e->y2 = 40;
        e->dicke = 1;
        e->RechteckAusMassen();
        EXPECT_EQ(e->x1, fall.erwartetX1);
        EXPECT_EQ(e->x2, fall.erwartetX2);
        EXPECT_EQ(e->laenge, 80);
        EXPECT_EQ(e->y2, 40);
    }
}

TEST(WannenObjekt, RechteckAusMassenSenkrecht) {
    Umgebung u;
    auto* e = u.neu<TGeraderSchnitt>();
    e->Horvert = 1;
    e->x1 = 10, e->y1 = 70;
    e->laenge = 20; // along y: 70 + 20 - 80 - 1 = 9 too long, y1 drops to 61
    e->dicke = 1;
    e->RechteckAusMassen();
    EXPECT_EQ(e->y1, 61);
    EXPECT_EQ(e->y2, 80);
    EXPECT_EQ(e->x2, 10);
}

// ---------------------------------------------------------------- slits

struct TSpaltFall {
    int laenge, anzahl, breite, abstand;
    int erwartetAnzahl, erwartetAbstand;
    std::vector<std::pair<int, int>> hindernisse; // (from, to) along the barrier
};

class SpalteBilden : public ::testing::TestWithParam<TSpaltFall> {};

// Each case runs in both orientations, with the barrier starting at (10, 10) and laenge points
// along its direction. Obstacles are relative to the barrier: (from, 0, to, 2, 0) when horizontal
// and (0, from, 2, to, 1) when vertical.
TEST_P(SpalteBilden, Hindernisse) {
    const TSpaltFall f = GetParam();
    for (std::uint8_t horvert : {0, 1}) {
        Umgebung u;
        auto* b = u.neu<TBlendeGitter>();
        b->Horvert = horvert;
        b->x1 = b->y1 = 10;
        if (horvert == 0) {
            b->x2 = 10 + f.laenge - 1;
            b->y2 = 11;
        } else {
            b->y2 = 10 + f.laenge - 1;
            b->x2 = 11;
        }
        b->anzahlspalte = f.anzahl;
        b->spaltbreite = f.breite;
        b->spaltabstand = f.abstand;
        b->Aktualisieren();
        EXPECT_EQ(b->laenge, f.laenge);
        EXPECT_EQ(b->dicke, 2);
        EXPECT_EQ(b->anzahlspalte, f.erwartetAnzahl);
        EXPECT_EQ(b->spaltabstand, f.erwartetAbstand);
        EXPECT_EQ(b->spaltbreite, f.breite); // the stored width is never changed
        std::vector<H> erwartet;
        for (auto [von, bis] : f.hindernisse)
            erwartet.push_back(horvert == 0 ? H{von, 0, bis, 2, 0} : H{0, von, 2, bis, 1});
        EXPECT_EQ(b->Hindernisse, erwartet) << "Horvert " << int(horvert);
        // The minimum extent of 8 applies along the barrier's direction only; the dragging test
        // below refuses a length under 8.
        EXPECT_EQ(b->minBreite, horvert == 0 ? 8 : 0);
        EXPECT_EQ(b->minHoehe, horvert == 0 ? 0 : 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpalteBilden,
    ::testing::Values(
        // w = 6, e = (41 - 8 - 6) / 2 = 13
        TSpaltFall{41, 2, 4, 10, 2, 10, {{0, 13}, {17, 23}, {27, 41}}},
        // 5 slits do not fit on 20 points; 3 would need 24; e = (20 - 8 - 6) / 2 = 3
        TSpaltFall{20, 5, 4, 10, 2, 10, {{0, 3}, {7, 13}, {17, 20}}},
        // distance below width + 1 is raised to 5; w = 1, e = (14 - 4) / 2 = 5
        TSpaltFall{14, 1, 4, 3, 1, 5, {{0, 5}, {9, 14}}},
        // no slit: two obstacles meeting at e = (20 + 4) / 2 = 12
        TSpaltFall{20, 0, 2, 6, 0, 6, {{0, 12}, {12, 20}}},
        // width lowered to laenge - 10 = 2 for the layout only; w = 4, e = (12 - 2) / 2 = 5
        TSpaltFall{12, 1, 8, 6, 1, 6, {{0, 5}, {7, 12}}}));

TEST(WannenObjekt, BlendeUeberDieGanzeBreite) {
    Umgebung u;
    auto* b = u.neu<TBlendeGitter>();
    b->ganzebreitelaenge = true;
    b->x1 = 30, b->x2 = 40, b->y1 = b->y2 = 50;
    b->anzahlspalte = 1, b->spaltbreite = 5, b->spaltabstand = 10;
    // Full width stretches the barrier over x 0..80, so laenge is 81. With y1 = y2 the obstacles
    // are 1 thick.
    b->Aktualisieren();
    EXPECT_EQ(b->x1, 0);
    EXPECT_EQ(b->x2, 80);
    EXPECT_EQ(b->laenge, 81);
    // e = (81 - 5) / 2 = 38
    EXPECT_EQ(b->Hindernisse, (std::vector<H>{{0, 0, 38, 1, 0}, {43, 0, 81, 1, 0}}));
}

// ---------------------------------------------------------------- handles and hit test

TEST(WannenObjekt, GriffeAchtPunkte) {
    Umgebung u;
    auto* z = u.neu<TVerstaerkungszone>();
    z->x1 = z->y1 = 10, z->x2 = z->y2 = 20;
    // Griffe[0] is the body, the outline grown by h = 3 px, and Griffe[10] is the outline shrunk
    // by 3. Indices 1 to 4 are corner handles and 5 to 8 edge-middle handles, each a 6 px square
    // centred g + h = 13 px outside the outline, for example 115 - 13 = 102, giving 99..105. A
    // zone sets no Griffe[9].
    z->Zeichnen();
    // a = c = 115, b = d = 215, h = 3, g = 10, s = 6, mx = my = 165
    EXPECT_EQ(z->Griffe[0], (TRechteck{112, 112, 218, 218}));
    EXPECT_EQ(z->Griffe[10], (TRechteck{118, 118, 212, 212}));
    EXPECT_EQ(z->Griffe[1], (TRechteck{99, 99, 105, 105}));
    EXPECT_EQ(z->Griffe[2], (TRechteck{225, 225, 231, 231}));
    EXPECT_EQ(z->Griffe[3], (TRechteck{99, 225, 105, 231}));
    EXPECT_EQ(z->Griffe[4], (TRechteck{225, 99, 231, 105}));
    EXPECT_EQ(z->Griffe[5], (TRechteck{162, 99, 168, 105}));
    EXPECT_EQ(z->Griffe[6], (TRechteck{162, 225, 168, 231}));
    EXPECT_EQ(z->Griffe[7], (TRechteck{99, 162, 105, 168}));
    EXPECT_EQ(z->Griffe[8], (TRechteck{225, 162, 231, 168}));
    EXPECT_FALSE(z->Griffe[9].gesetzt());
}

TEST(WannenObjekt, GriffeZweiEndenUndPunkt) {
    Umgebung u;
    auto* s = u.neu<TGeraderSchnitt>(); // handles at the two ends along the orientation
    s->x1 = 10, s->x2 = 20, s->y1 = s->y2 = 30;
    s->Zeichnen();
    // A horizontal cut has only the left and right middle handles, centred 13 px beyond PixelX(10)
    // = 115 and PixelX(20) = 215 at PixelY(30) = 315.
    EXPECT_EQ(s->Griffe[7], (TRechteck{99, 312, 105, 318}));
    EXPECT_EQ(s->Griffe[8], (TRechteck{225, 312, 231, 318}));
    EXPECT_FALSE(s->Griffe[5].gesetzt());
    EXPECT_FALSE(s->Griffe[1].gesetzt());
    s->Horvert = 1;
    s->x2 = 10, s->y2 = 40;
    s->Zeichnen();
    EXPECT_EQ(s->Griffe[5], (TRechteck{112, 299, 118, 305}));
    EXPECT_EQ(s->Griffe[6], (TRechteck{112, 425, 118, 431}));
    EXPECT_FALSE(s->Griffe[7].gesetzt());

    auto* p = u.neu<TPunktErreger>(); // body is a square of +-2 cells, no handles
    p->x1 = p->x2 = p->y1 = p->y2 = 40;
    p->Zeichnen();
    // The body of a point exciter is 415 ± 20 px.
    EXPECT_EQ(p->Griffe[0], (TRechteck{395, 395, 435, 435}));
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(p->Griffe[i].gesetzt());
}

TEST(WannenObjekt, MitteWirdZurGeradenZahlGerundet) {
    // 5 pixels per grid constant (425 x 425 view), tank origin at pixel 12.
    Umgebung u(425, 425);
    ASSERT_EQ(u.s.Zellbreite, 5);
    ASSERT_EQ(u.s.RandLinks, 12);
    auto* z = u.neu<TVerstaerkungszone>();
    z->y1 = z->y2 = 10;
    struct Fall {
        int x1, x2, mx;
    };
    // (12 + 17) / 2 = 14.5 -> 14; (17 + 22) / 2 = 19.5 -> 20
    for (Fall f : {Fall{0, 1, 14}, Fall{1, 2, 20}}) {
        z->x1 = f.x1, z->x2 = f.x2;
        z->Zeichnen();
        // Griffe[5] is the top-middle handle, 6 px wide, so its left edge is the rounded middle
        // minus 3.
        EXPECT_EQ(z->Griffe[5].links, f.mx - 3);
    }
}

TEST(WannenObjekt, TreffTest) {
    Umgebung u;
    auto* z = u.neu<TVerstaerkungszone>();
    z->x1 = z->y1 = 10, z->x2 = z->y2 = 20;
    z->Zeichnen();
    struct Fall {
        int x, y;
        bool markiert;
        int griff;
    };
    for (Fall f : {
             Fall{165, 165, false, 0}, // interior, more than 3 px from the frame
             Fall{116, 165, false, 1}, // on the frame
             Fall{112, 112, false, 1}, // corner of the body, bounds inclusive
             Fall{218, 165, false, 1},
             Fall{219, 165, false, 0},
             Fall{100, 100, false, 0}, // a handle counts only when selected
             Fall{100, 100, true, 2},
             Fall{228, 228, true, 3},
             Fall{102, 228, true, 4},
             Fall{228, 102, true, 5},
             Fall{165, 102, true, 6},
             Fall{165, 228, true, 7},
             Fall{102, 165, true, 8},
             Fall{228, 165, true, 9},
         }) {
        z->markiert = f.markiert;
        // The result is 0 for a miss, 1 for the body frame, and a handle index + 1 for a handle,
        // the handles counting only while selected. Body bounds are inclusive (112 and 218 hit,
        // 219 misses), and the interior more than 3 px inside the outline misses.
        EXPECT_EQ(z->TreffTest(f.x, f.y), f.griff) << f.x << "," << f.y;
    }
}

TEST(WannenObjekt, TreffTestVorDemErstenZeichnen) {
    TSimulation s;
    TPunktErreger p(&s);
    // Handles are unset until the first Zeichnen, so no point hits.
    EXPECT_EQ(p.TreffTest(-1, -1), 0); // unset handles hit nothing
}

// ---------------------------------------------------------------- dragging

TEST(WannenObjekt, LinkerRandEinerBlendeHaeltMindestlaenge) {
    Umgebung u;
    auto* b = u.neu<TBlendeGitter>();
    b->x1 = 20, b->x2 = 40, b->y1 = 30, b->y2 = 31;
    b->anzahlspalte = 1, b->spaltbreite = 2, b->spaltabstand = 6;
    b->Aktualisieren();
    // Grip 8 is the left-middle handle. The move is measured from this start point: 150 px = 15
    // cells puts x1 at 35, leaving 40 - 35 = 5 < 8.
    b->ZiehenBeginnen(200, 300, 8);
    b->Ziehen(350, 300); // 15 cells: 40 - 35 = 5 < 8, refused
    EXPECT_EQ(b->x1, 20);
    b->Ziehen(320, 300); // 12 cells: 40 - 32 = 8, allowed
    EXPECT_EQ(b->x1, 32);
    // laenge is inclusive: 40 - 32 + 1 = 9.
    EXPECT_EQ(b->laenge, 9);
}

TEST(WannenObjekt, VerschiebenNurInnerhalbDerWanne) {
    Umgebung u;
    auto* z = u.neu<TVerstaerkungszone>();
    z->x1 = 75, z->x2 = 79, z->y1 = 10, z->y2 = 12;
    // Grip 1 drags the whole body. Each Ziehen is measured from the drag start, not from the
    // previous call.
    z->ZiehenBeginnen(0, 0, 1);
    z->Ziehen(30, 30); // x2 would be 82: x stays, y moves
    EXPECT_EQ(z->Lage(), (TWannenObjekt::TLage{75, 13, 79, 15}));
    z->Ziehen(-140, 0); // x1 -14 -> 61; y back
    EXPECT_EQ(z->Lage(), (TWannenObjekt::TLage{61, 10, 65, 12}));
}

// Grip 9 is the right-middle handle. Pixel moves are rounded to whole cells with halves going to
// the even number.
TEST(WannenObjekt, ZiehenRundetZurGeradenZahl) {
    Umgebung u;
    auto* z = u.neu<TVerstaerkungszone>();
    z->x1 = 10, z->x2 = 20, z->y1 = 10, z->y2 = 20;
    z->ZiehenBeginnen(0, 0, 9); // right edge
    z->Ziehen(15, 0);           // 1.5 cells -> 2
    EXPECT_EQ(z->x2, 22);
    z->Ziehen(25, 0); // 2.5 cells -> 2
    EXPECT_EQ(z->x2, 22);
    z->Ziehen(-150, 0); // x2 = 5 would lie left of x1 = 10: refused
    EXPECT_EQ(z->x1, 10);
    EXPECT_EQ(z->x2, 22);
}

TEST(WannenObjekt, ZiehenZeichnetUeberDemGesichertenHintergrund) {
    Umgebung u;
    auto* z = u.neu<TVerstaerkungszone>();
    auto* p = u.neu<TPunktErreger>();
    p->x1 = p->x2 = p->y1 = p->y2 = 60;
    z->x1 = z->y1 = 10, z->x2 = z->y2 = 20;
    z->markiert = true;
    z->ZiehenBeginnen(0, 0, 1);
    // The whole view is drawn without the dragged zone, then saved.
    ASSERT_FALSE(u.f.aufrufe.empty());
    EXPECT_EQ(u.f.aufrufe.back().art, TAufzeichnung::Sichern);
    EXPECT_EQ(u.f.nur(TAufzeichnung::Ellipse).size(), 1u); // the exciter
    for (const auto& r : u.f.nur(TAufzeichnung::Rechteck))
        EXPECT_NE(r.stift.farbe, Farben::Gruen);
    u.f.leeren();
    z->Ziehen(20, 0); // two cells to the right
    // e = Rastermass + Griffgroesse + 2 = 18 around the last position 10..20
    ASSERT_GE(u.f.aufrufe.size(), 2u);
    EXPECT_EQ(u.f.aufrufe[0].art, TAufzeichnung::Kopieren);
    // The last position 10..20 is at pixels 115..215. Grown by 18 it gives 97..233, which is
    // copied back from the saved background and stored as Ausschnitt.
    EXPECT_EQ(u.f.aufrufe[0].r, (TRechteck{97, 97, 233, 233}));
    EXPECT_EQ(u.s.Ausschnitt, (TRechteck{97, 97, 233, 233}));
    EXPECT_EQ(u.f.aufrufe[1].art, TAufzeichnung::Rechteck);
    // Moved two cells, the zone starts at PixelX(12) = 135, and its outline is drawn 1 px outside
    // that.
    EXPECT_EQ(u.f.aufrufe[1].r.links, 135 - 1);
    u.f.leeren();
    // 24 px rounds to 2 cells, the position already drawn.
    z->Ziehen(24, 0); // still two cells: nothing redrawn
    EXPECT_TRUE(u.f.aufrufe.empty());
}

// ---------------------------------------------------------------- figures

TEST(WannenObjektFigur, PunktErregerUndBeobachtungspunkt) {
    struct Fall {
        bool beobachtung;
        TFarbe farbe;
    };
    for (Fall fall : {Fall{false, {255, 0, 0}}, Fall{true, {0, 255, 0}}}) {
        Umgebung u;
        TWannenObjekt* o = fall.beobachtung
                               ? static_cast<TWannenObjekt*>(u.neu<TBeobachtungspunkt>())
                               : u.neu<TPunktErreger>();
        o->x1 = o->x2 = o->y1 = o->y2 = 40; // pixel (415, 415)
        o->markiert = true;
        o->Zeichnen();
        const TStift stift{fall.farbe, 2};
        // Circle, two diagonals and selection frame. The circle is one cell (10 px) around 415;
        // the diagonals run 7 px from the centre, the second with its y ends swapped.
        ASSERT_EQ(u.f.aufrufe.size(), 4u);
        EXPECT_EQ(u.f.aufrufe[0].art, TAufzeichnung::Ellipse);
        EXPECT_EQ(u.f.aufrufe[0].r, (TRechteck{405, 405, 425, 425}));
        EXPECT_EQ(u.f.aufrufe[0].stift, stift);
        EXPECT_FALSE(u.f.aufrufe[0].fuellung.has_value());
        EXPECT_EQ(u.f.aufrufe[1].r, (TRechteck{408, 408, 422, 422}));
        EXPECT_EQ(u.f.aufrufe[1].stift, stift);
        EXPECT_EQ(u.f.aufrufe[2].r, (TRechteck{408, 422, 422, 408}));
        // selection: black open square of +-2 cells, pen width 3
        EXPECT_EQ(u.f.aufrufe[3].art, TAufzeichnung::Rechteck);
        EXPECT_EQ(u.f.aufrufe[3].r, (TRechteck{395, 395, 435, 435}));
        EXPECT_EQ(u.f.aufrufe[3].stift, (TStift{Farben::Schwarz, 3}));
        EXPECT_FALSE(u.f.aufrufe[3].fuellung.has_value());
    }
}

TEST(WannenObjektFigur, ParallelErreger) {
    Umgebung u;
    auto* e = u.neu<TParallelErreger>();
    e->x1 = 10, e->x2 = 30, e->y1 = e->y2 = 20; // a = 115, c = 215; u = v = 10/2 - 1 = 4
    auto* f = u.neu<TParallelErreger>();
    f->Horvert = 1;
    f->x1 = f->x2 = 50, f->y1 = 5, f->y2 = 15; // a = 515, c = 65
    u.s.Zeichnen();
    auto r = u.f.nur(TAufzeichnung::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].r, (TRechteck{111, 211, 311, 219}));
    EXPECT_EQ(r[0].stift, (TStift{Farben::Rot, 2}));
    EXPECT_EQ(r[0].fuellung, Farben::Weiss); // the brush after the background fill
    EXPECT_EQ(r[1].r, (TRechteck{511, 61, 519, 169}));

    // After the black handles of a selected object the canvas brush is black, and the
    // next parallel exciter is filled with it.
    e->markiert = true;
    u.f.leeren();
    u.s.Zeichnen();
    r = u.f.nur(TAufzeichnung::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].fuellung, Farben::Schwarz);
    auto griffe = u.f.nur(TAufzeichnung::Fuellen);
    ASSERT_EQ(griffe.size(), 3u); // background + the two end handles
    // The left end handle: 13 px before PixelX(10) = 115, and ±3 px around PixelY(20) = 215.
    EXPECT_EQ(griffe[1].r, (TRechteck{99, 212, 105, 218}));
    EXPECT_EQ(griffe[1].fuellung, Farben::Schwarz);
}

TEST(WannenObjektFigur, ParallelErregerInKleinenZellen) {
    // 3 pixels per cell: trunc(3/2) - 1 = 0 is raised to 1
    Umgebung u(263, 263);
    ASSERT_EQ(u.s.Zellbreite, 3);
    auto* e = u.neu<TParallelErreger>();
    e->x1 = 0, e->x2 = 2, e->y1 = e->y2 = 0;
    e->Zeichnen();
    const int a = u.s.RandLinks, c = u.s.RandOben;
    // x2 = 2 lies 2 x 3 = 6 px from the origin, and the raised half-thickness of 1 gives the 1 px
    // margins.
    EXPECT_EQ(u.f.aufrufe[0].r, (TRechteck{a - 1, c - 1, a + 6 - 1, c + 1}));
}

TEST(WannenObjektFigur, BlendeGitter) {
    Umgebung u;
    auto* b = u.neu<TBlendeGitter>();
    b->x1 = 10, b->x2 = 50, b->y1 = 30, b->y2 = 31;
    b->anzahlspalte = 2, b->spaltbreite = 4, b->spaltabstand = 10;
    b->Aktualisieren(); // (0,13), (17,23), (27,41), across 0..2
    u.f.leeren();
    b->Zeichnen();
    auto r = u.f.nur(TAufzeichnung::Rechteck);
    ASSERT_EQ(r.size(), 3u);
    // PixelX(10 + 0) - 4 .. PixelX(10 + 13) - 4, PixelY(30) - 4 .. PixelY(32) - 4
    EXPECT_EQ(r[0].r, (TRechteck{111, 311, 241, 331}));
    // The second obstacle (17, 23) becomes PixelX(27) - 4 = 281 .. PixelX(33) - 4 = 341.
    EXPECT_EQ(r[1].r, (TRechteck{281, 311, 341, 331}));
    EXPECT_EQ(r[2].r, (TRechteck{381, 311, 521, 331}));
    for (const auto& a : r) {
        EXPECT_EQ(a.stift, (TStift{Farben::Grau, 2}));
        EXPECT_EQ(a.fuellung, Farben::Weiss);
    }
}

TEST(WannenObjektFigur, GeraderSchnitt) {
    Umgebung u;
    auto* s = u.neu<TGeraderSchnitt>();
    s->x1 = 10, s->x2 = 12, s->y1 = s->y2 = 5; // half-size max(2, 10/4) = 2
    s->Zeichnen();
    auto r = u.f.nur(TAufzeichnung::Rechteck);
    ASSERT_EQ(r.size(), 3u);
    // The end squares are ±2 px around PixelX(10) = 115 and PixelX(12) = 135 at PixelY(5) = 65.
    // The middle rectangle is filled in the same purple as its pen.
    EXPECT_EQ(r[0].r, (TRechteck{113, 63, 117, 67}));
    EXPECT_EQ(r[2].r, (TRechteck{133, 63, 137, 67}));
    EXPECT_EQ(r[1].stift, (TStift{Farben::Lila, 2}));
    EXPECT_EQ(r[1].fuellung, Farben::Lila);
}

TEST(WannenObjektFigur, Verstaerkungszone) {
    // 20 pixels per cell: pen max(2, 20/4) = 5, offset 5/2 = 2.5 -> 2 (halves to even)
    Umgebung u(1640, 1640);
    ASSERT_EQ(u.s.Zellbreite, 20);
    auto* z = u.neu<TVerstaerkungszone>();
    z->x1 = z->y1 = 10, z->x2 = z->y2 = 20;
    z->Zeichnen();
    const int a = u.s.PixelX(10), b = u.s.PixelX(20);
    ASSERT_FALSE(u.f.aufrufe.empty());
    // The outline lies half the pen width (2 px) outside the zone's corner pixels, drawn unfilled
    // in dark green.
    EXPECT_EQ(u.f.aufrufe[0].r, (TRechteck{a - 2, a - 2, b + 2, b + 2}));
    EXPECT_EQ(u.f.aufrufe[0].stift, (TStift{{0, 128, 0}, 5}));
    EXPECT_FALSE(u.f.aufrufe[0].fuellung.has_value());
}
