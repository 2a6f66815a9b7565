// The course chapters Neutroneninterferenz (162..169), Atominterferenz (171..182) and
// Zustandsreduktion (271..282, 301..306): which pages exist, where they jump, the branch after
// the question on page 168, the chapters marked done, the withdrawal at the end of the course,
// targets that the panels can reach for the particle type asked for, the length of every text
// in the speech bubble, and every number a text quotes against what the laboratory shows for
// the set-up the page asks for. Walks through the three chapters fulfil each task on the model
// the way the panels do (asking the assistant first, then booking the change) and let the
// assistant turn the pages by itself.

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

std::vector<int> Kursseiten() {
    std::vector<int> v;
    for (auto teil : {Bereich(162, 169), Bereich(171, 182), Bereich(271, 282), Bereich(301, 306)})
        v.insert(v.end(), teil.begin(), teil.end());
    return v;
}

// Page 169 is reached by the Ja/Nein click on page 168 and branches on the answer.
const std::set<int> Antwortseiten = {169};

// ------------------------------------------------------------------------------ fixture

class SeitenQuantenB : public Modellgang {
protected:
    SeitenQuantenB() : Modellgang(1988) {}
};

// Every way a page of the range can be shown: by weiter, or by Ja and by Nein.
std::vector<TAufruf> Alle_Aufrufe() {
    return Aufrufe(Kursseiten(), [](int n) { return Antwortseiten.count(n) > 0; });
}

// ------------------------------------------------------------------------------ the table

TEST_F(SeitenQuantenB, EveryPageOfTheThreeChaptersExistsAndNoOther) {
    for (int n : Kursseiten())
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
    std::vector<int> tabelle;
    for (const TKursseite& s : Seiten_Quanten_b()) {
        ASSERT_NE(s.Seite, nullptr) << s.Nummer;
        tabelle.push_back(s.Nummer);
    }
    EXPECT_TRUE(std::is_sorted(tabelle.begin(), tabelle.end()));
    EXPECT_EQ(tabelle, Kursseiten());
    // The entries of the chapters: the menu shows entry + 1.
    EXPECT_EQ(TKurs::Kapiteleingang(8), 161);
    EXPECT_EQ(TKurs::Kapiteleingang(9), 170);
    EXPECT_EQ(TKurs::Kapiteleingang(11), 270);
    EXPECT_EQ(TKurs::Naechste_Seite(271), 271);
    // Between the two parts of the last chapter the driver skips upwards.
    EXPECT_EQ(TKurs::Naechste_Seite(283), 301);
}

TEST_F(SeitenQuantenB, JumpsLandOnExistingPages) {
    // Page -> the number it leaves (the next weiter shows that number + 1, skipping upwards).
    const std::map<std::string, int> spruenge = {
        {"Seite 169 (Ja)", 170},
        {"Seite 169 (Nein)", 200},
        {"Seite 182", 200},
        {"Seite 306", 999},
    };
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        Zeigen(n, antwort);
        const auto j = spruenge.find(name);
        EXPECT_EQ(assi.Dialognummer, j == spruenge.end() ? n : j->second) << name;
        if (assi.Dialognummer != 999) {
            EXPECT_TRUE(TKurs::Seite_vorhanden(TKurs::Naechste_Seite(assi.Dialognummer + 1)))
                << name;
        }
    }
    // The jumps lead to the first pages of the chapters Atome and Eigenschaften.
    EXPECT_TRUE(TKurs::Seite_vorhanden(171));
    EXPECT_TRUE(TKurs::Seite_vorhanden(201));
    EXPECT_EQ(TKurs::Kapiteleingang(10) + 1, 201);
}

TEST_F(SeitenQuantenB, Page168AsksWhetherAtomsComeNextAndPage169Branches) {
    Zeigen(168);
    EXPECT_TRUE(assi.Knoepfe.JaNein_sichtbar);
    EXPECT_TRUE(assi.Kapitel_erledigt(8));
    kurs.assi_jaClick();
    EXPECT_EQ(assi.Verlauf->Nummer, 169);
    EXPECT_EQ(assi.Dialognummer, 170);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 171);

    Zeigen(168);
    kurs.assi_neinClick();
    EXPECT_EQ(assi.Dialognummer, 200);
    EXPECT_TRUE(assi.Aufgaben.Leer());
    EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 201);
}

