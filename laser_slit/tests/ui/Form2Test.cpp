// Parameter dialog: values shown, number entry with the scroll bars, "Maßstab etwa 1:1 ",
// confirming (everything recomputed, full power) and cancelling (nothing changes).

#include "ui/Form2.h"
#include "ui/Form1.h"
#include "ui/Form3.h"
#include "ui/Form5.h"
#include "ui/Gestaltung.h"

#include "drawing/Schirmansicht.h"
#include "model/Voreinstellungen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class Parameterdialog : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        dialog = form->Form2;
    }
    void TearDown() override { dialog->hide(); }

    std::unique_ptr<TForm1> form;
    TForm2* dialog = nullptr;
};

TEST_F(Parameterdialog, ZeigtDieAktuellenWerte) {
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Festlegung der Parameter:");
    EXPECT_EQ(dialog->size(), QSize(783, 541));
    EXPECT_EQ(dialog->ScrollBar2->value(), 60);
    EXPECT_EQ(dialog->ScrollBar1->value(), 8);
    EXPECT_EQ(dialog->ScrollBar3->value(), 250);
    EXPECT_EQ(dialog->ScrollBar4->value(), 30);
    EXPECT_TRUE(dialog->RadioButton1->isChecked());
    EXPECT_EQ(dialog->RadioButton1->text(), "632 nm");
    EXPECT_EQ(dialog->RadioButton2->text(), "515 nm");
    EXPECT_EQ(dialog->RadioButton3->text(), "442 nm");
    EXPECT_EQ(dialog->Label2->text(), QString::fromUtf8("60 µm"));
    EXPECT_EQ(dialog->Label3->text(), QString::fromUtf8("8 µm"));
    EXPECT_EQ(dialog->Label5->text(), "250 cm");
    EXPECT_EQ(dialog->Label6->text(), "30 Pixel pro cm");
    EXPECT_EQ(dialog->Button1->text(), QString::fromUtf8("Maßstab etwa 1:1 "));
    EXPECT_EQ(dialog->GroupBox2->title(), QString::fromUtf8("Maßstab auf dem Schirm:"));
}

TEST_F(Parameterdialog, SchiebergrenzenUndGrosseSchritte) {
    struct Grenze {
        QScrollBar* s;
        int min, max, gross;
    };
    const Grenze grenzen[] = {{dialog->ScrollBar3, 200, 1000, 50},
                              {dialog->ScrollBar2, 30, 80, 10},
                              {dialog->ScrollBar1, 2, 10, 2},
                              {dialog->ScrollBar4, 25, 75, 10}};
    for (const Grenze& g : grenzen) {
        EXPECT_EQ(g.s->minimum(), g.min);
        EXPECT_EQ(g.s->maximum(), g.max);
        EXPECT_EQ(g.s->pageStep(), g.gross);
        EXPECT_EQ(g.s->orientation(), Qt::Horizontal);
    }
}

TEST_F(Parameterdialog, ZahleneingabeMitTastaturUndGrenzen) {
    dialog->show();
    // Keys: one step right, Home and End jump to the ends of the range.
    QTest::keyClick(dialog->ScrollBar2, Qt::Key_Right);
    EXPECT_EQ(dialog->ScrollBar2->value(), 61);
    EXPECT_EQ(dialog->Label2->text(), QString::fromUtf8("61 µm"));
    QTest::keyClick(dialog->ScrollBar3, Qt::Key_End);
    EXPECT_EQ(dialog->Label5->text(), "1000 cm");
    QTest::keyClick(dialog->ScrollBar1, Qt::Key_Home);
    EXPECT_EQ(dialog->Label3->text(), QString::fromUtf8("2 µm"));
    // Values outside a range are held at its end.
    dialog->ScrollBar4->setValue(500);
    EXPECT_EQ(dialog->Label6->text(), "75 Pixel pro cm");
    dialog->ScrollBar4->setValue(-3);
    EXPECT_EQ(dialog->Label6->text(), "25 Pixel pro cm");
}

