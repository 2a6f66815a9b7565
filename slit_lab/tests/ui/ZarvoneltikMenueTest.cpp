// The laboratory window's menus, options, help entries, key table and character keys.

#include "ZarvoneltikHilfe.h"

#include "panels/FormBlende.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "panels/Panelrahmen.h"
#include "ui/Assipanel.h"
#include "ui/Lehrgang.h"
#include "ui/Tastenkuerzel.h"
#include "ui/Verweise.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A window in another language: the texts are loaded before it is shown.
std::unique_ptr<TFensterprobe> In_Sprache(const char* datei, const char* sprache,
                                          int breite = 1024) {
    auto p = std::make_unique<TFensterprobe>(breite, 768, 96, false);
    Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + datei);
    Programm().Sprache = sprache;
    p->w->show();
    return p;
}

class ZarvoneltikMenue : public ::testing::Test {
protected:
    void TearDown() override { Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt"); }
};

TEST_F(ZarvoneltikMenue, EntriesShortcutsAndGerman) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    const struct {
        QAction* punkt;
        const char* text;
        QKeySequence kuerzel;
    } erwartet[] = {
        {w.Neu1, "&Neu ...", QKeySequence("Ctrl+N")},
        {w.ffnen2, "Ö&ffnen ...", QKeySequence("Ctrl+O")},
        {w.Speichern1, "&Speichern", QKeySequence("Ctrl+S")},
        {w.Speichernunter1, "Speichern &unter ...", {}},
        {w.Beenden1, "&Beenden", QKeySequence("Esc")},
        {w.Vollbild1, "&Vollbild", QKeySequence("Ctrl+V")},
        {w.Fenster1, "&Fenster", QKeySequence("Ctrl+F")},
        {w.Soundunterdrcken2, "&Sound unterdrücken", {}},
        {w.Lampeunterdrcken1, "&Lampe unterdrücken", {}},
        {w.Animationenunterdrcken1, "&Animationen unterdrücken", {}},
        {w.Tastenkrzel1, "&Tastenkürzel", QKeySequence("F1")},
        {w.Info1, "&Info...", QKeySequence("Ctrl+I")},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.punkt->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.punkt->shortcut(), e.kuerzel);
    }
    // The bar's order: Datei, Optionen, Hilfe (the course menu is hidden without the course).
    QStringList leiste;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) leiste << a->text().trimmed();
    EXPECT_EQ(leiste, (QStringList{"&Datei", "&Optionen", "&Hilfe"}));
    EXPECT_TRUE(w.Lehrgang().Labor4->menuAction()->isEnabled());
    EXPECT_TRUE(w.Lehrgang().Lexikon2->menuAction()->isEnabled());
    EXPECT_EQ(w.menuBar()->font().pointSize(), 9);
    // A 1024-pixel screen opens in full screen and may switch to the window.
    EXPECT_TRUE(w.Vollbild1->isChecked());
    EXPECT_TRUE(w.Vollbild1->isEnabled());
}

TEST_F(ZarvoneltikMenue, OtherLanguagesTakeTheirCaptionsAndLoseTheGermanHelp) {
    auto p = In_Sprache("english.txt", "English");
    TZarvoneltik& w = *p->w;
    EXPECT_EQ(w.Datei1->menuAction()->text().trimmed(), "&File");
    EXPECT_EQ(w.Tastenkrzel1->text(), "&Keyboard shortcuts");
    EXPECT_FALSE(w.Lehrgang().Labor4->menuAction()->isEnabled());
    EXPECT_FALSE(w.Lehrgang().Lexikon2->menuAction()->isEnabled());
    p.reset();
    auto t = In_Sprache("tuerkish.txt", "Tuerkisch");
    EXPECT_EQ(t->w->Datei1->menuAction()->text().trimmed(), "&Dosya");
    EXPECT_EQ(t->w->menuBar()->font().pointSize(), 12);
    for (QMenu* m : t->w->menuBar()->findChildren<QMenu*>())
        EXPECT_EQ(m->font().pointSize(), 12) << m->objectName().toStdString();
}

TEST_F(ZarvoneltikMenue, WindowAndFullScreen) {
    TFensterprobe p(1024, 768);
    p.w->Fenster1Click();
    EXPECT_TRUE(p.w->Fenster1->isChecked());
    EXPECT_FALSE(p.w->Vollbild1->isChecked());
    EXPECT_TRUE(p.w->Fenstermodus);
    EXPECT_EQ(p.w->pos(), QPoint(10, 20));
    EXPECT_EQ(p.w->Klient->size(), QSize(800, 600));
    EXPECT_DOUBLE_EQ(p.w->Faktor, 800.0 / 1024.0);
    p.w->Vollbild1Click();
    EXPECT_TRUE(p.w->Vollbild1->isChecked());
    EXPECT_FALSE(p.w->Fenstermodus);
    EXPECT_EQ(p.w->Klient->width(), 1024);
}

