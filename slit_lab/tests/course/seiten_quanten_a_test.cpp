// The course chapters Klassische Teilchen (101..106) and Elektroneninterferenz (111..149, 151,
// 152, 157..161): which pages exist, where they jump, the chapters' done pages, targets that the
// panels can reach for the particle type asked for, the length of every text in the speech
// bubble, walks through both chapters on the model along every branch of the questions, and the
// numbers the texts quote (wavelengths, fringe spacings, widths of patterns), measured on the
// model in the state the page has asked for.

#include "Modellgang.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace modellgang;
using namespace sprechblase;

// ------------------------------------------------------------------------------ the page list

std::vector<int> Kapitel6() {
    return Bereich(101, 106);
}

std::vector<int> Kapitel7() {
    std::vector<int> v = Bereich(111, 149);
    for (int n : {151, 152, 157, 158, 159, 160, 161})
        v.push_back(n);
    return v;
}

std::vector<int> Alle_Seiten() {
    std::vector<int> v = Kapitel6();
    for (int n : Kapitel7())
        v.push_back(n);
    return v;
}

// Pages reached by a Ja/Nein click: they branch on the answer.
const std::set<int> Antwortseiten = {151, 160, 161};

// ------------------------------------------------------------------------------ fixture

class SeitenQuantenA : public Modellgang {
protected:
    SeitenQuantenA() : Modellgang(1961) {}
};

// Every way a page of the range can be shown: by weiter, or by Ja and by Nein.
std::vector<TAufruf> Alle_Aufrufe() {
    return Aufrufe(Alle_Seiten(), [](int n) { return Antwortseiten.count(n) > 0; });
}

// ------------------------------------------------------------------------------ the table

TEST_F(SeitenQuantenA, EveryPageOfBothChaptersExistsAndTheTableHoldsNoOther) {
    for (int n : Alle_Seiten())
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
    std::vector<int> tabelle;
    for (const TKursseite& s : Seiten_Quanten_a()) {
        ASSERT_NE(s.Seite, nullptr) << s.Nummer;
        tabelle.push_back(s.Nummer);
    }
    EXPECT_TRUE(std::is_sorted(tabelle.begin(), tabelle.end()));
    EXPECT_EQ(tabelle, Alle_Seiten());
    // The gaps of chapter 7 are passed over by the driver's skipping.
    EXPECT_EQ(TKurs::Naechste_Seite(150), 151);
    EXPECT_EQ(TKurs::Naechste_Seite(153), 157);
    EXPECT_EQ(TKurs::Naechste_Seite(107), 111);
}

TEST_F(SeitenQuantenA, ChapterEntriesLeadToTheFirstPages) {
    EXPECT_EQ(TKurs::Kapiteleingang(6) + 1, 101);
    EXPECT_EQ(TKurs::Kapiteleingang(7) + 1, 111);
    // The pages that page 160 and 161 lead to are the first pages of chapters 8, 9 and 10.
    EXPECT_EQ(TKurs::Kapiteleingang(8) + 1, 162);
    EXPECT_EQ(TKurs::Kapiteleingang(9) + 1, 171);
    EXPECT_EQ(TKurs::Kapiteleingang(10) + 1, 201);
}

TEST_F(SeitenQuantenA, JumpsLandOnExistingPages) {
    // Page -> the number it leaves (the next weiter shows that number + 1).
    const std::map<std::string, int> spruenge = {
        {"Seite 106", 110},      {"Seite 151 (Nein)", 156}, {"Seite 160 (Ja)", 161},
        {"Seite 161 (Ja)", 170}, {"Seite 161 (Nein)", 200},
    };
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        Zeigen(n, antwort);
        const auto j = spruenge.find(name);
        const int erwartet = j == spruenge.end() ? n : j->second;
        EXPECT_EQ(assi.Dialognummer, erwartet) << name;
        if (j != spruenge.end()) {
            EXPECT_TRUE(TKurs::Seite_vorhanden(erwartet + 1)) << name;
        }
    }
    // Where the chapters meet: the next weiter shows these pages.
    for (const auto& [seite, ziel] :
         std::vector<std::pair<int, int>>{{106, 111}, {149, 151}, {152, 157}}) {
        Zeigen(seite);
        if (seite == 149)
            kurs.assi_jaClick();
        else
            kurs.Assi_weiterClick();
        EXPECT_EQ(assi.Dialognummer, ziel) << seite;
    }
}

