// The assistant's task logic: permission masks, refusals and their message, comparing with the
// targets, the buttons, the automatic advance, the history and the help return, the eyes.

#include "course/Assi.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Records what the assistant does to its panel.
struct TAnzeigeprotokoll : TAssiAnzeige {
    bool panel = true;
    bool hauptfenster = true;
    std::set<int> offene_fenster;
    std::vector<std::string> protokoll;
    std::vector<TAssiKnoepfe> knoepfe;
    std::string titel, meldung, kommentar;
    int meldungen = 0;
    TPupillen pupillen;
    int pupillen_gesetzt = 0;

    bool Panel_sichtbar() const override { return panel; }
    bool Hauptfenster_sichtbar() const override { return hauptfenster; }
    bool Bedienfenster_sichtbar(int k) const override { return offene_fenster.count(k) > 0; }
    void Klang(const std::string& n) override { protokoll.push_back("klang " + n); }
    void Mund(int b) override { protokoll.push_back("mund" + std::to_string(b)); }
    void Piepen(int hz, int ms) override {
        protokoll.push_back("piep " + std::to_string(hz) + " " + std::to_string(ms));
    }
    void Warten(int ms) override { protokoll.push_back("warten " + std::to_string(ms)); }
    void Meldung(const std::string& t, const std::string& m) override {
        titel = t;
        meldung = m;
        ++meldungen;
        protokoll.push_back("meldung");
    }
    void Knoepfe(const TAssiKnoepfe& k) override { knoepfe.push_back(k); }
    void Kommentar(const std::string& t) override { kommentar = t; }
    void Pupillen(int lx, int ly, int rx, int ry) override {
        pupillen = {lx, ly, rx, ry};
        ++pupillen_gesetzt;
    }
    void Hauptfenster_aktivieren() override { protokoll.push_back("aktivieren"); }
};

// Records the firing timer.
struct TTimerprotokoll : TFensterschnittstelle {
    std::vector<bool> timer;
    void Schusstimer_aktiv_setzen(bool an) override { timer.push_back(an); }
};

class AssiTest : public ::testing::Test {
protected:
    AssiTest() : alt(Programm()) {
        Programm().Kurs_moeglich = true;
        Programm().Lehrgang_aktiv = true;
        Programm().Benutzername = "Eva";
        lab.Fenster_setzen(&fenster);
        assi = std::make_unique<TAssi>(lab);
        assi->Anzeige_setzen(&anzeige);
    }
    ~AssiTest() override {
        lab.Fenster_setzen(nullptr);
        Programm() = alt;
    }
    int Meldungen() const { return anzeige.meldungen; }

    TProgrammzustand alt;
    TLaboraufbau lab;
    TTimerprotokoll fenster;
    TAnzeigeprotokoll anzeige;
    std::unique_ptr<TAssi> assi;
};

