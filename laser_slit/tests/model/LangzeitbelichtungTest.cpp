// The hits of a tick as the model reports them, and the long exposure that keeps them.

#include "model/Langzeitbelichtung.h"
#include "model/Konstanten.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace laser;

namespace {

struct TTestModell : TLaserModell {
    explicit TTestModell(int stufe, int verstaerkung, std::uint64_t startwert = 11) {
        ZufallVonUhr = false;
        Zufall.Saeen(startwert);
        BerechneVerteilung();
        Stufe = stufe;
        Verstaerkung = verstaerkung;
        StufeEinrichten();
    }
};

constexpr std::uint32_t SchwarzWert = TBild::Pixelwert(Schwarz);

// ---------------------------------------------------------------- hits of a tick

struct TTaktFall {
    int stufe, verstaerkung;
    std::vector<int> trefferJeTakt; // expected size of TaktTreffer after each tick
    bool unverstaerkt = false;      // UnverstaerkteTreffer
};

TEST(TaktTreffer, AnzahlJeTaktUndStufe) {
    const TTaktFall faelle[] = {
        {1, 4, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}}, // one photon every 7 ticks
        {2, 2, {0, 1, 0, 1}},
        {4, 6, {5, 5, 5}},
        {6, 6, {90, 90}},
        {7, 3, {270, 270}},
        {11, 6, {20800, 20800}},
        {1, 1, {0, 0, 0}}, // position 1: nothing visible, nothing drawn
        {9, 1, {0, 0}},
        {12, 6, {0, 0}}, // speckled pattern: no single hits
        {16, 3, {0, 0}},
        {17, 1, {0, 0}},
        // Asked for, position 1 reports the photons the level sends, as at the other positions.
        {1, 1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, true},
        {4, 1, {5, 5, 5}, true},
        {9, 1, {2430, 2430}, true},
        {11, 1, {20800}, true},
        {12, 1, {0, 0}, true},
        {17, 1, {0, 0}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stufe) + "/" + std::to_string(f.verstaerkung) +
                     (f.unverstaerkt ? " unverstaerkt" : ""));
        TTestModell m(f.stufe, f.verstaerkung);
        m.UnverstaerkteTreffer = f.unverstaerkt;
        EXPECT_TRUE(m.TaktTreffer().empty()); // the pre-filled ring is not part of any tick
        for (std::size_t t = 0; t < f.trefferJeTakt.size(); ++t) {
            m.Takt();
            EXPECT_EQ(m.TaktTreffer().size(), std::size_t(f.trefferJeTakt[t])) << "tick " << t;
            // Position 1 of the single-hit levels keeps its dark screen.
            if (f.verstaerkung == 1 && f.stufe <= 14) {
                for (int y = 0; y < SchirmHoehe; y += 7)
                    for (int x = 0; x < SchirmBreite; ++x)
                        ASSERT_EQ(m.Schirmbild.Wert(x, y), SchwarzWert) << x << "," << y;
            }
        }
    }
}

TEST(TaktTreffer, OhneVerstaerkungNachDerVerteilung) {
    // Level 4 at position 1 (the amplification a user finds after lowering the power): the
    // photons of 25 s land where the distribution says, with spots of position 2.
    TTestModell m(4, 1);
    m.UnverstaerkteTreffer = true;
    long long mitte = 0, summe = 0;
    for (int t = 0; t < 250; ++t) {
        m.Takt();
        for (const TTrefferort& o : m.TaktTreffer()) {
            ASSERT_GE(o.x, 0);
            ASSERT_LT(o.x, SchirmBreite);
            ASSERT_GE(o.y, 0);
            ASSERT_LT(o.y, SchirmHoehe);
            EXPECT_GT(m.VerteilungBei(o.x - Halbbreite), 0.0);
            mitte += std::abs(o.x - Halbbreite) <= 20; // the central fringe, half width 79/2
            ++summe;
        }
    }
    EXPECT_EQ(summe, 50 * 25);
    // The central fringe holds about a fifth of the light (sum of Verteilung over |i| <= 20).
    double p = 0;
    for (int i = -20; i <= 20; ++i)
        p += m.VerteilungBei(i);
    EXPECT_NEAR(double(mitte) / double(summe), p, 4 * std::sqrt(p * (1 - p) / double(summe)));
    EXPECT_EQ(m.TrefferFleckform(), Intensitaeten[4].Fleckform[2]);
}

