// The perspective control of the laboratory window: corner views, the beeping ring, free turning
// with its steps, the wrap past 180 degrees, and the view keys.

#include "ZarvoneltikHilfe.h"

#include "model/Ansichten.h"
#include "ui/Perspektivsteuerung.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PerspektiveSchritte, TabelleUndUmlauf) {
    struct {
        int g, h;
    } const waagerecht[] = {{0, 28},  {10, 22}, {20, 18}, {30, 12},  {40, 8},   {50, 2},
                            {51, 0},  {59, 0},  {60, -2}, {80, -12}, {110, -28}};
    for (const auto& f : waagerecht)
        EXPECT_EQ(Drehschritt_horizontal(f.g), f.h) << f.g;
    struct {
        int m, v;
    } const senkrecht[] = {{0, -28}, {40, -8}, {41, 0}, {69, 0}, {70, 8}, {110, 28}};
    for (const auto& f : senkrecht)
        EXPECT_EQ(Drehschritt_vertikal(f.m), f.v) << f.m;
    using P = TPerspektivsteuerung;
    // Turning z wraps past 180 degrees: 170 + 22 = 192 becomes 192 - 360 = -168, and -192 becomes
    // 168. A result of exactly 180 (158 + 22) is kept, not wrapped to -180.
    EXPECT_EQ(P::Winkel_z_weiter(170, 22), -168);
    EXPECT_EQ(P::Winkel_z_weiter(-170, -22), 168);
    EXPECT_EQ(P::Winkel_z_weiter(158, 22), 180);
    // Turning x is clamped rather than wrapped: 85 + 22 = 107 stops at 90, and 5 - 8 = -3 stops at
    // 0.
    EXPECT_EQ(P::Winkel_x_weiter(85, 22), 90);
    EXPECT_EQ(P::Winkel_x_weiter(5, -8), 0);
    // The keys press inside the corner zone of their view at every size.
    for (double k : {1.0, 800 / 1024.0, 1280 / 1024.0})
        for (int a = 1; a <= 4; ++a) {
            // Eckpunkt gives the point a view key presses for view a at scale k; Eckzone must map
            // it back to the same view at 1024, 800 and 1280 pixels wide.
            const auto e = P::Eckpunkt(a, k);
            EXPECT_EQ(Eckzone(e[0], e[1], k, P::Ecke), a) << k << " " << a;
        }
}

// One corner press: the view it selects, the press point in design pixels, and the z and x angles
// that view must set.
struct TEckfall {
    int ansicht;
    int a, b; // press in design pixels
    int z, x;
};
const TEckfall Ecken[] = {
    {1, 5, 5, -90, 0}, {2, 105, 5, 0, 90}, {3, 5, 105, -35, 12}, {4, 105, 105, 140, 8}};

TEST(PerspektiveEcken, SpringenInDieVierAnsichten) {
    for (int breite : {1024, 800, 1280}) {
        TFensterprobe p(breite, breite * 3 / 4);
        // Design pixels are scaled by the window's factor and rounded before the press, so the
        // same table serves every width.
        const double k = p.w->Faktor;
        // A second round shows a corner still works after it has already been used once.
        for (int runde = 0; runde < 2; ++runde)
            for (const auto& f : Ecken) {
                SCOPED_TRACE(breite * 10 + f.ansicht);
                // Leave the view first, so the corner always changes something.
                p.L().Ansicht = -1;
                p.L().Mitte_x = 1;
                p.klaenge.gespielt.clear();
                QTest::mousePress(p.w->Image_Perspektive, Qt::LeftButton, {},
                                  QPoint(Runden(f.a * k), Runden(f.b * k)));
                // A press inside a corner zone jumps straight to the view and never starts the
                // turning timer.
                EXPECT_FALSE(p.w->Timer_dreh.isActive());
                QTest::mouseRelease(p.w->Image_Perspektive, Qt::LeftButton, {},
                                    QPoint(Runden(f.a * k), Runden(f.b * k)));
                // The expected centre is computed for the window's own picture centre and width,
                // so it follows the size being tested.
                const TMitte m =
                    Ansichtsmitte(f.ansicht, p.w->Bildmitte_x, p.w->Bildmitte_y, breite);
                EXPECT_EQ(p.L().Ansicht, f.ansicht);
                EXPECT_EQ(p.L().Drehwinkel_z, f.z);
                EXPECT_EQ(p.L().Drehwinkel_x, f.x);
                EXPECT_EQ(p.L().Mitte_x, m.x);
                EXPECT_EQ(p.L().Mitte_y, m.y);
                // The front flag follows the x angle: below 30 it is front, so view 2 with x = 90
                // is not.
                EXPECT_EQ(p.L().Perspektive_vorn, f.x < 30);
                EXPECT_EQ(p.klaenge.Anzahl("Dreh"), 1);
            }
    }
}

