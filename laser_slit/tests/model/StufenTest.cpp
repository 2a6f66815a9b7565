// Level changes, the set-up of each level and the pictures of the ticks.

#include "model/Konstanten.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace laser;

namespace {

// A model with a fixed seed that StufeEinrichten keeps.
struct TTestModell : TLaserModell {
    explicit TTestModell(std::uint64_t startwert = 7) {
        ZufallVonUhr = false;
        Zufall.Saeen(startwert);
        BerechneVerteilung();
    }
};

int Leuchtend(const TBild& b) {
    int n = 0;
    for (int k = 0; k < TBild::Pixelzahl; ++k)
        if (b.Daten()[k] != TBild::Pixelwert(Schwarz)) ++n;
    return n;
}

bool IstSchwarz(const TBild& b) {
    return Leuchtend(b) == 0;
}

// The OR of the ring buffers in use, from the whole pictures.
TBild OderDesRings(const TLaserModell& m) {
    TBild summe;
    for (int k = 0; k < m.Ringlaenge; ++k)
        summe.Oder(m.Ring[std::size_t(k)]);
    return summe;
}

// ---------------------------------------------------------------- level up and down

struct TWechsel {
    int stufe, verstaerkung;
    bool erhoehen, beibehalten;
    int neueStufe, neueVerstaerkung;
};

TEST(Stufenwechsel, RegelnDerVerstaerkung) {
    const TWechsel faelle[] = {
        {10, 3, true, false, 11, 6}, // raising starts at the strongest amplification
        {10, 3, false, false, 9, 1}, // lowering leaves the screen dark
        {10, 3, true, true, 11, 3},  // kept
        {10, 3, false, true, 9, 3},  // kept
        {16, 4, true, true, 17, 1},  // full power: position 1
        {16, 4, true, false, 17, 6},
        {17, 1, false, true, 16, 6}, // back from full power: position
                                     // 6
        {17, 1, false, false, 16, 1},
        {2, 5, false, true, 1, 5},
        {1, 2, true, false, 2, 6},
    };
    for (const auto& f : faelle) {
        TLaserModell m;
        m.Stufe = f.stufe;
        m.Verstaerkung = f.verstaerkung;
        if (f.erhoehen)
            m.StufeErhoehen(f.beibehalten);
        else
            m.StufeVerringern(f.beibehalten);
        EXPECT_EQ(m.Stufe, f.neueStufe) << f.stufe << (f.erhoehen ? " up" : " down");
        EXPECT_EQ(m.Verstaerkung, f.neueVerstaerkung) << f.stufe << (f.erhoehen ? " up" : " down");
    }
}

TEST(Stufenwechsel, AmEndeDesBereichsKeineAenderung) {
    TLaserModell m;
    m.Stufe = 17;
    m.Verstaerkung = 1;
    m.StufeErhoehen(false);
    EXPECT_EQ(m.Stufe, 17);
    EXPECT_EQ(m.Verstaerkung, 1);
    m.Stufe = 1;
    m.Verstaerkung = 4;
    m.StufeVerringern(false);
    EXPECT_EQ(m.Stufe, 1);
    EXPECT_EQ(m.Verstaerkung, 4);
}

// ---------------------------------------------------------------- StufeEinrichten

TEST(StufeEinrichten, TimerintervallJeStufeUndPosition) {
    for (int s = StufeMin; s <= StufeMax; ++s)
        for (int v = 1; v <= 6; ++v) {
            TTestModell m;
            m.Stufe = s;
            m.Verstaerkung = v;
            const auto intervall = m.StufeEinrichten();
            const bool unveraendert = s <= 14 && v == 1;
            if (unveraendert)
                EXPECT_FALSE(intervall.has_value()) << s << "/" << v;
            else
                EXPECT_EQ(intervall, 100) << s << "/" << v;
        }
}

struct TRingFall {
    int stufe, verstaerkung;
    int ringlaenge;
    int fleckform; // 0: not a photon level
};

TEST(StufeEinrichten, RinglaengeUndFleckformJeStufe) {
    const TRingFall faelle[] = {
        {1, 2, 10, 2}, {1, 4, 10, 5}, {2, 2, 12, 2}, {2, 5, 12, 5}, {3, 5, 11, 2},
        {3, 6, 11, 5}, {4, 3, 10, 1}, {4, 4, 10, 2}, {5, 5, 10, 1}, {5, 6, 10, 2},
        {6, 6, 10, 1}, {7, 2, 10, 0}, {8, 5, 10, 0}, {8, 6, 12, 0}, {11, 6, 10, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stufe) + "/" + std::to_string(f.verstaerkung));
        TTestModell m;
        m.Stufe = f.stufe;
        m.Verstaerkung = f.verstaerkung;
        m.StufeEinrichten();
        EXPECT_EQ(m.Ringlaenge, f.ringlaenge);
        EXPECT_EQ(m.Ringindex, 0);
        if (f.fleckform) {
            EXPECT_EQ(m.Fleckform, f.fleckform);
        }
    }
}