TEST(TaktTreffer, LiegenAufDenGezeichnetenPixeln) {
    // Dimmed hits: every reported hit is a lit pixel of the buffer renewed in that tick, in
    // the column's colour.
    TTestModell gedimmt(8, 5);
    for (int t = 0; t < 3; ++t) {
        const int renewed = gedimmt.Ringindex;
        gedimmt.Takt();
        const TBild& puffer = gedimmt.Ring[std::size_t(renewed)];
        for (const TTrefferort& o : gedimmt.TaktTreffer()) {
            ASSERT_GE(o.x, 0);
            ASSERT_LT(o.x, SchirmBreite);
            ASSERT_GE(o.y, 0);
            ASSERT_LT(o.y, SchirmHoehe);
            EXPECT_NE(puffer.Wert(o.x, o.y), SchwarzWert);
            EXPECT_NE(gedimmt.Schirmbild.Wert(o.x, o.y), SchwarzWert);
        }
    }
    // Spots: the anchor of each reported photon is lit in the screen picture.
    TTestModell flecken(5, 6);
    flecken.Takt();
    ASSERT_EQ(flecken.TaktTreffer().size(), 20u);
    for (const TTrefferort& o : flecken.TaktTreffer())
        EXPECT_EQ(flecken.Schirmbild.Pixel(o.x, o.y), flecken.Fleckfarbe);
    EXPECT_EQ(flecken.TrefferFleckform(), 2);
    EXPECT_EQ(TTestModell(8, 5).TrefferFleckform(), 1);
}

TEST(TaktTreffer, DieSpalteFolgtDerTrefferliste) {
    // A hand-made list with a single column: every hit lands there.
    TTestModell m(7, 4);
    m.Trefferliste.assign(50, -123);
    m.Listenlaenge = 50;
    m.Takt();
    ASSERT_EQ(m.TaktTreffer().size(), 270u);
    for (const TTrefferort& o : m.TaktTreffer())
        EXPECT_EQ(o.x, -123 + Halbbreite);
}

// ---------------------------------------------------------------- the long exposure

TEST(Langzeitbelichtung, ZaehltDieFleckeJePixel) {
    TLangzeitbelichtung b;
    EXPECT_EQ(b.Photonen(), 0);
    EXPECT_EQ(b.Hoechstzahl(), 0u);
    b.Eintragen({{10, 20}, {10, 20}, {30, 40}}, 1);
    EXPECT_EQ(b.Photonen(), 3);
    EXPECT_EQ(b.Anzahl(10, 20), 2u);
    EXPECT_EQ(b.Anzahl(30, 40), 1u);
    EXPECT_EQ(b.Anzahl(11, 20), 0u);
    EXPECT_EQ(b.Hoechstzahl(), 2u);
    // A 2 x 2 square reaches right and down from its anchor.
    b.Eintragen({{30, 40}}, 2);
    EXPECT_EQ(b.Anzahl(30, 40), 2u);
    EXPECT_EQ(b.Anzahl(31, 41), 1u);
    EXPECT_EQ(b.Anzahl(29, 40), 0u);
    EXPECT_EQ(b.Anzahl(32, 40), 0u);
    EXPECT_EQ(b.Photonen(), 4);
    b.Zuruecksetzen();
    EXPECT_EQ(b.Photonen(), 0);
    EXPECT_EQ(b.Hoechstzahl(), 0u);
    EXPECT_EQ(b.Anzahl(10, 20), 0u);
}

TEST(Langzeitbelichtung, FleckWieImModellGezeichnetAuchAmRand) {
    // For every shape code the exposed pixels are exactly those of the spot the model draws
    // around its anchor (1 the pixel, 2 the square to the right and below, odd c the circle in
    // the box of half-size (c - 1) / 2), also where the screen's edges cut the spot.
    const int formen[] = {1, 2, 5, 7, 15, 3, 4};
    const TTrefferort orte[] = {{400, 100}, {0, 0}, {800, 229}, {1, 228}};
    const TFarbe weiss{255, 255, 255};
    for (const int form : formen)
        for (const TTrefferort& o : orte) {
            SCOPED_TRACE(std::to_string(form) + " at " + std::to_string(o.x) + "," +
                         std::to_string(o.y));
            TBild fleck;
            if (form == 1) fleck.SetzePixel(o.x, o.y, weiss);
            if (form == 2) fleck.Rechteck(o.x, o.y, o.x + 2, o.y + 2, weiss);
            if (form >= 5) {
                const int r = (form - 1) / 2;
                fleck.Ellipse(o.x - r, o.y - r, o.x + r, o.y + r, weiss);
            }
            TLangzeitbelichtung b;
            b.Eintragen({o}, form);
            EXPECT_EQ(b.Photonen(), 1); // codes that draw nothing still count their photon
            int belichtet = 0;
            for (int y = 0; y < SchirmHoehe; ++y)
                for (int x = 0; x < SchirmBreite; ++x) {
                    const bool hell = fleck.Wert(x, y) != SchwarzWert;
                    EXPECT_EQ(b.Anzahl(x, y), hell ? 1u : 0u) << x << "," << y;
                    belichtet += hell;
                }
            EXPECT_EQ(b.Hoechstzahl(), belichtet > 0 ? 1u : 0u);
            EXPECT_EQ(belichtet == 0, form == 3 || form == 4);
        }
}