TEST_F(AssiTest, StartsWithFixedOptionalSetChapterWordsAndOneHistoryNode) {
    const TAufgabenmenge frei{6,  7,  8,  9,  16, 17, 18, 19, 20, 25, 26, 27,
                              28, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    EXPECT_EQ(assi->Wahlfrei, frei);
    EXPECT_EQ(assi->Kapitel_Labor, 0x003F);
    EXPECT_EQ(assi->Kapitel_Klassisch, 0x0040);
    EXPECT_EQ(assi->Kapitel_Quanten, 0x0F80);
    ASSERT_TRUE(assi->Verlauf);
    EXPECT_EQ(assi->Verlauf->Nummer, 1);
    EXPECT_FALSE(assi->Verlauf->Vorgaenger);
    ASSERT_TRUE(assi->Rueckkehr);
    EXPECT_EQ(assi->Rueckkehr->Nummer, 0);

    Programm().Kurs_moeglich = false;
    TAssi ohne_kurs(lab);
    EXPECT_EQ(ohne_kurs.Verlauf->Nummer, 0);
    EXPECT_EQ(ohne_kurs.Dialognummer, 0);
}

TEST(Aufgabenmenge, Holds56MembersAndIgnoresOthers) {
    TAufgabenmenge m{0, 55, 56, -1, 200};
    EXPECT_TRUE(m.Enthaelt(0));
    EXPECT_TRUE(m.Enthaelt(55));
    EXPECT_FALSE(m.Enthaelt(56));
    EXPECT_FALSE(m.Enthaelt(-1));
    EXPECT_EQ(m.Bits(), (uint64_t(1) << 55) | 1u);
    EXPECT_TRUE((m - TAufgabenmenge{0, 55}).Leer());
    EXPECT_EQ(TAufgabenmenge::Bereich(11, 13), (TAufgabenmenge{11, 12, 13}));
}

// ------------------------------------------------------------------------------ permission

struct TErlaubnis {
    std::vector<int> aufgaben;
    int item;
    bool erlaubt;
};

TEST_F(AssiTest, PermissionFollowsTheItemsMaskTwinsIncluded) {
    const TErlaubnis faelle[] = {
        {{aEnergie_frei}, aEnergie, true},
        {{aEnergie_frei}, aBedienfensterQuelle, true}, // the panel opens for an optional energy
        {{aEnergie_frei}, aTeiltyp, false},
        {{aTeiltyp}, aBedienfensterQuelle, true},
        {{aQuelleSchalter_frei}, aBedienfensterQuelle, false}, // the switch is on the bench
        {{aQuelleSchalter_frei}, aQuelleSchalter, true},
        {{aSpaltbreite_frei}, aBedienfensterBlende, true},
        {{aSpaltbreite_frei}, aSpaltbreite, true},
        {{aSpaltbreite_frei}, aSpaltabstand, false},
        {{aSpalt1}, aSpalt1, true},
        {{aSpalt2_frei}, aSpalt1, false},
        {{aLampenwellenlaenge_frei}, aBedienfensterLampe, true},
        {{aLampeSchalter_frei}, aBedienfensterLampe, false},
        {{aLampeSchalter_frei}, aLampeSchalter, true},
        {{aFotolegende_frei}, aBedienfensterSchirm, true},
        {{aLoeschen_frei}, aBedienfensterSchirm, true},
        // The screen panel's mask holds 29..47, 50, 51 but not 49: optional auto-clear alone
        // does not open it.
        {{aAutoloeschen_frei}, aBedienfensterSchirm, false},
        {{aAutoloeschen}, aBedienfensterSchirm, true},
        {{aAutoloeschen_frei}, aAutoloeschen, true},
        {{aZoomfaktor_frei}, aZoomfaktor, true},
        {{aTheoVerlauf_frei}, aSchirmauswertung, false},
        {{aFoto1}, aFoto1, true},
        {{aFoto1}, aFoto1Loeschen, false},
        {{aFoto2Loeschen}, aFoto2Loeschen, true},
        {{aMehrTreffer}, aQuelleSchalter, false},
        {{aTeiltyp}, 4, false},
        {{aTeiltyp}, -1, false},
        {{aTeiltyp}, 99, false},
    };
    for (const TErlaubnis& f : faelle) {
        assi->Aufgaben.Leeren();
        for (int k : f.aufgaben)
            assi->Aufgaben.Hinzufuegen(k);
        EXPECT_EQ(assi->Erlaubt(f.item), f.erlaubt)
            << "item " << f.item << " with first member " << f.aufgaben[0];
    }
}

TEST_F(AssiTest, EverythingIsPermittedWithAllesFreiOrWithoutCourse) {
    assi->Aufgaben = {aAllesFrei};
    for (int k = -1; k <= 56; ++k)
        EXPECT_TRUE(assi->Erlaubt(k)) << k;
    assi->Aufgaben.Leeren();
    Programm().Lehrgang_aktiv = false;
    for (int k = -1; k <= 56; ++k)
        EXPECT_TRUE(assi->Erlaubt(k)) << k;
    EXPECT_EQ(assi->Fehlversuche, 0);
    EXPECT_TRUE(anzeige.protokoll.empty());
}

TEST_F(AssiTest, LampSwitchPassesWhileTheSourcePanelChangesTheType) {
    bool wechsel = true;
    assi->Teiltypwechsel = [&] { return wechsel; };
    EXPECT_TRUE(assi->Erlaubt(aLampeSchalter));
    EXPECT_FALSE(assi->Erlaubt(aLampenintensitaet));
    wechsel = false;
    EXPECT_FALSE(assi->Erlaubt(aLampeSchalter));
}

// aKeinAutoWeiter and aMarke are optional: alone they require nothing, so weiter is enabled,
// and they permit nothing.
TEST_F(AssiTest, ControlMembersAloneEnableWeiterAndRefuseEveryAction) {
    for (int glied : {int(aKeinAutoWeiter), int(aMarke)}) {
        assi->Seite_beginnen();
        assi->Aufgaben = {glied};
        assi->Knoepfe_setzen();
        EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv) << glied;
        EXPECT_TRUE(assi->Nichts_offen());
        for (int k = 0; k < 56; ++k) {
            assi->Fehlversuche = 0; // no message boxes in this loop
            EXPECT_FALSE(assi->Erlaubt(k)) << glied << " item " << k;
        }
    }
}

