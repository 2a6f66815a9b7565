// The superposition tab driven through its controls (offscreen).
#include "files/LoadSave.h"
#include "ui/FInfo.h"
#include "ui/Simu3dAnbindung.h"
#include "ui/Ueberlagerung.h"
#include "ui/UeberlagerungsBeispiele.h"

#include "Testanwendung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace {

using R = TUeberlagerungsRechnung;

// Records the halts; everything else does nothing.
class TSimu3dAufzeichner : public TSimu3dAnbindung {
public:
    // Counts the calls to Anhalten; the test for showing the tab compares it with how often the
    // tab became the current page.
    int anhalten = 0;
    void Zeigen(TSimulation&) override {}
    void Verbergen() override {}
    // Reports the 3D simulation as never running, and the remaining overrides do nothing, so the
    // tab can call any of them without side effects beyond the counter.
    bool Laeuft() const override { return false; }
    void Anhalten() override { ++anhalten; }
    void Fortsetzen() override {}
    void SamplingBereichSetzen() override {}
    void HoehenfeldInitialisieren() override {}
    void BlendenAufbauen() override {}
    void NeuesSzenario() override {}
    void TitelSetzen(const QString&) override {}
};

// Each test gets a fresh tab, sized 1100 × 600, owned by the fixture and destroyed after the test,
// so no setting or running animation carries over.
class UeberlagerungTab : public ::testing::Test {
protected:
    void SetUp() override {
        // Called before the tab is constructed, because Qt widgets need an application object to
        // exist first.
        AppSicherstellen();
        tab = std::make_unique<TUeberlagerung>();
        tab->resize(1100, 600);
    }
    // EXPECT_NE does not stop the test, so a wrong object name gives a failure message that names
    // it, and then a null pointer is returned.
    template <class T> T* kind(const char* name) {
        T* w = tab->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The text is set and then Return is sent to the edit, like a user confirming an entry; the
    // checks that follow read both the edit and the calculation after that key.
    void eingeben(const char* name, const QString& text) {
        auto* e = kind<QLineEdit>(name);
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void klick(const char* name) { QTest::mouseClick(kind<QPushButton>(name), Qt::LeftButton); }
    // The time label shows the value with a decimal comma and three decimals, as in "t: 0,000 s";
    // several tests compare it as text.
    QString zeit() { return kind<QLabel>("Label58")->text(); }
    // Returns a reference into the tab's calculation, so each call sees the tab's current state
    // without copying it.
    const R& r() { return tab->rechnung(); }

    std::unique_ptr<TUeberlagerung> tab;
};

// Edt shows its default 0.1 as "0,100", with the same comma format as the time label. The 720 ×
// 360 picture is the size the calculation tests use for their layout numbers.
TEST_F(UeberlagerungTab, AnfangswerteInDenSteuerelementen) {
    EXPECT_EQ(kind<QLineEdit>("ELambda1")->text(), "12");
    EXPECT_EQ(kind<QLineEdit>("ELambda2")->text(), "12");
    EXPECT_EQ(kind<QLineEdit>("EAmplitude1")->text(), "10");
    EXPECT_EQ(kind<QLineEdit>("Edt")->text(), "0,100");
    EXPECT_EQ(kind<QLineEdit>("EPhasengeschwindigkeit")->text(), "5");
    EXPECT_EQ(kind<QLineEdit>("EPunkte")->text(), "48");
    EXPECT_EQ(kind<QComboBox>("CBRichtung1")->currentText(), "rechts");
    EXPECT_EQ(kind<QComboBox>("CBRichtung2")->currentText(), "links");
    EXPECT_EQ(kind<QComboBox>("CBWForm1")->currentText(), "Sinus");
    EXPECT_EQ(kind<QComboBox>("CBWForm2")->count(), 9);
    EXPECT_EQ(kind<QComboBox>("CBWForm2")->itemText(8), "keine Welle");
    EXPECT_TRUE(kind<QRadioButton>("RBUeberlagerung")->isChecked());
    EXPECT_TRUE(kind<QRadioButton>("RBTransversal")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>("CBEinfundReflWelle")->isChecked());
    EXPECT_EQ(kind<QPushButton>("BUeberlagerungStart")->text(), "Start");
    EXPECT_EQ(zeit(), "t: 0,000 s");
    EXPECT_FALSE(kind<QGroupBox>("GBWelle2")->isHidden());
    EXPECT_TRUE(kind<QGroupBox>("GBReflexion")->isHidden());
    EXPECT_EQ(tab->bild().size(), QSize(720, 360));
}

// The cases run in order on one tab, so each "danach" is the last value accepted in that field.
// For example, "200" leaves "90" because "-90" was accepted as 90 just before.
TEST_F(UeberlagerungTab, EingabenNachDenRegelnDerZahleneingabe) {
    struct Fall {
        const char* feld;
        const char* text;
        const char* danach; // what the edit shows after Enter
    };
    const Fall faelle[] = {
        {"ELambda1", "-90", "90"},   // the sign is dropped
        {"ELambda1", "200", "90"},   // above 100: old value stays
        {"ELambda1", "4", "90"},     // below 5
        {"ELambda1", "abc", "90"},   // nothing usable
        {"EAmplitude2", "55", "55"}, //
        {"EAmplitude2", "0", "55"},  // below 1
        {"Edt", "0.25", "0,250"},    // point or comma
        {"Edt", "0,5", "0,500"},     //
        {"Edt", "11", "0,500"},      // above 10
        {"Edt", "0,0001", "0,500"},  // below 0.001
        {"EPunkte", "1000", "1000"}, //
        {"EPunkte", "1001", "1000"}, // the arrays hold 1000 points
        {"EPhasengeschwindigkeit", "100", "100"},
        {"EPhasengeschwindigkeit", "0", "100"},
    };
    // Each entry goes through eingeben, so the field's text is checked after Return.
    for (const auto& f : faelle) {
        eingeben(f.feld, f.text);
        EXPECT_EQ(kind<QLineEdit>(f.feld)->text(), f.danach) << f.feld << " " << f.text;
    }
    // The calculation holds the last accepted values: dt 0.5 comes from "0,5", because "11" and
    // "0,0001" were refused afterwards.
    EXPECT_EQ(r().lambda1, 90);
    EXPECT_EQ(r().amplitude2, 55);
    EXPECT_DOUBLE_EQ(r().dt, 0.5);
    EXPECT_EQ(r().punkte, 1000);
    EXPECT_EQ(r().c, 100);
    // amplitude 55 is the larger one: 42/55 pixels per unit
    EXPECT_DOUBLE_EQ(r().Massstab, 42.0 / 55.0);
}

// Changing the list index alone updates the calculation: direction index 1 gives −1, index 0 gives
// +1, and the form index is passed on unchanged as 6.
TEST_F(UeberlagerungTab, RichtungUndFormAusDenListen) {
    kind<QComboBox>("CBRichtung1")->setCurrentIndex(1);
    kind<QComboBox>("CBRichtung2")->setCurrentIndex(0);
    kind<QComboBox>("CBWForm2")->setCurrentIndex(6);
    EXPECT_EQ(r().Richtung1, -1);
    EXPECT_EQ(r().Richtung2, 1);
    EXPECT_EQ(r().Form2, 6);
}

// The same button both starts and stops the animation, and its text switches between "Start" and
// "Stop"; while running, the timer has a 50 ms interval.
TEST_F(UeberlagerungTab, StartUndStopUeberDenKnopf) {
    klick("BUeberlagerungStart");
    EXPECT_TRUE(tab->animationLaeuft());
    EXPECT_EQ(kind<QPushButton>("BUeberlagerungStart")->text(), "Stop");
    EXPECT_EQ(kind<QTimer>("Timer1")->interval(), 50);
    klick("BUeberlagerungStart");
    EXPECT_FALSE(tab->animationLaeuft());
    EXPECT_EQ(kind<QPushButton>("BUeberlagerungStart")->text(), "Start");
}

// Timer1Timer is called directly, so no event loop or real waiting is needed.
TEST_F(UeberlagerungTab, AnimationErreichtNachNeunKommaSechsSekundenDasEnde) {
    // Each tick: displacements at t (shown in the label), then t + dt, then the picture.
    tab->Timer1Timer();
    EXPECT_EQ(zeit(), "t: 0,000 s");
    EXPECT_NEAR(r().t, 0.1, 1e-12);
    // These 96 calls plus the first one make 97 ticks. The label shows the time from before the
    // last step, 9.6 s, summed from 96 steps of 0.1, as in the calculation test.
    for (int n = 1; n <= 96; ++n)
        tab->Timer1Timer();
    EXPECT_EQ(zeit(), "t: 9,600 s");
    // Both fronts have crossed the row: point 47 of wave 1 one point behind its front,
    // 42·sin(k/12) = 21; point 1 of wave 2 likewise.
    EXPECT_NEAR(r().Welle1[47], 21.0, 1e-4);
    EXPECT_NEAR(r().Welle2[1], 21.0, 1e-4);
    // Front 48 means both fronts have crossed every point, even though the summed time is slightly
    // below 9.6.
    EXPECT_EQ(r().Front(), 48);
}

// Step buttons: "<" and ">" move by one dt, "<<" and ">>" by ten. At −0.5 both backward buttons
// are ignored, and Reset returns t to exactly 0.
TEST_F(UeberlagerungTab, SchrittknoepfeUndReset) {
    klick("BLeft"); // "<" at 0 does nothing
    EXPECT_EQ(zeit(), "t: 0,000 s");
    for (int n = 0; n < 5; ++n)
        klick("BRight");
    EXPECT_EQ(zeit(), "t: 0,500 s");
    klick("BLefts"); // "<<" at 0.5 gives −0.5
    EXPECT_EQ(zeit(), "t: -0,500 s");
    EXPECT_NEAR(r().t, -0.5, 1e-12);
    klick("BLeft");
    klick("BLefts");
    EXPECT_NEAR(r().t, -0.5, 1e-12);
    klick("BRights");
    klick("BRights");
    // From −0.5, two ">>" clicks add 20 · 0.1, which gives 1.5.
    EXPECT_EQ(zeit(), "t: 1,500 s");
    klick("BUeberlagerungReset");
    EXPECT_EQ(zeit(), "t: 0,000 s");
    EXPECT_EQ(r().t, 0.0);
}

// A ">>" click before each switch moves t to 1.0, so each t == 0 check shows that changing the
// kind or the motion resets the time.
TEST_F(UeberlagerungTab, ArtWechselZeigtDieGruppenUndSetztDieZeitZurueck) {
    klick("BRights");
    QTest::mouseClick(kind<QRadioButton>("RBReflexionfest"), Qt::LeftButton);
    EXPECT_EQ(r().art, R::REFLEXION_FEST);
    EXPECT_EQ(r().t, 0.0);
    // In reflection mode the group for wave 2 is hidden and the reflection group is shown;
    // switching back to superposition reverses this.
    EXPECT_TRUE(kind<QGroupBox>("GBWelle2")->isHidden());
    EXPECT_FALSE(kind<QGroupBox>("GBReflexion")->isHidden());
    klick("BRights");
    QTest::mouseClick(kind<QRadioButton>("RBReflexionfrei"), Qt::LeftButton);
    EXPECT_EQ(r().art, R::REFLEXION_FREI);
    EXPECT_EQ(r().t, 0.0);
    QTest::mouseClick(kind<QRadioButton>("RBUeberlagerung"), Qt::LeftButton);
    EXPECT_EQ(r().art, R::UEBERLAGERUNG);
    EXPECT_FALSE(kind<QGroupBox>("GBWelle2")->isHidden());
    EXPECT_TRUE(kind<QGroupBox>("GBReflexion")->isHidden());
    klick("BRights");
    QTest::mouseClick(kind<QRadioButton>("RBLongitudinal"), Qt::LeftButton);
    EXPECT_FALSE(r().Transversal);
    EXPECT_EQ(r().t, 0.0);
    // Longitudinal motion is not fitted to the height, so the scale drops to 1 pixel per unit.
    EXPECT_DOUBLE_EQ(r().Massstab, 1.0);
}

// Ticking the box changes EinzelnZeigen at once, but the picture is unchanged until something
// redraws it, here a ">" step. After that, the yellow marker (upper line) and the blue marker
// (lower line) appear at point 2.
TEST_F(UeberlagerungTab, HaekchenWirktErstBeimNaechstenZeichnen) {
    QTest::mouseClick(kind<QRadioButton>("RBReflexionfest"), Qt::LeftButton);
    // point 2 at (20, 49): no yellow marker in reflection mode without the tick
    EXPECT_EQ(tab->bild().pixel(20, 49), qRgb(192, 192, 192));
    kind<QCheckBox>("CBEinfundReflWelle")->setChecked(true);
    EXPECT_TRUE(r().EinzelnZeigen);
    EXPECT_EQ(tab->bild().pixel(20, 49), qRgb(192, 192, 192));
    klick("BRight");
    EXPECT_EQ(tab->bild().pixel(20, 49), qRgb(255, 255, 0));
    EXPECT_EQ(tab->bild().pixel(20, 311), qRgb(0, 0, 255));
}

// The window is shown and exposed first, so the drawing area has its laid-out size; the last check
// compares the picture with that size.
TEST_F(UeberlagerungTab, MausSetztDasFadenkreuz) {
    auto* flaeche = tab->findChild<QWidget*>("PBUeberlagerung");
    ASSERT_NE(flaeche, nullptr);
    tab->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
    // A right-button press and release at (300, 100) sets the crosshair. The black lines then
    // cross the whole picture, so (300, 5) and (5, 100) turn black.
    QTest::mousePress(flaeche, Qt::RightButton, {}, QPoint(300, 100));
    QTest::mouseRelease(flaeche, Qt::RightButton, {}, QPoint(300, 100));
    EXPECT_EQ(r().MausX, 300);
    EXPECT_EQ(r().MausY, 100);
    EXPECT_EQ(tab->bild().pixel(300, 5), qRgb(0, 0, 0));
    EXPECT_EQ(tab->bild().pixel(5, 100), qRgb(0, 0, 0));
    // The picture follows the drawing area.
    EXPECT_EQ(tab->bild().size(), flaeche->size());
}

TEST_F(UeberlagerungTab, ZeigenHaeltDie3DSimulationAnVerbergenStopptDieAnimation) {
    // simu3d is declared before reiter, so it is destroyed after the tab widget and its child u,
    // which keeps a pointer to it.
    TSimu3dAufzeichner simu3d;
    QTabWidget reiter;
    // The placeholder page is added first and becomes the current page, so u is not shown yet and
    // Anhalten has not been called.
    auto* entwurf = new QWidget;
    reiter.addTab(entwurf, "Entwurf");
    auto* u = new TUeberlagerung;
    u->setzeSimu3d(&simu3d);
    reiter.addTab(u, "Überlagerung");
    reiter.resize(1100, 700);
    reiter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reiter));
    EXPECT_EQ(simu3d.anhalten, 0);
    // Each time u becomes the current page, Anhalten is called once. Leaving the page stops a
    // running animation and resets the button text.
    reiter.setCurrentWidget(u);
    EXPECT_EQ(simu3d.anhalten, 1);
    QTest::mouseClick(u->findChild<QPushButton*>("BUeberlagerungStart"), Qt::LeftButton);
    EXPECT_TRUE(u->animationLaeuft());
    reiter.setCurrentWidget(entwurf);
    EXPECT_FALSE(u->animationLaeuft());
    EXPECT_EQ(u->findChild<QPushButton*>("BUeberlagerungStart")->text(), "Start");
    reiter.setCurrentWidget(u);
    EXPECT_EQ(simu3d.anhalten, 2);
}

