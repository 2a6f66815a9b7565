// The shipped example experiments: the files in slit_lab/examples are exactly what the table
// builds (set SLIT_BEISPIELE_SCHREIBEN=1 to write them anew after changing the table), and the
// point of every example is checked on the hits its files hold: interference fringes present
// or absent, measured as the visibility (Imax - Imin) / (Imax + Imin) of the evaluation
// histogram around the pattern's centre, or the classical bands behind the slits.

#include "model/Beispielversuche.h"
#include "model/Laboraufbau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path Ordner = SLIT_BEISPIELE;

std::string lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

const TBeispielversuch& Beispiel(const std::string& datei) {
    const TBeispielversuch* b = Beispielversuch_zu_datei(datei + ".zmk");
    if (!b) {
        ADD_FAILURE() << "no example " << datei;
        return Beispielversuche().front();
    }
    return *b;
}

// The experiment as the program reads it from the shipped files.
TVersuchsdaten Geladen(const std::string& datei) {
    TVersuchsdaten d;
    const TLadebericht b = Versuch_lesen((Ordner / (datei + ".zmk")).string(), d);
    EXPECT_TRUE(b.Ok) << datei << ": " << b.Fehler;
    EXPECT_TRUE(b.Einstellungen_gefunden && b.Treffer_gelesen) << datei;
    EXPECT_TRUE(b.Hinweise.empty()) << datei << ": " << (b.Hinweise.empty() ? "" : b.Hinweise[0]);
    return d;
}

// The evaluation histogram: hits per lateral bin of the current experiment, index x + 200.
using THistogramm = std::array<int, 401>;
THistogramm Histogramm(const TVersuchsdaten& d) {
    THistogramm h{};
    for (int k = 1; k <= 4; ++k)
        for (const TSchirmtreffer& t : d.Trefferliste[k])
            ++h[std::clamp(t.x + 200, 0, 400)];
    return h;
}

// What the loaded settings mean on the screen, from the model's own formulas: the particle's
// wavelength, the fringe period lambda L / d in bins (L = 600 * Zoom bins from aperture to
// screen), the centre of the pattern and the classical band edges.
struct TGeometrie {
    double periode = 0; // bins between neighbouring fringes of the double slit
    int mitte = 0;      // centre of the pattern in bins (a single slit sits beside 0)
    int innen = 0;      // classical band: inner edge (bins from 0)
    int aussen = 0;     // outer edge
};
TGeometrie Geometrie(const TVersuchsdaten& d) {
    TLaboraufbau L;
    L.Versuch.Teilchentyp_setzen(d.Teilchentyp);
    L.Versuch.Energie_setzen(d.Energie);
    const double s = L.Blende.Einheitsfaktor;
    const double zoom = std::pow(10.0, d.Zoomindex);
    TGeometrie g;
    g.periode = double(L.Quelle.Wellenlaenge) * 600.0 * zoom / (d.Spaltabstand / s);
    const int schiebung = int(std::nearbyint(d.Spaltabstand * 0.5 / s * 200 * zoom));
    g.mitte = d.Spalt1_offen && d.Spalt2_offen ? 0 : d.Spalt1_offen ? schiebung : -schiebung;
    // The geometric shadow of the slits seen from the source (520) on the screen (-300).
    g.innen = int(std::nearbyint((d.Spaltabstand - d.Spaltbreite) * 0.5 * 820 * zoom / 220));
    g.aussen = int(std::nearbyint((d.Spaltabstand + d.Spaltbreite) * 0.5 * 820 * zoom / 220));
    return g;
}

// Visibility of the fringes around `mitte`: the histogram smoothed over a tenth of a period
// (so that single-bin noise does not count as a fringe), then its largest and smallest value
// within three quarters of a period on either side, which takes in the central maximum and
// both first minima of a double-slit pattern.
double Sichtbarkeit(const THistogramm& h, int mitte, double periode) {
    const int r = std::max(1, int(std::nearbyint(periode / 10)));
    const int w = int(std::nearbyint(0.75 * periode));
    double groesste = 0, kleinste = 1e18;
    for (int x = mitte - w; x <= mitte + w; ++x) {
        double summe = 0;
        for (int k = x - r; k <= x + r; ++k)
            summe += h[std::clamp(k + 200, 4, 396)];
        groesste = std::max(groesste, summe);
        kleinste = std::min(kleinste, summe);
    }
    return groesste + kleinste > 0 ? (groesste - kleinste) / (groesste + kleinste) : 0;
}

