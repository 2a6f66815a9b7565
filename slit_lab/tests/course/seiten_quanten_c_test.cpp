// The course chapter "Eigenschaften von Quantenobjekten" (pages 201..253): which pages exist,
// where they jump, the branches of the answer pages, targets that the panels can reach for the
// particle type asked for, the chapter marked done on its last page only, the length of every
// text in the speech bubble, the numbers the texts quote against what the laboratory computes for
// the set-up the page asks for, and walks through the chapter on the model (from the menu and
// from the state another chapter left behind), taking every branch of the answer pages once.

#include "Modellgang.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace modellgang;
using namespace sprechblase;

// ------------------------------------------------------------------------------ the page list

std::vector<int> Kapitelseiten() {
    std::vector<int> v;
    for (auto teil : {Bereich(201, 223), Bereich(225, 242), Bereich(246, 253)})
        v.insert(v.end(), teil.begin(), teil.end());
    return v;
}

// The pages reached by a Ja/Nein click, with the right answer to the question before them.
const std::map<int, bool> Antwortseiten = {{206, false}, {209, false}, {213, true},
                                           {234, true},  {237, false}, {251, false}};

// Pages on which the user only reads (or answers): no task, weiter enabled.
const std::set<int> Leseseiten = {201, 204, 205, 206, 208, 209, 211, 212, 213, 216, 219, 220, 232,
                                  233, 234, 235, 236, 237, 238, 239, 246, 249, 250, 251, 252, 253};

// ------------------------------------------------------------------------------ fixture

class SeitenQuantenC : public Modellgang {
protected:
    SeitenQuantenC() : Modellgang(2024) {}
};

// Every way a page of the chapter can be shown: by weiter, or by Ja and by Nein.
std::vector<TAufruf> Alle_Aufrufe() {
    return Aufrufe(Kapitelseiten(), [](int n) { return Antwortseiten.count(n) > 0; });
}

// ------------------------------------------------------------------------------ the table

TEST_F(SeitenQuantenC, EveryPageOfTheChapterExistsAndNoOther) {
    for (int n : Kapitelseiten())
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
    std::vector<int> tabelle;
    for (const TKursseite& s : Seiten_Quanten_c()) {
        ASSERT_NE(s.Seite, nullptr) << s.Nummer;
        tabelle.push_back(s.Nummer);
    }
    EXPECT_TRUE(std::is_sorted(tabelle.begin(), tabelle.end()));
    EXPECT_EQ(tabelle, Kapitelseiten());
    EXPECT_EQ(tabelle.size(), 49u);
    // The gaps of the chapter: the driver skips them upwards.
    for (int n : {200, 224, 243, 244, 245, 254})
        EXPECT_FALSE(TKurs::Seite_vorhanden(n)) << n;
    EXPECT_EQ(TKurs::Naechste_Seite(224), 225);
    EXPECT_EQ(TKurs::Naechste_Seite(243), 246);
    EXPECT_EQ(TKurs::Kapiteleingang(10), 200);
}

TEST_F(SeitenQuantenC, OnlyTheLastPageJumpsAndItLeadsToTheNextChapter) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        EXPECT_EQ(assi.Dialognummer, n == 253 ? 270 : n) << Name(n, antwort);
    }
    Zeigen(253);
    EXPECT_EQ(assi.Dialognummer + 1, TKurs::Kapiteleingang(11) + 1);
    // The first page of the chapter Zustandsreduktion.
    EXPECT_TRUE(TKurs::Seite_vorhanden(271));
}

TEST_F(SeitenQuantenC, WeiterSkipsTheMissingPages) {
    Zeigen(223);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 225);
    // The photo strips are not wanted on 240 any more; weiter from 242 reaches 246.
    Zeigen(242);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 246);
    // zurück from 246 shows 242 again.
    kurs.Assi_backClick();
    EXPECT_EQ(Seite(), 242);
}

TEST_F(SeitenQuantenC, QuestionsStandOnThePagesBeforeTheAnswerPages) {
    for (const auto& [n, richtig] : Antwortseiten) {
        Zeigen(n - 1);
        EXPECT_TRUE(assi.Knoepfe.JaNein_sichtbar) << n - 1;
        EXPECT_TRUE(assi.Beobachtete.Leer()) << n - 1;
    }
    // No other page asks.
    for (int n : Kapitelseiten()) {
        if (Antwortseiten.count(n + 1)) continue;
        Zeigen(n, Antwortseiten.count(n) ? std::optional<bool>(true) : std::nullopt);
        EXPECT_FALSE(assi.Knoepfe.JaNein_sichtbar) << n;
    }
}

