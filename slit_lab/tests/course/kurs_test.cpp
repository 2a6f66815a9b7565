// The course driver: page table and skipping, the course step, page turning, the start pages,
// withdrawal and page 0, help entries and their return, chapters, ticks and the reward.

#include "Kursumgebung.h"
#include "Sprechblase.h"
#include "course/Kurs.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using Kurs = Kursumgebung;

// Every page number the course and the help range consist of.
std::vector<int> Alle_Seitennummern() {
    std::vector<int> v = {0, 1, 2, 999, 151, 152, 1051, 1052, 1071, 1072, 1101, 1300, 1999};
    const auto bereich = [&](int a, int b) {
        for (int n = a; n <= b; ++n)
            v.push_back(n);
    };
    bereich(11, 19), bereich(21, 27), bereich(31, 34), bereich(41, 46), bereich(51, 53);
    bereich(61, 64), bereich(71, 87), bereich(91, 106), bereich(111, 149), bereich(157, 169);
    bereich(171, 182), bereich(201, 223), bereich(225, 242), bereich(246, 253);
    bereich(271, 282), bereich(301, 306);
    bereich(1031, 1035), bereich(1041, 1045), bereich(1061, 1064), bereich(1074, 1083);
    bereich(1091, 1098);
    std::sort(v.begin(), v.end());
    return v;
}

bool Im_Lehrgang_bis_Kapitel5(int n) {
    return n <= 100 || n >= 999;
}

TEST(Kursseiten, TheTableIsAscendingWithoutDoublesAndHasTheStartAndEndPages) {
    const auto s = TKurs::Seiten();
    ASSERT_FALSE(s.empty());
    for (size_t i = 1; i < s.size(); ++i)
        EXPECT_LT(s[i - 1].Nummer, s[i].Nummer);
    for (int n : {0, 1, 2, 11, 19, 999, 1300, 1999})
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
}

TEST(Kursseiten, EveryPageOfTheFirstHalfAndOfTheHelpExistsAndNoOtherOne) {
    const std::vector<int> soll = Alle_Seitennummern();
    for (int n : soll) {
        if (Im_Lehrgang_bis_Kapitel5(n)) {
            EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
        }
    }
    for (const TKursseite& s : TKurs::Seiten())
        EXPECT_TRUE(std::binary_search(soll.begin(), soll.end(), s.Nummer))
            << "page " << s.Nummer << " is not part of the script";
}

TEST(Kursseiten, MissingNumbersAreSkippedUpwards) {
    EXPECT_EQ(TKurs::Naechste_Seite(3), 11);
    EXPECT_EQ(TKurs::Naechste_Seite(20), 21);
    EXPECT_EQ(TKurs::Naechste_Seite(1299), 1300);
    EXPECT_EQ(TKurs::Naechste_Seite(1301), 1999);
    EXPECT_EQ(TKurs::Naechste_Seite(5000), 1999);
    EXPECT_EQ(TKurs::Naechste_Seite(-7), 0);
}

TEST(Kursseiten, ChapterEntries) {
    const int eingang[] = {20, 30, 40, 50, 60, 70, 100, 110, 161, 170, 200, 270};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(TKurs::Kapiteleingang(k), eingang[k]);
    EXPECT_EQ(TKurs::Kapiteleingang(-1), -1);
    EXPECT_EQ(TKurs::Kapiteleingang(12), -1);
}

TEST_F(Kurs, GreetingNamesTheUserAndAsks) {
    Programm().Benutzername = "Eva";
    kurs->Kursschritt();
    EXPECT_EQ(assi->Dialognummer, 1);
    EXPECT_EQ(anzeige.kommentar.rfind("Hallo Eva! \r\nIch bin Wendrik und ", 0), 0u)
        << anzeige.kommentar;
    EXPECT_TRUE(assi->Knoepfe.JaNein_sichtbar);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(fenster.position, 1);
    EXPECT_FALSE(fenster.hilfekopf);
    EXPECT_EQ(lab.Labor.Assi_Tasten, Taste_ja | Taste_nein);
}

