// The source panel over the laboratory window: particle type, energy with the wavelength, the
// source switch, refusals and the course bookings.

#include "panels/FormQuelle.h"

#include "Kursprotokoll.h"
#include "ZarvoneltikHilfe.h"
#include "panels/FormLampe.h"
#include "panels/Geraetefenster.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Fixture for the source panel inside a real laboratory window probe at 1024 by 768, with a course
// protocol hooked into the laboratory so each test can read which permission queries and bookings
// a panel action causes.
struct FormQuelleTest : testing::Test {
    TFensterprobe p{1024, 768};
    TKursprotokoll kurs;
    // q() reaches the panel through the window's device holder and Q() the model's source; tests
    // compare widgets with Q() wherever a value comes from the model rather than from a fixed
    // number.
    TFormQuelle& q() { return p.w->Geraete().FormQuelle(); }
    TQuelle& Q() { return p.lab().Quelle; }
    void SetUp() override {
        // The course must be attached before any click, or permission checks and bookings would
        // not reach kurs.protokoll.
        p.lab().Kurs_setzen(&kurs);
        // Sound on, so the switch test can count the clips it plays.
        p.L().Sound_an = true;
    }
    // kurs is declared after p and so is destroyed first; detaching it here keeps the laboratory
    // from holding a pointer to a dead protocol.
    void TearDown() override { p.lab().Kurs_setzen(nullptr); }
    // Status(k) reads status panel k of the main window; the energy test expects slot 1 to carry
    // the energy text.
    QString Status(int k) { return p.w->Statuspanel[k]->text(); }
};

TEST_F(FormQuelleTest, CreatedHiddenWithTheModelsValues) {
    EXPECT_FALSE(q().isVisible());
    // Type 3 is the model's starting type; the refusal test below relies on the same value.
    EXPECT_EQ(q().Gewaehlter_Typ(), 3);
    EXPECT_EQ(q().ScrollBar_energie->value(), 100);
    EXPECT_EQ(q().ScrollBar_energie->minimum(), 1);
    EXPECT_EQ(q().ScrollBar_energie->maximum(), 500);
    EXPECT_EQ(q().Label_Energie->text(), "100 keV");
    EXPECT_EQ(q().Label3->text(), QString::fromUtf8("λ:"));
    EXPECT_EQ(q().Label_broglie->text(), QString::fromStdString(Q().Wellenlaengentext()));
    // The design size, wider where the names of the types need it ("Farbbbbspray" at the
    // panel's font): the panel never shrinks a text.
    EXPECT_EQ(q().height(), 191);
    EXPECT_GE(q().width(), 325);
    // Building and showing nothing books nothing in the course.
    EXPECT_TRUE(kurs.protokoll.empty());
}

TEST_F(FormQuelleTest, TypeEnablesEnergyOnlyForQuantumObjects) {
    // The list repeats type 1 and jumps back and forth, so the energy controls are checked while
    // being switched both on and off: type 1 gives Quantenobjekt false and all five widgets
    // disabled, type 9 enables them again.
    for (int typ : {0, 1, 2, 3, 9, 1, 5}) {
        q().Art[typ]->click();
        EXPECT_EQ(Q().Teilchentyp, typ);
        EXPECT_EQ(Q().Quantenobjekt, typ >= 2);
        for (QWidget* w :
             {static_cast<QWidget*>(q().ScrollBar_energie), static_cast<QWidget*>(q().Label2),
              static_cast<QWidget*>(q().Label3), static_cast<QWidget*>(q().Label_broglie),
              static_cast<QWidget*>(q().Label_Energie)})
            EXPECT_EQ(w->isEnabled(), typ >= 2) << typ;
    }
}

