// The course chapter "Eigenschaften von Quantenobjekten" (pages 201..253): which pages exist,
// where they jump, the branches of the answer pages, targets that the panels can reach for the
// particle type asked for, the chapter marked done on its last page only, the length of every
// text in the speech bubble, the numbers the texts quote against what the laboratory computes for
// the set-up the page asks for, and walks through the chapter on the model (from the menu and
// from the state another chapter left behind), taking every branch of the answer pages once.

#include "course/Kurs.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Teilchenkatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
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

// ------------------------------------------------------------------------------ bubble text

// Advance widths of Liberation Sans (metric-compatible with Arial), in 1/1000 em; characters
// not listed (Greek letters, the middle dot, superscripts) count as a full em.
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

const std::string Ach_so = "Ach so, das paßt ja schon. Dann bitte weiter...";

// The page's own text, without the assistant's "das paßt ja schon" line.
std::string Eigener_text(std::string text) {
    const size_t p = text.find(Ach_so);
    if (p != std::string::npos) {
        const size_t anfang = text.rfind("\r\n", p);
        text.erase(anfang == std::string::npos ? p : anfang);
    }
    return text;
}

// Words: tokens with at least one letter or digit (a lone "·", "/" or "=" is no word).
int Woerter(const std::string& text) {
    std::istringstream s(text);
    int n = 0;
    for (std::string w; s >> w;)
        if (std::any_of(
                w.begin(), w.end(),
                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }) &&
            w != "·")
            ++n;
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

class SeitenQuantenC : public ::testing::Test {
protected:
    SeitenQuantenC() {
        lab.Kurs_setzen(&assi);
        assi.Anzeige_setzen(&anzeige);
        assi.Weiter = [this] { kurs.Assi_weiterClick(); };
        kurs.Fenster_setzen(&fenster);
        lab.Versuch.Zufall.seed(2024);
    }
    ~SeitenQuantenC() override {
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

// Every way a page of the chapter can be shown: by weiter, or by Ja and by Nein.
std::vector<std::pair<int, std::optional<bool>>> Alle_Aufrufe() {
    std::vector<std::pair<int, std::optional<bool>>> v;
    for (int n : Kapitelseiten()) {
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
    if (b.Enthaelt(aEnergie)) {
        EXPECT_GE(s.SollEnergie, 1) << name;
        EXPECT_LE(s.SollEnergie, 500) << name;
        EXPECT_TRUE(t.Quantenobjekt) << name;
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
    if (b.Enthaelt(aMehrTreffer)) {
        EXPECT_GT(s.SollTreffer, 0u) << name;
        EXPECT_FALSE(s.SollLeer) << name;
        EXPECT_TRUE(s.SollQuelleAn) << name;
    }
}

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
            EXPECT_LE(Zeilen(t + "\r\n" + Ach_so), Zeilen_max) << name << ":\n" << t;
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
    EXPECT_EQ(Eigener_text("Text. \r\n" + Ach_so + " "), "Text. ");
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

// Fulfils the pending items of the page on screen on the model, as the panels would: the
// panel's window is opened first (which the assistant must permit), the change is asked for,
// applied through the model's operations and booked; hits are fired until the page turns.
class GangQuantenC : public SeitenQuantenC {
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
        case aTeiltyp:
            lab.Versuch.Teilchentyp_setzen(s.SollTeiltyp);
            Buchen(k);
            break;
        case aEnergie:
            ASSERT_TRUE(lab.Quelle.Quantenobjekt) << wo;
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
            // The panel's bars pull each other through their own handlers; from a state with
            // the distance below the width (left by a type change) a bar that would need the
            // other to move first is put back.
            if (breite) {
                ASSERT_FALSE(ziel > b.Spaltabstand && b.Spaltbreite > ziel)
                    << wo << ": the width bar is put back";
            } else {
                ASSERT_FALSE(ziel < b.Spaltbreite && b.Spaltabstand < ziel)
                    << wo << ": the distance bar is put back";
            }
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
            ASSERT_FALSE(s.SollLampeAn) << wo << ": this chapter keeps the lamp off";
            ASSERT_TRUE(lab.Lampe.Schalten(false)) << wo;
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
            EXPECT_GT(lab.Versuch.Trefferzahl[size_t(nr)], 100) << wo;
            schirm.Foto_machen(nr);
            Buchen(k);
            break;
        }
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

    // The next item to do: by default in the order of the item numbers, as the window's
    // scripted user takes them (the slit distance before the width); with `breite_zuerst` the
    // particle type first, then the width before the distance.
    bool breite_zuerst = false;
    int Naechstes(TAufgabenmenge offen) const {
        if (!breite_zuerst) {
            for (int k = 0; k < 56; ++k)
                if (offen.Enthaelt(k)) return k;
            return -1;
        }
        static const int folge[] = {
            aTeiltyp,      aEnergie,       aSpalt1,        aSpalt2,        aSpaltbreite,
            aSpaltabstand, aZoomfaktor,    aLampeSchalter, aAutoloeschen,  aSchirmauswertung,
            aTheoVerlauf,  aFotoarchiv,    aFotolegende,   aFoto1,         aFoto2,
            aFoto3,        aFoto1Loeschen, aFoto2Loeschen, aFoto3Loeschen, aLoeschen,
            aMehrTreffer};
        for (int k : folge)
            if (offen.Enthaelt(k)) return k;
        return -1;
    }

    // Walks from the page on screen until page `bis` is shown; answers each question as
    // `richtig` says (the right answer or the wrong one). Returns the pages seen.
    std::vector<int> Gehen(int bis, bool richtig) {
        std::vector<int> gesehen;
        std::map<std::pair<int, int>, int> versuche;
        for (int schritt = 0; schritt < 1000; ++schritt) {
            const int seite = Seite();
            if (gesehen.empty() || gesehen.back() != seite) {
                gesehen.push_back(seite);
                EXPECT_LE(Zeilen(assi.Kommentar_text), Zeilen_max) << "Seite " << seite << ":\n"
                                                                   << assi.Kommentar_text;
                Ziele_pruefen(assi, lab, "Seite " + std::to_string(seite));
                if (const auto a = Antwortseiten.find(seite); a != Antwortseiten.end()) {
                    EXPECT_EQ(assi.Kommentar_text.rfind("Richtig", 0) == 0, richtig) << seite;
                }
            }
            if (seite == bis) return gesehen;
            const TAufgabenmenge offen = assi.Aufgaben - assi.Wahlfrei;
            if (offen.Leer()) {
                if (assi.Knoepfe.JaNein_sichtbar) {
                    const auto a = Antwortseiten.find(TKurs::Naechste_Seite(seite + 1));
                    EXPECT_NE(a, Antwortseiten.end()) << "Seite " << seite;
                    const bool ja = a == Antwortseiten.end() || a->second == richtig;
                    if (ja)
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
        ADD_FAILURE() << "no end after 1000 steps";
        return gesehen;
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
