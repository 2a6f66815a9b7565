// The point lists of the hit histogram graph.

#include "drawing/Histogrammkurven.h"

#include <gtest/gtest.h>

using namespace laser;

namespace {

TEST(Histogrammkurven, TreppeUndVerteilungAusDenKlassen) {
    TLaserModell m;
    m.PixelJeCm = 40;
    m.BerechneVerteilung();
    TTrefferhistogramm h;
    // i = 0 twice, i = 10 once: classes of width 9 around 0 and 9.
    h.Eintragen({{400, 0}, {400, 1}, {410, 2}});
    const auto klassen = h.Klassen(m, 9);
    const THistogrammkurven k = Histogrammkurven(klassen, m.PixelJeCm, h.Treffer());
    ASSERT_EQ(k.treffer.size(), qsizetype(2 * 89 + 2));
    ASSERT_EQ(k.verteilung.size(), qsizetype(89));
    EXPECT_EQ(k.trefferzahl, 3);
    EXPECT_DOUBLE_EQ(k.linksCm, -400.5 / 40);
    EXPECT_DOUBLE_EQ(k.rechtsCm, 400.5 / 40);
    EXPECT_EQ(k.treffer.front(), QPointF(-400.5 / 40, 0.0));
    EXPECT_EQ(k.treffer.back(), QPointF(400.5 / 40, 0.0));
    // The middle class (columns -4..4) is the 45th: its top from -4.5 to 4.5 columns at 2/3.
    EXPECT_DOUBLE_EQ(k.treffer[1 + 2 * 44].x(), -4.5 / 40);
    EXPECT_DOUBLE_EQ(k.treffer[1 + 2 * 44].y(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.treffer[2 + 2 * 44].x(), 4.5 / 40);
    EXPECT_DOUBLE_EQ(k.treffer[2 + 2 * 45].y(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(k.treffer[2 + 2 * 43].y(), 0.0);
    // The steps join: each class's right edge is the next one's left edge.
    for (qsizetype j = 2; j + 1 < k.treffer.size() - 1; j += 2)
        EXPECT_DOUBLE_EQ(k.treffer[j].x(), k.treffer[j + 1].x());
    // The distribution at the class centres, the same numbers as the classes'.
    double summe = 0;
    for (qsizetype j = 0; j < k.verteilung.size(); ++j) {
        EXPECT_DOUBLE_EQ(k.verteilung[j].x(), klassen[std::size_t(j)].mitteCm);
        EXPECT_DOUBLE_EQ(k.verteilung[j].y(), klassen[std::size_t(j)].wahrscheinlichkeit);
        summe += k.verteilung[j].y();
    }
    EXPECT_NEAR(summe, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(k.verteilung[44].x(), 0.0);
    EXPECT_DOUBLE_EQ(k.hoechstwert, 2.0 / 3.0);
}

TEST(Histogrammkurven, OhneTrefferNurDieVerteilung) {
    TLaserModell m;
    TTrefferhistogramm h;
    const THistogrammkurven k = Histogrammkurven(h.Klassen(m), m.PixelJeCm, h.Treffer());
    for (const QPointF& p : k.treffer)
        EXPECT_EQ(p.y(), 0.0);
    // The middle class holds the main maximum: it is the largest value.
    EXPECT_DOUBLE_EQ(k.hoechstwert, h.Klassen(m)[44].wahrscheinlichkeit);
    EXPECT_GT(k.hoechstwert, 0.0);
    EXPECT_TRUE(Histogrammkurven({}, 30, 0).treffer.isEmpty());
}

} // namespace
