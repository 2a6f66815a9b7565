// The composed screen area: screen picture at (10, 15), overlay, laser off and repaint.

#include "drawing/Schirmansicht.h"
#include "Bildpruefung.h"
#include "drawing/BildQt.h"

#include <gtest/gtest.h>

using namespace laser;
using namespace laser::test;

namespace {

struct TAnsichtTest : ::testing::Test {
    TLaserModell modell;
    TSchirmansicht ansicht;
    TAnsichtTest() {
        modell.ZufallVonUhr = false;
        modell.BerechneVerteilung();
    }
    // Colour of screen pixel (x, y) of the 801 x 230 screen in the composed picture.
    bool Schirm(int x, int y, int r, int g, int b) const {
        return IstFarbe(ansicht.Bild(), x + 10, y + 15, r, g, b);
    }
    int GelbeSchirmpixel() const {
        int n = 0;
        for (int y = 0; y < 230; ++y)
            for (int x = 0; x < 801; ++x)
                n += Schirm(x, y, 255, 255, 0);
        return n;
    }
};

TEST_F(TAnsichtTest, BildHatDieGroesseDerPaintBox) {
    EXPECT_EQ(ansicht.Bild().size(), QSize(821, 310));
    EXPECT_EQ(ansicht.Bild().format(), QImage::Format_RGB32);
}

TEST_F(TAnsichtTest, LaserAusMitUndOhneVerteilung) {
    ansicht.SchirmAus(modell, true);
    // The curve: next to the main maximum at the top row, in the dark fringe at the bottom.
    EXPECT_TRUE(Schirm(399, 0, 255, 255, 0));
    EXPECT_TRUE(Schirm(440, 229, 255, 255, 0));
    EXPECT_TRUE(Schirm(400, 100, 0, 0, 0));
    EXPECT_GT(GelbeSchirmpixel(), 801);
    // The surround: frame and scale.
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 5, 5, 51, 51, 51));
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 410, 250, 255, 255, 255));

    ansicht.SchirmAus(modell, false);
    EXPECT_EQ(GelbeSchirmpixel(), 0);
    for (int y = 0; y < 230; y += 7)
        for (int x = 0; x < 801; x += 3)
            ASSERT_TRUE(Schirm(x, y, 0, 0, 0));
}

TEST_F(TAnsichtTest, TaktZeigtDasNeueSchirmbild) {
    modell.Stufe = 17;
    modell.Verstaerkung = 1;
    modell.StufeEinrichten();
    ansicht.Takt(modell, false);
    EXPECT_TRUE(Schirm(400, 100, 255, 0, 0));
    EXPECT_TRUE(Schirm(440, 100, 0, 0, 0)); // dark fringe
    EXPECT_EQ(GelbeSchirmpixel(), 0);
    // Red ORed with yellow is yellow: the curve shows on the bright fringes too.
    ansicht.Takt(modell, true);
    EXPECT_TRUE(Schirm(399, 0, 255, 255, 0));
    EXPECT_GT(GelbeSchirmpixel(), 801);
}

TEST_F(TAnsichtTest, UeberlagerungSammeltSichNichtAn) {
    modell.Stufe = 9;
    modell.Verstaerkung = 6;
    modell.StufeEinrichten();
    for (int t = 0; t < 5; ++t)
        ansicht.Takt(modell, true);
    EXPECT_GT(GelbeSchirmpixel(), 801);
    ansicht.Takt(modell, false);
    // Without the overlay no pixel is yellow: hits are red, the curve is gone.
    EXPECT_EQ(GelbeSchirmpixel(), 0);
}

TEST_F(TAnsichtTest, NeuzeichnenZeigtDasEingefroreneBildUnveraendert) {
    modell.Stufe = 4;
    modell.Verstaerkung = 5;
    modell.StufeEinrichten();
    ansicht.SchirmAus(modell, false); // as after the start
    ansicht.Takt(modell, true);       // frozen with the overlay
    const QImage vorher = ansicht.Bild().copy();
    ansicht.Neuzeichnen(modell, true, false);
    EXPECT_EQ(ansicht.Bild(), vorher);
    // Laser off: black screen, curve at once.
    ansicht.Neuzeichnen(modell, false, true);
    EXPECT_TRUE(Schirm(399, 0, 255, 255, 0));
    EXPECT_TRUE(Schirm(300, 120, 0, 0, 0));
}

TEST_F(TAnsichtTest, NeuerMassstabErsetztDieAlteSkala) {
    ansicht.SchirmAus(modell, false);
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 50, 250, 255, 255, 255)); // -12 cm at 30 px/cm
    modell.PixelJeCm = 62;
    modell.BerechneVerteilung();
    ansicht.SchirmAus(modell, false);
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 50, 250, 51, 51, 51));    // gone
    EXPECT_TRUE(IstFarbe(ansicht.Bild(), 38, 250, 255, 255, 255)); // -6 cm at 62 px/cm
}

TEST_F(TAnsichtTest, BildAlsQImageTeiltDenSpeicher) {
    modell.Schirmbild.SetzePixel(7, 9, {1, 2, 3});
    const QImage bild = BildAlsQImage(modell.Schirmbild);
    EXPECT_EQ(bild.size(), QSize(801, 230));
    EXPECT_EQ(bild.constBits(), reinterpret_cast<const uchar*>(modell.Schirmbild.Daten()));
    EXPECT_EQ(QColor(bild.pixel(7, 9)), QColor(1, 2, 3));
    const QImage kopie = BildKopie(modell.Schirmbild);
    modell.Schirmbild.SetzePixel(7, 9, {4, 5, 6});
    EXPECT_EQ(QColor(kopie.pixel(7, 9)), QColor(1, 2, 3));
}

} // namespace
