#pragma once

#include "ui/Simu3dAnbindung.h"

// Stands in for the 3D window where there is none (tests, headless use): every call does
// nothing, the simulation never runs. Its "Anzeigeeigenschaften:" section is the one a freshly
// opened 3D window would write (no camera positions, colour "blau", height "Auslenkung",
// scales 1, box shown), so files saved with the stand-in open in the real program, and reading
// passes over the section so the superposition tab finds its own.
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
    void AnzeigeSpeichern(TLoadSave& datei) override;
    void AnzeigeLaden(TLoadSave& datei) override;
};
