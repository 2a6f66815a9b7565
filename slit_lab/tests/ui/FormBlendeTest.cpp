// The aperture panel: slits that never all close, width and distance that keep distance >=
// width at both ends of their ranges, refusals that snap back, each change booked once in order.

#include "panels/FormBlende.h"

#include "Kursprotokoll.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Records what the panel shows and plays. The status texts are kept per field, with the latest
// text winning (the width uses field 3 and the distance field 4). Sounds are kept in the order
// played.
struct TFensterprotokoll : TFensterschnittstelle {
    std::map<int, std::string> status;
    std::vector<std::string> klaenge;
    void Statustext_setzen(int p, const std::string& t) override { status[p] = t; }
    void Klang_spielen(const std::string& n) override { klaenge.push_back(n); }
};

// The lab is connected to the course log and the window log before the panel is built on it. The
// log is cleared after the first show, so what the showing books does not count. TearDown destroys
// the panel before resetting the program state, since it refers to `*lab`.
struct FormBlendeTest : testing::Test {
    std::unique_ptr<TLaboraufbau> lab;
    TKursprotokoll kurs;
    TFensterprotokoll fenster;
    std::unique_ptr<TFormBlende> panel;

    void SetUp() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
        lab = std::make_unique<TLaboraufbau>();
        lab->Kurs_setzen(&kurs);
        lab->Fenster_setzen(&fenster);
        panel = std::make_unique<TFormBlende>(*lab);
        panel->show();
        kurs.protokoll.clear();
    }
    void TearDown() override {
        panel.reset();
        Programm() = TProgrammzustand{};
    }
    // Short access to the aperture model of the lab.
    Tblende& B() { return lab->Blende; }
};

