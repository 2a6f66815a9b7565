// The laboratory window's layout for the screen it starts on: window or full screen, the panel
// anchor, the control group, the status bar with its widths and font, the lab picture.

#include "ZarvoneltikHilfe.h"

#include "ui/Knopfbilder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One start case: the screen's width and height, whether the window should open in window mode,
// the window's expected position, and the client size before the menu bar is counted in.
struct TStartfall {
    int breite, hoehe;
    bool fenster;
    QPoint lage;
    QSize groesse;
};

TEST(ZarvoneltikStart, FensterAbElfhundertPixelSonstVollbild) {
    // Screens from 1100 pixels wide get a 1024 x 768 window centred on the screen, for example
    // (1100 - 1024) / 2 = 38 and (900 - 768) / 2 = 66. Narrower screens go full screen at their
    // own size, at (0, 0).
    const TStartfall faelle[] = {
        {1099, 900, false, {0, 0}, {1099, 900}},     {1100, 900, true, {38, 66}, {1024, 768}},
        {1280, 1024, true, {128, 128}, {1024, 768}}, {1024, 768, false, {0, 0}, {1024, 768}},
        {800, 600, false, {0, 0}, {800, 600}},
    };
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.hoehe, 96, false);
        SCOPED_TRACE(f.breite);
        EXPECT_EQ(p.w->Fenstermodus, f.fenster);
        // The program-wide setting must agree with the window's own flag.
        EXPECT_EQ(Programm().Fenstermodus, f.fenster);
        // The window is frameless exactly when it is full screen.
        EXPECT_EQ(bool(p.w->windowFlags() & Qt::FramelessWindowHint), !f.fenster);
        EXPECT_EQ(p.w->pos(), f.lage);
        // The menu bar lies above the client area: a window grows by it, full screen the
        // client area shrinks by it.
        const int m = p.w->Menuehoehe();
        EXPECT_GT(m, 0);
        // On 1100 x 900 the client area is 1024 x 768 and the window is 1024 x (768 + m). On 1099
        // x 900 the window is 1099 x 900 and the client area is 1099 x (900 - m).
        const QSize klient = f.fenster ? f.groesse : f.groesse - QSize(0, m);
        EXPECT_EQ(p.w->size(), f.fenster ? f.groesse + QSize(0, m) : f.groesse);
        // The window is shown only here, after the checks on its position and size and before the
        // client area is measured.
        p.w->show();
        EXPECT_EQ(p.w->Klient->size(), klient);
        // Faktor is the client width over 1024: 1.0 for the 1024-pixel windows, about 1.073 for
        // 1099 and 0.78125 for 800.
        EXPECT_DOUBLE_EQ(p.w->Faktor, f.groesse.width() / 1024.0);
    }
}

TEST(ZarvoneltikStart, PanelankerBeiTausendUndTausendeinsPixeln) {
    // Up to 1000 pixels the anchor is fixed at (555, 155). Above that it is the offset of a 1024 x
    // 768 area centred on the screen, plus (1020, 23). On 1280 x 1024 the offset is 128, giving
    // (1148, 151).
    struct {
        int breite, hoehe, x, y;
    } const faelle[] = {
        {1000, 768, 555, 155},
        {800, 600, 555, 155},
        // Round(-23 / 2) = -12 (halves to even), Round(0) + 23.
        {1001, 768, 1008, 23},
        {1280, 1024, 1148, 151},
    };
    // These probes are never shown: the anchor is already set by the time construction is done.
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.hoehe, 96, false);
        EXPECT_EQ(p.w->Panelanker_x, f.x) << f.breite;
        EXPECT_EQ(p.w->Panelanker_y, f.y) << f.breite;
    }
}

// On a 1280 screen the start view is 3, and the centre lies at (448, 371). The canvas distance
// depends on the screen: 300 here, 2000 on an 800-pixel screen.
TEST(ZarvoneltikStart, StartansichtNormMitVerschiebungNachBildschirmbreite) {
    TFensterprobe p(1280, 1024);
    EXPECT_EQ(p.L().Ansicht, 3);
    EXPECT_EQ(p.L().Drehwinkel_z, -35);
    EXPECT_EQ(p.L().Drehwinkel_x, 12);
    EXPECT_EQ(p.L().Mitte_x, 512 - 64);
    EXPECT_EQ(p.L().Mitte_y, 384 - 13);
    EXPECT_EQ(p.L().Leinwandabstand, 300);
    TFensterprobe klein(800, 600);
    EXPECT_EQ(klein.L().Leinwandabstand, 2000);
}

