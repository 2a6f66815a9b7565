// The shipped examples: the files in tank_sim/examples are exactly what the catalogue builds
// (set TANK_BEISPIELE_SCHREIBEN=1 to write them anew after changing the catalogue), every
// example opens, runs 200 steps without a non-finite value and says what to observe.

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "files/SzenarioDatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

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