TEST_F(SeitenQuantenC, AnswerPagesConfirmTheRightAnswerAndExplainTheWrongOne) {
    for (const auto& [n, richtig] : Antwortseiten) {
        Zeigen(n, richtig);
        const std::string bestaetigung = assi.Kommentar_text;
        EXPECT_EQ(bestaetigung.rfind("Richtig", 0), 0u) << n << ":\n" << bestaetigung;
        EXPECT_EQ(assi.Dialognummer, n);
        EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << n;

        Zeigen(n, !richtig);
        const std::string erklaerung = assi.Kommentar_text;
        EXPECT_EQ(erklaerung.find("Richtig"), std::string::npos) << n << ":\n" << erklaerung;
        EXPECT_NE(erklaerung, bestaetigung) << n;
        // Both branches go on to the next page of the chapter.
        EXPECT_EQ(assi.Dialognummer, n);
        EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << n;
        kurs.Assi_weiterClick();
        EXPECT_EQ(assi.Dialognummer, TKurs::Naechste_Seite(n + 1)) << n;
    }
}

TEST_F(SeitenQuantenC, TheChapterIsDoneOnItsLastPageOnly) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        assi.Kapitel_Quanten = TAssi(lab).Kapitel_Quanten;
        Zeigen(n, antwort);
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(assi.Kapitel_erledigt(k), n == 253 && k == 10)
                << Name(n, antwort) << ", Kapitel " << k;
    }
}

TEST_F(SeitenQuantenC, TheFirstPageClearsWhatEarlierChaptersLeftOnTheScreen) {
    lab.Schirm.Foto_machen(1);
    lab.Schirm.Foto_machen(3);
    lab.Schirm.Fotostreifen_setzen(true);
    lab.Schirm.Legende_setzen(true);
    lab.Schirm.Theorie_setzen(true);
    lab.Versuch.Teilchentyp_setzen(5);
    assi.Soll.SollLeer = true;
    Zeigen(201);
    EXPECT_EQ(lab.Schirm.Fotozahl, 0);
    EXPECT_FALSE(lab.Schirm.Fotostreifen_zeigen);
    EXPECT_FALSE(lab.Schirm.Legende_zeigen);
    EXPECT_FALSE(lab.Schirm.Theorie_zeigen);
    EXPECT_FALSE(lab.Quelle.An);
    EXPECT_EQ(lab.Versuch.Schusszahl, 0);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    // Hits of the coming pages must not ask for "Löschen".
    EXPECT_FALSE(assi.Soll.SollLeer);
    // The particle type stays for the next page to set.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 5);
}

// ------------------------------------------------------------------------------ targets

TEST_F(SeitenQuantenC, TargetsLieInTheRangesOfTheParticleType) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        Ziele_pruefen(assi, lab, Name(n, antwort));
    }
}

TEST_F(SeitenQuantenC, ExplainingPagesSetNoTaskAndTaskPagesWaitForTheUser) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        const std::string name = Name(n, antwort);
        if (Leseseiten.count(n)) {
            EXPECT_TRUE(assi.Beobachtete.Leer()) << name;
            EXPECT_TRUE(assi.Nichts_offen()) << name;
            EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << name;
        } else {
            EXPECT_FALSE(assi.Beobachtete.Leer()) << name;
            EXPECT_FALSE(assi.Aufgaben.Enthaelt(aAllesFrei)) << name;
            EXPECT_FALSE(assi.Aufgaben.Enthaelt(aKeinAutoWeiter)) << name;
        }
    }
}