TEST_F(SeitenQuantenB, ChaptersAreDoneOnTheirDonePagesOnly) {
    const std::map<int, int> fertig = {{168, 8}, {177, 9}, {306, 11}};
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        assi.Kapitel_Quanten = TAssi(lab).Kapitel_Quanten;
        Zeigen(n, antwort);
        const auto f = fertig.find(n);
        for (int k = 7; k < 12; ++k)
            EXPECT_EQ(assi.Kapitel_erledigt(k), f != fertig.end() && f->second == k)
                << Name(n, antwort) << ", Kapitel " << k;
    }
}

TEST_F(SeitenQuantenB, Page305FreesTheLaboratoryAndPage306Withdraws) {
    Zeigen(305);
    EXPECT_EQ(assi.Aufgaben, (TAufgabenmenge{aAllesFrei}));
    EXPECT_TRUE(assi.Beobachtete.Leer());
    EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv);
    for (int k : {aTeiltyp, aSpaltbreite, aLampeSchalter, aZoomfaktor, aFoto1})
        EXPECT_TRUE(assi.Erlaubt(k)) << k;
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_TRUE(fenster.breit);

    const std::string alt = assi.Kommentar_text;
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Verlauf->Nummer, 306);
    EXPECT_EQ(assi.Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(assi.Aufgaben, (TAufgabenmenge{aAllesFrei}));
    EXPECT_FALSE(fenster.breit);
    EXPECT_TRUE(assi.Kapitel_erledigt(11));
    // Without text: nothing was written, not even "Viel Spaß".
    EXPECT_EQ(assi.Kommentar_text, alt);
    EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv);
}

TEST_F(SeitenQuantenB, TheLastChapterTickedLastGivesTheReward) {
    assi.Kapitel_Labor = 0;
    assi.Kapitel_Klassisch = 0;
    assi.Kapitel_Quanten = uint16_t(1u << 11);
    Zeigen(306);
    EXPECT_TRUE(assi.Alle_Kapitel_erledigt());
    EXPECT_TRUE(Programm().Belohnung_gezeigt);
}

// ------------------------------------------------------------------------------ targets

TEST_F(SeitenQuantenB, TargetsLieInTheRangesOfTheParticleType) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        Ziele_pruefen(assi, lab, Name(n, antwort));
    }
}

TEST_F(SeitenQuantenB, ExplainingPagesSetNoTaskAndTaskPagesWaitForTheUser) {
    // Pages on which the user only reads.
    const std::set<int> lesen = {163, 168, 172, 174, 177, 182, 271,
                                 274, 277, 278, 281, 302, 305, 306};
    // Free trials: weiter stays enabled, nothing is watched.
    const std::set<int> frei = {167};
    for (int n : Kursseiten()) {
        if (Antwortseiten.count(n)) continue;
        Zeigen(n);
        if (lesen.count(n) || frei.count(n)) {
            EXPECT_TRUE(assi.Beobachtete.Leer()) << n;
            EXPECT_TRUE(assi.Nichts_offen()) << n;
            if (n != 306) {
                EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << n;
            }
            if (frei.count(n)) {
                EXPECT_TRUE(assi.Aufgaben.Enthaelt(aKeinAutoWeiter)) << n;
            }
        } else {
            EXPECT_FALSE(assi.Beobachtete.Leer()) << n;
            EXPECT_FALSE(assi.Aufgaben.Enthaelt(aAllesFrei)) << n;
        }
    }
    // The free trial of page 167: the energy may change, nothing else of the set-up.
    Zeigen(167);
    EXPECT_TRUE(assi.Erlaubt(aEnergie));
    EXPECT_TRUE(assi.Erlaubt(aQuelleSchalter));
    EXPECT_FALSE(assi.Erlaubt(aSpaltbreite));
    EXPECT_FALSE(assi.Erlaubt(aTeiltyp));
}

TEST_F(SeitenQuantenB, LampPagesPutTheLampBackOnTheBench) {
    for (int n : {271, 275, 282, 303}) {
        fenster.Lampe_unterdruecken_umschalten();
        ASSERT_TRUE(fenster.unterdrueckt);
        Zeigen(n);
        EXPECT_FALSE(fenster.unterdrueckt) << n;
        EXPECT_TRUE(lab.Lampe.Vorhanden) << n;
    }
}

// ------------------------------------------------------------------------------ the texts

