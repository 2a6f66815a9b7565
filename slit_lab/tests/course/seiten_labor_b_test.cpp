// The course chapters Blende (51..53), Lampe (61..64) and Schirm (71..87, 91..100) and the help
// entries on aperture, lamp and screen (1051..1098): which pages exist, where they jump, the
// tasks of pages 52, 85 and 93, targets that the panels can reach for the particle type asked
// for, chapters marked done, the help's return, and the length of every text in the speech
// bubble. A walk through the three chapters fulfils each task on the model the way the panels
// do (asking the assistant first, then booking the change) and lets the assistant turn the
// pages by itself.

#include "course/Kurs.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Teilchenkatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------------------------ the page list

std::vector<int> Bereich(int a, int b) {
    std::vector<int> v;
    for (int n = a; n <= b; ++n)
        v.push_back(n);
    return v;
}

std::vector<int> Kursseiten() {
    std::vector<int> v;
    for (auto teil : {Bereich(51, 53), Bereich(61, 64), Bereich(71, 87), Bereich(91, 100)})
        v.insert(v.end(), teil.begin(), teil.end());
    return v;
}

std::vector<int> Hilfeseiten() {
    std::vector<int> v = {1051, 1052};
    for (auto teil :
         {Bereich(1061, 1064), Bereich(1071, 1072), Bereich(1074, 1083), Bereich(1091, 1098)})
        v.insert(v.end(), teil.begin(), teil.end());
    return v;
}

// Pages reached by a Ja/Nein click: the page branches on the answer.
const std::set<int> Antwortseiten = {85, 93};

// ------------------------------------------------------------------------------ bubble text

// Advance widths of Liberation Sans (metric-compatible with Arial), in 1/1000 em.
int Zeichenbreite(char32_t c) {
    static const std::map<char32_t, int> breiten = [] {
        std::map<char32_t, int> m;
        const char* ascii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                            "abcdefghijklmnopqrstuvwxyz{|}~";
        const int w[] = {278, 278, 355, 556, 556,  889, 667, 191, 333, 333, 389, 584, 278, 333,
                         278, 278, 556, 556, 556,  556, 556, 556, 556, 556, 556, 556, 278, 278,
                         584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278,
                         500, 667, 556, 833, 722,  778, 667, 778, 722, 667, 611, 722, 667, 944,
                         667, 667, 611, 278, 278,  278, 469, 556, 333, 556, 556, 500, 556, 556,
                         278, 556, 556, 222, 222,  500, 222, 833, 556, 556, 556, 556, 333, 500,
                         278, 556, 500, 722, 500,  500, 500, 334, 260, 334, 584};
        for (int i = 0; ascii[i]; ++i)
            m[char32_t(ascii[i])] = w[i];
        for (char32_t u : {U'ä', U'ö', U'ü', U'»', U'«', U'–'})
            m[u] = 556;
        m[U'Ä'] = 667;
        m[U'Ö'] = 778;
        m[U'Ü'] = 722;
        m[U'ß'] = 611;
        m[U'µ'] = 577;
        return m;
    }();
    const auto i = breiten.find(c);
    return i == breiten.end() ? 1000 : i->second;
}

std::u32string Dekodieren(const std::string& s) {
    std::u32string u;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t z = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            z = (z << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        u.push_back(z);
        i += size_t(n);
    }
    return u;
}

// Width in pixels of a text at 13 px.
double Breite(const std::u32string& t) {
    double w = 0;
    for (char32_t c : t)
        w += Zeichenbreite(c) * 13.0 / 1000.0;
    return w;
}

// The memo is 357 px wide with a margin of 2 px each side; a few pixels more are kept free for
// the vertical scroll bar's edge. Seven lines of 15 px fit into its 112 px.
constexpr double Zeilenbreite = 345;
constexpr int Zeilen_max = 7;

// Lines the memo needs for the bubble's text: words wrapped greedily, "\r\n" breaks the line.
int Zeilen(const std::string& text) {
    int zeilen = 0;
    std::string rest = text;
    std::vector<std::string> absaetze;
    for (size_t p; (p = rest.find("\r\n")) != std::string::npos; rest.erase(0, p + 2))
        absaetze.push_back(rest.substr(0, p));
    absaetze.push_back(rest);
    // A break at the very end opens no visible line.
    if (absaetze.back().find_first_not_of(' ') == std::string::npos) absaetze.pop_back();
    for (const std::string& a : absaetze) {
        std::istringstream woerter(a);
        std::u32string zeile;
        int n = 1;
        for (std::string w; woerter >> w;) {
            const std::u32string wort = Dekodieren(w);
            const std::u32string probe = zeile.empty() ? wort : zeile + U" " + wort;
            if (!zeile.empty() && Breite(probe) > Zeilenbreite) {
                ++n;
                zeile = wort;
            } else {
                zeile = probe;
            }
        }
        zeilen += n;
    }
    return zeilen;
}

// Words of the page's own text (the assistant's "das paßt ja schon" and the help's closing line
// are not the author's).
int Woerter(std::string text) {
    for (const char* fremd :
         {"Ach so, das paßt ja schon. Dann bitte weiter...", "Ende des Hilfeeintrags"}) {
        const size_t p = text.find(fremd);
        if (p != std::string::npos) text.erase(p, std::string(fremd).size());
    }
    std::istringstream s(text);
    int n = 0;
    for (std::string w; s >> w;)
        if (w != "-") ++n;
    return n;
}

// ------------------------------------------------------------------------------ fixture

