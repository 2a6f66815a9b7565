#pragma once
// The one application object that all widget tests of this executable share, created by
// whichever test needs it first.

#include <QApplication>

inline void AppSicherstellen() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tank_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
