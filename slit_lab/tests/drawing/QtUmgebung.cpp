// One QGuiApplication for all drawing tests: fonts and the raster paint engine need it. The tests
// run on the offscreen platform.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

class QtUmgebung : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "slit_drawing_tests";
        static char* argv[] = {name, nullptr};
        anwendung_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { anwendung_.reset(); }

private:
    std::unique_ptr<QGuiApplication> anwendung_;
};

const testing::Environment* const umgebung = testing::AddGlobalTestEnvironment(new QtUmgebung);

} // namespace
