/*
 * Turns a view number into the numbers the main window needs: scene centre offset, standard
 * rotation angles, the control corner a press hits and the turn per tick. Every view lookup goes
 * through Betrag, so a negative view counts as its positive one.
 */
#include "model/Ansichten.h"

#include "model/Basis.h"

#include <cstdlib>

namespace {
int Betrag(int ansicht) {
    // The magnitude without overflow for the most negative int (which is no view anyway).
    return ansicht < 0 ? (ansicht < -4 ? 0 : -ansicht) : ansicht;
}
} // namespace

TMitte Ansichtsmitte(int ansicht, int bildmitte_x, int bildmitte_y, int bildschirmbreite) {
    const double w = bildschirmbreite;
    switch (Betrag(ansicht)) {
    case 2:
        return {bildmitte_x - Runden(0.09 * w), bildmitte_y + Runden(0.05 * w)};
    case 3:
        return {bildmitte_x - Runden(0.05 * w), bildmitte_y - Runden(0.01 * w)};
    case 4:
        return {bildmitte_x + Runden(0.09 * w), bildmitte_y - Runden(0.03 * w)};
    default:
        return {bildmitte_x, bildmitte_y};
    }
}

int Skaliert(double faktor, int x) {
    return Runden(faktor * x);
}

int Eckzone(int a, int b, double faktor, int grenze) {
    // In 64 bits: presses come from the window, but a wild value must not overflow.
    const long long g = Skaliert(faktor, grenze);
    const long long s110 = Skaliert(faktor, 110);
    const long long s220 = Skaliert(faktor, 220);
    const long long x = a, y = b;
    // Each corner zone is a diagonal cut: with faktor 1 and grenze 50, a press at (20, 20) gives
    // 40 < 50, so view 1.
    if (x + y < g) return 1;
    if (s110 + y - x < g) return 2;
    if (x + s110 - y < g) return 3;
    if (s220 - x - y < g) return 4;
    return 0;
}

TStandardansicht Standardansicht(int ansicht) {
    switch (Betrag(ansicht)) {
    case 1:
        return {-90, 0};
    case 2:
        return {0, 90};
    case 4:
        return {140, 8};
    default:
        return {-35, 12};
    }
}

int Drehschritt_horizontal(int g) {
    // g = 0 gives Runden(27.5) = 28, g = 110 gives -28; g from 51 to 59 is the dead zone.
    if (g <= 50) return Runden((55.0 - g) * 0.5);
    if (g >= 60 && g <= 110) return -Runden((g - 55.0) * 0.5);
    return 0;
}

int Drehschritt_vertikal(int m) {
    if (m <= 40) return -Runden((55.0 - m) * 0.5);
    if (m >= 70 && m <= 110) return Runden((m - 55.0) * 0.5);
    return 0;
}