TEST_F(SeitenQuantenB, EveryTextStartsAFreshBubbleAndFitsIt) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        if (n == 306) continue; // withdraws without a text
        const std::string name = Name(n, antwort);
        assi.Kommentar_text = "ALTER TEXT";
        Zeigen(n, antwort);
        const std::string& t = assi.Kommentar_text;
        EXPECT_EQ(t.find("ALTER TEXT"), std::string::npos) << name << ": no #d";
        EXPECT_EQ(t.find('#'), std::string::npos) << name << ": markup left over";
        EXPECT_LE(Zeilen(t), Zeilen_max) << name << ":\n" << t;
        EXPECT_LE(Woerter(t), 45) << name << ":\n" << t;
        // A question ends the page; any other text ends with a full sentence.
        const size_t ende = t.find_last_not_of(' ');
        ASSERT_NE(ende, std::string::npos) << name;
        if (assi.Knoepfe.JaNein_sichtbar) {
            EXPECT_EQ(t[ende], '?') << name;
        } else {
            EXPECT_NE(std::string(".!").find(t[ende]), std::string::npos) << name << ":\n" << t;
        }
    }
}

TEST(BubbletextQuantenB, CountsWrappedLinesAndBreaks) {
    EXPECT_EQ(Zeilen("kurz"), 1);
    EXPECT_EQ(Zeilen("eins\r\nzwei\r\n\r\ndrei"), 4);
    EXPECT_EQ(Zeilen("ende\r\n"), 1);
    EXPECT_EQ(Zeilen(std::string(28, 'm')), 1);
    std::string lang;
    for (int i = 0; i < 10; ++i)
        lang += "Doppelspalt ";
    EXPECT_EQ(Zeilen(lang), 3);
    EXPECT_EQ(Woerter("#eins zwei - drei · vier"), 4);
}

// ------------------------------------------------------------------------------ quoted numbers

// A set-up as a page asks for it, applied to a laboratory of its own (without the course).
struct TZustand {
    uint8_t typ;
    int32_t energie, breite, abstand, zoom;
    bool lampe = false;
    int32_t intensitaet = 85, wellenlaenge = 750;
};

void Einstellen(TLaboraufbau& lab, const TZustand& z) {
    lab.Versuch.Teilchentyp_setzen(z.typ);
    lab.Versuch.Energie_setzen(z.energie);
    lab.Blende.Spaltabstand_setzen(z.abstand);
    lab.Blende.Spaltbreite_setzen(z.breite);
    lab.Blende.Spalte_setzen();
    lab.Schirm.Zoom_setzen(z.zoom);
    lab.Lampe.Intensitaet_setzen(z.intensitaet);
    lab.Lampe.Lichtwellenlaenge_setzen(z.wellenlaenge);
    lab.Lampe.Schalten(z.lampe);
    lab.Versuch.Verteilungen_berechnen();
}

// Micrometres per lateral bin of the screen, read from its scale: the labels stand at the ticks
// +-100 bins ("50" "[µm]" at zoom 10000).
double Mikrometer_pro_Bin(const Tschirm& s) {
    std::string zahl = s.Skalenzahl;
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    const double einheit = s.Skaleneinheit == "[cm]" ? 1e4 : s.Skaleneinheit == "[mm]" ? 1e3 : 1.0;
    return std::stod(zahl) * einheit / 100.0;
}

// The zeros of the interference pattern right of the centre, in bins: each the middle of a run
// of bins that all hold the local minimum, when that lies below 5 % of the pattern's peak (the
// values are whole numbers, so a zero often spans two bins). A run longer than four bins is the
// envelope's empty tail: the search ends there.
std::vector<double> Nullstellen(const TVersuch& v) {
    std::vector<double> null;
    const auto wert = [&](int x) { return v.Verteilung_I[size_t(200 + x)]; };
    for (int x = 1; x < 196; ++x) {
        if (wert(x) > wert(x - 1) || wert(x) > 18) continue;
        int ende = x;
        while (ende + 1 <= 196 && wert(ende + 1) == wert(x))
            ++ende;
        if (ende - x >= 4 || ende == 196) break;
        if (wert(ende + 1) > wert(x)) null.push_back((x + ende) / 2.0);
        x = ende;
    }
    return null;
}