TEST_F(Parameterdialog, MassstabEinsZuEins) {
    struct Fall {
        int einsZuEins;
        int erwartet;
    };
    // 96 dpi gives 37 px/cm; values outside 25 … 75 stay at the range's end.
    const Fall faelle[] = {{37, 37}, {20, 25}, {90, 75}};
    for (const Fall& f : faelle) {
        form->Modell().PixelJeCmEinsZuEins = f.einsZuEins;
        dialog->show();
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        EXPECT_EQ(dialog->ScrollBar4->value(), f.erwartet);
        EXPECT_EQ(dialog->Label6->text(), QString::number(f.erwartet) + " Pixel pro cm");
        dialog->hide();
    }
}

TEST_F(Parameterdialog, OkUebernimmtUndBautNeuAuf) {
    // Leave level 17 first, to see that OK returns to full power.
    form->show();
    form->EinAusButtonClick();
    form->IntensitaetErniedrigenBitBtnClick();
    form->IntensitaetErniedrigenBitBtnClick();
    form->VerstaerkungScrollBar->setValue(4);
    form->EinAusButtonClick();
    ASSERT_EQ(form->Modell().Stufe, 15);
    form->Form3->ProgressBar1->setValue(2);

    dialog->show();
    dialog->ScrollBar2->setValue(40);
    dialog->ScrollBar1->setValue(4);
    dialog->ScrollBar3->setValue(500);
    dialog->ScrollBar4->setValue(62);
    dialog->RadioButton3->setChecked(true);
    QTest::mouseClick(dialog->OK, Qt::LeftButton);

    const laser::TVariablen& v = form->Modell();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(v.Spaltabstand, 40);
    EXPECT_EQ(v.Spaltbreite, 4);
    EXPECT_EQ(v.Schirmabstand, 500);
    EXPECT_EQ(v.PixelJeCm, 62);
    EXPECT_EQ(v.Wellenlaenge, 442);
    EXPECT_EQ(v.Laserfarbe, (laser::TFarbe{0, 0, 255}));
    EXPECT_EQ(v.Stufe, 17);
    EXPECT_EQ(v.Verstaerkung, 1);
    // Status bar, power texts and the preparation behind the progress window follow.
    EXPECT_EQ(form->StatusPanels[0]->text(), QString::fromUtf8(" Spaltabstand: 40µm"));
    EXPECT_EQ(form->StatusPanels[3]->text(), QString::fromUtf8(" Wellenlänge: 442nm"));
    EXPECT_EQ(form->StatusPanels[4]->text(), " Pixel je cm: 62");
    // 1 W of 442 nm light: 442e-9 / 1.986438519e-25 = 2.2e18 photons per second.
    EXPECT_EQ(form->Label5->text(), "2,2*10^18 Teilchen pro Sekunde");
    EXPECT_EQ(form->Form3->ProgressBar1->value(), 6);
    EXPECT_FALSE(form->Form3->isVisible());
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());
    EXPECT_FALSE(form->IntensitaetErniedrigenBitBtn->isEnabled());

    // The laser at full power is blue now; the middle column is (0, 0, 255). The overlaid
    // curve stays yellow: pure yellow on the dark fringes, yellow OR blue = white elsewhere,
    // red and green full in every column.
    form->DichteCheckBox->setChecked(true);
    form->EinAusButtonClick();
    form->Timer1Timer();
    const QImage& bild = form->Ansicht().Bild();
    EXPECT_EQ(bild.pixel(410, 200) & 0xffffff, 0x0000ffu);
    int gelb = 0;
    int kurve = 0;
    for (int y = 15; y < 15 + 230; ++y)
        for (int x = 10; x < 10 + 801; ++x) {
            if ((bild.pixel(x, y) & 0xffffff) == 0xffff00u) ++gelb;
            if ((bild.pixel(x, y) & 0xffff00) == 0xffff00u) ++kurve;
        }
    EXPECT_GT(gelb, 0);
    EXPECT_GE(kurve, 801);
    form->EinAusButtonClick();
}