struct THelligkeitsFall {
    std::uint32_t n, hoechst;
    double f;
};

TEST(Langzeitbelichtung, HelligkeitWaechstMitDerAnzahl) {
    const THelligkeitsFall faelle[] = {
        {0, 0, 0.0},   {0, 5, 0.0}, {1, 1, 1.0},      {1, 4, 0.35 + 0.65 / 4},
        {2, 4, 0.675}, {4, 4, 1.0}, {1, 100, 0.3565}, {50, 100, 0.675},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(TLangzeitbelichtung::Helligkeit(f.n, f.hoechst), f.f, 1e-12)
            << f.n << "/" << f.hoechst;
    for (std::uint32_t n = 1; n < 10; ++n)
        EXPECT_LT(TLangzeitbelichtung::Helligkeit(n, 10),
                  TLangzeitbelichtung::Helligkeit(n + 1, 10));
}

TEST(Langzeitbelichtung, BildInDerLaserfarbe) {
    TLangzeitbelichtung b;
    const TFarbe gruen{0, 255, 0};
    b.Eintragen({{5, 5}, {5, 5}, {5, 5}, {5, 5}, {6, 5}, {7, 5}, {7, 5}}, 1);
    TBild bild;
    bild.Fuellen({9, 9, 9}); // every pixel is written
    b.Zeichnen(bild, gruen);
    EXPECT_EQ(bild.Pixel(5, 5), (TFarbe{0, 255, 0}));
    EXPECT_EQ(bild.Pixel(6, 5), (TFarbe{0, int(255 * (0.35 + 0.65 * 0.25)), 0}));
    EXPECT_EQ(bild.Pixel(7, 5), (TFarbe{0, int(255 * 0.675), 0}));
    EXPECT_EQ(bild.Pixel(8, 5), Schwarz);
    EXPECT_EQ(bild.Pixel(800, 229), Schwarz);
}

TEST(Langzeitbelichtung, SehrHaeufigGetroffenBleibtGeordnet) {
    // Beyond 4096 hits on one pixel the colours come from a shared table; a single hit stays
    // visible and the most-hit pixel is at full colour.
    TLangzeitbelichtung b;
    std::vector<TTrefferort> viele(10000, TTrefferort{100, 100});
    b.Eintragen(viele, 1);
    b.Eintragen({{200, 100}}, 1);
    b.Eintragen(std::vector<TTrefferort>(5000, TTrefferort{300, 100}), 1);
    TBild bild;
    b.Zeichnen(bild, {255, 0, 0});
    EXPECT_EQ(bild.Pixel(100, 100), (TFarbe{255, 0, 0}));
    EXPECT_GE(bild.Pixel(200, 100).r, int(255 * 0.35));
    EXPECT_LT(bild.Pixel(200, 100).r, bild.Pixel(300, 100).r);
    EXPECT_LT(bild.Pixel(300, 100).r, 255);
    EXPECT_EQ(bild.Pixel(0, 0), Schwarz);
}

TEST(Langzeitbelichtung, BehaeltJedenGezeigtenFleck) {
    // Level 1 at position 4: a photon every 7 ticks, each a circle glowing 10 ticks. Over 70
    // ticks the exposure records ten photons, and its lit pixels are exactly the pixels of the
    // spots the ticks drew, which the normal display shows for a second only.
    TTestModell m(1, 4);
    TLangzeitbelichtung b;
    TBild gezeichnet;
    for (int t = 0; t < 70; ++t) {
        const int erneuert = m.Ringindex;
        m.Takt();
        b.Eintragen(m.TaktTreffer(), m.TrefferFleckform());
        gezeichnet.Oder(m.Ring[std::size_t(erneuert)]);
    }
    EXPECT_EQ(b.Photonen(), 10);
    TBild bild;
    b.Zeichnen(bild, m.Laserfarbe);
    int hell = 0;
    for (int y = 0; y < SchirmHoehe; ++y)
        for (int x = 0; x < SchirmBreite; ++x) {
            const bool belichtet = b.Anzahl(x, y) > 0;
            EXPECT_EQ(belichtet, gezeichnet.Wert(x, y) != SchwarzWert) << x << "," << y;
            EXPECT_EQ(belichtet, bild.Wert(x, y) != SchwarzWert) << x << "," << y;
            hell += belichtet;
        }
    EXPECT_GE(hell, 9); // at least one circle of radius 2 (overlapping spots share pixels)
}

} // namespace
