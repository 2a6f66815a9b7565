#pragma once

#include <QVector3D>

// Camera placement rules of the 3D window, kept free of OpenGL and widgets so they can be
// tested on their own. Angles in radians unless the name says degrees; mouse positions in
// pixels; positions in scene units.

struct TKameraPlatzierung {
    QVector3D Position;
    QVector3D Oben;
};

// Right-button drag: the camera stays on its sphere around the origin, the azimuth φ grows by
// (rechtsX − x)·π/180 and the elevation θ = asin(p_z/|p|) by (rechtsY − y)·π/180; θ is kept
// in 0.01..1.560796 (just above the water, just short of straight down). The up vector is
// (−cos φ, −sin φ, sin θ).
TKameraPlatzierung RechtsZiehen(const QVector3D& p, int rechtsX, int rechtsY, int x, int y);

// Right-button press: the same placement with φ += (rechtsY − y)·π/180 and θ unchanged.
TKameraPlatzierung RechtsDruecken(const QVector3D& p, int rechtsY, int y);

// Mouse wheel: moves the camera along the line through the origin by l = delta/3000 units
// (ten times that with the left button held). l is limited so that (1 + l)·|p| stays at least
// 0.01, and in addition the camera never gets closer than 0.01 to the origin or passes
// through it (the distance after the move is |p| + l).
QVector3D Mausrad(const QVector3D& p, int delta, bool linkeTaste);

// Camera ride. s = (Zeit/dt)·0.3 is the ride parameter.
QVector3D KamerafahrtZiel(float s);
QVector3D KamerafahrtRichtung(float s);
// One ride step: from `p` towards the goal of parameter s by at most 0.8·ds (onto the goal
// when it is closer).
QVector3D KamerafahrtPosition(const QVector3D& p, float s, float ds);
