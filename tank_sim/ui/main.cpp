// Ondrivalsen: ripple tank in three dimensions, superposition and reflection of waves.
#include "files/RegisterFileType.h"
#include "ui/FInfo.h"
#include "ui/FMain.h"
#include "ui/FSplash.h"
#include "ui/FTratzen.h"
#include "ui/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondrivalsen"));
    // Lets the desktop match the windows to the registered desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("ondrivalsen"));

    // Every start offers the desktop the association of scenario files with this program; it
    // is silent whatever happens.
    DateitypRegistrieren("oxq", QCoreApplication::applicationFilePath().toStdString());

    // The windows in their documented order: design window (the main window), splash,
    // 3D window (the design window's own stand-in until the 3D window is handed in), help,
    // donation request.
    TFMain FMain;
    TFSplash FSplash;
    TFInfo FInfo;
    TFTratzen FTratzen;
    FMain.setzeInfo(&FInfo);
    FMain.setzeTratzen(&FTratzen);

    TProgrammstart::Verbinden(FMain, FSplash,
                              TProgrammstart::SzenarioArgument(QCoreApplication::arguments()));
    FMain.show();
    return app.exec();
}