TEST_F(AssiTest, AdvanceAfterAChangeOnlyWithoutKeinAutoWeiter) {
    int weiter = 0, marken = 0;
    assi->Weiter = [&] { ++weiter; };
    assi->Marken_loeschen = [&] { ++marken; };

    assi->Aufgaben = {aKeinAutoWeiter};
    assi->Nach_Aenderung();
    EXPECT_EQ(weiter, 0);
    EXPECT_EQ(marken, 0);

    assi->Aufgaben = {aSpaltbreite, aMarke};
    assi->Nach_Aenderung();
    EXPECT_EQ(weiter, 0);

    assi->Aufgaben = {aMarke};
    anzeige.knoepfe.clear();
    anzeige.protokoll.clear();
    assi->Nach_Aenderung();
    EXPECT_EQ(weiter, 1);
    EXPECT_EQ(marken, 1);
    // weiter off for the pause, then on again.
    ASSERT_EQ(anzeige.knoepfe.size(), 2u);
    EXPECT_FALSE(anzeige.knoepfe[0].Weiter_aktiv);
    EXPECT_TRUE(anzeige.knoepfe[1].Weiter_aktiv);
    EXPECT_EQ(anzeige.protokoll, (std::vector<std::string>{"warten 400"}));
}

// A display with a clock of its own: the steps after a pause wait until the test runs them, as
// the panel's timers let keys and clicks in between.
struct TUhranzeige : TAnzeigeprotokoll {
    std::vector<std::function<void()>> wartend;
    void Nach(int ms, std::function<void()> schritt) override {
        protokoll.push_back("nach " + std::to_string(ms));
        wartend.push_back(std::move(schritt));
    }
    void Ablaufen() {
        while (!wartend.empty()) {
            auto s = std::move(wartend.front());
            wartend.erase(wartend.begin());
            s();
        }
    }
};

// Refusals in quick succession (a held key, fast clicks) never wait on the thread: each counts
// at once, a newer protest cuts the older one short, and the message comes once, at the end.
TEST_F(AssiTest, QuickRefusalsDoNotQueueUpPauses) {
    TUhranzeige uhr;
    assi->Anzeige_setzen(&uhr);
    assi->Aufgaben = {aTeiltyp};
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(uhr.protokoll, (std::vector<std::string>{"klang beep", "mund2", "nach 23"}));
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(assi->Fehlversuche, 3);
    EXPECT_EQ(uhr.meldungen, 0);
    uhr.protokoll.clear();
    uhr.Ablaufen();
    // Only the newest protest goes on: its mouth, its beep, its message.
    EXPECT_EQ(uhr.protokoll,
              (std::vector<std::string>{"mund3", "nach 23", "mund4", "nach 23", "piep 700 200",
                                        "nach 200", "mund3", "nach 35", "mund2", "nach 35",
                                        "mund1", "nach 35", "meldung"}));
    EXPECT_EQ(uhr.meldungen, 1);
    assi->Anzeige_setzen(&anzeige);
}

// The automatic advance after the pause turns the page once, however many changes come in the
// pause, and not at all when the user has turned the page meanwhile.
TEST_F(AssiTest, TheAutomaticAdvanceOncePerPage) {
    TUhranzeige uhr;
    assi->Anzeige_setzen(&uhr);
    int weiter = 0;
    assi->Weiter = [&] { ++weiter; };
    assi->Aufgaben = {aMarke};
    assi->Nach_Aenderung();
    assi->Nach_Aenderung();
    EXPECT_EQ(uhr.wartend.size(), 1u);
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    uhr.Ablaufen();
    EXPECT_EQ(weiter, 1);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);

    assi->Aufgaben = {aMarke};
    assi->Nach_Aenderung();
    assi->Seite_beginnen();
    uhr.Ablaufen();
    EXPECT_EQ(weiter, 1);
    assi->Anzeige_setzen(&anzeige);
}

TEST_F(AssiTest, ChangeClicksWhileTheSourceRuns) {
    lab.Quelle.An = true;
    assi->Aufgaben = {aSpalt1};
    assi->Nach_Aenderung();
    EXPECT_EQ(anzeige.protokoll, (std::vector<std::string>{"klang Qclick"}));
    lab.Labor.Sound_an = false;
    anzeige.protokoll.clear();
    assi->Nach_Aenderung();
    EXPECT_TRUE(anzeige.protokoll.empty());
}

