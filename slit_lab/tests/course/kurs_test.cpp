// The course driver: page table and skipping, the course step, page turning, the start pages,
// withdrawal and page 0, help entries and their return, chapters, ticks and the reward.

#include "Kursumgebung.h"
#include "course/Kurs.h"

#include <algorithm>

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

} // namespace
