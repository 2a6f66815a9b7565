// The 3D window under a real X display with OpenGL (run under xvfb-run). Frame events are
// called directly, never from the event loop, so every test is deterministic.
//
// With TANK_BILDER=<folder> the picture tests also save what they see as PNG files.
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"
#include "tests/Beschriftungspruefung.h"
#include "ui/Bildexport.h"
#include "ui/FMesspunkte.h"
#include "ui/FSimu3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QOpenGLContext>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

QApplication* App() {
    // Another test file of this program may have made it already.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    static int argc = 1;
    static char name[] = "tank_gl_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Two point exciters in front of a double slit, a profile cut behind it and an observation
// point that follows the waves (80 × 80 tank, damping border 20).
void Doppelspalt(TSimulation& s) {
    s.Zuruecksetzen();
    for (int x : {30, 50}) {
        auto e = std::make_unique<TPunktErreger>(&s);
        e->x1 = e->x2 = x;
        e->y1 = e->y2 = 8;
        e->lambda = 8;
        e->amplitude = 0.3f;
        e->Aktualisieren();
        s.Hinzufuegen(std::move(e));
    }
    auto b = std::make_unique<TBlendeGitter>(&s);
    b->Horvert = 0;
    b->ganzebreitelaenge = true;
    b->y1 = 25;
    b->y2 = 26;
    b->dicke = 1;
    b->anzahlspalte = 2;
    b->spaltbreite = 5;
    b->spaltabstand = 16;
    b->Aktualisieren();
    s.Hinzufuegen(std::move(b));
    auto g = std::make_unique<TGeraderSchnitt>(&s);
    g->Horvert = 0;
    g->x1 = 0;
    g->x2 = 80;
    g->y1 = g->y2 = 60;
    g->Hoehe = 0.5f;
    g->Nulllinie = true;
    s.Hinzufuegen(std::move(g));
    auto p = std::make_unique<TBeobachtungspunkt>(&s);
    p->x1 = p->x2 = 52;
    p->y1 = p->y2 = 70;
    p->Hoehe = 0.4f;
    p->Wellenverfolgen = true;
    s.Hinzufuegen(std::move(p));
    s.VerstaerkungEintragen();
    s.BlendenEintragen();
}

class Simu3d : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        sim = std::make_unique<TSimulation>();
        sim->Zuruecksetzen();
        w = std::make_unique<TFSimu3d>(*sim);
    }

    void Schritte(int n) {
        for (int k = 0; k < n; ++k)
            w->Bildereignis();
    }

    QImage Bild(const char* name) {
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const QImage bild = w->viewer()->grabFramebuffer();
        const QString ordner = qEnvironmentVariable("TANK_BILDER");
        if (!ordner.isEmpty()) {
            QDir().mkpath(ordner);
            bild.save(ordner + "/" + name + ".png");
            w->grab().save(ordner + "/" + name + "_fenster.png");
        }
        return bild;
    }

    std::unique_ptr<TSimulation> sim;
    std::unique_ptr<TFSimu3d> w;
};

TEST_F(Simu3d, StartStopAnhaltenFortsetzen) {
    EXPECT_TRUE(w->gestoppt());
    EXPECT_FALSE(w->Laeuft());
    EXPECT_TRUE(w->BBStart->isVisibleTo(w.get()));
    EXPECT_FALSE(w->BBStop->isVisibleTo(w.get()));
    w->BBStart->click();
    EXPECT_TRUE(w->Laeuft());
    EXPECT_FALSE(w->BBStart->isVisibleTo(w.get()));
    EXPECT_TRUE(w->BBStop->isVisibleTo(w.get()));
    // Halt keeps the cadencer on: frames go on without steps.
    w->Anhalten();
    EXPECT_FALSE(w->Laeuft());
    EXPECT_TRUE(w->kadenzerAn());
    EXPECT_TRUE(w->BBStart->isVisibleTo(w.get()));
    const float t = sim->Zeit;
    Schritte(3);
    EXPECT_EQ(sim->Zeit, t);
    w->Fortsetzen();
    EXPECT_TRUE(w->Laeuft());
    Schritte(3);
    EXPECT_NEAR(sim->Zeit, t + 0.3f, 1e-5f);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0,30 s"));
    w->BBStop->click();
    EXPECT_FALSE(w->kadenzerAn());
    EXPECT_TRUE(w->gestoppt());
}

TEST_F(Simu3d, ResetStelltZurueckUndLaeuftWeiter) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->BBStartClick();
    Schritte(10);
    w->BReset->click();
    EXPECT_EQ(sim->Zeit, 0.0f);
    EXPECT_TRUE(w->Laeuft());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0,00 s"));
    // Not running before: not running after.
    w->BBStopClick();
    w->BReset->click();
    EXPECT_FALSE(w->Laeuft());
}

// trunc(Zeit/dt) in single precision, as the frame event takes it before its step.
long long N(const TSimulation& s) {
    return static_cast<long long>(std::trunc(s.Zeit / s.dt));
}

TEST_F(Simu3d, ZeitrafferZeigtJedenZwanzigstenSchritt) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->CBZeitraffer->setChecked(true);
    w->BBStartClick();
    int erneuert = 0;
    for (int k = 0; k < 100; ++k) {
        const long long n = N(*sim);
        const auto vorher = w->szene().Hoehenfeld.Version();
        const QString zeitVorher = w->Label1->text();
        w->Bildereignis();
        const bool neu = w->szene().Hoehenfeld.Version() != vorher;
        EXPECT_EQ(neu, n % 20 == 0) << "n = " << n;
        EXPECT_NE(w->Label1->text(), zeitVorher);
        erneuert += neu;
    }
    EXPECT_GE(erneuert, 4);
    EXPECT_LE(erneuert, 7);
}