TEST_F(SeitenQuantenA, ChaptersAreDoneOnTheirDonePagesOnly) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        TAssi frisch(lab);
        assi.Kapitel_Klassisch = frisch.Kapitel_Klassisch;
        assi.Kapitel_Quanten = frisch.Kapitel_Quanten;
        Zeigen(n, antwort);
        for (int k = 6; k < 12; ++k) {
            const bool fertig = (n == 106 && k == 6) || (n == 158 && k == 7);
            EXPECT_EQ(assi.Kapitel_erledigt(k), fertig) << Name(n, antwort) << ", Kapitel " << k;
        }
    }
}

TEST_F(SeitenQuantenA, QuestionsStandOnThePagesBeforeTheAnswerPages) {
    for (int n : {149, 159}) {
        Zeigen(n);
        EXPECT_TRUE(assi.Knoepfe.JaNein_sichtbar) << n;
    }
    Zeigen(160, false);
    EXPECT_TRUE(assi.Knoepfe.JaNein_sichtbar);
    Zeigen(160, true);
    EXPECT_FALSE(assi.Knoepfe.JaNein_sichtbar);
}

// ------------------------------------------------------------------------------ targets

TEST_F(SeitenQuantenA, TargetsLieInTheRangesOfTheParticleType) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        Ziele_pruefen(assi, lab, Name(n, antwort));
    }
    // The chapters' set-up pages name the particle type they need, so they hold from any type.
    for (int typ : {0, 7}) {
        lab.Versuch.Teilchentyp_setzen(typ);
        for (int n : {101, 105, 112}) {
            Zeigen(n);
            EXPECT_TRUE(assi.Beobachtete.Enthaelt(aTeiltyp)) << n;
            Ziele_pruefen(assi, lab, Name(n, {}) + " nach Typ " + std::to_string(typ));
        }
    }
}

TEST_F(SeitenQuantenA, ExplainingPagesSetNoTaskAndTaskPagesWaitForTheUser) {
    // Pages that ask for a change or for hits; all others only explain, ask, or leave the lab
    // to the user's trials with weiter enabled.
    const std::set<int> aufgaben = {101, 102, 103, 104, 105, 112, 113, 115, 117, 120,
                                    121, 124, 125, 126, 127, 130, 131, 133, 134, 136,
                                    137, 139, 140, 142, 143, 144, 146, 147};
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        Zeigen(n, antwort);
        EXPECT_FALSE(assi.Aufgaben.Enthaelt(aAllesFrei)) << name;
        if (aufgaben.count(n)) {
            EXPECT_FALSE(assi.Beobachtete.Leer()) << name;
        } else {
            EXPECT_TRUE(assi.Beobachtete.Leer()) << name;
            EXPECT_TRUE(assi.Nichts_offen()) << name;
            EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv || assi.Knoepfe.JaNein_sichtbar) << name;
        }
    }
}

