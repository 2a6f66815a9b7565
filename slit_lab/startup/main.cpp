// slit_lab: the double-slit laboratory.
//
// The intro window comes first and lives until the end: it checks the screen and the command
// line ("-l": the guided course is possible), finds the language files and lets the user give a
// name (course) or choose a language (free mode). Its start button creates the laboratory, once
// per run; quitting the laboratory brings the intro back as the goodbye screen, whose end button
// ends the program.

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/FormIntro.h"
#include "startup/QtTexte.h"
#include "ui/Bildschirm.h"
#include "ui/Klaenge.h"
#include "ui/Klangausgabe.h"
#include "ui/Zarvoneltik.h"

#include <QApplication>
#include <QTranslator>

#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's title was "Der Quantenmechanische Zarvoneltikversuch" and then, for the
    // task bar, "Zarvoneltik"; the second one is what stays.
    QCoreApplication::setApplicationName(QStringLiteral("Zarvoneltik"));

    // The start-up messages are German, so are the buttons of their boxes.
    QTranslator* qt_texte = QtTexte_laden(app, "Deutsch");

    // QApplication has taken its own options (-platform, -style, ...) out of argv.
    TIntrostart start;
    start.Bildschirm = TBildschirm::System();
    for (int i = 1; i < argc; ++i)
        start.Parameter.emplace_back(argv[i]);
    const std::filesystem::path programmordner =
        QCoreApplication::applicationDirPath().toStdString();
    start.Sprachordner = Sprachordner(Programm_Sprachordner(programmordner));
    start.Anmeldename = Anmeldename_des_Systems();

    TForm_Intro intro(start);
    if (intro.Beenden_verlangt()) return intro.Exitcode();

    TKlaenge klaenge;
    TKlaengeausgabe ausgabe(klaenge);
    std::unique_ptr<TZarvoneltik> labor;
    intro.Labor_zeigen = [&] {
        // The program's own texts (examples, file filters, accessible names) and Qt's own
        // dialogs (file, print, message boxes) from now on in the chosen language; the
        // laboratory reads its texts again whenever it is shown, so a language changed in the
        // intro meanwhile takes effect too.
        if (qt_texte) {
            QCoreApplication::removeTranslator(qt_texte);
            delete qt_texte;
        }
        Programmtexte_einstellen(Programm().Sprache);
        qt_texte = QtTexte_laden(app, Programm().Sprache);
        if (!labor) {
            labor = std::make_unique<TZarvoneltik>(TBildschirm::System());
            labor->Klaenge_setzen(&ausgabe);
            labor->Zurueck_zum_Intro = [&intro](bool mit_abschied) {
                intro.Abschied_zeigen(mit_abschied);
            };
        }
        labor->show();
        // An experiment opened from the file manager (a refused one leaves the empty laboratory
        // and a message).
        if (!intro.Versuchsdatei.empty()) {
            labor->Datei_oeffnen(intro.Versuchsdatei);
            intro.Versuchsdatei.clear();
        }
    };
    intro.show();
    const int ergebnis = app.exec();
    labor.reset();
    return ergebnis;
}
