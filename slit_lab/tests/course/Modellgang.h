#pragma once
// The laboratory, the assistant and the course driver without windows, for the tests of the
// course pages: pages are shown as the click that leads to them would show them, and a walk
// fulfils each task on the model the way the panels do (the panel's window is opened first,
// which the assistant must permit, the change is asked for, applied through the model's
// operations and booked; hits are fired until the page turns) and lets the assistant turn the
// pages by itself.

#include "Sprechblase.h"

#include "course/Kurs.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Teilchenkatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace modellgang {

// ------------------------------------------------------------------------------ page lists

// The page numbers a..b.
inline std::vector<int> Bereich(int a, int b) {
    std::vector<int> v;
    for (int n = a; n <= b; ++n)
        v.push_back(n);
    return v;
}

using TAufruf = std::pair<int, std::optional<bool>>;

// Every way the pages can be shown: by weiter, or by Ja and by Nein where the page branches on
// the answer.
inline std::vector<TAufruf> Aufrufe(const std::vector<int>& seiten,
                                    const std::function<bool(int)>& antwortseite) {
    std::vector<TAufruf> v;
    for (int n : seiten) {
        if (antwortseite(n)) {
            v.push_back({n, true});
            v.push_back({n, false});
        } else {
            v.push_back({n, std::nullopt});
        }
    }
    return v;
}

inline std::string Name(int n, std::optional<bool> a) {
    return "Seite " + std::to_string(n) + (a ? (*a ? " (Ja)" : " (Nein)") : "");
}

// ------------------------------------------------------------------------------ targets

