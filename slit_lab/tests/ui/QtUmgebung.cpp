// One QApplication for all window tests: widgets, fonts and the raster paint engine need it. The
// tests run on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class QtUmgebung : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "slit_ui_tests";
        static char* argv[] = {name, nullptr};
        anwendung_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { anwendung_.reset(); }

private:
    std::unique_ptr<QApplication> anwendung_;
};

const testing::Environment* const umgebung = testing::AddGlobalTestEnvironment(new QtUmgebung);

} // namespace