// ------------------------------------------------------------------------------ buttons

TEST_F(AssiTest, PagesEndingIn999KeepWeiterDisabled) {
    const std::pair<int, bool> faelle[] = {{999, false}, {1999, false}, {2999, false},
                                           {998, true},  {1000, true},  {1300, true}};
    for (auto [seite, weiter] : faelle) {
        assi->Aufgaben.Leeren();
        assi->Dialognummer = seite;
        assi->Knoepfe_setzen();
        EXPECT_EQ(assi->Knoepfe.Weiter_aktiv, weiter) << seite;
        EXPECT_EQ(bool(lab.Labor.Assi_Tasten & Taste_weiter), weiter) << seite;
    }
}

TEST_F(AssiTest, ButtonsFollowTaskAndHistoryAndFillAssiTasten) {
    anzeige.protokoll.clear();
    assi->Aufgaben = {aSpaltbreite, aSpaltbreite_frei};
    assi->Knoepfe_setzen();
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_FALSE(assi->Knoepfe.Zurueck_aktiv); // one node only
    EXPECT_EQ(lab.Labor.Assi_Tasten, 0);
    EXPECT_TRUE(anzeige.protokoll.empty()); // no activation while weiter is off

    assi->Blaettern_weiter();
    assi->Aufgaben = {aSpaltbreite_frei};
    assi->Knoepfe_setzen();
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_TRUE(assi->Knoepfe.Zurueck_aktiv);
    EXPECT_EQ(lab.Labor.Assi_Tasten, Taste_weiter | Taste_zurueck);
    EXPECT_EQ(anzeige.protokoll, (std::vector<std::string>{"aktivieren"}));

    assi->Fragen("Ja oder nein?");
    EXPECT_EQ(assi->Knoepfe.Zurueck_links, 9);
    assi->Knoepfe_setzen();
    EXPECT_EQ(lab.Labor.Assi_Tasten, Taste_ja | Taste_nein | Taste_zurueck);
    EXPECT_EQ(anzeige.knoepfe.back(), assi->Knoepfe);

    assi->Knoepfe_sperren();
    EXPECT_FALSE(assi->Knoepfe.Ja_aktiv || assi->Knoepfe.Nein_aktiv || assi->Knoepfe.Weiter_aktiv ||
                 assi->Knoepfe.Zurueck_aktiv);
    assi->Sagen("Weiter.");
    EXPECT_FALSE(assi->Knoepfe.JaNein_sichtbar);
    EXPECT_EQ(assi->Knoepfe.Zurueck_links, 24);
}

TEST_F(AssiTest, ButtonsStayWhileThePanelIsHidden) {
    anzeige.panel = false;
    lab.Labor.Assi_Tasten = Taste_ja | Taste_zurueck;
    assi->Knoepfe.Weiter_aktiv = false;
    assi->Aufgaben.Leeren();
    assi->Knoepfe_setzen();
    EXPECT_EQ(lab.Labor.Assi_Tasten, Taste_ja | Taste_zurueck);
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_TRUE(anzeige.knoepfe.empty());
}

TEST_F(AssiTest, PressOnADisabledArrowIsARefusal) {
    assi->Knoepfe = {}; // arrows shown, zurück off, weiter on
    const struct {
        bool weiter_aktiv;
        int x, y;
        bool abgewiesen;
    } faelle[] = {
        {true, 24, 104, true},  // zurück, top left corner
        {true, 48, 128, true},  // zurück, bottom right pixel
        {true, 49, 110, false}, // between the buttons (weiter starts at 56)
        {true, 60, 110, false}, // weiter enabled
        {false, 60, 110, true}, // weiter disabled
        {false, 80, 128, true},  {false, 81, 110, false},
        {false, 60, 103, false}, {false, 60, 129, false},
    };
    for (const auto& f : faelle) {
        assi->Fehlversuche = 0;
        assi->Knoepfe.Weiter_aktiv = f.weiter_aktiv;
        assi->Panelklick(f.x, f.y);
        EXPECT_EQ(assi->Fehlversuche, f.abgewiesen ? 1 : 0) << f.x << "," << f.y;
    }
    // With Ja/Nein shown zurück stands at 9 and weiter is hidden.
    assi->Fragen("?");
    assi->Knoepfe.Weiter_aktiv = false;
    assi->Fehlversuche = 0;
    assi->Panelklick(60, 110);
    assi->Panelklick(24 + 20, 110);
    EXPECT_EQ(assi->Fehlversuche, 0);
    assi->Panelklick(9, 104);
    EXPECT_EQ(assi->Fehlversuche, 1);
}