TEST_F(SeitenQuantenC, SetUpPagesAskForTheWholeDoubleSlit) {
    struct TFall {
        int seite;
        uint8_t typ;
        int32_t energie, breite, abstand, zoom;
    };
    const TFall faelle[] = {
        {202, 3, 100, 100, 600, 10000}, {241, 2, 2, 100, 500, 100}, {247, 7, 20, 1, 8, 10000}};
    for (const TFall& f : faelle) {
        Zeigen(f.seite);
        const TAufgabenmenge beobachtet{
            aTeiltyp,      aEnergie,    aSpalt1,        aSpalt2,       aSpaltbreite,
            aSpaltabstand, aZoomfaktor, aLampeSchalter, aAutoloeschen, aSchirmauswertung};
        EXPECT_EQ(assi.Beobachtete, beobachtet) << f.seite;
        EXPECT_EQ(assi.Aufgaben - beobachtet,
                  (TAufgabenmenge{aBedienfensterQuelle_frei, aBedienfensterBlende_frei,
                                  aBedienfensterSchirm_frei}))
            << f.seite;
        const TSollwerte& s = assi.Soll;
        EXPECT_EQ(s.SollTeiltyp, f.typ) << f.seite;
        EXPECT_EQ(s.SollEnergie, f.energie) << f.seite;
        EXPECT_EQ(s.SollSpaltbreite, f.breite) << f.seite;
        EXPECT_EQ(s.SollSpaltabstand, f.abstand) << f.seite;
        EXPECT_EQ(s.SollZoom, f.zoom) << f.seite;
        EXPECT_TRUE(s.SollSpalt1 && s.SollSpalt2) << f.seite;
        EXPECT_FALSE(s.SollLampeAn) << f.seite;
        EXPECT_TRUE(s.SollAutoloeschen) << f.seite;
        EXPECT_FALSE(s.SollAuswertung) << f.seite;
    }
}

TEST_F(SeitenQuantenC, PhotoPagesStopTheSourceAndAskForTheirStrip) {
    const std::map<int, int> fotos = {{222, 1}, {227, 2}, {230, 3}};
    for (const auto& [seite, foto] : fotos) {
        lab.Quelle.Schalten(true);
        Zeigen(seite);
        EXPECT_FALSE(lab.Quelle.An) << seite;
        EXPECT_EQ(assi.Beobachtete, (TAufgabenmenge{TAufgabe(aFoto1 + foto - 1)})) << seite;
        EXPECT_TRUE(assi.Aufgaben.Enthaelt(aFoto1 + foto - 1)) << seite;
        EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv) << seite;
        // Only the photo of this strip may be taken.
        EXPECT_TRUE(assi.Erlaubt(aFoto1 + foto - 1)) << seite;
        for (int andere = 1; andere <= 3; ++andere) {
            if (andere != foto) {
                EXPECT_FALSE(assi.Erlaubt(aFoto1 + andere - 1)) << seite;
            }
        }
    }
    // Slit 2 closed for photo 2, slit 1 closed for photo 3.
    Zeigen(225);
    EXPECT_TRUE(assi.Soll.SollSpalt1);
    EXPECT_FALSE(assi.Soll.SollSpalt2);
    Zeigen(228);
    EXPECT_FALSE(assi.Soll.SollSpalt1);
    EXPECT_TRUE(assi.Soll.SollSpalt2);
}

// ------------------------------------------------------------------------------ the texts

TEST_F(SeitenQuantenC, EveryTextStartsAFreshBubbleAndFitsIt) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        assi.Kommentar_text = "ALTER TEXT";
        Zeigen(n, antwort);
        const std::string t = Eigener_text(assi.Kommentar_text);
        EXPECT_EQ(assi.Kommentar_text.find("ALTER TEXT"), std::string::npos) << name;
        EXPECT_EQ(t.find('#'), std::string::npos) << name << ": markup left over";
        EXPECT_LE(Zeilen(t), Zeilen_max) << name << ":\n" << t;
        EXPECT_LE(Woerter(t), 45) << name << ":\n" << t;
        // A page with a task leaves a line for "das paßt ja schon".
        if (!assi.Beobachtete.Leer()) {
            EXPECT_LE(Zeilen(t + "\r\n" + Passt_schon), Zeilen_max) << name << ":\n" << t;
        }
        // A question ends the page; any other text ends with a full sentence.
        const size_t ende = t.find_last_not_of(' ');
        ASSERT_NE(ende, std::string::npos) << name;
        if (assi.Knoepfe.JaNein_sichtbar)
            EXPECT_EQ(t[ende], '?') << name;
        else
            EXPECT_NE(std::string(".!").find(t[ende]), std::string::npos) << name << ":\n" << t;
    }
}

