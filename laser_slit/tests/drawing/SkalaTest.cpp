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
