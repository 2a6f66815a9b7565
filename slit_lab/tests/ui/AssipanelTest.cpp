// The assistant panel: its controls on the 1024-pixel layout and scaled for an 800-pixel window,
// the buttons as the assistant sets them, the memo text, the mouth pictures and the pupils, the
// talking and the withdrawn width, presses over disabled buttons in design pixels, moves, keys,
// the blocking pauses without an event loop, sounds, the message box, and the face as a picture.

#include "ui/Assipanel.h"

#include "course/Assi.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "ui/Assibilder.h"
#include "ui/Klangausgabe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

struct TTonprotokoll : TKlangausgabe {
    std::vector<QString> gespielt;
    std::vector<int> piepe;
    void Spielen(const QString& n) override { gespielt.push_back(n); }
    void Piepen(int hz) override { piepe.push_back(hz); }
};

struct TDruck {
    int x, y;
};

// The panel inside a stand-in for the laboratory window's client area.
struct AssipanelTest : testing::Test {
    std::unique_ptr<QWidget> klient = std::make_unique<QWidget>();
    TAssipanel* panel = new TAssipanel(klient.get());
    std::vector<TDruck> drucke;
    std::vector<QPoint> bewegungen;
    int weiter = 0, zurueck = 0, ja = 0, nein = 0, memo = 0;

    void SetUp() override {
        TAssipanel::Wartefaktor = 0;
        klient->resize(600, 200);
        panel->Gedrueckt = [this](int x, int y) { drucke.push_back({x, y}); };
        panel->Maus_bewegt = [this](QPoint p) { bewegungen.push_back(p); };
        panel->Weiter_geklickt = [this] { ++weiter; };
        panel->Zurueck_geklickt = [this] { ++zurueck; };
        panel->Ja_geklickt = [this] { ++ja; };
        panel->Nein_geklickt = [this] { ++nein; };
        panel->Kommentar_gedrueckt = [this] { ++memo; };
    }
    void TearDown() override { TAssipanel::Wartefaktor = 1.0; }

    void Zeigen() {
        klient->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(klient.get()));
    }
    // A left press and release at a point of the panel, delivered through the window as a real
    // click is, so that the widget under the point is found by Qt.
    void Klicken(QPoint im_panel) {
        const QPoint p = panel->mapTo(klient.get(), im_panel);
        QTest::mouseClick(klient->windowHandle(), Qt::LeftButton, {}, p);
    }
    void Bewegen(QPoint im_panel) {
        QTest::mouseMove(klient->windowHandle(), panel->mapTo(klient.get(), im_panel));
    }
    QPoint Mitte(QWidget* w) const { return w->geometry().center(); }
};

struct TLage {
    const char* name;
    QRect design;   // on the 1024-pixel layout
    QRect skaliert; // Faktor 800 / 1024, each number rounded half to even
};

const TLage Lagen[] = {
    {"Image_Blase", {100, 4, 442, 134}, {78, 3, 345, 105}},
    {"Assi_Kopf", {8, 24, 89, 65}, {6, 19, 70, 51}},
    {"Assi_Auge_l", {24, 16, 25, 17}, {19, 12, 20, 13}},
    {"Assi_Auge_r", {56, 16, 25, 17}, {44, 12, 20, 13}},
    {"Assi_pupil_l", {32, 20, 9, 9}, {25, 16, 7, 7}},
    {"Assi_Pupil_r", {64, 20, 9, 9}, {50, 16, 7, 7}},
    {"Image_Mund", {25, 46, 54, 30}, {20, 36, 42, 23}},
    {"Kommentar", {164, 14, 357, 112}, {128, 11, 279, 88}},
    {"Assi_back", {24, 104, 25, 25}, {19, 81, 20, 20}},
    {"Assi_weiter", {56, 104, 25, 25}, {44, 81, 20, 20}},
    {"assi_ja", {35, 104, 23, 25}, {27, 81, 18, 20}},
    {"assi_nein", {59, 104, 36, 25}, {46, 81, 28, 20}},
};

