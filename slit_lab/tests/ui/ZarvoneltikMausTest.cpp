// The laboratory window under mouse and keys: clicks on the components and switches, dragging
// the bench, probing the screen, the status bar, Speed, the photo legend and the progress window.

#include "ZarvoneltikHilfe.h"

#include "panels/FormFeinheiten.h"
#include "startup/FormInfo.h"
#include "ui/Fortschrittsanzeige.h"
#include "ui/Tastenkuerzel.h"

#include <QGroupBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void Klick(TFensterprobe& p, QPoint q, Qt::MouseButton k = Qt::LeftButton) {
    QTest::mouseClick(p.w->Image1, k, {}, q);
}

TEST(ZarvoneltikMaus, KlickOeffnetUndSchliesstDiePanels) {
    TFensterprobe p(1024, 768);
    p.lab().Lampe.Verfuegbar = true;
    for (int code : {Tlabor::Bauteil_Quelle, Tlabor::Bauteil_Blende, Tlabor::Bauteil_Lampe,
                     Tlabor::Bauteil_Schirm}) {
        const auto q = p.Punkt_von(code);
        ASSERT_TRUE(q) << code;
        Klick(p, *q);
        EXPECT_TRUE(p.panels.Offen(code)) << code;
        Klick(p, *q);
        EXPECT_FALSE(p.panels.Offen(code)) << code;
        Klick(p, *q);
    }
    // The background closes all four, the screen panel included.
    const auto leer = p.Punkt_von(Tlabor::Bauteil_nichts);
    ASSERT_TRUE(leer);
    Klick(p, *leer);
    for (int code = 1; code <= 4; ++code)
        EXPECT_FALSE(p.panels.Offen(code)) << code;
    // A right press on the bench records the point but drags nothing.
    const auto bank = p.Punkt_von(Tlabor::Bauteil_Bank);
    ASSERT_TRUE(bank);
    QTest::mousePress(p.w->Image1, Qt::RightButton, {}, *bank);
    EXPECT_FALSE(p.w->Bank_ziehen);
    EXPECT_EQ(QPoint(p.w->Druck_x, p.w->Druck_y), *bank);
    QTest::mouseRelease(p.w->Image1, Qt::RightButton, {}, *bank);
}

TEST(ZarvoneltikMaus, KnoepfeDerBedienungOeffnenUndSchliessen) {
    TFensterprobe p(1024, 768);
    const std::pair<QPushButton*, int> knoepfe[] = {{p.w->MyButton_Quelle, 1},
                                                     {p.w->MyButton_Blende, 2},
                                                     {p.w->MyButton_Lampe, 3},
                                                     {p.w->MyButton_Schirm, 4}};
    for (const auto& [knopf, code] : knoepfe) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_TRUE(p.panels.Offen(code));
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_FALSE(p.panels.Offen(code));
    }
}

TEST(ZarvoneltikMaus, SchalterAufDemBildSchaltenDieQuelle) {
    TFensterprobe p(1024, 768);
    const auto s = p.Punkt_von(Tlabor::Bauteil_Quellschalter);
    ASSERT_TRUE(s);
    Klick(p, *s);
    EXPECT_TRUE(p.lab().Quelle.An);
    EXPECT_TRUE(p.w->Timer_schuss.isActive());
    EXPECT_EQ(p.w->Timer_schuss.interval(), 10);
    EXPECT_TRUE(p.w->SpeedButton_Speed->isEnabled());
    EXPECT_TRUE(p.w->SpeedButton_quelle->isChecked());
    EXPECT_EQ(p.klaenge.Anzahl("Pswitch2"), 1);
    QTest::mouseClick(p.w->SpeedButton_quelle, Qt::LeftButton);
    EXPECT_FALSE(p.lab().Quelle.An);
    EXPECT_FALSE(p.w->Timer_schuss.isActive());
    EXPECT_FALSE(p.w->SpeedButton_quelle->isChecked());
}