TEST_F(Kurs, JaOnTheGreetingWithdrawsTheAssistant) {
    kurs->Kursschritt();
    kurs->assi_jaClick();
    EXPECT_EQ(assi->Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aAllesFrei));
    EXPECT_FALSE(fenster.breit);
    EXPECT_TRUE(anzeige.panel);
    EXPECT_NE(anzeige.kommentar.find("Viel Spaß..."), std::string::npos);
    // The dead end keeps weiter off; the position label keeps the last page.
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_EQ(fenster.position, 1);
    EXPECT_TRUE(assi->Erlaubt(aTeiltyp));
}

TEST_F(Kurs, NeinAndJaLeadIntoTheIntroductionWhichJumpsToTheFirstChapter) {
    kurs->Kursschritt();
    kurs->assi_neinClick();
    EXPECT_EQ(assi->Dialognummer, 10);
    EXPECT_EQ(fenster.position, 10);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_TRUE(assi->Knoepfe.JaNein_sichtbar);
    kurs->assi_jaClick();
    EXPECT_EQ(assi->Dialognummer, 11);
    EXPECT_FALSE(assi->Knoepfe.JaNein_sichtbar);
    for (int n = 12; n <= 19; ++n) {
        ASSERT_TRUE(assi->Knoepfe.Weiter_aktiv) << n;
        kurs->Assi_weiterClick();
        EXPECT_EQ(assi->Verlauf->Nummer, n);
    }
    // Page 19 jumps: the label shows the page before the target.
    EXPECT_EQ(assi->Dialognummer, 20);
    EXPECT_EQ(fenster.position, 20);
    kurs->Assi_weiterClick();
    EXPECT_EQ(assi->Dialognummer, 21);
}

TEST_F(Kurs, NeinOnTheIntroductionQuestionGoesToTheClassicalChapter) {
    lab.Labor.Bauteilhinweise = true;
    kurs->Kursschritt();
    kurs->assi_neinClick();
    kurs->assi_neinClick();
    EXPECT_EQ(assi->Dialognummer, 100);
    EXPECT_FALSE(lab.Labor.Bauteilhinweise);
    EXPECT_NE(anzeige.kommentar.find("In Ordnung"), std::string::npos);
    kurs->Assi_weiterClick();
    EXPECT_EQ(assi->Dialognummer, TKurs::Naechste_Seite(101));
}

TEST_F(Kurs, BackOntoAJumpingPageJumpsAgain) {
    Seite_zeigen(19);
    EXPECT_EQ(assi->Dialognummer, 20);
    kurs->Assi_weiterClick();
    ASSERT_EQ(assi->Dialognummer, 21);
    kurs->Assi_backClick();
    EXPECT_EQ(assi->Verlauf->Nummer, 19);
    EXPECT_EQ(assi->Dialognummer, 20);
    EXPECT_EQ(fenster.position, 20);
}

TEST_F(Kurs, FreeExperimentingEndsTheCourseThroughPageTwo) {
    lab.Labor.Bauteilhinweise = true;
    Seite_zeigen(13);
    kurs->FreiesExprimentieren1Click();
    EXPECT_EQ(assi->Verlauf->Nummer, 2);
    EXPECT_TRUE(assi->Verlauf->Antwort);
    EXPECT_EQ(assi->Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_FALSE(lab.Labor.Bauteilhinweise);
    EXPECT_FALSE(fenster.breit);
}

TEST_F(Kurs, HelpReturnsThroughPage1300ToThePageItWasOpenedFrom) {
    Seite_zeigen(13);
    kurs->Hilfe_waehlen(1100);
    EXPECT_EQ(assi->Dialognummer, 1299);
    EXPECT_TRUE(fenster.hilfekopf);
    EXPECT_NE(anzeige.kommentar.find("Ende des Hilfeeintrags"), std::string::npos);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_EQ(assi->Rueckkehr->Nummer, 13);
    kurs->Assi_weiterClick();
    // 1299 has no page: 1300 returns and shows page 13 again.
    EXPECT_EQ(assi->Dialognummer, 13);
    EXPECT_EQ(assi->Verlauf->Nummer, 13);
    ASSERT_TRUE(assi->Verlauf->Vorgaenger);
    EXPECT_EQ(assi->Verlauf->Vorgaenger->Nummer, 1);
    EXPECT_FALSE(fenster.hilfekopf);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
}

TEST_F(Kurs, HelpOutsideTheCourseEndsOnPageZeroWhichHidesThePanel) {
    Programm().Kurs_moeglich = false;
    assi = std::make_unique<TAssi>(lab);
    kurs = std::make_unique<TKurs>(lab, *assi);
    assi->Anzeige_setzen(&anzeige);
    kurs->Fenster_setzen(&fenster);
    assi->Weiter = [this] { kurs->Assi_weiterClick(); };
    lab.Kurs_setzen(assi.get());
    anzeige.panel = false;

    kurs->Hilfe_waehlen(1100);
    EXPECT_TRUE(anzeige.panel);
    EXPECT_EQ(assi->Rueckkehr->Nummer, 0);
    kurs->Assi_weiterClick();
    EXPECT_EQ(assi->Dialognummer, 0);
    EXPECT_FALSE(anzeige.panel);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(lab.Labor.Assi_Tasten, 0);
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aAllesFrei));
}