TEST(Beispielversuche, DateienSindWasDieTabelleBaut) {
    const bool schreiben = std::getenv("SLIT_BEISPIELE_SCHREIBEN") != nullptr;
    std::set<std::string> namen;
    for (const TBeispielversuch& b : Beispielversuche()) {
        const TVersuchsdaten d = Beispieldaten(b);
        const fs::path zmk = Ordner / (b.datei + ".zmk");
        if (schreiben) {
            std::string fehler;
            ASSERT_TRUE(Versuch_schreiben(zmk.string(), d, fehler)) << fehler;
        }
        // Byte for byte what the program's writer makes of the table.
        EXPECT_EQ(lesen(zmk), Einstellungen_als_Text(d)) << zmk;
        EXPECT_EQ(lesen(Ordner / (b.datei + ".zmd")), Treffer_als_Bytes(d)) << b.datei;
        EXPECT_EQ(lesen(Ordner / (b.datei + ".zml")), Verlauf_als_Bytes(d.Verlauf)) << b.datei;
        for (const char* endung : {".zmk", ".zmd", ".zml"})
            namen.insert(b.datei + endung);
    }
    // No file in the folder that the table does not know.
    for (const auto& e : fs::directory_iterator(Ordner))
        EXPECT_TRUE(namen.count(e.path().filename().string())) << e.path();
    EXPECT_EQ(namen.size(), 3 * Beispielversuche().size()) << "file names repeat";
}

TEST(Beispielversuche, AchtOderMehrMitTitelUndAussage) {
    ASSERT_GE(Beispielversuche().size(), 8u);
    std::set<std::string> titel;
    for (const TBeispielversuch& b : Beispielversuche()) {
        EXPECT_FALSE(b.titel.empty()) << b.datei;
        titel.insert(b.titel);
        // One line, short enough for the status bar's note.
        EXPECT_FALSE(b.aussage.empty()) << b.datei;
        EXPECT_EQ(b.aussage.find('\n'), std::string::npos) << b.datei;
        EXPECT_LT(b.aussage.size(), 200u) << b.datei;
        // A few thousand hits: small files, quick to open, a pattern already there.
        EXPECT_GE(b.Treffer, 1000) << b.datei;
        EXPECT_LE(b.Treffer, 5000) << b.datei;
    }
    EXPECT_EQ(titel.size(), Beispielversuche().size()) << "titles repeat";
    EXPECT_EQ(Beispielversuch_zu_datei("gibt_es_nicht.zmk"), nullptr);
}

// Every example opens with the hits fired, none lost, a free laboratory (no course, no
// history) and the settings of its table entry.
TEST(Beispielversuche, GeladenWieInDerTabelle) {
    for (const TBeispielversuch& b : Beispielversuche()) {
        SCOPED_TRACE(b.datei);
        const TVersuchsdaten d = Geladen(b.datei);
        int treffer = 0;
        for (int k = 1; k <= 4; ++k)
            treffer += int(d.Trefferliste[k].size());
        EXPECT_EQ(treffer, b.Treffer);
        EXPECT_EQ(d.Schusszahl, b.Treffer);
        EXPECT_EQ(d.Teilchentyp, b.Teilchentyp);
        EXPECT_EQ(d.Energie, b.Energie);
        EXPECT_EQ(d.Spalt1_offen, b.Spalt1_offen);
        EXPECT_EQ(d.Spalt2_offen, b.Spalt2_offen);
        EXPECT_EQ(d.Spaltabstand, b.Spaltabstand);
        EXPECT_EQ(d.Spaltbreite, b.Spaltbreite);
        EXPECT_EQ(d.Lampe_an, b.Lampe_an);
        EXPECT_EQ(d.Zoomindex, b.Zoomindex);
        EXPECT_EQ(d.Auswertung_zeigen, b.Auswertung_zeigen);
        EXPECT_FALSE(d.Kurs_moeglich);
        EXPECT_FALSE(d.Lehrgang_aktiv);
        EXPECT_TRUE(d.Verlauf.empty());
    }
}

// --- fringes present or absent ---------------------------------------------------------------

struct TStreifenfall {
    const char* datei;
    bool streifen;    // fringes expected
    double grenze;    // visibility above (fringes) or below (none) this
    const char* text; // what the statement says about it
};

