// Layout scale, font mapping and correction, and the rotated and slanted text helpers.

#include "drawing/Skalierung.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Bounding box of the non-white pixels.
QRect Tinte(const QImage& b) {
    // Grows a rectangle by each pixel whose RGB part is not white, with alpha masked off. It stays
    // empty when nothing was drawn, which the empty-text checks rely on.
    QRect r;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) & 0xffffff) != 0xffffff) r = r.united(QRect(x, y, 1, 1));
    return r;
}

// A white RGB32 picture with 3780 dots per metre, about 96 dpi, so font sizes map to pixels at the
// base resolution.
QImage Weiss(int w = 300, int h = 300) {
    QImage b(w, h, QImage::Format_RGB32);
    b.setDotsPerMeterX(3780);
    b.setDotsPerMeterY(3780);
    b.fill(Qt::white);
    return b;
}

// One scaling case: a screen width that sets the factor, a layout value, and the integer that
// Skaliert must return for it.
struct TFaktorfall {
    int breite;
    double x;
    int erwartet;
};

class Skaliert_ : public testing::TestWithParam<TFaktorfall> {};

TEST_P(Skaliert_, RundetZurGeradenZahl) {
    const TFaktorfall& f = GetParam();
    // The factor is global state shared by every test. It is saved here and restored at the end so
    // later tests keep the old scale; EXPECT does not abort, so the restore always runs.
    const double alt = Faktor();
    Faktor_setzen(Faktor_aus_Breite(f.breite));
    EXPECT_EQ(Skaliert(f.x), f.erwartet);
    Faktor_setzen(alt);
}

// 1536 / 1024 = 1.5: 109 -> 163.5 -> 164, 5 -> 7.5 -> 8, 3 -> 4.5 -> 4; 800 / 1024 = 0.78125:
// 512 -> 400, 384 -> 300; 2048: everything doubles.
INSTANTIATE_TEST_SUITE_P(Massstab, Skaliert_,
                         testing::Values(TFaktorfall{1536, 109, 164}, TFaktorfall{1536, 5, 8},
                                         TFaktorfall{1536, 3, 4}, TFaktorfall{800, 512, 400},
                                         TFaktorfall{800, 384, 300}, TFaktorfall{1024, 217, 217},
                                         TFaktorfall{2048, 25, 50}));

// Zero, negative and infinite factors are each rejected, and the factor saved before stays in
// force. No restore is needed because nothing changes.
TEST(Massstab, UnsinnigerFaktorWirdNichtUebernommen) {
    const double alt = Faktor();
    Faktor_setzen(0);
    EXPECT_EQ(Faktor(), alt);
    Faktor_setzen(-2);
    EXPECT_EQ(Faktor(), alt);
    Faktor_setzen(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Faktor(), alt);
}