TEST_F(Simu3d, KamerafahrtErneuertJedenZweitenSchritt) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->CBKamerafahrt->setChecked(true);
    EXPECT_TRUE(w->Laeuft()); // ticking the ride presses Start
    EXPECT_FALSE(w->szene().Kamera.ZielGesetzt);
    const QVector3D start = w->szene().Kamera.Position;
    for (int k = 0; k < 40; ++k) {
        const long long n = N(*sim);
        const auto vorher = w->szene().Hoehenfeld.Version();
        w->Bildereignis();
        EXPECT_EQ(w->szene().Hoehenfeld.Version() != vorher, n % 2 == 0) << "n = " << n;
    }
    EXPECT_GT((w->szene().Kamera.Position - start).length(), 1.0f);
    EXPECT_FLOAT_EQ(w->szene().Kamera.Oben.z(), 1.0f);
    // Halted, the ride stands still: Zeit does not advance (the first frame after the halt
    // still catches up with the last step, which came after that frame's ride step).
    w->Anhalten();
    w->Bildereignis();
    const QVector3D p = w->szene().Kamera.Position;
    Schritte(5);
    EXPECT_EQ(w->szene().Kamera.Position, p);
    w->CBKamerafahrt->setChecked(false);
    EXPECT_TRUE(w->szene().Kamera.ZielGesetzt);
}

TEST_F(Simu3d, FarbmodusUndSchieber) {
    w->RBAuslenkung->setChecked(true);
    EXPECT_EQ(w->anzeige().Farbmodus, TFarbmodus::Auslenkung);
    EXPECT_EQ(w->TBFarbskala->value(), 100);
    w->TBFarbskala->setValue(50);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAuslenkung, 0.5f);
    // Legend, W = 120, scale 0.5: column 45 has e = −15/30, green = 191, blue = 64.
    const QImage l = w->farbskala();
    EXPECT_EQ(l.width(), 120);
    EXPECT_EQ(l.height(), 18);
    EXPECT_EQ(QColor(l.pixel(45, 9)), QColor(0, 191, 64));
    w->TBFarbskala->setValue(0);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAuslenkung, 0.01f);
    w->RBAmplitude->setChecked(true);
    EXPECT_EQ(w->TBFarbskala->value(), 100); // the amplitude scale is still 1
    w->TBFarbskala->setValue(25);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAmplitude, 0.25f);
    w->RBAuslenkung->setChecked(true);
    EXPECT_EQ(w->TBFarbskala->value(), 1); // 0.01·100
    w->RBBlau->setChecked(true);
    EXPECT_EQ(QColor(w->farbskala().pixel(60, 9)), QColor(0, 0, 255));
    w->RBZNull->setChecked(true);
    EXPECT_EQ(w->anzeige().Hoehenmodus, THoehenmodus::Null);
    w->RBZAmplitude->setChecked(true);
    EXPECT_EQ(w->anzeige().Hoehenmodus, THoehenmodus::Amplitude);
}

TEST_F(Simu3d, NachNeuAuslenkungSkalenEinsBoxKeineKamerapositionen) {
    w->BKamPosNeuClick();
    w->RBAmplitude->setChecked(true);
    w->TBFarbskala->setValue(30);
    w->RBZNull->setChecked(true);
    w->CBBox->setChecked(false);
    w->BBStartClick();
    sim->Neu();
    w->NeuesSzenario();
    EXPECT_FALSE(w->Laeuft());
    EXPECT_TRUE(w->RBAuslenkung->isChecked());
    EXPECT_TRUE(w->RBZAuslenkung->isChecked());
    EXPECT_EQ(w->anzeige().Farbmodus, TFarbmodus::Auslenkung);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAuslenkung, 1.0f);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAmplitude, 1.0f);
    EXPECT_TRUE(w->CBBox->isChecked());
    EXPECT_TRUE(w->szene().BoxSichtbar);
    EXPECT_EQ(w->LBKamPos->count(), 0);
    // Border 10 after Neu: the sampling follows xmax, the samples hit the tank's points.
    EXPECT_EQ(w->szene().Hoehenfeld.GitterI(0), 10);
    EXPECT_EQ(w->szene().Hoehenfeld.AnzahlX(), 81);
}

