#pragma once
// The pictures of the start and info windows, drawn by our own code so the program ships
// no image files: a laser lighting a double slit and the fringes on the screen behind it,
// and a strip of the pattern that turns into single photon hits.

#include <QImage>
#include <QSize>

namespace Bilder {

// Relative intensity of a double slit in the far field across a strip, 0 … 1, for a
// position s from −1 to 1 (used only for these decorative pictures).
double Muster(double s);

// Background picture of the start window (fills the whole window).
QImage StartBild(QSize groesse);

// Picture of the info window: the continuous pattern above, single hits below.
QImage InfoBild(QSize groesse);

} // namespace Bilder
