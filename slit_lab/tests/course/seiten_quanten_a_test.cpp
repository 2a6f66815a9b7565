// The course chapters Klassische Teilchen (101..106) and Elektroneninterferenz (111..149, 151,
// 152, 157..161): which pages exist, where they jump, the chapters' done pages, targets that the
// panels can reach for the particle type asked for, the length of every text in the speech
// bubble, walks through both chapters on the model along every branch of the questions, and the
// numbers the texts quote (wavelengths, fringe spacings, widths of patterns), measured on the
// model in the state the page has asked for.

#include "course/Kurs.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Teilchenkatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
        // The signs of the formulas.
        m[U'λ'] = 500;
        m[U'Δ'] = 668;
        m[U'≈'] = 584;
        m[U'±'] = 584;
        m[U'·'] = 278;
        m[U'√'] = 549;
        m[U'²'] = 333;
        return m;
    }();
    const auto i = breiten.find(c);
    return i == breiten.end() ? 1000 : i->second;
}

std::u32string Dekodieren(const std::string& s) {
    std::u32string u;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t z = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            z = (z << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        u.push_back(z);
        i += size_t(n);
    }
    return u;
}

double Breite(const std::u32string& t) {
    double w = 0;
    for (char32_t c : t)
        w += Zeichenbreite(c) * 13.0 / 1000.0;
    return w;
}

// The memo is 357 px wide with a margin of 2 px each side and room for the scroll bar's edge;
// seven lines of 15 px fit into its 112 px.
constexpr double Zeilenbreite = 345;
constexpr int Zeilen_max = 7;

