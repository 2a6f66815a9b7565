// The screen area with the long exposure, and the normal display that it leaves alone.

#include "Bildpruefung.h"
#include "drawing/Schirmansicht.h"

#include <gtest/gtest.h>

#include <string>

using namespace laser;
using namespace laser::test;

namespace {

// A model at `stufe` / `verstaerkung` with a fixed seed.
struct TSeedModell : TLaserModell {
    TSeedModell(int stufe, int verstaerkung) {
        ZufallVonUhr = false;
        Zufall.Saeen(21);
        BerechneVerteilung();
        Stufe = stufe;
        Verstaerkung = verstaerkung;
        StufeEinrichten();
    }
};

TEST(LangzeitbelichtungAnsicht, OhneBelichtungBleibtDieNormaleAnzeige) {
    // Two views of two models with the same seed: one always in the normal display, the other
    // with a long exposure for 30 ticks in between. Before and after the exposure, tick for
    // tick, both show the same pixels: the exposure draws no random numbers of the model and
    // leaves its ring alone.
    const int stufen[][2] = {{1, 4}, {3, 6}, {8, 5}, {11, 6}, {12, 6}, {16, 3}};
    for (const auto& s : stufen) {
        SCOPED_TRACE(std::to_string(s[0]) + "/" + std::to_string(s[1]));
        TSeedModell normal(s[0], s[1]), belichtet(s[0], s[1]);
        TSchirmansicht a, b;
        TLangzeitbelichtung belichtung;
        for (int t = 0; t < 80; ++t) {
            const bool an = t >= 20 && t < 50;
            a.Takt(normal, t % 2 == 0);
            b.Takt(belichtet, t % 2 == 0, an ? &belichtung : nullptr);
            if (!an) {
                ASSERT_TRUE(a.Bild() == b.Bild()) << "tick " << t;
                ASSERT_TRUE(normal.Schirmbild == belichtet.Schirmbild) << "tick " << t;
            }
        }
    }
}

TEST(LangzeitbelichtungAnsicht, ZeigtDieGesammeltenTreffer) {
    TSeedModell m(3, 6); // ten photons per second, circles of radius 2
    TSchirmansicht ansicht;
    TLangzeitbelichtung belichtung;
    ansicht.ZeigeBelichtung(m, false, belichtung);
    for (int y = 0; y < 230; y += 5)
        for (int x = 0; x < 801; x += 5)
            ASSERT_TRUE(IstFarbe(ansicht.Bild(), x + 10, y + 15, 0, 0, 0));
    for (int t = 0; t < 40; ++t)
        ansicht.Takt(m, false, &belichtung);
    EXPECT_EQ(belichtung.Photonen(), 40);
    // The screen in the view is the exposure's picture in the laser colour.
    TBild erwartet;
    belichtung.Zeichnen(erwartet, m.Laserfarbe);
    int hell = 0;
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 801; ++x) {
            const TFarbe f = erwartet.Pixel(x, y);
            ASSERT_TRUE(IstFarbe(ansicht.Bild(), x + 10, y + 15, f.r, f.g, f.b)) << x << "," << y;
            hell += belichtung.Anzahl(x, y) > 0;
        }
    // Spots of a second ago are still there: many more lit pixels than the ring ever holds
    // (11 ticks of one circle each).
    EXPECT_GT(hell, 11 * 13);
    // With the overlay the curve lies on top, as in the normal display.
    ansicht.ZeigeBelichtung(m, true, belichtung);
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 399 + 10, 0 + 15, 255, 255, 0));
}

} // namespace
