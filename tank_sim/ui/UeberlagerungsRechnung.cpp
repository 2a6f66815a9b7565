#include "ui/UeberlagerungsRechnung.h"

#include <algorithm>
#include <cmath>

double TUeberlagerungsRechnung::WellenForm(int form, double x) {
    // P counts whole periods, truncated towards zero: a single pulse is therefore alive for
    // −k < x < k, and its "(1x)" half-wave forms show a hump on each side of x = 0.
    const long long P = static_cast<long long>(x / k);
    const bool gerade = P % 2 == 0;
    const double s = std::sin(x);
    switch (form) {
    case 0:
        return s;
    case 1:
        return gerade ? std::max(s, 0.0) : 0.0;
    case 2:
        return gerade ? std::min(s, 0.0) : 0.0;
    case 3:
        return gerade ? s : 0.0;
    case 4:
        return P == 0 ? std::max(s, 0.0) : 0.0;
    case 5:
        return P == 0 ? std::min(s, 0.0) : 0.0;
    case 6:
        return P == 0 ? s : 0.0;
    case 7:
        return P == 0 ? -s : 0.0;
    default:
        return 0.0;
    }
}

void TUeberlagerungsRechnung::MasseBerechnen(int breite, int hoehe) {
    Links = 5;
    Rechts = breite - 5;
    Mitte = static_cast<int>(std::nearbyint(hoehe / 2.0));
    Einheit = static_cast<int>(std::nearbyint((Mitte - 10) / 4.0));
    // The sum of two waves may reach twice the larger amplitude; Einheit pixels per amplitude
    // keeps it inside the drawing. Longitudinal displacements are not fitted to the height.
    int a = amplitude1;
    if (art == UEBERLAGERUNG) a = std::max(amplitude1, amplitude2);
    if (a < 1) a = 1;
    Massstab = Transversal ? static_cast<double>(Einheit) / a : 1.0;
    Oben = Mitte - 3 * Einheit - 5;
    Unten = Mitte + 3 * Einheit + 5;
}

int TUeberlagerungsRechnung::Front() const {
    // The time is a running sum of dt and drifts a little below the intended value (96 steps of
    // 0.1 give 9.59999…); without the small allowance the front would lag one point behind the
    // time shown.
    const double weg = c * t + 1e-9 * std::max(1.0, std::fabs(c * t));
    // An animation left running for days must not overflow the conversion.
    return static_cast<int>(std::clamp(weg, -2.0e9, 2.0e9));
}

void TUeberlagerungsRechnung::Berechnen() {
    const int n = std::clamp(punkte, 0, MAXPUNKTE);
    const int r = Front();
    const double ct = c * t;
    // Displacement in pixels of a wave that has travelled p points: nothing before its front
    // reaches the point. vorzeichen is exactly ±1, so it does not change the digits.
    const auto welle = [&](int form, int lambda, int amplitude, int p, double vorzeichen) {
        const double l = lambda > 0 ? lambda : 1;
        return r < p ? 0.0
                     : vorzeichen * WellenForm(form, k * ct / l - k * p / l) * amplitude * Massstab;
    };
    if (art == UEBERLAGERUNG) {
        for (int i = 1; i <= n; ++i) {
            const int p1 = Richtung1 == 1 ? i : n - i;
            const int p2 = Richtung2 == 1 ? i : n - i;
            Welle1[i] = welle(Form1, lambda1, amplitude1, p1, 1.0);
            Welle2[i] = welle(Form2, lambda2, amplitude2, p2, 1.0);
            Summe[i] = Welle1[i] + Welle2[i];
        }
    } else {
        // One wave runs to the end at point `punkte` and back; the reflected wave at point i has
        // travelled 2·punkte − i points. A fixed end inverts it, a free end does not.
        const double vorzeichen = art == REFLEXION_FEST ? -1.0 : 1.0;
        for (int i = 1; i <= n; ++i) {
            Welle1[i] = welle(Form1, lambda1, amplitude1, i, 1.0);
            Welle2[i] = welle(Form1, lambda1, amplitude1, 2 * n - i, vorzeichen);
            Summe[i] = Welle1[i] + Welle2[i];
        }
    }
}

bool TUeberlagerungsRechnung::EinzelwellenZeigen() const {
    if (art == UEBERLAGERUNG) return Form1 != KEINE_WELLE && Form2 != KEINE_WELLE;
    // Both waves of a reflection have wave 1's form; wave 2's form box is hidden then and must
    // not hide the single waves.
    return EinzelnZeigen && Form1 != KEINE_WELLE;
}

int TUeberlagerungsRechnung::PunktX(int i) const {
    if (punkte <= 0) return Links;
    return static_cast<int>(
               std::nearbyint(static_cast<double>(i - 1) * (Rechts - Links) / punkte)) +
           Links;
}

void TUeberlagerungsRechnung::SchrittZurueck() {
    if (t > 0) t -= dt;
    Berechnen();
}

void TUeberlagerungsRechnung::SchrittVor() {
    t += dt;
    Berechnen();
}

void TUeberlagerungsRechnung::ZehnZurueck() {
    if (t > 0) t -= 10 * dt;
    Berechnen();
}

void TUeberlagerungsRechnung::ZehnVor() {
    t += 10 * dt;
    Berechnen();
}

void TUeberlagerungsRechnung::Takt() {
    Berechnen();
    t += dt;
}
