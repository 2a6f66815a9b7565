#pragma once
// Program-wide state of the laboratory that belongs to no single model object: what the intro
// window chose (user, language, font, colour scheme, whether the course may run), the course
// flag, the guard against handlers re-entering while the program itself sets controls, the
// current experiment file and window versus full screen. There is exactly one, reached through
// Programm(); windows read and write it directly.

#include <string>

struct TProgrammzustand {
    // True while the program puts controls into a state it has already applied, so that their
    // change handlers do not act a second time.
    bool Rueckstellung = false;
    // The guided course may run (set by the intro window).
    bool Kurs_moeglich = true;
    // The guided course is running.
    bool Lehrgang_aktiv = false;
    std::string Benutzername;
    // Display name of the chosen language ("Deutsch", "Tuerkisch", ...).
    std::string Sprache = "Deutsch";
    std::string Schriftart = "Liberation Sans";
    // Low-colour mode chosen in the intro window.
    bool Farbarm = false;
    // Current experiment file; "*.zmk" means none yet.
    std::string Dateiname = "*.zmk";
    // True: window mode; false: full screen.
    bool Fenstermodus = true;
    // The reward for the finished course was offered (once per program run).
    bool Belohnung_gezeigt = false;
};

// The single instance.
TProgrammzustand& Programm();