// In the log, slit 1 appears as 12 and slit 2 as 13, as the cases show. Each change asks
// ("erlaubt"), books ("+"), then logs "knoepfe" and "nach". Closing the only open slit first asks
// for both, then opens the other slit completely (booked first) before closing the clicked one.
TEST_F(FormBlendeTest, SlitButtonsKeepOneSlitOpenAndBookInOrder) {
    struct Fall {
        bool s1, s2;
        int knopf;
        bool s1_neu, s2_neu;
        std::vector<std::string> protokoll;
    };
    const std::vector<Fall> faelle = {
        {true, true, 1, false, true, {"erlaubt 12", "+12", "knoepfe", "nach"}},
        {true, true, 2, true, false, {"erlaubt 13", "+13", "knoepfe", "nach"}},
        {false, true, 1, true, true, {"erlaubt 12", "+12", "knoepfe", "nach"}},
        // The only open slit: the other one opens through its own handler, booked first.
        {true,
         false,
         1,
         false,
         true,
         {"erlaubt 12", "erlaubt 13", "+13", "knoepfe", "nach", "+12", "knoepfe", "nach"}},
        {false,
         true,
         2,
         true,
         false,
         {"erlaubt 13", "erlaubt 12", "+12", "knoepfe", "nach", "+13", "knoepfe", "nach"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.s1 << f.s2 << " click " << f.knopf);
        B().Spalt1_offen = f.s1;
        B().Spalt2_offen = f.s2;
        // Closing and showing the panel again makes the buttons take over the slit states just set
        // in the model.
        panel->close();
        panel->show();
        // The log is never cleared inside the loop, so each case relies on starting a new course
        // to start the log afresh.
        kurs.Lehrgang_beginnen({aSpalt1, aSpalt2});
        fenster.klaenge.clear();
        (f.knopf == 1 ? panel->Knopf_Spalt_1 : panel->Knopf_Spalt_2)->click();
        EXPECT_EQ(B().Spalt1_offen, f.s1_neu);
        EXPECT_EQ(B().Spalt2_offen, f.s2_neu);
        EXPECT_EQ(panel->Knopf_Spalt_1->isChecked(), f.s1_neu);
        EXPECT_EQ(panel->Knopf_Spalt_2->isChecked(), f.s2_neu);
        EXPECT_EQ(kurs.protokoll, f.protokoll);
        EXPECT_FALSE(fenster.klaenge.empty());
        for (const auto& k : fenster.klaenge)
            EXPECT_EQ(k, "spalt");
    }
}

// A refused click only asks and books nothing. The button returns to the model's state, and
// `Rueckstellung` is back to false afterwards.
TEST_F(FormBlendeTest, RefusedSlitChangesSnapBackAndLeaveTheApertureOpen) {
    // Refused outright: the button returns to the model.
    kurs.Lehrgang_beginnen({aSpalt1});
    kurs.verboten = {aSpalt1};
    panel->Knopf_Spalt_1->click();
    EXPECT_TRUE(B().Spalt1_offen);
    EXPECT_TRUE(panel->Knopf_Spalt_1->isChecked());
    EXPECT_TRUE(kurs.Buchungen().empty());
    EXPECT_FALSE(Programm().Rueckstellung);

    // Closing the only open slit while the other one is refused: nothing changes at all.
    B().Spalt2_offen = false;
    panel->close();
    panel->show();
    // Opening slit 2 is refused, so closing slit 1 would leave no slit open. Both stay as they
    // were, and only the two questions appear in the log.
    kurs.verboten = {aSpalt2};
    kurs.protokoll.clear();
    panel->Knopf_Spalt_1->click();
    EXPECT_TRUE(B().Spalt1_offen);
    EXPECT_FALSE(B().Spalt2_offen);
    EXPECT_TRUE(panel->Knopf_Spalt_1->isChecked());
    EXPECT_FALSE(panel->Knopf_Spalt_2->isChecked());
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 12", "verboten 13"}));
}

// Width and distance at both ends of their ranges, for electrons (nm) and steel balls (mm).
TEST_F(FormBlendeTest, WidthAndDistanceCoupledAtBothEndsOfTheRanges) {
    struct Fall {
        int typ;
        int breite, abstand; // start
        bool breite_ziehen;  // which bar moves
        int ziel;            // to where
        int breite_neu, abstand_neu;
        std::vector<std::string> protokoll;
    };
    const std::vector<Fall> faelle = {
        // Width to its maximum drags the distance along; the distance is booked first.
        {3,
         600,
         700,
         true,
         1000,
         1000,
         1000,
         {"erlaubt 15", "erlaubt 14", "+14", "knoepfe", "nach", "+15", "knoepfe", "nach"}},
        // Distance to its minimum pulls the width down.
        {3,
         600,
         700,
         false,
         100,
         100,
         100,
         {"erlaubt 14", "erlaubt 15", "+15", "knoepfe", "nach", "+14", "knoepfe", "nach"}},
        // Width to its minimum and distance to its maximum touch nothing else.
        {3, 600, 700, true, 100, 100, 700, {"erlaubt 15", "+15", "knoepfe", "nach"}},
        {3, 600, 700, false, 2000, 600, 2000, {"erlaubt 14", "+14", "knoepfe", "nach"}},
        // Width up to exactly the distance: no coupling needed.
        {3, 600, 700, true, 700, 700, 700, {"erlaubt 15", "+15", "knoepfe", "nach"}},
        {0,
         5,
         10,
         true,
         25,
         25,
         25,
         {"erlaubt 15", "erlaubt 14", "+14", "knoepfe", "nach", "+15", "knoepfe", "nach"}},
        {0,
         5,
         10,
         false,
         1,
         1,
         1,
         {"erlaubt 14", "erlaubt 15", "+15", "knoepfe", "nach", "+14", "knoepfe", "nach"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "typ " << f.typ << " ziel " << f.ziel);
        lab->Versuch.Teilchentyp_setzen(f.typ);
        B().Spaltbreite = f.breite;
        B().Spaltabstand = f.abstand;
        // The bars take over the start values set directly in the model before the course begins.
        panel->Scrollbars_aktualisieren();
        kurs.Lehrgang_beginnen({aSpaltbreite, aSpaltabstand});
        (f.breite_ziehen ? panel->ScrollBar_Spaltbreite : panel->ScrollBar_Spaltabstand)
            ->setValue(f.ziel);
        EXPECT_EQ(B().Spaltbreite, f.breite_neu);
        EXPECT_EQ(B().Spaltabstand, f.abstand_neu);
        EXPECT_EQ(panel->ScrollBar_Spaltbreite->value(), f.breite_neu);
        EXPECT_EQ(panel->ScrollBar_Spaltabstand->value(), f.abstand_neu);
        EXPECT_EQ(kurs.protokoll, f.protokoll);
        EXPECT_EQ(fenster.status[3], "Spaltbreite: " + std::to_string(f.breite_neu) + B().Einheit);
        EXPECT_EQ(fenster.status[4],
                  "Spaltabstand: " + std::to_string(f.abstand_neu) + B().Einheit);
        EXPECT_EQ(panel->Label_Spaltbreite->text().toStdString(),
                  std::to_string(f.breite_neu) + B().Einheit);
    }
}

// After a refusal, the refusal mark makes further moves of the same bar snap back without asking
// again, so the log keeps a single "verboten 15". Leaving the bar clears the mark, and the next
// move is asked about again.
TEST_F(FormBlendeTest, RefusedChangeSnapsBackUntilTheBarLosesTheFocus) {
    kurs.Lehrgang_beginnen({});
    kurs.verboten = {aSpaltbreite};
    panel->ScrollBar_Spaltbreite->setValue(800);
    EXPECT_EQ(B().Spaltbreite, 600);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->value(), 600);
    EXPECT_EQ(panel->Verweigerungsmarke(panel->ScrollBar_Spaltbreite), 1);
    // Further movements snap back without asking again.
    panel->ScrollBar_Spaltbreite->setValue(900);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->value(), 600);
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 15"}));
    // Leaving the bar asks again; now permitted.
    panel->ScrollBar_SpaltbreiteExit();
    kurs.verboten.clear();
    panel->ScrollBar_Spaltbreite->setValue(650);
    EXPECT_EQ(B().Spaltbreite, 650);
    EXPECT_FALSE(Programm().Rueckstellung);
}

