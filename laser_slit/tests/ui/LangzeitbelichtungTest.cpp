// Main window: the long exposure box, the photon count, the normal display it leaves alone, and
// the hit histogram graph beside the screen.

#include "ui/Form1.h"
#include "ui/Trefferfenster.h"

#include "drawing/Schirmansicht.h"
#include "model/Konstanten.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace {

// With LASER_BILDER set to a folder the tests leave pictures of the window there.
void Ablegen(QWidget* w, const char* name) {
    const char* ordner = std::getenv("LASER_BILDER");
    if (!ordner) return;
    QCoreApplication::processEvents(); // the chart lays out its scene in the event loop
    w->grab().save(QString::fromUtf8(ordner) + "/" + name);
}

QImage Schirm(const TForm1& f) {
    return f.Ansicht().Bild().copy(laser::TSchirmansicht::SchirmX, laser::TSchirmansicht::SchirmY,
                                   801, 230);
}

int Leuchtend(const QImage& schirm) {
    int n = 0;
    for (int y = 0; y < schirm.height(); ++y)
        for (int x = 0; x < schirm.width(); ++x)
            n += (schirm.pixel(x, y) & 0xffffff) != 0;
    return n;
}

class Langzeit : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        form->show();
        form->Modell().ZufallVonUhr = false;
        form->Modell().Zufall.Saeen(5);
    }
    void TearDown() override { form->Timer1->stop(); }

    // Laser on and down to `stufe`, the amplification at `verstaerkung`.
    void Stufe(int stufe, int verstaerkung) {
        if (!form->LaserAn()) form->EinAusButtonClick();
        form->Timer1->stop(); // the tests tick by hand
        while (form->Modell().Stufe > stufe)
            form->IntensitaetErniedrigenBitBtnClick();
        form->VerstaerkungScrollBarChange(verstaerkung);
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(Langzeit, KastenNurBeiEinzeltrefferUndLaufendemLaser) {
    EXPECT_EQ(form->LangzeitCheckBox->text(), "Langzeitbelichtung");
    EXPECT_FALSE(form->LangzeitCheckBox->isEnabled()); // laser off
    form->EinAusButtonClick();
    form->Timer1->stop();
    EXPECT_FALSE(form->LangzeitCheckBox->isEnabled()); // level 17: a smooth pattern
    const struct {
        int stufe;
        bool frei;
    } faelle[] = {{16, false}, {15, false}, {14, false}, {12, false},
                  {11, true},  {7, true},   {6, true},   {1, true}};
    for (const auto& f : faelle) {
        while (form->Modell().Stufe > f.stufe)
            form->IntensitaetErniedrigenBitBtnClick();
        EXPECT_EQ(form->LangzeitCheckBox->isEnabled(), f.frei) << f.stufe;
    }
    form->LangzeitCheckBox->setChecked(true);
    form->EinfrierenButtonClick();
    EXPECT_FALSE(form->LangzeitCheckBox->isEnabled());
    EXPECT_TRUE(form->LangzeitCheckBox->isChecked()); // the frozen exposure stays
    form->EinfrierenButtonClick();
    EXPECT_TRUE(form->LangzeitCheckBox->isEnabled());
}

TEST_F(Langzeit, TrefferBleibenUndWerdenGezaehlt) {
    Stufe(1, 4); // one photon every 7 ticks, a circle glowing ten ticks
    form->LangzeitCheckBox->setChecked(true);
    EXPECT_EQ(Leuchtend(Schirm(*form)), 0); // a fresh plate
    EXPECT_EQ(form->PhotonenLabel->text(), "Photonen: 0");
    for (int t = 0; t < 700; ++t)
        form->Timer1Timer();
    EXPECT_EQ(form->Belichtung().Photonen(), 100);
    EXPECT_EQ(form->PhotonenLabel->text(), "Photonen: 100");
    // The normal display shows at most two spots of about 21 pixels; the exposure all of them.
    EXPECT_GT(Leuchtend(Schirm(*form)), 10 * 2 * 21);
    // Every lit pixel is the laser colour scaled by the exposure's rule.
    const QImage s = Schirm(*form);
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 801; ++x) {
            const double f = laser::TLangzeitbelichtung::Helligkeit(
                form->Belichtung().Anzahl(x, y), form->Belichtung().Hoechstzahl());
            ASSERT_EQ(QColor(s.pixel(x, y)).red(), int(255 * f)) << x << "," << y;
        }
    Ablegen(form.get(), "langzeit_stufe1.png");
}

