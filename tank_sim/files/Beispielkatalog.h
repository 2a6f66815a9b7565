#pragma once
// The shipped example scenarios ("Beispiele"): a table of entries, each with the file name,
// a German title, a one-line note on what to observe, and the recipe that builds the scenario
// from the engine's objects together with the 3D display settings and camera position that
// show the phenomenon at once.
//
// The .oxq files beside the program are written from this table by the file layer
// (BeispielText); a test writes them again and compares, so files and table never drift.
// The gallery takes title and note from here and the scenario from the file.

#include "files/SzenarioAbschnitt.h"

#include <string>
#include <vector>

class TSimulation;

struct TBeispiel {
    std::string datei; // file name in the examples folder, "….oxq"
    std::string titel;
    std::string notiz; // one line: what to observe
    // Builds the scenario into an empty simulation (lattice, objects, exakt) and sets the
    // display settings of the 3D window.
    void (*aufbauen)(TSimulation& simulation, TAnzeigeDaten& anzeige);
};

// All examples in gallery order.
const std::vector<TBeispiel>& Beispielkatalog();

// The complete scenario file of one example, as the program saves it.
std::string BeispielText(const TBeispiel& beispiel);