// The assistant's panel: visible, with the device panel windows that the walk opens.
struct TTestanzeige : TAssiAnzeige {
    int offen = -1; // window item of the open device panel (one at a time)
    bool Panel_sichtbar() const override { return true; }
    bool Bedienfenster_sichtbar(int item) const override { return item == offen; }
};

// The window's part of the course: the source switch as its panel does it, and the menu entry
// "&Lampe unterdrücken".
struct TTestfenster : TKursfenster {
    TLaboraufbau& lab;
    TAssi& assi;
    bool unterdrueckt = false;
    TTestfenster(TLaboraufbau& l, TAssi& a) : lab(l), assi(a) {}

    bool Lampe_unterdrueckt() const override { return unterdrueckt; }
    void Lampe_unterdruecken_umschalten() override {
        if (unterdrueckt) {
            lab.Lampe.Vorhanden = true;
            if (lab.Quelle.Teilchentyp > 2) lab.Lampe.Verfuegbar = true;
        } else {
            if (lab.Lampe.An) lab.Lampe.Schalten(false);
            lab.Lampe.Vorhanden = lab.Lampe.Verfuegbar = false;
        }
        unterdrueckt = !unterdrueckt;
    }
    void Quelle_umschalten() override {
        if (!assi.Erlaubt(aQuelleSchalter)) return;
        lab.Quelle.Schalten(!lab.Quelle.An);
        if (assi.Beobachtet(aMehrTreffer) &&
            uint32_t(lab.Versuch.Schusszahl) >= assi.Soll.SollTreffer)
            assi.Aufgabe_entfernen(aMehrTreffer);
        lab.Kurs_buchen(aQuelleSchalter, assi.Soll_erreicht(aQuelleSchalter, lab.Quelle.An));
    }
};

// Resets the program-wide state before the assistant reads it.
struct TProgrammstart {
    TProgrammzustand alt = Programm();
    TProgrammstart() {
        Programm() = TProgrammzustand{};
        Programm().Benutzername = "Eva";
    }
    ~TProgrammstart() { Programm() = alt; }
};

class SeitenLaborB : public ::testing::Test {
protected:
    SeitenLaborB() {
        lab.Kurs_setzen(&assi);
        assi.Anzeige_setzen(&anzeige);
        assi.Weiter = [this] { kurs.Assi_weiterClick(); };
        kurs.Fenster_setzen(&fenster);
        lab.Versuch.Zufall.seed(4711);
    }
    ~SeitenLaborB() override {
        lab.Kurs_setzen(nullptr);
        assi.Anzeige_setzen(nullptr);
    }

    // Shows page n as the click that leads to it would: weiter, or the answer Ja / Nein.
    void Zeigen(int n, std::optional<bool> antwort = std::nullopt) {
        assi.Dialognummer = n - 1;
        if (!antwort)
            kurs.Assi_weiterClick();
        else if (*antwort)
            kurs.assi_jaClick();
        else
            kurs.assi_neinClick();
    }

    // The page on screen (a jumping page has set the number to its target - 1 already).
    int Seite() const { return TKurs::Naechste_Seite(assi.Verlauf->Nummer); }

    TProgrammstart start;
    TLaboraufbau lab;
    TAssi assi{lab};
    TKurs kurs{lab, assi};
    TTestanzeige anzeige;
    TTestfenster fenster{lab, assi};
};

// Every way a page of the range can be shown: by weiter, or by Ja and by Nein.
std::vector<std::pair<int, std::optional<bool>>> Alle_Aufrufe() {
    std::vector<std::pair<int, std::optional<bool>>> v;
    std::vector<int> alle = Kursseiten();
    for (int n : Hilfeseiten())
        alle.push_back(n);
    for (int n : alle) {
        if (Antwortseiten.count(n)) {
            v.push_back({n, true});
            v.push_back({n, false});
        } else {
            v.push_back({n, std::nullopt});
        }
    }
    return v;
}

std::string Name(int n, std::optional<bool> a) {
    return "Seite " + std::to_string(n) + (a ? (*a ? " (Ja)" : " (Nein)") : "");
}

// ------------------------------------------------------------------------------ the table

TEST_F(SeitenLaborB, EveryPageOfTheRangeExistsAndNoOther) {
    std::vector<int> erwartet = Kursseiten();
    for (int n : Hilfeseiten())
        erwartet.push_back(n);
    for (int n : erwartet)
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;

    std::vector<int> tabelle;
    for (auto teil : {Seiten_Labor_b(), Seiten_Hilfe_b()})
        for (const TKursseite& s : teil) {
            ASSERT_NE(s.Seite, nullptr) << s.Nummer;
            tabelle.push_back(s.Nummer);
        }
    EXPECT_TRUE(std::is_sorted(tabelle.begin(), tabelle.end()));
    EXPECT_EQ(tabelle, erwartet);
    // The screen's help has no page 1073, the chapter Schirm none between 88 and 90.
    for (int n : {1073, 88, 89, 90, 54, 65, 101})
        EXPECT_EQ(std::count(tabelle.begin(), tabelle.end(), n), 0) << n;
}