TEST(Beispielphysik, StreifenDaOderNicht) {
    const TStreifenfall faelle[] = {
        {"03_elektronen_doppelspalt", true, 0.7, "Interferenzstreifen"},
        {"04_lampe_aus", true, 0.7, "Streifen sind deutlich"},
        {"05_lampe_an", false, 0.2, "Streifen verschwinden"},
        {"07_rotes_licht", true, 0.7, "bleiben die Streifen"},
        {"08_einzelspalt", false, 0.2, "ohne die engen Streifen"},
        {"09_neutronen", true, 0.7, "Interferenz"},
        {"10_caesium", true, 0.7, "Streifen"},
        {"11_photonen_einzeln", true, 0.7, "Streifen"},
    };
    for (const TStreifenfall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const TVersuchsdaten d = Geladen(f.datei);
        const TGeometrie g = Geometrie(d);
        // Periods of a few bins could not be resolved, more than the screen not seen.
        EXPECT_GT(g.periode, 15);
        EXPECT_LT(g.periode, 100);
        const double v = Sichtbarkeit(Histogramm(d), g.mitte, g.periode);
        RecordProperty(f.datei, std::to_string(v));
        if (f.streifen)
            EXPECT_GT(v, f.grenze) << "visibility " << v;
        else
            EXPECT_LT(v, f.grenze) << "visibility " << v;
        EXPECT_NE(Beispiel(f.datei).aussage.find(f.text), std::string::npos);
    }
}

// The lamp's examples differ from each other in the lamp alone, and the fringes fade with its
// intensity: off clear, half paler, full gone.
TEST(Beispielphysik, LampeNimmtDieStreifenMitIhrerIntensitaet) {
    const TVersuchsdaten aus = Geladen("04_lampe_aus"), halb = Geladen("06_lampe_halb"),
                         an = Geladen("05_lampe_an");
    for (const TVersuchsdaten* d : {&halb, &an}) {
        EXPECT_EQ(d->Teilchentyp, aus.Teilchentyp);
        EXPECT_EQ(d->Energie, aus.Energie);
        EXPECT_EQ(d->Spaltabstand, aus.Spaltabstand);
        EXPECT_EQ(d->Spaltbreite, aus.Spaltbreite);
        EXPECT_EQ(d->Zoomindex, aus.Zoomindex);
        EXPECT_EQ(d->Lichtwellenlaenge, aus.Lichtwellenlaenge);
        EXPECT_TRUE(d->Lampe_an);
    }
    EXPECT_FALSE(aus.Lampe_an);
    EXPECT_EQ(halb.Intensitaet, 50);
    EXPECT_EQ(an.Intensitaet, 100);
    // Half the light's wavelength within the bar between the slits: every photon that meets a
    // particle tells its slit.
    EXPECT_LE(an.Lichtwellenlaenge * 0.5, an.Spaltabstand - an.Spaltbreite);

    const TGeometrie g = Geometrie(aus);
    const double v_aus = Sichtbarkeit(Histogramm(aus), 0, g.periode);
    const double v_halb = Sichtbarkeit(Histogramm(halb), 0, g.periode);
    const double v_an = Sichtbarkeit(Histogramm(an), 0, g.periode);
    RecordProperty("aus_halb_an", std::to_string(v_aus) + " " + std::to_string(v_halb) + " " +
                                      std::to_string(v_an));
    // Half the particles seen: a mixture of a fringe pattern (mean 1, 0..2) and a smooth one
    // (1) of equal shares lies between 0.5 and 1.5, visibility 0.5.
    EXPECT_GT(v_halb, 0.3);
    EXPECT_LT(v_halb, 0.65);
    EXPECT_GT(v_aus, v_halb + 0.2);
    EXPECT_GT(v_halb, v_an + 0.2);
    EXPECT_NE(Beispiel("06_lampe_halb").aussage.find("50 %"), std::string::npos);
}

// Red light does not resolve the slits: half its wavelength exceeds their distance.
TEST(Beispielphysik, RotesLichtTrenntDieSpalteNicht) {
    const TVersuchsdaten d = Geladen("07_rotes_licht");
    EXPECT_TRUE(d.Lampe_an);
    EXPECT_GT(d.Lichtwellenlaenge * 0.5, d.Spaltabstand);
    EXPECT_NE(Beispiel("07_rotes_licht").aussage.find(std::to_string(d.Lichtwellenlaenge) + " nm"),
              std::string::npos);
    EXPECT_NE(Beispiel("07_rotes_licht").aussage.find(std::to_string(d.Spaltabstand) + " nm"),
              std::string::npos);
}