TEST_F(AssipanelTest, ControlsHaveTheirNamesAndDesignPlacesAtFaktorOne) {
    EXPECT_EQ(panel->objectName(), "Assipanel");
    EXPECT_EQ(panel->geometry(), QRect(5, 5, 550, 142));
    for (const TLage& l : Lagen) {
        SCOPED_TRACE(l.name);
        auto* w = panel->findChild<QWidget*>(l.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), panel);
        EXPECT_EQ(w->geometry(), l.design);
    }
    EXPECT_EQ(panel->Kommentar_feld, panel->findChild<QPlainTextEdit*>("Kommentar"));
    EXPECT_EQ(panel->Label_Dialogposition->pos(), QPoint(130, 51));
    EXPECT_EQ(panel->Label_Dialogposition->text(), "0");
    EXPECT_EQ(panel->Assi_Kopf->toolTip(), "Wendrik");
    EXPECT_EQ(panel->Image_Mund->toolTip(), "Wendrik");
    EXPECT_EQ(panel->assi_ja->text(), "Ja");
    EXPECT_EQ(panel->assi_nein->text(), "Nein");
    // At the start: zurück disabled, Ja and Nein hidden, weiter usable.
    EXPECT_FALSE(panel->Assi_back->isEnabled());
    EXPECT_TRUE(panel->Assi_weiter->isEnabled());
    EXPECT_TRUE(panel->assi_ja->isHidden());
    EXPECT_TRUE(panel->assi_nein->isHidden());
    EXPECT_FALSE(panel->Assi_weiter->isHidden());
    // Memo: read-only, no border, white; the panel's own font red and bold.
    EXPECT_TRUE(panel->Kommentar_feld->isReadOnly());
    EXPECT_EQ(panel->Kommentar_feld->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(panel->Kommentar_feld->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(panel->Kommentar_feld->font().family(), "Liberation Sans");
    EXPECT_EQ(panel->Kommentar_feld->font().pixelSize(), 13);
    EXPECT_EQ(panel->font().family(), "Liberation Sans");
    EXPECT_TRUE(panel->font().bold());
    EXPECT_EQ(panel->font().pointSize(), 10);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(panel->Label_Dialogposition->palette().color(QPalette::WindowText), QColor(Qt::gray));
    // Ja and Nein in the panel's red bold font, and "Nein" fits its narrow button.
    EXPECT_TRUE(panel->assi_nein->font().bold());
    EXPECT_EQ(panel->assi_nein->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_LE(QFontMetrics(panel->assi_nein->font()).horizontalAdvance("Nein"),
              panel->assi_nein->width() - 4);
}

TEST_F(AssipanelTest, EightHundredPixelWindowScalesEveryNumber) {
    panel->Skalieren(800 / 1024.0);
    EXPECT_EQ(panel->size(), QSize(430, 111)); // 550 and 142 scaled
    for (const TLage& l : Lagen) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(panel->findChild<QWidget*>(l.name)->geometry(), l.skaliert);
    }
    EXPECT_EQ(panel->Label_Dialogposition->pos(), QPoint(102, 40));
    // 10 * 0.78125 = 7.8 points; the memo's 13 pixels become 10.2 -> 10.
    EXPECT_EQ(panel->font().pointSize(), 8);
    EXPECT_EQ(panel->Kommentar_feld->font().pixelSize(), 10);
    // zurück beside Ja/Nein moves with the scale, pupils keep their design places.
    TAssiKnoepfe k;
    k.JaNein_sichtbar = true;
    k.Zurueck_links = 9;
    panel->Knoepfe(k);
    EXPECT_EQ(panel->Assi_back->geometry(), QRect(7, 81, 20, 20));
    panel->Pupillen(24, 16, 72, 24);
    EXPECT_EQ(panel->Assi_pupil_l->geometry(), QRect(19, 12, 7, 7)); // 12.5 -> 12
    EXPECT_EQ(panel->Assi_Pupil_r->geometry(), QRect(56, 19, 7, 7));
    // Back to the full layout: exact design numbers again.
    panel->Skalieren(1.0);
    EXPECT_EQ(panel->Assi_back->geometry(), QRect(9, 104, 25, 25));
    EXPECT_EQ(panel->Assi_pupil_l->geometry(), QRect(24, 16, 9, 9));
    EXPECT_EQ(panel->size(), QSize(550, 142));
}

TEST_F(AssipanelTest, FontFollowsThePixelsPerInch) {
    panel->Skalieren(1.0, 120);
    EXPECT_EQ(panel->font().pointSize(), 8); // Round(10 * 96 / 120)
    panel->Skalieren(1.25, 96);
    EXPECT_EQ(panel->font().pointSize(), 12);                 // Round(12.5), half to even
    EXPECT_EQ(panel->Kommentar_feld->font().pixelSize(), 16); // Round(16.25)
}

TEST_F(AssipanelTest, ButtonStatesFromTheAssistant) {
    struct TFall {
        TAssiKnoepfe k;
        bool ja_nein;
        int zurueck_links;
    };
    TAssiKnoepfe pfeile; // arrows, zurück off
    TAssiKnoepfe frage;
    frage.JaNein_sichtbar = true;
    frage.Zurueck_aktiv = true;
    frage.Ja_aktiv = false;
    frage.Zurueck_links = 9;
    TAssiKnoepfe gesperrt;
    gesperrt.Zurueck_aktiv = false;
    gesperrt.Weiter_aktiv = false;
    gesperrt.Ja_aktiv = false;
    gesperrt.Nein_aktiv = false;
    const TFall faelle[] = {{pfeile, false, 24}, {frage, true, 9}, {gesperrt, false, 24}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.zurueck_links);
        panel->Knoepfe(f.k);
        EXPECT_EQ(panel->Knopfzustand(), f.k);
        EXPECT_EQ(panel->assi_ja->isHidden(), !f.ja_nein);
        EXPECT_EQ(panel->assi_nein->isHidden(), !f.ja_nein);
        EXPECT_EQ(panel->Assi_weiter->isHidden(), f.ja_nein);
        EXPECT_FALSE(panel->Assi_back->isHidden());
        EXPECT_EQ(panel->Assi_back->geometry(), QRect(f.zurueck_links, 104, 25, 25));
        EXPECT_EQ(panel->Assi_back->isEnabled(), f.k.Zurueck_aktiv);
        EXPECT_EQ(panel->Assi_weiter->isEnabled(), f.k.Weiter_aktiv);
        EXPECT_EQ(panel->assi_ja->isEnabled(), f.k.Ja_aktiv);
        EXPECT_EQ(panel->assi_nein->isEnabled(), f.k.Nein_aktiv);
        // Only disabled buttons let the mouse through.
        EXPECT_EQ(panel->Assi_weiter->testAttribute(Qt::WA_TransparentForMouseEvents),
                  !f.k.Weiter_aktiv);
        EXPECT_EQ(panel->Assi_back->testAttribute(Qt::WA_TransparentForMouseEvents),
                  !f.k.Zurueck_aktiv);
    }
}