// Pressing the corner of the view that is already shown changes nothing. The screen colour is
// altered only so that any redraw would make the picture differ from the saved copy.
TEST(PerspektiveEcken, SchonDaGibtKeinenKlangUndZeichnetNicht) {
    TFensterprobe p(1024, 768);
    p.w->Image_PerspektiveMouseDown(5, 5);
    p.w->Image_PerspektiveMouseUp();
    ASSERT_EQ(p.L().Ansicht, 1);
    p.klaenge.gespielt.clear();
    const QImage vorher = p.w->Laborbild().Bild().copy();
    p.lab().Schirm.Farbe = {1, 2, 3}; // a redraw would show it
    p.w->Image_PerspektiveMouseDown(10, 10);
    p.w->Image_PerspektiveMouseUp();
    EXPECT_TRUE(p.klaenge.gespielt.empty());
    EXPECT_EQ(p.w->Laborbild().Bild(), vorher);
}

// Points in the ring just outside a corner zone only beep at 500 Hz. The view stays 3 with z =
// -35, and no turning sound plays.
TEST(PerspektiveEcken, RingPieptMitFuenfhundertHertzUndAendertNichts) {
    TFensterprobe p(1024, 768);
    // Just outside each corner zone (sum 50..59 from the corner).
    const int punkte[][2] = {{27, 27}, {83, 27}, {27, 83}, {83, 83}, {0, 55}, {55, 4}};
    for (const auto& q : punkte) {
        p.klaenge.piepe.clear();
        p.klaenge.gespielt.clear();
        p.w->Image_PerspektiveMouseDown(q[0], q[1]);
        EXPECT_EQ(p.klaenge.piepe, std::vector<int>{500}) << q[0] << "," << q[1];
        EXPECT_TRUE(p.klaenge.gespielt.empty());
        EXPECT_EQ(p.L().Ansicht, 3);
        EXPECT_EQ(p.L().Drehwinkel_z, -35);
        // The beep repeats on every tick while the button is held.
        EXPECT_TRUE(p.w->Timer_dreh.isActive());
        p.w->Timer_drehTimer();
        EXPECT_EQ(p.klaenge.piepe.size(), 2u);
        p.w->Image_PerspektiveMouseUp();
        EXPECT_FALSE(p.w->Timer_dreh.isActive());
    }
}