TEST(StufeEinrichten, FleckfarbeIstAbgeschnitteneLaserfarbe) {
    TTestModell m;
    m.Laserfarbe = {0, 255, 0};
    m.Stufe = 2;
    m.Verstaerkung = 3;
    m.StufeEinrichten();
    EXPECT_EQ(m.Fleckfarbe, (TFarbe{0, 119, 0})); // trunc(255 * 0.47) = trunc(119.85)
    m.Laserfarbe = {0, 0, 255};
    m.Verstaerkung = 6;
    m.StufeEinrichten();
    EXPECT_EQ(m.Fleckfarbe, (TFarbe{0, 0, 247})); // trunc(247.35)
}

TEST(StufeEinrichten, RingBeginntImGleichgewicht) {
    // Level 1: a photon every 7 ticks; of the 10 pre-filled buffers only the 7th (k = 6) has
    // one. Level 2: every 2nd buffer, k = 1, 3, 5, ...
    TTestModell m;
    m.Stufe = 1;
    m.Verstaerkung = 2;
    m.StufeEinrichten();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(IstSchwarz(m.Ring[std::size_t(k)]), k != 6) << k;
    m.Stufe = 2;
    m.StufeEinrichten();
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(IstSchwarz(m.Ring[std::size_t(k)]), k % 2 == 0) << k;
}

TEST(StufeEinrichten, PositionEinsAendertNichts) {
    TTestModell m;
    m.Stufe = 5;
    m.Verstaerkung = 4;
    m.StufeEinrichten();
    const int ringlaenge = m.Ringlaenge;
    TBild ring0;
    ring0.Kopieren(m.Ring[0]);
    m.Stufe = 8;
    m.Verstaerkung = 1;
    EXPECT_FALSE(m.StufeEinrichten().has_value());
    EXPECT_EQ(m.Ringlaenge, ringlaenge);
    EXPECT_TRUE(m.Ring[0] == ring0);
    // ... and the screen stays black at Typ 1-3.
    for (int s : {1, 8, 13}) {
        m.Stufe = s;
        m.Schirmbild.Fuellen({9, 9, 9});
        m.Takt();
        EXPECT_TRUE(IstSchwarz(m.Schirmbild)) << s;
    }
}

TEST(StufeEinrichten, FesterStartwertBleibtWennUhrAbgeschaltet) {
    TTestModell a(42), b(42);
    for (TTestModell* m : {&a, &b}) {
        m->Stufe = 9;
        m->Verstaerkung = 4;
        m->StufeEinrichten();
        m->Takt();
    }
    EXPECT_TRUE(a.Schirmbild == b.Schirmbild);
    EXPECT_FALSE(IstSchwarz(a.Schirmbild));
}

// ---------------------------------------------------------------- spots

struct TFleckFall {
    int form;
    int breite, hoehe, pixel; // bounding box and pixel count of an unclipped spot
};