TEST_F(Simu3d, KamerapositionenSpeichernWaehlenLoeschen) {
    TKamera& k = w->szene().Kamera;
    const QVector3D orte[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    for (const QVector3D& o : orte) {
        k.Position = o;
        w->BKamPosNeu->click();
    }
    EXPECT_EQ(w->kamerapositionsnamen(), QStringList({"Kamerapos1", "Kamerapos2", "Kamerapos3"}));
    w->LBKamPosClick(1);
    EXPECT_EQ(k.Position, QVector3D(4, 5, 6));
    w->LBKamPos->setCurrentRow(0);
    w->BKamposLoeschen->click();
    EXPECT_EQ(w->kamerapositionsnamen(), QStringList({"Kamerapos1", "Kamerapos2"}));
    EXPECT_EQ(w->gewaehlteKameraposition(), 0);
    w->LBKamPosClick(0);
    EXPECT_EQ(k.Position, QVector3D(4, 5, 6));
    // Deleting the last selects the one before it.
    w->LBKamPos->setCurrentRow(1);
    w->BKamposLoeschen->click();
    EXPECT_EQ(w->kamerapositionsnamen(), QStringList({"Kamerapos1"}));
    EXPECT_EQ(w->gewaehlteKameraposition(), 0);
    // A new entry is numbered after the count.
    w->BKamPosNeu->click();
    EXPECT_EQ(w->kamerapositionsnamen().back(), QStringLiteral("Kamerapos2"));
}

TEST_F(Simu3d, AnzeigeeigenschaftenHinUndZurueck) {
    TKamera& k = w->szene().Kamera;
    k.Position = QVector3D(1.5f, -2.25f, 3.0f);
    k.Oben = QVector3D(0, 0, 1);
    w->BKamPosNeuClick();
    k.Position = QVector3D(-4, 0.5f, 2);
    w->BKamPosNeuClick();
    w->RBAmplitude->setChecked(true);
    w->TBFarbskala->setValue(40);
    w->RBZNull->setChecked(true);
    w->CBBox->setChecked(false);

    TLoadSave schreiber;
    schreiber.OeffnenSchreibenInText();
    w->AnzeigeAbschnitt()->Speichern(schreiber);
    const std::string text = schreiber.Geschrieben();
    EXPECT_NE(text.find("[Anzeigeeigenschaften:]"), std::string::npos);
    EXPECT_NE(text.find("[name][Kamerapos2]"), std::string::npos);
    EXPECT_NE(text.find("[RBAmplitude] true"), std::string::npos);
    EXPECT_NE(text.find("[Box_ein] false"), std::string::npos);

    TSimulation sim2;
    sim2.Zuruecksetzen();
    TFSimu3d w2(sim2);
    w2.BBStartClick();
    TLoadSave leser;
    leser.OeffnenLesenAusText(text);
    w2.AnzeigeAbschnitt()->Lesen(leser);
    w2.AnzeigeAbschnitt()->Uebernehmen();
    EXPECT_FALSE(w2.Laeuft()); // reading halts
    EXPECT_EQ(w2.kamerapositionsnamen(), QStringList({"Kamerapos1", "Kamerapos2"}));
    ASSERT_EQ(w2.kamerapositionen().size(), 2u);
    EXPECT_EQ(w2.kamerapositionen()[0].c, QVector3D(1.5f, -2.25f, 3.0f));
    EXPECT_EQ(w2.kamerapositionen()[1].c, QVector3D(-4, 0.5f, 2));
    EXPECT_EQ(w2.kamerapositionen()[0].l, QVector3D(0, 4, 1));
    EXPECT_TRUE(w2.RBAmplitude->isChecked());
    EXPECT_TRUE(w2.RBZNull->isChecked());
    EXPECT_FLOAT_EQ(w2.anzeige().SkalaAmplitude, 0.4f);
    EXPECT_FLOAT_EQ(w2.anzeige().SkalaAuslenkung, 1.0f);
    EXPECT_EQ(w2.TBFarbskala->value(), 40);
    EXPECT_FALSE(w2.CBBox->isChecked());
    EXPECT_FALSE(w2.szene().BoxSichtbar);
}

TEST_F(Simu3d, DefekteSkalaAusDerDatei) {
    TAnzeigeDaten d;
    d.RBBlau = false;
    d.RBAuslenkung = true;
    d.SkalenfaktorAuslenkung = 0.0f;
    d.SkalenfaktorAmplitude = std::nanf("");
    w->AnzeigeAbschnitt();
    TAnzeigeAbschnitt* a = static_cast<TAnzeigeAbschnitt*>(w->AnzeigeAbschnitt());
    a->Setzen(d);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAuslenkung, 0.01f);
    EXPECT_FLOAT_EQ(w->anzeige().SkalaAmplitude, 1.0f);
    EXPECT_EQ(w->TBFarbskala->value(), 1);
}

TEST_F(Simu3d, MausUndRad) {
    TKamera& k = w->szene().Kamera;
    const float d = k.Position.length();
    w->MausradGedreht(120, false);
    EXPECT_NEAR(k.Position.length(), d + 0.04f, 1e-4f);
    w->MausradGedreht(-120, true);
    EXPECT_NEAR(k.Position.length(), d - 0.36f, 1e-4f);
    // Left drag moves around the target at the same distance.
    const float d2 = k.Position.length();
    w->ViewerMausGedrueckt(Qt::LeftButton, 100, 100);
    w->ViewerMausBewegt(Qt::LeftButton, 130, 90);
    EXPECT_NEAR(k.Position.length(), d2, 1e-4f);
    EXPECT_GT(std::fabs(k.Position.x()), 0.5f);
    // Right drag: 90 pixels to the left turn the azimuth by 90°.
    k.Position = QVector3D(0, -5, 5);
    w->ViewerMausGedrueckt(Qt::RightButton, 200, 200); // φ += (0 − 200)°
    const QVector3D nachDruck = k.Position;
    EXPECT_NEAR(nachDruck.z(), 5.0f, 1e-4f);
    w->ViewerMausBewegt(Qt::RightButton, 110, 200);
    const float phi0 = std::atan2(nachDruck.y(), nachDruck.x());
    const float phi1 = std::atan2(k.Position.y(), k.Position.x());
    EXPECT_NEAR(std::remainder(phi1 - phi0, 2 * 3.14159265f), 3.14159265f / 2, 1e-4f);
}

TEST_F(Simu3d, HilfeUndEntwurfsfenster) {
    int hilfe = 0;
    w->setzeHilfeAnzeige([&] { ++hilfe; });
    w->BHilfe->click();
    EXPECT_EQ(hilfe, 1);
    QWidget entwurf;
    w->setzeEntwurfsfenster(&entwurf);
    w->BBStartClick();
    w->BEntwurfsfenster->click();
    EXPECT_TRUE(entwurf.isVisible());
    EXPECT_TRUE(w->Laeuft()); // the simulation keeps running
}

// Closing the window halts the simulation for good: no frame events run hidden, and the
// window opens again with "Start". The same when the design window hides it ("Neu", end of
// the program). (Going to the design window keeps it running, above.)
TEST_F(Simu3d, SchliessenHaeltDieSimulationAn) {
    Doppelspalt(*sim);
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"close", [&] { EXPECT_TRUE(w->close()); }}, {"Verbergen", [&] { w->Verbergen(); }}};
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        w->Zeigen(*sim);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->BBStart->click();
        w->BMesspunkte->click();
        Schritte(5);
        ASSERT_TRUE(w->Laeuft());
        weg();
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->Laeuft());
        EXPECT_FALSE(w->kadenzerAn());
        EXPECT_FALSE(w->messpunkte()->isVisible()) << "the graphs go with the window";
        // The event loop runs on (the design window stays open): nothing is computed any more.
        const float t = sim->Zeit;
        for (int k = 0; k < 50; ++k)
            QCoreApplication::processEvents();
        EXPECT_EQ(sim->Zeit, t);
        w->Zeigen(*sim);
        EXPECT_TRUE(w->BBStart->isVisibleTo(w.get()));
        EXPECT_FALSE(w->BBStop->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Laeuft());
    }
}

