#pragma once

#include "ui/UeberlagerungsRechnung.h"

#include <QString>

#include <span>

// Ready demonstrations of the superposition tab: each one a set of the tab's own settings and
// the one sentence it is meant to show. A teacher picks one from the list "Beispiel:" above the
// drawing; the tab takes its settings, starts at t = 0, runs the animation and shows the
// sentence until a setting that decides the picture is changed.
//
// Every sentence is checked on the displacements the tab computes (ueberlagerung_beispiele
// tests), so the table holds only settings that really show what they claim: the nodes of a
// standing wave λ/2 apart, the beat period 1/|f1 − f2| with f = c/λ, the inverted pulse and the
// resting end point at a fixed end, and so on.
struct TUeberlagerungsBeispiel {
    // Position in the table; the tests name the demonstrations by it.
    enum Nummer {
        FESTES_ENDE,
        FREIES_ENDE,
        PHASENSPRUNG,
        STEHENDE_WELLE,
        STEHENDE_WELLE_FEST,
        STEHENDE_WELLE_FREI,
        SCHWEBUNG,
        ZWEI_PULSE,
        ANZAHL
    };

    // German source texts (UTF-8); the list and the sentence show TitelText() and AussageText(),
    // in the program's language.
    const char* Titel;   // entry of the list
    const char* Aussage; // what it shows, one line

    int art;
    int lambda1, lambda2;
    int amplitude1, amplitude2;
    int Richtung1, Richtung2;
    int Form1, Form2;
    int c;
    int punkte;
    double dt;
    bool EinzelnZeigen;

    // Writes the settings into `r` and sets t = 0; transverse motion, since the sentences speak
    // of crests and troughs. The layout (MasseBerechnen) and the displacements are left to the
    // caller.
    void Anwenden(TUeberlagerungsRechnung& r) const;
    // Whether `r` still has the settings that make the sentence true. Time, time step, the kind
    // of motion and the single-wave check box do not change what is shown.
    bool Passt(const TUeberlagerungsRechnung& r) const;

    QString TitelText() const;
    QString AussageText() const;
};

// The table, in the order of the list.
std::span<const TUeberlagerungsBeispiel> UeberlagerungsBeispiele();