// The whole window on the free part of the screen: its frame with a title bar above the menu
// (none in full screen), and the status bar along the bottom of the client area.
void Ganz_auf_dem_Schirm(const TZarvoneltik& w, const QRect& frei) {
    QRect r(w.pos(), w.size());
    if (!(w.windowFlags() & Qt::FramelessWindowHint)) r.setHeight(r.height() + w.Titelhoehe());
    EXPECT_TRUE(frei.contains(r)) << "Fenster " << r.x() << "," << r.y() << " " << r.width()
                                  << "x" << r.height();
    const QRect status(w.StatusBar1->mapTo(&w, QPoint(0, 0)), w.StatusBar1->size());
    EXPECT_EQ(status.bottom(), w.height() - 1);
    EXPECT_EQ(status.width(), w.width());
}

// Every way between full screen and window ends with the whole window on the screen, also where
// the desktop's panels take a strip of it; a screen that starts in the window gets back to its
// centred 1024 x 768 window through "Vollbild".
TEST_F(ZarvoneltikMenue, EveryWayBetweenWindowAndFullScreenStaysOnTheScreen) {
    const struct {
        int breite, hoehe;
        QRect frei; // empty: the whole screen
    } faelle[] = {
        {1024, 768, {0, 20, 1024, 748}}, // a panel at the top
        {1024, 768, {0, 0, 1024, 728}},  // a task bar at the bottom
        {800, 600, {}},
        {1280, 1024, {0, 0, 1280, 984}},
        {1366, 768, {0, 0, 1366, 740}}, // a window start where 1024 x 768 does not fit
        {1100, 800, {}},
    };
    for (const auto& f : faelle) {
        TBildschirm b{f.breite, f.hoehe};
        b.Verfuegbar = f.frei;
        const QRect frei = b.Frei();
        SCOPED_TRACE(QString("%1x%2 frei %3,%4 %5x%6")
                         .arg(f.breite)
                         .arg(f.hoehe)
                         .arg(frei.x())
                         .arg(frei.y())
                         .arg(frei.width())
                         .arg(frei.height())
                         .toStdString());
        TFensterprobe p(b);
        TZarvoneltik& w = *p.w;
        const bool gross = f.breite >= 1100;
        EXPECT_TRUE(w.Vollbild1->isEnabled());
        Ganz_auf_dem_Schirm(w, frei);
        if (!gross) {
            EXPECT_EQ(QRect(w.pos(), w.size()), frei);
        }
        const QPoint startlage = w.pos();
        const QSize startklient = w.Klient->size();
        // The start window is 1024 x 768 where it fits, else smaller in the same shape.
        if (gross) {
            EXPECT_LE(startklient.width(), 1024);
            EXPECT_NEAR(startklient.width() * 3.0 / 4.0, startklient.height(), 1.0);
        }

        w.Fenster1->trigger();
        EXPECT_TRUE(w.Fenstermodus);
        EXPECT_TRUE(w.Fenster1->isChecked());
        Ganz_auf_dem_Schirm(w, frei);
        EXPECT_LE(w.Klient->width(), 800);

        w.Vollbild1->trigger();
        Ganz_auf_dem_Schirm(w, frei);
        if (gross) {
            // Back to the start layout, a window again.
            EXPECT_TRUE(w.Fenstermodus);
            EXPECT_TRUE(w.Fenster1->isChecked());
            EXPECT_EQ(w.pos(), startlage);
            EXPECT_EQ(w.Klient->size(), startklient);
            EXPECT_DOUBLE_EQ(w.Faktor, startklient.width() / 1024.0);
        } else {
            EXPECT_FALSE(w.Fenstermodus);
            EXPECT_TRUE(w.Vollbild1->isChecked());
            EXPECT_EQ(QRect(w.pos(), w.size()), frei);
        }
    }
}