TEST_F(Simu3d, TippMitBildernProSekunde) {
    w->BBStartClick();
    w->Bildereignis(); // n = 0
    EXPECT_TRUE(w->windowTitle().startsWith(TFSimu3d::Tipptext()));
    EXPECT_TRUE(w->windowTitle().endsWith(" FPS"));
    w->TitelSetzen("szene.oxq");
    w->Bildereignis(); // n = 1: caption unchanged
    EXPECT_EQ(w->windowTitle(), QStringLiteral("szene.oxq"));
}

// --- pictures ----------------------------------------------------------------------------------

// Share of pixels whose colour satisfies `passt`.
template <class F> double Anteil(const QImage& bild, F passt) {
    long treffer = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2)
            treffer += passt(QColor(bild.pixel(x, y)));
    return double(treffer) / (double(bild.width() / 2) * double(bild.height() / 2));
}

TEST_F(Simu3d, BildVonDerStartkamera) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->RBAuslenkung->setChecked(true);
    w->BBStartClick();
    Schritte(160);
    w->BBStopClick();
    Bild("start_auslenkung");
    // Red crests and green troughs both show (without the green box, which would count).
    w->CBBox->setChecked(false);
    const QImage bild = w->viewer()->grabFramebuffer();
    EXPECT_EQ(QColor(bild.pixel(5, 5)), QColor(0, 0, 0));
    EXPECT_GT(Anteil(bild, [](QColor c) { return c.red() > 150 && c.green() < 120; }), 0.005);
    EXPECT_GT(Anteil(bild, [](QColor c) { return c.green() > 150 && c.red() < 120; }), 0.005);
}

TEST_F(Simu3d, BildVonObenMitAmplitude) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->RBAmplitude->setChecked(true);
    w->RBZNull->setChecked(true);
    w->CBBox->setChecked(false);
    w->BBStartClick();
    Schritte(240);
    w->BBStopClick();
    TKamera& k = w->szene().Kamera;
    k.Position = QVector3D(0, -0.01f, 9);
    const QImage bild = Bild("oben_amplitude");
    // Seen from above the flat field covers the middle of the picture; the amplitude colours
    // range from blue (calm) to red and magenta (large amplitude behind the slits).
    const QColor mitte(bild.pixel(bild.width() / 2, bild.height() / 2));
    EXPECT_GT(mitte.red() + mitte.blue(), 100);
    EXPECT_GT(Anteil(bild, [](QColor c) { return c.red() > 180; }), 0.01);
}

TEST_F(Simu3d, BildWaehrendDerKamerafahrt) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->RBAuslenkung->setChecked(true);
    w->CBKamerafahrt->setChecked(true);
    Schritte(120);
    w->BBStopClick();
    const QImage bild = Bild("kamerafahrt");
    EXPECT_GT(Anteil(bild, [](QColor c) { return c.red() + c.green() + c.blue() > 60; }), 0.2);
}

} // namespace

#include "files/SzenarioDatei.h"

namespace {

TEST_F(Simu3d, SzenariodateiBehaeltKamerapositionenUndAnzeige) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    w->szene().Kamera.Position = QVector3D(2, -3, 4);
    w->BKamPosNeuClick();
    w->RBAmplitude->setChecked(true);
    w->TBFarbskala->setValue(70);
    TSzenarioDatei datei(*sim);
    datei.setzeAnzeige(w->AnzeigeAbschnitt());
    const std::string text = datei.SpeichernInText();

    TSimulation sim2;
    sim2.Zuruecksetzen();
    TFSimu3d w2(sim2);
    TSzenarioDatei datei2(sim2);
    datei2.setzeAnzeige(w2.AnzeigeAbschnitt());
    ASSERT_TRUE(datei2.LadenAusText(text).ok());
    EXPECT_EQ(w2.kamerapositionsnamen(), QStringList({"Kamerapos1"}));
    EXPECT_EQ(w2.kamerapositionen()[0].c, QVector3D(2, -3, 4));
    EXPECT_TRUE(w2.RBAmplitude->isChecked());
    EXPECT_FLOAT_EQ(w2.anzeige().SkalaAmplitude, 0.7f);
    // The height field follows the lattice read (border 20 as saved) and the barrier blocks
    // are there.
    EXPECT_EQ(w2.szene().Hoehenfeld.GitterI(0), 20);
    EXPECT_EQ(w2.szene().Bloecke.AlleQuader().size(), sim->Blenden[0]->Hindernisse.size());
}

} // namespace

// --- closing, layout, numbers, camera choice -----------------------------------------------------

