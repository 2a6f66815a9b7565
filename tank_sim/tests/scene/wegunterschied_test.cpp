// Node colours of the wave paths from the point exciters to an observation point.
#include "scene/Wegunterschied.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Observation point at the origin, exciters at distance 3 and 5 (scene units, 10 grid
// constants per unit): J = 3.
TEST(Wegunterschied, NaechsterErregerBleibtWeiss) {
    std::vector<TWegKnoten> k;
    WegunterschiedKnoten(QVector2D(0, 3), QVector2D(0, 0), 3.0f, 10.0f, k);
    // S = 30, V = 30 = S → S + 1: nodes 0..30, all white, no extra node.
    ASSERT_EQ(k.size(), 31u);
    for (const TWegKnoten& n : k)
        EXPECT_FALSE(n.Rot);
    EXPECT_FLOAT_EQ(k.front().Anteil, 0.0f);
    EXPECT_FLOAT_EQ(k.back().Anteil, 1.0f);
}

TEST(Wegunterschied, LetzteZweiEinheitenRot) {
    std::vector<TWegKnoten> k;
    WegunterschiedKnoten(QVector2D(-3, 4), QVector2D(0, 0), 3.0f, 10.0f, k);
    // S = 50, V = trunc(3/5·50) = 30: nodes 0..30 white, extra node at 3/5 red, 31..50 red.
    ASSERT_EQ(k.size(), 52u);
    for (int n = 0; n <= 30; ++n) {
        EXPECT_FALSE(k[n].Rot) << n;
        EXPECT_FLOAT_EQ(k[n].Anteil, n / 50.0f);
    }
    EXPECT_TRUE(k[31].Rot);
    EXPECT_FLOAT_EQ(k[31].Anteil, 0.6f);
    for (int n = 31; n <= 50; ++n) {
        EXPECT_TRUE(k[n + 1].Rot) << n;
        EXPECT_FLOAT_EQ(k[n + 1].Anteil, n / 50.0f);
    }
    // Red length: from 0.6·5 to 5 = 2 units.
    EXPECT_NEAR((k.back().Anteil - k[31].Anteil) * 5.0f, 2.0f, 1e-5f);
}

TEST(Wegunterschied, ZwischenZweiKnoten) {
    std::vector<TWegKnoten> k;
    // Q = 4, S = 40, J = 2.55: V = trunc(25.5) = 25; extra node at 2.55/4 = 0.6375.
    WegunterschiedKnoten(QVector2D(4, 0), QVector2D(0, 0), 2.55f, 10.0f, k);
    ASSERT_EQ(k.size(), 42u);
    EXPECT_FALSE(k[25].Rot);
    EXPECT_FLOAT_EQ(k[25].Anteil, 25 / 40.0f);
    EXPECT_TRUE(k[26].Rot);
    EXPECT_NEAR(k[26].Anteil, 0.6375f, 1e-6f);
    EXPECT_TRUE(k[27].Rot);
    EXPECT_FLOAT_EQ(k[27].Anteil, 26 / 40.0f);
}

TEST(Wegunterschied, ErregerAufDemPunktHatKeinenWeg) {
    std::vector<TWegKnoten> k{{0.5f, true}};
    WegunterschiedKnoten(QVector2D(1, 1), QVector2D(1, 1), 0.0f, 10.0f, k);
    EXPECT_TRUE(k.empty());
}

TEST(Wegunterschied, KeinPunktErregerAlsNaechster) {
    // J = 1e7 (no point exciter at all cannot happen for a drawn path, but a huge J must not
    // overflow the node numbers): every node white.
    std::vector<TWegKnoten> k;
    WegunterschiedKnoten(QVector2D(1, 0), QVector2D(0, 0), 1e7f, 10.0f, k);
    ASSERT_EQ(k.size(), 11u);
    for (const TWegKnoten& n : k)
        EXPECT_FALSE(n.Rot);
}

} // namespace