TEST_F(Langzeit, SammeltAuchOhneVerstaerkung) {
    // 50 photons per second with the amplification where lowering the power leaves it
    // (position 1, dark screen): after 25 s plate and graph hold the 1250 photons of the level.
    Stufe(4, 1);
    ASSERT_EQ(form->VerstaerkungScrollBar->value(), 1);
    form->TrefferCheckBox->setChecked(true);
    for (int t = 0; t < 50; ++t)
        form->Timer1Timer();
    // Without the long exposure the screen stays dark, as at position 1 it should.
    EXPECT_EQ(Leuchtend(Schirm(*form)), 0);
    EXPECT_EQ(form->Histogramm().Treffer(), 50 * 5);
    form->LangzeitCheckBox->setChecked(true);
    for (int t = 0; t < 250; ++t)
        form->Timer1Timer();
    EXPECT_EQ(form->Belichtung().Photonen(), 1250);
    EXPECT_EQ(form->Histogramm().Treffer(), 1250);
    EXPECT_EQ(form->PhotonenLabel->text(), "Photonen: 1.250");
    EXPECT_EQ(form->Trefferfenster->Diagramm->title(), "Treffer: 1.250");
    // Every photon is a visible spot of position 2 on the plate.
    EXPECT_GE(Leuchtend(Schirm(*form)), 200);
    Ablegen(form.get(), "langzeit_ohne_verstaerkung.png");
}

TEST_F(Langzeit, AusschaltenOderStufenwechselZeigtWiederDieNormaleAnzeige) {
    // A reference model and view with the same seed, never exposed. The window's screen equals
    // it tick by tick while the box is off, before and after a long exposure.
    Stufe(3, 6);
    laser::TLaserModell referenz;
    referenz.ZufallVonUhr = false;
    referenz.BerechneVerteilung();
    referenz.Stufe = 3;
    referenz.Verstaerkung = 6;
    form->Modell().Zufall.Saeen(77);
    referenz.Zufall.Saeen(77);
    form->StufeEinrichten();
    referenz.StufeEinrichten();
    laser::TSchirmansicht ansicht;
    auto gleich = [&] { return Schirm(*form) == ansicht.Bild().copy(10, 15, 801, 230); };
    for (int t = 0; t < 60; ++t) {
        const bool an = t >= 15 && t < 40;
        if (form->LangzeitCheckBox->isChecked() != an) form->LangzeitCheckBox->setChecked(an);
        form->Timer1Timer();
        ansicht.Takt(referenz, false);
        if (an)
            EXPECT_FALSE(gleich()) << t;
        else
            ASSERT_TRUE(gleich()) << t;
    }
    EXPECT_TRUE(form->PhotonenLabel->text().isEmpty());

    // A level change ends the exposure.
    form->LangzeitCheckBox->setChecked(true);
    form->Timer1Timer();
    form->IntensitaetErhoehenBitBtnClick();
    EXPECT_FALSE(form->LangzeitCheckBox->isChecked());
    EXPECT_TRUE(form->PhotonenLabel->text().isEmpty());
    form->Modell().Zufall.Saeen(78);
    referenz.Zufall.Saeen(78);
    referenz.Stufe = form->Modell().Stufe;
    referenz.Verstaerkung = form->Modell().Verstaerkung;
    form->StufeEinrichten();
    referenz.StufeEinrichten();
    for (int t = 0; t < 5; ++t) {
        form->Timer1Timer();
        ansicht.Takt(referenz, false);
        ASSERT_TRUE(gleich()) << t;
    }

    // Switching the laser off ends it too, and the screen is black.
    form->LangzeitCheckBox->setChecked(true);
    form->Timer1Timer();
    form->EinAusButtonClick();
    EXPECT_FALSE(form->LangzeitCheckBox->isChecked());
    EXPECT_EQ(Leuchtend(Schirm(*form)), 0);
}