namespace {

// Regression: the context's aboutToBeDestroyed, sent from QOpenGLWidget's destructor, reached
// the viewer's clean-up after the viewer's own destructor had run (an invalid downcast that
// sanitizer builds reported on every close after a frame was drawn).
TEST_F(Simu3d, SchliessenNachDemZeichnenRuftDenViewerNichtMehr) {
    Doppelspalt(*sim);
    w->HoehenfeldInitialisieren();
    Bild("vor_dem_schliessen");
    QOpenGLContext* kontext = w->viewer()->context();
    ASSERT_NE(kontext, nullptr);
    const QObject* viewer = w->viewer();
    bool gemeldet = false, nochVerbunden = true;
    QObject::connect(kontext, &QOpenGLContext::aboutToBeDestroyed, [&] {
        gemeldet = true;
        // Compares the receiver's address only; the viewer is not touched.
        nochVerbunden = QObject::disconnect(kontext, SIGNAL(aboutToBeDestroyed()), viewer, nullptr);
    });
    w.reset();
    EXPECT_TRUE(gemeldet);
    EXPECT_FALSE(nochVerbunden);
}

// The controls of the column, each of which the user must be able to reach.
std::vector<QWidget*> Spaltensteuerelemente(const TFSimu3d& f) {
    return {
        f.BEntwurfsfenster, f.BBStart,         f.BReset,        f.CBKamerafahrt, f.CBBox,
        f.CBZeitraffer,     f.CBRegen,         f.Label1,        f.Label2,        f.LBKamPos,
        f.BKamPosNeu,       f.BKamposLoeschen, f.BStartansicht, f.GBFarbe,       f.RBBlau,
        f.RBAuslenkung,     f.RBAmplitude,     f.GBZ,           f.RBZNull,       f.RBZAuslenkung,
        f.RBZAmplitude,     f.PBFarbskala,     f.TBFarbskala,   f.BHilfe};
}

// Whether `c` lies wholly inside the visible part of the column and inside the window.
bool GanzSichtbar(const TFSimu3d& f, QWidget* c) {
    QWidget* sicht = f.steuerungsbereich()->viewport();
    const QRect inSicht(c->mapTo(sicht, QPoint(0, 0)), c->size());
    const QRect imFenster(c->mapTo(&f, QPoint(0, 0)), c->size());
    return sicht->rect().contains(inSicht) && f.rect().contains(imFenster);
}

TEST_F(Simu3d, PasstGanzAufBeamerUndGrossenBildschirm) {
    // The projector's 1024 × 768 and a large screen.
    for (const QSize groesse : {QSize(1024, 768), QSize(1600, 1000)}) {
        w->resize(groesse);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_EQ(w->size(), groesse);
        EXPECT_EQ(AbgeschnitteneBeschriftungen(w.get()), QStringList()) << groesse.width();
        // Everything shows without scrolling, and the viewer takes the rest.
        EXPECT_EQ(w->steuerungsbereich()->verticalScrollBar()->maximum(), 0);
        for (QWidget* c : Spaltensteuerelemente(*w))
            EXPECT_TRUE(GanzSichtbar(*w, c)) << c->metaObject()->className();
        const QRect v = w->viewer()->geometry();
        EXPECT_EQ(v.left(), w->steuerungsbereich()->geometry().right() + 1 + 3);
        EXPECT_EQ(v.top(), 3);
        EXPECT_EQ(v.right(), groesse.width() - 6 - 1);
        EXPECT_EQ(v.bottom(), groesse.height() - 6 - 1);
        EXPECT_GT(v.width(), groesse.width() - 200);
        Bild(QStringLiteral("fenster_%1x%2")
                 .arg(groesse.width())
                 .arg(groesse.height())
                 .toUtf8()
                 .constData());
    }
}

TEST_F(Simu3d, BeiKleinemFensterRolltDieSpalte) {
    // A sensible smallest size: less than the smallest projector, more than a stamp.
    const QSize minimum = w->minimumSize();
    EXPECT_LE(minimum.width(), 800);
    EXPECT_LE(minimum.height(), 600);
    EXPECT_GE(minimum.width(), 400);
    EXPECT_GE(minimum.height(), 300);
    for (const QSize groesse : {QSize(800, 600), minimum}) {
        w->resize(groesse);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_EQ(w->size(), groesse);
        EXPECT_EQ(AbgeschnitteneBeschriftungen(w.get()), QStringList()) << groesse.height();
        EXPECT_GE(w->viewer()->width(), 300);
        for (QWidget* c : Spaltensteuerelemente(*w)) {
            w->steuerungsbereich()->ensureWidgetVisible(c, 0, 0);
            EXPECT_TRUE(GanzSichtbar(*w, c))
                << c->metaObject()->className() << " at height " << groesse.height();
        }
        // The scroll bar, where needed, does not cover the column.
        if (w->steuerungsbereich()->verticalScrollBar()->isVisible()) {
            EXPECT_GE(w->steuerungsbereich()->viewport()->width(), w->steuerung()->width());
        }
        Bild(QStringLiteral("fenster_%1x%2")
                 .arg(groesse.width())
                 .arg(groesse.height())
                 .toUtf8()
                 .constData());
    }
    // Smaller than the minimum is not possible.
    w->resize(200, 150);
    EXPECT_EQ(w->size(), minimum);
}

TEST_F(Simu3d, ZeitUndBilderProSekundeMitDezimalkomma) {
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0,00 s"));
    const struct {
        float zeit;
        const char* text;
    } faelle[] = {{0.0f, "0,00 s"}, {0.1f, "0,10 s"}, {12.5f, "12,50 s"}, {1234.567f, "1234,57 s"}};
    for (const auto& f : faelle) {
        sim->Zeit = f.zeit;
        w->Bildereignis(); // stopped: no step, the label shows Zeit
        EXPECT_EQ(w->Label1->text(), QString::fromUtf8(f.text)) << f.zeit;
    }
    sim->Zeit = 0.0f;
    w->Bildereignis(); // n = 0: the caption shows the frame rate
    const QString titel = w->windowTitle();
    ASSERT_TRUE(titel.startsWith(TFSimu3d::Tipptext()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\d+,\\d\\d FPS$"))
                    .match(titel.mid(TFSimu3d::Tipptext().size()))
                    .hasMatch())
        << titel.toStdString();
}

TEST_F(Simu3d, KamerapositionMitDenPfeiltastenWaehlen) {
    TKamera& k = w->szene().Kamera;
    TParallelLicht& l = w->szene().Licht;
    const QVector3D orte[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    for (const QVector3D& o : orte) {
        k.Position = o;
        l.Position = o * 2;
        w->BKamPosNeu->click();
    }
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->LBKamPos->setFocus();
    // Selecting from the program moves nothing; only the user's choice restores.
    w->LBKamPos->setCurrentRow(0);
    k.Position = QVector3D(0, -9, 1);
    EXPECT_EQ(k.Position, QVector3D(0, -9, 1));
    const struct {
        Qt::Key taste;
        int zeile;
    } faelle[] = {
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}, {Qt::Key_End, 2}};
    for (const auto& f : faelle) {
        k.Position = QVector3D(0, -9, 1);
        QTest::keyClick(w->LBKamPos, f.taste);
        ASSERT_EQ(w->gewaehlteKameraposition(), f.zeile);
        EXPECT_EQ(k.Position, orte[f.zeile]) << "row " << f.zeile;
        EXPECT_EQ(l.Position, orte[f.zeile] * 2) << "row " << f.zeile;
    }
    // A key that keeps the selection (End on the last row) leaves the camera alone.
    k.Position = QVector3D(0, -9, 1);
    QTest::keyClick(w->LBKamPos, Qt::Key_End);
    EXPECT_EQ(k.Position, QVector3D(0, -9, 1));
}

// Moves the camera and the light well away from the start view.
void KameraVerstellen(TFSimu3d& f) {
    f.MausradGedreht(-1200, true);
    f.ViewerMausGedrueckt(Qt::LeftButton, 100, 100);
    f.ViewerMausBewegt(Qt::LeftButton, 160, 70);
    f.szene().Kamera.Oben = QVector3D(1, 0, 0);
    f.szene().Kamera.ZielGesetzt = false;
    f.szene().Licht.Position = QVector3D(-3, 1, 7);
}

TEST_F(Simu3d, StartansichtUndNachNeu) {
    const TKamera start;
    const struct {
        const char* weg;
        std::function<void(TFSimu3d&)> zurueck;
    } wege[] = {
        {"Startansicht", [](TFSimu3d& f) { f.BStartansicht->click(); }},
        {"Neu",
         [this](TFSimu3d& f) {
             sim->Neu();
             f.NeuesSzenario();
         }},
    };
    for (const auto& weg : wege) {
        KameraVerstellen(*w);
        ASSERT_GT((w->szene().Kamera.Position - start.Position).length(), 0.5f);
        weg.zurueck(*w);
        const TKamera& k = w->szene().Kamera;
        EXPECT_EQ(k.Position, start.Position) << weg.weg;
        EXPECT_EQ(k.Oben, start.Oben) << weg.weg;
        EXPECT_EQ(k.Richtung, start.Richtung) << weg.weg;
        EXPECT_TRUE(k.ZielGesetzt) << weg.weg;
        EXPECT_EQ(k.Ziel, start.Ziel) << weg.weg;
        EXPECT_EQ(w->szene().Licht.Position, QVector3D(0, 4, 1)) << weg.weg;
    }
    // During a camera ride the start view is where the ride goes on from; the camera stays
    // free of its target.
    w->CBKamerafahrt->setChecked(true);
    KameraVerstellen(*w);
    w->BStartansicht->click();
    EXPECT_EQ(w->szene().Kamera.Position, start.Position);
    EXPECT_FALSE(w->szene().Kamera.ZielGesetzt);
}

// --- steps the simulation refuses, camera positions at their limit -----------------------------

struct THaltFall {
    const char* name;
    int xmax, rand, erreger;
    bool exakt;
    bool laeuft;          // whether the steps are taken
    const char* erwartet; // phrase of the note when halted
};

void PrintTo(const THaltFall& f, std::ostream* os) {
    *os << f.name;
}

class Simu3dHalt : public Simu3d, public ::testing::WithParamInterface<THaltFall> {};

TEST_P(Simu3dHalt, VerweigerterSchrittHaeltAnUndSagtEsEinmal) {
    const THaltFall& p = GetParam();
    std::vector<QString> meldungen;
    w->setzeMeldung([&](const QString& titel, const QString& text) {
        meldungen.push_back(titel + QLatin1Char('|') + text);
    });
    for (int i = 0; i < p.erreger; ++i) {
        auto e = std::make_unique<TPunktErreger>(sim.get());
        e->x1 = e->x2 = 10 + (i % 10) * 30;
        e->y1 = e->y2 = 10 + (i / 10) * 30;
        sim->Hinzufuegen(std::move(e));
    }
    // Set as a caller may set the public fields, past every check of the editor.
    sim->xmax = sim->ymax = p.xmax;
    sim->Daempfungsrand = p.rand;
    sim->exakt = p.exakt;

    w->BBStartClick();
    Schritte(3);
    if (p.laeuft) {
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(w->Laeuft());
        EXPECT_FLOAT_EQ(sim->Zeit, 3 * sim->dt);
        return;
    }
    EXPECT_TRUE(w->gestoppt());
    EXPECT_FALSE(w->Laeuft());
    EXPECT_TRUE(w->BBStart->isVisibleTo(w.get()));
    EXPECT_FALSE(w->BBStop->isVisibleTo(w.get()));
    EXPECT_EQ(sim->Zeit, 0.0f);
    ASSERT_EQ(meldungen.size(), 1u) << "once, not in every frame";
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Bemerkung:|")));
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(p.erwartet))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("angehalten")));
    // Start again: one more try, one more note, halted again.
    w->BBStartClick();
    Schritte(2);
    EXPECT_TRUE(w->gestoppt());
    EXPECT_EQ(meldungen.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Simu3dHalt,
    ::testing::Values(
        // 401 x 401 simulated points: 100 exciters are the most exact mode computes.
        THaltFall{"ExaktAnDerGrenze", 360, 20, 100, true, true, ""},
        THaltFall{"ExaktEinErregerZuviel", 360, 20, 101, true, false, "zu viele Erreger"},
        THaltFall{"OhneExaktVieleErreger", 360, 20, 101, false, true, ""},
        THaltFall{"GitterPasstNicht", 500, 20, 1, false, false, "Gitter"}),
    [](const ::testing::TestParamInfo<THaltFall>& i) { return std::string(i.param.name); });

