// Program start: command-line argument, splash window and the hand-over to the design window.
#include "ui/FMain.h"
#include "ui/FSplash.h"
#include "ui/Programmstart.h"
#include "ui/Ueberlagerung.h"

#include "Testanwendung.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each case pairs a command line with the scenario path SzenarioArgument must return; an empty
// string means no argument qualifies.
struct ArgFall {
    QStringList argumente;
    QString erwartet;
};

// Traced: in {"tank_sim", "--sprache", "en", "a.oxq"} the flag and its value are passed over, so
// "a.oxq" is the first argument and is returned; both an empty list and the program name alone
// yield "".
TEST(Programmstart, SzenarioArgument) {
    const ArgFall faelle[] = {
        {{"tank_sim", "/home/a/Versuch 1.oxq"}, "/home/a/Versuch 1.oxq"},
        {{"tank_sim", "C.OXQ"}, "C.OXQ"},     // case does not matter
        {{"tank_sim", "b.OxQ"}, "b.OxQ"},     //
        {{"tank_sim", "nurfoxq"}, "nurfoxq"}, // only the last three characters count
        {{"tank_sim", "a.oxq.bak"}, ""},
        {{"tank_sim", "a.txt", "b.oxq"}, ""}, // only the first argument
        {{"tank_sim", "xq"}, ""},
        {{"tank_sim", ""}, ""},
        {{"tank_sim"}, ""},
        {{}, ""},
        // The choice of language is not an argument of its own.
        {{"tank_sim", "--sprache", "en", "a.oxq"}, "a.oxq"},
        {{"tank_sim", "--sprache=de", "a.oxq"}, "a.oxq"},
        {{"tank_sim", "a.oxq", "--sprache", "en"}, "a.oxq"},
        {{"tank_sim", "--sprache", "en"}, ""},
    };
    // The joined command line goes into the failure message, so a failing case can be identified.
    for (const auto& f : faelle)
        EXPECT_EQ(TProgrammstart::SzenarioArgument(f.argumente), f.erwartet)
            << f.argumente.join(' ').toStdString();
}

TEST(Splash, RahmenlosObenUndZentriert) {
    AppSicherstellen();
    QWidget haupt;
    // The main window is shown first so that its frame geometry is real when the splash centres on
    // it.
    haupt.setGeometry(100, 120, 800, 600);
    haupt.show();
    TFSplash splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(393, 169));
    auto* timer = splash.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 2000);
    // Construction alone does not start the timer; only Zeigen does.
    EXPECT_FALSE(timer->isActive());

    splash.Zeigen(&haupt);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(timer->isActive());
    const QPoint mitte = haupt.frameGeometry().center();
    // A tolerance of 2 allows for rounding when odd sizes such as 393 × 169 are halved.
    EXPECT_LE((splash.frameGeometry().center() - mitte).manhattanLength(), 2);

    int abgelaufen = 0;
    QObject::connect(&splash, &TFSplash::Abgelaufen, [&] {
        ++abgelaufen;
        // Gone before the scenario opens, so no message box can hide behind it.
        EXPECT_FALSE(splash.isVisible());
    });
    // Calling the slot directly runs the tick without waiting two seconds.
    splash.Timer1Timer();
    EXPECT_EQ(abgelaufen, 1);
    // The tick stops the timer, so the splash expires once and does not fire again.
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, LogoGroesse) {
    AppSicherstellen();
    const QPixmap logo = TFSplash::Logo();
    EXPECT_EQ(logo.size(), QSize(161, 113));
    EXPECT_FALSE(logo.isNull());
}

// Each test gets a fresh temporary directory for scenario files, which is removed with the
// fixture.
class StartAblauf : public ::testing::Test {
protected:
    void SetUp() override {
        AppSicherstellen();
        ASSERT_TRUE(verzeichnis.isValid());
    }
    static void stumm(TFMain& f, QStringList& meldungen) {
        // The callback records the text and returns true instead of showing a modal box, so tests
        // never block and can count messages.
        f.setzeMeldung([&meldungen](const QString&, const QString& text, bool) {
            meldungen << text;
            return true;
        });
    }
    QTemporaryDir verzeichnis;
};

TEST_F(StartAblauf, SzenarioWirdNachDemSplashGeoeffnet) {
    // A scenario with recognisable superposition settings.
    const QString pfad = verzeichnis.filePath("mit Leerzeichen.OXQ");
    {
        // This window only writes the file and is destroyed before the window under test is built.
        TFMain vorher;
        QStringList m;
        stumm(vorher, m);
        auto* lambda = vorher.ueberlagerung()->findChild<QLineEdit*>("ELambda1");
        lambda->setText("37");
        // Return commits the field's value into the calculation before it is saved.
        QTest::keyClick(lambda, Qt::Key_Return);
        ASSERT_TRUE(vorher.DateiSpeichern(pfad));
    }

    TFMain haupt;
    QStringList meldungen;
    stumm(haupt, meldungen);
    TFSplash splash;
    // Verbinden ties the first show of haupt to the splash and the splash's expiry to opening the
    // path.
    TProgrammstart::Verbinden(haupt, splash, TProgrammstart::SzenarioArgument({"tank_sim", pfad}));
    haupt.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(haupt.dateiname().isEmpty()); // not before the two seconds are over
    // 12 is a new window's lambda1, so the file has not been loaded yet.
    EXPECT_EQ(haupt.ueberlagerung()->rechnung().lambda1, 12);

    splash.Timer1Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(haupt.dateiname(), pfad);
    EXPECT_EQ(haupt.ueberlagerung()->rechnung().lambda1, 37);
    EXPECT_TRUE(meldungen.isEmpty());

    // The splash appears only the first time the window is shown.
    haupt.hide();
    haupt.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(StartAblauf, OhneArgumentBleibtDasLeereSzenario) {
    TFMain haupt;
    QStringList meldungen;
    stumm(haupt, meldungen);
    TFSplash splash;
    // Without an argument the path is empty, so the tick opens nothing and reports nothing.
    TProgrammstart::Verbinden(haupt, splash, TProgrammstart::SzenarioArgument({"tank_sim"}));
    haupt.show();
    QCoreApplication::processEvents();
    splash.Timer1Timer();
    EXPECT_TRUE(haupt.dateiname().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(StartAblauf, FehlendeDateiMeldetUndStartetNormal) {
    TFMain haupt;
    QStringList meldungen;
    stumm(haupt, meldungen);
    TFSplash splash;
    TProgrammstart::Verbinden(
        haupt, splash,
        TProgrammstart::SzenarioArgument({"tank_sim", verzeichnis.filePath("gibt es nicht.oxq")}));
    haupt.show();
    QCoreApplication::processEvents();
    splash.Timer1Timer();
    EXPECT_TRUE(haupt.dateiname().isEmpty());
    // The missing file produces exactly one message, and the window then runs with no file name.
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(haupt.isVisible());
}

} // namespace