// Classical particles: the hits lie in the geometric shadow bands behind the open slits (soft
// edges that fall off over 10 bins), few between them, and each band is flat, without fringes.
TEST(Beispielphysik, KlassischeTeilchenZeichnenDieSpalte) {
    struct TFall {
        const char* datei;
        bool zwei; // two bands (both slits open) or one behind slit 1
    };
    for (const TFall f :
         {TFall{"01_kugeln_doppelspalt", true}, TFall{"02_farbspray_einzelspalt", false}}) {
        SCOPED_TRACE(f.datei);
        const TVersuchsdaten d = Geladen(f.datei);
        EXPECT_LT(d.Teilchentyp, 2); // never a quantum object
        const TGeometrie g = Geometrie(d);
        ASSERT_GT(g.innen, 15);
        ASSERT_LT(g.aussen, 150);
        const THistogramm h = Histogramm(d);
        // Mean hits per bin over a range of |x| on the side(s) with an open slit.
        const auto dichte = [&](int von, int bis) {
            double n = 0;
            int bins = 0;
            for (int x = von; x <= bis; ++x) {
                n += h[x + 200] + (f.zwei ? h[200 - x] : 0);
                bins += f.zwei ? 2 : 1;
            }
            return n / bins;
        };
        const auto anteil = [&](int von, int bis) {
            double n = 0, alle = 0;
            for (int x = -200; x <= 200; ++x) {
                alle += h[x + 200];
                if (von <= std::abs(x) && std::abs(x) <= bis) n += h[x + 200];
            }
            return n / alle;
        };
        // Nearly every hit within one edge length of the shadow.
        EXPECT_GT(anteil(g.innen - 10, g.aussen + 10), 0.85);
        // The middle between the slits gets less than half of a band's density.
        const double band = dichte(g.innen + 8, g.aussen - 8);
        EXPECT_LT(dichte(0, g.innen - 10), 0.45 * band);
        // Flat inside: the band's inner and outer halves alike (a fringe would part them).
        const int m = (g.innen + g.aussen) / 2;
        EXPECT_NEAR(dichte(g.innen + 8, m), dichte(m + 1, g.aussen - 8), 0.2 * band);
        double rechts = 0, alle = 0;
        for (int x = -200; x <= 200; ++x) {
            alle += h[x + 200];
            if (x > 0) rechts += h[x + 200];
        }
        if (f.zwei) {
            EXPECT_NEAR(rechts / alle, 0.5, 0.1);
        } else {
            EXPECT_GT(rechts / alle, 0.95);
        }
    }
    EXPECT_NE(Beispiel("01_kugeln_doppelspalt").aussage.find("keine Interferenz"),
              std::string::npos);
}

// The statements name the numbers the files hold.
TEST(Beispielphysik, AussagenNennenIhreZahlen) {
    EXPECT_NE(Beispiel("03_elektronen_doppelspalt")
                  .aussage.find(std::to_string(Beispiel("03_elektronen_doppelspalt").Treffer)),
              std::string::npos);
    EXPECT_EQ(std::pow(10, Geladen("10_caesium").Zoomindex), 100000);
    EXPECT_EQ(std::pow(10, Geladen("09_neutronen").Zoomindex), 1000);
    EXPECT_NE(Beispiel("05_lampe_an")
                  .aussage.find(std::to_string(Geladen("05_lampe_an").Lichtwellenlaenge) + " nm"),
              std::string::npos);
    // Mass ratios of the catalogue: neutron/electron about 1840, caesium/electron over 240 000.
    TLaboraufbau L;
    L.Versuch.Teilchentyp_setzen(3);
    const double me = L.Quelle.Masse;
    L.Versuch.Teilchentyp_setzen(6);
    EXPECT_NEAR(L.Quelle.Masse / me, 1840, 5);
    L.Versuch.Teilchentyp_setzen(9);
    EXPECT_GT(L.Quelle.Masse / me, 240000);
    EXPECT_LT(L.Quelle.Masse / me, 250000);
}

} // namespace