TEST_F(Parameterdialog, OkOhneAenderungRechnetTrotzdemNeu) {
    form->Form3->ProgressBar1->setValue(2);
    const int listenlaenge = form->Modell().Listenlaenge;
    dialog->show();
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
    EXPECT_EQ(form->Form3->ProgressBar1->value(), 6);
    EXPECT_EQ(form->Modell().Listenlaenge, listenlaenge);
    EXPECT_EQ(form->Modell().Stufe, 17);
}

TEST_F(Parameterdialog, AbbrechenLaesstAllesWieEsWar) {
    form->DichteCheckBox->setChecked(true);
    const QImage bildVorher = form->Ansicht().Bild();
    const laser::TVariablen& v = form->Modell();
    const int listenlaenge = v.Listenlaenge;
    form->Form3->ProgressBar1->setValue(3);

    dialog->show();
    dialog->ScrollBar2->setValue(80);
    dialog->ScrollBar1->setValue(10);
    dialog->ScrollBar3->setValue(1000);
    dialog->ScrollBar4->setValue(75);
    dialog->RadioButton2->setChecked(true);
    QTest::mouseClick(dialog->Abbrechen, Qt::LeftButton);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(v.Spaltabstand, 60);
    EXPECT_EQ(v.Spaltbreite, 8);
    EXPECT_EQ(v.Schirmabstand, 250);
    EXPECT_EQ(v.PixelJeCm, 30);
    EXPECT_EQ(v.Wellenlaenge, 632);
    EXPECT_EQ(v.Laserfarbe, (laser::TFarbe{255, 0, 0}));
    EXPECT_EQ(v.Listenlaenge, listenlaenge);
    EXPECT_EQ(form->Ansicht().Bild(), bildVorher);
    EXPECT_EQ(form->Form3->ProgressBar1->value(), 3); // no preparation ran

    // Shown again, the dialog reads the stored values, not the abandoned ones.
    dialog->show();
    EXPECT_EQ(dialog->ScrollBar2->value(), 60);
    EXPECT_TRUE(dialog->RadioButton1->isChecked());
}

// Fault pinned: under a window manager with title bars the dialog opened a title bar's height
// lower each time (it was placed by move() with its client size). It opens three times at the
// same place, framed in the middle of the desktop, which the maximised main window fills, and
// a move by the user is not kept.
TEST_F(Parameterdialog, OeffnetJedesMalMittig) {
    form->showMaximized();
    std::vector<QRect> lagen;
    for (int k = 0; k < 3; ++k) {
        QTimer::singleShot(0, dialog, [&, k] {
            lagen.push_back(dialog->geometry());
            if (k == 0) dialog->move(5, 5); // dragged away by the user
            dialog->reject();
        });
        form->ParameterButtonClick();
    }
    ASSERT_EQ(lagen.size(), 3u);
    EXPECT_EQ(lagen[1], lagen[0]);
    EXPECT_EQ(lagen[2], lagen[0]);
    const QRect frei = dialog->screen()->availableGeometry();
    EXPECT_EQ(lagen[0],
              Gestaltung::ZentrierteLage(frei, QSize(783, 541), Gestaltung::Fensterrahmen(dialog)));
    const QRect aussen = lagen[0].marginsAdded(Gestaltung::Fensterrahmen(dialog));
    EXPECT_LE(std::abs(aussen.center().x() - frei.center().x()), 1);
    EXPECT_LE(std::abs(aussen.center().y() - frei.center().y()), 1);
    const QRect hauptfenster = form->frameGeometry();
    EXPECT_LE(std::abs(aussen.center().x() - hauptfenster.center().x()), 1);
    EXPECT_LE(std::abs(aussen.center().y() - hauptfenster.center().y()), 1);
    form->hide();
}

TEST(Wellenlaenge, AuswahlUndFarbe) {
    EXPECT_EQ(TForm2::WellenlaengeVonAuswahl(true, false), 632);
    EXPECT_EQ(TForm2::WellenlaengeVonAuswahl(false, true), 515);
    EXPECT_EQ(TForm2::WellenlaengeVonAuswahl(false, false), 442);
    EXPECT_EQ(TForm2::FarbeVonWellenlaenge(632), (laser::TFarbe{255, 0, 0}));
    EXPECT_EQ(TForm2::FarbeVonWellenlaenge(515), (laser::TFarbe{0, 255, 0}));
    EXPECT_EQ(TForm2::FarbeVonWellenlaenge(442), (laser::TFarbe{0, 0, 255}));
}