TEST_F(SeitenLaborB, JumpsLandOnExistingPages) {
    // Page -> the number it leaves (the next weiter shows that number + 1, skipping upwards).
    const std::map<std::string, int> spruenge = {
        {"Seite 53", 60},        {"Seite 64", 70},     {"Seite 85 (Nein)", 90},
        {"Seite 93 (Nein)", 99}, {"Seite 1052", 1299}, {"Seite 1064", 1299},
        {"Seite 1083", 1299},    {"Seite 1098", 1299},
    };
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        Zeigen(n, antwort);
        const auto j = spruenge.find(name);
        const int erwartet = j == spruenge.end() ? n : j->second;
        EXPECT_EQ(assi.Dialognummer, erwartet) << name;
        EXPECT_TRUE(TKurs::Seite_vorhanden(assi.Dialognummer + 1) || assi.Dialognummer == n)
            << name;
    }
    // The last page of the chapter Schirm leads into the next chapter's first page.
    Zeigen(100);
    EXPECT_EQ(assi.Dialognummer + 1, TKurs::Kapiteleingang(6) + 1);
    // And the chapter Blende ends where the chapter Lampe begins, Lampe where Schirm begins.
    EXPECT_EQ(60, TKurs::Kapiteleingang(4));
    EXPECT_EQ(70, TKurs::Kapiteleingang(5));
}

// ------------------------------------------------------------------------------ fixed pages

TEST_F(SeitenLaborB, Page52AsksForASpraySlitPairAndWarnsOfTheWrongType) {
    Zeigen(52);
    const TAufgabenmenge beobachtet{aTeiltyp,      aSpalt1,      aSpalt2,
                                    aSpaltabstand, aSpaltbreite, aAutoloeschen};
    EXPECT_EQ(assi.Beobachtete, beobachtet);
    EXPECT_EQ(assi.Aufgaben - beobachtet, (TAufgabenmenge{aBedienfensterBlende_frei}));
    EXPECT_EQ(assi.Soll.SollTeiltyp, 1);
    EXPECT_TRUE(assi.Soll.SollSpalt1);
    EXPECT_TRUE(assi.Soll.SollSpalt2);
    EXPECT_EQ(assi.Soll.SollSpaltabstand, 25);
    EXPECT_EQ(assi.Soll.SollSpaltbreite, 5);
    EXPECT_TRUE(assi.Soll.SollAutoloeschen);
    // Electrons at 600/700 nm: type, width and distance are still to do, the slits are open.
    EXPECT_EQ(assi.Aufgaben,
              (TAufgabenmenge{aBedienfensterBlende_frei, aTeiltyp, aSpaltabstand, aSpaltbreite}));
    const std::string warnung =
        "Vorsicht: Bei falschem Quellentyp kann es Ärger mit den einstellbaren Spaltmaßen geben!";
    EXPECT_NE(assi.Kommentar_text.find(warnung), std::string::npos);
    EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv);

    // With spray chosen already there is no warning.
    lab.Versuch.Teilchentyp_setzen(1);
    Zeigen(52);
    EXPECT_EQ(assi.Kommentar_text.find(warnung), std::string::npos);
    EXPECT_EQ(assi.Aufgaben,
              (TAufgabenmenge{aBedienfensterBlende_frei, aSpaltabstand, aSpaltbreite}));
}

TEST_F(SeitenLaborB, Page52SaysAtOnceWhenEverythingFitsAlready) {
    lab.Versuch.Teilchentyp_setzen(1);
    lab.Blende.Spaltbreite_setzen(5);
    lab.Blende.Spaltabstand_setzen(25);
    Zeigen(52);
    EXPECT_NE(assi.Kommentar_text.find("Ach so, das paßt ja schon."), std::string::npos);
    EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv);
    EXPECT_EQ(assi.Dialognummer, 52);
}

TEST_F(SeitenLaborB, Page85JaAsksForProtonsWithTheTheoryCurve) {
    Zeigen(85, true);
    const TAufgabenmenge beobachtet{aTeiltyp,          aSpalt1,      aSpalt2,
                                    aSpaltabstand,     aSpaltbreite, aTheoVerlauf,
                                    aSchirmauswertung, aZoomfaktor,  aAutoloeschen};
    EXPECT_EQ(assi.Beobachtete, beobachtet);
    EXPECT_EQ(assi.Aufgaben - beobachtet,
              (TAufgabenmenge{aBedienfensterQuelle_frei, aBedienfensterBlende_frei,
                              aBedienfensterSchirm_frei}));
    const TSollwerte& s = assi.Soll;
    EXPECT_EQ(s.SollTeiltyp, 5);
    EXPECT_TRUE(s.SollSpalt1 && s.SollSpalt2);
    EXPECT_EQ(s.SollSpaltbreite, 50);
    EXPECT_EQ(s.SollSpaltabstand, 100);
    EXPECT_TRUE(s.SollTheorie);
    EXPECT_FALSE(s.SollAuswertung);
    EXPECT_EQ(s.SollZoom, 10000);
    EXPECT_TRUE(s.SollAutoloeschen);
    EXPECT_EQ(assi.Dialognummer, 85);
}

TEST_F(SeitenLaborB, Page85NeinSkipsTheExample) {
    Zeigen(85, false);
    EXPECT_EQ(assi.Dialognummer, 90);
    EXPECT_TRUE(assi.Beobachtete.Leer());
    EXPECT_TRUE(assi.Aufgaben.Leer());
    EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv);
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 91);
}

TEST_F(SeitenLaborB, Page93JaWaitsForAThousandHits) {
    Zeigen(93, true);
    EXPECT_EQ(assi.Beobachtete, (TAufgabenmenge{aMehrTreffer}));
    EXPECT_EQ(assi.Aufgaben,
              (TAufgabenmenge{aQuelleSchalter_frei, aTheoVerlauf_frei, aMehrTreffer}));
    EXPECT_TRUE(assi.Soll.SollQuelleAn);
    EXPECT_EQ(assi.Soll.SollTreffer, 1000u);
    EXPECT_FALSE(assi.Soll.SollLeer);
    EXPECT_FALSE(assi.Kapitel_erledigt(5));
    EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv);
    // Only the source switch and the theory curve are permitted.
    EXPECT_TRUE(assi.Erlaubt(aQuelleSchalter));
    EXPECT_TRUE(assi.Erlaubt(aTheoVerlauf));
    EXPECT_FALSE(assi.Erlaubt(aZoomfaktor));
    EXPECT_FALSE(assi.Erlaubt(aTeiltyp));
}

