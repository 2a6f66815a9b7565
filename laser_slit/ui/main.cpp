// laser_slit: front view of a screen behind a double slit lit by a laser, from one watt down
// to single photons.

#include "Form1.h"
#include "drawing/Bilddatei.h"
#include "gemeinsam/Sprachwahl.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The application title (task bar), a name in every language. No display name: Qt would
    // append it to the title of every window.
    QApplication::setApplicationName(QStringLiteral("Zavuveduvi am Zarvoneltik"));
    // German, or English by "--sprache en" or an English desktop; before the first window, which
    // takes its texts and numbers from the choice.
    Sprache_einstellen(Sprache_waehlen(QApplication::arguments()), QStringLiteral("laser_slit"));
    laser::DateigrenzeAlsFehler();
    TForm1 form1;
    form1.Starten();
    return QApplication::exec();
}