TEST_F(Langzeit, VerteilungLiegtAufDerBelichtung) {
    Stufe(9, 6);
    form->DichteCheckBox->setChecked(true);
    form->LangzeitCheckBox->setChecked(true);
    for (int t = 0; t < 30; ++t)
        form->Timer1Timer();
    EXPECT_EQ(form->Belichtung().Photonen(), 30 * 2430);
    // The yellow curve next to the main maximum at the top row.
    EXPECT_EQ(QColor(Schirm(*form).pixel(399, 0)), QColor(255, 255, 0));
    Ablegen(form.get(), "langzeit_stufe9.png");
}

// ---------------------------------------------------------------- the histogram graph

TEST_F(Langzeit, TrefferverteilungNebenDemSchirm) {
    EXPECT_EQ(form->TrefferCheckBox->text().trimmed(), "Trefferverteilung");
    EXPECT_FALSE(form->Trefferfenster->isVisible());
    Stufe(5, 6); // 20 photons per tick
    form->TrefferCheckBox->setChecked(true);
    ASSERT_TRUE(form->Trefferfenster->isVisible());
    EXPECT_EQ(form->Trefferfenster->windowTitle(), "Trefferverteilung");
    long long gezaehlt = 0;
    for (int t = 0; t < 50; ++t) {
        form->Timer1Timer();
        gezaehlt += static_cast<long long>(form->Modell().TaktTreffer().size());
    }
    EXPECT_EQ(gezaehlt, 50 * 20);
    EXPECT_EQ(form->Histogramm().Treffer(), gezaehlt);
    // The graph got the window's histogram: 89 classes as steps, the distribution at their
    // centres.
    TTrefferfenster& f = *form->Trefferfenster;
    EXPECT_EQ(f.Treffer->count(), 2 * 89 + 2);
    EXPECT_EQ(f.Verteilung->count(), 89);
    EXPECT_EQ(f.Diagramm->title(), "Treffer: 1.000");
    const auto klassen = form->Histogramm().Klassen(form->Modell());
    for (int k = 0; k < 89; ++k) {
        EXPECT_DOUBLE_EQ(f.Treffer->at(1 + 2 * k).y(), klassen[std::size_t(k)].haeufigkeit);
        EXPECT_DOUBLE_EQ(f.Verteilung->at(k).y(), klassen[std::size_t(k)].wahrscheinlichkeit);
    }
    // Long exposure and histogram start together and count the same photons.
    form->LangzeitCheckBox->setChecked(true);
    EXPECT_EQ(form->Histogramm().Treffer(), 0);
    for (int t = 0; t < 20; ++t)
        form->Timer1Timer();
    EXPECT_EQ(form->Histogramm().Treffer(), form->Belichtung().Photonen());
    // A level change starts a new count.
    form->IntensitaetErniedrigenBitBtnClick();
    EXPECT_EQ(form->Histogramm().Treffer(), 0);
    EXPECT_EQ(f.Diagramm->title(), "Treffer: 0");
    form->VerstaerkungScrollBarChange(6);
    for (int t = 0; t < 300; ++t)
        form->Timer1Timer();
    Ablegen(form->Trefferfenster, "trefferverteilung.png");
    // Closing the graph's window unticks the box; no hits are counted without it.
    f.close();
    EXPECT_FALSE(form->TrefferCheckBox->isChecked());
    const long long vorher = form->Histogramm().Treffer();
    form->Timer1Timer();
    EXPECT_EQ(form->Histogramm().Treffer(), vorher);
}

