// The shipped examples: the files in tank_sim/examples are exactly what the catalogue builds
// (set TANK_BEISPIELE_SCHREIBEN=1 to write them anew after changing the catalogue), every
// example opens, runs without a non-finite value, and every one-line statement is checked on
// the simulated surface as it is shown (after the example's run-up): wavelengths, directions,
// node lines against the ideal picture of the sources and their mirror images, fringe
// spacing, grating directions, Doppler wavelengths, Mach angle and beat period. Each table
// also names the number the statement gives, so statement, file and measurement agree.

#include "Beispielmessung.h"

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
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace beispielmessung;

const fs::path Ordner = TANK_BEISPIELE;

std::string lesen(const fs::path& p) {
    return DateiLesen(p.string());
}

const TBeispiel& Beispiel(const std::string& datei) {
    const TBeispiel* b = BeispielZuDatei(datei);
    if (!b) {
        ADD_FAILURE() << "no example " << datei;
        return Beispielkatalog().front();
    }
    return *b;
}

std::unique_ptr<TSimulation> Zeigen(const std::string& datei) {
    return Gezeigt(Beispiel(datei), Ordner.string());
}

// The statement names the number the test proves.
void NenntZahl(const std::string& datei, const std::string& text) {
    EXPECT_NE(Beispiel(datei).notiz.find(text), std::string::npos)
        << datei << ": the statement should say \"" << text << "\"";
}

// Centres (absolute x) and free widths of the slits of a horizontal barrier.
struct TSpalt {
    double mitte = 0;
    int breite = 0;
};
std::vector<TSpalt> Spalte(const TBlendeGitter& b) {
    std::vector<TSpalt> s;
    for (std::size_t k = 1; k < b.Hindernisse.size(); ++k) {
        const int ende = b.Hindernisse[k - 1].x2, anfang = b.Hindernisse[k].x1;
        if (anfang - ende > 1) s.push_back({b.x1 + 0.5 * (ende + anfang), anfang - ende - 1});
    }
    return s;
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

TEST(Beispielkatalog, DreissigInKategorienMitTitelUndAussage) {
    ASSERT_GE(Beispielkatalog().size(), 30u);
    std::set<std::string> titel;
    std::map<std::string, int> jeKategorie;
    const auto& kategorien = Beispielkategorien();
    std::size_t vorige = 0;
    for (const TBeispiel& b : Beispielkatalog()) {
        EXPECT_FALSE(b.titel.empty()) << b.datei;
        EXPECT_FALSE(b.notiz.empty()) << b.datei;
        // One line: no line break, short enough for the gallery's caption.
        EXPECT_EQ(b.notiz.find('\n'), std::string::npos) << b.datei;
        EXPECT_LT(b.notiz.size(), 240u) << b.datei;
        titel.insert(b.titel);
        const auto k = std::find(kategorien.begin(), kategorien.end(), b.kategorie);
        ASSERT_NE(k, kategorien.end()) << b.datei << ": " << b.kategorie;
        // Grouped: the gallery lists the categories in their order.
        const std::size_t nummer = std::size_t(k - kategorien.begin());
        EXPECT_GE(nummer, vorige) << b.datei;
        vorige = nummer;
        ++jeKategorie[b.kategorie];
        EXPECT_GE(b.vorlauf, 0);
        // A run-up longer than a few seconds of computing would delay the opening.
        EXPECT_LE(b.vorlauf, 1000) << b.datei;
    }
    EXPECT_EQ(titel.size(), Beispielkatalog().size()) << "titles repeat";
    for (const std::string& k : kategorien)
        EXPECT_GE(jeKategorie[k], 2) << k;
    EXPECT_EQ(BeispielZuDatei("04_doppelspalt.oxq")->titel, "Doppelspalt");
    EXPECT_EQ(BeispielZuDatei("gibt_es_nicht.oxq"), nullptr);
}

class BeispielLaufen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BeispielLaufen, OeffnetUndRechnetEndlich) {
    const TBeispiel& b = Beispielkatalog()[GetParam()];
    TSimulation s;
    TSzenarioDatei datei(s);
    const TDateiErgebnis e = datei.LadenAusText(lesen(Ordner / b.datei));
    ASSERT_TRUE(e.ok()) << b.datei << ": " << e.meldung;
    ASSERT_FALSE(s.Erreger.empty()) << b.datei;
    // Exact calculation ignores barriers: an exact example has none.
    if (s.exakt) {
        EXPECT_TRUE(s.Blenden.empty()) << b.datei;
    }
    // Small lattices keep opening and these tests quick.
    EXPECT_LE((s.L() + 1) * (s.M() + 1), 151 * 151) << b.datei;
    // The 3D window opens with the stored camera and a colour mode other than plain blue.
    EXPECT_EQ(datei.standardAnzeige.daten.Kamerapositionen.size(), 1u);
    EXPECT_FALSE(datei.standardAnzeige.daten.RBBlau);