TEST_F(Kurs, BackOntoPageTwoWithJaWithdrawsAgain) {
    kurs->Kursschritt();
    kurs->assi_jaClick();
    ASSERT_EQ(assi->Dialognummer, 999);
    kurs->Hilfe_waehlen(1100);
    EXPECT_TRUE(fenster.breit);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    kurs->Assi_backClick();
    EXPECT_EQ(assi->Verlauf->Nummer, 2);
    EXPECT_EQ(assi->Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_FALSE(fenster.breit);
}

TEST_F(Kurs, DeadEndsSayTheyAreDeadEndsAndKeepWeiterOff) {
    for (int n : {999, 1999}) {
        Seite_zeigen(n);
        EXPECT_EQ(assi->Dialognummer, n);
        EXPECT_NE(anzeige.kommentar.find("Fehler !!!"), std::string::npos);
        EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv) << n;
        EXPECT_EQ(fenster.hilfekopf, n > 1000);
    }
}

TEST_F(Kurs, ChapterMenuResetsTheExperimentAndShowsTheFirstPage) {
    lab.Quelle.Schalten(true);
    Programm().Lehrgang_aktiv = false;
    kurs->Kapitel_waehlen(0);
    EXPECT_FALSE(lab.Quelle.An);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(assi->Verlauf->Nummer, 21);
    EXPECT_EQ(assi->Dialognummer, 21);
}

TEST_F(Kurs, TicksFollowTheChapterWordsAndTheRewardComesOnce) {
    kurs->Kapitel_fertig(2);
    ASSERT_EQ(fenster.haken.size(), 1u);
    EXPECT_TRUE(fenster.haken[0].Kapitel[2]);
    EXPECT_FALSE(fenster.haken[0].Kapitel[1]);
    EXPECT_FALSE(fenster.haken[0].Labor);

    // The key "§": everything but chapter 11.
    assi->Kapitel_Labor = 0;
    assi->Kapitel_Klassisch = 0;
    assi->Kapitel_Quanten = 0x0800;
    kurs->Kapitel_abhaken();
    EXPECT_TRUE(fenster.haken.back().Labor);
    EXPECT_TRUE(fenster.haken.back().Klassisch);
    EXPECT_FALSE(fenster.haken.back().Quanten);
    EXPECT_TRUE(fenster.haken.back().Kapitel[10]);
    EXPECT_FALSE(fenster.haken.back().Kapitel[11]);
    EXPECT_TRUE(fenster.fragen.empty());

    kurs->Kapitel_fertig(11);
    EXPECT_TRUE(fenster.haken.back().Quanten);
    ASSERT_EQ(fenster.fragen.size(), 1u);
    EXPECT_NE(fenster.fragen[0].find("kompletten Lehrgang"), std::string::npos);
    EXPECT_EQ(fenster.laufwerk, std::vector<bool>{true});
    kurs->Kapitel_fertig(11);
    EXPECT_EQ(fenster.fragen.size(), 1u);
}

TEST_F(Kurs, DecliningTheRewardShowsTheTrayOpenAndClosed) {
    fenster.antwort_belohnung = false;
    assi->Kapitel_Labor = assi->Kapitel_Klassisch = assi->Kapitel_Quanten = 0;
    kurs->Kapitel_abhaken();
    EXPECT_EQ(fenster.laufwerk, (std::vector<bool>{true, false}));
    ASSERT_EQ(fenster.mitteilungen.size(), 1u);
    EXPECT_EQ(fenster.mitteilungen[0], "Kurz zeigen möchte ich ihn aber trotzdem...");
}

