// The projection demonstration: scroll bars and labels as designed, each move writes its
// distance and redraws, "OK" restores only the eye distance, opening closes the device panels,
// and the guard keeps the program's own settings from counting as moves.

#include "panels/FormFeinheiten.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

// Records every full redraw with the two distances the model held at that moment.
struct TZeichenprotokoll : TZeichenschnittstelle {
    explicit TZeichenprotokoll(TLaboraufbau& a, std::vector<std::string>& p) : A(a), P(p) {}
    void Alles_zeichnen() override {
        P.push_back("zeichnen " + std::to_string(A.Labor.Augabstand) + " " +
                    std::to_string(A.Labor.Leinwandabstand));
    }
    TLaboraufbau& A;
    std::vector<std::string>& P;
};

class FormFeinheiten : public testing::Test {
protected:
    FormFeinheiten() : zeichner(aufbau, protokoll) {
        aufbau.Zeichner_setzen(&zeichner);
        aufbau.Labor.Augabstand = 5000;
        aufbau.Labor.Leinwandabstand = 300;
    }
    ~FormFeinheiten() override { aufbau.Zeichner_setzen(nullptr); }

    // A fresh window, as the laboratory creates it, with both hooks recorded.
    std::unique_ptr<TFormFeinheiten> Fenster() {
        auto f = std::make_unique<TFormFeinheiten>(aufbau, QPoint(1020, 23), 96);
        f->Panels_schliessen = [this] { protokoll.push_back("panels zu"); };
        f->Neu_gezeichnet = [this] { protokoll.push_back("neu gezeichnet"); };
        return f;
    }

    TLaboraufbau aufbau;
    std::vector<std::string> protokoll;
    TZeichenprotokoll zeichner;
};

TEST_F(FormFeinheiten, FensterWieEntworfen) {
    auto f = Fenster();
    EXPECT_EQ(f->windowTitle(), "Demonstration zur Wirkungsweise von d3_nach_d2");
    EXPECT_EQ(f->size(), QSize(333, 135));
    EXPECT_TRUE(f->isModal());
    const Qt::WindowFlags flags = f->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint); // only what is asked for below
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);

    struct TLage {
        const char* Name;
        QWidget* Control;
        QRect Soll; // width/height 0: label sized by its text
    };
    const TLage lagen[] = {
        {"Image1", f->Image1, {20, 20, 70, 45}},
        {"Label1", f->Label1, {120, 16, 0, 0}},
        {"Label_augeLeinwand", f->Label_augeLeinwand, {184, 16, 0, 0}},
        {"ScrollBar_AugeLeinwand", f->ScrollBar_AugeLeinwand, {120, 40, 180, 17}},
        {"Label2", f->Label2, {120, 72, 0, 0}},
        {"Label_leinwandUrsprung", f->Label_leinwandUrsprung, {184, 72, 0, 0}},
        {"ScrollBar_LeinwandUrsprung", f->ScrollBar_LeinwandUrsprung, {120, 96, 180, 17}},
        {"BitBtn1", f->BitBtn1, {20, 81, 70, 33}},
    };
    for (const TLage& l : lagen) {
        SCOPED_TRACE(l.Name);
        EXPECT_EQ(l.Control->pos(), l.Soll.topLeft());
        if (l.Soll.width() > 0) {
            EXPECT_EQ(l.Control->size(), l.Soll.size());
        }
        EXPECT_TRUE(f->rect().contains(l.Control->geometry())); // nothing sticks out
    }
    EXPECT_EQ(f->Label1->text(), "d0 (Tiefe):");
    EXPECT_EQ(f->Label2->text(), "d (Zoom):");
    EXPECT_EQ(f->BitBtn1->text(), "OK");
    EXPECT_FALSE(f->BitBtn1->icon().isNull());
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    // The captions end before their value labels begin.
    EXPECT_LE(f->Label1->geometry().right(), 184);
    EXPECT_LE(f->Label2->geometry().right(), 184);
}

TEST_F(FormFeinheiten, RollbalkenBereicheUndSchritte) {
    auto f = Fenster();
    struct TBalken {
        const char* Name;
        QScrollBar* Balken;
        int Min, Max, Klein, Gross;
    };
    const TBalken balken[] = {
        {"AugeLeinwand", f->ScrollBar_AugeLeinwand, 1500, 60000, 100, 500},
        {"LeinwandUrsprung", f->ScrollBar_LeinwandUrsprung, 0, 12500, 50, 200},
    };
    for (const TBalken& b : balken) {
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(b.Balken->orientation(), Qt::Horizontal);
        EXPECT_EQ(b.Balken->minimum(), b.Min);
        EXPECT_EQ(b.Balken->maximum(), b.Max);
        EXPECT_EQ(b.Balken->singleStep(), b.Klein);
        EXPECT_EQ(b.Balken->pageStep(), b.Gross);
    }
}