// Hiding and showing the panel clears the refusal mark and sets the activation mark. The course
// has no items here, so the accepted change logs only its question and "knoepfe", with no "+14" or
// "nach".
TEST_F(FormBlendeTest, ShowingAgainForgetsTheRefusal) {
    kurs.Lehrgang_beginnen({});
    kurs.verboten = {aSpaltabstand};
    panel->ScrollBar_Spaltabstand->setValue(900);
    ASSERT_EQ(panel->Verweigerungsmarke(panel->ScrollBar_Spaltabstand), 1);
    panel->hide();
    panel->show();
    EXPECT_EQ(panel->Verweigerungsmarke(panel->ScrollBar_Spaltabstand), 0);
    EXPECT_EQ(panel->Aktivierungsmarke, 1); // activated again on showing
    kurs.verboten.clear();
    panel->ScrollBar_Spaltabstand->setValue(900);
    EXPECT_EQ(B().Spaltabstand, 900);
    // The showing books the panel's visibility (knoepfe), then the accepted change.
    EXPECT_EQ(kurs.protokoll,
              (std::vector<std::string>{"verboten 14", "knoepfe", "erlaubt 14", "knoepfe"}));
}

// Width 900 would need the distance to follow past 700. Because the distance is refused, the width
// is kept at 600 too, and nothing is booked.
TEST_F(FormBlendeTest, RefusedPartnerKeepsBothValues) {
    // Width above the distance while the distance is refused: the width stays too.
    kurs.Lehrgang_beginnen({});
    kurs.verboten = {aSpaltabstand};
    panel->ScrollBar_Spaltbreite->setValue(900);
    EXPECT_EQ(B().Spaltbreite, 600);
    EXPECT_EQ(B().Spaltabstand, 700);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->value(), 600);
    EXPECT_EQ(panel->ScrollBar_Spaltabstand->value(), 700);
    EXPECT_TRUE(kurs.Buchungen().empty());
    // Distance below the width while the width is refused.
    kurs.verboten = {aSpaltbreite};
    // Leaving the distance bar clears any refusal on it. Then 300 would pull the width below 600,
    // and since the width is refused, the distance also stays at 700.
    panel->ScrollBar_SpaltabstandExit();
    panel->ScrollBar_Spaltabstand->setValue(300);
    EXPECT_EQ(B().Spaltbreite, 600);
    EXPECT_EQ(B().Spaltabstand, 700);
    EXPECT_EQ(panel->ScrollBar_Spaltabstand->value(), 700);
}