TEST_F(Kurs, SwitchingTheSourceOffFromAPageGoesThroughItsSwitch) {
    lab.Quelle.Schalten(true);
    kurs->Quelle_ausschalten();
    EXPECT_EQ(fenster.quellschaltungen, 1);
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aQuelleSchalter));
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aKeinAutoWeiter));
    EXPECT_FALSE(assi->Soll.SollQuelleAn);
    lab.Quelle.Schalten(false);
    kurs->Quelle_ausschalten();
    EXPECT_EQ(fenster.quellschaltungen, 1);
}

TEST_F(Kurs, LampOnTheBenchFollowsTheMenuEntry) {
    kurs->Lampe_verbergen();
    EXPECT_TRUE(fenster.lampe_unterdrueckt);
    kurs->Lampe_verbergen();
    EXPECT_TRUE(fenster.lampe_unterdrueckt);
    kurs->Lampe_zeigen();
    EXPECT_FALSE(fenster.lampe_unterdrueckt);
}

TEST_F(Kurs, APageTurnAskedForInsideAPageWaitsUntilThePageIsDone) {
    // Page 1300 returns by an advance from inside itself; the result is one page, not two
    // nested ones: the history holds the return page once, on top of its own predecessor.
    Seite_zeigen(12);
    kurs->Hilfe_waehlen(1100);
    kurs->Assi_weiterClick();
    int tiefe = 0;
    for (auto p = assi->Verlauf; p; p = p->Vorgaenger)
        ++tiefe;
    EXPECT_EQ(assi->Dialognummer, 12);
    EXPECT_EQ(tiefe, 2); // 12 (again) on the start node
}

// A page that waits for a switch of the screen panel says so. Page 101 waited for the photo
// strips (still on after the chapter Schirm) to go off without a word, other pages likewise for
// the evaluation or auto-clear; the user could only guess why weiter stayed off. Every course
// page is shown from a screen with every switch wrong for it; what it waits for stands in its
// text, which still fits the bubble.
TEST_F(Kurs, EveryPageNamesTheScreenSwitchesItWaitsFor) {
    struct TSchalter {
        TAufgabe item;
        const char* wort;
    };
    const TSchalter schalter[] = {{aFotoarchiv, "Fotostreifen"},
                                  {aFotolegende, "Legende"},
                                  {aSchirmauswertung, "Auswertung"},
                                  {aTheoVerlauf, "theo. Verlauf"},
                                  {aAutoloeschen, "Autolöschen"}};
    int wartende = 0;
    for (const TKursseite& seite : TKurs::Seiten()) {
        if (seite.Nummer < 3 || seite.Nummer > 306) continue;
        for (const bool an : {true, false}) {
            for (const bool ja : {true, false}) {
                const std::string name = "Seite " + std::to_string(seite.Nummer) +
                                         (an ? ", Schalter an" : ", Schalter aus") +
                                         (ja ? ", Ja" : ", Nein");
                Tschirm& s = lab.Schirm;
                s.Fotostreifen_setzen(an);
                s.Legende_setzen(an);
                s.Auswertung_setzen(an);
                s.Theorie_zeigen = an;
                s.Autoloeschen = !an;
                assi->Dialognummer = seite.Nummer - 1;
                ja ? kurs->assi_jaClick() : kurs->assi_neinClick();
                if (assi->Verlauf->Nummer != seite.Nummer) continue; // a page that jumps on
                const std::string& text = assi->Kommentar_text;
                for (const TSchalter& z : schalter) {
                    if (!assi->Beobachtet(z.item) || !assi->Aufgaben.Enthaelt(z.item)) continue;
                    ++wartende;
                    EXPECT_NE(text.find(z.wort), std::string::npos) << name << ":\n" << text;
                }
                EXPECT_LE(sprechblase::Zeilen(text), sprechblase::Zeilen_max)
                    << name << ":\n" << text;
                EXPECT_LE(sprechblase::Woerter(text), 46) << name << ":\n" << text;
            }
        }
    }
    EXPECT_GT(wartende, 20);
}