TEST_F(FormFeinheiten, ErzeugenUndAktivierenUebernehmenDieModellwerteOhneZuZeichnen) {
    aufbau.Labor.Augabstand = 7300;
    aufbau.Labor.Leinwandabstand = 2000;
    auto f = Fenster();
    EXPECT_EQ(f->ScrollBar_AugeLeinwand->value(), 7300);
    EXPECT_EQ(f->ScrollBar_LeinwandUrsprung->value(), 2000);

    // The laboratory moved the values meanwhile (window mode changes d).
    aufbau.Labor.Augabstand = 5000;
    aufbau.Labor.Leinwandabstand = 300;
    f->FormActivate();
    EXPECT_EQ(f->ScrollBar_AugeLeinwand->value(), 5000);
    EXPECT_EQ(f->ScrollBar_LeinwandUrsprung->value(), 300);
    EXPECT_EQ(f->Label_augeLeinwand->text(), "5000");
    EXPECT_EQ(f->Label_leinwandUrsprung->text(), "300");
    // Putting the scroll bars back is no move: the model was neither written nor drawn.
    EXPECT_EQ(protokoll, std::vector<std::string>({"panels zu"}));
    EXPECT_FALSE(Programm().Rueckstellung);
}

TEST_F(FormFeinheiten, OeffnenSchliesstDieGeraetefenster) {
    auto f = Fenster();
    protokoll.clear();
    f->show(); // offscreen: shown without activation, the panels close all the same
    ASSERT_FALSE(protokoll.empty());
    EXPECT_EQ(protokoll.front(), "panels zu");
    f->hide();

    // Without a laboratory to answer, activation does the rest alone.
    f->Panels_schliessen = nullptr;
    aufbau.Labor.Augabstand = 12000;
    f->FormActivate();
    EXPECT_EQ(f->Label_augeLeinwand->text(), "12000");
}

TEST_F(FormFeinheiten, JederZugSchreibtSeinenAbstandUndZeichnetNeu) {
    auto f = Fenster();
    f->FormActivate();
    protokoll.clear();

    f->ScrollBar_AugeLeinwand->setValue(8100);
    EXPECT_EQ(aufbau.Labor.Augabstand, 8100);
    EXPECT_EQ(f->Label_augeLeinwand->text(), "8100");
    f->ScrollBar_LeinwandUrsprung->setValue(4550);
    EXPECT_EQ(aufbau.Labor.Leinwandabstand, 4550);
    EXPECT_EQ(f->Label_leinwandUrsprung->text(), "4550");
    // Each move: the model first, then the picture, then the laboratory window shows it.
    EXPECT_EQ(protokoll, std::vector<std::string>({"zeichnen 8100 300", "neu gezeichnet",
                                                   "zeichnen 8100 4550", "neu gezeichnet"}));

    // Keyboard steps of the scroll bar go the same way.
    protokoll.clear();
    f->ScrollBar_AugeLeinwand->triggerAction(QAbstractSlider::SliderPageStepAdd);
    f->ScrollBar_LeinwandUrsprung->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(aufbau.Labor.Augabstand, 8600);
    EXPECT_EQ(aufbau.Labor.Leinwandabstand, 4500);
    EXPECT_EQ(protokoll.size(), 4u);

    // The ends of the ranges hold.
    f->ScrollBar_AugeLeinwand->setValue(0);
    EXPECT_EQ(aufbau.Labor.Augabstand, 1500);
    f->ScrollBar_LeinwandUrsprung->setValue(99999);
    EXPECT_EQ(aufbau.Labor.Leinwandabstand, 12500);
}

TEST_F(FormFeinheiten, WaehrendRueckstellungBewegtNichts) {
    auto f = Fenster();
    protokoll.clear();
    Programm().Rueckstellung = true;
    f->ScrollBar_AugeLeinwand->setValue(20000);
    f->ScrollBar_LeinwandUrsprung->setValue(6000);
    Programm().Rueckstellung = false;
    EXPECT_EQ(aufbau.Labor.Augabstand, 5000);
    EXPECT_EQ(aufbau.Labor.Leinwandabstand, 300);
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(FormFeinheiten, OkStelltNurDenAugabstandZurueck) {
    auto f = Fenster();
    f->show();
    f->ScrollBar_AugeLeinwand->setValue(30000);
    f->ScrollBar_LeinwandUrsprung->setValue(9000);
    protokoll.clear();

    f->BitBtn1->click();
    EXPECT_EQ(aufbau.Labor.Augabstand, 5000);
    EXPECT_EQ(aufbau.Labor.Leinwandabstand, 9000); // the picture keeps the new zoom
    EXPECT_EQ(protokoll, std::vector<std::string>({"zeichnen 5000 9000", "neu gezeichnet"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);

    // Opened again, the window shows what the model holds now.
    f->show();
    EXPECT_EQ(f->ScrollBar_AugeLeinwand->value(), 5000);
    EXPECT_EQ(f->ScrollBar_LeinwandUrsprung->value(), 9000);
    EXPECT_EQ(f->Label_leinwandUrsprung->text(), "9000");
}

TEST_F(FormFeinheiten, SkizzeZeigtAugeLeinwandUndSzene) {
    const QImage bild = TFormFeinheiten::Skizze(140, 90);
    ASSERT_EQ(bild.size(), QSize(140, 90));
    // Blue picture plane in the middle, red box at the right, a dark pupil at the left.
    const QColor leinwand = bild.pixelColor(62, 30);
    EXPECT_GT(leinwand.blue(), 150);
    EXPECT_LT(leinwand.red(), 100);
    const QColor kasten = bild.pixelColor(106, 33);
    EXPECT_GT(kasten.red(), 150);
    EXPECT_LT(kasten.green(), 100);
    EXPECT_LT(bild.pixelColor(20, 40).lightness(), 80);
    EXPECT_EQ(TFormFeinheiten::Skizze(70, 45).size(), QSize(70, 45));
}

} // namespace
