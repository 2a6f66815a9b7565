#pragma once
// The printout of the frozen screen: the screen area picture, stretched to the page width,
// with a title, the parameter line and the power line.

#include "model/LaserModell.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace laser {

// The 821 x 310 picture of the printout: grey (128, 128, 128) inside a black frame, white scale,
// Schirmbild at (10, 15); with `dichte` the distribution curve is ORed in drawn with a pen of
// width 2. The model is not changed.
QImage ErzeugeDruckbild(const TLaserModell& modell, bool dichte);

// Paint the page on `p` (a QPrinter's painter, or any paint device). `seite` is the page in the
// painter's device units; its width is PageWidth. In page coordinates relative to seite's corner:
//   picture stretched to (100, 200), width PageWidth - 200, height H = 310 (PageWidth - 200) / 821
//   (integers, truncated); title "Frontalansicht des Schirms:" centred at y = 180 - h;
//   parameter line at (150, 200 + H + h2); power line at (150, 200 + H + h2 + h3 + h);
// fonts of 10 points, h the height of "I", text positions are text tops.
// The caller opens the print dialog, sets portrait, shows the wait cursor and begins/ends the
// document (QPainter on the QPrinter).
void ZeichneDruckseite(QPainter& p, const QRect& seite, const TLaserModell& modell, bool dichte);

// Height H of the stretched picture for a page width (device units).
int DruckbildHoehe(int seitenBreite);

} // namespace laser