// A page that invites a trial ("Probieren Sie es aus!") permits what the trial needs and
// keeps weiter enabled. Page 64 invited the user to watch the fringes come and go with the
// lamp's wavelength but refused the source switch, so no particle could arrive.
TEST_F(Kurs, PagesInvitingATrialPermitWhatItNeeds) {
    const std::map<int, std::vector<TAufgabe>> versuche = {
        {31, {}}, // the view: no course item, never refused
        {34, {aQuelleSchalter, aLampeSchalter}},
        {53, {aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite}},
        {64, {aQuelleSchalter, aLampeSchalter, aLampenintensitaet, aLampenwellenlaenge}},
    };
    std::set<int> einladende;
    for (const TKursseite& seite : TKurs::Seiten()) {
        if (seite.Nummer < 3 || seite.Nummer > 306) continue;
        Seite_zeigen(seite.Nummer);
        if (assi->Kommentar_text.find("Probieren Sie") == std::string::npos) continue;
        einladende.insert(seite.Nummer);
        const auto v = versuche.find(seite.Nummer);
        ASSERT_NE(v, versuche.end()) << "Seite " << seite.Nummer << " is not in the table";
        EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv) << "Seite " << seite.Nummer;
        for (TAufgabe item : v->second)
            EXPECT_TRUE(assi->Erlaubt(item)) << "Seite " << seite.Nummer << ", item " << int(item);
    }
    std::set<int> tabelle;
    for (const auto& [n, items] : versuche)
        tabelle.insert(n);
    EXPECT_EQ(einladende, tabelle);
}

// Page 305 said to take the lamp away with "Lampe unterdrücken" while every course step keeps
// that entry disabled. A page that names the entry shows while it is enabled.
TEST_F(Kurs, PagesNamingTheLampMenuEntryShowWhileItIsEnabled) {
    struct TMenueprobe : TFensterschnittstelle {
        bool aktiv = true;
        void Lampe_unterdruecken_aktiv_setzen(bool a) override { aktiv = a; }
    } probe;
    lab.Fenster_setzen(&probe);
    std::set<int> nennende;
    for (const TKursseite& seite : TKurs::Seiten()) {
        if (seite.Nummer < 3 || seite.Nummer > 306) continue;
        assi->Kommentar_text.clear(); // page 306 writes nothing
        Seite_zeigen(seite.Nummer);
        if (assi->Kommentar_text.find("Lampe unterdrücken") == std::string::npos) continue;
        nennende.insert(seite.Nummer);
        EXPECT_TRUE(probe.aktiv) << "Seite " << seite.Nummer;
    }
    EXPECT_EQ(nennende, (std::set<int>{305}));
    // The next course step disables it again, until page 306 withdraws for good.
    Seite_zeigen(304);
    EXPECT_FALSE(probe.aktiv);
    Seite_zeigen(306);
    EXPECT_TRUE(probe.aktiv);
    lab.Fenster_setzen(nullptr);
}

// What the program shows says the same thing the same way everywhere: why there is no lamp for
// balls, spray and photons (page 62 once gave the scattering of light as the reason for balls
// and spray, whose way is known anyway), and one spelling of caesium.
TEST_F(Kurs, TextsSayOneThingOneWay) {
    std::set<int> ohne_lampe;
    for (const TKursseite& seite : TKurs::Seiten()) {
        if (seite.Nummer < 3 || seite.Nummer == 999 || seite.Nummer >= 1300) continue;
        for (const bool ja : {true, false}) {
            assi->Kommentar_text.clear();
            assi->Dialognummer = seite.Nummer - 1;
            ja ? kurs->assi_jaClick() : kurs->assi_neinClick();
            const std::string& t = assi->Kommentar_text;
            const std::string name = "Seite " + std::to_string(seite.Nummer) + ":\n" + t;
            EXPECT_EQ(t.find("Caesium"), std::string::npos) << name;
            EXPECT_EQ(t.find("Cesium"), std::string::npos) << name;
            if (t.find("fehlt die Lampe") == std::string::npos) continue;
            ohne_lampe.insert(seite.Nummer);
            EXPECT_NE(t.find("Photonen"), std::string::npos) << name;
            EXPECT_NE(t.find("Kugeln und Farbspray ist der Weg ohnehin klar"), std::string::npos)
                << name;
        }
    }
    EXPECT_EQ(ohne_lampe, (std::set<int>{62, 1064}));
}

} // namespace