// Status bar: nine panels of Skaliert(w) pixels, Skaliert(25) high, font
// Round(10 * Faktor * 96 / ppi) points.
TEST(ZarvoneltikStatusleiste, BreitenHoeheUndSchrift) {
    // The widths of the first eight panels are in 1024-pixel units. The ninth panel is checked
    // only for where it starts, right after the eighth.
    const int breiten[8] = {101, 68, 98, 136, 153, 163, 150, 155};
    struct {
        int breite, hoehe, ppi, punkte;
    } const faelle[] = {
        {1024, 768, 96, 10}, {800, 600, 96, 8}, {1024, 768, 120, 8}, {1280, 1024, 144, 7}};
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.hoehe, f.ppi);
        // The trace key packs width and ppi together, for example 1024096.
        SCOPED_TRACE(f.breite * 1000 + f.ppi);
        const double faktor = p.w->Faktor;
        // At Faktor 0.78125 the height is Runden(19.53) = 20.
        EXPECT_EQ(p.w->StatusBar1->height(), Runden(25 * faktor));
        // The status bar ends at the bottom edge of the client area.
        EXPECT_EQ(p.w->StatusBar1->geometry().bottom() + 1, p.w->Klient->height());
        int x = 0;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(p.w->Statuspanel[i]->width(), Runden(breiten[i] * faktor)) << i;
            // The panels sit edge to edge, each starting where the previous one ends.
            EXPECT_EQ(p.w->Statuspanel[i]->x(), x) << i;
            x += p.w->Statuspanel[i]->width();
        }
        EXPECT_EQ(p.w->Statuspanel[8]->x(), x);
        EXPECT_EQ(p.w->Statuspanel[2]->font().pointSize(), f.punkte);
        // The control group uses the same point size as the status bar.
        EXPECT_EQ(p.w->Bedienung->font().pointSize(), f.punkte);
    }
}

TEST(ZarvoneltikStatusleiste, TexteNachDemZeigen) {
    TFensterprobe p(1024, 768);
    EXPECT_EQ(p.w->Statuspanel[0]->text(), "Elektronen");
    EXPECT_EQ(p.w->Statuspanel[1]->text(), "100 keV");
    EXPECT_EQ(p.w->Statuspanel[2]->text(), "Treffer: 0");
    EXPECT_EQ(p.w->Statuspanel[7]->text(), "*.zmk");
    // The defaults shown are electrons at 100 keV, with no hits and a zoom of 10,000.
    EXPECT_EQ(p.w->Statuspanel[6]->text(), "Zoom: 10.000-fach");
}

TEST(ZarvoneltikSchrift, FotolegendeMitMindestgroesse) {
    struct {
        int breite, ppi, punkte;
    } const faelle[] = {
        {1024, 96, 8},  // Round(8)
        {800, 96, 8},   // Round(6.25) = 6, at least 8 below 97 ppi
        {1024, 120, 6}, // Round(6.4) = 6, at least 6
        {800, 144, 6},  // Round(4.17) = 4, at least 6
    };
    for (const auto& f : faelle) {
        // The screen height is taken as three quarters of the width, so 1024 gives 768.
        TFensterprobe p(f.breite, f.breite * 3 / 4, f.ppi);
        EXPECT_EQ(p.w->GroupBox_Fotolegende->font().pointSize(), f.punkte)
            << f.breite << " " << f.ppi;
    }
}

