// The superposition picture: what each marker and line looks like on the off-screen image.
#include "ui/UeberlagerungsBild.h"
#include "ui/UeberlagerungsRechnung.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using R = TUeberlagerungsRechnung;

const QRgb SILBER = qRgb(192, 192, 192);
const QRgb SCHWARZ = qRgb(0, 0, 0);
const QRgb WEISS = qRgb(255, 255, 255);
const QRgb ROT = qRgb(255, 0, 0);
const QRgb GELB = qRgb(255, 255, 0);
const QRgb BLAU = qRgb(0, 0, 255);

// Initial state at rest (t = 0, nothing has started moving) on the 720 × 360 picture:
// Mitte 180, Oben 49, Unten 311; point 2 at x = 20, point 10 at x = 138.
struct Bild {
    R r;
    QImage bild{720, 360, QImage::Format_RGB32};
    Bild() {
        r.MasseBerechnen(720, 360);
        r.Berechnen();
    }
    QImage& zeichnen() {
        TUeberlagerungsBild::Zeichnen(bild, r);
        return bild;
    }
    QRgb px(int x, int y) const { return (bild.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u; }
};

TEST(UeberlagerungsBild, GrundLinienUndMarkierungenInRuhe) {
    Bild b;
    b.zeichnen();
    EXPECT_EQ(b.px(0, 0), SCHWARZ);     // outline
    EXPECT_EQ(b.px(719, 359), SCHWARZ); // outline
    EXPECT_EQ(b.px(400, 100), SILBER);  // ground
    // White reference lines from Links to Rechts between the markers.
    EXPECT_EQ(b.px(12, 180), WEISS);
    EXPECT_EQ(b.px(12, 49), WEISS);
    EXPECT_EQ(b.px(12, 311), WEISS);
    EXPECT_EQ(b.px(714, 180), WEISS);  // up to Rechts = 715
    EXPECT_EQ(b.px(716, 180), SILBER); // and no further
    // Markers of point 2: a 7 × 7 square centred on the line.
    EXPECT_EQ(b.px(20, 180), ROT);
    EXPECT_EQ(b.px(17, 177), ROT);
    EXPECT_EQ(b.px(23, 183), ROT);
    EXPECT_EQ(b.px(20, 184), SILBER);
    EXPECT_EQ(b.px(24, 180), WEISS);
    EXPECT_EQ(b.px(20, 49), GELB);
    EXPECT_EQ(b.px(20, 311), BLAU);
}

TEST(UeberlagerungsBild, FadenkreuzUeberDieGanzeFlaeche) {
    Bild b;
    b.r.MausX = 300;
    b.r.MausY = 100;
    b.zeichnen();
    EXPECT_EQ(b.px(300, 1), SCHWARZ);
    EXPECT_EQ(b.px(300, 358), SCHWARZ);
    EXPECT_EQ(b.px(1, 100), SCHWARZ);
    EXPECT_EQ(b.px(718, 100), SCHWARZ);
    EXPECT_EQ(b.px(301, 101), SILBER);
    // No crosshair while either coordinate is −1.
    b.r.MausX = -1;
    b.zeichnen();
    EXPECT_EQ(b.px(300, 1), SILBER);
}

TEST(UeberlagerungsBild, TransversalNachUntenVerschoben) {
    Bild b;
    b.r.Summe[10] = 10; // point 10 at x = 138, displaced 10 pixels down: y 187..193
    b.zeichnen();
    EXPECT_EQ(b.px(138, 190), ROT);
    EXPECT_EQ(b.px(135, 187), ROT);
    EXPECT_EQ(b.px(141, 193), ROT);
    EXPECT_EQ(b.px(138, 186), SILBER);
    EXPECT_EQ(b.px(138, 180), WEISS); // the middle line is free there
    // Fractions are cut towards zero: 180 + 2.7 − 3 = 179.7 → 179.
    b.r.Summe[10] = 2.7;
    b.zeichnen();
    EXPECT_EQ(b.px(138, 179), ROT);
    EXPECT_EQ(b.px(138, 178), SILBER);
}

TEST(UeberlagerungsBild, LongitudinalSeitlichUmMinusEinsKommaZwei) {
    Bild b;
    b.r.Transversal = false;
    b.r.MasseBerechnen(720, 360);
    b.r.Summe[10] = 10; // x from trunc(−12 + 138 − 3) = 123 to 129
    b.zeichnen();
    EXPECT_EQ(b.px(123, 180), ROT);
    EXPECT_EQ(b.px(129, 183), ROT);
    EXPECT_EQ(b.px(130, 180), WEISS);
    EXPECT_EQ(b.px(138, 180), WEISS);
    EXPECT_EQ(b.px(126, 184), SILBER);
}

TEST(UeberlagerungsBild, KeineWelleVersteckt_GelbUndBlau) {
    Bild b;
    b.r.Form2 = R::KEINE_WELLE;
    b.zeichnen();
    EXPECT_EQ(b.px(20, 180), ROT);
    EXPECT_EQ(b.px(20, 49), WEISS); // line drawn, marker not
    EXPECT_EQ(b.px(20, 311), WEISS);
}

struct ReflexionsFall {
    int art;
    bool einzeln;
    QRgb oben;  // pixel at point 2 on the upper line
    QRgb linie; // pixel between markers on the upper line
};

class ReflexionsBild : public ::testing::TestWithParam<ReflexionsFall> {};

TEST_P(ReflexionsBild, EinzelwellenNurAufWunsch) {
    const auto& f = GetParam();
    Bild b;
    b.r.art = f.art;
    b.r.EinzelnZeigen = f.einzeln;
    b.r.MasseBerechnen(720, 360);
    b.r.Berechnen();
    b.zeichnen();
    EXPECT_EQ(b.px(20, 49), f.oben);
    EXPECT_EQ(b.px(12, 49), f.linie);
    EXPECT_EQ(b.px(20, 311), f.oben == GELB ? BLAU : f.oben);
    EXPECT_EQ(b.px(20, 180), ROT);
    EXPECT_EQ(b.px(12, 180), WEISS);
}

INSTANTIATE_TEST_SUITE_P(Arten, ReflexionsBild,
                         ::testing::Values(ReflexionsFall{R::REFLEXION_FEST, false, SILBER, SILBER},
                                           ReflexionsFall{R::REFLEXION_FEST, true, GELB, WEISS},
                                           ReflexionsFall{R::REFLEXION_FREI, false, SILBER, SILBER},
                                           ReflexionsFall{R::REFLEXION_FREI, true, GELB, WEISS}));

TEST(UeberlagerungsBild, AlleTausendPunkteOhneUeberlauf) {
    Bild b;
    b.r.punkte = R::MAXPUNKTE;
    b.r.Berechnen();
    b.zeichnen();
    // Point 1000 at round(999·710/1000) + 5 = 714.
    EXPECT_EQ(b.r.PunktX(1000), 714);
    EXPECT_EQ(b.px(714, 180), ROT);
    EXPECT_EQ(b.px(711, 177), ROT);
}

} // namespace