TEST_F(SeitenQuantenA, FreeTrialsPermitTheSourceAndTheSlitsButNeverAdvanceByThemselves) {
    for (const auto& [n, antwort] :
         std::vector<std::pair<int, std::optional<bool>>>{{106, {}}, {151, true}, {152, {}}}) {
        Zeigen(n, antwort);
        const std::string name = Name(n, antwort);
        EXPECT_TRUE(assi.Aufgaben.Enthaelt(aKeinAutoWeiter)) << name;
        EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << name;
        EXPECT_TRUE(assi.Erlaubt(aQuelleSchalter)) << name;
        EXPECT_TRUE(assi.Erlaubt(aSpalt1)) << name;
        EXPECT_TRUE(assi.Erlaubt(aSpalt2)) << name;
        EXPECT_FALSE(assi.Erlaubt(aLampeSchalter)) << name;
        EXPECT_FALSE(assi.Erlaubt(aFoto1)) << name;
    }
    Zeigen(151, true);
    for (int k : {aEnergie, aSpaltbreite, aSpaltabstand, aZoomfaktor, aLoeschen, aTheoVerlauf})
        EXPECT_TRUE(assi.Erlaubt(k)) << k;
    // The chapter's end keeps the balls' world: no energy, no zoom.
    Zeigen(106);
    EXPECT_FALSE(assi.Erlaubt(aEnergie));
    EXPECT_FALSE(assi.Erlaubt(aZoomfaktor));
}

// ------------------------------------------------------------------------------ the texts

TEST_F(SeitenQuantenA, EveryTextStartsAFreshBubbleAndFitsIt) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        assi.Kommentar_text = "ALTER TEXT";
        Zeigen(n, antwort);
        std::string t = assi.Kommentar_text;
        EXPECT_EQ(t.find("ALTER TEXT"), std::string::npos) << name << ": no #d";
        EXPECT_EQ(t.find('#'), std::string::npos) << name << ": markup left over";
        EXPECT_LE(Woerter(t), 46) << name << ":\n" << t;
        const size_t ende = t.find_last_not_of(' ');
        ASSERT_NE(ende, std::string::npos) << name;
        if (assi.Knoepfe.JaNein_sichtbar) {
            EXPECT_EQ(t[ende], '?') << name;
        } else {
            EXPECT_NE(std::string(".!").find(t[ende]), std::string::npos) << name << ":\n" << t;
        }
        // A page with a task must leave room for "das paßt ja schon" under its text.
        if (!assi.Beobachtete.Leer() && t.find(Passt_schon) == std::string::npos)
            t += "\r\n" + Passt_schon + " ";
        EXPECT_LE(Zeilen(t), Zeilen_max) << name << ":\n" << t;
    }
}

TEST(SeitenQuantenABlase, CountsWrappedLinesAndBreaks) {
    EXPECT_EQ(Zeilen("kurz"), 1);
    EXPECT_EQ(Zeilen("eins\r\nzwei\r\n\r\ndrei"), 4);
    EXPECT_EQ(Zeilen("ende\r\n"), 1);
    EXPECT_EQ(Zeilen(std::string(28, 'm')), 1);
    std::string lang;
    for (int i = 0; i < 10; ++i)
        lang += "Doppelspalt ";
    EXPECT_EQ(Zeilen(lang), 3);
    // "Δx = λ·L/d" is about 58 px wide.
    EXPECT_NEAR(Breite(Dekodieren("Δx = λ·L/d")), 58, 1);
    EXPECT_EQ(Woerter("#eins zwei - drei " + Passt_schon), 3);
}

// ------------------------------------------------------------------------------ the walk

// The walks take the items in a user's order; the chapter's long runs of hits need more steps.
class GangQuantenA : public SeitenQuantenA {
protected:
    GangQuantenA() { schritte_max = 2000; }

    // Walks until page `bis` as Modellgang::Gehen does and runs the check of a page when it
    // appears.
    std::vector<int> Gehen(int bis, const std::map<int, bool>& antworten = {}) {
        return Modellgang::Gehen(bis, antworten, [this](int seite) {
            const auto p = pruefungen.find(seite);
            if (p != pruefungen.end()) p->second();
        });
    }

    // Checks run when a page appears in a walk.
    std::map<int, std::function<void()>> pruefungen;
};