// The watched items' targets lie in the ranges of the particle type the page asks for (or of
// the current type when it asks for none), on entries of the screen panel's zoom list, on the
// scroll bars of the lamp, and they ask for the lamp only where the type may use it.
inline void Ziele_pruefen(const TAssi& assi, const TLaboraufbau& lab, const std::string& name) {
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
    // The slit values that hold after the page: the targets, else what the lab has (a type
    // change brings values outside the new range to the type's defaults).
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

// ------------------------------------------------------------------------------ fixture

// The assistant's panel: visible, with the device panel window that the walk opened.
struct TTestanzeige : TAssiAnzeige {
    int offen = -1; // window item of the open device panel (one at a time)
    bool Panel_sichtbar() const override { return true; }
    bool Bedienfenster_sichtbar(int item) const override { return item == offen; }
};

// The window's part of the course: the source switch as its panel does it, the menu entry
// "&Lampe unterdrücken" and the assistant panel's width.
struct TTestfenster : TKursfenster {
    TLaboraufbau& lab;
    TAssi& assi;
    bool unterdrueckt = false;
    bool breit = true;
    TTestfenster(TLaboraufbau& l, TAssi& a) : lab(l), assi(a) {}

    void Assipanel_breit(bool b) override { breit = b; }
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

// The course on the model, with a fixed seed for the hits, and the walk through its pages.
class Modellgang : public ::testing::Test {
protected:
    explicit Modellgang(unsigned saat) {
        lab.Kurs_setzen(&assi);
        assi.Anzeige_setzen(&anzeige);
        assi.Weiter = [this] { kurs.Assi_weiterClick(); };
        kurs.Fenster_setzen(&fenster);
        lab.Versuch.Zufall.seed(saat);
    }
    ~Modellgang() override {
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

    // ------------------------------------------------------------------------- the walk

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
    bool Oeffnen(int fenster_item) {
        if (anzeige.offen == fenster_item) return true;
        const int seite = Seite();
        EXPECT_TRUE(assi.Erlaubt(fenster_item))
            << "Seite " << seite << ", Fenster " << fenster_item;
        if (fenster_item == aBedienfensterLampe) {
            EXPECT_TRUE(lab.Lampe.Verfuegbar) << "Seite " << seite << ": lamp button disabled";
        }
        const int alt = anzeige.offen;
        anzeige.offen = fenster_item;
        if (alt >= 0 && assi.Beobachtet(alt)) assi.Aenderung_buchen(alt);
        if (assi.Beobachtet(fenster_item)) assi.Aenderung_buchen(fenster_item);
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

    void Erfuellen(int k);

    // Items in the order a user would take them: the particle type before the values that
    // depend on it, the hits last.
    static std::vector<int> Benutzerfolge() {
        return {aBedienfensterQuelle,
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
    }

    // The next item to do: the first of `folge`, or with an empty `folge` the first by number,
    // as the laboratory window's scripted user takes them (the particle type (2) before the
    // values that depend on it, the slit distance (14) before the width (15)).
    virtual int Naechstes(TAufgabenmenge offen) const {
        if (folge.empty()) {
            for (int k = 0; k < 56; ++k)
                if (offen.Enthaelt(k)) return k;
            return -1;
        }
        for (int k : folge)
            if (offen.Enthaelt(k)) return k;
        return -1;
    }

    // Walks from the page on screen until page `bis` is shown; answers each question as
    // `antwort` says for the page (true: Ja) and calls `bei_seite` for every page when it
    // appears. Returns the pages seen.
    std::vector<int> Gehen_mit(int bis, const std::function<bool(int)>& antwort,
                               const std::function<void(int)>& bei_seite = {});

    // Walks until page `bis`, answering the questions on the pages given in `antworten` (Ja
    // elsewhere).
    std::vector<int> Gehen(int bis, const std::map<int, bool>& antworten = {},
                           const std::function<void(int)>& bei_seite = {}) {
        return Gehen_mit(
            bis,
            [&antworten](int seite) {
                const auto a = antworten.find(seite);
                return a == antworten.end() || a->second;
            },
            bei_seite);
    }

    // How the walk goes: the order of the items, its length, whether a pending control must
    // stand off its target, whether the lamp may be asked for at all, and the hits a strip must
    // hold before its photo is taken.
    std::vector<int> folge = Benutzerfolge();
    int schritte_max = 1000;
    bool ziel_erreicht_pruefen = false;
    bool lampe_bleibt_aus = false;
    int foto_treffer_min = 101;

    TProgrammstart start;
    TLaboraufbau lab;
    TAssi assi{lab};
    TKurs kurs{lab, assi};
    TTestanzeige anzeige;
    TTestfenster fenster{lab, assi};
};

inline void Modellgang::Erfuellen(int k) {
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
    // A pending scroll bar or zoom that stands at its target already cannot be fulfilled: the
    // panels book only a change (a type change puts its default slits in place unbooked).
    if (ziel_erreicht_pruefen &&
        (k == aEnergie || k == aSpaltabstand || k == aSpaltbreite || k == aZoomfaktor ||
         k == aLampenintensitaet || k == aLampenwellenlaenge)) {
        ASSERT_FALSE(assi.Soll_erreicht(k, assi.Zustand(k)))
            << wo << ": pending, but the control stands at its target already";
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
        lab.Blende.Spalt_setzen(k == aSpalt1 ? 1 : 2, k == aSpalt1 ? s.SollSpalt1 : s.SollSpalt2);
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
        // The panel's bars pull each other through their own handlers; from a state with the
        // distance below the width (left by a type change) a bar that would need the other to
        // move first is put back.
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
        Buchen(k, partner_vorher != partner_nachher ? (breite ? aSpaltabstand : aSpaltbreite) : -1);
        break;
    }
    case aLampeSchalter:
        if (lampe_bleibt_aus) {
            ASSERT_FALSE(s.SollLampeAn) << wo << ": this chapter keeps the lamp off";
        }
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
        ASSERT_TRUE(lab.Quelle.Quantenobjekt) << wo << ": balls and spray keep zoom 1";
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
        EXPECT_GE(lab.Versuch.Trefferzahl[size_t(nr)], foto_treffer_min) << wo;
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
        for (int i = 0; i < 10000 && Seite() == seite; ++i)
            lab.Versuch.Schuss();
        EXPECT_GE(uint32_t(lab.Versuch.Schusszahl), s.SollTreffer) << wo;
        EXPECT_NE(Seite(), seite) << wo << ": the hits did not turn the page";
        break;
    }
    default:
        FAIL() << wo << ": no panel changes this item";
    }
}

inline std::vector<int> Modellgang::Gehen_mit(int bis, const std::function<bool(int)>& antwort,
                                              const std::function<void(int)>& bei_seite) {
    std::vector<int> gesehen;
    std::map<std::pair<int, int>, int> versuche;
    for (int schritt = 0; schritt < schritte_max; ++schritt) {
        const int seite = Seite();
        if (gesehen.empty() || gesehen.back() != seite) {
            gesehen.push_back(seite);
            const std::string& t = assi.Kommentar_text;
            EXPECT_LE(sprechblase::Zeilen(t), sprechblase::Zeilen_max) << "Seite " << seite << ":\n"
                                                                       << t;
            Ziele_pruefen(assi, lab, "Seite " + std::to_string(seite));
            if (bei_seite) bei_seite(seite);
        }
        if (seite == bis) return gesehen;
        const TAufgabenmenge offen = assi.Aufgaben - assi.Wahlfrei;
        if (offen.Leer()) {
            if (assi.Knoepfe.JaNein_sichtbar) {
                if (antwort(seite))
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
    ADD_FAILURE() << "no end after " << schritte_max << " steps";
    return gesehen;
}

} // namespace modellgang