TEST_F(Parameterdialog, FremdeWellenlaengeWaehltDenDrittenKnopf) {
    form->Modell().Wellenlaenge = 700;
    form->Modell().Spaltabstand = 5000; // outside the range: shown at its end
    dialog->show();
    EXPECT_TRUE(dialog->RadioButton3->isChecked());
    EXPECT_EQ(dialog->ScrollBar2->value(), 80);
}

// The list of parameter sets, top right in the dialog.
TEST_F(Parameterdialog, VoreinstellungenAlsListe) {
    dialog->show();
    const auto saetze = laser::Voreinstellungen();
    EXPECT_EQ(dialog->GroupBox1->title(), "Voreinstellungen:");
    ASSERT_EQ(dialog->ListBox1->count(), static_cast<int>(saetze.size()));
    for (int z = 0; z < dialog->ListBox1->count(); ++z) {
        EXPECT_EQ(dialog->ListBox1->item(z)->text(), QString::fromUtf8(saetze[z].Name));
        EXPECT_EQ(dialog->ListBox1->item(z)->toolTip(), QString::fromUtf8(saetze[z].Hinweis));
    }
    EXPECT_EQ(dialog->ListBox1->currentRow(), -1);
    // Inside the window, clear of the other controls.
    const QRect liste = dialog->GroupBox1->geometry();
    EXPECT_TRUE(dialog->rect().contains(liste));
    for (QWidget* w : std::initializer_list<QWidget*>{
             dialog->GroupBox2, dialog->OK, dialog->Abbrechen, dialog->ScrollBar3->parentWidget()})
        EXPECT_FALSE(liste.intersects(w->geometry())) << w->metaObject()->className();
}

// Dark fringes on the screen picture: middles of the runs of black columns in one row of the
// screen (at full power a column is black where 1.15 I < 1/255).
std::vector<double> DunkleStreifenImBild(const QImage& bild) {
    std::vector<double> mitten;
    const int y = 15 + 115;
    int anfang = -1;
    for (int x = 10; x <= 10 + 801; ++x) {
        const bool dunkel = x < 10 + 801 && (bild.pixel(x, y) & 0xffffff) == 0;
        if (dunkel && anfang < 0) anfang = x;
        if (!dunkel && anfang >= 0) {
            // A run touching the screen's edge may be cut; it does not mark a middle.
            if (anfang > 10 && x < 10 + 801) mitten.push_back((anfang + x - 1) / 2.0 - 410);
            anfang = -1;
        }
    }
    return mitten;
}

class VoreinstellungImDialog : public Parameterdialog, public testing::WithParamInterface<int> {};