TEST_F(ZarvoneltikMenue, SoundAnimationHomePageSupportAndInfo) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    Tlabor& L = p.L();
    w.Soundunterdrcken2->trigger();
    EXPECT_FALSE(L.Sound_an);
    EXPECT_TRUE(w.Soundunterdrcken2->isChecked());
    w.Soundunterdrcken2->trigger();
    EXPECT_TRUE(L.Sound_an);
    EXPECT_FALSE(w.Soundunterdrcken2->isChecked());
    w.Animationenunterdrcken1->trigger();
    EXPECT_FALSE(L.Animation_an);
    EXPECT_TRUE(w.Animationenunterdrcken1->isChecked());

    // The two addresses are the build's; an entry without one is left out of the menu.
    EXPECT_EQ(w.HomepageOrvendahl1->isVisible(), !Verweise::Homepage.empty());
    EXPECT_EQ(w.SupportemailanEntwickler2->isVisible(), !Verweise::Support.empty());
    EXPECT_EQ(Verweise::Homepage.find("example"), std::string::npos);
    EXPECT_EQ(Verweise::Support.find("example"), std::string::npos);
    std::vector<std::string> erwartet;
    if (!Verweise::Homepage.empty()) {
        w.HomepageOrvendahl1->trigger();
        erwartet.push_back(Verweise::Homepage);
    }
    if (!Verweise::Support.empty()) {
        EXPECT_EQ(Verweise::Support.rfind("mailto:", 0), 0u);
        w.SupportemailanEntwickler2->trigger();
        erwartet.push_back(Verweise::Support);
    }
    EXPECT_EQ(p.adressen, erwartet);
    w.Info1->trigger();
    EXPECT_EQ(p.infos, 1);
}

TEST_F(ZarvoneltikMenue, TheKeyTableComesWithF1AndGoesOnTheStatusBar) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    TTastenkuerzel& t = *w.GroupBox_Kuerzel;
    ASSERT_FALSE(t.isVisible());
    // Without the course the assistant's panel is hidden: the table goes to its left, top -1.
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(w.Tastenkrzel1->isChecked());
    EXPECT_EQ(t.pos(), QPoint(w.Lehrgang().Panel().x(), -1));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(w.Tastenkrzel1->isChecked());
    w.Tastenkrzel1->trigger();
    EXPECT_TRUE(t.isVisible());
    w.StatusBar1MouseUp();
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(w.Tastenkrzel1->isChecked());
}

// Character keys reach the laboratory whichever of its controls has the focus, and each acts
// once.
TEST_F(ZarvoneltikMenue, CharacterKeysActOnceFromAnyControl) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    TLaboraufbau& A = p.lab();
    TFormSchirm& s = w.Geraete().FormSchirm();
    w.MyButton_Blende->setFocus();
    QWidget* ziel = w.MyButton_Blende;

    QTest::keyClick(ziel, '1');
    EXPECT_FALSE(A.Blende.Spalt1_offen);
    EXPECT_TRUE(A.Blende.Spalt2_offen);
    QTest::keyClick(ziel, '1');
    EXPECT_TRUE(A.Blende.Spalt1_offen);
    // Closing the only open slit opens the other.
    QTest::keyClick(ziel, '2');
    EXPECT_FALSE(A.Blende.Spalt2_offen);
    QTest::keyClick(ziel, '1');
    EXPECT_FALSE(A.Blende.Spalt1_offen);
    EXPECT_TRUE(A.Blende.Spalt2_offen);
    QTest::keyClick(ziel, '1');
    QTest::keyClick(ziel, 'q');
    EXPECT_TRUE(A.Quelle.An);
    QTest::keyClick(ziel, 'q');
    EXPECT_FALSE(A.Quelle.An);
    QTest::keyClick(ziel, 't');
    EXPECT_TRUE(A.Schirm.Theorie_zeigen);
    QTest::keyClick(ziel, 'a');
    EXPECT_TRUE(A.Schirm.Auswertung_zeigen);
    QTest::keyClick(ziel, 'a');
    EXPECT_FALSE(A.Schirm.Auswertung_zeigen);
    // With the photo strips the evaluation box is disabled, and so is its key.
    QTest::keyClick(ziel, 'f');
    EXPECT_TRUE(A.Schirm.Fotostreifen_zeigen);
    QTest::keyClick(ziel, 'a');
    EXPECT_FALSE(A.Schirm.Auswertung_zeigen);
    QTest::keyClick(ziel, 'f');
    EXPECT_FALSE(A.Schirm.Fotostreifen_zeigen);

    // "z" steps through the zoom list and wraps from 100 000 to 1.
    s.ComboBox_Zoom->setCurrentIndex(4);
    QTest::keyClick(ziel, 'z');
    EXPECT_EQ(A.Schirm.Zoom, 100000);
    QTest::keyClick(ziel, 'z');
    EXPECT_EQ(A.Schirm.Zoom, 1);
    EXPECT_EQ(s.ComboBox_Zoom->currentIndex(), 0);

    // Keys the laboratory does not use stay the control's: Space presses the focused button.
    ASSERT_FALSE(p.panels.Offen(Tlabor::Bauteil_Blende));
    QTest::keyClick(ziel, Qt::Key_Space);
    EXPECT_TRUE(p.panels.Offen(Tlabor::Bauteil_Blende));

    // "r" empties the screen.
    s.ComboBox_Zoom->setCurrentIndex(4);
    w.Quelle_schalten();
    for (int i = 0; i < 20; ++i)
        A.Versuch.Schuss();
    w.Quelle_schalten();
    ASSERT_GT(A.Versuch.Schusszahl, 0);
    QTest::keyClick(ziel, 'r');
    EXPECT_EQ(A.Versuch.Schusszahl, 0);
}