// The fringe spacing in µm as the laboratory computes it: the distance of neighbouring zeros of
// the double slit pattern, averaged over the zeros on the screen at the largest zoom at which
// they span at least 60 bins (so that a bin is less than 2 % of the measured length).
double Streifenabstand_um(const TZustand& z) {
    for (int32_t zoom : {100000, 10000, 1000, 100, 10}) {
        TLaboraufbau m;
        TZustand probe = z;
        probe.zoom = zoom;
        probe.lampe = false;
        Einstellen(m, probe);
        const std::vector<double> null = Nullstellen(m.Versuch);
        if (null.size() < 2 || null.back() - null.front() < 60) continue;
        const double bins = (null.back() - null.front()) / double(null.size() - 1);
        return bins * Mikrometer_pro_Bin(m.Schirm);
    }
    ADD_FAILURE() << "no zeros found";
    return 0;
}

// The same spacing in bins at the set-up's own zoom.
double Streifenabstand_bins(const TZustand& z) {
    TLaboraufbau m;
    Einstellen(m, z);
    return Streifenabstand_um(z) / Mikrometer_pro_Bin(m.Schirm);
}

// The distance from the aperture to the screen in metres, from the pattern: spacing = λ L / d.
double Schirmabstand_m(const TZustand& z) {
    TLaboraufbau m;
    Einstellen(m, z);
    const double d = double(m.Blende.Spaltabstand) / m.Blende.Einheitsfaktor;
    return Streifenabstand_um(z) * 1e-6 * d / double(m.Quelle.Wellenlaenge);
}

double Masse(int typ) {
    return Teilchenkatalog()[size_t(typ)].Masse;
}

// "10.000 x" as the screen panel's zoom list shows it.
std::string Zoomtext(int32_t zoom) {
    std::string z = std::to_string(zoom);
    for (int i = int(z.size()) - 3; i > 0; i -= 3)
        z.insert(size_t(i), ".");
    return z + " x";
}

// A number or claim of a page: `text` stands in the page, and the value of the laboratory set
// up as the page asks lies in [von, bis].
using TWert = std::function<double(const TZustand&, const TLaboraufbau&)>;
struct TZitat {
    std::string text;
    TWert wert;
    double von, bis;
};

// Texts the laboratory shows for the set-up, each of which the page quotes.
std::vector<std::string> Anzeigetexte(const TLaboraufbau& m) {
    return {m.Quelle.Wellenlaengentext(), m.Quelle.Energietext(),
            std::to_string(m.Blende.Spaltbreite) + m.Blende.Einheit,
            std::to_string(m.Blende.Spaltabstand) + m.Blende.Einheit, Zoomtext(m.Schirm.Zoom)};
}
enum { zLambda, zEnergie, zBreite, zAbstand, zZoom };

struct TSeitenzahlen {
    int seite;
    TZustand zustand;
    // Which of the five display texts (wavelength, energy, width, distance, zoom) the page quotes.
    std::vector<int> anzeigen;
    std::vector<TZitat> zitate;
};

const TZustand Neutronen1000{6, 200, 25, 120, 1000};
const TZustand Neutronen10000{6, 200, 25, 120, 10000};
const TZustand Helium20{7, 20, 1, 8, 10000};
const TZustand Helium5{7, 5, 1, 8, 10000};
const TZustand Natrium{8, 20, 1, 8, 10000};
const TZustand Caesium{9, 20, 1, 8, 100000};
const TZustand Elektronen{3, 100, 100, 300, 10000};
const TZustand Blau100{3, 100, 100, 300, 10000, true, 100, 400};
const TZustand Blau50{3, 100, 100, 300, 10000, true, 50, 400};
const TZustand Rot100{3, 100, 100, 300, 10000, true, 100, 700};
const TZustand Gruen100{3, 100, 100, 300, 10000, true, 100, 500};

const TWert abstand_um = [](const TZustand& z, auto&) { return Streifenabstand_um(z); };
const TWert abstand_bins = [](const TZustand& z, auto&) { return Streifenabstand_bins(z); };
const TWert schirm_m = [](const TZustand& z, auto&) { return Schirmabstand_m(z); };
const TWert registriert = [](auto&, const TLaboraufbau& m) {
    return double(m.Versuch.Gewicht_registriert);
};
const TWert intensitaet = [](auto&, const TLaboraufbau& m) { return m.Lampe.Intensitaet; };
const TWert licht_nm = [](auto&, const TLaboraufbau& m) { return m.Lampe.Lichtwellenlaenge; };
const TWert halbes_licht_nm = [](auto&, const TLaboraufbau& m) {
    return m.Lampe.Lichtwellenlaenge / 2.0;
};
TWert Massenverhaeltnis(int typ, int zu, bool wurzel = false) {
    return [=](auto&, auto&) {
        const double q = Masse(typ) / Masse(zu);
        return wurzel ? std::sqrt(q) : q;
    };
}