TEST_F(AssiTest, TargetReachedPerItem) {
    TSollwerte& s = assi->Soll;
    s.SollTeiltyp = 5;
    s.SollEnergie = 120;
    s.SollQuelleAn = true;
    s.SollFensterBlende = true;
    s.SollSpalt2 = true;
    s.SollSpaltabstand = 100;
    s.SollSpaltbreite = 50;
    s.SollIntensitaet = 40;
    s.SollWellenlaenge = 500;
    s.SollZoom = 10000;
    s.SollTheorie = true;
    s.SollFoto2 = true;
    s.SollLeer = true;
    s.SollTreffer = 1000;
    const struct {
        int item;
        int32_t zustand;
        bool erreicht;
    } faelle[] = {
        {aTeiltyp, 5, true},
        {aTeiltyp, 1, false},
        {aEnergie, 120, true},
        {aEnergie, 121, false},
        {aQuelleSchalter, 1, true},
        {aQuelleSchalter, 0, false},
        {aBedienfensterBlende, 1, true},
        {aBedienfensterQuelle, 1, false},
        {aBedienfensterQuelle, 0, true},
        {aSpalt1, 0, true},
        {aSpalt2, 1, true},
        {aSpaltabstand, 100, true},
        {aSpaltbreite, 100, false},
        {aLampenintensitaet, 40, true},
        {aLampenwellenlaenge, 780, false},
        {aLampeSchalter, 0, true},
        {aZoomfaktor, 10000, true},
        {aZoomfaktor, 1000, false},
        {aTheoVerlauf, 1, true},
        {aSchirmauswertung, 1, false},
        {aFoto2, 1, true},
        {aFoto2Loeschen, 1, true},
        {aFoto1, 1, false},
        {aLoeschen, 1, true},
        {aLoeschen, 0, false},
        {aMehrTreffer, 999, false},
        {aMehrTreffer, 1000, true},
        {aMehrTreffer, -1, true}, // unsigned, as the counter compares
        {aMarke, 0, false},
        {4, 0, false},
        {-3, 0, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(assi->Soll_erreicht(f.item, f.zustand), f.erreicht)
            << f.item << " = " << f.zustand;
}

// ------------------------------------------------------------------------------ refusals

TEST_F(AssiTest, ThirdRefusalListsPendingItemsInTheMessagesOrder) {
    // Members in number order 2, 3, 37, 38, 40; the message puts energy before type and the
    // legend before auto-clear. Twins and controls are never listed.
    assi->Aufgaben = {aTeiltyp,       aEnergie,      aAutoloeschen,  aFotolegende,
                      aFoto1Loeschen, aEnergie_frei, aKeinAutoWeiter};
    const std::vector<std::string> abweisung = {
        "klang beep",   "mund2", "warten 23", "mund3", "warten 23", "mund4", "warten 23",
        "piep 700 200", "warten 200", "mund3", "warten 35", "mund2", "warten 35", "mund1",
        "warten 35"};
    for (int n = 1; n <= 2; ++n) {
        anzeige.protokoll.clear();
        EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
        EXPECT_EQ(anzeige.protokoll, abweisung) << n;
        EXPECT_EQ(Meldungen(), 0);
    }
    lab.Quelle.An = true;
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(assi->Fehlversuche, 3);
    EXPECT_EQ(Meldungen(), 1);
    EXPECT_EQ(anzeige.titel, "HINWEIS");
    EXPECT_EQ(anzeige.meldung, "An folgenden Komponenten müssen Sie noch Änderungen vornehmen: \n"
                               "Energie, Teiltyp, Fotolegende, Autolöschen, Foto 1 löschen");
    // Firing paused while the box is open, then back as the source is.
    EXPECT_EQ(fenster.timer, (std::vector<bool>{false, true}));
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(Meldungen(), 2);

    // A new page starts counting again.
    assi->Seite_beginnen();
    assi->Aufgaben = {aTeiltyp};
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(Meldungen(), 2);
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    EXPECT_EQ(Meldungen(), 3);
    EXPECT_EQ(anzeige.meldung,
              "An folgenden Komponenten müssen Sie noch Änderungen vornehmen: \nTeiltyp");
}

TEST_F(AssiTest, AllMessageTextsInOrder) {
    assi->Aufgaben = TAufgabenmenge::Bereich(0, 55);
    EXPECT_EQ(assi->Offene_Aufgaben(),
              "Bedienfenster Quelle, Quelle-Schalter, Energie, Teiltyp, mehr Treffer, "
              "Bedienfenster Blende, Spalt 1, Spalt 2, Spaltabstand, Spaltbreite, "
              "Bedienfenster Lampe, Lampe-Schalter, Lampenintensität, Lampenwellenlänge, "
              "Bedienfenster Schirm, theo. Verlauf, Schirmauswertung, Zoomfaktor, Fotoarchiv, "
              "Foto 1, Foto 2, Foto 3, Fotolegende, Autolöschen, Löschen, Foto 1 löschen, "
              "Foto 2 löschen, Foto 3 löschen");
}

TEST_F(AssiTest, EmptyListPointsToTheVisibleButtons) {
    lab.Labor.Sound_an = false;
    assi->Aufgaben = {aMarke};
    assi->Fehlversuche = 2;
    assi->Fragen("Ja?");
    EXPECT_FALSE(assi->Erlaubt(aEnergie));
    EXPECT_EQ(anzeige.meldung, "Wendrik wartet wahrscheinlich auf ein Ja/Nein...");
    assi->Sagen("weiter");
    EXPECT_FALSE(assi->Erlaubt(aEnergie));
    EXPECT_EQ(anzeige.meldung, "Wendrik wartet wahrscheinlich auf ein zurück/weiter...");
    for (const std::string& p : anzeige.protokoll)
        EXPECT_NE(p, "klang beep");
}

TEST_F(AssiTest, NoMessageWithoutCourseMode) {
    // A refusal can only happen in course mode; should the mode end between two refusals the
    // count goes on but no box appears.
    assi->Aufgaben = {aTeiltyp};
    assi->Fehlversuche = 5;
    Programm().Lehrgang_aktiv = false;
    assi->Abweisen();
    EXPECT_EQ(Meldungen(), 0);
    EXPECT_EQ(assi->Fehlversuche, 6);
}

// ------------------------------------------------------------------------------ targets

TEST_F(AssiTest, PhotoAgainstItsTargetIsToBeDeleted) {
    lab.Schirm.Foto_vorhanden[1] = true;  // there, target: absent
    lab.Schirm.Foto_vorhanden[2] = false; // absent, target: there
    lab.Schirm.Foto_vorhanden[3] = true;  // there, target: there
    assi->Soll.SollFoto1 = false;
    assi->Soll.SollFoto2 = true;
    assi->Soll.SollFoto3 = true;
    assi->Beobachtete = {aFoto1, aFoto2, aFoto3};
    assi->Abgleichen();
    EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aFoto1Loeschen, aFoto2}));
    EXPECT_EQ(assi->Offene_Aufgaben(), "Foto 2, Foto 1 löschen");
}

