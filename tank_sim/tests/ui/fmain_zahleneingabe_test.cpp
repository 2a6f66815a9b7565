// Number entry of the property pages: what a typed text turns into.
#include "ui/Zahleneingabe.h"

#include <gtest/gtest.h>

namespace {

struct GanzFall {
    const char* text;
    int alt, min, max;
    int erwartet;
};

class GanzzahlTest : public ::testing::TestWithParam<GanzFall> {};

TEST_P(GanzzahlTest, NurZiffernZaehlen) {
    const GanzFall& f = GetParam();
    EXPECT_EQ(TZahleneingabe::Ganzzahl(QString::fromUtf8(f.text), f.alt, f.min, f.max), f.erwartet)
        << "Text \"" << f.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GanzzahlTest,
    ::testing::Values(GanzFall{"-90", 0, -360, 360, 90},        // the sign is dropped
                      GanzFall{"45", 0, -360, 360, 45},         //
                      GanzFall{"", 7, 0, 100, 7},               // nothing left: old value
                      GanzFall{"abc", 7, 0, 100, 7},            //
                      GanzFall{"1a2", 7, 0, 100, 12},           // letters between digits vanish
                      GanzFall{"101", 7, 0, 100, 7},            // above the range
                      GanzFall{"100", 7, 0, 100, 100},          // bounds are inclusive
                      GanzFall{"1", 7, 2, 80, 7},               // below the range
                      GanzFall{"99999999999999", 7, 0, 400, 7}, // too long for an int
                      GanzFall{" 3 ", 7, 0, 10, 3}));

struct ReellFall {
    const char* text;
    double alt, min, max;
    double erwartet;
};

class ReellTest : public ::testing::TestWithParam<ReellFall> {};

TEST_P(ReellTest, KommaOderPunkt) {
    const ReellFall& f = GetParam();
    EXPECT_DOUBLE_EQ(TZahleneingabe::Reell(QString::fromUtf8(f.text), f.alt, f.min, f.max),
                     f.erwartet)
        << "Text \"" << f.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ReellTest,
    ::testing::Values(ReellFall{"2,5", 0.3, 0, 3, 2.5},   // decimal comma
                      ReellFall{"2.5", 0.3, 0, 3, 2.5},   // point becomes the comma
                      ReellFall{"4", 0.3, 0, 3, 0.3},     // above the amplitude range
                      ReellFall{"3", 0.3, 0, 3, 3.0},     // inclusive bound
                      ReellFall{"-0,5", 0.3, 0, 3, 0.5},  // the sign is dropped
                      ReellFall{"1,2,3", 0.3, 0, 3, 0.3}, // two commas: not a number
                      ReellFall{"1.2.3", 0.3, 0, 3, 0.3}, //
                      ReellFall{"xyz", 0.3, 0, 3, 0.3},   // nothing left
                      ReellFall{"1e1", 0.3, 0, 50, 10.0}, // exponent letters stay
                      ReellFall{"2E", 0.3, 0, 50, 0.3},   // broken exponent
                      ReellFall{"0,97", 0.5, 0.5, 1, 0.97}));

TEST(ReellText, ZweiStellenMitKomma) {
    EXPECT_EQ(TZahleneingabe::ReellText(0.3), QStringLiteral("0,30"));
    EXPECT_EQ(TZahleneingabe::ReellText(2.5), QStringLiteral("2,50"));
    EXPECT_EQ(TZahleneingabe::ReellText(0.97f), QStringLiteral("0,97"));
}

} // namespace