TEST_F(AssipanelTest, CommentTakesLineBreaksAndStartsAtTheTop) {
    panel->Kommentar("Hallo Eva ! \r\nIch bin Wendrik und \rdas ist gut.");
    EXPECT_EQ(panel->Kommentar_feld->toPlainText(),
              "Hallo Eva ! \nIch bin Wendrik und \ndas ist gut.");
    EXPECT_EQ(panel->Kommentar_feld->document()->blockCount(), 3);

    Zeigen();
    std::string lang;
    for (int i = 0; i < 40; ++i)
        lang += "Zeile " + std::to_string(i) + "\r\n";
    panel->Kommentar(lang);
    QScrollBar* s = panel->Kommentar_feld->verticalScrollBar();
    EXPECT_GT(s->maximum(), 0);
    QApplication::processEvents(); // the memo shows or hides its bar on the next round
    EXPECT_TRUE(s->isVisible());   // a bar only when the text needs it
    EXPECT_EQ(s->value(), 0);
    s->setValue(s->maximum());
    panel->Kommentar("kurz");
    EXPECT_EQ(s->value(), 0);
    QApplication::processEvents();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(panel->Kommentar_feld->toPlainText(), "kurz");
}

TEST_F(AssipanelTest, FourMouthPicturesDifferWithTransparentCorners) {
    std::vector<QImage> bilder;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QImage b = Assibilder::Mund(i);
        EXPECT_EQ(b.size(), QSize(54, 30));
        EXPECT_TRUE(b.hasAlphaChannel());
        for (QPoint ecke : {QPoint(0, 0), QPoint(53, 0), QPoint(0, 29), QPoint(53, 29)})
            EXPECT_EQ(qAlpha(b.pixel(ecke)), 0);
        for (const QImage& frueher : bilder)
            EXPECT_NE(b, frueher);
        bilder.push_back(b);
    }
    // The opening grows: count the pixels of the dark throat colour and the painted area.
    const auto gemalt = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += qAlpha(b.pixel(x, y)) > 128;
        return n;
    };
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(gemalt(bilder[i - 1]), gemalt(bilder[i])) << i;
    // Unknown numbers show the closed mouth.
    EXPECT_EQ(Assibilder::Mund(0), bilder[0]);
    EXPECT_EQ(Assibilder::Mund(9), bilder[0]);
}