TEST(QuantenCBubbletext, CountsLinesAndWords) {
    EXPECT_EQ(Zeilen("kurz"), 1);
    EXPECT_EQ(Zeilen("eins\r\nzwei\r\n\r\ndrei"), 4);
    EXPECT_EQ(Zeilen(std::string(28, 'm')), 1);
    EXPECT_EQ(Woerter("λ · L / d = 3 m"), 5);
    EXPECT_EQ(Eigener_text("Text. \r\n" + Passt_schon + " "), "Text. ");
}

// ------------------------------------------------------------------------------ quoted numbers

// Metres per lateral bin of the screen, read from the scale's label at tick 100 ("50 [µm]" at
// zoom 10000).
double Binbreite(const Tschirm& s) {
    std::string zahl = s.Skalenzahl;
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    const double wert = std::stod(zahl);
    const std::map<std::string, double> einheiten = {
        {"[cm]", 1e-2}, {"[mm]", 1e-3}, {"[µm]", 1e-6}};
    return wert * einheiten.at(s.Skaleneinheit) / 100.0;
}

// Distance in metres between neighbouring fringes of the pattern the particles make without
// the lamp, measured between the dark places on the right half of the visible screen (their
// places do not depend on the single-slit envelope); a run of equal values counts at its middle.
double Streifenabstand(const TLaboraufbau& lab) {
    const auto& v = lab.Versuch.Verteilung_I;
    auto w = [&](int x) { return v[size_t(x + 200)]; };
    std::vector<double> minima;
    for (int x = 1; x < 196;) {
        int ende = x;
        while (ende + 1 < 196 && w(ende + 1) == w(x))
            ++ende;
        if (w(x) < w(x - 1) && w(ende) < w(ende + 1)) minima.push_back((x + ende) / 2.0);
        x = ende + 1;
    }
    if (minima.size() < 2) return 0;
    return (minima.back() - minima.front()) / double(minima.size() - 1) * Binbreite(lab.Schirm);
}

class ZahlenQuantenC : public SeitenQuantenC {
protected:
    // The set-up a page asks for, made on the model.
    void Aufbau(uint8_t typ, int32_t energie, int32_t breite, int32_t abstand, int32_t zoom) {
        lab.Versuch.Teilchentyp_setzen(typ);
        lab.Versuch.Energie_setzen(energie);
        lab.Blende.Spalt_setzen(1, true);
        lab.Blende.Spalt_setzen(2, true);
        lab.Blende.Spaltbreite_setzen(breite);
        lab.Blende.Spaltabstand_setzen(abstand);
        lab.Blende.Spalte_setzen();
        ASSERT_TRUE(lab.Schirm.Zoom_setzen(zoom));
        lab.Versuch.Verteilungen_berechnen();
        ASSERT_EQ(lab.Blende.Spaltbreite, breite);
        ASSERT_EQ(lab.Blende.Spaltabstand, abstand);
        // The pattern is visible: the source may fire.
        ASSERT_FALSE(lab.Versuch.Zoomhinweis);
    }
    // The set-up of a set-up page, from its targets.
    void Aufbau_von(int seite) {
        Zeigen(seite);
        const TSollwerte s = assi.Soll;
        Aufbau(s.SollTeiltyp, s.SollEnergie, s.SollSpaltbreite, s.SollSpaltabstand, s.SollZoom);
    }
    std::string Text(int seite) {
        Zeigen(seite);
        return assi.Kommentar_text;
    }
    static bool Enthaelt(const std::string& text, const std::string& teil) {
        return text.find(teil) != std::string::npos;
    }
};

TEST_F(ZahlenQuantenC, ElectronsOfPage202ShowFringesNearly20MicrometresApart) {
    Aufbau_von(202);
    const std::string t202 = Text(202);
    const TQuelle& q = lab.Quelle;
    EXPECT_TRUE(Enthaelt(t202, q.Energietext())) << q.Energietext();
    EXPECT_TRUE(Enthaelt(t202, "Spaltbreite 100" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t202, "Spaltabstand 600" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t202, "10.000 x"));

    // Page 220 quotes the wavelength the source panel shows, L and d, and the spacing.
    const std::string t220 = Text(220);
    EXPECT_EQ(q.Wellenlaengentext(), "4 pm");
    EXPECT_TRUE(Enthaelt(t220, "λ = " + q.Wellenlaengentext()));
    EXPECT_TRUE(Enthaelt(t220, "L = 3 m"));
    EXPECT_TRUE(Enthaelt(t220, "d = 600 nm"));
    EXPECT_TRUE(Enthaelt(t220, "knapp 20 µm"));
    const double abstand = Streifenabstand(lab);
    EXPECT_GT(abstand, 19e-6);
    EXPECT_LT(abstand, 20e-6);
    // lambda * L / d with the true wavelength gives the measured spacing for L = 3 m ...
    const double L = abstand * 600e-9 / double(q.Wellenlaenge);
    EXPECT_NEAR(L, 3.0, 0.05);
    // ... and with the shown 4 pm the 20 µm of the text.
    EXPECT_NEAR(4e-12 * 3.0 / 600e-9, 20e-6, 1e-9);
    // 0.5 µm per bin at zoom 10000: the fringes are 39 bins apart.
    EXPECT_DOUBLE_EQ(Binbreite(lab.Schirm), 0.5e-6);
}

