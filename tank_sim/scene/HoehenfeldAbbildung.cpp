/*
 * Maps between scene positions and lattice indices and gives per-sample colour and height rules.
 * FuerGitter spans ±xmax/20 and ±ymax/20 in 0.1 steps, so sample spacing is one grid constant;
 * AbtastIndexI and AbtastIndexJ turn a scene position into lattice indices shifted by the damping
 * border, with j flipped so scene y upwards is lattice j downwards. Probenfarbe and Probenhoehe
 * compute one sample directly, Legendenfarbe gives the legend's 8-bit colours, and the two scale
 * helpers keep scale factors positive and finite.
 */
#include "scene/HoehenfeldAbbildung.h"

#include <algorithm>
#include <cmath>

TAbtastung TAbtastung::FuerGitter(int xmax, int ymax) {
    TAbtastung a;
    a.XMin = -static_cast<float>(xmax) / 20.0f;
    a.XMax = static_cast<float>(xmax) / 20.0f;
    a.YMin = -static_cast<float>(ymax) / 20.0f;
    a.YMax = static_cast<float>(ymax) / 20.0f;
    // Example xmax 80: XMin −4, XMax 4, SkalaX 80/8 = 10, so each 0.1 step is one lattice index
    // and there are 81 samples.
    a.Schritt = 0.1f;
    a.SkalenAusGitter(xmax, ymax);
    return a;
}

void TAbtastung::SkalenAusGitter(int xmax, int ymax) {
    // A zero-width range (xmax 0 from a damaged file) would divide by zero; one grid constant
    // per unit keeps every index finite.
    SkalaX = XMax > XMin ? static_cast<float>(xmax) / (XMax - XMin) : 1.0f;
    SkalaY = YMax > YMin ? static_cast<float>(ymax) / (YMax - YMin) : 1.0f;
}

namespace {
int Anzahl(float min, float max, float schritt) {
    // A non-positive or NaN step, or a reversed range, yields one sample.
    if (!(schritt > 0.0f) || !(max >= min)) return 1;
    // Samples at min + k·schritt up to max; the small allowance keeps the last one when the
    // division comes out as 79.99999.
    const double n = std::floor((double(max) - double(min)) / double(schritt) + 1e-3);
    // With the allowance, 8/0.1 = 79.99999 floors to 80 and gives 81 samples instead of 80; the
    // cap limits each axis to 4001 samples.
    return static_cast<int>(std::min(n, 4000.0)) + 1;
}
} // namespace

int TAbtastung::AnzahlX() const {
    return Anzahl(XMin, XMax, Schritt);
}
int TAbtastung::AnzahlY() const {
    return Anzahl(YMin, YMax, Schritt);
}

int AbtastIndexI(float x, const TAbtastung& a, int daempfungsrand) {
    return daempfungsrand + static_cast<int>(std::nearbyint((x - a.XMin) * a.SkalaX));
}

int AbtastIndexJ(float y, const TAbtastung& a, int daempfungsrand, int ymax) {
    // Example ymax 80, border 10, range −4..4, SkalaY 10: y = −4 gives j 90, y = 4 gives j 10.
    return ymax + daempfungsrand - static_cast<int>(std::nearbyint((y - a.YMin) * a.SkalaY));
}

TProbenFarbe Probenfarbe(TFarbmodus modus, const TProbenEingabe& e) {
    TProbenFarbe f;
    switch (modus) {
    case TFarbmodus::Auslenkung: {
        // Example m 0.05, maxAmplitude 0.1, scale 1: o 0.5, s 0.75, so red 0.75, blue 0.25;
        // channels are not clamped here.
        float o = e.m / (e.maxAmplitude * e.skalaAuslenkung);
        if (e.exakt) o *= 0.6f;
        const float s = std::fabs(o) * 1.5f;
        if (e.m > 0.0f) {
            f.r = s;
            f.g = 0.0f;
        } else {
            f.g = s;
            f.r = 0.0f;
        }
        f.b = 1.0f - s;
        break;
    }
    case TFarbmodus::Amplitude: {
        const float a = e.amplitudeAnzeige / (e.maxAmplitude * e.skalaAmplitude);
        f.r = a;
        f.g = 0.0f;
        f.b = 1.2f - std::fabs(a) * 1.5f;
        break;
    }
    case TFarbmodus::Blau:
        f = TProbenFarbe{0.0f, 0.0f, 1.0f, 1.0f};
        break;
    }
    // The border overrides green after any mode, Blau included.
    if (e.imRand) f.g = 0.05f;
    return f;
}

float Probenhoehe(THoehenmodus modus, float m, float amplitudeAnzeige) {
    switch (modus) {
    case THoehenmodus::Auslenkung:
        return m;
    case THoehenmodus::Amplitude:
        return amplitudeAnzeige;
    case THoehenmodus::Null:
        break;
    }
    return 0.0f;
}

float SkalaAusSchieber(int position) {
    // Slider positions are pinned to 1..100, so the scale runs 0.01..1 and is never zero; 50 gives
    // 0.5.
    return static_cast<float>(std::clamp(position, 1, 100)) / 100.0f;
}

float SkalaBegrenzen(float skala) {
    // NaN or infinity falls back to 1; otherwise the scale is at least 0.01.
    if (!std::isfinite(skala)) return 1.0f;
    return std::max(skala, 0.01f);
}

namespace {
int Kanal(double wert) {
    // Rounds to the nearest integer and pins it to 0..255.
    return static_cast<int>(std::clamp(std::nearbyint(wert), 0.0, 255.0));
}
} // namespace

TRGB8 Legendenfarbe(TFarbmodus modus, int c, int breite, float skala) {
    TRGB8 f;
    const double w = std::max(breite, 1);
    const double s = skala;
    switch (modus) {
    case TFarbmodus::Auslenkung: {
        const double halb = w / 2.0;
        // Zero deflection sits in the middle and e runs from −1/s to +1/s; e.g. width 200, s 1, c
        // 50: e −0.5, green round(191.25) = 191, blue round(63.75) = 64.
        const double e = (c - halb) / (halb * s);
        const double fb = std::fabs(e);
        // The left half, centre included, is green, matching non-positive m in Probenfarbe.
        if (c <= halb) {
            f.g = Kanal(fb * 255.0 * 1.5);
            f.r = 0;
        } else {
            f.r = Kanal(fb * 255.0 * 1.5);
            f.g = 0;
        }
        f.b = Kanal((1.0 - 1.5 * fb) * 255.0);
        break;
    }
    case TFarbmodus::Amplitude: {
        // Runs from 0 at the left to 1/s at the right; width 100, s 1, c 50: red 128, blue
        // round(114.75) = 115.
        const double b = c / (w * s);
        f.r = Kanal(b * 255.0);
        f.g = 0;
        f.b = Kanal((1.2 - 1.5 * std::fabs(b)) * 255.0);
        break;
    }
    case TFarbmodus::Blau:
        f = TRGB8{0, 0, 255};
        break;
    }
    return f;
}