TEST_F(AssipanelTest, MouthShowsThePictureAskedFor) {
    Zeigen();
    std::vector<QImage> gezeigt;
    for (int i = 1; i <= 4; ++i) {
        panel->Mund(i);
        EXPECT_EQ(panel->Mundbild(), i);
        gezeigt.push_back(panel->Image_Mund->grab().toImage());
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(gezeigt[i], gezeigt[i - 1]);
}

TEST_F(AssipanelTest, PupilsMoveToTheirNewPlaces) {
    EXPECT_EQ(panel->Pupillenlage(), TPupillen{});
    // Looking at a point straight right of both eyes and far below them.
    const TPupillen rechts = Pupillen_berechnen(1000, 25, 5, 5);
    panel->Pupillen(rechts.links_x, rechts.links_y, rechts.rechts_x, rechts.rechts_y);
    EXPECT_EQ(panel->Assi_pupil_l->pos(), QPoint(40, 20));
    EXPECT_EQ(panel->Assi_Pupil_r->pos(), QPoint(72, 20));
    const TPupillen unten = Pupillen_berechnen(5 + 48, 5 + 500, 5, 5);
    panel->Pupillen(unten.links_x, unten.links_y, unten.rechts_x, unten.rechts_y);
    EXPECT_EQ(panel->Pupillenlage(), unten);
    EXPECT_EQ(panel->Assi_pupil_l->pos(), QPoint(unten.links_x, unten.links_y));
    EXPECT_EQ(panel->Assi_pupil_l->pos().y(), 24); // looking down: the lowest place
    EXPECT_EQ(panel->Assi_Pupil_r->size(), QSize(9, 9));
}

TEST_F(AssipanelTest, WithdrawnPanelIsTheHeadAlone) {
    panel->Breite_setzen(false);
    EXPECT_FALSE(panel->Redend());
    EXPECT_EQ(panel->size(), QSize(107, 142));
    EXPECT_TRUE(panel->Image_Blase->isHidden());
    EXPECT_TRUE(panel->Kommentar_feld->isHidden());
    EXPECT_FALSE(panel->Assi_Kopf->isHidden());
    EXPECT_FALSE(panel->Assi_weiter->isHidden());
    panel->Skalieren(800 / 1024.0);
    EXPECT_EQ(panel->width(), 84);
    panel->Breite_setzen(true);
    EXPECT_EQ(panel->size(), QSize(430, 111));
    EXPECT_FALSE(panel->Image_Blase->isHidden());
    EXPECT_FALSE(panel->Kommentar_feld->isHidden());
}

TEST_F(AssipanelTest, HeadTurnsLimeOnHelpPages) {
    Zeigen();
    const QPoint stirn(52 - 8, 80 - 24); // inside the head, below the mouth, in head pixels
    EXPECT_EQ(panel->Kopffarbe(), QColor(255, 255, 0));
    EXPECT_EQ(panel->Assi_Kopf->grab().toImage().pixelColor(stirn), QColor(255, 255, 0));
    panel->Kopf_hilfe(true);
    EXPECT_TRUE(panel->Kopf_ist_hilfe());
    EXPECT_EQ(panel->Assi_Kopf->grab().toImage().pixelColor(stirn), QColor(0, 255, 0));
    panel->Kopf_hilfe(false);
    EXPECT_EQ(panel->Kopffarbe(), QColor(255, 255, 0));
}

TEST_F(AssipanelTest, PressOnDisabledWeiterReachesThePanelInDesignPixels) {
    Zeigen();
    TAssiKnoepfe k;
    k.Weiter_aktiv = false;
    panel->Knoepfe(k);
    EXPECT_EQ(panel->childAt(60, 110), nullptr);
    Klicken({60, 110});
    ASSERT_EQ(drucke.size(), 1u);
    EXPECT_EQ(drucke[0].x, 60);
    EXPECT_EQ(drucke[0].y, 110);
    EXPECT_EQ(weiter, 0);

    // Enabled, the button clicks and the panel hears nothing.
    k.Weiter_aktiv = true;
    panel->Knoepfe(k);
    EXPECT_EQ(panel->childAt(60, 110), panel->Assi_weiter);
    Klicken({60, 110});
    EXPECT_EQ(weiter, 1);
    EXPECT_EQ(drucke.size(), 1u);

    // On the 800-pixel layout the press comes back in design pixels: widget (47, 86) is
    // (60.16, 110.08) on the design layout.
    panel->Skalieren(800 / 1024.0);
    k.Weiter_aktiv = false;
    k.Zurueck_aktiv = false;
    panel->Knoepfe(k);
    Klicken({47, 86});
    ASSERT_EQ(drucke.size(), 2u);
    EXPECT_EQ(drucke[1].x, 60);
    EXPECT_EQ(drucke[1].y, 110);
    // Over the disabled zurück as well.
    Klicken({22, 84});
    ASSERT_EQ(drucke.size(), 3u);
    EXPECT_EQ(drucke[2].x, 28);
    EXPECT_EQ(drucke[2].y, 108);
}

TEST_F(AssipanelTest, ButtonsReportTheirClicks) {
    Zeigen();
    TAssiKnoepfe k;
    k.Zurueck_aktiv = true;
    panel->Knoepfe(k);
    Klicken(Mitte(panel->Assi_back));
    Klicken(Mitte(panel->Assi_weiter));
    k.JaNein_sichtbar = true;
    k.Zurueck_links = 9;
    panel->Knoepfe(k);
    Klicken(Mitte(panel->assi_ja));
    Klicken(Mitte(panel->assi_nein));
    Klicken(Mitte(panel->assi_nein));
    EXPECT_EQ(zurueck, 1);
    EXPECT_EQ(weiter, 1);
    EXPECT_EQ(ja, 1);
    EXPECT_EQ(nein, 2);
    EXPECT_TRUE(drucke.empty());
}

TEST_F(AssipanelTest, PressesOnBubbleMouthHeadAndMemoAreReportedOnce) {
    Zeigen();
    panel->Kommentar("Hallo");
    Klicken({300, 8});   // bubble above the memo
    Klicken({50, 60});   // mouth
    Klicken({15, 55});   // head beside the mouth
    Klicken({300, 60});  // memo
    Klicken({545, 140}); // the panel itself
    ASSERT_EQ(drucke.size(), 5u);
    const TDruck erwartet[] = {{300, 8}, {50, 60}, {15, 55}, {300, 60}, {545, 140}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(drucke[i].x, erwartet[i].x) << i;
        EXPECT_EQ(drucke[i].y, erwartet[i].y) << i;
    }
    EXPECT_EQ(memo, 1); // only the memo gives the keyboard back
}

TEST_F(AssipanelTest, MovesOverEveryPartArriveInPanelPixels) {
    Zeigen();
    const QPoint punkte[] = {{300, 60}, {300, 8},  {50, 60},  {36, 24},
                             {15, 55},  {68, 116}, {545, 140}};
    for (QPoint p : punkte) {
        bewegungen.clear();
        Bewegen(p);
        ASSERT_FALSE(bewegungen.empty()) << p.x() << "," << p.y();
        EXPECT_EQ(bewegungen.back(), p);
        EXPECT_EQ(bewegungen.size(), 1u) << p.x() << "," << p.y();
    }
}

TEST_F(AssipanelTest, KeysOnThePartsGoToTheWindowHook) {
    std::vector<int> tasten;
    bool benutzt = true;
    panel->Taste = [&](QKeyEvent* e) {
        tasten.push_back(e->key());
        return benutzt;
    };
    for (QWidget* w : std::initializer_list<QWidget*>{panel->Kommentar_feld, panel->Assi_weiter,
                                                      panel->Assi_back, panel->assi_ja})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(panel->Kommentar_feld->viewport(), &rechts);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(panel->Assi_weiter, &hoch);
    EXPECT_EQ(tasten, (std::vector<int>{Qt::Key_Right, Qt::Key_Right}));

    // A key the window used does not reach the memo; one it left does (the memo scrolls).
    std::string lang;
    for (int i = 0; i < 40; ++i)
        lang += "Zeile\r\n";
    panel->Kommentar(lang);
    QScrollBar* s = panel->Kommentar_feld->verticalScrollBar();
    ASSERT_GT(s->maximum(), 0);
    QKeyEvent seite(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(panel->Kommentar_feld, &seite);
    EXPECT_EQ(s->value(), 0);
    benutzt = false;
    QKeyEvent seite2(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(panel->Kommentar_feld, &seite2);
    EXPECT_GT(s->value(), 0);
    EXPECT_EQ(tasten.size(), 4u);
}

TEST_F(AssipanelTest, WaitBlocksWithoutRunningEvents) {
    Zeigen();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    QElapsedTimer uhr;
    uhr.start();
    panel->Warten(500);
    panel->Piepen(700, 200);
    EXPECT_LT(uhr.elapsed(), 100);
    EXPECT_FALSE(gelaufen);

    // With a real pause the thread sleeps and still runs nothing.
    TAssipanel::Wartefaktor = 0.1;
    uhr.restart();
    panel->Warten(300); // 30 ms
    EXPECT_GE(uhr.elapsed(), 29);
    EXPECT_FALSE(gelaufen);
    QApplication::processEvents();
    EXPECT_TRUE(gelaufen);
}

TEST_F(AssipanelTest, SoundsGoToTheSoundOutput) {
    panel->Klang("beep"); // no output yet: silent
    panel->Piepen(700, 200);
    TTonprotokoll t;
    panel->Klaenge_setzen(&t);
    panel->Klang("beep");
    panel->Klang("Qclick");
    panel->Piepen(700, 200);
    EXPECT_EQ(t.gespielt, (std::vector<QString>{"beep", "Qclick"}));
    EXPECT_EQ(t.piepe, std::vector<int>{700});
}

TEST_F(AssipanelTest, MessageBoxWithTitleTextAndOk) {
    QString titel, text;
    QMessageBox::StandardButtons knoepfe;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        text = box->text();
        knoepfe = box->standardButtons();
        box->accept();
    });
    panel->Meldung("HINWEIS", "An folgenden Komponenten:\nQuelle-Schalter");
    EXPECT_EQ(titel, "HINWEIS");
    EXPECT_EQ(text, "An folgenden Komponenten:\nQuelle-Schalter");
    EXPECT_EQ(knoepfe, QMessageBox::Ok);
}

TEST_F(AssipanelTest, MessageGoesToTheReplacementWhenOneIsSet) {
    std::vector<std::string> meldungen;
    TAssipanel::Meldungsersatz = [&](const std::string& t, const std::string& x) {
        meldungen.push_back(t + ": " + x);
    };
    panel->Meldung("HINWEIS", "Wendrik wartet wahrscheinlich auf ein Ja/Nein...");
    TAssipanel::Meldungsersatz = nullptr;
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "HINWEIS: Wendrik wartet wahrscheinlich auf ein Ja/Nein..."});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AssipanelTest, WindowQuestionsAreFalseUntilTheWindowAnswers) {
    EXPECT_FALSE(panel->Hauptfenster_sichtbar());
    EXPECT_FALSE(panel->Bedienfenster_sichtbar(11));
    panel->Hauptfenster_aktivieren(); // nothing connected: nothing happens
    panel->Fokus_zurueck();
    panel->Bedienfenster_neu_zeichnen();
    std::vector<std::string> rufe;
    panel->Fenster.Hauptfenster_sichtbar = [] { return true; };
    panel->Fenster.Bedienfenster_sichtbar = [](int item) { return item == 21; };
    panel->Fenster.Hauptfenster_aktivieren = [&] { rufe.push_back("aktivieren"); };
    panel->Fenster.Fokus_zurueck = [&] { rufe.push_back("fokus"); };
    panel->Fenster.Bedienfenster_neu_zeichnen = [&] { rufe.push_back("panels"); };
    EXPECT_TRUE(panel->Hauptfenster_sichtbar());
    EXPECT_TRUE(panel->Bedienfenster_sichtbar(21));
    EXPECT_FALSE(panel->Bedienfenster_sichtbar(11));
    panel->Hauptfenster_aktivieren();
    panel->Fokus_zurueck();
    panel->Bedienfenster_neu_zeichnen();
    EXPECT_EQ(rufe, (std::vector<std::string>{"aktivieren", "fokus", "panels"}));
}

