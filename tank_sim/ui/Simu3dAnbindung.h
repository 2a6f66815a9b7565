#pragma once

#include <QString>

class TSimulation;
class TSzenarioAbschnitt;

// The design window and the superposition tab reach the 3D window only through this interface,
// so they work (and are tested) without OpenGL. The 3D window implements it; until one is
// handed to TFMain::setzeSimu3d the do-nothing TSimu3dPlatzhalter stands in.
//
// Order the design window relies on: before it changes the lattice it asks Laeuft(), calls
// Anhalten() (which returns only after a frame in progress has finished, so the arrays are not
// touched in the middle of a step), changes the scenario, re-initialises the height field and
// calls Fortsetzen() if the simulation was running.
class TSimu3dAnbindung {
public:
    virtual ~TSimu3dAnbindung() = default;

    // "Simulation (3D)": take the simulation to show, re-initialise the height field, show the
    // window and bring it to front.
    virtual void Zeigen(TSimulation& simulation) = 0;
    // Stop the simulation and hide the window ("Neu", the end of the program).
    virtual void Verbergen() = 0;

    // True while simulation steps are being taken (the frame events run and the user pressed
    // Start).
    virtual bool Laeuft() const = 0;
    // Halt: no more steps, wait for a frame in progress to end, "Start" shown; rendering goes on.
    virtual void Anhalten() = 0;
    // Press "Start" again after a halt.
    virtual void Fortsetzen() = 0;

    // Sampling range of the height field: -xmax/20..xmax/20 and -ymax/20..ymax/20 of the
    // simulation's present lattice.
    virtual void SamplingBereichSetzen() = 0;
    // Re-initialise the height field (mapping, barrier blocks, overlays) after lattice, mode or
    // object changes.
    virtual void HoehenfeldInitialisieren() = 0;
    // Rebuild the barrier blocks after a barrier was placed, moved, edited or deleted.
    virtual void BlendenAufbauen() = 0;
    // Reset for a new scenario: halt, empty the camera list, sampling range from xmax/ymax,
    // re-initialise, default colour and height modes, scales 1, box shown.
    virtual void NeuesSzenario() = 0;

    // Window caption after open/save/"Neu": the scenario's file name without path.
    virtual void TitelSetzen(const QString& dateiname) = 0;

    // The "Anzeigeeigenschaften:" section of scenario files (written after the simulation,
    // read back in the same place): the window's subclass of the engine's TAnzeigeAbschnitt,
    // whose Setzen() applies a read state with the window's reactions (halt, camera list,
    // sampling range, height field, modes). nullptr: the engine's stand-in section, which
    // writes the initial display settings and passes over the section when reading.
    virtual TSzenarioAbschnitt* AnzeigeAbschnitt() { return nullptr; }
};

// Stands in for the 3D window where there is none (tests, headless use): every call does
// nothing and the simulation never runs; the display section is the engine's stand-in.
class TSimu3dPlatzhalter : public TSimu3dAnbindung {
public:
    void Zeigen(TSimulation&) override {}
    void Verbergen() override {}
    bool Laeuft() const override { return false; }
    void Anhalten() override {}
    void Fortsetzen() override {}
    void SamplingBereichSetzen() override {}
    void HoehenfeldInitialisieren() override {}
    void BlendenAufbauen() override {}
    void NeuesSzenario() override {}
    void TitelSetzen(const QString&) override {}
};