// Chosen from the list, a set fills the controls; "OK" stores it, and on the screen the dark
// fringes lie lambda L / d apart (the mean within 1 %, each middle within one pixel of
// (m + 1/2) lambda L / d) in the laser's colour.
TEST_P(VoreinstellungImDialog, FuelltDenDialogUndGibtDenStreifenabstand) {
    const laser::TVoreinstellung& v = laser::Voreinstellungen()[GetParam()];
    SCOPED_TRACE(v.Name);
    dialog->show();
    dialog->ListBox1->setCurrentRow(GetParam());
    EXPECT_EQ(dialog->ScrollBar2->value(), v.Spaltabstand);
    EXPECT_EQ(dialog->ScrollBar1->value(), v.Spaltbreite);
    EXPECT_EQ(dialog->ScrollBar3->value(), v.Schirmabstand);
    EXPECT_EQ(dialog->ScrollBar4->value(), v.PixelJeCm);
    EXPECT_EQ(dialog->Label5->text(), QString::number(v.Schirmabstand) + " cm");
    EXPECT_EQ(TForm2::WellenlaengeVonAuswahl(dialog->RadioButton1->isChecked(),
                                             dialog->RadioButton2->isChecked()),
              v.Wellenlaenge);
    EXPECT_EQ(dialog->ListBox1->currentRow(), GetParam()) << "the choice stays";
    QTest::mouseClick(dialog->OK, Qt::LeftButton);

    const laser::TVariablen& m = form->Modell();
    EXPECT_EQ(m.Spaltabstand, v.Spaltabstand);
    EXPECT_EQ(m.Spaltbreite, v.Spaltbreite);
    EXPECT_EQ(m.Schirmabstand, v.Schirmabstand);
    EXPECT_EQ(m.Wellenlaenge, v.Wellenlaenge);
    EXPECT_EQ(m.PixelJeCm, v.PixelJeCm);

    form->EinAusButtonClick();
    form->Timer1Timer();
    const QImage& bild = form->Ansicht().Bild();
    const laser::TFarbe farbe = TForm2::FarbeVonWellenlaenge(v.Wellenlaenge);
    EXPECT_EQ(bild.pixel(410, 15 + 115) & 0xffffff, qRgb(farbe.r, farbe.g, farbe.b) & 0xffffff);
    // The screen at 10 m (263 px) shows two whole dark fringes; the others show more.
    const std::vector<double> mitten = DunkleStreifenImBild(bild);
    ASSERT_GE(mitten.size(), 2u);
    const double soll = v.Streifenabstand();
    const double gemessen = (mitten.back() - mitten.front()) / (mitten.size() - 1);
    EXPECT_NEAR(gemessen, soll, 0.01 * soll);
    // Each dark fringe where (m + 1/2) lambda L / d puts it.
    for (double x : mitten) {
        const double ordnung = std::round(x / soll - 0.5);
        EXPECT_NEAR(x, (ordnung + 0.5) * soll, 1.0) << x;
    }
    form->EinAusButtonClick();
}

INSTANTIATE_TEST_SUITE_P(AlleSaetze, VoreinstellungImDialog,
                         testing::Range(0, int(laser::TVoreinstellung::ANZAHL)));

// A set is only named while the controls hold it; cancelling after a choice stores nothing,
// and the next showing starts without a choice.
TEST_F(Parameterdialog, VoreinstellungGiltNurSolangeDieWerteStimmen) {
    using V = laser::TVoreinstellung;
    dialog->show();
    dialog->ListBox1->setCurrentRow(V::SCHIRM_FERN);
    dialog->ScrollBar1->setValue(dialog->ScrollBar1->value()); // no change, choice stays
    EXPECT_EQ(dialog->ListBox1->currentRow(), V::SCHIRM_FERN);
    dialog->ScrollBar3->setValue(900);
    EXPECT_EQ(dialog->ListBox1->currentRow(), -1);

    dialog->ListBox1->setCurrentRow(V::ROTER_LASER);
    dialog->RadioButton2->setChecked(true);
    EXPECT_EQ(dialog->ListBox1->currentRow(), -1);

    form->Modell().PixelJeCmEinsZuEins = 50;
    dialog->hide();
    dialog->show();
    dialog->ListBox1->setCurrentRow(V::BREITE_SPALTE);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton); // the 1:1 scale, 50, is not the set's
    EXPECT_EQ(dialog->ListBox1->currentRow(), -1);

    dialog->ListBox1->setCurrentRow(V::BLAUER_LASER);
    QTest::mouseClick(dialog->Abbrechen, Qt::LeftButton);
    EXPECT_EQ(form->Modell().Wellenlaenge, 632);
    EXPECT_EQ(form->Modell().Spaltbreite, 8);
    dialog->show();
    EXPECT_EQ(dialog->ListBox1->currentRow(), -1);
    EXPECT_TRUE(dialog->RadioButton1->isChecked());
}

TEST(Infotext, NenntDieVoreinstellungen) {
    const QString text = TForm5::Beschreibung();
    for (const laser::TVoreinstellung& v : laser::Voreinstellungen())
        EXPECT_TRUE(text.contains(QString::fromUtf8(v.Name))) << v.Name;
}

} // namespace