TEST_F(AssipanelTest, VisibleIsThePanelsOwnFlag) {
    // Inside a window not shown yet the panel counts as visible, as the course expects while the
    // window is being created.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->Panel_sichtbar());
    panel->hide();
    EXPECT_FALSE(panel->Panel_sichtbar());
    panel->show();
    EXPECT_TRUE(panel->Panel_sichtbar());
}

TEST_F(AssipanelTest, PageNumberInGrey) {
    panel->Dialogposition_setzen(1042);
    EXPECT_EQ(panel->Label_Dialogposition->text(), "1042");
    EXPECT_EQ(panel->Label_Dialogposition->pos(), QPoint(130, 51));
}

// The assistant's logic on the real panel: a press over the disabled weiter is a refusal with
// the sound, the mouth running open and shut, and the beep.
TEST_F(AssipanelTest, AssistantRefusesAPressOverTheDisabledWeiter) {
    const TProgrammzustand alt = Programm();
    Programm().Lehrgang_aktiv = true;
    {
        TLaboraufbau lab;
        lab.Labor.Sound_an = true;
        TAssi assi(lab);
        assi.Anzeige_setzen(panel);
        TTonprotokoll t;
        panel->Klaenge_setzen(&t);
        std::vector<int> mund;
        struct TMundzeuge : QObject {
            TAssipanel* p;
            std::vector<int>* m;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) m->push_back(p->Mundbild());
                return false;
            }
        } zeuge;
        zeuge.p = panel;
        zeuge.m = &mund;
        panel->Image_Mund->installEventFilter(&zeuge);
        panel->Gedrueckt = [&](int x, int y) { assi.Panelklick(x, y); };
        Zeigen();
        assi.Aufgaben.Hinzufuegen(aQuelleSchalter); // something still to do
        assi.Sagen("Bitte schalten Sie die Quelle ein.");
        assi.Knoepfe_setzen();
        ASSERT_FALSE(panel->Assi_weiter->isEnabled());
        EXPECT_EQ(panel->Kommentar_feld->toPlainText(), "Bitte schalten Sie die Quelle ein.");
        mund.clear();
        Klicken({60, 110});
        EXPECT_EQ(assi.Fehlversuche, 1);
        EXPECT_EQ(t.gespielt, std::vector<QString>{"beep"});
        EXPECT_EQ(t.piepe, std::vector<int>{700});
        EXPECT_EQ(panel->Mundbild(), 1);
        // Each picture was on the screen during its pause.
        const std::vector<int> folge = {2, 3, 4, 3, 2, 1};
        std::vector<int> ohne_doppelte;
        for (int b : mund)
            if (ohne_doppelte.empty() || ohne_doppelte.back() != b) ohne_doppelte.push_back(b);
        EXPECT_EQ(ohne_doppelte, folge);
        panel->Image_Mund->removeEventFilter(&zeuge);
    }
    Programm() = alt;
}

