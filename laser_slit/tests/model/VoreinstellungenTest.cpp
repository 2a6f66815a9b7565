// The parameter sets of the dialog's list: the fringe spacing on the computed distribution is
// lambda L / d, and each set shows what its name and hint say.

#include "model/Voreinstellungen.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace laser;

namespace {

using V = TVoreinstellung;

const V& Satz(int nr) {
    return Voreinstellungen()[static_cast<std::size_t>(nr)];
}

void Einstellen(TLaserModell& m, const V& v) {
    m.Spaltabstand = v.Spaltabstand;
    m.Spaltbreite = v.Spaltbreite;
    m.Schirmabstand = v.Schirmabstand;
    m.Wellenlaenge = v.Wellenlaenge;
    m.PixelJeCm = v.PixelJeCm;
    m.BerechneVerteilung();
}

// Columns of the dark fringes: local minima of the distribution below 1 % of the middle.
std::vector<int> DunkleStreifen(const TLaserModell& m) {
    std::vector<int> lagen;
    for (int i = -Halbbreite + 1; i < Halbbreite; ++i) {
        const double w = m.RelativeIntensitaet(i);
        if (w < 0.01 && w <= m.RelativeIntensitaet(i - 1) && w < m.RelativeIntensitaet(i + 1))
            lagen.push_back(i);
    }
    return lagen;
}

// Mean distance of neighbouring dark fringes in pixels; 0 if there are fewer than two.
double GemessenerAbstand(const TLaserModell& m) {
    const std::vector<int> lagen = DunkleStreifen(m);
    if (lagen.size() < 2) return 0;
    return static_cast<double>(lagen.back() - lagen.front()) / (lagen.size() - 1);
}

double GemessenerAbstand(const V& v) {
    TLaserModell m;
    Einstellen(m, v);
    return GemessenerAbstand(m);
}

TEST(Voreinstellungen, TabelleVollstaendigUndImRahmenDesDialogs) {
    const auto saetze = Voreinstellungen();
    ASSERT_EQ(saetze.size(), static_cast<std::size_t>(V::ANZAHL));
    EXPECT_GE(saetze.size(), 5u);
    std::set<std::string> namen;
    for (const V& v : saetze) {
        SCOPED_TRACE(v.Name);
        EXPECT_TRUE(namen.insert(v.Name).second) << "Name doppelt";
        EXPECT_GT(std::string(v.Hinweis).size(), 20u);
        EXPECT_EQ(std::string(v.Hinweis).find('\n'), std::string::npos);
        EXPECT_TRUE(v.Spaltabstand >= 30 && v.Spaltabstand <= 80);
        EXPECT_TRUE(v.Spaltbreite >= 2 && v.Spaltbreite <= 10);
        EXPECT_TRUE(v.Schirmabstand >= 200 && v.Schirmabstand <= 1000);
        EXPECT_TRUE(v.Wellenlaenge == 632 || v.Wellenlaenge == 515 || v.Wellenlaenge == 442);
        EXPECT_TRUE(v.PixelJeCm >= 25 && v.PixelJeCm <= 75);
    }
}

TEST(Voreinstellungen, StreifenabstandVonHandGerechnet) {
    // 632 nm, 2.5 m, 60 um: 632e-9 * 2.5 / 60e-6 m = 2.6333 cm, at 30 px/cm 79 pixels.
    EXPECT_NEAR(Satz(V::ROTER_LASER).Streifenabstand(), 79.0, 1e-9);
    // 442 nm, 10 m, 60 um, 25 px/cm: 7.3667 cm, 184.17 pixels.
    const V blau_fern{"", "", 60, 8, 1000, 442, 25};
    EXPECT_NEAR(blau_fern.Streifenabstand(), 184.1667, 1e-3);
}

class VoreinstellungAbstand : public testing::TestWithParam<int> {};

// The measured spacing of the dark fringes is lambda L / d within 1 % (the minima are found to
// the nearest pixel, half a pixel each); at least three fringes are on the screen, and every
// neighbouring pair is lambda L / d apart within 1.5 pixels.
TEST_P(VoreinstellungAbstand, DunkleStreifenImAbstandLambdaLDurchD) {
    const V& v = Satz(GetParam());
    SCOPED_TRACE(v.Name);
    TLaserModell m;
    Einstellen(m, v);
    const std::vector<int> lagen = DunkleStreifen(m);
    ASSERT_GE(lagen.size(), 4u);
    const double soll = v.Streifenabstand();
    EXPECT_NEAR(GemessenerAbstand(m), soll, 0.01 * soll);
    for (std::size_t j = 1; j < lagen.size(); ++j)
        EXPECT_NEAR(lagen[j] - lagen[j - 1], soll, 1.5) << lagen[j];
    // The middle is bright, the first dark fringes lie half a spacing to each side.
    EXPECT_NEAR(m.RelativeIntensitaet(0), 1.0, 1e-12);
    const auto erste = std::find_if(lagen.begin(), lagen.end(), [](int i) { return i > 0; });
    ASSERT_NE(erste, lagen.end());
    EXPECT_NEAR(*erste, soll / 2, 1.0);
}

INSTANTIATE_TEST_SUITE_P(AlleSaetze, VoreinstellungAbstand, testing::Range(0, int(V::ANZAHL)));

// "Roter", "Grüner", "Blauer Laser": the colour of the name, all else equal, and the
// shorter the wavelength, the closer the fringes.
TEST(Voreinstellungen, LaserfarbenNurInDerWellenlaengeVerschieden) {
    const V& rot = Satz(V::ROTER_LASER);
    const V& gruen = Satz(V::GRUENER_LASER);
    const V& blau = Satz(V::BLAUER_LASER);
    EXPECT_EQ(rot.Wellenlaenge, 632);
    EXPECT_EQ(gruen.Wellenlaenge, 515);
    EXPECT_EQ(blau.Wellenlaenge, 442);
    for (const V* v : {&gruen, &blau}) {
        EXPECT_EQ(v->Spaltabstand, rot.Spaltabstand);
        EXPECT_EQ(v->Spaltbreite, rot.Spaltbreite);
        EXPECT_EQ(v->Schirmabstand, rot.Schirmabstand);
        EXPECT_EQ(v->PixelJeCm, rot.PixelJeCm);
    }
    const double a_rot = GemessenerAbstand(rot);
    const double a_gruen = GemessenerAbstand(gruen);
    const double a_blau = GemessenerAbstand(blau);
    EXPECT_GT(a_rot, a_gruen);
    EXPECT_GT(a_gruen, a_blau);
    EXPECT_NEAR(a_blau / a_rot, 442.0 / 632.0, 0.02);
}

// Brightest fringe in the outer quarter of each side, relative to the middle.
double AussenHell(const V& v) {
    TLaserModell m;
    Einstellen(m, v);
    double hell = 0;
    for (int i = 300; i <= Halbbreite; ++i)
        hell = std::max({hell, m.RelativeIntensitaet(i), m.RelativeIntensitaet(-i)});
    return hell;
}

// "Schmale Spalte": all fringes nearly equally bright. "Breite Spalte": the same spacing, but
// the fringes fade towards the edges.
TEST(Voreinstellungen, SpaltbreiteAendertNurDieHelligkeitNachAussen) {
    const V& schmal = Satz(V::SCHMALE_SPALTE);
    const V& breit = Satz(V::BREITE_SPALTE);
    EXPECT_LT(schmal.Spaltbreite, breit.Spaltbreite);
    EXPECT_NEAR(GemessenerAbstand(schmal), GemessenerAbstand(breit), 1.0);
    EXPECT_GE(AussenHell(schmal), 0.85);
    EXPECT_LE(AussenHell(breit), 0.5);
}

// "Spalte weit auseinander": closer fringes than the red laser's; "Schirm nah": closer too;
// "Schirm fern" (10 m): four times the red laser's spacing at 2.5 m, in centimetres.
TEST(Voreinstellungen, SpaltabstandUndSchirmabstand) {
    const V& rot = Satz(V::ROTER_LASER);
    const V& weit = Satz(V::SPALTE_WEIT);
    const V& nah = Satz(V::SCHIRM_NAH);
    const V& fern = Satz(V::SCHIRM_FERN);
    const auto cm = [](const V& v) { return GemessenerAbstand(v) / v.PixelJeCm; };
    EXPECT_GT(weit.Spaltabstand, rot.Spaltabstand);
    EXPECT_LT(cm(weit), cm(rot));
    EXPECT_LT(nah.Schirmabstand, rot.Schirmabstand);
    EXPECT_LT(cm(nah), cm(rot));
    EXPECT_EQ(fern.Schirmabstand, 4 * rot.Schirmabstand);
    EXPECT_NEAR(cm(fern) / cm(rot), 4.0, 0.04);
}

} // namespace
