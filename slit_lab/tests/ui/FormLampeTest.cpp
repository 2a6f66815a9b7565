// The lamp panel over the laboratory window: switch, intensity, wavelength, the picture in the
// light colour, refusals and the course bookings.

#include "panels/FormLampe.h"

#include "Kursprotokoll.h"
#include "ZarvoneltikHilfe.h"
#include "panels/FormQuelle.h"
#include "panels/Geraetefenster.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test gets a 1024×768 window probe and its own course protocol; l() is the lamp panel from
// the device window, L() the lamp model of the same lab.
struct FormLampeTest : testing::Test {
    TFensterprobe p{1024, 768};
    TKursprotokoll kurs;
    TFormLampe& l() { return p.w->Geraete().FormLampe(); }
    TLampe& L() { return p.lab().Lampe; }
    // SetUp attaches the protocol so every booking of the lab lands in kurs; TearDown detaches it
    // again so the lab keeps no pointer to this fixture's protocol after the test.
    void SetUp() override { p.lab().Kurs_setzen(&kurs); }
    void TearDown() override { p.lab().Kurs_setzen(nullptr); }
    // Status panel 5 carries the lamp text, "Lampe: (aus)" or wavelength and intensity.
    QString Status5() { return p.w->Statuspanel[5]->text(); }
    // Some hits on the screen.
    void Schiessen() {
        // Twenty shots make sure the hit counter is above zero, which the off-lamp test asserts
        // before it changes the lamp.
        for (int i = 0; i < 20; ++i)
            p.lab().Versuch.Schuss();
    }
};

// A fresh panel is hidden and shows the model's defaults: 85 % and 750 nm on a wavelength range of
// 380 to 780 nm.
TEST_F(FormLampeTest, CreatedWithTheModelsValues) {
    EXPECT_FALSE(l().isVisible());
    EXPECT_EQ(l().ScrollBar_Intens->value(), 85);
    EXPECT_EQ(l().ScrollBar_welllang->value(), 750);
    EXPECT_EQ(l().ScrollBar_welllang->minimum(), 380);
    EXPECT_EQ(l().ScrollBar_welllang->maximum(), 780);
    EXPECT_EQ(l().Label_Intens->text(), "85 %");
    EXPECT_EQ(l().Label_Welllang->text(), "750 nm");
    EXPECT_FALSE(l().SpeedButton_AnAus->isChecked());
    EXPECT_EQ(l().size(), QSize(314, 132));
    const QImage bild = l().Image1->pixmap().toImage();
    // Bulb in the light colour, base teal.
    EXPECT_EQ(QColor(bild.pixel(30, 35)), l().Bildfarbe());
    EXPECT_EQ(QColor(bild.pixel(30, 72)), QColor(0, 128, 128));
}

// With the source on and hits already counted, moving both lamp sliders while the lamp is off
// updates the model, the labels and the picture colour, but the status stays "(aus)" and the hit
// count is unchanged.
TEST_F(FormLampeTest, LampOffChangesColourAndStatusButNotTheHits) {
    p.lab().Quelle.An = true;
    Schiessen();
    const int treffer = p.lab().Versuch.Schusszahl;
    ASSERT_GT(treffer, 0);
    const QColor vorher = l().Bildfarbe();
    l().ScrollBar_welllang->setValue(500);
    l().ScrollBar_Intens->setValue(40);
    EXPECT_EQ(L().Lichtwellenlaenge, 500);
    EXPECT_EQ(L().Intensitaet, 40);
    EXPECT_NE(l().Bildfarbe(), vorher);
    EXPECT_EQ(l().Label_Welllang->text(), "500 nm");
    EXPECT_EQ(l().Label_Intens->text(), "40 %");
    EXPECT_EQ(Status5(), "Lampe: (aus)");
    EXPECT_EQ(p.lab().Versuch.Schusszahl, treffer);
}

// The expected ratio 0.505 (tolerance 0.01) means the picture at 1 % is about half as bright as at
// 100 %, not dark.
TEST_F(FormLampeTest, HalfBrightnessAtOnePercent) {
    l().ScrollBar_Intens->setValue(100);
    const QColor voll = l().Bildfarbe();
    l().ScrollBar_Intens->setValue(1);
    const QColor halb = l().Bildfarbe();
    const int maxvoll = std::max({voll.red(), voll.green(), voll.blue()});
    const int maxhalb = std::max({halb.red(), halb.green(), halb.blue()});
    ASSERT_GT(maxvoll, 0);
    EXPECT_NEAR(double(maxhalb) / maxvoll, 0.505, 0.01);
}

