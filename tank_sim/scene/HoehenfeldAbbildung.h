#pragma once

// How lattice values become the height and colour of one sample of the 3D height field, and
// the colours of the legend strip. Pure functions, no OpenGL: the height field's refresh loop
// uses the same formulas and the tests compare the two.

enum class TFarbmodus { Blau, Auslenkung, Amplitude };
enum class THoehenmodus { Null, Auslenkung, Amplitude };

// Sampling of the height field in scene units: samples at XMin, XMin + Schritt, … ≤ XMax
// (likewise y). SkalaX, SkalaY are grid constants per scene unit: xmax/(XMax − XMin).
struct TAbtastung {
    float XMin = -4.0f, XMax = 4.0f;
    float YMin = -4.0f, YMax = 4.0f;
    float Schritt = 0.1f;
    float SkalaX = 10.0f, SkalaY = 10.0f;

    // The usual range for a tank of xmax × ymax grid constants: ±xmax/20, ±ymax/20, step 0.1,
    // which puts one sample on every lattice point of the tank (ten grid constants per unit).
    static TAbtastung FuerGitter(int xmax, int ymax);
    // Scales taken from the limits: SkalaX = xmax/(XMax − XMin), SkalaY = ymax/(YMax − YMin).
    void SkalenAusGitter(int xmax, int ymax);

    int AnzahlX() const;
    int AnzahlY() const;
    float ProbeX(int k) const { return XMin + static_cast<float>(k) * Schritt; }
    float ProbeY(int l) const { return YMin + static_cast<float>(l) * Schritt; }
};

// Array index of a sample: i = Daempfungsrand + (x − XMin)·SkalaX and
// j = ymax + Daempfungsrand − (y − YMin)·SkalaY, rounded to nearest with halves to even (the
// lattice's y axis points the other way than the scene's).
int AbtastIndexI(float x, const TAbtastung& a, int daempfungsrand);
int AbtastIndexJ(float y, const TAbtastung& a, int daempfungsrand, int ymax);

struct TProbenFarbe {
    float r = 0.0f, g = 0.0f, b = 1.0f, a = 1.0f;
};

struct TProbenEingabe {
    float m = 0.0f;                // Auslenkung · Verstaerkung at the sample
    float amplitudeAnzeige = 0.0f; // AmplitudeAnzeige at the sample
    float maxAmplitude = 0.1f;
    float skalaAuslenkung = 1.0f;
    float skalaAmplitude = 1.0f;
    bool exakt = false;
    bool imRand = false; // i < Daempfungsrand or j < Daempfungsrand
};

// Colour of one sample, channels not clamped (values outside 0..1 are clamped when the
// height field stores them):
// - Auslenkung: o = m/(maxAmplitude·skala) (·0.6 in exact mode, whose superposed waves come
//   out larger); red = 1.5|o| for m > 0, green = 1.5|o| otherwise; blue = 1 − 1.5|o|.
// - Amplitude: a = amplitudeAnzeige/(maxAmplitude·skala); red = a, green 0, blue = 1.2 − 1.5|a|.
// - Blau: (0, 0, 1, 1).
// A sample inside the damping border gets green 0.05.
TProbenFarbe Probenfarbe(TFarbmodus modus, const TProbenEingabe& e);

// Height of one sample: 0, m, or amplitudeAnzeige.
float Probenhoehe(THoehenmodus modus, float m, float amplitudeAnzeige);

// A colour scale from the legend's track bar (0..100). Position 0 would make the scale 0 and
// every colour formula divide by zero; it acts like position 1 (scale 0.01), the most
// sensitive setting the bar offers.
float SkalaAusSchieber(int position);
// The scale as read from a file: not finite → 1, below 0.01 → 0.01.
float SkalaBegrenzen(float skala);

struct TRGB8 {
    int r = 0, g = 0, b = 0;
};

// Colour of column c (0..W) of the legend strip of width W, each channel rounded (halves to
// even) and clamped to 0..255:
// - Auslenkung: e = (c − W/2)/((W/2)·skala), f = |e|; left half (c ≤ W/2) green = 1.5·255·f,
//   right half red = 1.5·255·f; blue = (1 − 1.5f)·255.
// - Amplitude: b = c/(W·skala); red = 255·b, blue = (1.2 − 1.5|b|)·255.
// - Blau: pure blue.
TRGB8 Legendenfarbe(TFarbmodus modus, int c, int breite, float skala);