TEST(ZarvoneltikBedienung, LageUndKnoepfeBeimStartUndNachNeuerAnordnung) {
    struct {
        int breite, hoehe;
        QRect start, danach;
        int lange_knoepfe; // width of the long buttons after positionierung
    } const faelle[] = {
        // 1024: gap 5 at creation, 4 after positionierung.
        {1024, 768, {803, 601, 217, 137}, {803, 602, 217, 137}, 80},
        // Faktor 0.78125: S(217) = 170, S(137) = 107, S(4) = 3, S(5) = 4, S(25) = 20;
        // long buttons from S(128) = 100 to S(188) + S(20) = 147 + 16: 63 (S(80) would be 62).
        {800, 600, {627, 469, 170, 107}, {627, 470, 170, 107}, 63},
    };
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.hoehe);
        SCOPED_TRACE(f.breite);
        // Full screen: the client area starts below the menu bar.
        const int m = p.w->Menuehoehe();
        // Start rectangles are given in screen coordinates. Full screen puts the client area m
        // pixels lower, so they are shifted up by m.
        EXPECT_EQ(p.w->Bedienung->geometry(), f.start.translated(0, -m));
        const double k = p.w->Faktor;
        // S scales a length given for 1024 pixels to the current Faktor and rounds it.
        auto S = [k](int x) { return Runden(k * x); };
        EXPECT_EQ(p.w->Image_Perspektive->geometry(), QRect(S(8), S(16), S(109), S(110)));
        EXPECT_EQ(p.w->MyButton_Quelle->geometry(), QRect(S(128), S(16), S(57), S(20)));
        EXPECT_EQ(p.w->MyButton_Blende->geometry(), QRect(S(128), S(39), S(80), S(20)));
        EXPECT_EQ(p.w->SpeedButton_Speed->geometry(), QRect(S(128), S(108), S(80), S(20)));
        EXPECT_EQ(p.w->SpeedButton_Lampe->geometry(), QRect(S(188), S(62), S(20), S(20)));
        // After positionierung the group moves down one pixel, because the gap shrinks from 5 to
        // 4. Its size stays the same.
        p.w->positionierung();
        EXPECT_EQ(p.w->Bedienung->geometry(), f.danach.translated(0, -m));
        // The long buttons reach from S(128) to the right edge of the lamp button: 208 - 128 = 80
        // at 1024, and 163 - 100 = 63 at 800.
        for (QPushButton* b : {p.w->MyButton_Blende, p.w->MyButton_Schirm, p.w->SpeedButton_Speed})
            EXPECT_EQ(b->width(), f.lange_knoepfe) << b->objectName().toStdString();
        EXPECT_EQ(p.w->MyButton_Quelle->width(), S(57));
        const QRect leg = p.w->GroupBox_Fotolegende->geometry();
        EXPECT_EQ(leg.left(), 6);
        // The legend's bottom edge sits 5 pixels above the status bar.
        EXPECT_EQ(leg.bottom() + 1, f.hoehe - m - S(25) - 5);
    }
}