TEST(Photonen, FleckformenHabenIhreGestalt) {
    const TFleckFall faelle[] = {{1, 1, 1, 1}, {2, 2, 2, 4}, {5, 4, 4, 12}, {7, 6, 6, 32}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.form);
        TTestModell m;
        m.Trefferliste = {0}; // every photon in the middle column
        m.Listenlaenge = 1;
        m.ProSchub = 1;
        m.Fleckform = f.form;
        m.Fleckfarbe = {255, 0, 0};
        int geprueft = 0;
        for (int versuch = 0; versuch < 50 && geprueft < 5; ++versuch) {
            TBild b;
            m.ZeichnePhotonen(b);
            int x0 = 9999, x1 = -1, y0 = 9999, y1 = -1, n = 0;
            for (int y = 0; y < 230; ++y)
                for (int x = 0; x < 801; ++x)
                    if (b.Pixel(x, y) == TFarbe{255, 0, 0}) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                        ++n;
                    }
            ASSERT_GT(n, 0);
            if (y0 == 0 || y1 == 229) continue; // clipped at the top or bottom
            ++geprueft;
            EXPECT_EQ(x1 - x0 + 1, f.breite);
            EXPECT_EQ(y1 - y0 + 1, f.hoehe);
            EXPECT_EQ(n, f.pixel);
            // the spot is anchored at column 400: pixel, square from x, circle around x
            EXPECT_EQ(x0, f.form <= 2 ? 400 : 400 - (f.form - 1) / 2);
        }
        EXPECT_EQ(geprueft, 5);
    }
}

TEST(Photonen, UnstimmigeTrefferlisteSchreibtNichtsDaneben) {
    // A list with columns outside -400..400 and a length beyond the list: hits outside are
    // dropped, the list is never read past its end.
    TTestModell m;
    m.Trefferliste = {-5000, 0, 9000};
    m.Listenlaenge = 1000;
    m.ProSchub = 300;
    m.Fleckform = 5;
    m.Fleckfarbe = {255, 0, 0};
    m.Stufe = 9;
    m.Verstaerkung = 3;
    TBild b;
    m.ZeichnePhotonen(b);
    m.ZeichneGedimmt(b);
    int aussen = 0;
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 801; ++x)
            if (std::abs(x - 400) > 2 && !(b.Pixel(x, y) == Schwarz)) ++aussen;
    EXPECT_EQ(aussen, 0);
    EXPECT_GT(Leuchtend(b), 0);
}

TEST(Photonen, AndereFormcodesZeichnenNichts) {
    for (int form : {0, 3, 4, 6, 16, 17, -1}) {
        TTestModell m;
        m.ProSchub = 10;
        m.Fleckform = form;
        m.Fleckfarbe = {255, 0, 0};
        TBild b;
        m.ZeichnePhotonen(b);
        EXPECT_TRUE(IstSchwarz(b)) << form;
    }
}

// ---------------------------------------------------------------- ticks

// Lit pixels of each tick; a pixel lit at tick t and not at t - 1 starts a spot's life.
std::vector<int> Lebensdauern(TLaserModell& m, int takte) {
    std::vector<int> alter(TBild::Pixelzahl, 0);
    std::vector<int> dauern;
    for (int t = 0; t < takte; ++t) {
        m.Takt();
        for (int k = 0; k < TBild::Pixelzahl; ++k) {
            const bool an = m.Schirmbild.Daten()[k] != TBild::Pixelwert(Schwarz);
            if (an) {
                ++alter[std::size_t(k)];
            } else if (alter[std::size_t(k)] > 0) {
                dauern.push_back(alter[std::size_t(k)]);
                alter[std::size_t(k)] = 0;
            }
        }
    }
    return dauern;
}

TEST(Takt, EinzelnePhotonenLeuchtenGenauRinglaengeTakte) {
    // Level 1: one photon every 7 ticks, each lives 10 ticks (1 s).
    TTestModell m;
    m.Stufe = 1;
    m.Verstaerkung = 2;
    m.StufeEinrichten();
    const auto dauern = Lebensdauern(m, 140);
    ASSERT_GE(dauern.size(), 4u * 16);
    // The spot pre-filled into Ring[6] is already in its life: visible in ticks 1-6, renewed in
    // tick 7. Every later spot lives exactly 10 ticks.
    int volle = 0;
    ASSERT_EQ(dauern.front(), 6);
    for (int d : dauern) {
        EXPECT_TRUE(d == 10 || d == 6) << d;
        volle += d == 10;
    }
    EXPECT_GE(volle, 4 * 15);
}

