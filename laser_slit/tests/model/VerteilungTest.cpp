// BerechneVerteilung: the double-slit distribution, the sampling table and the curve picture.

#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace laser;

namespace {

TEST(Verteilung, MitteIstGenauEinsUndSummeEins) {
    TLaserModell m;
    m.BerechneVerteilung();
    EXPECT_EQ(m.RelativeIntensitaet(0), 1.0);
    EXPECT_EQ(m.VerteilungBei(0), m.Norm);
    const double summe = std::accumulate(m.Verteilung.begin(), m.Verteilung.end(), 0.0);
    EXPECT_NEAR(summe, 1.0, 1e-12);
    for (double v : m.Verteilung)
        EXPECT_TRUE(std::isfinite(v) && v >= 0);
}

TEST(Verteilung, StartwerteGebenListenlaengeUndStreifenabstand) {
    // d = 60 um, b = 8 um, L = 250 cm, 632 nm, 30 px/cm: fringe spacing lambda L / d = 2.633 cm,
    // 79 pixels; the first dark fringe lies half-way, at 39.5 pixels.
    TLaserModell m;
    m.BerechneVerteilung();
    EXPECT_EQ(m.Listenlaenge, 99618);
    EXPECT_EQ(m.Trefferliste.size(), 99618u);
    for (int seite : {-1, 1}) {
        const int i = 79 * seite;
        EXPECT_GT(m.VerteilungBei(i), m.VerteilungBei(i - 1)) << i;
        EXPECT_GT(m.VerteilungBei(i), m.VerteilungBei(i + 1)) << i;
    }
    for (int i = 1; i < 79; ++i) {
        const bool maximum = m.VerteilungBei(i) > m.VerteilungBei(i - 1) &&
                             m.VerteilungBei(i) > m.VerteilungBei(i + 1);
        EXPECT_FALSE(maximum) << i;
    }
    EXPECT_LT(m.RelativeIntensitaet(39), 1e-3);
    EXPECT_LT(m.RelativeIntensitaet(40), 1e-3);
}

TEST(Verteilung, SymmetrischUmDieMitte) {
    TLaserModell m;
    m.Spaltabstand = 45;
    m.Wellenlaenge = 442;
    m.PixelJeCm = 62;
    m.BerechneVerteilung();
    for (int i = 1; i <= 400; ++i)
        EXPECT_DOUBLE_EQ(m.VerteilungBei(i), m.VerteilungBei(-i)) << i;
}

TEST(Verteilung, TrefferlisteAufsteigendMitAbgeschnittenenAnzahlen) {
    TLaserModell m;
    m.BerechneVerteilung();
    EXPECT_TRUE(std::is_sorted(m.Trefferliste.begin(), m.Trefferliste.end()));
    for (int i = -400; i <= 400; ++i) {
        const auto anzahl = std::count(m.Trefferliste.begin(), m.Trefferliste.end(), i);
        EXPECT_EQ(anzahl, static_cast<int>(m.VerteilungBei(i) * 100000)) << i;
    }
    // The middle column holds trunc(100000 / 258.475...) = 386 entries.
    EXPECT_EQ(std::count(m.Trefferliste.begin(), m.Trefferliste.end(), 0), 386);
}

TEST(Verteilung, SpaltenMitAnzahlNullWerdenNieGetroffen) {
    // Columns 39 and 40 are in the first dark fringe: I > 0 but trunc(V * 100000) = 0.
    TLaserModell m;
    m.ZufallVonUhr = false;
    m.BerechneVerteilung();
    ASSERT_GT(m.VerteilungBei(39), 0.0);
    ASSERT_EQ(std::count(m.Trefferliste.begin(), m.Trefferliste.end(), 39), 0);
    ASSERT_EQ(std::count(m.Trefferliste.begin(), m.Trefferliste.end(), 40), 0);
    m.Stufe = 11;
    m.Verstaerkung = 6;
    m.ProSchub = 20800;
    for (int runde = 0; runde < 5; ++runde) {
        TBild b;
        m.ZeichneGedimmt(b);
        for (int x : {39 + 400, 40 + 400, -39 + 400, -40 + 400})
            for (int y = 0; y < 230; ++y)
                EXPECT_EQ(b.Pixel(x, y), Schwarz) << x << "," << y;
    }
}

TEST(Verteilung, UnzulaessigeParameterWerdenBegrenzt) {
    // The dialog keeps the values in range; a zero slit width or scale must still not divide
    // by zero.
    TLaserModell m;
    m.Spaltbreite = 0;
    m.PixelJeCm = 0;
    m.Schirmabstand = -5;
    m.Spaltabstand = 1000;
    m.Wellenlaenge = 0;
    m.BerechneVerteilung();
    EXPECT_EQ(m.Spaltbreite, 2);
    EXPECT_EQ(m.PixelJeCm, 25);
    EXPECT_EQ(m.Schirmabstand, 200);
    EXPECT_EQ(m.Spaltabstand, 80);
    EXPECT_GT(m.Wellenlaenge, 0);
    for (double v : m.Verteilung)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(m.Listenlaenge, 90000);
}

TEST(Kurvenbild, HauptmaximumBeruehrtDenOberenRand) {
    // h(0) = 230 puts the main maximum at row -1, above the picture; the curve runs up to the
    // top row next to it.
    TLaserModell m;
    m.BerechneVerteilung();
    const TFarbe gelb{255, 255, 0};
    // Columns 399 and 401: I = 0.99.., h = 229, row 0. The step from there to (400, -1) and
    // on to (401, 0) is diagonal, so column 400 itself stays dark.
    EXPECT_EQ(static_cast<int>(m.VerteilungBei(0) * 230 / m.Norm), 230);
    EXPECT_EQ(static_cast<int>(m.VerteilungBei(1) * 230 / m.Norm), 229);
    EXPECT_EQ(m.Kurvenbild.Pixel(399, 0), gelb);
    EXPECT_EQ(m.Kurvenbild.Pixel(401, 0), gelb);
    for (int y = 0; y < 230; ++y)
        EXPECT_EQ(m.Kurvenbild.Pixel(400, y), Schwarz);
    // In the dark fringe at i = 40 the curve lies on the bottom row.
    EXPECT_EQ(m.Kurvenbild.Pixel(440, 229), gelb);
    // Every pixel is yellow or black.
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 801; ++x) {
            const TFarbe f = m.Kurvenbild.Pixel(x, y);
            EXPECT_TRUE(f == gelb || f == Schwarz);
        }
}