std::vector<TSeitenzahlen> Seitenzahlen() {
    return {
        {162,
         Neutronen1000,
         {zEnergie, zBreite, zAbstand, zZoom},
         {{"1839-mal", Massenverhaeltnis(6, 3), 1838.5, 1839.5}}},
        {163,
         Neutronen1000,
         {zLambda, zEnergie},
         {{"43-mal", Massenverhaeltnis(6, 3, true), 42.5, 43.5}}},
        {165,
         Neutronen1000,
         {},
         {{"etwa 50 µm", abstand_um, 49, 51.5},
          {"L = 3 m", schirm_m, 2.95, 3.05},
          // At zoom 1000 the fringes are only a few pixels apart.
          {"kaum zu erkennen", abstand_bins, 8, 12}}},
        {167,
         Neutronen10000,
         {},
         {{"etwa 50 µm", abstand_um, 49, 51.5},
          // The first fringe beside the centre stands at the scale's mark: +-100 bins.
          {"Marke »50«", abstand_bins, 97, 104}}},
        {171, Helium20, {zEnergie, zBreite, zAbstand, zZoom}, {}},
        {172,
         Helium20,
         {zLambda, zEnergie},
         {{"7300-mal", Massenverhaeltnis(7, 3), 7250, 7350},
          {"1 km/s",
           [](auto&, const TLaboraufbau& m) {
               const double e = m.Quelle.Energie * double(m.Quelle.Energiejoule);
               return std::sqrt(2 * e / double(m.Quelle.Masse)) / 1000;
           },
           0.95, 1.05}}},
        {174,
         Helium20,
         {zLambda, zAbstand},
         {{"etwa 38 µm", abstand_um, 37.5, 38.5}, {"3 m", schirm_m, 2.95, 3.05}}},
        {175, Helium5, {zEnergie}, {}},
        {176, Helium5, {zLambda}, {}},
        {177,
         Helium5,
         {},
         {{"76 µm", abstand_um, 75.5, 76.5},
          {"doppelt so groß",
           [](auto&, const TLaboraufbau& m) {
               TLaboraufbau he20;
               Einstellen(he20, Helium20);
               return double(m.Quelle.Wellenlaenge) / double(he20.Quelle.Wellenlaenge);
           },
           1.99, 2.01}}},
        // 11.5 was once "fast zwölfmal".
        {178, Natrium, {zEnergie}, {{"11,5-mal", Massenverhaeltnis(8, 7), 11.45, 11.55}}},
        {179, Natrium, {zLambda}, {{"etwa 11 µm", abstand_um, 10.5, 11.5}}},
        {180,
         Caesium,
         {zLambda, zZoom},
         {{"fast dreimal", Massenverhaeltnis(9, 8), 2.7, 3.0},
          {"knapp 7 µm", abstand_um, 6.3, 7.0}}},
        // Well apart at zoom 100000: more than 100 bins.
        {181, Caesium, {}, {{"gut trennen", abstand_bins, 100, 196}}},
        {272, Elektronen, {zEnergie, zBreite, zAbstand, zZoom}, {}},
        {274, Elektronen, {}, {{"etwa 39 µm", abstand_um, 38.5, 39.5}}},
        {275,
         Blau100,
         {},
         {{"100 %", intensitaet, 100, 100},
          {"400 nm", licht_nm, 400, 400},
          {"jedes Elektron", registriert, 1, 1}}},
        {277, Blau100, {}, {{"verschwunden", registriert, 1, 1}}},
        {279,
         Blau50,
         {},
         {{"50 %", intensitaet, 50, 50}, {"jedes zweite Elektron", registriert, 0.5, 0.5}}},
        {280, Blau50, {}, {{"jedes zweite Elektron", registriert, 0.5, 0.5}}},
        {281, Blau50, {}, {{"nicht mehr leer", registriert, 0.5, 0.5}}},
        {282, Rot100, {}, {{"100 %", intensitaet, 100, 100}, {"700 nm", licht_nm, 700, 700}}},
        {302,
         Rot100,
         {zAbstand},
         {{"350 nm", halbes_licht_nm, 350, 350},
          // Every electron scatters a photon, none of which tells the way.
          {"Streifen sind zurück", registriert, 0, 0}}},
        {303,
         Gruen100,
         {},
         {{"500 nm", licht_nm, 500, 500},
          {"250 nm", halbes_licht_nm, 250, 250},
          {"200 nm",
           [](auto&, const TLaboraufbau& m) {
               return m.Blende.Spaltabstand - m.Blende.Spaltbreite;
           },
           200, 200}}},
        {304, Gruen100, {}, {{"nur bei einem Teil", registriert, 0.1, 0.9}}},
        {305, Gruen100, {}, {{"schwächer", registriert, 0.1, 0.9}}},
    };
}