TEST_F(Simu3d, HoechstensHundertKamerapositionen) {
    std::vector<QString> meldungen;
    w->setzeMeldung([&](const QString& titel, const QString& text) {
        meldungen.push_back(titel + QLatin1Char('|') + text);
    });
    for (int i = 0; i < TAnzeigeAbschnitt::MAXKAMERAPOSITIONEN; ++i) {
        w->szene().Kamera.Position = QVector3D(float(i), 0, 3);
        w->BKamPosNeu->click();
    }
    ASSERT_EQ(w->kamerapositionen().size(), 100u);
    EXPECT_TRUE(meldungen.empty());
    w->szene().Kamera.Position = QVector3D(-1, -1, -1);
    w->BKamPosNeu->click();
    EXPECT_EQ(w->kamerapositionen().size(), 100u);
    EXPECT_EQ(w->LBKamPos->count(), 100);
    EXPECT_EQ(w->kamerapositionsnamen().back(), QStringLiteral("Kamerapos100"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QStringLiteral("Bemerkung:|Höchstens 100 Kamerapositionen."));
    // After a deletion there is room for one again.
    w->LBKamPos->setCurrentRow(0);
    w->BKamposLoeschen->click();
    w->BKamPosNeu->click();
    EXPECT_EQ(w->kamerapositionen().size(), 100u);
    EXPECT_EQ(w->kamerapositionen().back().c, QVector3D(-1, -1, -1));
    EXPECT_EQ(meldungen.size(), 1u);
    // What the window keeps, a scenario file takes back.
    TSzenarioDatei datei(*sim);
    datei.setzeAnzeige(w->AnzeigeAbschnitt());
    const std::string text = datei.SpeichernInText();
    TSimulation sim2;
    sim2.Zuruecksetzen();
    TFSimu3d w2(sim2);
    TSzenarioDatei datei2(sim2);
    datei2.setzeAnzeige(w2.AnzeigeAbschnitt());
    const TDateiErgebnis e = datei2.LadenAusText(text);
    EXPECT_TRUE(e.ok()) << e.meldung;
    EXPECT_EQ(w2.kamerapositionen().size(), 100u);
}

} // namespace