TEST_F(AssiTest, CompareAddsWatchedItemsAwayFromTheirTargets) {
    anzeige.offene_fenster = {aBedienfensterQuelle};
    lab.Blende.Spaltbreite = 5;
    lab.Blende.Spaltabstand = 25;
    lab.Quelle.Teilchentyp = 3;
    lab.Versuch.Schusszahl = 999;
    TSollwerte& s = assi->Soll;
    s.SollFensterQuelle = true; // open: reached
    s.SollFensterSchirm = true; // closed: pending
    s.SollSpaltbreite = 5;      // reached
    s.SollSpaltabstand = 30;    // pending
    s.SollTeiltyp = 1;          // pending, but not watched
    s.SollTreffer = 1000;       // 999 hits: pending
    s.SollLeer = false;         // hits there: reached
    s.SollAutoloeschen = false; // auto clear on: pending
    assi->Beobachtete = {aBedienfensterQuelle, aBedienfensterSchirm, aSpaltbreite,
                         aSpaltabstand,        aMehrTreffer,         aLoeschen,
                         aAutoloeschen};
    assi->Aufgaben = {aSpaltbreite}; // only adds: a reached item already pending stays
    assi->Abgleichen();
    EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aBedienfensterSchirm, aSpaltbreite, aSpaltabstand,
                                              aMehrTreffer, aAutoloeschen}));
    lab.Versuch.Schusszahl = 1000;
    assi->Aufgaben.Leeren();
    assi->Abgleichen();
    EXPECT_FALSE(assi->Aufgaben.Enthaelt(aMehrTreffer));
    lab.Versuch.Schusszahl = 0;
    assi->Abgleichen();
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aLoeschen));
}

