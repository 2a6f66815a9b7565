// slit_lab: the double-slit laboratory. Until the intro window exists the program loads the
// German texts and opens the laboratory directly: German, course possible, full colour,
// with the program's sounds; Wendrik greets the logged-in user by name.

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/QtTexte.h"
#include "ui/Bildschirm.h"
#include "ui/Klaenge.h"
#include "ui/Klangausgabe.h"
#include "ui/Zarvoneltik.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <string>

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

// The name the user logged in with (the environment may lack USER, e.g. under a display
// server started by a service).
std::string Anmeldename() {
    if (const char* name = std::getenv("USER"); name && *name) return name;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::filesystem::path programmordner =
        QCoreApplication::applicationDirPath().toStdString();
    const auto ordner = Sprachordner(Programm_Sprachordner(programmordner));
    if (!Sprache_laden("Deutsch", ordner)) {
        QMessageBox::critical(nullptr, "FEHLER", "Keine Sprachdatei gefunden.");
        return 1;
    }
    TProgrammzustand& prog = Programm();
    prog.Sprache = "Deutsch";
    QtTexte_laden(app, prog.Sprache);
    prog.Benutzername = Anmeldename();
    prog.Kurs_moeglich = true;
    prog.Farbarm = false;

    TKlaenge klaenge;
    TKlaengeausgabe ausgabe(klaenge);
    TZarvoneltik labor(TBildschirm::System());
    labor.Klaenge_setzen(&ausgabe);
    labor.show();
    return app.exec();
}
