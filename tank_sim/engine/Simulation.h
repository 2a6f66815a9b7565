#pragma once
// The ripple tank: a square point lattice with a damping border, the objects placed in it,
// and the time stepping.
//
// Lattice: tank points (x, y), 0 <= x <= xmax, 0 <= y <= ymax, one unit = one grid constant.
// Around the tank lies a damping border of `Daempfungsrand` points on every side; every
// array is indexed by i = x + Daempfungsrand, j = y + Daempfungsrand ([i][j] = column i,
// row j, rows contiguous). The simulated range is 0..2*Daempfungsrand + xmax by
// 0..2*Daempfungsrand + ymax and must fit the fixed arrays of GITTERMAX x GITTERMAX points.
//
// Small steps (explicit scheme, w = 1/sqrt(2)):
//   F = sum_direct c_n (u - u_n) + w * sum_diagonal c_n (u - u_n)   (c_n = Ausbreitung of n)
//   v' = (v - F dt) * Daempfung,   u' = u + v' dt
// Exact mode: the surface is the sum of the exciters' ideal waves.

#include "engine/WannenObjekt.h"
#include "engine/Zeichenflaeche.h"
#include "engine/Zufall.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TLoadSave;

inline constexpr int GITTERMAX = 401;
// Largest index of the arrays: xmax + 2*Daempfungsrand must not exceed it.
inline constexpr int GITTERINDEXMAX = GITTERMAX - 1;
// Smallest tank the rain and the editor are made for.
inline constexpr int GITTERMIN = 20;

using TFeld = float[GITTERMAX][GITTERMAX];

// The seven lattice arrays, allocated once with the simulation.
struct alignas(64) TFelder {
    TFeld Auslenkung[2];    // displacement at the two time levels
    TFeld Geschwindigkeit;  // vertical velocity
    TFeld Ausbreitung;      // coupling factor: 1.5 in water, 0 in barrier cells
    TFeld Daempfung;        // velocity factor per step
    TFeld Verstaerkung;     // display gain
    TFeld Amplitude;        // running maximum of Auslenkung * Verstaerkung in the window
    TFeld AmplitudeAnzeige; // snapshot of Amplitude, what the 3D view shows
};

// The simulation part of a scenario read from a file but not yet taken over.
struct TSimulationsDaten {
    int xmax = 80, ymax = 80, Daempfungsrand = 10;
    float Daempfungsfaktor = 0.97f;
    std::vector<std::unique_ptr<TErreger>> Erreger;
    std::vector<std::unique_ptr<TBlendeGitter>> Blenden;
    std::vector<std::unique_ptr<TGeraderSchnitt>> Schnitte;
    std::vector<std::unique_ptr<TVerstaerkungszone>> Verstaerkungszonen;
    std::vector<std::unique_ptr<TBeobachtungspunkt>> Beobachtungspunkte;
};

class TSimulation {
    // Declared first: the array references below are bound to it.
    std::unique_ptr<TFelder> felder_;

public:
    // `zeichenflaeche` may be null (headless use); it is not owned. Sets Daempfungsrand 20,
    // Daempfungsfaktor 0.95, dt 0.1, aktuell 0, naechst 1, maxAmplitude 0.1, exakt false,
    // Griffgroesse 6; xmax and ymax are 80. The arrays are zero until Zuruecksetzen().
    explicit TSimulation(TZeichenflaeche* zeichenflaeche = nullptr);
    ~TSimulation();
    TSimulation(const TSimulation&) = delete;
    TSimulation& operator=(const TSimulation&) = delete;

    // --- lattice parameters
    int xmax = 80;
    int ymax = 80;
    int Daempfungsrand = 20;
    float Daempfungsfaktor = 0.95f;
    float maxAmplitude = 0.1f;
    int aktuell = 0, naechst = 1;

    float Zeit = 0;  // s, running single-precision sum of dt
    float dt = 0.1f; // s per step
    bool exakt = false;

    // --- arrays (references into the block allocated once)
    TFeld (&Auslenkung)[2];
    TFeld& Geschwindigkeit;
    TFeld& Ausbreitung;
    TFeld& Daempfung;
    TFeld& Verstaerkung;
    TFeld& Amplitude;
    TFeld& AmplitudeAnzeige;

    // --- the five owned object lists
    std::vector<std::unique_ptr<TErreger>> Erreger; // point and parallel exciters (by Art)
    std::vector<std::unique_ptr<TBlendeGitter>> Blenden;
    std::vector<std::unique_ptr<TGeraderSchnitt>> Schnitte;
    std::vector<std::unique_ptr<TVerstaerkungszone>> Verstaerkungszonen;
    std::vector<std::unique_ptr<TBeobachtungspunkt>> Beobachtungspunkte;