// Wendrik as the user sees him, talking and asking, on both layouts. The pictures are kept in
// /tmp for a look by eye; the test checks the colours of the face's parts.
TEST_F(AssipanelTest, FaceAndBubbleAsAPicture) {
    Zeigen();
    panel->Kommentar("Hallo Eva ! \r\nIch bin Wendrik und begleite Sie durch das Labor. Klicken "
                     "Sie auf den Pfeil, wenn Sie weiterlesen möchten.");
    panel->Dialogposition_setzen(12);
    TAssiKnoepfe k;
    k.Zurueck_aktiv = true;
    panel->Knoepfe(k);
    const QImage bild = panel->grab().toImage();
    bild.save("/tmp/assipanel_reden.png");
    EXPECT_EQ(bild.size(), QSize(550, 142));
    EXPECT_EQ(bild.pixelColor(20, 50), QColor(255, 255, 0));     // head
    EXPECT_EQ(bild.pixelColor(28, 24), QColor(255, 255, 255));   // left eye beside its pupil
    EXPECT_EQ(bild.pixelColor(36, 24), QColor(0, 0, 0));         // its pupil
    EXPECT_EQ(bild.pixelColor(300, 130), QColor(255, 255, 255)); // bubble below the memo
    EXPECT_EQ(bild.pixelColor(0, 70), QColor(0, 0, 0));          // the border
    // The bubble's outline crosses the line from the tail's tip to the right.
    int schwarz = 0;
    for (int x = 100; x < 545; ++x)
        schwarz += qGray(bild.pixel(x, 4 + 2)) < 100;
    EXPECT_GT(schwarz, 200);

    // Both arrows disabled, the mouth just open.
    k.Zurueck_aktiv = false;
    k.Weiter_aktiv = false;
    panel->Knoepfe(k);
    panel->Mund(2);
    panel->grab().save("/tmp/assipanel_gesperrt.png");

    k.JaNein_sichtbar = true;
    k.Zurueck_links = 9;
    panel->Knoepfe(k);
    panel->Mund(4);
    panel->Kopf_hilfe(true);
    panel->Kommentar("Soll ich mich dünn machen?");
    panel->grab().save("/tmp/assipanel_fragen.png");
    panel->Skalieren(800 / 1024.0);
    panel->Mund(3);
    panel->Kopf_hilfe(false);
    panel->grab().save("/tmp/assipanel_800.png");
    panel->Breite_setzen(false);
    panel->grab().save("/tmp/assipanel_duenn.png");
    EXPECT_EQ(panel->grab().size(), QSize(84, 111));
}

} // namespace
