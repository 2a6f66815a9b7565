// Every shipped example in the 3D window as a new user opens it: from its stored camera, 300
// frames after the start a good part of the picture shows waves where the still water was.

#include "engine/Simulation.h"
#include "files/Beispielkatalog.h"
#include "files/SzenarioDatei.h"
#include "ui/FSimu3d.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QApplication* App() {
    static int argc = 1;
    static char name[] = "tank_gl_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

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

class Beispiele3d : public ::testing::TestWithParam<int> {};

TEST_P(Beispiele3d, ZeigtDieWellen) {
    App();
    const TBeispiel& b = Beispielkatalog().at(size_t(GetParam()));
    SCOPED_TRACE(b.datei);
    TSimulation sim;
    sim.Zuruecksetzen();
    TFSimu3d w(sim);
    TSzenarioDatei datei(sim);
    datei.setzeAnzeige(w.AnzeigeAbschnitt());
    const std::string pfad =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/share/tank_sim/examples/") +
         QString::fromStdString(b.datei))
            .toStdString();
    ASSERT_TRUE(datei.Laden(pfad).ok());
    sim.Zuruecksetzen();
    sim.BlendenEintragen();
    w.Zeigen(sim);
    w.resize(900, 640);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage ruhig = w.viewer()->grabFramebuffer();
    w.BBStart->click();
    for (int k = 0; k < 300; ++k)
        w.Bildereignis();
    const QImage bild = w.viewer()->grabFramebuffer();
    ASSERT_EQ(bild.size(), ruhig.size());
    if (const QString ordner = qEnvironmentVariable("TANK_BILDER"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        bild.save(ordner + "/beispiel_" + QString::fromStdString(b.datei) + ".png");
    }
    // The still water at the start against the waves: a good part of the surface in view moves.
    // (Between 11 % for the grating, whose waves have just passed the slits, and 65 %.)
    EXPECT_GT(Geaenderter_Anteil(ruhig, bild), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Alle, Beispiele3d, ::testing::Range(0, int(Beispielkatalog().size())));

} // namespace
