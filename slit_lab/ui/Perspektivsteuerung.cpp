/*
 * Steps the view angles, wrapping the turn and clamping the tilt, and scales each standard view's
 * corner point to the window.
 */
#include "ui/Perspektivsteuerung.h"

#include "model/Basis.h"

namespace {
int S(double faktor, int x) {
    return Runden(faktor * x);
}
} // namespace

int TPerspektivsteuerung::Winkel_z_weiter(int z, int schritt) {
    z += schritt;
    if (z > 180) z -= 360;
    if (z < -180) z += 360;
    return z;
}

int TPerspektivsteuerung::Winkel_x_weiter(int x, int schritt) {
    x += schritt;
    if (x < 0) x = 0;
    if (x > 90) x = 90;
    return x;
}

// Corners are 10 or 100 design pixels, scaled; view 2 gets (far, near), and any unlisted view gets
// (near, near).
std::array<int, 2> TPerspektivsteuerung::Eckpunkt(int ansicht, double faktor) {
    const int n = S(faktor, 10), f = S(faktor, 100);
    switch (ansicht) {
    case 2:
        return {f, n};
    case 3:
        return {n, f};
    case 4:
        return {f, f};
    default:
        return {n, n};
    }
}