TEST_F(SeitenQuantenB, QuotedNumbersAgreeWithTheLaboratory) {
    for (const TSeitenzahlen& s : Seitenzahlen()) {
        Zeigen(s.seite);
        const std::string& t = assi.Kommentar_text;
        TLaboraufbau m;
        Einstellen(m, s.zustand);
        const std::vector<std::string> anzeige = Anzeigetexte(m);
        for (int i : s.anzeigen)
            EXPECT_NE(t.find(anzeige[size_t(i)]), std::string::npos)
                << "Seite " << s.seite << " should quote \"" << anzeige[size_t(i)] << "\":\n"
                << t;
        for (const TZitat& z : s.zitate) {
            EXPECT_NE(t.find(z.text), std::string::npos)
                << "Seite " << s.seite << " lacks \"" << z.text << "\":\n"
                << t;
            const double w = z.wert(s.zustand, m);
            EXPECT_GE(w, z.von) << "Seite " << s.seite << ", " << z.text;
            EXPECT_LE(w, z.bis) << "Seite " << s.seite << ", " << z.text;
        }
    }
}

TEST(SchirmQuantenB, TheScreenLiesThreeMetresBehindTheAperture) {
    // The pattern of every set-up of the three chapters gives the same distance.
    for (const TZustand& z : {Neutronen1000, Helium20, Helium5, Natrium, Caesium, Elektronen})
        EXPECT_NEAR(Schirmabstand_m(z), 3.0, 0.03) << int(z.typ);
    // The scale: 50 µm at the mark of zoom 10000, 0.5 mm at zoom 1000.
    TLaboraufbau m;
    EXPECT_DOUBLE_EQ(Mikrometer_pro_Bin(m.Schirm), 0.5);
    m.Schirm.Zoom_setzen(1000);
    EXPECT_DOUBLE_EQ(Mikrometer_pro_Bin(m.Schirm), 5.0);
}

TEST(SchirmQuantenB, HeavierAtomsNeedALargerZoom) {
    // At 20 meV and the same slits the spacing shrinks with the mass: helium, sodium molecules,
    // caesium; every pattern is visible at the zoom the chapter uses.
    const double he = Streifenabstand_um(Helium20);
    const double na = Streifenabstand_um(Natrium);
    const double cs = Streifenabstand_um(Caesium);
    EXPECT_GT(he, na);
    EXPECT_GT(na, cs);
    // λ = h / sqrt(2 m E): the spacing goes with 1/sqrt(m).
    EXPECT_NEAR(he / cs, std::sqrt(Masse(9) / Masse(7)), 0.15);
    // Caesium at zoom 10000 would give fringes only 13 bins apart.
    TZustand cs10000 = Caesium;
    cs10000.zoom = 10000;
    EXPECT_LT(Streifenabstand_bins(cs10000), 15);
    for (const TZustand& z : {Neutronen1000, Neutronen10000, Helium20, Helium5, Natrium, Caesium,
                              Elektronen, Blau100, Rot100}) {
        TLaboraufbau m;
        Einstellen(m, z);
        EXPECT_FALSE(m.Versuch.Zoomhinweis) << int(z.typ) << " at " << z.zoom;
    }
}

