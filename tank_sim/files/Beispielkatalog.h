#pragma once
// The shipped example scenarios ("Beispiele"): a table of entries, each with the file name,
// its category in the gallery, a German title, a one-line statement of what it shows, the
// number of steps computed before it is shown, and the recipe that builds the scenario from
// the engine's objects together with the 3D display settings and camera position that show
// the phenomenon at once.
//
// The .oxq files beside the program are written from this table by the file layer
// (BeispielText); a test writes them again and compares, so files and table never drift.
// The gallery takes category, title and statement from here and the scenario from the file.
// Every statement's numbers are checked on the simulated surface by the examples' tests.

#include "files/SzenarioAbschnitt.h"

#include <string>
#include <vector>

class TSimulation;

struct TBeispiel {
    std::string datei;     // file name in the examples folder, "….oxq"
    std::string kategorie; // one of Beispielkategorien()
    std::string titel;
    std::string notiz; // one line: what it shows, with the numbers the tests prove
    // Steps computed before the example is shown (in the gallery's picture and when it is
    // opened), so the phenomenon is there at once instead of after a minute of waiting.
    int vorlauf = 0;
    // Builds the scenario into an empty simulation (lattice, objects, exakt) and sets the
    // display settings of the 3D window.
    void (*aufbauen)(TSimulation& simulation, TAnzeigeDaten& anzeige) = nullptr;
};

// The categories in gallery order.
const std::vector<std::string>& Beispielkategorien();

// All examples in gallery order (grouped by category).
const std::vector<TBeispiel>& Beispielkatalog();

// The entry whose file has this name (without folder), or null.
const TBeispiel* BeispielZuDatei(const std::string& dateiname);

// The complete scenario file of one example, as the program saves it.
std::string BeispielText(const TBeispiel& beispiel);

// Brings a simulation that has just read the example's file to the state it is shown in:
// smooth water, barriers entered, `vorlauf` steps computed (without rain). False if the
// simulation refused a step (a lattice or exciter count it cannot compute).
bool BeispielVorlaufen(TSimulation& simulation, const TBeispiel& beispiel);