TEST_F(SeitenLaborB, Page93NeinEndsTheChapterAndLeadsToPage100) {
    Zeigen(93, false);
    EXPECT_TRUE(assi.Kapitel_erledigt(5));
    EXPECT_EQ(assi.Dialognummer, 99);
    EXPECT_TRUE(assi.Beobachtete.Leer());
    kurs.Assi_weiterClick();
    EXPECT_EQ(assi.Dialognummer, 100);
    EXPECT_EQ(assi.Dialognummer + 1, 101);
}

TEST_F(SeitenLaborB, ChaptersAreDoneOnTheirLastPagesOnly) {
    for (int n : Kursseiten()) {
        if (Antwortseiten.count(n)) continue;
        TAssi frisch(lab);
        assi.Kapitel_Labor = frisch.Kapitel_Labor;
        Zeigen(n);
        const std::map<int, int> fertig = {{53, 3}, {64, 4}, {100, 5}};
        for (int k = 0; k < 12; ++k) {
            const auto f = fertig.find(n);
            EXPECT_EQ(assi.Kapitel_erledigt(k), f != fertig.end() && f->second == k)
                << "Seite " << n << ", Kapitel " << k;
        }
    }
    assi.Kapitel_Labor = TAssi(lab).Kapitel_Labor;
    Zeigen(93, true);
    EXPECT_FALSE(assi.Kapitel_erledigt(5));
}

// ------------------------------------------------------------------------------ targets

// The watched items' targets lie in the ranges of the particle type the page asks for (or of
// the current type when it asks for none), on entries of the screen panel's zoom list, on the
// scroll bars of the lamp, and they ask for the lamp only where the type may use it.
void Ziele_pruefen(const TAssi& assi, const TLaboraufbau& lab, const std::string& name) {
    const TAufgabenmenge& b = assi.Beobachtete;
    const TSollwerte& s = assi.Soll;
    if (b.Enthaelt(aTeiltyp)) {
        ASSERT_LT(s.SollTeiltyp, Teilchentypen) << name;
    }
    const int typ = b.Enthaelt(aTeiltyp) ? s.SollTeiltyp : lab.Quelle.Teilchentyp;
    const TTeilchen& t = Teilchenkatalog()[size_t(typ)];
    if (b.Enthaelt(aEnergie)) {
        EXPECT_GE(s.SollEnergie, 1) << name;
        EXPECT_LE(s.SollEnergie, 500) << name;
        EXPECT_TRUE(t.Quantenobjekt) << name << ": the energy bar is off for balls and spray";
    }
    if (b.Enthaelt(aSpaltbreite)) {
        EXPECT_GE(s.SollSpaltbreite, t.Breite_min) << name;
        EXPECT_LE(s.SollSpaltbreite, t.Breite_max) << name;
    }
    if (b.Enthaelt(aSpaltabstand)) {
        EXPECT_GE(s.SollSpaltabstand, t.Abstand_min) << name;
        EXPECT_LE(s.SollSpaltabstand, t.Abstand_max) << name;
    }
    if (b.Enthaelt(aSpaltbreite) && b.Enthaelt(aSpaltabstand)) {
        EXPECT_GE(s.SollSpaltabstand, s.SollSpaltbreite) << name;
    }
    if (b.Enthaelt(aSpalt1) && b.Enthaelt(aSpalt2)) {
        EXPECT_TRUE(s.SollSpalt1 || s.SollSpalt2) << name << ": one slit always stays open";
    }
    if (b.Enthaelt(aZoomfaktor)) {
        const std::set<int32_t> liste = {1, 10, 100, 1000, 10000, 100000};
        EXPECT_EQ(liste.count(s.SollZoom), 1u) << name;
        if (!t.Quantenobjekt) {
            EXPECT_EQ(s.SollZoom, 1) << name;
        }
    }
    if (b.Enthaelt(aLampeSchalter) && s.SollLampeAn) {
        EXPECT_TRUE(t.Lampe) << name;
    }
    if (b.Enthaelt(aLampenintensitaet)) {
        EXPECT_GE(s.SollIntensitaet, 1) << name;
        EXPECT_LE(s.SollIntensitaet, 100) << name;
        EXPECT_TRUE(t.Lampe) << name;
    }
    if (b.Enthaelt(aLampenwellenlaenge)) {
        EXPECT_GE(s.SollWellenlaenge, 380) << name;
        EXPECT_LE(s.SollWellenlaenge, 780) << name;
        EXPECT_TRUE(t.Lampe) << name;
    }
    if (b.Enthaelt(aMehrTreffer)) {
        EXPECT_GT(s.SollTreffer, 0u) << name;
        // Hits must not make "Löschen" pending while they are awaited.
        EXPECT_FALSE(s.SollLeer) << name;
        EXPECT_TRUE(s.SollQuelleAn) << name;
    }
}

TEST_F(SeitenLaborB, TargetsLieInTheRangesOfTheParticleType) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        Zeigen(n, antwort);
        Ziele_pruefen(assi, lab, Name(n, antwort));
    }
}