// Each case presses once and checks the angles after the single tick that the press itself
// performs. The angles are preset to z0 and x0 first.
TEST(PerspektiveFrei, DrehenMitSchrittenUndUmlauf) {
    struct {
        int breite;
        int a, b;           // press in design pixels
        int z0, x0, z1, x1; // angles before and after one tick
    } const faelle[] = {
        {1024, 10, 55, -35, 12, -13, 12},  // +22
        {1024, 20, 55, -35, 12, -17, 12},  // +18
        {1024, 100, 55, -35, 12, -57, 12}, // -Round(22.5) = -22
        {1024, 55, 30, -35, 12, -35, 0},   // -Round(12.5) = -12
        {1024, 55, 100, -35, 85, -35, 90}, // +22, stops at 90
        {1024, 10, 55, 170, 12, -168, 12}, // 192 wraps to -168
        {1024, 55, 55, -35, 12, -35, 12},  // the dead middle turns nothing
        {800, 8, 43, -35, 12, -13, 12},    // g = Round(8 / 0.78125) = 10
    };
    for (const auto& f : faelle) {
        TFensterprobe p(f.breite, f.breite * 3 / 4);
        SCOPED_TRACE(f.breite * 1000 + f.a * 10 + f.b);
        p.L().Drehwinkel_z = f.z0;
        p.L().Drehwinkel_x = f.x0;
        p.w->Image_PerspektiveMouseDown(f.a, f.b);
        EXPECT_TRUE(p.w->Timer_dreh.isActive());
        EXPECT_EQ(p.L().Drehwinkel_z, f.z1);
        EXPECT_EQ(p.L().Drehwinkel_x, f.x1);
        // Free turning negates the view number (3 becomes -3), marking the view as left but
        // remembering which one it was.
        EXPECT_EQ(p.L().Ansicht, -3);
        EXPECT_EQ(p.klaenge.Anzahl("Dreh"), 1);
        EXPECT_EQ(p.L().Perspektive_vorn, f.x1 < 30);
        p.w->Image_PerspektiveMouseUp();
        EXPECT_FALSE(p.w->Timer_dreh.isActive());
    }
}

// With the real timer, holding for 60 ms adds further ticks past the first -13. After release, 30
// more ms leave the angle unchanged, so release stops the turning.
TEST(PerspektiveFrei, TimerDrehtWeiterSolangeGehalten) {
    TFensterprobe p(1024, 768);
    QTest::mousePress(p.w->Image_Perspektive, Qt::LeftButton, {}, QPoint(10, 55));
    EXPECT_EQ(p.L().Drehwinkel_z, -13);
    QTest::qWait(60);
    QTest::mouseRelease(p.w->Image_Perspektive, Qt::LeftButton, {}, QPoint(10, 55));
    const int z = p.L().Drehwinkel_z;
    EXPECT_NE(z, -13);
    EXPECT_GE(p.klaenge.Anzahl("Dreh"), 2);
    QTest::qWait(30);
    EXPECT_EQ(p.L().Drehwinkel_z, z);
}

// After a free turn out of view 2 the view is -2. Positioning then still uses view 2's centre for
// a 1024 by 768 window centred at 512, 384.
TEST(PerspektiveFrei, FreieDrehungNachObenBehaeltObenMitte) {
    TFensterprobe p(1024, 768);
    p.w->Ansicht_waehlen(2);
    p.w->Image_PerspektiveMouseDown(10, 55);
    p.w->Image_PerspektiveMouseUp();
    EXPECT_EQ(p.L().Ansicht, -2);
    p.w->positionierung();
    const TMitte m = Ansichtsmitte(2, 512, 384, 1024);
    EXPECT_EQ(p.L().Mitte_x, m.x);
    EXPECT_EQ(p.L().Mitte_y, m.y);
}

// The keys v, o, h and n select views 1, 2, 4 and 3, the same as the four corners. They take the
// centre and angles of each view's standard setting.
TEST(PerspektiveTasten, VOHNWieDieEcken) {
    for (int breite : {1024, 800}) {
        TFensterprobe p(breite, breite * 3 / 4);
        const struct {
            char taste;
            int ansicht;
        } faelle[] = {{'v', 1}, {'o', 2}, {'h', 4}, {'n', 3}};
        for (const auto& f : faelle) {
            // Leaving the view first makes every key press an actual change.
            p.L().Ansicht = -1;
            QTest::keyClick(p.w.get(), f.taste);
            const TMitte m = Ansichtsmitte(f.ansicht, p.w->Bildmitte_x, p.w->Bildmitte_y, breite);
            EXPECT_EQ(p.L().Ansicht, f.ansicht) << f.taste;
            EXPECT_EQ(p.L().Mitte_x, m.x) << f.taste;
            EXPECT_EQ(p.L().Mitte_y, m.y) << f.taste;
            const TStandardansicht s = Standardansicht(f.ansicht);
            EXPECT_EQ(p.L().Drehwinkel_z, s.drehwinkel_z);
            EXPECT_EQ(p.L().Drehwinkel_x, s.drehwinkel_x);
        }
    }
}

} // namespace