TEST_F(Langzeit, TrefferverteilungLaesstDenSchirmFrei) {
    // The main window maximised on desktops of several sizes, framed by a window manager or
    // not: the graph opens inside the desktop, never over the screen picture and its status bar,
    // and at least as large as its minimum. Where the desktop leaves room (all of these) it also
    // keeps the power texts, intensity buttons, amplification, laser, freeze, print, long
    // exposure and save free.
    const struct {
        QRect frei;
        QMargins rahmen;
    } faelle[] = {
        {{0, 0, 1024, 768}, {}},
        {{0, 0, 1024, 768}, {2, 24, 2, 2}},
        {{0, 0, 1280, 1024}, {}},
        {{0, 0, 1280, 1024}, {4, 30, 4, 4}},
        {{0, 27, 1280, 997}, {4, 30, 4, 4}}, // a panel at the top of the desktop
        {{0, 0, 1920, 1080}, {2, 24, 2, 2}},
        {{1280, 0, 1024, 768}, {}}, // the second of two monitors
    };
    Stufe(5, 6);
    form->TrefferCheckBox->setChecked(true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 at %3, %4, title bar %5")
                         .arg(f.frei.width())
                         .arg(f.frei.height())
                         .arg(f.frei.x())
                         .arg(f.frei.y())
                         .arg(f.rahmen.top())
                         .toStdString());
        form->setGeometry(f.frei.marginsRemoved(f.rahmen));
        form->layout()->activate();
        TTrefferfenster::TUmgebung u = form->Trefferumgebung(f.frei);
        u.rahmen = f.rahmen;
        const QRect innen = TTrefferfenster::Lage(u);
        const QRect aussen = innen.marginsAdded(f.rahmen);
        EXPECT_TRUE(f.frei.contains(aussen)) << aussen.x() << "," << aussen.y();
        const QRect schirm(form->GroupBox1->mapToGlobal(QPoint(0, 0)), form->GroupBox1->size());
        EXPECT_FALSE(aussen.intersects(schirm));
        EXPECT_GE(innen.width(), TTrefferfenster::Mindestgroesse.width());
        EXPECT_GE(innen.height(), TTrefferfenster::Mindestgroesse.height());
        EXPECT_LE(innen.width(), TTrefferfenster::Wunschgroesse.width());
        EXPECT_LE(innen.height(), TTrefferfenster::Wunschgroesse.height());
        for (const QWidget* w :
             {static_cast<const QWidget*>(form->Panel2), static_cast<const QWidget*>(form->Panel3),
              static_cast<const QWidget*>(form->LaserSpeedButton),
              static_cast<const QWidget*>(form->EinfrierenButton),
              static_cast<const QWidget*>(form->DruckenButton),
              static_cast<const QWidget*>(form->Panel4),
              static_cast<const QWidget*>(form->BildSpeichernButton)})
            EXPECT_FALSE(aussen.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                << w->metaObject()->className() << " " << w->x() << "," << w->y();
        // The window puts it there.
        form->TrefferfensterPlatzieren(f.frei);
        EXPECT_EQ(form->Trefferfenster->geometry(),
                  TTrefferfenster::Lage(form->Trefferumgebung(f.frei)));
    }
}

TEST(Trefferfensterlage, KleinerDesktop) {
    // A desktop smaller than the main window: the graph stays on it, over the controls if it
    // must, and still clear of the screen picture where the height allows.
    TTrefferfenster::TUmgebung u;
    u.frei = QRect(0, 0, 800, 600);
    u.schirm = QRect(85, 16, 715, 377);
    u.leistung = QRect(85, 402, 715, 122);
    u.steuerung = QRect(85, 530, 540, 70);
    const QRect lage = TTrefferfenster::Lage(u);
    EXPECT_TRUE(u.frei.contains(lage));
    EXPECT_GE(lage.width(), TTrefferfenster::Mindestgroesse.width());
    EXPECT_GE(lage.height(), TTrefferfenster::Mindestgroesse.height());
    EXPECT_FALSE(lage.intersects(u.schirm));
    // Not even room for the minimum below the screen: on the desktop all the same.
    u.frei = QRect(0, 0, 300, 150);
    EXPECT_TRUE(u.frei.contains(TTrefferfenster::Lage(u)));
}

} // namespace