std::vector<int> Verbinden(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GangQuantenA, ChapterClassicalParticlesFromTheMenuToItsEnd) {
    kurs.Kapitel_waehlen(6);
    EXPECT_EQ(Gehen(106), Kapitel6());
    EXPECT_TRUE(assi.Kapitel_erledigt(6));
    // Spray at the slit pair of page 101, both slits open, nothing of the lamp.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 1);
    EXPECT_EQ(lab.Blende.Spaltbreite, 5);
    EXPECT_EQ(lab.Blende.Spaltabstand, 20);
    EXPECT_TRUE(lab.Blende.Spalt1_offen && lab.Blende.Spalt2_offen);
    EXPECT_EQ(lab.Schirm.Zoom, 1);
    EXPECT_FALSE(lab.Quelle.An);
    // The next weiter begins the electrons.
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 111);
}

TEST_F(GangQuantenA, ChapterElectronsWithTheFreeTrialsAndOnToTheNeutrons) {
    kurs.Kapitel_waehlen(7);
    const std::vector<int> erwartet = Verbinden(Bereich(111, 149), {151, 152, 157, 158, 159, 160});
    EXPECT_EQ(Gehen(160), erwartet);
    EXPECT_TRUE(assi.Kapitel_erledigt(7));
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 162);
    EXPECT_EQ(Seite(), 162);
}

TEST_F(GangQuantenA, ChapterElectronsWithoutTheFreeTrialsAndOnToTheAtoms) {
    kurs.Kapitel_waehlen(7);
    const std::vector<int> erwartet = Verbinden(Bereich(111, 149), {151, 157, 158, 159, 160, 161});
    EXPECT_EQ(Gehen(161, {{149, false}, {159, false}, {160, true}}), erwartet);
    EXPECT_TRUE(assi.Kapitel_erledigt(7));
    EXPECT_FALSE(assi.Kapitel_erledigt(8));
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 171);
}

TEST_F(GangQuantenA, ChapterElectronsOnToTheCharacteristicsOfQuantumObjects) {
    kurs.Kapitel_waehlen(7);
    Gehen(158, {{149, false}});
    EXPECT_EQ(Gehen(161, {{159, false}, {160, false}}), (std::vector<int>{158, 159, 160, 161}));
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 201);
}

TEST_F(GangQuantenA, TheCourseRunsFromTheBallsIntoTheElectrons) {
    // From chapter 5's end (photo strips and legend on, two photos) through both chapters.
    kurs.Kapitel_waehlen(5);
    lab.Schirm.Fotostreifen_setzen(true);
    lab.Schirm.Legende_setzen(true);
    Zeigen(100);
    const std::vector<int> erwartet = Verbinden(Verbinden({100}, Kapitel6()), Bereich(111, 113));
    EXPECT_EQ(Gehen(113), erwartet);
    EXPECT_FALSE(lab.Schirm.Fotostreifen_zeigen);
    EXPECT_EQ(lab.Quelle.Teilchentyp, 3);
    EXPECT_EQ(lab.Schirm.Zoom, 10000);
}

TEST_F(GangQuantenA, ChapterElectronsFromAnUnusualLab) {
    // Helium at zoom 100 with the lamp on, auto-clear off and the evaluation on: page 112 brings
    // everything back to the electrons' set-up.
    lab.Versuch.Teilchentyp_setzen(7);
    lab.Schirm.Zoom_setzen(100);
    lab.Schirm.Autoloeschen = false;
    lab.Schirm.Auswertung_setzen(true);
    lab.Blende.Spalt_setzen(1, false);
    kurs.Kapitel_waehlen(7);
    EXPECT_EQ(Gehen(114), Bereich(111, 114));
    EXPECT_EQ(lab.Quelle.Teilchentyp, 3);
    EXPECT_EQ(lab.Quelle.Energie, 100);
    EXPECT_EQ(lab.Blende.Spaltbreite, 100);
    EXPECT_EQ(lab.Blende.Spaltabstand, 400);
    EXPECT_TRUE(lab.Blende.Spalt1_offen && lab.Blende.Spalt2_offen);
    EXPECT_EQ(lab.Schirm.Zoom, 10000);
    EXPECT_TRUE(lab.Schirm.Autoloeschen);
    EXPECT_FALSE(lab.Schirm.Auswertung_zeigen);
    EXPECT_FALSE(lab.Quelle.An);
    // 20 hits were asked for; page 114 stopped the source at once.
    EXPECT_GE(lab.Versuch.Schusszahl, 20);
    EXPECT_LT(lab.Versuch.Schusszahl, 25);
}