TEST(SchirmQuantenB, TheLampResolvesTheSlitsUpToSixHundredNanometres) {
    // Electrons at 100 nm / 300 nm: the gap of 200 nm is resolved by half a wavelength of up to
    // 200 nm; beyond half a wavelength of 300 nm nothing is resolved.
    const std::map<int32_t, double> erwartet = {{380, 1.0}, {400, 1.0}, {500, 0.5}, {550, 0.25},
                                                {600, 0.0}, {700, 0.0}, {780, 0.0}};
    for (const auto& [nm, f] : erwartet) {
        TZustand z = Blau100;
        z.wellenlaenge = nm;
        TLaboraufbau m;
        Einstellen(m, z);
        EXPECT_NEAR(m.Versuch.Gewicht_registriert, f, 1e-6) << nm;
        EXPECT_NEAR(m.Versuch.Gewicht_interferenz, 1.0 - f, 1e-6) << nm;
    }
}

// ------------------------------------------------------------------------------ the walk

// The walks take the items by number, as the laboratory window's scripted user does: the
// particle type before the values that depend on it, the slit distance before the width, so
// that the scroll bars never pull each other off their targets.
class GangQuantenB : public SeitenQuantenB {
protected:
    GangQuantenB() {
        folge.clear();
        ziel_erreicht_pruefen = true;
    }

    // Hits per bin in the centre of the screen and around the first zeros of the fringes (at
    // +-`null` bins), each window 13 bins wide: interference leaves the zeros nearly empty.
    double Nullstellen_zu_Mitte(int null) const {
        const auto& h = lab.Versuch.Histogramm;
        double mitte = 0, rand = 0;
        for (int x = -6; x <= 6; ++x) {
            mitte += h[size_t(200 + x)];
            rand += h[size_t(200 + null + x)] + h[size_t(200 - null + x)];
        }
        return (rand / 26) / std::max(1.0, mitte / 13);
    }
};

TEST_F(GangQuantenB, ChapterNeutronsFromTheMenuToItsTickAndOnToTheAtoms) {
    kurs.Kapitel_waehlen(8);
    EXPECT_EQ(Gehen(168), Bereich(162, 168));
    EXPECT_TRUE(assi.Kapitel_erledigt(8));
    // Neutrons of 200 µeV at 25 µm / 120 µm, seen at zoom 10000.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 6);
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "2 nm");
    EXPECT_EQ(lab.Blende.Spaltbreite, 25);
    EXPECT_EQ(lab.Blende.Spaltabstand, 120);
    EXPECT_EQ(lab.Blende.Einheit, " µm");
    EXPECT_EQ(lab.Schirm.Zoom, 10000);
    EXPECT_FALSE(lab.Lampe.An);
    // 500 hits of page 166 show fringes: around the first zeros (+-51 bins) few neutrons land.
    EXPECT_LT(Nullstellen_zu_Mitte(51), 0.25);

    // Ja: the atoms come next.
    EXPECT_EQ(Gehen(171, {{168, true}}), (std::vector<int>{168, 169, 171}));
    EXPECT_EQ(Gehen(177), Bereich(171, 177));
    EXPECT_TRUE(assi.Kapitel_erledigt(9));
}

TEST_F(GangQuantenB, ChapterNeutronsWithNeinLeadsToTheProperties) {
    // From balls at zoom 1 with the lamp taken off the bench.
    lab.Versuch.Teilchentyp_setzen(0);
    fenster.Lampe_unterdruecken_umschalten();
    kurs.Kapitel_waehlen(8);
    EXPECT_EQ(Gehen(168), Bereich(162, 168));
    EXPECT_EQ(Gehen(169, {{168, false}}), (std::vector<int>{168, 169}));
    EXPECT_EQ(assi.Dialognummer, 200);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Verlauf->Nummer, 201);
    EXPECT_FALSE(assi.Kapitel_erledigt(9));
}

TEST_F(GangQuantenB, ChapterAtomsFromTheMenuThroughTheHeavyAtomsToTheProperties) {
    // From electrons at zoom 1 with slit 2 closed and auto-clear off.
    lab.Schirm.Zoom_setzen(1);
    lab.Blende.Spalt_setzen(2, false);
    lab.Schirm.Autoloeschen = false;
    kurs.Kapitel_waehlen(9);
    double he_null_mitte = 0;
    EXPECT_EQ(Gehen(177, {},
                    [&](int seite) {
                        // Helium after 500 hits: fringes 76 bins apart, zeros at +-38.
                        if (seite == 174) he_null_mitte = Nullstellen_zu_Mitte(38);
                    }),
              Bereich(171, 177));
    EXPECT_TRUE(assi.Kapitel_erledigt(9));
    EXPECT_LT(he_null_mitte, 0.25);
    EXPECT_EQ(lab.Quelle.Teilchentyp, 7);
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "203 pm");
    EXPECT_TRUE(lab.Blende.Spalt1_offen && lab.Blende.Spalt2_offen);
    EXPECT_TRUE(lab.Schirm.Autoloeschen);

    EXPECT_EQ(Gehen(182), Bereich(177, 182));
    // Caesium at 20 meV, seen at zoom 100000; the slits stayed 1 µm / 8 µm.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 9);
    EXPECT_EQ(lab.Quelle.Energie, 20);
    EXPECT_EQ(lab.Schirm.Zoom, 100000);
    EXPECT_EQ(lab.Blende.Spaltbreite, 1);
    EXPECT_EQ(lab.Blende.Spaltabstand, 8);
    EXPECT_GE(lab.Versuch.Schusszahl, 300);
    EXPECT_EQ(assi.Dialognummer, 200);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Verlauf->Nummer, 201);
}