// Lines the memo needs: words wrapped greedily, "\r\n" breaks the line.
int Zeilen(const std::string& text) {
    int zeilen = 0;
    std::string rest = text;
    std::vector<std::string> absaetze;
    for (size_t p; (p = rest.find("\r\n")) != std::string::npos; rest.erase(0, p + 2))
        absaetze.push_back(rest.substr(0, p));
    absaetze.push_back(rest);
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

const std::string Passt_schon = "Ach so, das paßt ja schon. Dann bitte weiter...";

// Words of the page's own text (the assistant's "das paßt ja schon" is not the author's).
int Woerter(std::string text) {
    const size_t p = text.find(Passt_schon);
    if (p != std::string::npos) text.erase(p, Passt_schon.size());
    std::istringstream s(text);
    int n = 0;
    for (std::string w; s >> w;)
        if (w != "-") ++n;
    return n;
}

// ------------------------------------------------------------------------------ fixture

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

struct TProgrammstart {
    TProgrammzustand alt = Programm();
    TProgrammstart() {
        Programm() = TProgrammzustand{};
        Programm().Benutzername = "Eva";
    }
    ~TProgrammstart() { Programm() = alt; }
};

class SeitenQuantenA : public ::testing::Test {
protected:
    SeitenQuantenA() {
        lab.Kurs_setzen(&assi);
        assi.Anzeige_setzen(&anzeige);
        assi.Weiter = [this] { kurs.Assi_weiterClick(); };
        kurs.Fenster_setzen(&fenster);
        lab.Versuch.Zufall.seed(1961);
    }
    ~SeitenQuantenA() override {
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
    for (int n : Alle_Seiten()) {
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

// The watched items' targets lie in the ranges of the particle type the page asks for (or of
// the current type when it asks for none), on entries of the screen panel's zoom list, and they
// ask for the lamp only where the type may use it.
void Ziele_pruefen(const TAssi& assi, const TLaboraufbau& lab, const std::string& name) {
    const TAufgabenmenge& b = assi.Beobachtete;
    const TSollwerte& s = assi.Soll;
    if (b.Enthaelt(aTeiltyp)) {
        ASSERT_LT(s.SollTeiltyp, Teilchentypen) << name;
    }
    const int typ = b.Enthaelt(aTeiltyp) ? s.SollTeiltyp : lab.Quelle.Teilchentyp;
    const TTeilchen& t = Teilchenkatalog()[size_t(typ)];
    // The slit values that hold after the page: the targets, else what the lab has (a type
    // change brings values outside the new range to the type's defaults).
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
    if (b.Enthaelt(aSpaltbreite) || b.Enthaelt(aSpaltabstand)) {
        const int32_t breite =
            b.Enthaelt(aSpaltbreite) ? s.SollSpaltbreite : lab.Blende.Spaltbreite;
        const int32_t abstand =
            b.Enthaelt(aSpaltabstand) ? s.SollSpaltabstand : lab.Blende.Spaltabstand;
        EXPECT_GE(abstand, breite) << name << ": the scroll bars keep distance >= width";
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
    if (b.Enthaelt(aMehrTreffer)) {
        EXPECT_GT(s.SollTreffer, 0u) << name;
        EXPECT_FALSE(s.SollLeer) << name;
        EXPECT_TRUE(s.SollQuelleAn) << name;
    }
}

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

// Fulfils the pending items of the page on screen on the model, as the panels would: the
// panel's window is opened first (which the assistant must permit), the change is asked for,
// applied through the model's operations and booked; hits are fired until the page turns.
class GangQuantenA : public SeitenQuantenA {
protected:
    static int Fenster_von(int k) {
        if (k == aTeiltyp || k == aEnergie) return aBedienfensterQuelle;
        if (k >= aSpalt1 && k <= aSpaltbreite) return aBedienfensterBlende;
        if (k == aLampenintensitaet || k == aLampenwellenlaenge) return aBedienfensterLampe;
        if (k >= aTheoVerlauf && k <= aFoto3Loeschen) return aBedienfensterSchirm;
        return -1;
    }

    bool Oeffnen(int fenster) {
        if (anzeige.offen == fenster) return true;
        const int seite = Seite();
        EXPECT_TRUE(assi.Erlaubt(fenster)) << "Seite " << seite << ", Fenster " << fenster;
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

    void Buchen(int k, int partner = -1) {
        const int seite = Seite();
        if (partner >= 0) assi.Aenderung_buchen(partner);
        if (Seite() == seite) assi.Aenderung_buchen(k);
    }

    void Erfuellen(int k) {
        const int seite = Seite();
        const std::string wo = "Seite " + std::to_string(seite) + ", Aufgabe " + std::to_string(k);
        const TSollwerte& s = assi.Soll;
        const int panel = Fenster_von(k);
        if (panel >= 0 && !Oeffnen(panel)) return;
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
            ASSERT_TRUE(lab.Lampe.Schalten(s.SollLampeAn)) << wo;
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
            ASSERT_TRUE(lab.Quelle.Quantenobjekt) << wo << ": balls and spray keep zoom 1";
            ASSERT_TRUE(schirm.Zoom_setzen(s.SollZoom)) << wo;
            Buchen(k);
            break;
        case aFotoarchiv:
            schirm.Fotostreifen_setzen(s.SollFotoarchiv);
            Buchen(k);
            break;
        case aAutoloeschen:
            schirm.Autoloeschen = s.SollAutoloeschen;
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
            for (int i = 0; i < 10000 && Seite() == seite; ++i)
                lab.Versuch.Schuss();
            EXPECT_NE(Seite(), seite) << wo << ": the hits did not turn the page";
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
                                    aAutoloeschen,
                                    aTheoVerlauf,
                                    aSchirmauswertung,
                                    aFotoarchiv,
                                    aLoeschen,
                                    aQuelleSchalter,
                                    aMehrTreffer};
        for (int k : folge)
            if (offen.Enthaelt(k)) return k;
        return -1;
    }

    // Walks from the page on screen until page `bis` is shown; answers the questions on the
    // pages given in `antworten` (Ja elsewhere) and runs the check of a page when it appears.
    // Returns the pages seen.
    std::vector<int> Gehen(int bis, const std::map<int, bool>& antworten = {}) {
        std::vector<int> gesehen;
        std::map<std::pair<int, int>, int> versuche;
        for (int schritt = 0; schritt < 2000; ++schritt) {
            const int seite = Seite();
            if (gesehen.empty() || gesehen.back() != seite) {
                gesehen.push_back(seite);
                const std::string& t = assi.Kommentar_text;
                EXPECT_LE(Zeilen(t), Zeilen_max) << "Seite " << seite << ":\n" << t;
                Ziele_pruefen(assi, lab, "Seite " + std::to_string(seite));
                const auto p = pruefungen.find(seite);
                if (p != pruefungen.end()) p->second();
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
            EXPECT_FALSE(assi.Knoepfe.Weiter_aktiv) << "Seite " << seite;
            const int k = Naechstes(offen);
            if (k < 0 || ++versuche[{seite, k}] > 3) {
                ADD_FAILURE() << "Seite " << seite << " stuck on " << assi.Offene_Aufgaben();
                return gesehen;
            }
            Erfuellen(k);
            if (::testing::Test::HasFatalFailure()) return gesehen;
        }
        ADD_FAILURE() << "no end after 2000 steps";
        return gesehen;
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