TEST_F(ZahlenQuantenC, OneSlitSpreadsTheElectronsTwoSlitsLeaveGaps) {
    Aufbau_von(202);
    const double streifen = Streifenabstand(lab) / Binbreite(lab.Schirm);
    ASSERT_GT(streifen, 30);
    // Per particle: the double-slit pattern and the single-slit patterns, each normalised.
    auto normiert = [&](bool s1, bool s2) {
        lab.Blende.Spalt_setzen(1, true);
        lab.Blende.Spalt_setzen(2, true);
        lab.Blende.Spalt_setzen(1, s1);
        lab.Blende.Spalt_setzen(2, s2);
        lab.Versuch.Verteilungen_berechnen();
        std::vector<double> p;
        for (int x = -196; x <= 196; ++x)
            p.push_back(std::max(0, lab.Versuch.Theoriewert(x)));
        const double summe = std::accumulate(p.begin(), p.end(), 0.0);
        for (double& w : p)
            w /= summe;
        return p;
    };
    const std::vector<double> beide = normiert(true, true);
    const std::vector<double> eins = normiert(true, false);
    const std::vector<double> zwei = normiert(false, true);
    // Page 232: one slit spreads the particles in one broad hump over the screen, without a
    // fringe: falling from the middle to both edges, wider at half height than three fringe
    // spacings of the double slit; and the two single-slit photos look alike.
    const size_t mitte = 196;
    const double eins_max = *std::max_element(eins.begin(), eins.end());
    EXPECT_DOUBLE_EQ(eins[mitte], eins_max);
    for (size_t i = mitte; i + 1 < eins.size(); ++i) {
        EXPECT_LE(eins[i + 1], eins[i] + 1e-4 * eins_max) << i;
        EXPECT_LE(eins[2 * mitte - i - 1], eins[2 * mitte - i] + 1e-4 * eins_max) << i;
    }
    const auto halb =
        std::count_if(eins.begin(), eins.end(), [&](double w) { return w > 0.5 * eins_max; });
    EXPECT_GT(double(halb), 3 * streifen);
    for (size_t i = 0; i < eins.size(); ++i)
        EXPECT_NEAR(eins[i], zwei[i], 0.05 * eins_max) << i;
    // Pages 233..235: where the double slit has its gaps, one slit alone brings many more
    // particles; with a path fixed, the double slit would be the mixture of the two.
    int luecken = 0;
    for (size_t i = 0; i < beide.size(); ++i)
        if (beide[i] < 0.1 * (eins[i] + zwei[i]) / 2) ++luecken;
    EXPECT_GT(luecken, 20);
    EXPECT_TRUE(Enthaelt(Text(232), "600 nm"));
}

TEST_F(ZahlenQuantenC, RedPhotonsOfPage241ShowFringes37MillimetresApart) {
    Aufbau_von(241);
    const TQuelle& q = lab.Quelle;
    const std::string t241 = Text(241);
    EXPECT_EQ(q.Energietext(), "2 eV");
    EXPECT_TRUE(Enthaelt(t241, "Energie " + q.Energietext()));
    EXPECT_TRUE(Enthaelt(t241, "Spaltbreite 100" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t241, "Spaltabstand 500" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t241, "Zoom 100 x"));
    EXPECT_EQ(q.Wellenlaengentext(), "620 nm");
    EXPECT_TRUE(Enthaelt(t241, q.Wellenlaengentext()));
    // 620 nm is red light.
    EXPECT_GT(q.Wellenlaenge, 600e-9f);
    EXPECT_LT(q.Wellenlaenge, 750e-9f);

    const std::string t246 = Text(246);
    EXPECT_TRUE(Enthaelt(t246, "etwa 3,7 mm"));
    EXPECT_TRUE(Enthaelt(t246, "620 nm · 3 m / 500 µm"));
    const double abstand = Streifenabstand(lab);
    EXPECT_NEAR(abstand, 3.7e-3, 0.1e-3);
    EXPECT_NEAR(620e-9 * 3.0 / 500e-6, 3.72e-3, 1e-6);
}

