// The 3D window in German and in English (run under xvfb-run): under English no German word is
// left and no caption is cut at projector size (1024 x 768); under German the captions are
// today's; in both every control and the drawn views (3D view, colour scale) have a name.
#include "engine/Simulation.h"
#include "gemeinsam/Sprachwahl.h"
#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"
#include "ui/FSimu3d.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

namespace {

std::string Liste(const QStringList& l) {
    return l.join(QLatin1Char('\n')).toStdString();
}

QApplication* Anwendung() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    static int argc = 1;
    static char name[] = "tank_gl_ui_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

struct Fall {
    Sprache sprache;
    const char* entwurf; // "Zum Entwurfsfenster"
    const char* zeit;    // the time label at t = 0
};

class Simu3dSprache : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        Anwendung();
        vorher = QLocale();
    }
    void TearDown() override {
        Sprache_einstellen(Sprache::Deutsch, QStringLiteral("tank_sim"));
        QLocale::setDefault(vorher);
    }
    QLocale vorher;
};

TEST_P(Simu3dSprache, TexteNamenUndPlatz) {
    const Fall& f = GetParam();
    ASSERT_TRUE(Sprache_einstellen(f.sprache, QStringLiteral("tank_sim")));
    TSimulation simulation;
    TFSimu3d fenster(simulation);
    fenster.resize(1024, 768);
    fenster.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.BEntwurfsfenster->text(), QString::fromUtf8(f.entwurf));
    EXPECT_EQ(fenster.Label1->text(), QString::fromUtf8(f.zeit));
    EXPECT_TRUE(Unbenannte_Bedienelemente(&fenster).isEmpty())
        << Liste(Unbenannte_Bedienelemente(&fenster));
    // A camera position in the list, as the user makes one.
    fenster.BKamPosNeuClick();
    if (f.sprache == Sprache::Englisch) {
        EXPECT_TRUE(Deutsche_Texte(&fenster, {QStringLiteral("Ondrivalsen")}).isEmpty())
            << Liste(Deutsche_Texte(&fenster, {QStringLiteral("Ondrivalsen")}));
        EXPECT_TRUE(Abgeschnittene_Texte(&fenster).isEmpty())
            << Liste(Abgeschnittene_Texte(&fenster));
    } else {
        EXPECT_EQ(fenster.kamerapositionsnamen(), QStringList{QStringLiteral("Kamerapos1")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sprachen, Simu3dSprache,
    ::testing::Values(Fall{Sprache::Englisch, "To the design window", "0.00 s"},
                      Fall{Sprache::Deutsch, "Zum Entwurfsfenster", "0,00 s"}),
    [](const auto& info) {
        return std::string(info.param.sprache == Sprache::Englisch ? "Englisch" : "Deutsch");
    });

} // namespace
