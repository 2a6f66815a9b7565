// One QGuiApplication for all drawing tests (fonts and the offscreen platform need it).

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class TQtUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because the application keeps referring to argc and argv while it lives.
        static int argc = 1;
        static char name[] = "laser_drawing_tests";
        static char* argv[] = {name, nullptr};
        // If an application already exists, anwendung_ stays null and TearDown deletes nothing.
        if (!QGuiApplication::instance()) anwendung_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        delete anwendung_;
        anwendung_ = nullptr;
    }

private:
    QGuiApplication* anwendung_ = nullptr;
};

// Registered during static initialisation, so gtest runs SetUp before the first test and TearDown
// after the last one.
[[maybe_unused]] const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new TQtUmgebung);

} // namespace