TEST_F(ZahlenQuantenC, HeliumAtomsOfPage247ShowFringes38MicrometresApart) {
    Aufbau_von(247);
    const TQuelle& q = lab.Quelle;
    const std::string t247 = Text(247);
    EXPECT_EQ(q.Energietext(), "20 meV");
    EXPECT_TRUE(Enthaelt(t247, "Energie " + q.Energietext()));
    EXPECT_TRUE(Enthaelt(t247, "Spaltbreite 1" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t247, "Spaltabstand 8" + lab.Blende.Einheit));
    EXPECT_TRUE(Enthaelt(t247, "10.000 x"));

    // Page 248: the mass ratio of helium atom and electron, rounded to hundreds.
    const auto& katalog = Teilchenkatalog();
    const double verhaeltnis = double(katalog[7].Masse) / double(katalog[3].Masse);
    EXPECT_EQ(std::lround(verhaeltnis / 100) * 100, 7300);
    EXPECT_TRUE(Enthaelt(Text(248), "7300-mal"));

    const std::string t249 = Text(249);
    EXPECT_EQ(q.Wellenlaengentext(), "102 pm");
    EXPECT_TRUE(Enthaelt(t249, "etwa " + q.Wellenlaengentext()));
    EXPECT_TRUE(Enthaelt(t249, "20 meV"));
    EXPECT_TRUE(Enthaelt(t249, "etwa 38 µm"));
    EXPECT_NEAR(Streifenabstand(lab), 38e-6, 1e-6);
}

// ------------------------------------------------------------------------------ the walk

// The walks take the items by number, as the window's scripted user does (the slit distance
// before the width); the lamp stays off all through the chapter.
class GangQuantenC : public SeitenQuantenC {
protected:
    GangQuantenC() {
        folge.clear();
        lampe_bleibt_aus = true;
    }

    // With `breite_zuerst` the particle type first, then the width before the distance.
    bool breite_zuerst = false;
    int Naechstes(TAufgabenmenge offen) const override {
        if (!breite_zuerst) return Modellgang::Naechstes(offen);
        static const int breite_folge[] = {
            aTeiltyp,      aEnergie,       aSpalt1,        aSpalt2,        aSpaltbreite,
            aSpaltabstand, aZoomfaktor,    aLampeSchalter, aAutoloeschen,  aSchirmauswertung,
            aTheoVerlauf,  aFotoarchiv,    aFotolegende,   aFoto1,         aFoto2,
            aFoto3,        aFoto1Loeschen, aFoto2Loeschen, aFoto3Loeschen, aLoeschen,
            aMehrTreffer};
        for (int k : breite_folge)
            if (offen.Enthaelt(k)) return k;
        return -1;
    }

    // Walks from the page on screen until page `bis` is shown; answers each question as
    // `richtig` says (the right answer or the wrong one), and checks that the page after a
    // question tells which it was. Returns the pages seen.
    std::vector<int> Gehen(int bis, bool richtig) {
        return Gehen_mit(
            bis,
            [richtig](int seite) {
                const auto a = Antwortseiten.find(TKurs::Naechste_Seite(seite + 1));
                EXPECT_NE(a, Antwortseiten.end()) << "Seite " << seite;
                return a == Antwortseiten.end() || a->second == richtig;
            },
            [this, richtig](int seite) {
                if (const auto a = Antwortseiten.find(seite); a != Antwortseiten.end()) {
                    EXPECT_EQ(assi.Kommentar_text.rfind("Richtig", 0) == 0, richtig) << seite;
                }
            });
    }

