#pragma once
// What the laboratory window adds to the perspective control's geometry (model/Ansichten.h has
// the corner zones, the ring, the turning steps and the views' centres): how a step changes the
// angles, and where the keys "v", "o", "n", "h" press the control.
//
// The control is a square of 110 design pixels; a press in a corner zone jumps to that standard
// view, a press in the thin ring just outside a corner only beeps, and a press on the cross turns
// the view by a step that grows towards the arrow tips.

#include <array>

class TPerspektivsteuerung {
public:
    // Limits passed to Eckzone: the corner zones themselves and the ring round them.
    static constexpr int Ecke = 50;
    static constexpr int Ring = 60;

    // Turning past +-180 degrees continues on the other side (170 + 22 = -168); the tilt stays
    // within 0..90.
    static int Winkel_z_weiter(int z, int schritt);
    static int Winkel_x_weiter(int x, int schritt);

    // A point in the middle of the corner zone of view 1..4 (pixels of the control at faktor):
    // the keys act exactly as a press there, whatever the window size.
    static std::array<int, 2> Eckpunkt(int ansicht, double faktor);
};
