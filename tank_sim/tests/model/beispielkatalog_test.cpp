// The shipped examples: the files in tank_sim/examples are exactly what the catalogue builds
// (set TANK_BEISPIELE_SCHREIBEN=1 to write them anew after changing the catalogue), every
// example opens, runs 200 steps without a non-finite value and says what to observe.

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "files/SzenarioDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Ordner = TANK_BEISPIELE;

std::string lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

TEST(Beispielkatalog, DateienSindWasDerKatalogBaut) {
    const bool schreiben = std::getenv("TANK_BEISPIELE_SCHREIBEN") != nullptr;
    for (const TBeispiel& b : Beispielkatalog()) {
        const std::string text = BeispielText(b);
        if (schreiben) {
            std::ofstream aus(Ordner / b.datei, std::ios::binary);
            aus << text;
        }
        EXPECT_EQ(lesen(Ordner / b.datei), text) << b.datei;
    }
    // No file in the folder that the catalogue does not know.
    std::set<std::string> namen;
    for (const TBeispiel& b : Beispielkatalog())
        namen.insert(b.datei);
    for (const auto& e : fs::directory_iterator(Ordner))
        EXPECT_TRUE(namen.count(e.path().filename().string())) << e.path();
    EXPECT_EQ(namen.size(), Beispielkatalog().size()) << "file names repeat";
}

TEST(Beispielkatalog, MindestensZwoelfMitTitelUndNotiz) {
    ASSERT_GE(Beispielkatalog().size(), 12u);
    std::set<std::string> titel;
    for (const TBeispiel& b : Beispielkatalog()) {
        EXPECT_FALSE(b.titel.empty()) << b.datei;
        EXPECT_FALSE(b.notiz.empty()) << b.datei;
        // One line: no line break, short enough for the gallery's caption.
        EXPECT_EQ(b.notiz.find('\n'), std::string::npos) << b.datei;
        EXPECT_LT(b.notiz.size(), 240u) << b.datei;
        titel.insert(b.titel);
    }
    EXPECT_EQ(titel.size(), Beispielkatalog().size()) << "titles repeat";
}