TEST_F(SeitenLaborB, ExplainingPagesSetNoTaskAndTaskPagesWaitForTheUser) {
    // Pages on which the user only reads (or, free, tries things) leave weiter enabled.
    const std::set<int> lesen = {51, 53, 64, 71, 78, 81, 83, 84, 87, 92, 100};
    for (int n : Kursseiten()) {
        if (Antwortseiten.count(n)) continue;
        Zeigen(n);
        if (lesen.count(n)) {
            EXPECT_TRUE(assi.Beobachtete.Leer()) << n;
            EXPECT_TRUE(assi.Nichts_offen()) << n;
            EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << n;
        } else {
            EXPECT_FALSE(assi.Beobachtete.Leer()) << n;
            EXPECT_FALSE(assi.Aufgaben.Enthaelt(aAllesFrei)) << n;
        }
    }
}

TEST_F(SeitenLaborB, HelpPagesLetTheUserTryAnythingWithoutAdvancing) {
    for (int n : Hilfeseiten()) {
        Zeigen(n);
        EXPECT_EQ(assi.Aufgaben, (TAufgabenmenge{aAllesFrei, aKeinAutoWeiter})) << n;
        EXPECT_TRUE(assi.Beobachtete.Leer()) << n;
        EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << n;
    }
}

// ------------------------------------------------------------------------------ help return

struct THilfeeintrag {
    int eingang;
    std::vector<int> seiten;
};

TEST_F(SeitenLaborB, EachHelpEntryRunsThroughAndReturnsToTheCoursePage) {
    const THilfeeintrag eintraege[] = {
        {1050, Bereich(1051, 1052)},
        {1060, Bereich(1061, 1064)},
        {1070, {1071, 1072, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083}},
        {1090, Bereich(1091, 1098)},
    };
    for (const THilfeeintrag& e : eintraege) {
        // The user reads page 81 of the course and opens the help.
        Zeigen(81);
        kurs.Hilfe_waehlen(e.eingang);
        std::vector<int> gesehen;
        for (int schritt = 0; schritt < 30 && assi.Dialognummer > 1000; ++schritt) {
            gesehen.push_back(assi.Dialognummer == 1299 ? Seite() : assi.Dialognummer);
            ASSERT_LE(Zeilen(assi.Kommentar_text), Zeilen_max) << gesehen.back();
            kurs.Assi_weiterClick();
        }
        EXPECT_EQ(gesehen, e.seiten) << e.eingang;
        ASSERT_TRUE(assi.Rueckkehr);
        EXPECT_EQ(assi.Rueckkehr->Nummer, 81) << e.eingang;
        // Back on page 81, which is shown again.
        EXPECT_EQ(assi.Dialognummer, 81) << e.eingang;
        EXPECT_NE(assi.Kommentar_text.find("Hilfsmittel"), std::string::npos) << e.eingang;
    }
}

TEST_F(SeitenLaborB, LastHelpPagesCloseTheEntry) {
    for (int n : {1052, 1064, 1083, 1098}) {
        Zeigen(n);
        EXPECT_EQ(assi.Dialognummer, 1299) << n;
        EXPECT_NE(assi.Kommentar_text.find("Ende des Hilfeeintrags"), std::string::npos) << n;
    }
}

// ------------------------------------------------------------------------------ the texts

TEST_F(SeitenLaborB, EveryTextStartsAFreshBubbleAndFitsIt) {
    for (const auto& [n, antwort] : Alle_Aufrufe()) {
        const std::string name = Name(n, antwort);
        assi.Kommentar_text = "ALTER TEXT";
        Zeigen(n, antwort);
        const std::string& t = assi.Kommentar_text;
        EXPECT_EQ(t.find("ALTER TEXT"), std::string::npos) << name << ": no #d";
        EXPECT_EQ(t.find('#'), std::string::npos) << name << ": markup left over";
        EXPECT_LE(Zeilen(t), Zeilen_max) << name << ":\n" << t;
        EXPECT_LE(Woerter(t), 46) << name << ":\n" << t;
        // A question ends the page; any other text ends with a full sentence.
        const size_t ende = t.find_last_not_of(' ');
        ASSERT_NE(ende, std::string::npos) << name;
        if (assi.Knoepfe.JaNein_sichtbar) {
            EXPECT_EQ(t[ende], '?') << name;
        } else if (assi.Dialognummer != 1299) {
            EXPECT_NE(std::string(".!").find(t[ende]), std::string::npos) << name << ":\n" << t;
        }
    }
}

TEST_F(SeitenLaborB, QuestionsStandOnThePagesBeforeTheAnswerPages) {
    for (int n : Antwortseiten) {
        Zeigen(n - 1);
        EXPECT_TRUE(assi.Knoepfe.JaNein_sichtbar) << n - 1;
    }
}

TEST(Bubbletext, CountsWrappedLinesAndBreaks) {
    EXPECT_EQ(Zeilen("kurz"), 1);
    EXPECT_EQ(Zeilen("eins\r\nzwei\r\n\r\ndrei"), 4);
    EXPECT_EQ(Zeilen("ende\r\n"), 1);
    // 60 "m" (833/1000 em) are 650 px: two lines; 28 of them (303 px) one.
    EXPECT_EQ(Zeilen(std::string(28, 'm')), 1);
    std::string lang;
    for (int i = 0; i < 10; ++i)
        lang += "Doppelspalt ";
    // "Doppelspalt" is about 69 px and a blank 4 px: four words a line.
    EXPECT_EQ(Zeilen(lang), 3);
    EXPECT_EQ(Woerter("#eins zwei - drei"), 3);
}

// ------------------------------------------------------------------------------ the walk