TEST_F(FormQuelleTest, TypeChangeIsBookedOnceAndRecomputesTheWavelength) {
    kurs.lehrgang = true;
    kurs.beobachtet = {aTeiltyp};
    kurs.soll[aTeiltyp] = 6;
    // The energy is raised first and the electron wavelength captured, so the later inequality
    // shows the label really was recomputed for neutrons.
    q().ScrollBar_energie->setValue(200);
    const QString elektronen = q().Label_broglie->text();
    // Cleared so only the entries of the type click are compared.
    kurs.protokoll.clear();
    q().Art[6]->click(); // neutrons
    // The neutrons' ranges moved both slit values (600 / 700 nm are no µm values of theirs):
    // the course hears of them before the type is booked.
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 2", "aenderung 15", "aenderung 14",
                                                        "-2", "knoepfe", "nach"}));
    // The scroll bar shows the model's energy; the wavelength is that of a neutron.
    EXPECT_EQ(q().ScrollBar_energie->value(), Q().Energie);
    EXPECT_EQ(q().Label_Energie->text(), QString::fromStdString(Q().Energietext()));
    EXPECT_EQ(q().Label_broglie->text(), QString::fromStdString(Q().Wellenlaengentext()));
    EXPECT_NE(q().Label_broglie->text(), elektronen);
    EXPECT_EQ(q().RadioGroup_quellenart_tag, 0);

    // A type other than the target puts the task back.
    kurs.protokoll.clear();
    // Typ_waehlen goes around the radio button; with target 6 met the click booked "-2", and
    // missing it now books "+2". Buchungen() is compared, so permission queries are not part of
    // this expectation.
    q().Typ_waehlen(4);
    EXPECT_EQ(kurs.Buchungen(), (std::vector<std::string>{"+2", "knoepfe", "nach"}));
}

TEST_F(FormQuelleTest, RefusedTypeReturnsToTheModelsType) {
    // With the type forbidden, clicking type 0 is undone: model and radio group stay at 3, the
    // energy bar stays enabled as for a quantum object, and only the refusal is recorded.
    kurs.verboten = {aTeiltyp};
    q().Art[0]->click();
    EXPECT_EQ(Q().Teilchentyp, 3);
    EXPECT_EQ(q().Gewaehlter_Typ(), 3);
    EXPECT_TRUE(q().ScrollBar_energie->isEnabled());
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 2"}));
    EXPECT_FALSE(Programm().Rueckstellung);
}

TEST_F(FormQuelleTest, EnergyChangeWritesModelLabelsAndStatusAndBooksOnce) {
    kurs.lehrgang = true;
    kurs.soll[aEnergie] = 250;
    q().ScrollBar_energie->setValue(250);
    EXPECT_EQ(Q().Energie, 250);
    EXPECT_EQ(q().Label_Energie->text(), "250 keV");
    EXPECT_EQ(Status(1), "250 keV");
    EXPECT_EQ(q().Label_broglie->text(), QString::fromStdString(Q().Wellenlaengentext()));
    // One setValue gives exactly one permission query and one booking; unlike the type change, no
    // "nach" entry follows.
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 3", "-3", "knoepfe"}));
}

TEST_F(FormQuelleTest, RefusedEnergySnapsBackUntilFocusLeaves) {
    kurs.verboten = {aEnergie};
    q().ScrollBar_energie->setValue(300);
    // Refused: the bar jumps back to the model's 100.
    EXPECT_EQ(q().ScrollBar_energie->value(), 100);
    kurs.verboten.clear();
    // Even with the ban lifted, the bar stays locked and the course is not asked again: the
    // protocol still holds only the first refusal.
    q().ScrollBar_energie->setValue(310);
    EXPECT_EQ(q().ScrollBar_energie->value(), 100);
    EXPECT_EQ(Q().Energie, 100);
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 3"}));
    // Losing focus releases the lock, so the next change reaches the model.
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(q().ScrollBar_energie, &weg);
    q().ScrollBar_energie->setValue(320);
    EXPECT_EQ(Q().Energie, 320);
}