// "Stehende Wellen": over several periods the surface along the example's profile cut is a
// standing wave. Rows that stay still (below 2 % of the largest displacement, at every column
// of the tank and at every step) are the nodes; they lie λ/2 apart over the whole cut, and
// between two nodes the water swings up and down through the full height. A travelling wave
// (the earlier version of this example) has no such rows.
TEST(Beispielkatalog, StehendeWellenHabenFesteKnotenImAbstandEinerHalbenWellenlaenge) {
    const TBeispiel* beispiel = nullptr;
    for (const TBeispiel& b : Beispielkatalog())
        if (b.datei == "09_stehende_wellen.oxq") beispiel = &b;
    ASSERT_NE(beispiel, nullptr);
    TSimulation s;
    TSzenarioDatei datei(s);
    ASSERT_TRUE(datei.LadenAusText(lesen(Ordner / beispiel->datei)).ok());
    s.Zuruecksetzen();
    s.BlendenEintragen();

    // One wavelength for all exciters; the cut runs across the wave fronts.
    ASSERT_FALSE(s.Erreger.empty());
    const int lambda = s.Erreger.front()->lambda;
    for (const auto& e : s.Erreger)
        ASSERT_EQ(e->lambda, lambda);
    ASSERT_EQ(lambda % 2, 0) << "nodes λ/2 apart fall on lattice rows";
    ASSERT_EQ(s.Schnitte.size(), 1u);
    const TGeraderSchnitt& c = *s.Schnitte.front();
    ASSERT_EQ(c.Horvert, 1);
    const int von = c.y1, bis = c.y2;
    ASSERT_GE(bis - von, 4 * lambda);

    // Four periods (f = 1.8/λ per s), sampled at every step.
    const int schritte = int(std::ceil(4.0 * lambda / 1.8 / s.dt));
    const int r = s.Daempfungsrand;
    std::vector<float> groesste(std::size_t(bis - von + 1), 0.0f), kleinste(groesste.size(), 0.0f),
        hoechste(groesste.size(), 0.0f);
    for (int n = 0; n < schritte; ++n) {
        ASSERT_TRUE(s.Schritt(false));
        for (int y = von; y <= bis; ++y) {
            const std::size_t k = std::size_t(y - von);
            for (int x = 0; x <= s.xmax; ++x) {
                const float u =
                    s.Auslenkung[s.aktuell][x + r][y + r] * s.Verstaerkung[x + r][y + r];
                groesste[k] = std::max(groesste[k], std::abs(u));
            }
            const float mitte = s.Auslenkung[s.aktuell][s.xmax / 2 + r][y + r];
            kleinste[k] = std::min(kleinste[k], mitte);
            hoechste[k] = std::max(hoechste[k], mitte);
        }
    }
    const float g = *std::max_element(groesste.begin(), groesste.end());
    ASSERT_GT(g, 0.01f);
    std::vector<int> knoten;
    for (int y = von; y <= bis; ++y)
        if (groesste[std::size_t(y - von)] < 0.02f * g) knoten.push_back(y);
    ASSERT_GE(knoten.size(), 2u) << "no row of the cut stays still: a travelling wave";
    // Nodes over the whole cut, λ/2 apart, none missing.
    EXPECT_LE(knoten.front() - von, lambda / 2);
    EXPECT_LE(bis - knoten.back(), lambda / 2);
    for (std::size_t k = 1; k < knoten.size(); ++k)
        EXPECT_EQ(knoten[k] - knoten[k - 1], lambda / 2)
            << "between rows " << knoten[k - 1] << " and " << knoten[k];
    // Between two nodes an antinode swings up and down through most of the largest height.
    for (std::size_t k = 1; k < knoten.size(); ++k) {
        float oben = 0, unten = 0;
        for (int y = knoten[k - 1] + 1; y < knoten[k]; ++y) {
            oben = std::max(oben, hoechste[std::size_t(y - von)]);
            unten = std::min(unten, kleinste[std::size_t(y - von)]);
        }
        EXPECT_GT(oben, 0.8f * g) << "after node " << knoten[k - 1];
        EXPECT_LT(unten, -0.8f * g) << "after node " << knoten[k - 1];
    }
}

class BeispielLaufen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BeispielLaufen, OeffnetUndRechnet200SchritteEndlich) {
    const TBeispiel& b = Beispielkatalog()[GetParam()];
    TSimulation s;
    TSzenarioDatei datei(s);
    const TDateiErgebnis e = datei.LadenAusText(lesen(Ordner / b.datei));
    ASSERT_TRUE(e.ok()) << b.datei << ": " << e.meldung;
    EXPECT_FALSE(b.notiz.empty());
    ASSERT_FALSE(s.Erreger.empty()) << b.datei;
    // Exact calculation ignores barriers: an exact example has none.
    if (s.exakt) {
        EXPECT_TRUE(s.Blenden.empty()) << b.datei;
    }
    // The 3D window opens with the stored camera and a colour mode other than plain blue.
    EXPECT_EQ(datei.standardAnzeige.daten.Kamerapositionen.size(), 1u);
    EXPECT_FALSE(datei.standardAnzeige.daten.RBBlau);

    s.Zuruecksetzen();
    s.BlendenEintragen();
    float groesste = 0;
    for (int n = 0; n < 200; ++n) {
        ASSERT_TRUE(s.Schritt(false)) << b.datei << " step " << n;
    }
    for (int i = 0; i <= s.L(); ++i)
        for (int j = 0; j <= s.M(); ++j) {
            const float u = s.Auslenkung[s.aktuell][i][j];
            ASSERT_TRUE(std::isfinite(u) && std::isfinite(s.Geschwindigkeit[i][j]) &&
                        std::isfinite(s.AmplitudeAnzeige[i][j]))
                << b.datei << " at " << i << "," << j;
            groesste = std::max(groesste, std::abs(u));
        }
    // Something moves, and nothing has blown up.
    EXPECT_GT(groesste, 0.01f) << b.datei;
    EXPECT_LT(groesste, 10.0f) << b.datei;
}

INSTANTIATE_TEST_SUITE_P(Alle, BeispielLaufen,
                         ::testing::Range<std::size_t>(0, Beispielkatalog().size()));

} // namespace