TEST(ZarvoneltikMaus, BankZiehenVerschiebtDieSzene) {
    TFensterprobe p(1024, 768);
    const auto b = p.Punkt_von(Tlabor::Bauteil_Bank);
    ASSERT_TRUE(b);
    const int mx = p.L().Mitte_x, my = p.L().Mitte_y;
    const QImage vorher = p.w->Laborbild().Bild().copy();
    QTest::mousePress(p.w->Image1, Qt::LeftButton, {}, *b);
    EXPECT_TRUE(p.w->Bank_ziehen);
    p.w->Image1MouseMove(b->x() + 30, b->y() + 20);
    // Drawn shifted, but the centre is only taken over at the release.
    EXPECT_NE(p.w->Laborbild().Bild(), vorher);
    EXPECT_EQ(p.L().Mitte_x, mx);
    EXPECT_EQ(p.L().Mitte_y, my);
    const QImage verschoben = p.w->Laborbild().Bild().copy();
    QTest::mouseRelease(p.w->Image1, Qt::LeftButton, {}, *b + QPoint(30, 20));
    EXPECT_FALSE(p.w->Bank_ziehen);
    EXPECT_EQ(p.L().Mitte_x, mx + 30);
    EXPECT_EQ(p.L().Mitte_y, my + 20);
    EXPECT_EQ(p.w->Laborbild().Bild(), verschoben);
}

// View "vorn" shows the screen face-on: picture x = Mitte_x + lateral position.
TEST(ZarvoneltikMaus, PositionsanzeigeBeiZoomEinsUndZehn) {
    struct {
        int zoom, dx;
        const char* text;
        const char* mitte;
    } const faelle[] = {{1, 100, "50,0 cm", "0,0 cm"},
                        {1, -61, "30,5 cm", "0,0 cm"},
                        {10, 100, "5,00 cm", "0,00 cm"},
                        {10, -37, "1,85 cm", "0,00 cm"}};
    TFensterprobe p(1024, 768);
    QTest::keyClick(p.w.get(), 'v');
    ASSERT_EQ(p.L().Ansicht, 1);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ASSERT_TRUE(p.lab().Schirm.Zoom_setzen(f.zoom));
        p.w->Laborbild().Neu_aufbauen();
        const QPoint q(p.L().Mitte_x + f.dx, p.L().Mitte_y);
        ASSERT_EQ(p.Bauteil(q.x(), q.y()), Tlabor::Bauteil_Schirm);
        QTest::mousePress(p.w->Image1, Qt::LeftButton, {}, q);
        EXPECT_TRUE(p.w->Schirm_tasten);
        EXPECT_TRUE(p.w->Panel_Position->isVisible());
        EXPECT_EQ(p.w->Panel_Position->text().toStdString(), f.text);
        // Beside the pointer (in this nearly level view at the height of the screen's bottom
        // line, where the model reads the position).
        EXPECT_EQ(p.w->Panel_Position->x(), -8 + q.x() + 3);
        EXPECT_EQ(p.w->Panel_Position->y(), -8 + p.lab().Schirm.Bild[12].y + 12);
        // Moving along the screen updates the read-out; off the screen it disappears.
        p.w->Image1MouseMove(p.L().Mitte_x, q.y());
        EXPECT_EQ(p.w->Panel_Position->text().toStdString(), f.mitte);
        const auto leer = p.Punkt_von(Tlabor::Bauteil_nichts);
        ASSERT_TRUE(leer);
        p.w->Image1MouseMove(leer->x(), leer->y());
        EXPECT_FALSE(p.w->Panel_Position->isVisible());
        p.w->Image1MouseUp(Qt::LeftButton, leer->x(), leer->y());
        EXPECT_FALSE(p.w->Schirm_tasten);
        EXPECT_FALSE(p.w->Panel_Position->isVisible());
    }
}

TEST(ZarvoneltikMaus, TastenDesSchirmsHaeltDasFeuernAn) {
    TFensterprobe p(1024, 768);
    QTest::keyClick(p.w.get(), 'v');
    p.w->Quelle_schalten();
    ASSERT_TRUE(p.w->Timer_schuss.isActive());
    const QPoint q(p.L().Mitte_x + 50, p.L().Mitte_y);
    p.w->Image1MouseDown(Qt::LeftButton, q.x(), q.y());
    p.w->Image1MouseMove(q.x() + 2, q.y());
    EXPECT_TRUE(p.w->Timer_schuss.isActive()); // the first move only marks the probe
    p.w->Image1MouseMove(q.x() + 4, q.y());
    EXPECT_FALSE(p.w->Timer_schuss.isActive());
    p.w->Image1MouseUp(Qt::LeftButton, q.x() + 4, q.y());
    EXPECT_TRUE(p.w->Timer_schuss.isActive());
}

