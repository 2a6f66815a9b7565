// Ondrivalsen: ripple tank in three dimensions, superposition and reflection of waves.
#include "files/RegisterFileType.h"
#include "gemeinsam/Sprachwahl.h"
#include "ui/FInfo.h"
#include "ui/FMain.h"
#include "ui/FSimu3d.h"
#include "ui/FSplash.h"
#include "ui/FTratzen.h"
#include "ui/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondrivalsen"));
    // Lets the desktop match the windows to the registered desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("ondrivalsen"));
    // German unless the system or "--sprache en" asks for English; Qt's dialogs and the numbers
    // Qt writes by itself follow. Scenario files are written the same in either language.
    Sprache_einstellen(Sprache_waehlen(QCoreApplication::arguments()), QStringLiteral("tank_sim"));
    TProgrammstart::DateigrenzeAlsFehler();

    // Every start offers the desktop the association of scenario files with this program; it
    // is silent whatever happens.
    DateitypRegistrieren("oxq", QCoreApplication::applicationFilePath().toStdString());

    // The windows in their documented order: design window (the main window), splash,
    // 3D window, help, donation request.
    TFMain FMain;
    TFSplash FSplash;
    TFSimu3d FSimu3d(FMain.simulation());
    TFInfo FInfo;
    TFTratzen FTratzen;
    FMain.setzeInfo(&FInfo);
    FMain.setzeTratzen(&FTratzen);
    FMain.setzeSimu3d(&FSimu3d);
    FSimu3d.setzeEntwurfsfenster(&FMain);
    FSimu3d.setzeInfo(&FInfo);

    TProgrammstart::Verbinden(FMain, FSplash,
                              TProgrammstart::SzenarioArgument(QCoreApplication::arguments()));
    FMain.show();
    const int ergebnis = app.exec();
    // The 3D window goes before the design window; nothing may reach it after this point.
    FMain.setzeSimu3d(nullptr);
    return ergebnis;
}