TEST(Kurvenbild, JedeSpalteTraegtDieKurveOhneLuecken) {
    // Column x holds the point 229 - h(i) and the steps down or up to the next point, so the
    // lit rows of each column form one unbroken run. Left out: the maximum above the picture
    // (column 400) and the end point of the last segment (column 800), which a pen's LineTo
    // does not draw.
    TLaserModell m;
    m.BerechneVerteilung();
    for (int x = 0; x < 800; ++x) {
        if (x == 400) continue;
        const int i = x - 400;
        const int zeile = 229 - static_cast<int>(m.VerteilungBei(i) * 230 / m.Norm);
        int oben = 999, unten = -1, anzahl = 0;
        for (int y = 0; y < 230; ++y)
            if (m.Kurvenbild.Pixel(x, y) == TFarbe{255, 255, 0}) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
                ++anzahl;
            }
        ASSERT_GT(anzahl, 0) << x;
        EXPECT_EQ(anzahl, unten - oben + 1) << x;
        if (zeile >= 0) {
            EXPECT_TRUE(zeile >= oben && zeile <= unten) << x;
        }
    }
}

TEST(Kurvenbild, EinblendenOdertNurDieKurveInDasSchirmbild) {
    TLaserModell m;
    m.BerechneVerteilung();
    m.Schirmbild.Fuellen({255, 0, 0});
    TBild erwartet;
    erwartet.Kopieren(m.Schirmbild);
    erwartet.Oder(m.Kurvenbild);
    m.KurveEinblenden();
    EXPECT_TRUE(m.Schirmbild == erwartet);
    EXPECT_EQ(m.Schirmbild.Pixel(399, 0), (TFarbe{255, 255, 0}));
    EXPECT_EQ(m.Schirmbild.Pixel(400, 100), (TFarbe{255, 0, 0}));
}

TEST(Kurvenbild, FolgtNeuenParametern) {
    TLaserModell m;
    m.BerechneVerteilung();
    TBild alt;
    alt.Kopieren(m.Kurvenbild);
    m.Spaltabstand = 30; // twice the fringe spacing
    m.BerechneVerteilung();
    EXPECT_FALSE(alt == m.Kurvenbild);
    m.Schirmbild.Schwarz();
    m.KurveEinblenden();
    EXPECT_TRUE(m.Schirmbild == m.Kurvenbild);
}

} // namespace