TEST(ZarvoneltikStatusleiste, DruckOeffnetPanelNachLage) {
    struct {
        int breite;
        int x, code;
    } const faelle[] = {
        {1024, 10, 1},  {1024, 168, 1}, {1024, 169, 4}, {1024, 266, 4}, {1024, 300, 2},
        {1024, 600, 3}, {1024, 800, 4}, {1024, 853, 4}, {1024, 854, 0}, {1024, 1000, 0},
        // Faktor 0.78125: 169 * k = 132.03, 854 * k = 667.19
        {800, 132, 1},  {800, 133, 4},  {800, 667, 4},  {800, 668, 0},
    };
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.breite * 3 / 4);
        QTest::mousePress(p.w->StatusBar1, Qt::LeftButton, {}, QPoint(f.x, 5));
        QTest::mouseRelease(p.w->StatusBar1, Qt::LeftButton, {}, QPoint(f.x, 5));
        for (int code = 1; code <= 4; ++code)
            EXPECT_EQ(p.panels.Offen(code), code == f.code) << f.breite << " " << f.x;
        // Never closes.
        if (f.code) {
            QTest::mousePress(p.w->StatusBar1, Qt::RightButton, {}, QPoint(f.x, 5));
            EXPECT_TRUE(p.panels.Offen(f.code));
        }
    }
}

TEST(ZarvoneltikSpeed, TasteSDrueckenUndLoslassen) {
    TFensterprobe p(1024, 768);
    // Source off: the Speed button is disabled and S is refused once while it is held, the
    // protest's beep coming on its timer.
    QTest::keyPress(p.w.get(), Qt::Key_S);
    QTest::keyPress(p.w.get(), Qt::Key_S, {}, -1);
    EXPECT_EQ(p.klaenge.Anzahl("beep"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.klaenge.piepe.empty(); }, 5000));
    EXPECT_EQ(p.klaenge.piepe, (std::vector<int>{700}));
    EXPECT_FALSE(p.lab().Versuch.Speed);
    QTest::keyRelease(p.w.get(), Qt::Key_S);
    EXPECT_TRUE(p.klaenge.schleifen.empty());
    EXPECT_EQ(p.klaenge.Anzahl("Qclick1"), 0);
    // Pressed anew, it is refused anew.
    QTest::keyPress(p.w.get(), Qt::Key_S);
    QTest::keyRelease(p.w.get(), Qt::Key_S);
    EXPECT_EQ(p.klaenge.Anzahl("beep"), 2);

    p.w->Quelle_schalten();
    p.klaenge.gespielt.clear();
    // Releasing without Speed changes nothing and is silent.
    QTest::keyRelease(p.w.get(), Qt::Key_S);
    p.w->SpeedButton_SpeedMouseUp();
    EXPECT_TRUE(p.klaenge.gespielt.empty());
    EXPECT_EQ(p.w->Timer_schuss.interval(), 10);

    QTest::keyPress(p.w.get(), Qt::Key_S);
    EXPECT_TRUE(p.lab().Versuch.Speed);
    EXPECT_TRUE(p.w->SpeedButton_Speed->isDown());
    EXPECT_EQ(p.w->Timer_schuss.interval(), 1);
    EXPECT_EQ(p.klaenge.schleifen, std::vector<QString>{"Qclick1"});
    const int vorher = p.lab().Versuch.Schusszahl;
    p.w->Timer_schussTimer();
    EXPECT_EQ(p.lab().Versuch.Schusszahl - vorher, TVersuch::Speed_Teilchen);
    QTest::keyRelease(p.w.get(), Qt::Key_S);
    EXPECT_FALSE(p.lab().Versuch.Speed);
    EXPECT_FALSE(p.w->SpeedButton_Speed->isDown());
    EXPECT_EQ(p.w->Timer_schuss.interval(), 10);
    EXPECT_EQ(p.klaenge.Anzahl("Qclick1"), 1);
    EXPECT_EQ(p.w->Statuspanel[2]->text(),
              QString("Treffer: %1").arg(p.lab().Versuch.Schusszahl));
}

