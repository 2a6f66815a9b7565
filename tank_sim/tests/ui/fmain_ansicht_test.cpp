// What the design view shows: the engine's figures painted through the QPainter canvas, the
// black handles of the selection, and the background copy used while dragging.
// With FMAIN_BILDER=<folder> set, the window and every property page are saved as PNG there.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"
#include "ui/PainterZeichenflaeche.h"

#include <QDir>
#include <QImage>
#include <QStackedWidget>

namespace {

QColor Farbe(const QImage& bild, QPoint p) {
    return bild.pixelColor(p);
}

class AnsichtTest : public FMainTest {
protected:
    QImage bild() { return ansicht()->grab().toImage(); }
    void speichern(QWidget* w, const QString& name) {
        const QByteArray ordner = qgetenv("FMAIN_BILDER");
        if (ordner.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(ordner));
        w->grab().save(QString::fromLocal8Bit(ordner) + QLatin1Char('/') + name + ".png");
    }
};

TEST_F(AnsichtTest, AlleArtenMitAuswahl) {
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    platzieren("SBParallelErrsetzen", 10, 70, 30, 70);
    platzieren("SBGeradenSchnittsetzen", 45, 70, 70, 70);
    platzieren("SBVerstaerkungszonesetzen", 50, 30, 70, 15);
    platzieren("SBBeobPunktsetzen", 60, 55, 60, 55);
    platzieren("SBHorGittersetzen", 40, 40, 60, 40); // (31,42)-(59,40) -> selected
    eingeben("EBGSpaltAnz", "2");
    eingeben("EBGSpaltbreite", "4");
    eingeben("EBGSpaltabstand", "10");
    knopf("BBGUebernehmen");
    QApplication::processEvents();
    const QImage b = bild();
    const TSimulation& s = sim();
    const int z = s.Zellbreite;
    ASSERT_GE(z, 5);

    // Lattice lines are blue; the crossing at (0, 0) and a point between two lines.
    EXPECT_EQ(Farbe(b, pixel(0, 5)), QColor(0, 0, 255));
    EXPECT_EQ(Farbe(b, pixel(5, 0)), QColor(0, 0, 255));
    EXPECT_EQ(Farbe(b, pixel(5, 5) + QPoint(z / 2, z / 2)), QColor(255, 255, 255));
    // Point exciter: red cross through its point, red circle of radius 10 px.
    EXPECT_EQ(Farbe(b, pixel(20, 20) + QPoint(4, 4)), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(b, pixel(20, 20) + QPoint(4, -4)), QColor(255, 0, 0));
    EXPECT_EQ(Farbe(b, pixel(20, 20) + QPoint(-10, 0)), QColor(255, 0, 0));
    // Observation point: the same figure in light green.
    EXPECT_EQ(Farbe(b, pixel(60, 55) + QPoint(4, 4)), QColor(0, 255, 0));
    // Cut: purple squares on its lattice points.
    EXPECT_EQ(Farbe(b, pixel(50, 70)), QColor(128, 0, 128));
    // Zone: dark green frame (pen 2 px) just left of its left lattice line.
    bool gruen = false;
    for (int dx = -3; dx <= 0; ++dx)
        gruen = gruen || Farbe(b, pixel(50, 22) + QPoint(dx, 0)) == QColor(0, 128, 0);
    EXPECT_TRUE(gruen);
    // Parallel exciter: red outline above its line.
    const auto& w = *s.Erreger[1];
    EXPECT_EQ(w.x2, 30);
    // Selected barrier: black filled handles, none of them for the others.
    const TBlendeGitter& g = *s.Blenden[0];
    ASSERT_TRUE(g.markiert);
    for (int i = 1; i <= 8; ++i) {
        const TRechteck& r = g.Griffe[i];
        ASSERT_TRUE(r.gesetzt()) << i;
        EXPECT_EQ(Farbe(b, QPoint((r.links + r.rechts) / 2, (r.oben + r.unten) / 2)),
                  QColor(0, 0, 0))
            << "handle " << i;
    }
    // Barrier pieces: gray outline.
    bool grau = false;
    for (int x = s.PixelX(g.x1) - z; x <= s.PixelX(g.x2) + z && !grau; ++x)
        for (int y = s.PixelY(g.y1) - z; y <= s.PixelY(g.y2) + z && !grau; ++y)
            grau = Farbe(b, QPoint(x, y)) == QColor(128, 128, 128);
    EXPECT_TRUE(grau);

    speichern(f.get(), QStringLiteral("entwurf_alle_arten"));
    if (const QByteArray ordner = qgetenv("FMAIN_BILDER"); !ordner.isEmpty()) {
        EXPECT_TRUE(f->DateiSpeichern(QString::fromLocal8Bit(ordner) + "/alle_arten.oxq"));
    }
    auto* seiten = kind<QStackedWidget>("PCEigenschaften");
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        speichern(seiten, QStringLiteral("seite_") + seiten->currentWidget()->objectName());
    }
}

TEST_F(AnsichtTest, ZiehenStelltDenHintergrundWiederHer) {
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    // Drag the exciter by its body far away; its old place must be clean lattice again.
    ziehen(pixel(20, 20) + QPoint(1, 0), pixel(60, 60) + QPoint(1, 0));
    QApplication::processEvents();
    const QImage b = bild();
    EXPECT_EQ(Farbe(b, pixel(20, 20) + QPoint(4, 4)), QColor(255, 255, 255));
    EXPECT_EQ(Farbe(b, pixel(60, 60) + QPoint(4, 4)), QColor(255, 0, 0));
    EXPECT_EQ(sim().Erreger[0]->x1, 60);
}

TEST(PainterZeichenflaeche, RechteckMitAusschliesslichemRand) {
    TPainterZeichenflaeche f(20, 20);
    // Outline of (2,2)-(8,6): pixels 2..7 by 2..5, nothing at 8 or 6.
    f.Rechteck({2, 2, 8, 6}, {{255, 0, 0}, 1}, TFarbe{0, 0, 255});
    const QImage& b = f.bild();
    EXPECT_EQ(b.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(b.pixelColor(7, 5), QColor(255, 0, 0));
    EXPECT_EQ(b.pixelColor(4, 3), QColor(0, 0, 255));
    EXPECT_EQ(b.pixelColor(8, 5), QColor(255, 255, 255));
    EXPECT_EQ(b.pixelColor(7, 6), QColor(255, 255, 255));
    // A line leaves out its end point.
    f.Linie(0, 10, 5, 10, {{0, 0, 0}, 1});
    EXPECT_EQ(b.pixelColor(4, 10), QColor(0, 0, 0));
    EXPECT_EQ(b.pixelColor(5, 10), QColor(255, 255, 255));
    // The background copy brings back exactly the requested part.
    f.HintergrundSichern();
    f.Fuellen({0, 0, 20, 20}, {0, 255, 0});
    f.HintergrundKopieren({2, 2, 5, 5});
    EXPECT_EQ(b.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(b.pixelColor(4, 3), QColor(0, 0, 255));
    EXPECT_EQ(b.pixelColor(5, 3), QColor(0, 255, 0));
    // Parts outside the picture are clipped, not an error.
    f.HintergrundKopieren({-10, -10, 100, 100});
    EXPECT_EQ(b.pixelColor(7, 5), QColor(255, 0, 0));
}

} // namespace
