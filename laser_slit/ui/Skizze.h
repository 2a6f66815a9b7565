#pragma once
// The sketch of the set-up in the parameter dialog: laser, double slit, screen, the screen
// distance L, and an enlarged front view of the slits with the slit width b and the slit
// distance d. The labelled panels of the dialog sit around it: the wavelength at the laser,
// the screen distance above the arrow L, slit width and slit distance under the enlarged slits.

#include <QImage>
#include <QSize>

namespace Skizze {

inline constexpr int Breite = 612;
inline constexpr int Hoehe = 427;

QImage Aufbau();

} // namespace Skizze
