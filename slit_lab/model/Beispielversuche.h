#pragma once
// The shipped example experiments ("Beispiele"): ready demonstrations a teacher opens to show
// one phenomenon at once. Each entry of the table names its files, a German title, a one-line
// statement of what it shows, the laboratory's settings and how many hits are fired with a
// fixed random seed before it is saved.
//
// The files beside the program (<name>.zmk, .zmd, .zml in share/slit_lab/examples) are what
// the file layer writes from this table (Beispieldaten: a headless laboratory takes the
// settings as the device panels would set them and fires the hits; Versuch_schreiben writes
// them). A test builds them again and compares byte for byte, so files and table never drift;
// further tests check every statement on the hits the files hold.
//
// The program opens an example as a template: loaded like any experiment, but without taking
// its path as the current file name, so "Speichern" asks for a new name and the shipped files
// are never overwritten.

#include "model/Versuchsdatei.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBeispielversuch {
    std::string datei;   // base name in the examples folder, without ".zmk"
    // German, marked for the translation catalogue (context "Beispielversuche"); the window
    // shows the English ones when that language is chosen.
    std::string titel;   // as the menu lists it
    std::string aussage; // one line: what it shows (shown when it is opened)

    // The laboratory (meanings as in TVersuchsdaten; units those of the particle type).
    int32_t Teilchentyp = 3;
    int32_t Energie = 100;
    bool Spalt1_offen = true;
    bool Spalt2_offen = true;
    int32_t Spaltabstand = 700;
    int32_t Spaltbreite = 600;
    bool Lampe_an = false;
    int32_t Intensitaet = 85;        // percent
    int32_t Lichtwellenlaenge = 750; // nm
    int32_t Zoomindex = 4;           // 0..5: zoom 1 .. 100000
    // The evaluation histogram instead of the hits' dots (the screen shows one or the other).
    bool Auswertung_zeigen = false;
    bool Quelle_an = false; // the source keeps firing after opening

    int32_t Treffer = 3000; // hits on the screen when it is opened
    uint32_t Saat = 1;      // seed of the random generator
};

// All examples in menu order.
const std::vector<TBeispielversuch>& Beispielversuche();

// The entry whose settings file has this name ("….zmk", without folder), or null.
const TBeispielversuch* Beispielversuch_zu_datei(const std::string& dateiname);

// The complete experiment of one example: the settings put into a fresh laboratory, the hits
// fired, everything collected as a saved experiment (no course, no history, no photos).
TVersuchsdaten Beispieldaten(const TBeispielversuch& beispiel);
