#pragma once

#include <array>

// State and arithmetic of the superposition tab: two one-dimensional waves on a row of points
// and their sum, or one wave reflected at a fixed or a free end. Plain C++ so the numbers can be
// checked without any window.
//
// A wave of form F travelling with phase velocity c (points per second) and wavelength lambda
// (points) displaces point p at time t by
//     y(p, t) = F(k·c·t/lambda − k·p/lambda) · amplitude · Massstab,   k = 6.283184,
// and is zero where its front, r = trunc(c·t) points from the start, has not yet arrived (r < p).
// Displacements are in pixels of the drawing (Massstab = pixels per amplitude unit).
class TUeberlagerungsRechnung {
public:
    static constexpr int MAXPUNKTE = 1000;
    // 2π as the 1.0 arithmetic has it; kept so wave forms change period at the same places.
    static constexpr double k = 6.283184;

    // art
    static constexpr int UEBERLAGERUNG = 0;
    static constexpr int REFLEXION_FEST = 1;
    static constexpr int REFLEXION_FREI = 2;
    // Wave form index "keine Welle".
    static constexpr int KEINE_WELLE = 8;

    // Value of wave form `form` (0..8) at argument x (radians). With P = trunc(x/k) (towards
    // zero) and s = sin x: 0 sine; 1..3 periodic pulses on even P (1 positive half, 2 negative
    // half, 3 whole period); 4..7 a single pulse where P = 0, i.e. for −k < x < k (4 positive
    // half, 5 negative half, 6 whole period, 7 whole period inverted); 8 no wave. Any other
    // index gives 0.
    static double WellenForm(int form, double x);

    // Layout of the drawing for a paint area of breite × hoehe pixels: Links, Rechts, Mitte,
    // Einheit, Oben, Unten and Massstab (which depends on the amplitudes, art and Transversal).
    void MasseBerechnen(int breite, int hoehe);
    // Welle1, Welle2 and Summe for points 1..punkte at the present time t.
    void Berechnen();
    // Distance in points the fronts have travelled at time t: trunc(c·t).
    int Front() const;
    // Whether yellow (incident / wave 1) and blue (reflected / wave 2) markers are drawn.
    bool EinzelwellenZeigen() const;
    // Horizontal pixel position of point i (1..punkte).
    int PunktX(int i) const;

    // Stepping buttons: "<" and "<<" go back only while t > 0 (so "<<" at 0.5 with dt 0.1
    // ends at −0.5), ">" and ">>" forward; one or ten time steps.
    void SchrittZurueck();
    void SchrittVor();
    void ZehnZurueck();
    void ZehnVor();
    // Animation tick: displacements at t, then t advances by dt.
    void Takt();

    // Whether the settings are usable: every value inside the range the controls accept.
    // Used to vet values read from files before they replace the present ones.
    static bool DtGueltig(double wert) { return wert >= 0.001 && wert <= 10.0; }
    static bool LambdaGueltig(int wert) { return wert >= 5 && wert <= 100; }
    static bool AmplitudeGueltig(int wert) { return wert >= 1 && wert <= 100; }
    static bool RichtungGueltig(int wert) { return wert == 1 || wert == -1; }
    static bool FormGueltig(int wert) { return wert >= 0 && wert <= KEINE_WELLE; }
    static bool CGueltig(int wert) { return wert >= 1 && wert <= 100; }
    static bool PunkteGueltig(int wert) { return wert >= 5 && wert <= MAXPUNKTE; }
    // Largest |t| taken from a file: far beyond any animation, small enough that c·t stays an
    // exact integer range for the front.
    static constexpr double MAXZEIT = 1.0e6;
    static bool ArtGueltig(int wert) { return wert >= UEBERLAGERUNG && wert <= REFLEXION_FREI; }

    // Settings (file keys of the "2D-Wellen" section in parentheses).
    double t = 0.0;          // ("t") animation time in s
    double dt = 0.1;         // ("dt") time step per tick in s, 0.001..10
    int lambda1 = 12;        // ("lambda1") wavelength in points, 5..100
    int lambda2 = 12;        // ("lambda2")
    int amplitude1 = 10;     // ("amplitude1") 1..100
    int amplitude2 = 10;     // ("amplitude2")
    int Richtung1 = 1;       // ("Richtung1") +1 to the right, −1 to the left
    int Richtung2 = -1;      // ("Richtung2")
    int Form1 = 0;           // ("Form1") wave form 0..8
    int Form2 = 0;           // ("Form2")
    int c = 5;               // ("c") phase velocity in points per second, 1..100
    int punkte = 48;         // ("punkte") number of points, 5..1000
    int art = UEBERLAGERUNG; // ("art") 0 superposition, 1 fixed end, 2 free end
    bool Transversal = true; // ("Transversal") up and down, else left and right
    // ("Einfallende und refl. Welle zeigen") show incident and reflected wave separately.
    bool EinzelnZeigen = false;

    // Displacements in pixels, index 1..punkte (index 0 unused): wave 1 (incident), wave 2
    // (reflected) and their sum.
    std::array<double, MAXPUNKTE + 1> Welle1{};
    std::array<double, MAXPUNKTE + 1> Welle2{};
    std::array<double, MAXPUNKTE + 1> Summe{};

    // Crosshair position in pixels, −1 = none.
    int MausX = -1;
    int MausY = -1;

    // Layout in pixels (MasseBerechnen): points run from Links to Rechts; the sum moves about
    // the line Mitte, wave 1 about Oben and wave 2 about Unten; Einheit is a quarter of the half
    // height less 10; Massstab pixels per amplitude unit (1 for longitudinal waves).
    int Links = 5;
    int Rechts = 715;
    int Mitte = 180;
    int Einheit = 42;
    int Oben = 49;
    int Unten = 311;
    double Massstab = 4.2;
};
