#pragma once
// Opening and saving a whole scenario: the file head, the design window's section, the
// simulation with its objects, the 3D window's section and the superposition tab's
// section, in this order.
//
// Opening is all or nothing: everything is read and checked first; only an accepted file
// replaces the current scenario (sections applied in file order: design window, simulation,
// 3D window, superposition tab). A refused file leaves everything as it was.

#include "files/Meldungstext.h"
#include "files/SzenarioAbschnitt.h"

#include <string>

class TSimulation;
class TLoadSave;

enum class TDateiStatus {
    Ok,
    NichtGeoeffnet, // cannot be opened or created (older versions ignored this silently)
    KeinSzenario,   // first name is not "Ondrivalsen 1.0" (older versions ignored it)
    Fehlerhaft,     // read or write error, bad number or value; `meldung` says which
};

struct TDateiErgebnis {
    TDateiStatus status = TDateiStatus::Ok;
    TMeldungstext meldung; // for a message box; empty when Ok
    bool ok() const { return status == TDateiStatus::Ok; }
};

class TSzenarioDatei {
public:
    // The sections default to built-in stand-ins; a window hands in its own.
    explicit TSzenarioDatei(TSimulation& simulation);

    void setzeHauptformular(THauptformularAbschnitt* abschnitt); // null: stand-in
    void setzeAnzeige(TSzenarioAbschnitt* abschnitt);
    void setzeWellen(TSzenarioAbschnitt* abschnitt);

    TDateiErgebnis Laden(const std::string& dateiname);
    TDateiErgebnis Speichern(const std::string& dateiname);
    // The same on bytes in memory (tests, fuzzing).
    TDateiErgebnis LadenAusText(std::string inhalt);
    std::string SpeichernInText();

    // The stand-ins (used while no window has handed in its own section).
    THauptformularAbschnitt standardHauptformular; // reads/writes simulation.exakt
    TAnzeigeAbschnitt standardAnzeige;
    TWellenAbschnitt standardWellen;

    static constexpr const char* KENNUNG = "Ondrivalsen 1.0";

private:
    TDateiErgebnis LadenAus(TLoadSave& leser);
    void SchreibenIn(TLoadSave& schreiber);

    TSimulation& simulation_;
    THauptformularAbschnitt* hauptformular_;
    TSzenarioAbschnitt* anzeige_;
    TSzenarioAbschnitt* wellen_;
};
