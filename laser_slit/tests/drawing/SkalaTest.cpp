// Frame and centimetre scale of the screen area.

#include "drawing/Skala.h"
#include "Bildpruefung.h"
#include "drawing/Schirmansicht.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace laser;
using namespace laser::test;

namespace {

QImage SkalaBild(int pixelJeCm) {
    QImage bild(821, 310, QImage::Format_RGB32);
    QPainter p(&bild);
    ZeichneRahmen(p, 821, 310, QColor(51, 51, 51));
    ZeichneSkala(p, pixelJeCm, Qt::white);
    return bild;
}

struct TSkalaFall {
    int pixelJeCm;
    std::vector<int> striche; // paint-box columns of the ticks (column index c at c + 410)
    std::vector<int> zahlen;  // columns of the numbered ticks
};

std::vector<int> Spalten(int von, int bis, int schritt) {
    std::vector<int> s;
    for (int x = von; x <= bis; x += schritt)
        s.push_back(x);
    return s;
}

class Skala : public ::testing::TestWithParam<TSkalaFall> {};

TEST_P(Skala, StricheUndZahlenWieVorgegeben) {
    const TSkalaFall& f = GetParam();
    const QImage bild = SkalaBild(f.pixelJeCm);
    const std::set<int> striche(f.striche.begin(), f.striche.end());
    for (int x = 10; x <= 810; ++x) {
        const bool strich = striche.count(x) > 0;
        // A tick covers rows 249..256: the pen leaves out the end point at 257.
        EXPECT_EQ(IstFarbe(bild, x, 249, 255, 255, 255), strich) << x;
        EXPECT_EQ(IstFarbe(bild, x, 256, 255, 255, 255), strich) << x;
        EXPECT_TRUE(IstFarbe(bild, x, 257, 51, 51, 51)) << x;
        EXPECT_TRUE(IstFarbe(bild, x, 248, 51, 51, 51)) << x;
    }
    const std::set<int> zahlen(f.zahlen.begin(), f.zahlen.end());
    for (int x : f.striche) {
        // The number starts 2..9 pixels left of its tick and is about 13 pixels high.
        const int hell = HellePixel(bild, QRect(x - 3, 262, 7, 14));
        if (zahlen.count(x))
            EXPECT_GT(hell, 3) << x;
        else
            EXPECT_EQ(hell, 0) << x;
    }
    EXPECT_EQ(HellePixel(bild, QRect(0, 258, 821, 3)), 0);    // nothing between ticks and numbers
    EXPECT_GT(HellePixel(bild, QRect(784, 278, 30, 14)), 10); // "[cm]"
}

INSTANTIATE_TEST_SUITE_P(Massstaebe, Skala,
                         ::testing::Values(
                             // 30 px/cm: every 4 cm = 120 pixels, numbered -12, -8, ..., 12
                             TSkalaFall{30, Spalten(50, 770, 120), Spalten(50, 770, 120)},
                             // 25 px/cm: every 100 pixels
                             TSkalaFall{25, Spalten(10, 810, 100), Spalten(10, 810, 100)},
                             // 40 px/cm: a numbered tick every 40 pixels, c = -400..400
                             TSkalaFall{40, Spalten(10, 810, 40), Spalten(10, 810, 40)},
                             // 60 px/cm: every centimetre
                             TSkalaFall{60, Spalten(50, 770, 60), Spalten(50, 770, 60)},
                             // 62 px/cm: half centimetres every 31 pixels, numbered every 62
                             TSkalaFall{62, Spalten(38, 782, 31), Spalten(38, 782, 62)},
                             // 75 px/cm, odd: 2c mod 75 = 0 only at whole centimetres
                             TSkalaFall{75, Spalten(35, 785, 75), Spalten(35, 785, 75)}),
                         [](const auto& info) { return std::to_string(info.param.pixelJeCm); });

TEST(Skala, VersatzDerZahlen) {
    struct TFall {
        int n, p, s;
    };
    const TFall faelle[] = {{-12, 30, 7}, {-10, 25, 7}, {-10, 40, 9}, {-13, 62, 9}, {-9, 30, 5},
                            {-1, 62, 5},  {0, 30, 2},   {9, 40, 2},   {10, 40, 5},  {12, 30, 5}};
    for (const auto& f : faelle)
        EXPECT_EQ(SkalaVersatz(f.n, f.p), f.s) << f.n << " " << f.p;
}

TEST(Skala, ZahlenLinksVomStrich) {
    // At 30 px/cm "0" starts 2 pixels left of its tick at 410, "-12" 7 pixels left of 50.
    const QImage bild = SkalaBild(30);
    const QRect null =
        Umriss(bild, QRect(400, 262, 20, 16), [](QColor c) { return c.red() > 120; });
    ASSERT_FALSE(null.isNull());
    EXPECT_GE(null.left(), 408);
    EXPECT_LE(null.left(), 410);
    const QRect minus12 =
        Umriss(bild, QRect(36, 262, 30, 16), [](QColor c) { return c.red() > 120; });
    ASSERT_FALSE(minus12.isNull());
    EXPECT_GE(minus12.left(), 43);
    EXPECT_LE(minus12.left(), 45);
    EXPECT_GT(minus12.width(), 12); // three characters
}

// The scale as the plain rule draws it: every number at x - s, wherever that lands.
QImage SkalaBildOhneRand(int pixelJeCm) {
    QImage bild(821, 310, QImage::Format_RGB32);
    QPainter p(&bild);
    ZeichneRahmen(p, 821, 310, QColor(51, 51, 51));
    p.setPen(Qt::white);
    p.setFont(SkalenSchrift());
    for (int c = -400; c <= 400; ++c) {
        if (!SkalaHatStrich(c, pixelJeCm)) continue;
        p.drawLine(c + 410, 249, c + 410, 256);
        if (SkalaHatZahl(c, pixelJeCm)) {
            const int n = c / pixelJeCm;
            TextOben(p, c + 410 - SkalaVersatz(n, pixelJeCm), 262, QString::number(n));
        }
    }
    TextOben(p, 784, 278, QStringLiteral("[cm]"));
    return bild;
}

bool Gleich(const QImage& a, const QImage& b, const QRect& r) {
    return a.copy(r) == b.copy(r);
}

// Any trace of ink on the dark grey surround, anti-aliased edges included.
bool Tinte(QColor c) {
    return c != QColor(51, 51, 51);
}

// Fault pinned: at 25 px/cm "-16" and "16" stood one column from the frame (and "-10" / "10"
// at 40 px/cm on it). On every scale the numbers keep SkalaRand dark grey columns to the frame.
TEST(Skala, ZahlenBleibenInnerhalbDesRahmens) {
    for (int p = 25; p <= 75; ++p) {
        const QImage bild = SkalaBild(p);
        // Number rows; "[cm]" starts further down.
        const QRect links(2, 262, SkalaRand, 16);
        const QRect rechts(821 - 2 - SkalaRand, 262, SkalaRand, 16);
        EXPECT_TRUE(Umriss(bild, links, Tinte).isNull()) << p;
        EXPECT_TRUE(Umriss(bild, rechts, Tinte).isNull()) << p;
        // Nothing at all of the text is drawn onto the frame.
        for (int y = 258; y < 300; ++y)
            for (int x : {0, 1, 819, 820})
                EXPECT_TRUE(IstFarbe(bild, x, y, 0, 0, 0)) << p << ": " << x << "," << y;
    }
}

TEST(Skala, RandzahlenBei25PixelJeCm) {
    const QImage bild = SkalaBild(25);
    const QImage vorher = SkalaBildOhneRand(25);
    const QRect minus16 = Umriss(bild, QRect(2, 262, 40, 16), Tinte);
    const QRect minus16Vorher = Umriss(vorher, QRect(2, 262, 40, 16), Tinte);
    const QRect plus16 = Umriss(bild, QRect(780, 262, 39, 16), Tinte);
    const QRect plus16Vorher = Umriss(vorher, QRect(780, 262, 39, 16), Tinte);
    ASSERT_FALSE(minus16.isNull());
    ASSERT_FALSE(plus16.isNull());
    // Before: the ink came to 1 column from the frame on the left, onto it on the right.
    EXPECT_LE(minus16Vorher.left(), 3);
    EXPECT_GE(plus16Vorher.right(), 817);
    // Now exactly SkalaRand free columns, the numbers whole and as high as before, and still
    // under their ticks at 10 and 810.
    EXPECT_EQ(minus16.left(), 2 + SkalaRand);
    EXPECT_EQ(plus16.right(), 818 - SkalaRand);
    EXPECT_EQ(minus16.size(), minus16Vorher.size());
    EXPECT_EQ(plus16.size(), plus16Vorher.size());
    EXPECT_LE(minus16.left(), 10);
    EXPECT_GE(minus16.right(), 10);
    EXPECT_LE(plus16.left(), 810);
    EXPECT_GE(plus16.right(), 810);
    // The numbers in between and the ticks stay where they were.
    EXPECT_TRUE(Gleich(bild, vorher, QRect(40, 240, 741, 70)));
    EXPECT_TRUE(Gleich(bild, vorher, QRect(0, 240, 821, 20)));
}

TEST(Skala, MassstaebeMitFreienZahlenUnveraendert) {
    // Scales whose outermost numbers are far enough from the frame draw exactly as before;
    // at the others only the outermost 40 columns on each side may differ.
    for (int p = 25; p <= 75; ++p) {
        const QImage bild = SkalaBild(p);
        const QImage vorher = SkalaBildOhneRand(p);
        const bool amRand = p == 25 || p == 40;
        if (amRand) {
            EXPECT_FALSE(bild == vorher) << p;
            EXPECT_TRUE(Gleich(bild, vorher, QRect(40, 0, 741, 310))) << p;
        } else {
            EXPECT_TRUE(bild == vorher) << p;
        }
    }
}

TEST(Skala, ZahlLinksNurAmRandVerschoben) {
    struct TFall {
        int x, n, p, tinteLinks, tinteRechts, links;
    };
    // Ink extents as a font might give them; picture 821 wide, so ink within 5..815.
    const TFall faelle[] = {
        {410, 0, 30, 0, 6, 408},   // middle: x - s
        {50, -12, 30, 1, 16, 43},  // -12 at 30 px/cm: far enough inside
        {10, -16, 25, 1, 16, 4},   // x - 7 = 3 puts the ink at 4; moved to start at 5
        {10, -10, 40, 0, 16, 5},   // x - 9 = 1 would cover the frame
        {810, 16, 25, 1, 12, 803}, // ink up to 815
        {810, 10, 40, 0, 12, 803}, // right end at 40 px/cm
        {770, 12, 30, 1, 12, 765}, // 12 at 30 px/cm unchanged
        {10, -8, 50, 0, 10, 5},    // -8 at 50 px/cm: exactly SkalaRand free, unchanged
        {810, 8, 50, 0, 6, 808},   // 8 at 50 px/cm: ink to 814, unchanged
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SkalaZahlLinks(f.x, f.n, f.p, f.tinteLinks, f.tinteRechts, 821), f.links)
            << f.x << " " << f.n << " " << f.p;
}

TEST(Skala, FarbeDerSkala) {
    QImage bild(821, 310, QImage::Format_RGB32);
    bild.fill(QColor(128, 128, 128));
    QPainter p(&bild);
    ZeichneSkala(p, 40, QColor(0, 0, 255));
    p.end();
    EXPECT_TRUE(IstFarbe(bild, 410, 250, 0, 0, 255));
}

TEST(Rahmen, SchwarzerRandUmGrau) {
    const QImage bild = SkalaBild(30);
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 1}, {820, 309}, {819, 308}, {0, 150}, {820, 150}, {400, 0}, {400, 309}})
        EXPECT_TRUE(IstFarbe(bild, x, y, 0, 0, 0)) << x << "," << y;
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{2, 2}, {818, 307}, {5, 150}, {400, 300}, {400, 2}})
        EXPECT_TRUE(IstFarbe(bild, x, y, 51, 51, 51)) << x << "," << y;
}

} // namespace