// Holding S was once a freeze: every repeat of the keyboard was a new refusal, and each refusal
// slept on the UI thread, so after a 2 s hold the next key acted half a minute later. Now the
// hold is one refusal, its protest runs on timers, and the next key acts at once.
TEST(ZarvoneltikSpeed, GehaltenesSWirdEinmalAbgewiesenUndHaeltNichtsAuf) {
    for (const bool voll : {false, true}) {
        SCOPED_TRACE(voll ? "Schirm voll waehrend Speed" : "Quelle aus");
        TFensterprobe p(1024, 768);
        QWidget* w = p.w.get();
        const auto taste = [w](QEvent::Type art, int code, const char* text, bool wiederholt) {
            QCoreApplication::postEvent(
                w, new QKeyEvent(art, code, Qt::NoModifier, QString::fromLatin1(text), wiederholt));
        };
        taste(QEvent::KeyPress, Qt::Key_S, "s", false);
        if (voll) {
            // Speed runs when the screen is full: the source stops under the held key.
            p.w->Quelle_schalten();
            QCoreApplication::sendPostedEvents(w);
            ASSERT_TRUE(p.lab().Versuch.Speed);
            p.lab().Versuch.Voll = true;
            p.w->Timer_schussTimer();
            ASSERT_FALSE(p.lab().Quelle.An);
            ASSERT_FALSE(p.w->SpeedButton_Speed->isEnabled());
        }
        // 2 s held: 60 repeats (30 a second), each a release and a press marked as repeats, as
        // the keyboard sends them; then S is released and F1 pressed, all waiting in the queue
        // as they would behind a busy thread.
        for (int i = 0; i < 60; ++i) {
            taste(QEvent::KeyRelease, Qt::Key_S, "s", true);
            taste(QEvent::KeyPress, Qt::Key_S, "s", true);
        }
        taste(QEvent::KeyRelease, Qt::Key_S, "s", false);
        taste(QEvent::KeyPress, Qt::Key_F1, "", false);
        QElapsedTimer uhr;
        uhr.start();
        QCoreApplication::sendPostedEvents(w);
        const qint64 ms = uhr.elapsed();
        EXPECT_TRUE(p.w->GroupBox_Kuerzel->isVisible());
        EXPECT_LT(ms, 100);
        // One refusal for the whole hold (none when Speed had been accepted).
        EXPECT_EQ(p.klaenge.Anzahl("beep"), voll ? 0 : 1);
        EXPECT_FALSE(p.lab().Versuch.Speed);
    }
}

TEST(ZarvoneltikSpeed, KnopfGedruecktHalten) {
    TFensterprobe p(1024, 768);
    p.w->Quelle_schalten();
    QTest::mousePress(p.w->SpeedButton_Speed, Qt::LeftButton);
    EXPECT_TRUE(p.lab().Versuch.Speed);
    EXPECT_EQ(p.w->Timer_schuss.interval(), 1);
    EXPECT_EQ(p.w->Timer_schuss.timerType(), Qt::PreciseTimer);
    // Ticks every millisecond while held: wait for a few (a checked build is much slower).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return p.lab().Versuch.Schusszahl > 2 * TVersuch::Speed_Teilchen; }, 10000));
    QTest::mouseRelease(p.w->SpeedButton_Speed, Qt::LeftButton);
    EXPECT_FALSE(p.lab().Versuch.Speed);
    EXPECT_GT(p.lab().Versuch.Schusszahl, TVersuch::Speed_Teilchen);
    EXPECT_EQ(p.lab().Versuch.Schusszahl % TVersuch::Speed_Teilchen, 0);
    // Sound off: no loop, no release click.
    p.L().Sound_an = false;
    p.klaenge.schleifen.clear();
    p.klaenge.gespielt.clear();
    QTest::mousePress(p.w->SpeedButton_Speed, Qt::LeftButton);
    QTest::mouseRelease(p.w->SpeedButton_Speed, Qt::LeftButton);
    EXPECT_TRUE(p.klaenge.schleifen.empty());
    EXPECT_EQ(p.klaenge.Anzahl("Qclick1"), 0);
}

struct TFortschrittsprotokoll : TFortschrittsanzeige {
    std::vector<std::string> ereignisse;
    bool sichtbar = false;
    void Zeigen(const std::string& s) override {
        ereignisse.push_back("zeigen " + s);
        sichtbar = true;
    }
    void Position_setzen(int p) override { ereignisse.push_back(std::to_string(p)); }
    void Verbergen() override {
        ereignisse.push_back("weg");
        sichtbar = false;
    }
    bool Sichtbar() const override { return sichtbar; }
};