    // What the chapter leaves behind, whichever way it was walked.
    void Ende_pruefen() {
        EXPECT_TRUE(assi.Kapitel_erledigt(10));
        EXPECT_EQ(assi.Dialognummer + 1, 271);
        // Three photos: both slits, slit 1 alone, slit 2 alone, each of electrons.
        EXPECT_EQ(lab.Schirm.Fotozahl, 3);
        for (int k = 1; k <= 3; ++k)
            EXPECT_GT(lab.Schirm.Fototreffer[size_t(k)], 100) << k;
        EXPECT_TRUE(lab.Schirm.Legende_zeigen);
        EXPECT_FALSE(lab.Schirm.Fotostreifen_zeigen);
        // Helium atoms at the double slit, the source at rest, the lamp never on.
        EXPECT_EQ(lab.Quelle.Teilchentyp, 7);
        EXPECT_EQ(lab.Quelle.Energie, 20);
        EXPECT_TRUE(lab.Blende.Spalt1_offen && lab.Blende.Spalt2_offen);
        EXPECT_EQ(lab.Blende.Spaltbreite, 1);
        EXPECT_EQ(lab.Blende.Spaltabstand, 8);
        EXPECT_EQ(lab.Schirm.Zoom, 10000);
        EXPECT_FALSE(lab.Quelle.An);
        EXPECT_FALSE(lab.Lampe.An);
        EXPECT_GE(lab.Versuch.Schusszahl, 1000);
    }
};

TEST_F(GangQuantenC, FromTheMenuAnsweringRight) {
    kurs.Kapitel_waehlen(10);
    EXPECT_EQ(Gehen(253, true), Kapitelseiten());
    Ende_pruefen();
    // The first page of the next chapter follows (or the next page that exists).
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Verlauf->Nummer, 271);
}

TEST_F(GangQuantenC, FromTheMenuAnsweringWrong) {
    breite_zuerst = true;
    kurs.Kapitel_waehlen(10);
    EXPECT_EQ(Gehen(253, false), Kapitelseiten());
    Ende_pruefen();
}

TEST_F(GangQuantenC, FromWhatAnotherChapterLeftBehind) {
    // Caesium atoms with photos, the evaluation, the photo strips, the lamp on, a running source
    // and a page that wanted an empty screen: no reset by the menu, weiter leads from 200 on.
    lab.Versuch.Teilchentyp_setzen(9);
    lab.Blende.Spalt_setzen(2, false);
    lab.Schirm.Autoloeschen = false;
    for (int i = 0; i < 400; ++i)
        lab.Versuch.Schuss();
    lab.Schirm.Foto_machen(1);
    lab.Schirm.Foto_machen(2);
    lab.Schirm.Auswertung_setzen(true);
    lab.Schirm.Fotostreifen_setzen(true);
    ASSERT_TRUE(lab.Lampe.Schalten(true));
    lab.Quelle.Schalten(true);
    assi.Soll.SollLeer = true;
    Programm().Lehrgang_aktiv = true;
    Zeigen(201);
    EXPECT_EQ(lab.Schirm.Fotozahl, 0);
    EXPECT_EQ(Gehen(253, true), Kapitelseiten());
    Ende_pruefen();
}

TEST_F(GangQuantenC, FromTheEndOfTheScreenChapter) {
    // Protons at 50 µm / 100 µm with slit 2 closed: choosing electrons gives the width its
    // default 600 nm and raises the kept distance (100, now nm) to the width, so the slits do
    // not overlap.
    lab.Versuch.Teilchentyp_setzen(5);
    lab.Blende.Spaltbreite_setzen(50);
    lab.Blende.Spaltabstand_setzen(100);
    lab.Blende.Spalt_setzen(2, false);
    lab.Schirm.Foto_machen(2);
    kurs.Kapitel_waehlen(10);
    ASSERT_EQ(Gehen(202, true), Bereich(201, 202));
    Erfuellen(aTeiltyp);
    EXPECT_EQ(lab.Blende.Spaltbreite, 600);
    EXPECT_EQ(lab.Blende.Spaltabstand, 600);
    std::vector<int> rest = Kapitelseiten();
    rest.erase(rest.begin());
    EXPECT_EQ(Gehen(253, true), rest);
    Ende_pruefen();
}

TEST_F(GangQuantenC, FromPhotonsWithTheLampTakenOffTheBench) {
    lab.Versuch.Teilchentyp_setzen(2);
    fenster.Lampe_unterdruecken_umschalten();
    lab.Schirm.Zoom_setzen(100000);
    kurs.Kapitel_waehlen(10);
    EXPECT_EQ(Gehen(253, true), Kapitelseiten());
    Ende_pruefen();
    EXPECT_TRUE(fenster.unterdrueckt);
}

} // namespace