// The fixed seed makes the 400 steps the same on every run. In each step, every item is refused
// with chance 1/4, and one of six actions runs. The moves cover 100..1000 for the width and
// 100..2000 for the distance. After each step the rules must hold: at least one slit open,
// distance ≥ width, and bars and buttons matching the model. The ASSERTs stop at the first step
// that breaks one.
TEST_F(FormBlendeTest, RandomMovesWithRandomRefusalsNeverBreakTheRules) {
    std::mt19937 zufall(11);
    kurs.Lehrgang_beginnen({});
    for (int i = 0; i < 400; ++i) {
        kurs.verboten.clear();
        for (int item : {aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite})
            if (zufall() % 4 == 0) kurs.verboten.insert(item);
        switch (zufall() % 6) {
        case 0:
            panel->Knopf_Spalt_1->click();
            break;
        case 1:
            panel->Knopf_Spalt_2->click();
            break;
        case 2:
            panel->ScrollBar_SpaltbreiteExit();
            break;
        case 3:
            panel->ScrollBar_SpaltabstandExit();
            break;
        case 4:
            panel->ScrollBar_Spaltbreite->setValue(100 + int(zufall() % 901));
            break;
        default:
            panel->ScrollBar_Spaltabstand->setValue(100 + int(zufall() % 1901));
            break;
        }
        ASSERT_TRUE(B().Spalt1_offen || B().Spalt2_offen) << i;
        ASSERT_GE(B().Spaltabstand, B().Spaltbreite) << i;
        ASSERT_EQ(panel->ScrollBar_Spaltbreite->value(), B().Spaltbreite) << i;
        ASSERT_EQ(panel->ScrollBar_Spaltabstand->value(), B().Spaltabstand) << i;
        ASSERT_EQ(panel->Knopf_Spalt_1->isChecked(), B().Spalt1_offen) << i;
        ASSERT_EQ(panel->Knopf_Spalt_2->isChecked(), B().Spalt2_offen) << i;
    }
}

// The panel is closed before the particle type changes and shown again, so the activation reads
// the ranges of the new type. For steel balls the ranges become 1..25, which lies wholly below the
// old photon minimum of 100, yet the bars must still end at the model's values. No course was
// started, so nothing is booked.
TEST_F(FormBlendeTest, ActivationShowsTheRangesOfTheParticleType) {
    // Photons: width 100..1000 um, distance 100..2000 um, large steps 100.
    panel->close();
    lab->Versuch.Teilchentyp_setzen(2);
    panel->show();
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->minimum(), 100);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->maximum(), 1000);
    EXPECT_EQ(panel->ScrollBar_Spaltabstand->maximum(), 2000);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->pageStep(), 100);
    EXPECT_EQ(panel->Label_Spaltbreite->text(), QString::fromStdString("600" + B().Einheit));
    EXPECT_EQ(B().Einheit, " µm");
    // Steel balls: both 1..25, and the maxima below the old minima are reached safely.
    panel->close();
    lab->Versuch.Teilchentyp_setzen(0);
    panel->show();
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->minimum(), 1);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->maximum(), 25);
    EXPECT_EQ(panel->ScrollBar_Spaltbreite->value(), B().Spaltbreite);
    EXPECT_EQ(panel->ScrollBar_Spaltabstand->value(), B().Spaltabstand);
    EXPECT_EQ(panel->windowTitle(), "Blende");
    EXPECT_EQ(panel->Knopf_Spalt_1->text(), "Spalt 1");
    EXPECT_EQ(panel->Label1->text(), "Spaltbreite:");
    EXPECT_TRUE(kurs.Buchungen().empty()); // no course: nothing booked
}

} // namespace