// --- examples, picture export and the probe graphs -------------------------------------------

namespace {

TEST_F(Simu3d, GeladeneKamerapositionWirdGezeigt) {
    TAnzeigeDaten d;
    d.RBBlau = false;
    d.RBAmplitude = true;
    TKameraDaten k;
    k.name = "Kamerapos1";
    k.cx = 0, k.cy = -7, k.cz = 6;
    d.Kamerapositionen.push_back(k);
    static_cast<TAnzeigeAbschnitt*>(w->AnzeigeAbschnitt())->Setzen(d);
    EXPECT_EQ(w->gewaehlteKameraposition(), 0);
    EXPECT_EQ(w->szene().Kamera.Position, QVector3D(0, -7, 6));
    EXPECT_TRUE(w->RBAmplitude->isChecked());
}

TEST_F(Simu3d, BildSpeichernSchreibtDenFramebuffer) {
    Doppelspalt(*sim);
    w->Zeigen(*sim);
    w->resize(900, 640);
    w->BBStart->click();
    Schritte(40);
    w->BBStop->click();
    Bild("bild_speichern");
    const QString pfad = QDir::temp().filePath(QStringLiteral("tank_3d_bild_test.png"));
    QFile::remove(pfad);
    w->setzeBildwahl([&](const QString&) { return pfad; });
    std::vector<QString> meldungen;
    w->setzeMeldung([&](const QString& titel, const QString&) { meldungen.push_back(titel); });
    w->BBildSpeichern->click();
    EXPECT_TRUE(meldungen.empty());
    const QImage gespeichert(pfad);
    ASSERT_FALSE(gespeichert.isNull());
    // The viewer's size (device pixels) and, the simulation stopped, its picture exactly.
    const QImage eigen = w->bild().convertToFormat(gespeichert.format());
    EXPECT_EQ(gespeichert.size(), w->viewer()->size() * w->viewer()->devicePixelRatio());
    EXPECT_TRUE(gespeichert == eigen) << "pixel for pixel";
    QFile::remove(pfad);

    w->setzeBildwahl([](const QString&) { return QStringLiteral("/proc/tank_sim_3d.png"); });
    std::vector<QString> texte;
    w->setzeMeldung([&](const QString& titel, const QString& text) {
        meldungen.push_back(titel);
        texte.push_back(text);
    });
    w->BBildSpeichern->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QStringLiteral("Bild speichern"));
    EXPECT_EQ(texte[0],
              BildFehlerText(QStringLiteral("/proc/tank_sim_3d.png"), TBildFehler::NichtErlaubt));

    // The name offered: the scenario's name with " 3D", in the pictures folder.
    QString vorschlag;
    w->setzeBildwahl([&](const QString& v) {
        vorschlag = v;
        return QString();
    });
    w->TitelSetzen(QStringLiteral("Doppelspalt.oxq"));
    w->BBildSpeichern->click();
    EXPECT_EQ(vorschlag, BildVorschlag(QStringLiteral("Doppelspalt.oxq"), QStringLiteral(" 3D")));
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("/Doppelspalt 3D.png")));
    EXPECT_FALSE(vorschlag.startsWith(QStringLiteral("."))) << vorschlag.toStdString();
    w->TitelSetzen(QString());
    w->BBildSpeichern->click();
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("/Ondrivalsen 3D.png")));
    EXPECT_EQ(meldungen.size(), 1u) << "a cancelled dialog says nothing";
}

TEST_F(Simu3d, MesspunkteNehmenJedenSchrittAufUndStehenImHalt) {
    Doppelspalt(*sim);
    w->Zeigen(*sim);
    EXPECT_EQ(w->messreihen().Anzahl(), 0u);
    EXPECT_EQ(w->messreihen().Kurven(), 1);
    w->BBStart->click();
    Schritte(25);
    EXPECT_EQ(w->messreihen().Anzahl(), 25u);
    EXPECT_FLOAT_EQ(w->messreihen().Neueste(), sim->Zeit);
    w->BBStop->click();
    Schritte(10);
    EXPECT_EQ(w->messreihen().Anzahl(), 25u) << "pauses with the simulation";
    w->BMesspunkte->click();
    ASSERT_NE(w->messpunkte(), nullptr);
    EXPECT_TRUE(w->messpunkte()->isVisible());
    w->messpunkte()->Auffrischen();
    EXPECT_EQ(w->messpunkte()->zeitkurven().size(), 1);
    EXPECT_EQ(w->messpunkte()->zeitkurven()[0]->points().size(), 25);
    EXPECT_EQ(w->messpunkte()->profilkurven().size(), 1);
    // Reset: the graphs start again.
    w->BReset->click();
    EXPECT_EQ(w->messreihen().Anzahl(), 0u);
}