// Template font names map to installed families, and a name outside the table such as Noto Sans
// passes through unchanged. Points become pixels at 96 per 72: 9 pt gives 12 px and 7.5 pt gives
// 10 px.
TEST(Schriften, NamenDerVorlageWerdenInstalliertenSchriftenZugeordnet) {
    EXPECT_EQ(Schriftname("Arial"), "Liberation Sans");
    EXPECT_EQ(Schriftname("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Schriftname("Courier New"), "Liberation Mono");
    EXPECT_EQ(Schriftname("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(Schriftname("Verdana"), "DejaVu Sans");
    EXPECT_EQ(Schriftname("Noto Sans"), "Noto Sans");
    EXPECT_EQ(Punkte_in_Pixel(9), 12);
    EXPECT_EQ(Punkte_in_Pixel(7.5), 10);
}

// The quotient is a whole number taken from the height argument: -11 and -13 give 1, -22 gives 2,
// -35 gives 3, and 0 falls back to 1.
TEST(Schriften, AnpassenNurAusserhalbVon96ppiUndMitGanzzahligemQuotienten) {
    EXPECT_EQ(Schriftquotient(-11), 1);
    EXPECT_EQ(Schriftquotient(-13), 1); // 8 points at 120 ppi: the quotient is still 1
    EXPECT_EQ(Schriftquotient(-22), 2);
    EXPECT_EQ(Schriftquotient(-35), 3);
    EXPECT_EQ(Schriftquotient(0), 1);
    QFont a, b;
    a.setPixelSize(13);
    b.setPointSizeF(8);
    Schriften_anpassen(96, -22, {&a, &b});
    EXPECT_EQ(a.pixelSize(), 13);
    EXPECT_EQ(b.pointSizeF(), 8);
    // At 192 ppi with quotient 2, pixel-sized and point-sized fonts both double, and the null
    // entry is skipped.
    Schriften_anpassen(192, -22, {&a, &b, nullptr});
    EXPECT_EQ(a.pixelSize(), 26);
    EXPECT_EQ(b.pointSizeF(), 16);
    // The previous call changed a to 26; at 120 ppi with quotient 1 it stays 26, so a quotient of
    // 1 changes nothing.
    Schriften_anpassen(120, -13, {&a});
    EXPECT_EQ(a.pixelSize(), 26);
}

// The arguments are the target, font name, anchor x and y, angle in degrees, size, and text. At
// angle 0 the ink is centred on x and lies in the band below y.
TEST(Text_gedreht, WaagerechtMittigUnterDemPunkt) {
    QImage b = Weiss();
    Text_gedreht(b, "Arial", 150, 100, 0, 20, "0,5 m");
    const QRect t = Tinte(b);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_NEAR(t.center().x(), 150, 2);
    // The text cell starts 2 pixels below the point; the ink a little lower.
    EXPECT_GE(t.top(), 102);
    EXPECT_LE(t.bottom(), 102 + 22);
    // A lower bound on the width shows the text was drawn at a readable size rather than
    // collapsed.
    EXPECT_GT(t.width(), 30);
}

// At 90 degrees the text runs upwards, centred on y and starting 2 pixels right of the point, so
// the ink is tall and at most one cell wide.
TEST(Text_gedreht, SenkrechtLiestVonUntenNachObenRechtsNebenDemPunkt) {
    QImage b = Weiss();
    Text_gedreht(b, "Arial", 150, 150, 90, 20, "0,5 m");
    const QRect t = Tinte(b);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_NEAR(t.center().y(), 150, 2);
    EXPECT_GE(t.left(), 152);
    EXPECT_LE(t.right(), 152 + 22);
    EXPECT_GT(t.height(), 30);
    EXPECT_LT(t.width(), 24);
}

TEST(Text_gedreht, SchraegMitDemWinkelDerKante) {
    // Rotated by 30 degrees counter-clockwise: the right end of the text is higher than the left.
    QImage b = Weiss();
    Text_gedreht(b, "Arial", 150, 150, 30, 20, "MMMMMMMM");
    const QRect t = Tinte(b);
    ASSERT_FALSE(t.isEmpty());
    // Returns the top row holding ink within columns x0 up to x1, or -1 if there is none.
    const auto oberste_tinte = [&](int x0, int x1) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if ((b.pixel(x, y) & 0xffffff) != 0xffffff) return y;
        return -1;
    };
    const int links = oberste_tinte(t.left(), t.left() + 10);
    const int rechts = oberste_tinte(t.right() - 10, t.right() + 1);
    // A 30 degree slope climbs about 0.58 of the width, so 0.3 of the width is a loose lower bound
    // for the climb.
    EXPECT_GT(links - rechts, t.width() * 0.3);
    // Centred on the point along the text's direction (2 pixels below it, perpendicular).
    EXPECT_NEAR(t.center().x(), 150 + 2 * 0.5 + 0.5 * 20 * 0.5, 6);
}

// Empty text draws nothing. The painter overload must also hand back the caller's font, pen and
// transform unchanged.
TEST(Text_gedreht, LeererTextUndMalerZustand) {
    QImage b = Weiss();
    Text_gedreht(b, "Arial", 150, 150, 45, 20, "");
    EXPECT_TRUE(Tinte(b).isEmpty());
    QPainter p(&b);
    const QFont f("DejaVu Sans", 7);
    p.setFont(f);
    p.setPen(Qt::green);
    Text_gedreht(p, "Arial", 150, 150, 45, 20, "x");
    EXPECT_EQ(p.font(), f);
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
    EXPECT_TRUE(p.transform().isIdentity());
}

// Text_geneigt takes the target, centre x and y, text, size and slant angle; both pictures use the
// same text so only the slant differs.
TEST(Text_geneigt, ZeichenSteigenMitDemWinkel) {
    QImage waag = Weiss(400, 200), schraeg = Weiss(400, 200);
    Text_geneigt(waag, 200, 100, "Zarvoneltik", 12, 0);
    Text_geneigt(schraeg, 200, 100, "Zarvoneltik", 12, 20);
    const QRect w = Tinte(waag), s = Tinte(schraeg);
    ASSERT_FALSE(w.isEmpty());
    ASSERT_FALSE(s.isEmpty());
    // Level: centred on x, no climb. Slanted: the same width, the line climbs by about
    // sin(20 deg) * width.
    EXPECT_NEAR(w.center().x(), 200, 2);
    EXPECT_NEAR(s.width(), w.width(), 2);
    // The constant is pi / 180, which turns 20 degrees into radians.
    const double steigung = std::sin(20 * 0.017453292519943295) * w.width();
    EXPECT_NEAR(s.height() - w.height(), steigung, 6);
    // Empty text, even at another place and with a slant, adds no ink, so the bounding box stays
    // w.
    Text_geneigt(waag, 10, 10, "", 12, 20);
    EXPECT_EQ(Tinte(waag), w);
}

} // namespace