// Each slider change asks once ("erlaubt"), is booked once and is followed by "knoepfe"; intensity
// (23) comes first, wavelength (24) second, and only the observed wavelength adds the trailing
// "nach".
TEST_F(FormLampeTest, ChangesBookedOnceInOrder) {
    kurs.lehrgang = true;
    kurs.beobachtet = {aLampenwellenlaenge};
    kurs.soll[aLampenintensitaet] = 60;
    kurs.soll[aLampenwellenlaenge] = 450;
    l().ScrollBar_Intens->setValue(60);
    l().ScrollBar_welllang->setValue(600);
    EXPECT_EQ(kurs.protokoll,
              (std::vector<std::string>{"erlaubt 23", "-23", "knoepfe", "erlaubt 24", "+24",
                                        "knoepfe", "nach"}));
}

// Switching from the panel button and from the main window button both yield exactly "erlaubt 22",
// "aenderung 22", so the panel adds no booking of its own, and both buttons follow the model's
// state.
TEST_F(FormLampeTest, SwitchShowsStatusAndIsBookedByTheModelOnly) {
    kurs.lehrgang = true;
    kurs.beobachtet = {aLampeSchalter};
    l().SpeedButton_AnAusClick();
    EXPECT_TRUE(L().An);
    EXPECT_TRUE(l().SpeedButton_AnAus->isChecked());
    EXPECT_TRUE(p.w->SpeedButton_Lampe->isChecked());
    EXPECT_EQ(Status5(), "Lampe: 750 nm bei 85%");
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 22", "aenderung 22"}));
    // Cleared so the second list covers only the switch-off.
    kurs.protokoll.clear();
    p.w->SpeedButton_LampeClick();
    EXPECT_FALSE(L().An);
    EXPECT_FALSE(l().SpeedButton_AnAus->isChecked());
    EXPECT_EQ(Status5(), "Lampe: (aus)");
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 22", "aenderung 22"}));
}

// Choosing source type 0 switches the lit lamp off, and a later click on the panel button does not
// turn it on again.
TEST_F(FormLampeTest, LampOnWithBallsOnlyRedraws) {
    l().SpeedButton_AnAusClick();
    ASSERT_TRUE(L().An);
    // Balls make the lamp unavailable: the type change switches it off.
    p.w->Geraete().FormQuelle().Typ_waehlen(0);
    EXPECT_FALSE(L().An);
    EXPECT_FALSE(l().SpeedButton_AnAus->isChecked());
    l().SpeedButton_AnAusClick();
    EXPECT_FALSE(L().An);
}

// A lamp that is neither present nor available ignores the click, and the button stays unchecked.
TEST_F(FormLampeTest, SuppressedLampStaysOff) {
    L().Vorhanden = false;
    L().Verfuegbar = false;
    l().SpeedButton_AnAusClick();
    EXPECT_FALSE(L().An);
    EXPECT_FALSE(l().SpeedButton_AnAus->isChecked());
}

// A forbidden 400 is logged once as "verboten 24"; even after the ban is lifted, 410 snaps back to
// 750 with no further entry, until the exit handler runs and 420 is accepted.
TEST_F(FormLampeTest, RefusedWavelengthSnapsBackUntilFocusLeaves) {
    kurs.verboten = {aLampenwellenlaenge};
    l().ScrollBar_welllang->setValue(400);
    kurs.verboten.clear();
    l().ScrollBar_welllang->setValue(410);
    EXPECT_EQ(l().ScrollBar_welllang->value(), 750);
    EXPECT_EQ(L().Lichtwellenlaenge, 750);
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 24"}));
    l().ScrollBar_welllangExit();
    l().ScrollBar_welllang->setValue(420);
    EXPECT_EQ(L().Lichtwellenlaenge, 420);
}

// The intensity value label sits 127 px to the right of the end of the caption's text width.
TEST_F(FormLampeTest, LanguageCaptionsAndValuePlacement) {
    p.w->Geraete().Oeffnen(Tlabor::Bauteil_Lampe);
    EXPECT_EQ(l().windowTitle(), "Lampe");
    EXPECT_EQ(l().Label1->text(), QString::fromStdString(Sprachtext(331)) + ":");
    EXPECT_EQ(l().Label_Intens->x(),
              l().Label1->fontMetrics().horizontalAdvance(l().Label1->text()) + 127);
    EXPECT_FALSE(l().Label1->toolTip().isEmpty());
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/tuerkish.txt");
    Programm().Sprache = "Tuerkisch";
    // FormResize applies the new language: the Turkish texts give an empty title and no tooltip.
    l().FormResize();
    EXPECT_EQ(l().windowTitle(), "");
    EXPECT_TRUE(l().Label1->toolTip().isEmpty());
    // German is loaded again so later tests see German captions.
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

} // namespace