// "Messpunkte ..." opens the graphs where they leave the middle of the 3D view free (here on
// a 1280 × 1024 screen with the 3D window at 1000 × 700), and on the screen.
TEST_F(Simu3d, MesspunkteVerdeckenNichtDieMitteDerAnsicht) {
    Doppelspalt(*sim);
    w->Zeigen(*sim);
    w->setGeometry(10, 30, 1000, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->BMesspunkte->click();
    const QRect r = w->messpunkte()->geometry();
    const QRect v(w->viewer()->mapToGlobal(QPoint(0, 0)), w->viewer()->size());
    const QRect mitte(v.left() + v.width() / 3, v.top() + v.height() / 3, v.width() / 3,
                      v.height() / 3);
    EXPECT_FALSE(r.intersects(mitte));
    EXPECT_TRUE(w->screen()->availableGeometry().contains(r));
    // Moved by the user, it stays there when shown again.
    w->messpunkte()->hide();
    w->messpunkte()->move(r.topLeft() + QPoint(5, 5));
    w->BMesspunkte->click();
    EXPECT_EQ(w->messpunkte()->geometry().topLeft(), r.topLeft() + QPoint(5, 5));
}

// The double slit of the gallery, opened with the window's display section: seen from its
// stored camera in amplitude colours; after 40 s the probe graph holds the last 20 s.
TEST_F(Simu3d, DoppelspaltBeispielMitMessgraph) {
    TSzenarioDatei datei(*sim);
    datei.setzeAnzeige(w->AnzeigeAbschnitt());
    const std::string pfad = (QCoreApplication::applicationDirPath() +
                              QStringLiteral("/share/tank_sim/examples/04_doppelspalt.oxq"))
                                 .toStdString();
    ASSERT_TRUE(datei.Laden(pfad).ok());
    // Opened as from the gallery: after its run-up.
    ASSERT_TRUE(BeispielVorlaufen(*sim, *BeispielZuDatei("04_doppelspalt.oxq")));
    w->Zeigen(*sim);
    w->resize(900, 640);
    EXPECT_TRUE(w->RBAmplitude->isChecked());
    EXPECT_EQ(w->gewaehlteKameraposition(), 0);
    EXPECT_EQ(w->szene().Kamera.Position, w->kamerapositionen()[0].c);
    w->BBStart->click();
    Schritte(400);
    w->BMesspunkte->click();
    w->messpunkte()->Auffrischen();
    const QList<QPointF> p = w->messpunkte()->zeitkurven().at(0)->points();
    EXPECT_GE(p.size(), 200);
    double groesste = 0;
    for (const QPointF& q : p)
        groesste = std::max(groesste, std::abs(q.y()));
    EXPECT_GT(groesste, 0.005) << "the wave behind the slits has reached the point";
    Bild("doppelspalt_beispiel");
    const QString ordner = qEnvironmentVariable("TANK_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->messpunkte()));
        w->messpunkte()->grab().save(ordner + "/messpunkte.png");
    }
}

// Every shipped example in the 3D window as a teacher opens it from the gallery: file read, its
// run-up computed, the window shown from its stored camera and started. The time from reading
// the file to the first frame on the screen is the time until the phenomenon is seen (the
// model tests check the pattern at the end of the run-up); it is printed, not asserted, and
// the slowest is reported after the last example. That first frame shows waves over a good
// part of the view, where the same window after "Reset" shows still water.
// Share of the pixels whose colour changed clearly between two pictures of the same size.
double Geaenderter_Anteil(const QImage& a, const QImage& b) {
    int n = 0, anders = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            anders += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)) >
                      30;
            ++n;
        }
    return double(anders) / n;
}

class Beispiele3d : public ::testing::TestWithParam<int> {
public:
    static inline double Langsamste = 0;
    static inline std::string LangsamstesBeispiel;
    static void TearDownTestSuite() {
        std::printf("[ Beispiele ] slowest time to the phenomenon: %.2f s (%s)\n", Langsamste,
                    LangsamstesBeispiel.c_str());
    }
};

TEST_P(Beispiele3d, ZeigtDieWellenGleichNachDemOeffnen) {
    App();
    const TBeispiel& b = Beispielkatalog().at(size_t(GetParam()));
    SCOPED_TRACE(b.datei);
    TSimulation sim;
    sim.Zuruecksetzen();
    TFSimu3d w(sim);
    w.resize(900, 640);
    TSzenarioDatei datei(sim);
    datei.setzeAnzeige(w.AnzeigeAbschnitt());
    const std::string pfad =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/share/tank_sim/examples/") +
         QString::fromStdString(b.datei))
            .toStdString();
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(datei.Laden(pfad).ok());
    ASSERT_TRUE(BeispielVorlaufen(sim, b));
    w.Zeigen(sim);
    w.BBStartClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Bildereignis();
    const QImage bild = w.viewer()->grabFramebuffer();
    const double sekunden = uhr.elapsed() / 1000.0;
    std::printf("[ Beispiele ] %-28s %.2f s\n", b.datei.c_str(), sekunden);
    if (sekunden > Langsamste) Langsamste = sekunden, LangsamstesBeispiel = b.datei;
    w.BResetClick();
    w.BBStopClick();
    const QImage ruhig = w.viewer()->grabFramebuffer();
    ASSERT_EQ(bild.size(), ruhig.size());
    if (const QString ordner = qEnvironmentVariable("TANK_BILDER"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        bild.save(ordner + "/beispiel_" + QString::fromStdString(b.datei) + ".png");
    }
    EXPECT_GT(Geaenderter_Anteil(ruhig, bild), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Alle, Beispiele3d, ::testing::Range(0, int(Beispielkatalog().size())));

} // namespace
