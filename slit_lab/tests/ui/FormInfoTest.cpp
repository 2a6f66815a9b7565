// The progress window: size, bar and place as designed, title from the language (empty in
// Turkish), the bar clamped to 0..100, and showing it lets no timer of the laboratory run.

#include "startup/FormInfo.h"

#include "model/Sprache.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

class FormInfo : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/english.txt"));
    }
    void TearDown() override { Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt"); }
};

TEST_F(FormInfo, FensterWieEntworfen) {
    TForm_Info f;
    EXPECT_EQ(f.windowTitle(), "Bitte noch etwas Geduld...");
    EXPECT_EQ(f.size(), QSize(272, 75));
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.ProgressBar1->size(), QSize(233, 16));
    EXPECT_EQ(f.ProgressBar1->minimum(), 0);
    EXPECT_EQ(f.ProgressBar1->maximum(), 100);
    EXPECT_TRUE(f.rect().contains(f.ProgressBar1->geometry()));
    EXPECT_FALSE(f.Sichtbar());
}

TEST_F(FormInfo, MittigAufDemBildschirmAbgeschnitten) {
    struct TFall {
        QSize Bildschirm;
        QPoint Lage;
    };
    const TFall faelle[] = {
        {{1024, 768}, {376, 346}}, // (1024 - 272) / 2, (768 - 75) / 2 = 346.5
        {{800, 600}, {264, 262}},  // 262.5
        {{1281, 1025}, {504, 475}}, {{272, 75}, {0, 0}},
        {{200, 50}, {-36, -12}}, // smaller than the window: truncated towards zero
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(TForm_Info::Mittelpunktlage(f.Bildschirm), f.Lage)
            << f.Bildschirm.width() << "x" << f.Bildschirm.height();

    TForm_Info f;
    EXPECT_EQ(f.pos(), TForm_Info::Mittelpunktlage(QGuiApplication::primaryScreen()->size()));
}

TEST_F(FormInfo, TitelAusDerSpracheLeerAufTuerkisch) {
    TForm_Info f;
    struct TFall {
        const char* Sprache;
        const char* Titel;
    };
    const TFall faelle[] = {{"Englisch", "Please wait a moment..."},
                            {"Tuerkisch", ""},
                            {"Deutsch", "Please wait a moment..."}, // whatever file is loaded
                            {"", "Please wait a moment..."}};
    for (const TFall& t : faelle) {
        f.Zeigen(t.Sprache);
        EXPECT_EQ(f.windowTitle(), t.Titel) << t.Sprache;
        EXPECT_TRUE(f.Sichtbar());
        f.Verbergen();
        EXPECT_FALSE(f.Sichtbar());
    }
}

TEST_F(FormInfo, BalkenInProzentBegrenzt) {
    TForm_Info f;
    f.Zeigen("Englisch");
    struct TFall {
        int Gesetzt, Gezeigt;
    };
    const TFall faelle[] = {{0, 0}, {33, 33}, {100, 100}, {101, 100}, {-5, 0}, {2000000, 100}};
    for (const TFall& t : faelle) {
        f.Position_setzen(t.Gesetzt);
        EXPECT_EQ(f.ProgressBar1->value(), t.Gezeigt) << t.Gesetzt;
    }
    // Set while hidden it is kept; showing again starts from 0.
    f.Verbergen();
    f.Position_setzen(40);
    EXPECT_EQ(f.ProgressBar1->value(), 40);
    f.Zeigen("Englisch");
    EXPECT_EQ(f.ProgressBar1->value(), 0);
}

TEST_F(FormInfo, ZeigenUndVorrueckenLassenKeinenTimerLaufen) {
    // The firing loop is a timer; it must not tick inside a redraw that shows progress.
    TForm_Info f;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    f.Zeigen("Englisch");
    for (int p = 0; p <= 100; p += 5)
        f.Position_setzen(p);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(f.ProgressBar1->value(), 100);
}

} // namespace