// Fulfils the pending items of the page on screen on the model, as the panels would: the
// panel's window is opened first (which the assistant must permit), the change is asked for,
// applied through the model's operations and booked; hits are fired until the page turns.
class Gang : public SeitenLaborB {
protected:
    // The window item of the device panel in which item k is changed (-1: the main window's
    // buttons, keys or the lab picture).
    static int Fenster_von(int k) {
        if (k == aTeiltyp || k == aEnergie) return aBedienfensterQuelle;
        if (k >= aSpalt1 && k <= aSpaltbreite) return aBedienfensterBlende;
        if (k == aLampenintensitaet || k == aLampenwellenlaenge) return aBedienfensterLampe;
        if (k >= aTheoVerlauf && k <= aFoto3Loeschen) return aBedienfensterSchirm;
        return -1;
    }

    // Opens a device panel; false when the page turned meanwhile (a watched window).
    bool Oeffnen(int fenster) {
        if (anzeige.offen == fenster) return true;
        const int seite = Seite();
        EXPECT_TRUE(assi.Erlaubt(fenster)) << "Seite " << seite << ", Fenster " << fenster;
        if (fenster == aBedienfensterLampe) {
            EXPECT_TRUE(lab.Lampe.Verfuegbar) << "Seite " << seite << ": lamp button disabled";
        }
        const int alt = anzeige.offen;
        anzeige.offen = fenster;
        if (alt >= 0 && assi.Beobachtet(alt)) assi.Aenderung_buchen(alt);
        if (assi.Beobachtet(fenster)) assi.Aenderung_buchen(fenster);
        return Seite() == seite;
    }

    void Verteilungen() {
        lab.Versuch.Verteilungen_berechnen();
        lab.Versuch.Versuch_loeschen();
    }

    // Books k, and first its coupled partner when that changed with it.
    void Buchen(int k, int partner = -1) {
        const int seite = Seite();
        if (partner >= 0) assi.Aenderung_buchen(partner);
        if (Seite() == seite) assi.Aenderung_buchen(k);
    }

    void Erfuellen(int k) {
        const int seite = Seite();
        const std::string wo = "Seite " + std::to_string(seite) + ", Aufgabe " + std::to_string(k);
        const TSollwerte& s = assi.Soll;
        const int panel = k == aBedienfensterQuelle || k == aBedienfensterBlende ||
                                  k == aBedienfensterLampe || k == aBedienfensterSchirm
                              ? k
                              : Fenster_von(k);
        if (panel >= 0 && !Oeffnen(panel)) return;
        if (panel == k) return;
        if (k != aMehrTreffer) {
            ASSERT_TRUE(assi.Erlaubt(k)) << wo;
        }
        Tschirm& schirm = lab.Schirm;
        switch (k) {
        case aQuelleSchalter:
            fenster.Quelle_umschalten();
            break;
        case aTeiltyp:
            lab.Versuch.Teilchentyp_setzen(s.SollTeiltyp);
            Buchen(k);
            break;
        case aEnergie:
            ASSERT_TRUE(lab.Quelle.Quantenobjekt) << wo << ": the energy bar is disabled";
            lab.Versuch.Energie_setzen(s.SollEnergie);
            Buchen(k);
            break;
        case aSpalt1:
        case aSpalt2: {
            const int andere = k == aSpalt1 ? aSpalt2 : aSpalt1;
            const bool vorher = k == aSpalt1 ? lab.Blende.Spalt2_offen : lab.Blende.Spalt1_offen;
            lab.Blende.Spalt_setzen(k == aSpalt1 ? 1 : 2,
                                    k == aSpalt1 ? s.SollSpalt1 : s.SollSpalt2);
            const bool nachher = k == aSpalt1 ? lab.Blende.Spalt2_offen : lab.Blende.Spalt1_offen;
            Verteilungen();
            Buchen(k, vorher != nachher ? andere : -1);
            break;
        }
        case aSpaltbreite:
        case aSpaltabstand: {
            Tblende& b = lab.Blende;
            const bool breite = k == aSpaltbreite;
            const int32_t ziel = breite ? s.SollSpaltbreite : s.SollSpaltabstand;
            ASSERT_GE(ziel, breite ? b.Breite_min : b.Abstand_min) << wo;
            ASSERT_LE(ziel, breite ? b.Breite_max : b.Abstand_max) << wo;
            const int32_t partner_vorher = breite ? b.Spaltabstand : b.Spaltbreite;
            if (breite)
                b.Spaltbreite_setzen(ziel);
            else
                b.Spaltabstand_setzen(ziel);
            ASSERT_EQ(breite ? b.Spaltbreite : b.Spaltabstand, ziel) << wo;
            b.Spalte_setzen();
            Verteilungen();
            const int32_t partner_nachher = breite ? b.Spaltabstand : b.Spaltbreite;
            Buchen(k, partner_vorher != partner_nachher ? (breite ? aSpaltabstand : aSpaltbreite)
                                                        : -1);
            break;
        }
        case aLampeSchalter:
            if (s.SollLampeAn) {
                ASSERT_TRUE(lab.Lampe.Verfuegbar) << wo;
            }
            // The lamp books itself when watched.
            ASSERT_TRUE(lab.Lampe.Schalten(s.SollLampeAn)) << wo;
            break;
        case aLampenintensitaet:
            lab.Lampe.Intensitaet_setzen(s.SollIntensitaet);
            Buchen(k);
            break;
        case aLampenwellenlaenge:
            lab.Lampe.Lichtwellenlaenge_setzen(s.SollWellenlaenge);
            Buchen(k);
            break;
        case aTheoVerlauf:
            ASSERT_FALSE(schirm.Fotostreifen_zeigen && schirm.Auswertung_zeigen)
                << wo << ": the theory box is disabled";
            schirm.Theorie_setzen(s.SollTheorie);
            Buchen(k);
            break;
        case aSchirmauswertung:
            ASSERT_FALSE(schirm.Fotostreifen_zeigen) << wo << ": the evaluation box is disabled";
            schirm.Auswertung_setzen(s.SollAuswertung);
            Buchen(k);
            break;
        case aZoomfaktor:
            ASSERT_TRUE(schirm.Zoom_setzen(s.SollZoom)) << wo;
            Buchen(k);
            break;
        case aFotoarchiv:
            schirm.Fotostreifen_setzen(s.SollFotoarchiv);
            Buchen(k);
            break;
        case aFotolegende:
            ASSERT_TRUE(schirm.Fotostreifen_zeigen) << wo << ": the legend box is disabled";
            schirm.Legende_setzen(s.SollFotolegende);
            Buchen(k);
            break;
        case aAutoloeschen:
            schirm.Autoloeschen = s.SollAutoloeschen;
            Buchen(k);
            break;
        case aFoto1:
        case aFoto2:
        case aFoto3: {
            const int nr = k - aFoto1 + 1;
            // A photo is asked for only where its strip holds hits.
            EXPECT_GT(lab.Versuch.Trefferzahl[size_t(nr)], 0) << wo;
            schirm.Foto_machen(nr);
            Buchen(k);
            break;
        }
        case aFoto1Loeschen:
        case aFoto2Loeschen:
        case aFoto3Loeschen:
            schirm.Foto_loeschen(k - aFoto1Loeschen + 1);
            Buchen(k);
            break;
        case aLoeschen: {
            const bool auto_an = schirm.Autoloeschen;
            schirm.Autoloeschen = true;
            lab.Versuch.Versuch_loeschen();
            schirm.Autoloeschen = auto_an;
            Buchen(k);
            break;
        }
        case aMehrTreffer: {
            if (!lab.Quelle.An) {
                ASSERT_FALSE(lab.Versuch.Zoomhinweis) << wo << ": the source cannot start";
                fenster.Quelle_umschalten();
                ASSERT_TRUE(lab.Quelle.An) << wo;
                if (Seite() != seite) return;
            }
            for (int i = 0; i < 5000 && Seite() == seite; ++i)
                lab.Versuch.Schuss();
            EXPECT_GE(uint32_t(lab.Versuch.Schusszahl), s.SollTreffer) << wo;
            break;
        }
        default:
            FAIL() << wo << ": no panel changes this item";
        }
    }