// ------------------------------------------------------------------------------ quoted numbers

// Micrometres per lateral bin, read from the screen's scale: its label stands at bin 100.
double Bin_um(const TLaboraufbau& lab) {
    std::string zahl = lab.Schirm.Skalenzahl;
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    const std::string& e = lab.Schirm.Skaleneinheit;
    const double faktor = e == "[cm]" ? 1e4 : e == "[mm]" ? 1e3 : 1.0;
    return std::stod(zahl) * faktor / 100.0;
}

// Local maxima of the theory (plateaus at their middle) above a tenth of the largest value.
std::vector<double> Maxima(const TVersuch& v) {
    int spitze = 0;
    for (int x = -196; x <= 196; ++x)
        spitze = std::max(spitze, v.Theoriewert(x));
    std::vector<double> m;
    for (int x = -195; x <= 195;) {
        int y = x;
        while (y < 195 && v.Theoriewert(y + 1) == v.Theoriewert(x))
            ++y;
        if (v.Theoriewert(x) > v.Theoriewert(x - 1) && v.Theoriewert(y) > v.Theoriewert(y + 1) &&
            v.Theoriewert(x) * 10 > spitze)
            m.push_back((x + y) / 2.0);
        x = y + 1;
    }
    return m;
}

// Distance of the two maxima next to the middle one, in µm.
double Streifenabstand_um(const TLaboraufbau& lab) {
    const std::vector<double> m = Maxima(lab.Versuch);
    const auto mitte = std::min_element(
        m.begin(), m.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    if (mitte == m.end() || mitte == m.begin() || mitte + 1 == m.end()) return 0;
    return (*(mitte + 1) - *(mitte - 1)) / 2.0 * Bin_um(lab);
}

// Half the distance between the first zeros either side of the middle (plateaus of the lowest
// value at their middle), in µm.
double Erste_Nullstelle_um(const TLaboraufbau& lab) {
    const TVersuch& v = lab.Versuch;
    const auto nullstelle = [&](int richtung) {
        int x = 0;
        while (std::abs(x) < 196 && v.Theoriewert(x + richtung) <= v.Theoriewert(x))
            x += richtung;
        int y = x;
        while (std::abs(y) > 0 && v.Theoriewert(y - richtung) == v.Theoriewert(x))
            y -= richtung;
        return (x + y) / 2.0;
    };
    return (nullstelle(1) - nullstelle(-1)) / 2.0 * Bin_um(lab);
}

bool Sagt(const TAssi& assi, const std::string& text) {
    return assi.Kommentar_text.find(text) != std::string::npos;
}

// The screen is L behind the aperture: L = fringe spacing * d / lambda.
double Schirmabstand_m(const TLaboraufbau& lab) {
    const double d = double(lab.Blende.Spaltabstand) / lab.Blende.Einheitsfaktor;
    return Streifenabstand_um(lab) * 1e-6 * d / double(lab.Quelle.Wellenlaenge);
}

TEST_F(GangQuantenA, TheBallsMakeTwoBandsWiderThanTheSlitsAndOneBandWithOneSlit) {
    pruefungen[103] = [this] {
        const TVersuch& v = lab.Versuch;
        // The sum of the two slits' shadows: high behind the slits, low in the middle.
        int spitze = 0, breite = 0;
        for (int x = 0; x <= 196; ++x)
            spitze = std::max(spitze, v.Theoriewert(x));
        for (int x = 0; x <= 196; ++x)
            if (2 * v.Theoriewert(x) >= spitze) ++breite;
        EXPECT_LT(v.Theoriewert(0) * 7, spitze) << "few hits between the bands";
        EXPECT_GT(breite * Bin_um(lab), 5000.0) << "a band is wider than its 5 mm slit";
        for (int x = 1; x <= 196; ++x)
            EXPECT_NEAR(v.Theoriewert(x), v.Theoriewert(-x), 1) << x;
        // The hits: 300, almost none in the middle.
        int mitte = 0;
        for (int x = -10; x <= 10; ++x)
            mitte += v.Histogramm[size_t(x + 200)];
        EXPECT_GE(v.Schusszahl, 300);
        EXPECT_LT(mitte * 10, v.Schusszahl);
        EXPECT_TRUE(Sagt(assi, "zwei Streifen, dazwischen nur wenige Treffer"));
    };
    pruefungen[105] = [this] {
        // One slit, one band: every hit on one side.
        const TVersuch& v = lab.Versuch;
        int links = 0, rechts = 0;
        for (int x = -196; x <= 196; ++x)
            (x < 0 ? links : rechts) += v.Histogramm[size_t(x + 200)];
        EXPECT_GE(links + rechts, 300);
        EXPECT_GT(std::max(links, rechts), 19 * std::min(links, rechts));
    };
    kurs.Kapitel_waehlen(6);
    Gehen(106);
    EXPECT_TRUE(assi.Kapitel_erledigt(6));
}

TEST_F(GangQuantenA, TheElectronPagesQuoteWhatTheLaboratoryShows) {
    int geprueft = 0;
    pruefungen[114] = [&] {
        EXPECT_GE(lab.Versuch.Schusszahl, 20);
        EXPECT_FALSE(lab.Quelle.An);
        ++geprueft;
    };
    pruefungen[122] = [&] {
        // 100 keV, d = 400 nm, zoom 10000: fringes 29 µm apart on a screen 3 m away.
        EXPECT_TRUE(lab.Schirm.Auswertung_zeigen && lab.Schirm.Theorie_zeigen);
        EXPECT_NEAR(Streifenabstand_um(lab), 29, 1.0);
        EXPECT_TRUE(Sagt(assi, "etwa 29 µm"));
        ++geprueft;
    };
    pruefungen[123] = [&] {
        EXPECT_NEAR(Schirmabstand_m(lab), 3.0, 0.1);
        EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "4 pm");
        EXPECT_NEAR(lab.Quelle.Wellenlaenge * 1e12, 3.9, 0.05);
        const double dx = lab.Quelle.Wellenlaenge * 3.0 / 400e-9 * 1e6;
        EXPECT_NEAR(dx, 29, 0.5);
        for (const char* t : {"L = 3 m", "d = 400 nm", "λ = 3,9 pm", "rundet auf 4 pm", "≈ 29 µm"})
            EXPECT_TRUE(Sagt(assi, t)) << t;
        ++geprueft;
    };
    pruefungen[124] = [&] {
        EXPECT_NEAR(Streifenabstand_um(lab) / 1000, 0.03, 0.005);
        EXPECT_TRUE(Sagt(assi, "0,03 mm"));
        ++geprueft;
    };
    pruefungen[126] = [&] {
        // Zoom 1000: the part of the pattern above a twentieth of its top, in mm.
        ASSERT_EQ(lab.Schirm.Zoom, 1000);
        const TVersuch& v = lab.Versuch;
        int links = 196, rechts = -196;
        for (int x = -196; x <= 196; ++x)
            if (v.Theoriewert(x) * 20 >= v.Theoriewert(0)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
        EXPECT_NEAR((rechts - links) * Bin_um(lab) / 1000, 0.2, 0.05);
        EXPECT_TRUE(Sagt(assi, "etwa 0,2 mm"));
        ++geprueft;
    };
    pruefungen[128] = [&] {
        // Zoom 100000: the screen's 393 bins are 20 µm; the middle fringe fills them.
        ASSERT_EQ(lab.Schirm.Zoom, 100000);
        EXPECT_NEAR(393 * Bin_um(lab), 20, 0.5);
        EXPECT_GT(lab.Quelle.Wellenlaenge * 3.0 / 400e-9 * 1e6, 393 * Bin_um(lab));
        EXPECT_GT(lab.Versuch.Theoriewert(196) * 6, lab.Versuch.Theoriewert(0));
        EXPECT_GT(lab.Versuch.Theoriewert(-196) * 6, lab.Versuch.Theoriewert(0));
        EXPECT_TRUE(Sagt(assi, "nur noch 20 µm"));
        ++geprueft;
    };
    pruefungen[129] = [&] {
        // The relativistic wavelength at 100 keV is 4.5 % shorter: lambda_rel / lambda =
        // 1 / sqrt(1 + E / (2 m c^2)).
        const double mc2_keV = 9.1095e-31 * 299792458.0 * 299792458.0 / 1.6022e-16;
        const double verhaeltnis = 1 / std::sqrt(1 + 100 / (2 * mc2_keV));
        EXPECT_NEAR((1 - verhaeltnis) * 100, 5, 0.5);
        EXPECT_TRUE(Sagt(assi, "etwa 5 % kleiner"));
        ++geprueft;
    };
    pruefungen[132] = [&] {
        EXPECT_EQ(lab.Quelle.Energie, 25);
        EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "8 pm");
        EXPECT_NEAR(Streifenabstand_um(lab), 58, 1.5);
        EXPECT_TRUE(Sagt(assi, "etwa 58 µm"));
        ++geprueft;
    };
    pruefungen[135] = [&] {
        EXPECT_EQ(lab.Quelle.Energie, 100);
        EXPECT_EQ(lab.Blende.Spaltabstand, 800);
        EXPECT_NEAR(Streifenabstand_um(lab), 15, 1.0);
        EXPECT_TRUE(Sagt(assi, "etwa 15 µm"));
        ++geprueft;
    };
    pruefungen[138] = [&] {
        EXPECT_EQ(lab.Blende.Spaltbreite, 200);
        EXPECT_NEAR(Streifenabstand_um(lab), 15, 1.0);
        const double b = 200e-9;
        EXPECT_NEAR(lab.Quelle.Wellenlaenge * 3.0 / b * 1e6, 58, 0.5);
        // Fringes above a tenth of the top only inside the single slit's first zeros.
        for (double m : Maxima(lab.Versuch))
            EXPECT_LT(std::abs(m) * Bin_um(lab), 58) << m;
        EXPECT_LE(Maxima(lab.Versuch).size(), 7u);
        EXPECT_TRUE(Sagt(assi, "15 µm") && Sagt(assi, "≈ ±58 µm"));
        ++geprueft;
    };
    pruefungen[141] = [&] {
        EXPECT_FALSE(lab.Blende.Spalt2_offen);
        EXPECT_NEAR(Erste_Nullstelle_um(lab), 58, 2.5);
        EXPECT_EQ(Maxima(lab.Versuch).size(), 1u) << "no fringes with one slit";
        EXPECT_TRUE(Sagt(assi, "etwa 58 µm"));
        ++geprueft;
    };
    std::vector<int32_t> summe;
    pruefungen[145] = [&] {
        EXPECT_FALSE(lab.Schirm.Autoloeschen);
        EXPECT_GE(lab.Versuch.Schusszahl, 4000);
        summe.assign(lab.Versuch.Histogramm.begin(), lab.Versuch.Histogramm.end());
        ++geprueft;
    };
    pruefungen[148] = [&] {
        // Both slits: the bins where the theory has its gaps (below a twentieth of the top)
        // hold a far smaller share of the hits than in the sum of the two single slits.
        const TVersuch& v = lab.Versuch;
        ASSERT_TRUE(lab.Blende.Spalt1_offen && lab.Blende.Spalt2_offen);
        ASSERT_EQ(summe.size(), v.Histogramm.size());
        double luecke_summe = 0, alle_summe = 0, luecke = 0, alle = 0;
        for (int x = -100; x <= 100; ++x) {
            const size_t i = size_t(x + 200);
            const bool in_luecke = v.Theoriewert(x) * 20 < v.Theoriewert(0);
            alle_summe += summe[i];
            alle += v.Histogramm[i];
            if (in_luecke) {
                luecke_summe += summe[i];
                luecke += v.Histogramm[i];
            }
        }
        ASSERT_GT(alle, 0);
        EXPECT_GT(luecke_summe / alle_summe, 0.1);
        EXPECT_GT(luecke_summe / alle_summe, 4 * luecke / alle);
        ++geprueft;
    };
    pruefungen[151] = [&] {
        // 1 keV shows 39 pm, ten times 100 keV.
        TLaboraufbau probe;
        probe.Versuch.Teilchentyp_setzen(3);
        probe.Versuch.Energie_setzen(100);
        const double lambda100 = probe.Quelle.Wellenlaenge;
        probe.Versuch.Energie_setzen(1);
        EXPECT_EQ(probe.Quelle.Wellenlaengentext(), "39 pm");
        EXPECT_NEAR(probe.Quelle.Wellenlaenge / lambda100, 10, 0.01);
        EXPECT_TRUE(Sagt(assi, "λ = 39 pm, zehnmal"));
        ++geprueft;
    };
    pruefungen[159] = [&] {
        const double verhaeltnis = Teilchenkatalog()[6].Masse / Teilchenkatalog()[3].Masse;
        EXPECT_NEAR(verhaeltnis, 1840, 5);
        EXPECT_TRUE(Sagt(assi, "rund 1840-mal"));
        ++geprueft;
    };
    kurs.Kapitel_waehlen(7);
    Gehen(160);
    EXPECT_EQ(geprueft, 15);
}