// For each seed, a std::mt19937 with the same seed draws once from 0..49, and the expected count
// goes up when the draw is below 3. The tab's hook must fire for exactly those seeds.
TEST_F(UeberlagerungTab, SpendenbitteMitDreiChancenAusFuenfzig) {
    // The hook is asked exactly when the number drawn from 0..49 is below 3.
    int gefragt = 0, erwartet = 0;
    tab->setzeBitteAnfrage([&] { ++gefragt; });
    for (std::uint32_t saat = 0; saat < 200; ++saat) {
        tab->setzeZufallsSaat(saat);
        std::mt19937 vergleich(saat);
        if (std::uniform_int_distribution<int>(0, 49)(vergleich) < 3) ++erwartet;
        // processEvents between show and hide lets the request posted on showing run while the tab
        // is still visible.
        tab->show();
        QCoreApplication::processEvents();
        tab->hide();
    }
    EXPECT_EQ(gefragt, erwartet);
    // Makes sure at least one of the 200 seeds triggers a request, so the equality above is not
    // met by zero on both sides.
    EXPECT_GT(erwartet, 0);
    // Not when the tab is gone again before the request could appear (closing the window).
    for (std::uint32_t saat = 0; saat < 200; ++saat) {
        tab->setzeZufallsSaat(saat);
        tab->show();
        // Hiding before any events are processed must cancel the pending request, so the count
        // stays as before.
        tab->hide();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(gefragt, erwartet);
}

// With dt 0.25, one ">>" gives t = 10 · 0.25 = 2.5, which then appears in the written section and
// in the reloaded label.
TEST_F(UeberlagerungTab, AbschnittSchreibenUndLesen) {
    eingeben("ELambda1", "20");
    eingeben("EAmplitude2", "30");
    eingeben("Edt", "0,25");
    kind<QComboBox>("CBWForm1")->setCurrentIndex(4);
    QTest::mouseClick(kind<QRadioButton>("RBReflexionfrei"), Qt::LeftButton);
    kind<QCheckBox>("CBEinfundReflWelle")->setChecked(true);
    klick("BRights");

    TLoadSave schreiber;
    schreiber.OeffnenSchreibenInText();
    tab->Speichern(schreiber);
    const std::string text = schreiber.Geschrieben();
    // rfind starting at position 0 can only match at the very start, so this checks that the
    // written text begins with exactly this section. The numbers are in 14-decimal exponent form,
    // and free reflection is written as art 2.
    EXPECT_EQ(text.rfind("[2D-Wellen]\r\n[dt]  2.50000000000000E-0001 [lambda1] 20 [lambda2] 12 "
                         "[amplitude1] 10 [amplitude2] 30 [Richtung1] 1 [Richtung2] -1 "
                         "[Form1] 4 [Form2] 0 [t]  2.50000000000000E+0000 [punkte] 48 [c] 5 "
                         "[art] 2 [Transversal] true [Einfallende und refl. Welle zeigen] true ",
                         0),
              0u)
        << text;

    // A second, fresh tab is loaded. Both its calculation and its controls must take the values,
    // including the hidden group for wave 2 and the time label.
    auto neu = std::make_unique<TUeberlagerung>();
    TLoadSave leser;
    leser.OeffnenLesenAusText(text);
    neu->Laden(leser);
    const R& g = neu->rechnung();
    EXPECT_EQ(g.lambda1, 20);
    EXPECT_EQ(g.amplitude2, 30);
    EXPECT_DOUBLE_EQ(g.dt, 0.25);
    EXPECT_EQ(g.Form1, 4);
    EXPECT_EQ(g.art, R::REFLEXION_FREI);
    EXPECT_TRUE(g.EinzelnZeigen);
    EXPECT_DOUBLE_EQ(g.t, 2.5);
    EXPECT_EQ(neu->findChild<QLineEdit*>("ELambda1")->text(), "20");
    EXPECT_EQ(neu->findChild<QComboBox*>("CBWForm1")->currentIndex(), 4);
    EXPECT_TRUE(neu->findChild<QRadioButton*>("RBReflexionfrei")->isChecked());
    EXPECT_TRUE(neu->findChild<QGroupBox*>("GBWelle2")->isHidden());
    EXPECT_EQ(neu->findChild<QLabel*>("Label58")->text(), "t: 2,500 s");
}

// Each bad value is refused on its own. The values that are in range are still taken: Richtung2 1,
// Form2 8 and Transversal false change the defaults, alongside amplitude2 7.
TEST_F(UeberlagerungTab, UnbrauchbareWerteAusDerDateiBehaltenDieAktuellen) {
    // A zero wavelength would divide by zero, 5000 points would run past the arrays.
    TLoadSave leser;
    leser.OeffnenLesenAusText(
        "[2D-Wellen]\r\n[dt]  0.00000000000000E+0000 [lambda1] 0 [lambda2] 101 [amplitude1] 0 "
        "[amplitude2] 7 [Richtung1] 3 [Richtung2] 1 [Form1] 9 [Form2] 8 [t] -1.0E+0030 "
        "[punkte] 5000 [c] 0 [art] 3 [Transversal] false "
        "[Einfallende und refl. Welle zeigen] false \r\n\r\n");
    tab->Laden(leser);
    const R& g = tab->rechnung();
    EXPECT_DOUBLE_EQ(g.dt, 0.1);
    EXPECT_EQ(g.lambda1, 12);
    EXPECT_EQ(g.lambda2, 12);
    EXPECT_EQ(g.amplitude1, 10);
    EXPECT_EQ(g.amplitude2, 7); // the one good value
    EXPECT_EQ(g.Richtung1, 1);
    EXPECT_EQ(g.Richtung2, 1);
    EXPECT_EQ(g.Form1, 0);
    EXPECT_EQ(g.Form2, 8);
    EXPECT_EQ(g.t, 0.0);
    EXPECT_EQ(g.punkte, 48);
    EXPECT_EQ(g.c, 5);
    EXPECT_EQ(g.art, R::UEBERLAGERUNG);
    EXPECT_FALSE(g.Transversal);
}

// The section stops after [punkte], and its t does not fit into a double. The load must throw and
// leave even the values read before that point, lambda1 20 and dt 1.0, unapplied.
TEST_F(UeberlagerungTab, UnlesbarerAbschnittAendertNichts) {
    eingeben("ELambda1", "33");
    TLoadSave leser;
    leser.OeffnenLesenAusText("[2D-Wellen]\r\n[dt]  1.0E+0000 [lambda1] 20 [lambda2] 12 "
                              "[amplitude1] 10 [amplitude2] 10 [Richtung1] 1 [Richtung2] -1 "
                              "[Form1] 0 [Form2] 0 [t] 1.0E+9999 [punkte] 48 ");
    EXPECT_THROW(tab->Laden(leser), ELadeFehler);
    EXPECT_EQ(tab->rechnung().lambda1, 33);
    EXPECT_DOUBLE_EQ(tab->rechnung().dt, 0.1);
}

// Each demonstration from the list: its settings in the controls, t = 0, running, its sentence
// shown.
TEST_F(UeberlagerungTab, BeispielAusDerListeUebernimmtStartetUndZeigtSeineAussage) {
    // The list has one extra first entry for the user's own settings, so example nr is at index nr
    // + 1. The statement label starts empty and hidden.
    auto* liste = kind<QComboBox>("CBBeispiel");
    auto* aussage = kind<QLabel>("LBeispielAussage");
    const auto beispiele = UeberlagerungsBeispiele();
    ASSERT_EQ(liste->count(), static_cast<int>(beispiele.size()) + 1);
    EXPECT_EQ(liste->itemText(0), "eigene Einstellungen");
    EXPECT_EQ(aussage->text(), "");
    EXPECT_TRUE(aussage->isHidden());
    for (int nr = 0; nr < static_cast<int>(beispiele.size()); ++nr) {
        const TUeberlagerungsBeispiel& b = beispiele[static_cast<std::size_t>(nr)];
        SCOPED_TRACE(b.Titel);
        // From the second one on the animation runs already; the choice keeps it running and
        // starts from t = 0 again.
        klick("BRights");
        liste->setCurrentIndex(nr + 1);
        EXPECT_EQ(liste->currentText(), QString::fromUtf8(b.Titel));
        EXPECT_EQ(tab->gewaehltesBeispiel(), nr);
        // Passt compares the calculation with the example's settings.
        EXPECT_TRUE(b.Passt(r()));
        EXPECT_DOUBLE_EQ(r().dt, b.dt);
        EXPECT_EQ(r().t, 0.0);
        EXPECT_EQ(zeit(), "t: 0,000 s");
        EXPECT_TRUE(tab->animationLaeuft());
        EXPECT_EQ(kind<QPushButton>("BUeberlagerungStart")->text(), "Stop");
        EXPECT_EQ(aussage->text(), QString::fromUtf8(b.Aussage));
        EXPECT_FALSE(aussage->isHidden());
        EXPECT_EQ(kind<QLineEdit>("ELambda1")->text(), QString::number(b.lambda1));
        EXPECT_EQ(kind<QLineEdit>("EPunkte")->text(), QString::number(b.punkte));
        EXPECT_EQ(kind<QComboBox>("CBWForm1")->currentIndex(), b.Form1);
        EXPECT_EQ(kind<QCheckBox>("CBEinfundReflWelle")->isChecked(), b.EinzelnZeigen);
        EXPECT_EQ(kind<QGroupBox>("GBWelle2")->isHidden(), b.art != R::UEBERLAGERUNG);
        EXPECT_EQ(kind<QGroupBox>("GBReflexion")->isHidden(), b.art == R::UEBERLAGERUNG);
    }
    // The last choice left the animation running, so one click stops it.
    klick("BUeberlagerungStart");
    EXPECT_FALSE(tab->animationLaeuft());
}

// The sentence is only shown while it is true of the settings.
TEST_F(UeberlagerungTab, BeispielAussageVerschwindetMitEinerEntscheidendenAenderung) {
    auto* liste = kind<QComboBox>("CBBeispiel");
    auto* aussage = kind<QLabel>("LBeispielAussage");
    // ASSERT inside a lambda returns only from the lambda, so a failed choice is reported while
    // the test goes on.
    const auto waehlen = [&](int nr) {
        liste->setCurrentIndex(nr + 1);
        ASSERT_EQ(tab->gewaehltesBeispiel(), nr);
        ASSERT_FALSE(aussage->text().isEmpty());
    };
    const auto verworfen = [&](const char* wodurch) {
        EXPECT_EQ(tab->gewaehltesBeispiel(), -1) << wodurch;
        EXPECT_EQ(liste->currentIndex(), 0) << wodurch;
        EXPECT_EQ(aussage->text(), "") << wodurch;
        EXPECT_TRUE(aussage->isHidden()) << wodurch;
    };
    waehlen(TUeberlagerungsBeispiel::SCHWEBUNG);
    // Speed and kind of motion leave the statement true.
    eingeben("Edt", "0,2");
    QTest::mouseClick(kind<QRadioButton>("RBLongitudinal"), Qt::LeftButton);
    EXPECT_EQ(tab->gewaehltesBeispiel(), TUeberlagerungsBeispiel::SCHWEBUNG);
    eingeben("ELambda2", "10"); // equal wavelengths beat no more
    verworfen("Wellenlänge");

    waehlen(TUeberlagerungsBeispiel::FESTES_ENDE);
    QTest::mouseClick(kind<QRadioButton>("RBReflexionfrei"), Qt::LeftButton);
    verworfen("freies Ende");

    waehlen(TUeberlagerungsBeispiel::ZWEI_PULSE);
    kind<QComboBox>("CBRichtung2")->setCurrentIndex(0);
    verworfen("Richtung");

    waehlen(TUeberlagerungsBeispiel::STEHENDE_WELLE);
    TLoadSave leser;
    leser.OeffnenLesenAusText("[2D-Wellen]\r\n[dt]  1.0E-0001 [lambda1] 20 [lambda2] 12 "
                              "[amplitude1] 10 [amplitude2] 10 [Richtung1] 1 [Richtung2] -1 "
                              "[Form1] 0 [Form2] 0 [t] 0.0E+0000 [punkte] 48 [c] 5 [art] 0 "
                              "[Transversal] true [Einfallende und refl. Welle zeigen] false "
                              "\r\n\r\n");
    // Loading a section from a file drops the chosen example and its statement.
    tab->Laden(leser);
    verworfen("Datei");

    // "eigene Einstellungen" only drops the sentence; the settings stay.
    waehlen(TUeberlagerungsBeispiel::PHASENSPRUNG);
    // Choosing the example started the animation, so this click stops it. Picking entry 0
    // afterwards must neither restart it nor undo the example's settings.
    klick("BUeberlagerungStart");
    liste->setCurrentIndex(0);
    verworfen("Liste");
    EXPECT_EQ(r().art, R::REFLEXION_FEST);
    EXPECT_FALSE(tab->animationLaeuft());
}

// The help text must contain each example's title exactly as the list shows it.
TEST(UeberlagerungHilfe, NenntJedesBeispiel) {
    const QString hilfe = TFInfo::HilfeText();
    for (const TUeberlagerungsBeispiel& b : UeberlagerungsBeispiele())
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(b.Titel))) << b.Titel;
}

} // namespace