    // Items in the order a user would take them: the particle type before the values that
    // depend on it, the hits last.
    static int Naechstes(TAufgabenmenge offen) {
        static const int folge[] = {aBedienfensterQuelle,
                                    aBedienfensterBlende,
                                    aBedienfensterLampe,
                                    aBedienfensterSchirm,
                                    aTeiltyp,
                                    aEnergie,
                                    aSpalt1,
                                    aSpalt2,
                                    aSpaltbreite,
                                    aSpaltabstand,
                                    aZoomfaktor,
                                    aLampeSchalter,
                                    aLampenintensitaet,
                                    aLampenwellenlaenge,
                                    aAutoloeschen,
                                    aTheoVerlauf,
                                    aSchirmauswertung,
                                    aFotoarchiv,
                                    aFotolegende,
                                    aFoto1,
                                    aFoto2,
                                    aFoto3,
                                    aFoto1Loeschen,
                                    aFoto2Loeschen,
                                    aFoto3Loeschen,
                                    aLoeschen,
                                    aQuelleSchalter,
                                    aMehrTreffer};
        for (int k : folge)
            if (offen.Enthaelt(k)) return k;
        return -1;
    }

    // Walks from the page on screen until page `bis` is shown; answers the questions on the
    // pages given in `antworten` (Ja elsewhere). Returns the pages seen.
    std::vector<int> Gehen(int bis, const std::map<int, bool>& antworten = {}) {
        std::vector<int> gesehen;
        std::map<std::pair<int, int>, int> versuche;
        for (int schritt = 0; schritt < 1000; ++schritt) {
            const int seite = Seite();
            if (gesehen.empty() || gesehen.back() != seite) {
                gesehen.push_back(seite);
                const std::string& t = assi.Kommentar_text;
                EXPECT_LE(Zeilen(t), Zeilen_max) << "Seite " << seite << ":\n" << t;
                Ziele_pruefen(assi, lab, "Seite " + std::to_string(seite));
            }
            if (seite == bis) return gesehen;
            const TAufgabenmenge offen = assi.Aufgaben - assi.Wahlfrei;
            if (offen.Leer()) {
                if (assi.Knoepfe.JaNein_sichtbar) {
                    const auto a = antworten.find(seite);
                    if (a == antworten.end() || a->second)
                        kurs.assi_jaClick();
                    else
                        kurs.assi_neinClick();
                } else {
                    EXPECT_TRUE(assi.Knoepfe.Weiter_aktiv) << "Seite " << seite;
                    kurs.Assi_weiterClick();
                }
                continue;
            }
            // A page with something to do waits for it: weiter stays off.
            EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv) << "Seite " << seite;
            const int k = Naechstes(offen);
            if (k < 0 || ++versuche[{seite, k}] > 3) {
                ADD_FAILURE() << "Seite " << seite << " stuck on " << assi.Offene_Aufgaben();
                return gesehen;
            }
            Erfuellen(k);
            if (::testing::Test::HasFatalFailure()) return gesehen;
        }
        ADD_FAILURE() << "no end after 1000 steps";
        return gesehen;
    }
};