TEST_F(AssiTest, CheckingAtOnceSaysItFitsOrAsks) {
    assi->Soll.SollSpaltbreite = lab.Blende.Spaltbreite;
    assi->Beobachtete = {aSpaltbreite};
    assi->Aufgaben = {aSpaltbreite_frei};
    assi->Aufgabe_pruefen(false);
    EXPECT_EQ(anzeige.kommentar, "\r\nAch so, das paßt ja schon. Dann bitte weiter... ");
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);

    assi->Kommentar_text.clear();
    anzeige.kommentar.clear();
    assi->Soll.SollSpaltbreite = lab.Blende.Spaltbreite + 1;
    assi->Aufgabe_pruefen(false);
    EXPECT_EQ(anzeige.kommentar, "");
    assi->Aufgabe_pruefen(true);
    EXPECT_EQ(anzeige.kommentar, "\r\nBitte stellen Sie das so ein... ");
}

TEST_F(AssiTest, InstalledInTheLabItBooksThePanelsChanges) {
    lab.Kurs_setzen(assi.get());
    int weiter = 0;
    assi->Weiter = [&] { ++weiter; };
    assi->Soll.SollSpaltbreite = 5;
    assi->Beobachtete = {aSpaltbreite};
    assi->Abgleichen();
    ASSERT_TRUE(assi->Aufgaben.Enthaelt(aSpaltbreite));
    EXPECT_TRUE(lab.Kurs().Erlaubt(aSpaltbreite));
    lab.Blende.Spaltbreite = 7;
    lab.Kurs_buchen(aSpaltbreite, lab.Kurs().Soll_erreicht(aSpaltbreite, 7));
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aSpaltbreite));
    EXPECT_EQ(weiter, 0);
    lab.Blende.Spaltbreite = 5;
    lab.Kurs_buchen(aSpaltbreite, lab.Kurs().Soll_erreicht(aSpaltbreite, 5));
    EXPECT_FALSE(assi->Aufgaben.Enthaelt(aSpaltbreite));
    EXPECT_EQ(weiter, 1);

    // The model switched the lamp off by itself while the page wants it on.
    lab.Lampe.An = false;
    assi->Soll.SollLampeAn = true;
    assi->Beobachtete = {aLampeSchalter};
    lab.Kurs().Aenderung_buchen(aLampeSchalter);
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aLampeSchalter));
    EXPECT_EQ(weiter, 1);
    lab.Kurs_setzen(nullptr);
}

TEST_F(AssiTest, ChaptersAreDoneBitByBitInTheirWords) {
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(assi->Kapitel_erledigt(k)) << k;
    assi->Kapitel_erledigen(5);
    EXPECT_EQ(assi->Kapitel_Labor, 0x001F);
    assi->Kapitel_erledigen(6);
    EXPECT_EQ(assi->Kapitel_Klassisch, 0);
    assi->Kapitel_erledigen(11);
    EXPECT_EQ(assi->Kapitel_Quanten, 0x0780);
    assi->Kapitel_erledigen(12);
    assi->Kapitel_erledigen(-1);
    EXPECT_FALSE(assi->Kapitel_erledigt(12));
    EXPECT_TRUE(assi->Kapitel_erledigt(11));
    EXPECT_FALSE(assi->Alle_Kapitel_erledigt());
    for (int k = 0; k < 12; ++k)
        assi->Kapitel_erledigen(k);
    EXPECT_TRUE(assi->Alle_Kapitel_erledigt());
    EXPECT_EQ(assi->Kapitel_Labor | assi->Kapitel_Klassisch | assi->Kapitel_Quanten, 0);
}

// ------------------------------------------------------------------------------ history

TEST_F(AssiTest, TurningPagesPushesAndPopsTheHistory) {
    assi->Blaettern_antwort(true);  // 2, Ja
    assi->Blaettern_antwort(false); // 3, Nein
    assi->Blaettern_weiter();       // 4, Nein
    EXPECT_EQ(assi->Dialognummer, 4);
    EXPECT_TRUE(assi->Blaettern_zurueck());
    EXPECT_EQ(assi->Dialognummer, 3);
    EXPECT_FALSE(assi->Antwort);
    EXPECT_TRUE(assi->Blaettern_zurueck());
    EXPECT_EQ(assi->Dialognummer, 2);
    EXPECT_TRUE(assi->Antwort);
    EXPECT_TRUE(assi->Blaettern_zurueck());
    EXPECT_EQ(assi->Dialognummer, 1);
    EXPECT_FALSE(assi->Blaettern_zurueck()); // the oldest page stays
    EXPECT_EQ(assi->Dialognummer, 1);
}

