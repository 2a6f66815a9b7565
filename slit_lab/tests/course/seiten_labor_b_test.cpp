// The course chapters Blende (51..53), Lampe (61..64) and Schirm (71..87, 91..100) and the help
// entries on aperture, lamp and screen (1051..1098): which pages exist, where they jump, the
// tasks of pages 52, 85 and 93, targets that the panels can reach for the particle type asked
// for, chapters marked done, the help's return, and the length of every text in the speech
// bubble. A walk through the three chapters fulfils each task on the model the way the panels
// do (asking the assistant first, then booking the change) and lets the assistant turn the
// pages by itself.

#include "Modellgang.h"

#include <algorithm>
#include <array>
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

// ------------------------------------------------------------------------------ fixture

class SeitenLaborB : public Modellgang {
protected:
    SeitenLaborB() : Modellgang(4711) {}
};

// Every way a page of the range can be shown: by weiter, or by Ja and by Nein.
std::vector<TAufruf> Alle_Aufrufe() {
    std::vector<int> alle = Kursseiten();
    for (int n : Hilfeseiten())
        alle.push_back(n);
    return Aufrufe(alle, [](int n) { return Antwortseiten.count(n) > 0; });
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
// The walk through the chapters takes the items in a user's order.
class Gang : public SeitenLaborB {};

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