TEST_F(FormQuelleTest, SwitchTurnsSourceOnAndOffWithButtonsSoundAndBooking) {
    kurs.lehrgang = true;
    // Observing aMehrTreffer too makes its booking "-5" appear after the switch's own one.
    kurs.beobachtet = {aQuelleSchalter, aMehrTreffer};
    kurs.soll[aQuelleSchalter] = 1;
    // Turning on checks both switch buttons, enables the speed button, starts the firing timer and
    // plays "Pswitch2" once.
    q().SpeedButton_AnAusClick();
    EXPECT_TRUE(Q().An);
    EXPECT_TRUE(q().SpeedButton_AnAus->isChecked());
    EXPECT_TRUE(p.w->SpeedButton_quelle->isChecked());
    EXPECT_TRUE(p.w->SpeedButton_Speed->isEnabled());
    EXPECT_TRUE(p.w->Timer_schuss.isActive());
    EXPECT_EQ(p.klaenge.Anzahl("Pswitch2"), 1);
    EXPECT_EQ(kurs.protokoll,
              (std::vector<std::string>{"erlaubt 1", "-1", "-5", "knoepfe", "nach"}));
    kurs.protokoll.clear();
    // The main window's source button runs the same switch.
    p.w->SpeedButton_quelleClick();
    EXPECT_FALSE(Q().An);
    EXPECT_FALSE(q().SpeedButton_AnAus->isChecked());
    EXPECT_FALSE(p.w->Timer_schuss.isActive());
    // Off again misses the target of 1, so the booking turns from "-1" to "+1".
    EXPECT_EQ(kurs.protokoll,
              (std::vector<std::string>{"erlaubt 1", "+1", "-5", "knoepfe", "nach"}));
}

TEST_F(FormQuelleTest, SwitchDoesNothingWhileZoomNoticeOrRefused) {
    p.lab().Versuch.Zoomhinweis = true;
    // While the zoom notice is set, the click changes nothing.
    q().SpeedButton_AnAusClick();
    EXPECT_FALSE(Q().An);
    EXPECT_FALSE(q().SpeedButton_AnAus->isChecked());
    p.lab().Versuch.Zoomhinweis = false;
    kurs.verboten = {aQuelleSchalter};
    q().SpeedButton_AnAusClick();
    EXPECT_FALSE(Q().An);
    EXPECT_EQ(p.klaenge.Anzahl("Pswitch2"), 0);
    // A refused switch plays no sound and books nothing.
    EXPECT_EQ(kurs.Buchungen(), std::vector<std::string>{});
}

TEST_F(FormQuelleTest, OpeningClosesTheLampPanelAndClosingGivesKeysBack) {
    TGeraetefenster& g = p.w->Geraete();
    g.Oeffnen(Tlabor::Bauteil_Lampe);
    EXPECT_TRUE(g.Offen(Tlabor::Bauteil_Lampe));
    g.Oeffnen(Tlabor::Bauteil_Quelle);
    EXPECT_TRUE(g.Offen(Tlabor::Bauteil_Quelle));
    EXPECT_FALSE(g.Offen(Tlabor::Bauteil_Lampe));
    // The opened panel is placed with its right frame edge just left of Panelanker_x.
    EXPECT_EQ(q().frameGeometry().right() + 1, p.w->Panelanker_x);
    EXPECT_EQ(q().windowTitle(), "Quelle");
    EXPECT_EQ(q().RadioGroup_quellenart->title(), "Teilchentyp:");
    EXPECT_EQ(q().Label2->text(), "Energie:");
    // A key of the laboratory pressed in the panel: "o" turns the view to "oben".
    QKeyEvent o(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, "o");
    QApplication::sendEvent(q().ScrollBar_energie, &o);
    EXPECT_EQ(p.L().Ansicht, 2);
    g.Schliessen(Tlabor::Bauteil_Quelle);
    EXPECT_FALSE(g.Offen(Tlabor::Bauteil_Quelle));
    // Closing resets the panel's Aktivierungsmarke to 0.
    EXPECT_EQ(q().Aktivierungsmarke, 0);
}

// The language is global state, so German is loaded again at the end for the tests that follow.
TEST_F(FormQuelleTest, TurkishLeavesTheTitleEmpty) {
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/tuerkish.txt");
    Programm().Sprache = "Tuerkisch";
    // FormResize applies the newly loaded texts and font to the panel that already exists.
    q().FormResize();
    EXPECT_EQ(q().windowTitle(), "");
    EXPECT_EQ(q().Art[3]->text(), QString::fromStdString(Sprachtext(305)));
    EXPECT_EQ(q().font().pointSize(), 11);
    // The longer names fit their column (at a smaller font if need be).
    for (QRadioButton* r : q().Art)
        EXPECT_LE(r->sizeHint().width(), r->width()) << r->text().toStdString();
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

} // namespace