TEST(Takt, StufeEinsZeigtEinOderZweiPhotonen) {
    TTestModell m;
    m.Stufe = 1;
    m.Verstaerkung = 2; // 2 x 2 squares
    m.StufeEinrichten();
    for (int t = 0; t < 70; ++t) {
        m.Takt();
        const int n = Leuchtend(m.Schirmbild);
        EXPECT_TRUE(n % 4 == 0 || n < 8) << n; // clipped squares at the bottom may be smaller
        EXPECT_GE(n, 1) << t;
        EXPECT_LE(n, 8) << t;
    }
}

struct TSummenFall {
    int stufe, verstaerkung, takte;
};

TEST(Takt, SummenbildIstOderDesRings) {
    // The ring is combined tick by tick from the pixels each frame drew; after any number of
    // ticks the result must equal the OR of the whole buffers.
    const TSummenFall faelle[] = {{1, 4, 23},  {3, 6, 30}, {5, 6, 13}, {8, 6, 25},
                                  {11, 6, 21}, {11, 2, 3}, {7, 3, 11}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stufe) + "/" + std::to_string(f.verstaerkung));
        TTestModell m;
        m.BereiteVor();
        m.Stufe = f.stufe;
        m.Verstaerkung = f.verstaerkung;
        m.StufeEinrichten();
        for (int t = 0; t < f.takte; ++t)
            m.Takt();
        const TBild erwartet = OderDesRings(m);
        EXPECT_TRUE(m.Summenbild == erwartet);
        EXPECT_TRUE(m.Schirmbild == erwartet);
        EXPECT_EQ(m.Ringindex, f.takte % m.Ringlaenge);
    }
}

TEST(Takt, StufeElfOhneVorratFuelltDenRingMitFrischenTreffern) {
    // Before the precomputation the frames of level 11 are black: the ring starts dark and
    // fills with the 20800 hits of each tick, and the picture is the OR of the ring.
    TTestModell m;
    m.Stufe = 11;
    m.Verstaerkung = 4;
    m.StufeEinrichten();
    ASSERT_EQ(m.Ringlaenge, 10);
    for (int k = 0; k < m.Ringlaenge; ++k)
        EXPECT_TRUE(IstSchwarz(m.Ring[std::size_t(k)])) << k;
    for (int t = 0; t < 3; ++t)
        m.Takt();
    const TBild erwartet = OderDesRings(m);
    EXPECT_TRUE(m.Schirmbild == erwartet);
    for (int k = 0; k < 3; ++k) {
        const int n = Leuchtend(m.Ring[std::size_t(k)]);
        EXPECT_GT(n, 18000) << k; // many of the 20800 hits share a pixel in the bright fringes
        EXPECT_LE(n, 20800) << k;
    }
    EXPECT_TRUE(IstSchwarz(m.Ring[3]));
    EXPECT_GT(Leuchtend(m.Schirmbild), Leuchtend(m.Ring[0]));
}

TEST(Takt, SummenbildStimmtAuchBeiGemischtenFarben) {
    // A colour change without StufeEinrichten leaves frames of two colours in the ring, whose
    // pixels OR into mixed colours; the picture must still be the OR of the ring.
    TTestModell m;
    m.Stufe = 10;
    m.Verstaerkung = 6;
    m.StufeEinrichten();
    m.Takt();
    m.Laserfarbe = {0, 255, 0};
    for (int t = 0; t < 4; ++t) {
        m.Takt();
        const TBild erwartet = OderDesRings(m);
        ASSERT_TRUE(m.Summenbild == erwartet) << t;
    }
    bool gemischt = false;
    for (int k = 0; k < TBild::Pixelzahl && !gemischt; ++k) {
        const TFarbe f = TBild::FarbeVon(m.Schirmbild.Daten()[k]);
        gemischt = f.r > 0 && f.g > 0;
    }
    EXPECT_TRUE(gemischt);
}