TEST_F(Gang, ChaptersBlendeLampeAndSchirmFromTheMenuToTheEnd) {
    kurs.Kapitel_waehlen(3);
    EXPECT_EQ(Gehen(53), Bereich(51, 53));
    EXPECT_TRUE(assi.Kapitel_erledigt(3));
    // Spray at the slit pair of page 52.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 1);
    EXPECT_EQ(lab.Blende.Spaltbreite, 5);
    EXPECT_EQ(lab.Blende.Spaltabstand, 25);
    EXPECT_EQ(lab.Blende.Einheit, " mm");

    kurs.Assi_weiterClick();
    EXPECT_EQ(Gehen(64), Bereich(61, 64));
    EXPECT_TRUE(assi.Kapitel_erledigt(4));
    EXPECT_TRUE(lab.Lampe.An);
    EXPECT_TRUE(lab.Quelle.An);
    // Light of 400 nm resolves the 300 nm gap: with 100 % every particle shows its slit.
    EXPECT_FLOAT_EQ(lab.Versuch.Gewicht_registriert, 1.0f);
    EXPECT_FLOAT_EQ(lab.Versuch.Gewicht_interferenz, 0.0f);

    kurs.Assi_weiterClick();
    std::vector<int> schirm = Bereich(71, 87);
    for (int n : Bereich(91, 100))
        schirm.push_back(n);
    EXPECT_EQ(Gehen(100), schirm);
    EXPECT_TRUE(assi.Kapitel_erledigt(5));
    EXPECT_EQ(assi.Dialognummer + 1, 101);
    // Photo 1 of the double slit, photo 2 of slit 1 alone, both with their legend.
    EXPECT_TRUE(lab.Schirm.Foto_vorhanden[1]);
    EXPECT_TRUE(lab.Schirm.Foto_vorhanden[2]);
    EXPECT_FALSE(lab.Schirm.Foto_vorhanden[3]);
    EXPECT_TRUE(lab.Schirm.Fotostreifen_zeigen);
    EXPECT_TRUE(lab.Schirm.Legende_zeigen);
    EXPECT_FALSE(lab.Quelle.An);
    EXPECT_EQ(lab.Quelle.Teilchentyp, 5);
    EXPECT_TRUE(lab.Blende.Spalt1_offen);
    EXPECT_FALSE(lab.Blende.Spalt2_offen);
}

TEST_F(Gang, ChapterSchirmWithoutTheExample) {
    kurs.Kapitel_waehlen(5);
    std::vector<int> erwartet = Bereich(71, 85);
    for (int n : Bereich(91, 100))
        erwartet.push_back(n);
    EXPECT_EQ(Gehen(100, {{84, false}}), erwartet);
    EXPECT_TRUE(assi.Kapitel_erledigt(5));
    // Electrons of the chapter's own set-up were photographed.
    EXPECT_EQ(lab.Quelle.Teilchentyp, 3);
    EXPECT_FALSE(lab.Schirm.Auswertung_zeigen);
    EXPECT_TRUE(lab.Schirm.Foto_vorhanden[2]);
}

TEST_F(Gang, ChapterSchirmEndsAtPage93WithoutThePhotoArchive) {
    kurs.Kapitel_waehlen(5);
    std::vector<int> erwartet = Bereich(71, 87);
    for (int n : {91, 92, 93, 100})
        erwartet.push_back(n);
    EXPECT_EQ(Gehen(100, {{92, false}}), erwartet);
    EXPECT_TRUE(assi.Kapitel_erledigt(5));
    EXPECT_EQ(lab.Schirm.Fotozahl, 0);
    EXPECT_EQ(assi.Dialognummer + 1, 101);

    // Both questions answered Nein: the example and the archive are skipped.
    kurs.Kapitel_waehlen(5);
    erwartet = Bereich(71, 85);
    for (int n : {91, 92, 93, 100})
        erwartet.push_back(n);
    EXPECT_EQ(Gehen(100, {{84, false}, {92, false}}), erwartet);
}

TEST_F(Gang, ChapterLampeFromBallsWithTheLampTakenOffTheBench) {
    // Balls leave the lamp unusable, and the lamp is suppressed by the menu: page 61 puts it
    // back on the bench and electrons make it usable.
    lab.Versuch.Teilchentyp_setzen(0);
    fenster.Lampe_unterdruecken_umschalten();
    ASSERT_FALSE(lab.Lampe.Verfuegbar);
    kurs.Kapitel_waehlen(4);
    EXPECT_EQ(Gehen(64), Bereich(61, 64));
    EXPECT_FALSE(fenster.unterdrueckt);
    EXPECT_TRUE(lab.Lampe.An);
    EXPECT_EQ(lab.Schirm.Zoom, 10000);
    EXPECT_EQ(lab.Blende.Spaltbreite, 100);
    EXPECT_EQ(lab.Blende.Spaltabstand, 400);
}

TEST_F(Gang, ChapterBlendeFromPhotons) {
    // Photons: the slits run from 100 µm, so page 52 warns until spray is chosen.
    lab.Versuch.Teilchentyp_setzen(2);
    kurs.Kapitel_waehlen(3);
    EXPECT_EQ(Gehen(52), Bereich(51, 52));
    EXPECT_NE(assi.Kommentar_text.find("Vorsicht"), std::string::npos);
    EXPECT_EQ(Gehen(53), Bereich(52, 53));
    EXPECT_TRUE(assi.Kapitel_erledigt(3));
}

} // namespace
