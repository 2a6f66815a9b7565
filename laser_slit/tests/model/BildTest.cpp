// The screen buffer: component-wise OR, spot shapes, clipping.

#include "model/Bild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace laser;

namespace {

int Leuchtend(const TBild& b) {
    int n = 0;
    for (int y = 0; y < TBild::Hoehe; ++y)
        for (int x = 0; x < TBild::Breite; ++x)
            if (!(b.Pixel(x, y) == Schwarz)) ++n;
    return n;
}

// Rows of lit ('#') and dark ('.') pixels of the box (x0, y0) .. (x0 + w, y0 + h).
std::vector<std::string> Ausschnitt(const TBild& b, int x0, int y0, int w, int h) {
    std::vector<std::string> zeilen;
    for (int y = y0; y < y0 + h; ++y) {
        std::string z;
        for (int x = x0; x < x0 + w; ++x)
            z += b.Pixel(x, y) == Schwarz ? '.' : '#';
        zeilen.push_back(z);
    }
    return zeilen;
}

TEST(Bild, NeuIstSchwarzUndHatDieSchirmgroesse) {
    TBild b;
    EXPECT_EQ(TBild::Breite, 801);
    EXPECT_EQ(TBild::Hoehe, 230);
    EXPECT_EQ(Leuchtend(b), 0);
}

TEST(Bild, OderVerknuepftJedeFarbkomponente) {
    TBild a, b;
    a.SetzePixel(3, 4, {255, 175, 175});
    b.SetzePixel(3, 4, {200, 100, 255});
    b.SetzePixel(800, 229, {1, 2, 3});
    a.Oder(b);
    // 175 | 100 = 0b10101111 | 0b01100100 = 0b11101111 = 239
    EXPECT_EQ(a.Pixel(3, 4), (TFarbe{255, 239, 255}));
    EXPECT_EQ(a.Pixel(800, 229), (TFarbe{1, 2, 3}));
    EXPECT_EQ(Leuchtend(a), 2);
}

TEST(Bild, KopierenUndFuellen) {
    TBild a, b;
    a.Fuellen({10, 20, 30});
    b.Kopieren(a);
    EXPECT_EQ(b.Pixel(0, 0), (TFarbe{10, 20, 30}));
    EXPECT_EQ(b.Pixel(800, 229), (TFarbe{10, 20, 30}));
    EXPECT_TRUE(a == b);
    b.Schwarz();
    EXPECT_EQ(Leuchtend(b), 0);
}

TEST(Bild, ZugriffeAusserhalbWerdenIgnoriert) {
    TBild b;
    b.SetzePixel(-1, 0, {255, 0, 0});
    b.SetzePixel(801, 0, {255, 0, 0});
    b.SetzePixel(0, 230, {255, 0, 0});
    b.SetzePixel(0, -5, {255, 0, 0});
    EXPECT_EQ(Leuchtend(b), 0);
    EXPECT_EQ(b.Pixel(-1, -1), Schwarz);
    EXPECT_EQ(b.Pixel(900, 10), Schwarz);
}

TEST(Bild, RechteckOhneRechteUndUntereKante) {
    TBild b;
    b.Rechteck(10, 20, 12, 22, {0, 255, 0});
    EXPECT_EQ(Ausschnitt(b, 9, 19, 4, 4),
              (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
    // At the corner of the screen only the part inside is drawn.
    b.Schwarz();
    b.Rechteck(800, 229, 802, 231, {0, 255, 0});
    EXPECT_EQ(Leuchtend(b), 1);
}

TEST(Bild, EllipseMitHalbmesserZwei) {
    // Spot shape 5: the box (x - 2, y - 2) .. (x + 2, y + 2), a disc of 4 x 4 without corners.
    TBild b;
    b.Ellipse(98, 48, 102, 52, {0, 0, 255});
    EXPECT_EQ(
        Ausschnitt(b, 97, 47, 6, 6),
        (std::vector<std::string>{"......", "..##..", ".####.", ".####.", "..##..", "......"}));
    EXPECT_EQ(b.Pixel(100, 50), (TFarbe{0, 0, 255}));
}

TEST(Bild, GrosseEllipseIstRundUndSymmetrisch) {
    // Half-size 7 (code 15): 14 x 14 box, symmetric in both axes, widest in the middle rows.
    TBild b;
    b.Ellipse(93, 43, 107, 57, {255, 255, 255});
    const auto z = Ausschnitt(b, 93, 43, 14, 14);
    EXPECT_EQ(z[6], std::string(14, '#'));
    EXPECT_EQ(z[0].find('#'), 4u); // top row, pixel 4: 2.5^2 + 6.5^2 = 48.5 <= 7^2, pixel 3: 54.5
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(z[std::size_t(k)], z[std::size_t(13 - k)]);
        EXPECT_EQ(z[std::size_t(k)],
                  std::string(z[std::size_t(k)].rbegin(), z[std::size_t(k)].rend()));
    }
}

TEST(Bild, EllipseAmRandWirdAbgeschnitten) {
    TBild b;
    b.Ellipse(-2, -2, 2, 2, {255, 0, 0});
    EXPECT_EQ(Ausschnitt(b, 0, 0, 3, 3), (std::vector<std::string>{"##.", "#..", "..."}));
}

} // namespace
