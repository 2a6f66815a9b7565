// One QApplication for all window tests (they run on the offscreen platform), in German.

#include <gtest/gtest.h>

#include "gemeinsam/Sprachwahl.h"

#include <QApplication>

#include <memory>

namespace {

class QtUmgebung : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "laser_ui_tests";
        static char* argv[] = {name, nullptr};
        anwendung_ = std::make_unique<QApplication>(argc, argv);
        // The tests close windows; that must not end anything.
        QApplication::setQuitOnLastWindowClosed(false);
        // The program as it starts on a German desktop: Qt's dialogs German, German numbers.
        Sprache_einstellen(Sprache::Deutsch, QStringLiteral("laser_slit"));
    }
    void TearDown() override { anwendung_.reset(); }

private:
    std::unique_ptr<QApplication> anwendung_;
};

const testing::Environment* const umgebung = testing::AddGlobalTestEnvironment(new QtUmgebung);

} // namespace