TEST(Takt, GedimmteTrefferHabenIhreSpaltenhelligkeit) {
    // Level 9, position 5: a = (1 - 0.55) * 0.71, m = 0.55 * 0.55 * 1.15 / Norm;
    // colour of a hit in column i = trunc(255 * min(1, V[i] m + a)) in red.
    TTestModell m;
    m.Stufe = 9;
    m.Verstaerkung = 5;
    m.StufeEinrichten();
    m.Takt();
    const double a = (1 - 0.55) * 0.71;
    const double f = 0.55 * 0.55 * 1.15 / m.Norm;
    int treffer = 0;
    for (int x = 0; x < 801; ++x) {
        const double t = std::min(1.0, m.VerteilungBei(x - 400) * f + a);
        const TFarbe soll{static_cast<int>(255 * t), 0, 0};
        for (int y = 0; y < 230; ++y) {
            const TFarbe ist = m.Ring[0].Pixel(x, y);
            if (ist == Schwarz) continue;
            ++treffer;
            ASSERT_EQ(ist, soll) << x;
        }
    }
    // 2430 hits drawn, a few fall on the same pixel
    EXPECT_GT(treffer, 2300);
    EXPECT_LE(treffer, 2430);
    // the middle column: V[0] = Norm, so t = 0.3195 + 0.3479 = 0.6674 -> trunc(170.2) = 170
    EXPECT_EQ(static_cast<int>(255 * std::min(1.0, m.VerteilungBei(0) * f + a)), 170);
}

TEST(Takt, StufeElfKopiertDenVorrat) {
    TTestModell m;
    m.BereiteVor();
    m.Stufe = 11;
    m.Verstaerkung = 3;
    m.StufeEinrichten();
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(m.Ring[std::size_t(k)] == m.Vorrat[1][std::size_t(k)]);
    // ... and the ticks still draw fresh hits into the ring.
    m.Takt();
    EXPECT_FALSE(m.Ring[0] == m.Vorrat[1][0]);
    EXPECT_TRUE(m.Ring[1] == m.Vorrat[1][1]);
    const int n = Leuchtend(m.Ring[0]);
    EXPECT_GT(n, 18000); // 20800 hits, many in the bright fringes on the same pixel
    EXPECT_LE(n, 20800);
}

TEST(Takt, GekoernterSchirm) {
    // Level 12, position 2: Farbbild at 0.11; pixels of columns brighter than 15 are darkened
    // to trunc(c * 0.45) with probability 0.98 * 2^(-1800 V[i]); dim columns stay as they are.
    TTestModell m;
    m.Stufe = 12;
    m.Verstaerkung = 2;
    m.StufeEinrichten();
    m.Takt();
    EXPECT_TRUE(m.Schirmbild == m.Rauschbild);
    int verdunkelt = 0, verdunkeltRand = 0;
    for (int x = 0; x < 801; ++x) {
        const TFarbe c = m.Farbbild.Pixel(x, 10);
        const TFarbe dunkel{static_cast<int>(c.r * 0.45), 0, 0};
        int hier = 0;
        for (int y = 0; y < 230; ++y) {
            const TFarbe ist = m.Schirmbild.Pixel(x, y);
            if (ist == c) continue;
            ASSERT_EQ(ist, dunkel) << x;
            ++hier;
        }
        if (c.r <= 15) {
            EXPECT_EQ(hier, 0) << x;
        }
        verdunkelt += hier;
        if (std::abs(x - 400) > 100) verdunkeltRand += hier;
    }
    EXPECT_GT(verdunkelt, 0);
    // In the middle column p = 0.98 * 2^(-1800 * 0.00387) = 0.0080: about 2 of 230 pixels.
    int mitte = 0;
    for (int y = 0; y < 230; ++y)
        mitte += m.Schirmbild.Pixel(400, y) != m.Farbbild.Pixel(400, 10);
    EXPECT_LE(mitte, 12);
}

struct TGlattFall {
    int stufe, verstaerkung;
    int rotMitte; // red of the middle column: trunc(255 * min(1, 1.15 f))
};

