// laser_slit: front view of a screen behind a double slit lit by a laser, from one watt down
// to single photons.

#include "Form1.h"
#include "QtTexte.h"
#include "drawing/Bilddatei.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The application title (task bar). No display name: Qt would append it to the title of
    // every window.
    QApplication::setApplicationName(QStringLiteral("Zavuveduvi am Zarvoneltik"));
    QtTexteDeutsch(anwendung);
    laser::DateigrenzeAlsFehler();
    TForm1 form1;
    form1.Starten();
    return QApplication::exec();
}
