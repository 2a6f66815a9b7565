#pragma once
// The four standard views of the laboratory and the perspective control's geometry, as plain
// numbers for the main window: where the scene centre lies in each view, which corner of the
// control selects a view, and how fast a press on the cross turns the bench.
//
// Views: 1 "vorn" (along the bench), 2 "oben" (from above), 3 "norm" (the oblique start view),
// 4 "hinten" (from behind). A negative view number is the last standard view after a free turn;
// wherever a view number is taken, its magnitude counts.
//
// Rounding is to nearest with halves to even throughout (std::nearbyint).

// Picture point of the scene centre.
struct TMitte {
    int x;
    int y;
};

// `Mitte_x`, `Mitte_y` for view +-1..+-4, given the picture centre before any view offset
// (`Bildmitte_x`, `Bildmitte_y`) and the width of the screen in pixels. Any other view number
// leaves the centre at the picture centre.
TMitte Ansichtsmitte(int ansicht, int bildmitte_x, int bildmitte_y, int bildschirmbreite);

// A design length in pixels of the current layout: Round(faktor * x), where faktor is the
// window's client width / 1024.
int Skaliert(double faktor, int x);

// The standard view whose corner zone of the perspective control holds the press (a, b) (pixels
// of the control): 1 top left, 2 top right, 3 bottom left, 4 bottom right, the first matching
// corner in that order; 0 when none. grenze 50 gives the corner zones themselves, 60 the ring
// just outside them that only beeps.
int Eckzone(int a, int b, double faktor, int grenze);

// Rotation angles of a standard view (degrees).
struct TStandardansicht {
    int drehwinkel_z;
    int drehwinkel_x;
};
// For view +-1..+-4; any other number gives the "norm" view, the start view.
TStandardansicht Standardansicht(int ansicht);

// Degrees turned per timer tick by a press on the cross, from the press in design pixels:
// g = Round(a / faktor) across (positive turns `Drehwinkel_z` up), m = Round(b / faktor) down
// (positive raises `Drehwinkel_x`). The middle of the cross is a dead zone.
int Drehschritt_horizontal(int g);
int Drehschritt_vertikal(int m);