TEST_F(AssiTest, HelpEntryReturnsToTheCoursePageVia1299And1300) {
    // Course page 85 reached with the answer Ja.
    assi->Dialognummer = 84;
    assi->Blaettern_antwort(true);
    const auto seite85 = assi->Verlauf;
    // Help menu: entry 1070, advance to 1071, whose page remembers where the help began.
    assi->Dialognummer = 1070;
    assi->Antwort = false;
    assi->Blaettern_weiter();
    assi->Hilfe_beginnen();
    EXPECT_EQ(assi->Rueckkehr, seite85);
    // A help page opened from within the help keeps the former return.
    assi->Blaettern_weiter();
    assi->Hilfe_beginnen();
    EXPECT_EQ(assi->Rueckkehr, seite85);
    // The entry's last page sets 1299; weiter then reaches 1300 (1299 has no page).
    assi->Dialognummer = 1299;
    assi->Blaettern_weiter();
    EXPECT_EQ(assi->Dialognummer, 1300);
    lab.Labor.Bauteilhinweise = true;
    assi->Hilfe_verlassen();
    EXPECT_FALSE(lab.Labor.Bauteilhinweise);
    EXPECT_TRUE(assi->Antwort);
    EXPECT_EQ(assi->Dialognummer, 84);
    assi->Blaettern_weiter();
    EXPECT_EQ(assi->Dialognummer, 85);
    EXPECT_TRUE(assi->Verlauf->Antwort);
    EXPECT_EQ(assi->Verlauf->Vorgaenger, seite85->Vorgaenger);
}

TEST_F(AssiTest, HelpOutsideTheCourseReturnsToPage0) {
    Programm().Kurs_moeglich = false;
    TAssi ohne(lab);
    ohne.Dialognummer = 1040;
    ohne.Blaettern_weiter();
    ohne.Hilfe_beginnen();
    EXPECT_EQ(ohne.Rueckkehr->Nummer, 0);
    ohne.Dialognummer = 1299;
    ohne.Blaettern_weiter();
    ohne.Hilfe_verlassen();
    ohne.Blaettern_weiter();
    EXPECT_EQ(ohne.Dialognummer, 0);
    EXPECT_FALSE(ohne.Blaettern_zurueck());
}

TEST_F(AssiTest, LongHistoryIsReleasedWithoutRecursion) {
    auto lang = std::make_unique<TAssi>(lab);
    for (int i = 0; i < 500000; ++i)
        lang->Blaettern_weiter();
    EXPECT_EQ(lang->Dialognummer, 500001);
    lang.reset();
}

// ------------------------------------------------------------------------------ eyes

TEST(Blickwinkel, AllQuadrantsInZeroToTwoPi) {
    const struct {
        double dx, dy, winkel;
    } faelle[] = {
        {1, 0, 0},           {1, 1, Pi / 4},      {0, 1, Pi / 2},
        {-1, 1, 3 * Pi / 4}, {-1, 0, Pi},         {-1, -1, 5 * Pi / 4},
        {0, -1, 3 * Pi / 2}, {1, -1, 7 * Pi / 4}, {0, 0, Pi / 2},
    };
    for (const auto& f : faelle) {
        const double w = Blickwinkel(f.dx, f.dy);
        EXPECT_NEAR(w, f.winkel, 1e-6) << f.dx << "," << f.dy;
        EXPECT_GE(w, 0);
        EXPECT_LT(w, 2 * Pi);
    }
}

TEST_F(AssiTest, PupilsLookAtThePointerUnlessAnimationIsOff) {
    // Far to the right at eye height: both pupils 8 pixels right of the eye centres.
    EXPECT_EQ(Pupillen_berechnen(100 + 5000, 300 + 20, 100, 300), (TPupillen{40, 20, 72, 20}));
    // Straight below the left eye: left pupil down 4; the right one looks down-left
    // (angle pi - atan(80/32): cos -0.371, sin 0.928).
    EXPECT_EQ(Pupillen_berechnen(100 + 32, 300 + 100, 100, 300), (TPupillen{32, 24, 61, 24}));
    // Up-left of both eyes.
    EXPECT_EQ(Pupillen_berechnen(0, 0, 100, 300), (TPupillen{29, 16, 60, 16}));

    assi->Augen_folgen(5100, 320, 100, 300);
    EXPECT_EQ(anzeige.pupillen, (TPupillen{40, 20, 72, 20}));
    lab.Labor.Animation_an = false;
    assi->Augen_folgen(0, 0, 100, 300);
    EXPECT_EQ(anzeige.pupillen_gesetzt, 1);
}

} // namespace