TEST_F(GangQuantenB, ChapterReductionFromTheMenuToTheWithdrawal) {
    kurs.Kapitel_waehlen(11);
    std::map<int, double> null_mitte;
    std::map<int, float> registriert;
    std::vector<int> erwartet = Bereich(271, 282);
    for (int n : Bereich(301, 306))
        erwartet.push_back(n);
    EXPECT_EQ(Gehen(306, {},
                    [&](int seite) {
                        // Fringes of 78 bins at zoom 10000: zeros at +-39.
                        null_mitte[seite] = Nullstellen_zu_Mitte(39);
                        registriert[seite] = lab.Versuch.Gewicht_registriert;
                    }),
              erwartet);
    EXPECT_TRUE(assi.Kapitel_erledigt(11));
    EXPECT_EQ(assi.Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_FALSE(fenster.breit);

    // Without the lamp the zeros stay nearly empty; blue light at 100 % fills them (two single
    // slit patterns); red light of 700 nm tells nothing and the fringes are back.
    EXPECT_LT(null_mitte[274], 0.25);
    EXPECT_GT(null_mitte[277], 0.6);
    EXPECT_LT(null_mitte[302], 0.25);
    EXPECT_FLOAT_EQ(registriert[274], 0.0f);
    EXPECT_FLOAT_EQ(registriert[277], 1.0f);
    EXPECT_FLOAT_EQ(registriert[281], 0.5f);
    EXPECT_FLOAT_EQ(registriert[302], 0.0f);
    EXPECT_FLOAT_EQ(registriert[305], 0.5f);
    // The mixtures lie in between.
    EXPECT_GT(null_mitte[281], null_mitte[274]);
    EXPECT_LT(null_mitte[281], null_mitte[277]);
    EXPECT_GT(null_mitte[305], null_mitte[302]);
    EXPECT_TRUE(lab.Lampe.An);
    EXPECT_EQ(lab.Lampe.Lichtwellenlaenge, 500);
}

TEST_F(GangQuantenB, ChapterReductionFromPhotonsWithTheLampTakenOffTheBench) {
    // Photons make the lamp unusable and the menu took it off the bench: page 271 puts it back,
    // electrons make it usable again.
    lab.Versuch.Teilchentyp_setzen(2);
    fenster.Lampe_unterdruecken_umschalten();
    ASSERT_FALSE(lab.Lampe.Verfuegbar);
    kurs.Kapitel_waehlen(11);
    EXPECT_EQ(Gehen(277), Bereich(271, 277));
    EXPECT_FALSE(fenster.unterdrueckt);
    EXPECT_TRUE(lab.Lampe.An);
    EXPECT_EQ(lab.Quelle.Teilchentyp, 3);
    EXPECT_EQ(lab.Blende.Spaltbreite, 100);
    EXPECT_EQ(lab.Blende.Spaltabstand, 300);
}

TEST_F(GangQuantenB, ChapterReductionWithTheLampAlreadyOnStartsWithoutIt) {
    // A reset experiment has the lamp off; reached by weiter from elsewhere the lamp may shine:
    // page 272 asks for it off.
    lab.Versuch.Teilchentyp_setzen(3);
    lab.Lampe.Schalten(true);
    Zeigen(272);
    EXPECT_TRUE(assi.Aufgaben.Enthaelt(aLampeSchalter));
    EXPECT_EQ(Gehen(274), Bereich(272, 274));
    EXPECT_FALSE(lab.Lampe.An);
}

} // namespace