TEST(ZarvoneltikBedienung, BeschriftungenUndAnfangszustand) {
    TFensterprobe p(1024, 768);
    EXPECT_EQ(p.w->MyButton_Quelle->text(), "Quelle");
    EXPECT_EQ(p.w->MyButton_Blende->text(), "Blende");
    EXPECT_EQ(p.w->MyButton_Lampe->text(), "Lampe");
    EXPECT_EQ(p.w->MyButton_Schirm->text(), "Schirm");
    EXPECT_EQ(p.w->SpeedButton_Speed->text(), "Speed   ");
    EXPECT_FALSE(p.w->SpeedButton_Speed->isEnabled());
    EXPECT_FALSE(p.w->SpeedButton_quelle->isChecked());
    // The shot timer is idle at the start but already set to precise timing, ready for when the
    // source is switched on.
    EXPECT_FALSE(p.w->Timer_schuss.isActive());
    EXPECT_EQ(p.w->Timer_schuss.timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(p.w->Panel_Zoom->isVisible());
    EXPECT_FALSE(p.w->GroupBox_Fotolegende->isVisible());
    EXPECT_TRUE(p.w->MyButton_Quelle->styleSheet().contains("text-align: left"));
}

// The lab picture is shown unscaled with its top left corner at (-8, -8).
TEST(ZarvoneltikBild, UnskaliertBeiMinusAcht) {
    for (int breite : {1024, 800}) {
        TFensterprobe p(breite, breite * 3 / 4);
        // The picture's geometry does not depend on the screen width.
        EXPECT_EQ(p.w->Image1->geometry(), QRect(-8, -8, 1050, 750));
        // The shown and the model picture are compared on every seventh pixel in each direction,
        // with alpha masked off.
        const QImage gezeigt = p.w->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& bild = p.w->Laborbild().Bild();
        ASSERT_EQ(gezeigt.size(), bild.size());
        int abweichend = 0;
        for (int y = 0; y < bild.height(); y += 7)
            for (int x = 0; x < bild.width(); x += 7)
                abweichend += (gezeigt.pixel(x, y) & 0xffffff) != (bild.pixel(x, y) & 0xffffff);
        EXPECT_EQ(abweichend, 0) << breite;
    }
}

TEST(ZarvoneltikBild, PerspektivbildNachSpracheUndFensterbreite) {
    {
        TFensterprobe p(1024, 768);
        // Screens narrower than 1024 get the small "_k" picture of 85 x 85 in place of 109 x 110.
        EXPECT_EQ(p.w->Perspektivbild, "button1");
    }
    {
        TFensterprobe p(800, 600);
        EXPECT_EQ(p.w->Perspektivbild, "button1_k");
    }
    EXPECT_EQ(TKnopfbilder::Name(false, false), "button0");
    EXPECT_EQ(TKnopfbilder::Bild("button1").size(), QSize(109, 110));
    EXPECT_EQ(TKnopfbilder::Bild("button0").size(), QSize(109, 110));
    EXPECT_EQ(TKnopfbilder::Bild("button1_k").size(), QSize(85, 85));
    EXPECT_EQ(TKnopfbilder::Bild("button0_k").size(), QSize(85, 85));
    // The German picture carries the names in its corners, the other does not.
    const QImage mit = TKnopfbilder::Bild("button1"), ohne = TKnopfbilder::Bild("button0");
    // The top-left 40 x 14 strip differs between the two pictures, while the middle square is the
    // same.
    EXPECT_NE(mit.copy(0, 0, 40, 14), ohne.copy(0, 0, 40, 14));
    EXPECT_EQ(mit.copy(40, 40, 30, 30), ohne.copy(40, 40, 30, 30));
}

// The notice that the pattern cannot be resolved at this zoom (photons with one slit: key 2)
// stands in the middle of the client area, with its whole text, on every screen and after a
// change between window and full screen.
TEST(ZarvoneltikZoomhinweis, MittenImKlientbereich) {
    const QSize schirme[] = {{1024, 768}, {800, 600}, {1280, 1024}};
    for (const QSize& g : schirme) {
        for (const bool umschalten : {false, true}) {
            SCOPED_TRACE(std::to_string(g.width()) + (umschalten ? " umgeschaltet" : ""));
            TFensterprobe p(g.width(), g.height());
            TZarvoneltik& w = *p.w;
            // Fenster1Click switches from the start mode to the window, so the notice is also
            // checked after a change of layout.
            if (umschalten) w.Fenster1Click();
            p.lab().Versuch.Teilchentyp_setzen(2); // photons
            ASSERT_FALSE(w.Panel_Zoom->isVisible());
            // Key '2' toggles slit 2, leaving photons with one slit open, which raises the notice.
            QTest::keyClick(&w, '2');
            ASSERT_TRUE(p.lab().Versuch.Zoomhinweis);
            const QLabel& z = *w.Panel_Zoom;
            EXPECT_TRUE(z.isVisible());
            const QRect k = w.Klient->rect();
            EXPECT_TRUE(k.contains(z.geometry()));
            // A tolerance of one pixel allows for halving odd sizes.
            EXPECT_NEAR(z.geometry().center().x(), k.center().x(), 1);
            EXPECT_NEAR(z.geometry().center().y(), k.center().y(), 1);
            EXPECT_EQ(z.text(), QString::fromStdString(Sprachtext(208)));
            // The label is at least as tall as its text needs at its width, so no wrapped line is
            // cut off.
            EXPECT_GE(z.height(), z.heightForWidth(z.width()));
        }
    }
}

TEST(ZarvoneltikBild, WechselZwischenFensterUndVollbild) {
    TFensterprobe p(1024, 768);
    // Switching into an 800 x 600 window takes the small picture, Faktor 0.78125 and distance
    // 2000. Full screen on 1024 brings back "button1", 1.0 and 300.
    p.w->Fenster_einrichten(800, 600);
    EXPECT_TRUE(p.w->Fenstermodus);
    EXPECT_EQ(p.w->Perspektivbild, "button1_k");
    EXPECT_DOUBLE_EQ(p.w->Faktor, 800 / 1024.0);
    EXPECT_EQ(p.L().Leinwandabstand, 2000);
    p.w->Vollbild_einrichten();
    EXPECT_FALSE(p.w->Fenstermodus);
    EXPECT_EQ(p.w->Perspektivbild, "button1");
    EXPECT_DOUBLE_EQ(p.w->Faktor, 1.0);
    EXPECT_EQ(p.L().Leinwandabstand, 300);
}

} // namespace