TEST(ZarvoneltikFortschritt, UeberFuenfzehnhundertPunktenUndWiederZu) {
    TFensterprobe p(1024, 768);
    // The window's own progress window appears and closes.
    p.w->Fortschritt_zeigen(true);
    EXPECT_TRUE(p.w->Fortschrittsanzeige().Sichtbar());
    p.w->Fortschritt_setzen(40);
    EXPECT_EQ(static_cast<TForm_Info&>(p.w->Fortschrittsanzeige()).ProgressBar1->value(), 40);
    p.w->Fortschritt_zeigen(false);
    EXPECT_FALSE(p.w->Fortschrittsanzeige().Sichtbar());

    TFortschrittsprotokoll prot;
    p.w->Fortschrittsanzeige_setzen(&prot);
    p.w->Quelle_schalten();
    auto gezeigt = [&prot] {
        return std::count(prot.ereignisse.begin(), prot.ereignisse.end(), "zeigen Deutsch");
    };
    // 1359 hits (9 Speed ticks): a full redraw paints 1359 dots, no window.
    p.w->SpeedButton_SpeedMouseDown();
    for (int i = 0; i < 9; ++i)
        p.w->Timer_schussTimer();
    p.w->SpeedButton_SpeedMouseUp();
    prot.ereignisse.clear();
    ASSERT_EQ(p.lab().Versuch.Schusszahl, 1359);
    p.w->Laborbild().Neu_aufbauen();
    EXPECT_EQ(gezeigt(), 0);
    p.w->SpeedButton_SpeedMouseDown();
    p.w->Timer_schussTimer();
    p.w->SpeedButton_SpeedMouseUp();
    prot.ereignisse.clear();
    ASSERT_EQ(p.lab().Versuch.Schusszahl, 1510);
    p.w->Laborbild().Neu_aufbauen();
    ASSERT_FALSE(prot.ereignisse.empty());
    EXPECT_EQ(prot.ereignisse.front(), "zeigen Deutsch");
    EXPECT_EQ(gezeigt(), 1);
    EXPECT_EQ(prot.ereignisse.back(), "weg");
    EXPECT_FALSE(prot.sichtbar);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    p.w->Fortschrittsanzeige_setzen(nullptr);
}

TEST(ZarvoneltikFotolegende, ZiehenVerschiebtDieGruppe) {
    TFensterprobe p(1024, 768);
    p.w->Fotolegende_zeigen(true);
    ASSERT_TRUE(p.w->GroupBox_Fotolegende->isVisible());
    EXPECT_EQ(p.w->Foto_Typ[0]->text(), "kein Foto");
    const QPoint vorher = p.w->GroupBox_Fotolegende->pos();
    // Pressed on the second photo's panel, moved by (25, -40).
    QWidget* panel = p.w->Fotopanel[1];
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(p.w->Legende_ziehen);
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(35, -30), panel->mapToGlobal(QPointF(35, -30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &bewegung);
    EXPECT_EQ(p.w->GroupBox_Fotolegende->pos(), vorher + QPoint(25, -40));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(p.w->Legende_ziehen);
    p.w->Foto_Typ[2]->setText("Foto");
    p.w->Foto_entfernen(3);
    EXPECT_EQ(p.w->Foto_Typ[2]->text(), "kein Foto");
    p.w->Foto_entfernen(0); // no such photo: nothing happens
    p.w->Foto_entfernen(4);
}

} // namespace

// "*" opens the projection demonstration modally over the laboratory; opening it closes the
// device panels, and the laboratory shows the picture it draws. It stands at the laboratory's
// panel anchor, that of the screen the laboratory was laid out for (not the system's).
TEST(ZarvoneltikFeinheiten, SternOeffnetDieDemonstration) {
    TFensterprobe p(1280, 1024);
    p.panels.Oeffnen(Tlabor::Bauteil_Schirm);
    QString titel;
    QPoint lage;
    bool panel_offen = true;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        titel = modal->windowTitle();
        lage = modal->pos();
        panel_offen = p.panels.Offen(Tlabor::Bauteil_Schirm);
        auto* f = qobject_cast<TFormFeinheiten*>(modal);
        ASSERT_NE(f, nullptr);
        f->ScrollBar_LeinwandUrsprung->setValue(800);
        f->BitBtn1Click();
    });
    QTest::keyClick(p.w.get(), '*');
    EXPECT_EQ(titel, "Demonstration zur Wirkungsweise von d3_nach_d2");
    // 1280 x 1024: the anchor (1148, 151) of a 1024 x 768 area centred on that screen.
    EXPECT_EQ(lage, QPoint(1148 - TFormFeinheiten::Breite, 151));
    EXPECT_FALSE(panel_offen);
    EXPECT_EQ(p.L().Leinwandabstand, 800);
    EXPECT_EQ(p.L().Augabstand, 5000);
}