TEST_F(GangQuantenA, The25keVPageQuotesTheWavelengthsOfTheSourcePanel) {
    kurs.Kapitel_waehlen(7);
    Gehen(130);
    EXPECT_TRUE(Sagt(assi, "λ = 8 pm statt 4 pm"));
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "4 pm");
    Gehen(131);
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "8 pm");
    EXPECT_EQ(lab.Schirm.Zoom, 10000);
}

TEST_F(GangQuantenA, TouchingSlitsActAsOneSlitOfTwiceTheWidth) {
    // Page 152's claim, on the model: width = distance = 400 nm gives the pattern of one slit of
    // 800 nm.
    Zeigen(152);
    EXPECT_TRUE(Sagt(assi, "doppelt so breiter"));
    lab.Versuch.Teilchentyp_setzen(3);
    lab.Versuch.Energie_setzen(100);
    lab.Schirm.Zoom_setzen(10000);
    lab.Blende.Spaltabstand_setzen(400);
    lab.Blende.Spaltbreite_setzen(400);
    lab.Blende.Spalte_setzen();
    lab.Versuch.Verteilungen_berechnen();
    std::vector<int> doppel;
    for (int x = -196; x <= 196; ++x)
        doppel.push_back(lab.Versuch.Theoriewert(x));
    lab.Blende.Spalt_setzen(2, false);
    lab.Blende.Spaltabstand_setzen(800);
    lab.Blende.Spaltbreite_setzen(800);
    lab.Blende.Spalte_setzen();
    lab.Versuch.Verteilungen_berechnen();
    // The single slit's pattern lies about its own centre, 1 bin aside.
    for (int x = -190; x <= 190; ++x)
        EXPECT_NEAR(doppel[size_t(x + 196)], lab.Versuch.Theoriewert(x + 1), 4) << x;
}

} // namespace