TEST(Takt, GlatteMusterUndVolleLeistung) {
    const TGlattFall faelle[] = {
        {17, 1, 255}, {15, 1, 0}, // factor 0: black screen
        {15, 2, 41},              // 1.15 * 0.14 = 0.161 -> 41.0 -> 41
        {16, 1, 43},              // 1.15 * 0.15 = 0.1725 -> 43.98
        {16, 6, 255},             // 1.035 saturates
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stufe) + "/" + std::to_string(f.verstaerkung));
        TTestModell m;
        m.Stufe = f.stufe;
        m.Verstaerkung = f.verstaerkung;
        m.StufeEinrichten();
        m.Takt();
        EXPECT_TRUE(m.Schirmbild == m.Farbbild);
        EXPECT_EQ(m.Schirmbild.Pixel(400, 0), (TFarbe{f.rotMitte, 0, 0}));
        EXPECT_EQ(m.Schirmbild.Pixel(400, 229), (TFarbe{f.rotMitte, 0, 0}));
        if (f.rotMitte == 0) {
            EXPECT_TRUE(IstSchwarz(m.Schirmbild));
        }
    }
}

TEST(Takt, FarbbildSaettigtUndSchneidetAb) {
    // Level 17 at 30 px/cm: column i = 79 (first side maximum) has I = 0.7973..; with 1.15 it
    // stays below 1: trunc(255 * 1.15 * I). Column 40 (dark fringe) is black.
    TTestModell m;
    m.Stufe = 17;
    m.StufeEinrichten();
    const double i79 = m.RelativeIntensitaet(79);
    EXPECT_EQ(m.Farbbild.Pixel(479, 100).r, static_cast<int>(255 * std::min(1.0, 1.15 * i79)));
    EXPECT_EQ(m.Farbbild.Pixel(440, 100), Schwarz);
    // Next to the middle, 1.15 * 0.99.. > 1: saturated.
    EXPECT_EQ(m.Farbbild.Pixel(401, 5), (TFarbe{255, 0, 0}));
}

TEST(Takt, OhneEinrichtenKeinAbsturz) {
    // A window that changes Stufe and ticks before StufeEinrichten gets a black screen.
    TLaserModell m;
    m.Stufe = 4;
    m.Verstaerkung = 3;
    m.Takt();
    EXPECT_TRUE(IstSchwarz(m.Schirmbild));
}

// ---------------------------------------------------------------- precomputation

struct TProtokoll : TFortschrittsanzeige {
    std::vector<std::string> eintraege;
    void Zeigen(int p) override { eintraege.push_back("zeigen " + std::to_string(p)); }
    void Setzen(int p) override {
        const std::string e = "setzen " + std::to_string(p);
        if (eintraege.empty() || eintraege.back() != e) eintraege.push_back(e);
    }
    void Schliessen() override { eintraege.push_back("schliessen"); }
};

TEST(BereiteVor, FortschrittVonZweiBisSechsUndAlterZustand) {
    TTestModell m;
    TProtokoll protokoll;
    m.Fortschritt = &protokoll;
    m.Stufe = 3;
    m.Verstaerkung = 4;
    m.ProSchub = 1;
    m.BereiteVor();
    EXPECT_EQ(protokoll.eintraege,
              (std::vector<std::string>{"zeigen 2", "setzen 2", "setzen 3", "setzen 4", "setzen 5",
                                        "setzen 6", "schliessen"}));
    EXPECT_EQ(m.Stufe, 3);
    EXPECT_EQ(m.Verstaerkung, 4);
    EXPECT_EQ(m.ProSchub, 1);
}

TEST(BereiteVor, HelligkeitWaechstMitDerPosition) {
    // Every precomputed frame holds up to 20800 hits; their brightness grows with the position:
    // the hit colour of the dark fringe column is a = (1 - 0.88) * Grundhelligkeit[v].
    TTestModell m;
    m.BereiteVor();
    int vorher = -1;
    for (int v = 2; v <= 6; ++v) {
        const TBild& b = m.Vorrat[std::size_t(v - 2)][0];
        const int n = Leuchtend(b);
        EXPECT_GT(n, 18000);
        EXPECT_LE(n, 20800);
        int hellster = 0;
        for (int y = 0; y < 230; ++y)
            hellster = std::max(hellster, b.Pixel(400, y).r);
        EXPECT_GT(hellster, vorher) << v;
        vorher = hellster;
    }
    // position 6 in the middle column: trunc(255 * (0.12 * 0.77 + 0.88 * 0.7 * 1.15)) = 204
    EXPECT_EQ(vorher, 204);
}

} // namespace