    ASSERT_TRUE(BeispielVorlaufen(s, b));
    float groesste = 0;
    for (int n = 0; n < 100; ++n)
        ASSERT_TRUE(s.Schritt(false)) << b.datei << " step " << n;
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

// Opened, an example shows its pattern at once: the run-up has carried the waves over the
// tank (or the exact sum fills it from the start).
TEST(Beispielkatalog, VorlaufFuelltDieWanne) {
    for (const TBeispiel& b : Beispielkatalog()) {
        auto s = Zeigen(b.datei);
        const int r = s->Daempfungsrand;
        int bewegt = 0, alle = 0;
        for (int x = 0; x <= s->xmax; x += 2)
            for (int y = 0; y <= s->ymax; y += 2) {
                if (s->Ausbreitung[x + r][y + r] < 0.001f) continue;
                ++alle;
                bewegt += std::abs(s->Auslenkung[s->aktuell][x + r][y + r]) > 1e-3f;
            }
        // The moving source leaves still water in front of it; the comparison in small steps
        // is opened while its waves are still on their way, which is what it shows.
        const double anteil = b.kategorie == "Bewegte Quellen"         ? 0.25
                              : b.datei == "14_vergleich_schritte.oxq" ? 0.15
                                                                       : 0.3;
        EXPECT_GT(double(bewegt) / alle, anteil) << b.datei;
    }
}

// --- wavelengths along the profile cut ------------------------------------------------------

// The wavelength is read from the phase of the surface along the cut (2π over the phase
// slope) over about two periods: the spacing of neighbouring crests, averaged.
struct TWellenlaengenFall {
    const char* datei;
    std::size_t schnitt; // index of the cut
    int von, bis;        // part of the cut (point indices) away from the exciter's near field
    double lambda;       // what the statement says
    const char* text;
};

TEST(Beispielphysik, WellenlaengeLaengsDesSchnitts) {
    const TWellenlaengenFall faelle[] = {
        {"01_kreiswellen.oxq", 0, 8, 40, 8, "λ = 8"},
        {"15_ebene_welle.oxq", 0, 10, 60, 8, "λ = 8"},
        {"16_zwei_wellenlaengen.oxq", 0, 8, 50, 6, "λ = 6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        NenntZahl(f.datei, f.text);
        auto s = Zeigen(f.datei);
        ASSERT_GT(s->Schnitte.size(), f.schnitt);
        std::vector<TPunkt> p = Schnittpunkte(*s->Schnitte[f.schnitt]);
        ASSERT_LT(std::size_t(f.bis), p.size());
        p = std::vector<TPunkt>(p.begin() + f.von, p.begin() + f.bis + 1);
        const double frequenz = C / f.lambda;
        const TZeiger z = Zeiger(*s, p, Schritte(*s, frequenz, 2), 2 * Pi * frequenz);
        const double gemessen = 2 * Pi / std::abs(Phasensteigung(z.a, 1.0));
        EXPECT_NEAR(gemessen, f.lambda, 0.05 * f.lambda) << "cut " << f.schnitt;
    }
}

// Circular waves flatten outwards: the amplitude falls along the radius.
TEST(Beispielphysik, KreiswellenWerdenNachAussenFlacher) {
    auto s = Zeigen("01_kreiswellen.oxq");
    const std::vector<TPunkt> p = {{60, 50}, {75, 50}, {90, 50}};
    const TZeiger z = Zeiger(*s, p, Schritte(*s, C / 8, 2), 2 * Pi * C / 8);
    EXPECT_GT(std::abs(z.a[0]), 1.2 * std::abs(z.a[1]));
    EXPECT_GT(std::abs(z.a[1]), 1.2 * std::abs(z.a[2]));
    EXPECT_GT(std::abs(z.a[2]), 0.0);
}

// Twice the wavelength, half the frequency, the same speed c = λ·f.
TEST(Beispielphysik, ZweiWellenlaengenGleicheGeschwindigkeit) {
    auto s = Zeigen("16_zwei_wellenlaengen.oxq");
    ASSERT_EQ(s->Erreger.size(), 2u);
    EXPECT_NEAR(s->Erreger[1]->frequenz, 0.5f * s->Erreger[0]->frequenz, 1e-6f);
    double c[2];
    for (std::size_t k = 0; k < 2; ++k) {
        std::vector<TPunkt> p = Schnittpunkte(*s->Schnitte[k]);
        p = std::vector<TPunkt>(p.begin() + 8, p.begin() + 51);
        auto t = Zeigen("16_zwei_wellenlaengen.oxq");
        const double f = s->Erreger[k]->frequenz;
        const TZeiger z = Zeiger(*t, p, Schritte(*t, f, 2), 2 * Pi * f);
        c[k] = 2 * Pi / std::abs(Phasensteigung(z.a, 1.0)) * f;
    }
    EXPECT_NEAR(c[1] / c[0], 1.0, 0.05);
    EXPECT_NEAR(c[0], C, 0.05 * C);
}

// --- direction of travel ----------------------------------------------------------------------

// Direction in which the wave runs in a rectangle of the tank, from the phase slopes along its
// rows and columns (the phase falls in the direction of travel); degrees, 0 along +x (to the
// right), 90 along +y (down the tank).
double Laufrichtung(TSimulation& s, int x1, int y1, int x2, int y2, double lambda) {
    std::vector<TPunkt> p;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            p.push_back({double(x), double(y)});
    const double f = C / lambda;
    const TZeiger z = Zeiger(s, p, Schritte(s, f, 2), 2 * Pi * f);
    const int b = x2 - x1 + 1, h = y2 - y1 + 1;
    double kx = 0, ky = 0;
    for (int j = 0; j < h; ++j)
        kx += Phasensteigung(std::vector<Komplex>(z.a.begin() + j * b, z.a.begin() + (j + 1) * b),
                             1.0);
    for (int i = 0; i < b; ++i) {
        std::vector<Komplex> spalte;
        for (int j = 0; j < h; ++j)
            spalte.push_back(z.a[std::size_t(j * b + i)]);
        ky += Phasensteigung(spalte, 1.0);
    }
    return std::atan2(-ky / b, -kx / h) * 180 / Pi;
}

struct TRichtungsFall {
    const char* datei;
    int x1, y1, x2, y2;
    double lambda;
    double richtung; // degrees
};

TEST(Beispielphysik, LaufrichtungDerWelle) {
    const TRichtungsFall faelle[] = {
        // Straight fronts across the tank: the plane wave runs straight down.
        {"15_ebene_welle.oxq", 30, 40, 70, 60, 8, 90},
        // In front of the row of nine exciters the elementary waves run on together as one
        // front, straight ahead.
        {"10_huygens.oxq", 44, 45, 56, 60, 8, 90},
        // Turned by the 45° wall: to the right, at right angles to the arriving wave.
        {"23_schraege_wand.oxq", 70, 45, 100, 55, 8, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto s = Zeigen(f.datei);
        EXPECT_NEAR(Laufrichtung(*s, f.x1, f.y1, f.x2, f.y2, f.lambda), f.richtung, 5.0);
    }
    NenntZahl("23_schraege_wand.oxq", "45°");
}

// --- node lines against the ideal picture of the sources ------------------------------------

// Along a path, the places where the water stays calm lie where the ideal sum of the sources
// (the exciters with the phases the statement gives, and for walls their mirror images) has
// its nodes: every node of the ideal picture is found within `toleranz` wavelengths, and
// there are no others. On the lattice the waves running back from a wall are weaker, so their
// nodes are shallower, and the lattice's wavelength depends a little on the direction, which
// shifts far nodes a little.
struct TKnotenFall {
    const char* datei;
    std::function<std::vector<TPunkt>(const TSimulation&)> pfad;
    std::function<std::vector<TQuelle>(const TSimulation&)> quellen;
    double lambda;
    int anzahl;      // nodes the statement names along the path, -1: none named
    double toleranz; // in wavelengths
    double tiefe;    // a measured node is below this share of the amplitude around it
    int nachlauf;    // further steps before measuring
    const char* text;
};

// Exciters at their places with the given phases (degrees).
std::function<std::vector<TQuelle>(const TSimulation&)> Erregerquellen(std::vector<double> phasen) {
    return [phasen](const TSimulation& s) {
        std::vector<TQuelle> q;
        for (std::size_t k = 0; k < s.Erreger.size(); ++k) {
            const TErreger& e = *s.Erreger[k];
            TQuelle quelle{double(e.x1), double(e.y1), k < phasen.size() ? phasen[k] : 0.0};
            if (e.Art == 1)
                quelle.art = e.Horvert == 0 ? TQuelle::LinieWaagrecht : TQuelle::LinieSenkrecht;
            q.push_back(quelle);
        }
        return q;
    };
}

// The one exciter and its mirror images in walls whose water-side faces lie at the given
// rows (waagrecht) and columns (senkrecht): a wall reflects without a change of phase, so the
// images swing in phase. Between the last water point and the first wall point lies the
// mirror line, half a grid constant from each. That holds for steep incidence; for waves
// running nearly along a wall the lattice's reflection drifts towards a phase jump (see
// Lloyd's mirror below), one reason for the loose tolerances of the reflection cases.
std::function<std::vector<TQuelle>(const TSimulation&)>
Spiegelquellen(std::vector<double> zeilen, std::vector<double> spalten) {
    return [zeilen, spalten](const TSimulation& s) {
        const TErreger& e = *s.Erreger.front();
        std::vector<TQuelle> q = {{double(e.x1), double(e.y1), 0}};
        for (double y : zeilen)
            q.push_back({double(e.x1), 2 * y - e.y1, 0});
        for (double x : spalten)
            q.push_back({2 * x - e.x1, double(e.y1), 0});
        if (!zeilen.empty() && !spalten.empty())
            q.push_back({2 * spalten.front() - e.x1, 2 * zeilen.front() - e.y1, 0});
        return q;
    };
}

std::function<std::vector<TPunkt>(const TSimulation&)> Halbkreis(TPunkt mitte, double r) {
    return [mitte, r](const TSimulation&) { return Bogen(mitte, r, 2, 178, 353); };
}

std::vector<TPunkt> ErsterSchnitt(const TSimulation& s) {
    return Schnittpunkte(*s.Schnitte.front());
}

TEST(Beispielphysik, KnotenlinienWieImIdealenBild) {
    const TKnotenFall faelle[] = {
        {"02_zwei_erreger.oxq", Halbkreis({50, 30}, 40), Erregerquellen({0, 0}), 8, 6, 0.1, 0.3, 0,
         "sechs Knotenlinien"},
        {"12_phasenverschoben.oxq", Halbkreis({50, 30}, 40), Erregerquellen({0, 180}), 8, 5, 0.1,
         0.3, 0, "fünf Knotenlinien"},
        {"17_zwei_erreger_weit.oxq", Halbkreis({50, 30}, 40), Erregerquellen({0, 0}), 8, 12, 0.1,
         0.3, 0, "zwölf statt sechs"},
        {"19_gekreuzte_wellen.oxq", ErsterSchnitt, Erregerquellen({0, 0}), 8, -1, 0.1, 0.3, 0,
         "λ = 8"},
        {"13_vergleich_exakt.oxq", Halbkreis({50, 50}, 30), Erregerquellen({0, 0}), 10, 4, 0.1, 0.3,
         0, "sofort"},
        // The lattice needs time for the waves to arrive; then its nodes lie where the exact
        // calculation has them (within its slightly longer waves).
        {"14_vergleich_schritte.oxq", Halbkreis({50, 50}, 30), Erregerquellen({0, 0}), 10, 4, 0.15,
         0.6, 300, "wie bei der exakten Berechnung"},
        {"08_reflexion.oxq", ErsterSchnitt, Spiegelquellen({27.5}, {}), 8, -1, 0.3, 0.85, 0,
         "Spiegelbild"},
        {"24_ecke.oxq", ErsterSchnitt, Spiegelquellen({84.5}, {84.5}), 8, -1, 0.3, 0.85, 0,
         "drei Spiegelbildern"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        NenntZahl(f.datei, f.text);
        auto s = Zeigen(f.datei);
        for (int n = 0; n < f.nachlauf; ++n)
            s->Schritt(false);
        const std::vector<TPunkt> p = f.pfad(*s);
        // Sample spacing along the path, for converting tolerances.
        const double abstand = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        const std::vector<TQuelle> q = f.quellen(*s);
        std::vector<double> ideal;
        for (const TPunkt& punkt : p)
            ideal.push_back(Quellenbild(q, f.lambda, s->exakt, punkt));
        const double frequenz = C / f.lambda;
        const TZeiger z = Zeiger(*s, p, Schritte(*s, frequenz, 2), 2 * Pi * frequenz);
        const int umfeld = std::max(2, int(f.lambda / 2 / abstand));
        // Clear nodes of the ideal picture (the exact sum has true zeros; with the weaker
        // waves from mirror images on the lattice they are shallower) and all its dips.
        const std::vector<double> soll = Minima(ideal, s->exakt ? 0.3 : 0.6, umfeld);
        const std::vector<double> alle = Minima(ideal, 0.95, umfeld);
        const std::vector<double> ist =
            Minima(Betraege(z.a), f.tiefe, std::max(2, int(f.lambda / abstand)));
        if (f.anzahl >= 0) {
            EXPECT_EQ(int(soll.size()), f.anzahl) << "ideal picture";
            EXPECT_EQ(ist.size(), soll.size())
                << ::testing::PrintToString(ist) << " against " << ::testing::PrintToString(soll);
        }
        ASSERT_FALSE(soll.empty());
        // No calm place where the ideal picture has none.
        for (double m : ist) {
            double naechste = 1e9;
            for (double n : alle)
                naechste = std::min(naechste, std::abs(n - m) * abstand);
            EXPECT_LE(naechste, f.toleranz * f.lambda) << "node at path point " << m;
        }
        for (double m : soll) {
            double naechste = 1e9;
            for (double n : ist)
                naechste = std::min(naechste, std::abs(n - m) * abstand);
            EXPECT_LE(naechste, f.toleranz * f.lambda)
                << "node of the ideal picture at path point " << m;
        }
    }
}

// "Vergleich: kleine Schritte" shows the waves on their way: after the run-up they have come
// about c·t from the exciters, and beyond that the water is still calm.
TEST(Beispielphysik, KleineSchritteBrauchenLaufzeit) {
    auto s = Zeigen("14_vergleich_schritte.oxq");
    const double weg = C * s->Zeit; // grid constants
    const int r = s->Daempfungsrand;
    float nah = 0, fern = 0;
    for (int x = 0; x <= s->xmax; ++x)
        for (int y = 0; y <= s->ymax; ++y) {
            const double d = std::min(std::hypot(x - 40, y - 50), std::hypot(x - 60, y - 50));
            const float u = std::abs(s->Auslenkung[s->aktuell][x + r][y + r]);
            if (d < 0.7 * weg) nah = std::max(nah, u);
            if (d > 1.3 * weg) fern = std::max(fern, u);
        }
    EXPECT_GT(nah, 0.05f);
    EXPECT_LT(fern, 0.01f * nah);
    NenntZahl("14_vergleich_schritte.oxq", "c = 1,8");
}

// --- standing waves --------------------------------------------------------------------------

// "Stehende Wellen": over several periods the surface along the example's profile cut is a
// standing wave. Rows that stay still (below 2 % of the largest displacement, at every column
// of the tank and at every step) are the nodes; they lie λ/2 apart over the whole cut, and
// between two nodes the water swings up and down through the full height. A travelling wave
// (the earlier version of this example) has no such rows.
TEST(Beispielkatalog, StehendeWellenHabenFesteKnotenImAbstandEinerHalbenWellenlaenge) {
    const TBeispiel* beispiel = BeispielZuDatei("09_stehende_wellen.oxq");
    ASSERT_NE(beispiel, nullptr);
    NenntZahl(beispiel->datei, "λ/2 = 5");
    auto sp = Zeigen(beispiel->datei);
    TSimulation& s = *sp;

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

// In small steps a reflected wave comes back weaker than it left, so a node is a deep minimum
// rather than a point of perfect rest. Along the cut the minima of the amplitude must lie λ/2
// apart, the first λ/4 from the wall's mirror line (the wall itself an antinode), stay where
// they are from one measurement to the next, and be deep.
struct TStehendFall {
    const char* datei;
    double spiegel; // row of the mirror line of the wall the cut runs to
    double lambda;
    double tiefe; // node amplitude at most this share of the neighbouring antinodes
    int knoten;   // at least this many nodes on the cut
};

TEST(Beispielphysik, StehendeWellenInKleinenSchritten) {
    const TStehendFall faelle[] = {
        {"26_zwischen_waenden.oxq", 49.5, 8, 0.45, 6},
        {"27_vor_wand.oxq", 69.5, 8, 0.5, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        NenntZahl(f.datei, "λ/2 = 4");
        auto s = Zeigen(f.datei);
        const std::vector<TPunkt> p = ErsterSchnitt(*s);
        const double frequenz = C / f.lambda;
        std::vector<double> lagen[2];
        for (int fenster = 0; fenster < 2; ++fenster) {
            const TZeiger z = Zeiger(*s, p, Schritte(*s, frequenz, 2), 2 * Pi * frequenz);
            const std::vector<double> w = Betraege(z.a);
            const std::vector<double> m = Minima(w, f.tiefe, int(f.lambda / 2));
            ASSERT_GE(int(m.size()), f.knoten) << "window " << fenster;
            for (double k : m)
                lagen[fenster].push_back(p.front().y + k);
        }
        // Fixed: the same places in the second window, two periods later.
        ASSERT_EQ(lagen[0].size(), lagen[1].size());
        for (std::size_t k = 0; k < lagen[0].size(); ++k)
            EXPECT_NEAR(lagen[0][k], lagen[1][k], 0.3);
        const std::vector<double>& l = lagen[1];
        const double spanne = (l.back() - l.front()) / double(l.size() - 1);
        EXPECT_NEAR(spanne, f.lambda / 2, 0.05 * f.lambda / 2);
        // The node nearest the wall, λ/4 from its mirror line.
        const double naechster = l.back() > l.front() ? l.back() : l.front();
        EXPECT_NEAR(std::abs(f.spiegel - naechster), f.lambda / 4, 0.5);
    }
}

// --- Lloyd's mirror ----------------------------------------------------------------------------

// The statement says how the wall reflects, and the test reads its claim from there: a wall
// that reflects "ohne Phasensprung" makes the water at the wall an antinode (bright) and puts
// the minima where the path difference to the mirror image is (m + ½)λ; one that reflects
// "mit Phasensprung" makes the wall a node and puts the minima at mλ. Along the cut, which
// runs at right angles to the wall, every minimum and maximum of the amplitude must lie at the
// order the claim gives within 0.05, i.e. within 5 % of the local fringe spacing, and none may
// be missing; the claim half a fringe off is refused by the same measurement.
//
// The mirror line lies half a grid constant in front of the wall: the last water row gets no
// push from the wall cells (their coupling is 0), as if a copy of itself stood there. The
// lattice carries waves a few per cent longer than the exciter's λ; the formula takes the
// wavelength measured on the same lattice without the wall, as one would measure it with a
// ruler before the experiment, since at order 3 the difference alone would be 13 % of a fringe.
TEST(Beispielphysik, LloydscherSpiegelStreifenWieErregerUndSpiegelbild) {
    const std::string datei = "25_lloyd.oxq";
    const std::string& notiz = Beispiel(datei).notiz;
    const bool ohne = notiz.find("ohne Phasensprung") != std::string::npos;
    const bool mit = notiz.find("mit Phasensprung") != std::string::npos;
    ASSERT_NE(ohne, mit) << "the statement says which reflection it is";
    const bool sprung = mit;
    NenntZahl(datei, sprung ? "an der Wand ein Minimum" : "an der Wand ein Maximum");
    NenntZahl(datei, sprung ? "Gangunterschied λ, 2λ" : "Gangunterschied λ/2, 3λ/2");

    auto s = Zeigen(datei);
    ASSERT_EQ(s->Blenden.size(), 1u);
    ASSERT_EQ(s->Erreger.size(), 1u);
    const TBlendeGitter& wand = *s->Blenden.front();
    const TErreger& e = *s->Erreger.front();
    ASSERT_EQ(wand.Horvert, 0);
    ASSERT_GT(e.y1, wand.y1 + wand.dicke) << "the source in front of the wall's lower face";
    const double spiegel = wand.y1 + wand.dicke + 0.5;
    const TPunkt quelle{double(e.x1), double(e.y1)}, bild{double(e.x1), 2 * spiegel - e.y1};

    // The wavelength on the lattice: the phase slope along the row of the source, the same
    // scenario without the wall.
    double lambda = 0;
    {
        auto frei = Zeigen(datei);
        frei->Blenden.clear();
        frei->BlendenEintragen();
        ASSERT_TRUE(BeispielVorlaufen(*frei, Beispiel(datei)));
        std::vector<TPunkt> reihe;
        for (int x = e.x1 + 6; x <= e.x1 + 30; ++x)
            reihe.push_back({double(x), quelle.y});
        const double f = e.frequenz;
        const TZeiger z = Zeiger(*frei, reihe, Schritte(*frei, f, 2), 2 * Pi * f);
        lambda = 2 * Pi / std::abs(Phasensteigung(z.a, 1.0));
    }
    EXPECT_NEAR(lambda, e.lambda, 0.06 * e.lambda) << "the lattice's waves";

    // Along the cut, from the water row at the wall away from it.
    const std::vector<TPunkt> p = ErsterSchnitt(*s);
    ASSERT_EQ(s->Schnitte.front()->Horvert, 1);
    ASSERT_DOUBLE_EQ(p.front().y, spiegel + 0.5) << "the cut starts at the wall";
    const double f = e.frequenz;
    const std::vector<double> w = Betraege(Zeiger(*s, p, Schritte(*s, f, 2), 2 * Pi * f).a);
    // Order of interference at a place on the cut (refined sample index k).
    auto ordnung = [&](double k) {
        const TPunkt q{p.front().x, p.front().y + k};
        return (std::hypot(q.x - bild.x, q.y - bild.y) -
                std::hypot(q.x - quelle.x, q.y - quelle.y)) /
               lambda;
    };
    // Distance of an order from the nearest one of the form m + versatz.
    auto abweichung = [](double o, double versatz) {
        return std::abs(o - versatz - std::round(o - versatz));
    };
    const int umfeld = e.lambda / 4;
    const std::vector<double> minima = Minima(w, 0.8, umfeld);
    const std::vector<double> maxima = Maxima(w, 0.1, umfeld);
    SCOPED_TRACE("minima " + ::testing::PrintToString(minima) + " maxima " +
                 ::testing::PrintToString(maxima) + " lambda " + std::to_string(lambda));
    const double versatzMinimum = sprung ? 0.0 : 0.5, versatzMaximum = sprung ? 0.5 : 0.0;
    double gegenteil = 1.0; // how well the claim half a fringe off would fit, at best
    for (double m : minima) {
        EXPECT_LE(abweichung(ordnung(m), versatzMinimum), 0.05) << "minimum at " << m;
        gegenteil = std::min(gegenteil, abweichung(ordnung(m), versatzMaximum));
    }
    for (double m : maxima) {
        EXPECT_LE(abweichung(ordnung(m), versatzMaximum), 0.05) << "maximum at " << m;
        gegenteil = std::min(gegenteil, abweichung(ordnung(m), versatzMinimum));
    }
    EXPECT_GT(gegenteil, 0.4) << "the opposite claim would fit too";
    // None missing: as many minima on the cut as the formula has orders m + versatz between
    // its ends (the order grows from the wall along the cut).
    const double o0 = ordnung(0), o1 = ordnung(double(p.size() - 1));
    const int sollMinima = int(std::floor(o1 - versatzMinimum) - std::floor(o0 - versatzMinimum));
    EXPECT_GE(sollMinima, 3) << "a cut with several fringes";
    EXPECT_EQ(int(minima.size()), sollMinima);
    // The kind of fringe at the wall: the water row at the wall swings at least 80 % as high as
    // the nearest maximum (an antinode), or at most 20 % (a node).
    ASSERT_FALSE(maxima.empty());
    const double amWand = w.front(), naechstesMaximum = w[std::size_t(std::lround(maxima.front()))];
    if (sprung)
        EXPECT_LT(amWand, 0.2 * naechstesMaximum);
    else
        EXPECT_GT(amWand, 0.8 * naechstesMaximum);
}

// --- slits and gratings ------------------------------------------------------------------------

// Double slit: on the cut at distance L behind the slits the bright fringes next to the
// middle one lie λ·L/d from it, within 5 %.
TEST(Beispielphysik, DoppelspaltStreifenabstand) {
    NenntZahl("04_doppelspalt.oxq", "8·70/40 = 14");
    auto s = Zeigen("04_doppelspalt.oxq");
    ASSERT_EQ(s->Blenden.size(), 1u);
    const std::vector<TSpalt> spalte = Spalte(*s->Blenden.front());
    ASSERT_EQ(spalte.size(), 2u);
    const double d = spalte[1].mitte - spalte[0].mitte;
    const double mitte = 0.5 * (spalte[0].mitte + spalte[1].mitte);
    const TBlendeGitter& b = *s->Blenden.front();
    const std::vector<TPunkt> p = ErsterSchnitt(*s);
    // From the middle of the wall's thickness.
    const double L = p.front().y - (b.y1 + 0.5 * b.dicke);
    const double lambda = 8;
    const double soll = lambda * L / d;
    EXPECT_DOUBLE_EQ(soll, 14);
    const double f = C / lambda;
    const TZeiger z = Zeiger(*s, p, Schritte(*s, f, 2), 2 * Pi * f);
    const std::vector<double> maxima = Maxima(Betraege(z.a), 0.3, 4);
    // The middle fringe and its two neighbours.
    double m0 = 1e9, links = -1e9, rechts = 1e9;
    for (double m : maxima) {
        const double x = p.front().x + m;
        if (std::abs(x - mitte) < std::abs(m0 - mitte)) m0 = x;
    }
    ASSERT_LT(std::abs(m0 - mitte), 2.0) << "bright fringe in the middle";
    for (double m : maxima) {
        const double x = p.front().x + m;
        if (x < m0 - 2 && x > links) links = x;
        if (x > m0 + 2 && x < rechts) rechts = x;
    }
    EXPECT_NEAR(m0 - links, soll, 0.05 * soll);
    EXPECT_NEAR(rechts - m0, soll, 0.05 * soll);
}

// Grating directions: the field along the row just behind the slits is taken apart into plane
// waves (its angular spectrum over sin α); the strong ones run where sin α = m·λ/g, whatever
// the number of slits. Between two neighbouring principal maxima N slits give N − 1 zeros and
// so N − 2 weak secondary maxima; the principal maxima narrow as 1/N (full width at half
// amplitude 1.21·λ/(N·g) in sin α, from sin(Nx)/(N·sin x) = 1/2 at N·x = 1.9).
struct TGitterFall {
    const char* datei;
    int spalte;
    double lambda, g;
    std::vector<double> sinus; // directions of the principal maxima (sin α)
    const char* text;          // what the statement says of the secondary maxima, or null
};

// Full width at half height (in sin α) of the peak at sin α = 0, and the peaks found.
struct TWinkelspektrum {
    std::vector<double> spektrum; // |amplitude| at sin α = −1, −0.995, … 1
    std::vector<double> spitzen;
    double halbwertsbreite = 0;
};

TWinkelspektrum Winkelspektrum(TSimulation& s, double lambda) {
    const std::vector<TPunkt> p = ErsterSchnitt(s);
    const double f = C / lambda;
    const TZeiger z = Zeiger(s, p, Schritte(s, f, 3), 2 * Pi * f);
    const double k = 2 * Pi / lambda;
    std::vector<double> spektrum, sinus;
    for (double si = -1.0; si <= 1.0 + 1e-9; si += 0.005) {
        Komplex summe = 0;
        for (std::size_t n = 0; n < p.size(); ++n)
            summe += z.a[n] * std::polar(1.0, k * si * p[n].x);
        spektrum.push_back(std::abs(summe));
        sinus.push_back(si);
    }
    TWinkelspektrum w;
    w.spektrum = spektrum;
    for (double m : Maxima(spektrum, 0.5, 10))
        w.spitzen.push_back(-1.0 + 0.005 * m);
    const std::size_t mitte = spektrum.size() / 2;
    const double halb = 0.5 * spektrum[mitte];
    std::size_t l = mitte, r = mitte;
    while (l > 0 && spektrum[l] > halb)
        --l;
    while (r + 1 < spektrum.size() && spektrum[r] > halb)
        ++r;
    w.halbwertsbreite = sinus[r] - sinus[l];
    return w;
}

TEST(Beispielphysik, GitterMaximaBeiSinusMLambdaDurchG) {
    const TGitterFall faelle[] = {
        {"20_dreifachspalt.oxq", 3, 5, 8, {-0.625, 0, 0.625}, "N − 2 = 1 schwaches Nebenmaximum"},
        {"21_fuenf_spalte.oxq", 5, 5, 8, {-0.625, 0, 0.625}, "N − 2 = 3 schwache Nebenmaxima"},
        {"22_zehn_spalte.oxq", 10, 5, 8, {-0.625, 0, 0.625}, "N − 2 = 8 kleine Nebenmaxima"},
        {"31_gitter_lange_welle.oxq", 10, 6, 8, {-0.75, 0, 0.75}, nullptr},
        {"05_gitter.oxq", 8, 5, 12, {-10.0 / 12, -5.0 / 12, 0, 5.0 / 12, 10.0 / 12}, nullptr},
    };
    std::map<int, double> breite;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto s = Zeigen(f.datei);
        ASSERT_EQ(s->Blenden.size(), 1u);
        const std::vector<TSpalt> spalte = Spalte(*s->Blenden.front());
        ASSERT_EQ(int(spalte.size()), f.spalte);
        EXPECT_DOUBLE_EQ(spalte[1].mitte - spalte[0].mitte, f.g);
        EXPECT_EQ(s->Erreger.front()->lambda, int(f.lambda));
        const TWinkelspektrum w = Winkelspektrum(*s, f.lambda);
        ASSERT_EQ(w.spitzen.size(), f.sinus.size()) << ::testing::PrintToString(w.spitzen);
        for (std::size_t k = 0; k < f.sinus.size(); ++k)
            EXPECT_NEAR(w.spitzen[k], f.sinus[k], 0.04) << "order " << k;
        if (f.lambda == 5 && f.g == 8) breite[f.spalte] = w.halbwertsbreite;
        // Secondary maxima: every local maximum of the spectrum between two principal maxima
        // (clear of their flanks) that rises above 3 % of the middle one; each stays below 40 %
        // of it (for three slits a third).
        if (f.text) NenntZahl(f.datei, f.text);
        const std::size_t mitte = w.spektrum.size() / 2;
        const std::vector<double> alle = Maxima(w.spektrum, 0.03, 4);
        for (std::size_t k = 1; k < w.spitzen.size(); ++k) {
            int neben = 0;
            for (double m : alle) {
                const double si = -1.0 + 0.005 * m;
                if (si <= w.spitzen[k - 1] + 0.02 || si >= w.spitzen[k] - 0.02) continue;
                ++neben;
                EXPECT_LT(w.spektrum[std::size_t(std::lround(m))], 0.4 * w.spektrum[mitte])
                    << "secondary maximum at sin α = " << si;
            }
            EXPECT_EQ(neben, f.spalte - 2) << "between orders " << k - 1 << " and " << k;
        }
    }
    // More slits, sharper principal maxima: their width goes as 1/N; ten slits give about a
    // third of the width of three.
    for (int n : {5, 10})
        EXPECT_NEAR(breite[n] / breite[3], 3.0 / n, 0.1 * 3.0 / n) << n << " slits";
    EXPECT_NEAR(breite[3], 1.21 * 5 / (3 * 8), 0.1 * breite[3]);
    NenntZahl("22_zehn_spalte.oxq", "etwa ein Drittel so breit");
    NenntZahl("20_dreifachspalt.oxq", "0,625");
    NenntZahl("21_fuenf_spalte.oxq", "0,625");
    NenntZahl("22_zehn_spalte.oxq", "0,625");
    NenntZahl("05_gitter.oxq", "0; 0,42; 0,83");
    NenntZahl("31_gitter_lange_welle.oxq", "0,75");
}

// Amplitude on an arc around the middle of a single slit's exit, at the given angles from
// straight ahead (degrees).
std::vector<double> HinterDemSpalt(TSimulation& s, double r, const std::vector<double>& winkel,
                                   double lambda) {
    const TBlendeGitter& b = *s.Blenden.front();
    const std::vector<TSpalt> spalte = Spalte(b);
    EXPECT_EQ(spalte.size(), 1u);
    const TPunkt mitte{spalte.front().mitte, b.y1 + b.dicke + 0.5};
    std::vector<TPunkt> p;
    for (double w : winkel)
        p.push_back({mitte.x + r * std::sin(w * Pi / 180), mitte.y + r * std::cos(w * Pi / 180)});
    const double f = C / lambda;
    return Betraege(Zeiger(s, p, Schritte(s, f, 2), 2 * Pi * f).a);
}

TEST(Beispielphysik, SchmalerSpaltWirktWieEinErreger) {
    {
        NenntZahl("06_spalt_schmal.oxq", "unter 60° noch mehr als halb so hoch");
        auto s = Zeigen("06_spalt_schmal.oxq");
        const auto a = HinterDemSpalt(*s, 30, {0, -60, 60}, 12);
        EXPECT_GT(a[1], 0.5 * a[0]);
        EXPECT_GT(a[2], 0.5 * a[0]);
    }
}

// Single slit: the first calm directions beside the middle at sin α = λ/b. The field along the
// cut just behind the slit, taken apart into plane waves (as for the gratings), is the slit's
// far-field pattern; its first zeros lie at sin α = ±λ/b (within 0.03, about 3° at 30°).
struct TEinzelspaltFall {
    const char* datei;
    double lambda;
    int b; // width of the slit (between the wall points beside it)
    const char* text;
};

TEST(Beispielphysik, EinzelspaltErsteAusloeschung) {
    const TEinzelspaltFall faelle[] = {
        {"03_einzelspalt.oxq", 6, 12, "sin α = λ/b = 0,5"},
        {"07_spalt_breit.oxq", 5, 40, "sin α = λ/b = 0,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        NenntZahl(f.datei, f.text);
        auto s = Zeigen(f.datei);
        const std::vector<TSpalt> spalte = Spalte(*s->Blenden.front());
        ASSERT_EQ(spalte.size(), 1u);
        EXPECT_EQ(spalte.front().breite + 1, f.b);
        const std::vector<double> sp = Winkelspektrum(*s, f.lambda).spektrum;
        const std::size_t mitte = sp.size() / 2;
        auto erste = [&](int richtung) {
            for (std::size_t k = mitte + 1; k + 1 < sp.size() && k > 0;) {
                const std::size_t i = richtung > 0 ? k : 2 * mitte - k;
                const std::size_t vor = richtung > 0 ? i - 1 : i + 1,
                                  nach = richtung > 0 ? i + 1 : i - 1;
                if (sp[i] < 0.3 * sp[mitte] && sp[i] <= sp[vor] && sp[i] < sp[nach])
                    return (double(i) - double(mitte)) * 0.005;
                ++k;
            }
            return 1e9;
        };
        const double soll = f.lambda / f.b;
        EXPECT_NEAR(erste(1), soll, 0.03);
        EXPECT_NEAR(erste(-1), -soll, 0.03);
    }
}

// --- the zone as a magnifying glass -------------------------------------------------------------

TEST(Beispielphysik, LupeZeigtVierfachUndLaesstDieWelleUnveraendert) {
    NenntZahl("11_lupe.oxq", "vierfach");
    auto s = Zeigen("11_lupe.oxq");
    ASSERT_EQ(s->Verstaerkungszonen.size(), 1u);
    const TVerstaerkungszone& zone = *s->Verstaerkungszonen.front();
    const int y = (zone.y1 + zone.y2) / 2, x = zone.x1;
    const std::vector<TPunkt> p = {{x - 1.0, double(y)}, {x + 1.0, double(y)}};
    const double f = C / 8;
    const TZeiger z = Zeiger(*s, p, Schritte(*s, f, 2), 2 * Pi * f);
    const double aussen = std::abs(z.a[0]), innen = std::abs(z.a[1]);
    // The water itself: the same on both sides of the edge, less what a circular wave loses
    // in two grid constants.
    EXPECT_NEAR(innen / aussen, 1.0, 0.1);
    // What is shown: four times that inside.
    const int r = s->Daempfungsrand;
    const double v = s->Verstaerkung[x + 1 + r][y + r] / s->Verstaerkung[x - 1 + r][y + r];
    EXPECT_DOUBLE_EQ(v, 4.0);
    EXPECT_NEAR(v * innen / aussen, 4.0, 0.4);
}

// --- moving sources ------------------------------------------------------------------------

// Crests of the surface along the exciter's row at one moment (positions refined by a
// parabola), between `von` and `bis`.
std::vector<double> Wellenberge(const TSimulation& s, int zeile, int von, int bis) {
    // Each time the exciter hops from one lattice point to the next it sends out a small jolt;
    // behind it these short ripples lie over the long waves. A triangular average over 7 × 7
    // points removes them and keeps the crests of the waves in place.
    std::vector<double> w;
    for (int x = von; x <= bis; ++x) {
        double summe = 0, gewicht = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const double g = (4 - std::abs(dx)) * (4 - std::abs(dy));
                summe += g * Hoehe(s, std::clamp(x + dx, 0, s.xmax), zeile + dy);
                gewicht += g;
            }
        w.push_back(summe / gewicht);
    }
    // Crests of the waves, not of what is left of the ripples: at least a quarter of the
    // highest crest on this side.
    const double hoechster = *std::max_element(w.begin(), w.end());
    std::vector<double> berge, hoehen;
    for (std::size_t k = 1; k + 1 < w.size(); ++k)
        if (w[k] > w[k - 1] && w[k] >= w[k + 1] && w[k] > 0.25 * hoechster) {
            const double a = w[k - 1], b = w[k], c = w[k + 1];
            const double n = a - 2 * b + c;
            const double lage = von + double(k) + (n < 0 ? 0.5 * (a - c) / n : 0.0);
            // A crest split in two by a ripple counts once (crests of the waves here lie at
            // least 8 grid constants apart).
            if (!berge.empty() && lage - berge.back() < 4) {
                if (b > hoehen.back()) berge.back() = lage, hoehen.back() = b;
                continue;
            }
            berge.push_back(lage);
            hoehen.push_back(b);
        }
    return berge;
}

TEST(Beispielphysik, DopplerVornKuerzerHintenLaenger) {
    NenntZahl("28_doppler.oxq", "(c − v)/(c + v) = 1/2");
    auto s = Zeigen("28_doppler.oxq");
    const auto* e = dynamic_cast<const TPunktErreger*>(s->Erreger.front().get());
    ASSERT_NE(e, nullptr);
    const double v = e->vx;
    const double quelle = e->x1 + v * s->Zeit;
    ASSERT_LT(quelle, s->xmax - 30) << "room ahead";
    const double lambda = e->lambda;
    const double vorn = lambda * (C - v) / C, hinten = lambda * (C + v) / C;
    // Mean crest spacing over the first three crests on each side.
    auto mittel = [](std::vector<double> b) {
        EXPECT_GE(b.size(), 3u);
        if (b.size() < 3) return 0.0;
        return std::abs(b[2] - b[0]) / 2.0;
    };
    std::vector<double> voraus = Wellenberge(*s, e->y1, int(quelle + 0.5 * vorn), s->xmax);
    std::vector<double> zurueck = Wellenberge(*s, e->y1, 0, int(quelle - 0.5 * hinten));
    std::reverse(zurueck.begin(), zurueck.end());
    const double a = mittel(voraus), h = mittel(zurueck);
    SCOPED_TRACE(::testing::PrintToString(voraus) + " / " + ::testing::PrintToString(zurueck));
    ASSERT_GT(h, 0.0);
    EXPECT_NEAR(a / h, (C - v) / (C + v), 0.05 * (C - v) / (C + v));
    EXPECT_NEAR((C - v) / (C + v), 0.5, 1e-6);
}

// Mach cone: behind the exciter the disturbed water ends on two straight lines through it; the
// half angle of the cone between them and the path satisfies sin α = c/v, within 3°.
struct TMachFall {
    const char* datei;
    double alpha; // degrees, as the statement says
    const char* text;
};

TEST(Beispielphysik, MachKegel) {
    const TMachFall faelle[] = {
        {"29_mach.oxq", 30, "α = 30°"},
        {"30_mach_langsamer.oxq", 41.8, "α = 42°"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        NenntZahl(f.datei, f.text);
        auto s = Zeigen(f.datei);
        const auto* e = dynamic_cast<const TPunktErreger*>(s->Erreger.front().get());
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(std::asin(C / e->vx) * 180 / Pi, f.alpha, 0.5);
        const double quelle = e->x1 + e->vx * s->Zeit;
        ASSERT_LT(quelle, s->xmax);
        const int r = s->Daempfungsrand;
        float groesste = 0;
        for (int x = 0; x <= s->xmax; ++x)
            for (int y = 0; y <= s->ymax; ++y)
                groesste = std::max(groesste, std::abs(s->Auslenkung[s->aktuell][x + r][y + r]));
        // For columns 15 to 45 behind the exciter: the outermost rows above and below its path
        // where the water has started to move (1 % of the largest displacement).
        double sxx = 0, sxy = 0;
        for (int hinter = 15; hinter <= 45; hinter += 2) {
            const int x = int(std::lround(quelle)) - hinter;
            ASSERT_GE(x, 0);
            for (int seite : {-1, 1}) {
                int rand = 0;
                for (int d = 0; d <= 50; ++d) {
                    const int y = e->y1 + seite * d;
                    if (y < 0 || y > s->ymax) break;
                    if (std::abs(s->Auslenkung[s->aktuell][x + r][y + r]) > 0.01f * groesste)
                        rand = d;
                }
                const double dx = quelle - x;
                sxx += dx * dx, sxy += dx * rand;
            }
        }
        const double alpha = std::atan(sxy / sxx) * 180 / Pi;
        EXPECT_NEAR(alpha, f.alpha, 3.0);
    }
}

// --- beats ---------------------------------------------------------------------------------

// At the observation point the wave swells and fades: the calm moments of the envelope follow
// each other after the beat period 1/|f1 − f2|, within 5 %.
TEST(Beispielphysik, SchwebungsdauerAmMesspunkt) {
    NenntZahl("18_schwebung.oxq", "1/|f₁ − f₂| = 23,3 s");
    auto s = Zeigen("18_schwebung.oxq");
    ASSERT_EQ(s->Erreger.size(), 2u);
    ASSERT_EQ(s->Beobachtungspunkte.size(), 1u);
    const double f1 = s->Erreger[0]->frequenz, f2 = s->Erreger[1]->frequenz;
    const double soll = 1.0 / std::abs(f1 - f2);
    EXPECT_NEAR(soll, 23.3, 0.05);
    const TBeobachtungspunkt& b = *s->Beobachtungspunkte.front();
    // Envelope: the largest |u| within one period of the slower wave around each step.
    std::vector<double> u, t;
    for (int n = 0; n < int(3.2 * soll / s->dt); ++n) {
        ASSERT_TRUE(s->Schritt(false));
        u.push_back(Hoehe(*s, b.x1, b.y1));
        t.push_back(s->Zeit);
    }
    const int fenster = int(0.5 / std::min(f1, f2) / s->dt) + 1;
    std::vector<double> huelle(u.size());
    for (std::size_t k = 0; k < u.size(); ++k) {
        double m = 0;
        for (int d = -fenster; d <= fenster; ++d) {
            const long i = long(k) + d;
            if (i >= 0 && i < long(u.size())) m = std::max(m, std::abs(u[std::size_t(i)]));
        }
        huelle[k] = m;
    }
    // The envelope is flat at the bottom for a few steps and may show two minima there: a
    // calm moment is the middle of the minima within a third of the period.
    std::vector<double> ruhig;
    std::vector<double> gruppe;
    auto abschliessen = [&] {
        if (gruppe.empty()) return;
        ruhig.push_back(0.5 * (gruppe.front() + gruppe.back()));
        gruppe.clear();
    };
    for (double m : Minima(huelle, 0.3, int(0.4 * soll / s->dt))) {
        const double zeit = t[std::size_t(std::lround(m))];
        if (!gruppe.empty() && zeit - gruppe.back() > soll / 3) abschliessen();
        gruppe.push_back(zeit);
    }
    abschliessen();
    ASSERT_GE(ruhig.size(), 3u) << ::testing::PrintToString(ruhig);
    EXPECT_NEAR((ruhig.back() - ruhig.front()) / double(ruhig.size() - 1), soll, 0.05 * soll);
}

} // namespace