// Each device panel hands its keys to the laboratory through the window's key forwarding: a
// view key, S held and released for Speed, F1 for the key table, all from a control inside the
// panel, whichever panel it is.
TEST_F(ZarvoneltikMenue, KeysOfEveryDevicePanelReachTheLaboratory) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    TLaboraufbau& A = p.lab();
    w.Quelle_schalten();
    ASSERT_TRUE(A.Quelle.An);
    const auto senden = [](QWidget* ziel, QEvent::Type typ, int taste, const QString& text) {
        QKeyEvent e(typ, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &e);
    };
    for (int b = Tlabor::Bauteil_Quelle; b <= Tlabor::Bauteil_Schirm; ++b) {
        SCOPED_TRACE(b);
        TPanelrahmen* panel = w.Geraete().Panel(b);
        ASSERT_NE(panel, nullptr);
        QWidget* ziel = panel->findChildren<QWidget*>().value(0, panel);
        w.Ansicht_waehlen(3);
        senden(ziel, QEvent::KeyPress, Qt::Key_V, "v");
        EXPECT_EQ(A.Labor.Ansicht, 1);
        senden(ziel, QEvent::KeyPress, Qt::Key_S, "s");
        EXPECT_TRUE(A.Versuch.Speed);
        senden(ziel, QEvent::KeyRelease, Qt::Key_S, "s");
        EXPECT_FALSE(A.Versuch.Speed);
        const bool tabelle = w.GroupBox_Kuerzel->isVisible();
        senden(ziel, QEvent::KeyPress, Qt::Key_F1, "");
        EXPECT_NE(w.GroupBox_Kuerzel->isVisible(), tabelle);
    }
}

// "z" steps from the zoom the screen has, also after a change of particle type has set it
// while the screen panel's list still shows the old one (steel balls 1 x, then caesium: the
// next step of caesium's zoom, not 10 x).
TEST_F(ZarvoneltikMenue, TheZoomKeyStepsFromTheCurrentZoom) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    Tschirm& schirm = p.lab().Schirm;
    const QComboBox& liste = *w.Geraete().FormSchirm().ComboBox_Zoom;
    QTest::keyClick(&w, 'z'); // electrons at 10 000 x: 100 000 x
    ASSERT_EQ(schirm.Zoom, 100000);
    for (const int typ : {0, 9, 1, 3, 2, 9, 0}) {
        p.lab().Versuch.Teilchentyp_setzen(typ);
        const int32_t vorher = schirm.Zoom;
        SCOPED_TRACE("Typ " + std::to_string(typ) + ", Zoom " + std::to_string(vorher));
        QTest::keyClick(&w, 'z');
        EXPECT_EQ(schirm.Zoom, vorher == 100000 ? 1 : vorher * 10);
        EXPECT_EQ(liste.currentIndex(), TFormSchirm::Zoomindex(schirm.Zoom));
    }
}

// The program's own file dialogs name the experiment files: one file to save, files to open.
TEST_F(ZarvoneltikMenue, FileDialogsNameTheExperimentFiles) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    w.Dateidialog = nullptr;
    const struct {
        QAction* punkt;
        const char* filter;
    } faelle[] = {{w.Speichernunter1, "Zarvoneltikdatei (*.zmk)"},
                  {w.ffnen2, "Zarvoneltikdateien (*.zmk)"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Dateidialog_filter(f.punkt), QStringList{f.filter});
    }
    EXPECT_EQ(Programm().Dateiname, "*.zmk");
}

TEST_F(ZarvoneltikMenue, TheLampKeyOnlyForALampOnTheBench) {
    TFensterprobe p(1024, 768);
    TZarvoneltik& w = *p.w;
    TLaboraufbau& A = p.lab();
    ASSERT_TRUE(A.Lampe.Verfuegbar); // electrons: the lamp can be used
    QTest::keyClick(&w, 'l');
    EXPECT_TRUE(A.Lampe.An);
    QTest::keyClick(&w, 'l');
    EXPECT_FALSE(A.Lampe.An);
    w.Lampeunterdrcken1->trigger();
    ASSERT_TRUE(w.Lampe_unterdrueckt());
    QTest::keyClick(&w, 'l');
    EXPECT_FALSE(A.Lampe.An);
    // Back on the bench the key works again.
    w.Lampeunterdrcken1->trigger();
    QTest::keyClick(&w, 'l');
    EXPECT_TRUE(A.Lampe.An);
}

} // namespace