    // --- design-view geometry (pixels)
    int RandLinks = 10, RandOben = 10;
    int Zellbreite = 1, Zellhoehe = 1; // never below 1, so pixel->lattice never divides by 0
    int Rastermass = 1;
    int Griffgroesse = 6;
    TRechteck Ausschnitt; // rectangle last copied back from the background
    // Fill colour the canvas holds: white after the background fill, black after selection
    // handles, white after a barrier. A parallel exciter is filled with it.
    TFarbe Pinselfarbe = Farben::Weiss;

    // --- operations
    void Zuruecksetzen();         // smooth water at time 0
    void BlendenEintragen();      // Ausbreitung from the barriers
    void VerstaerkungEintragen(); // Verstaerkung from zones and exciters
    // One time step in the current mode. false: nothing was computed, because the lattice
    // does not fit the arrays or exact mode has more to compute than ExaktZulaessig allows.
    bool Schritt(bool regen);
    void Zeichnen(); // whole design view
    void Neu();      // empty scenario

    int PixelX(int gx) const { return gx * Zellbreite + RandLinks; }
    int PixelY(int gy) const { return gy * Zellhoehe + RandOben; }
    int GitterX(int px) const; // rounded to nearest, halves to even; no clamping
    int GitterY(int py) const;

    void HintergrundSichern();
    void HintergrundAuffrischen(int x1, int y1, int x2, int y2);
    void HintergrundAuffrischen(const TWannenObjekt::TLage& lage) {
        HintergrundAuffrischen(lage.x1, lage.y1, lage.x2, lage.y2);
    }

    void AmplitudeLoeschen();
    void AmplitudeUebernehmen();
    void MaxAmplitudeBestimmen();

    // Simulation part of a scenario file. Laden reads everything first and takes it over
    // only when the whole part was accepted; on bad input it throws ELadeFehler and the
    // current scenario stays as it was.
    void Laden(TLoadSave& leser);
    void Speichern(TLoadSave& schreiber) const;
    // The two halves of Laden, for a caller that reads further sections before it commits.
    TSimulationsDaten LadenVorbereiten(TLoadSave& leser);
    void Uebernehmen(TSimulationsDaten daten);

    // --- object lists
    // Puts the object into the list of its class and returns it.
    TWannenObjekt* Hinzufuegen(std::unique_ptr<TWannenObjekt> objekt);
    // Takes the object out of whichever list holds it (null if none does).
    std::unique_ptr<TWannenObjekt> Entfernen(TWannenObjekt* objekt);
    // Frees every object.
    void AlleObjekteFreigeben();

    // Simulated range: 0..L() by 0..M().
    int L() const { return 2 * Daempfungsrand + xmax; }
    int M() const { return 2 * Daempfungsrand + ymax; }
    // Whether a lattice fits the arrays and the editor's smallest tank.
    static bool GitterZulaessig(int xmax, int ymax, int daempfungsrand);
    // Largest number of objects of one kind (point exciters, parallel exciters, barriers,
    // cuts, zones, observation points), in a file and in the editor. A lesson needs a
    // handful; the bound keeps every step, redraw and 3D frame short (each observation point
    // that follows the waves draws one path per point exciter in every frame).
    static constexpr int MAXOBJEKTE = 100;
    // Exact mode evaluates the wave of every exciter at every simulated point in each step
    // (about 20 ns a point exciter and point on the reference machine). The product of
    // exciters (enabled or not, since enabling one is a single click) and simulated points
    // is bounded: 100 exciters on the largest lattice, more on smaller ones.
    static constexpr long long MAXEXAKTWERTE = 100LL * GITTERMAX * GITTERMAX;
    static bool ExaktZulaessig(std::size_t erreger, int xmax, int ymax, int daempfungsrand);
    // Whether the current exciters and lattice may be computed in exact mode.
    bool ExaktMoeglich() const;
    // Objects of one kind in the lists.
    int Anzahl(TArt art) const;
    // Whether one more object of this kind may be placed: below MAXOBJEKTE, and for an
    // exciter in exact mode within MAXEXAKTWERTE. Hinzufuegen itself never refuses (the
    // editor holds raw pointers to the object it hands over); the editor asks this first.
    bool HinzufuegenErlaubt(TArt art) const;
    // Object coordinates and sizes beyond this (in grid constants) make a file refused.
    static constexpr int KOORDINATENGRENZE = 1000;

    TZeichenflaeche* Zeichenflaeche() const { return zeichenflaeche_; }
    void setzeZeichenflaeche(TZeichenflaeche* flaeche) { zeichenflaeche_ = flaeche; }
    TZufall& Zufall() { return *zufall_; }
    void setzeZufall(std::unique_ptr<TZufall> zufall);

private:
    void SchrittKleineSchritte();
    void SchrittExakt();
    void Buchfuehrung();
    void Regen();
    // Whether the lattice parameters fit the arrays: the public fields may be set to anything
    // by a caller, the step must never leave the arrays.
    bool GitterInOrdnung() const;
    bool verstaerkungAufgeschoben_ = false; // while a loaded scenario is taken over

    TZeichenflaeche* zeichenflaeche_ = nullptr;
    std::unique_ptr<TZufall> zufall_;
};
