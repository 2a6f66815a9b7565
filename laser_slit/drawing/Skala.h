#pragma once
// Frame and centimetre scale of the screen area (the 821 x 310 picture around the 801 x 230
// screen), shared by the window and the printout.

#include <QColor>
#include <QFont>
#include <QPainter>

namespace laser {

// Font of the scale numbers (the screen area's font: Tahoma 11 px -> DejaVu Sans 11 px).
QFont SkalenSchrift();

// Text with its top-left corner at (x, y), as the canvas TextOut of the window and the printer
// places it (QPainter::drawText takes the baseline).
void TextOben(QPainter& p, int x, int y, const QString& text);

// Black frame of pen width 2 around the rectangle (1, 1) - (breite, hoehe), filled with
// `fuellung` (dark grey (51, 51, 51) on the window, grey (128, 128, 128) on the printout).
void ZeichneRahmen(QPainter& p, int breite, int hoehe, const QColor& fuellung);

// The centimetre scale for `pixelJeCm` in `farbe`. Column index c = -400..400 lies at x = c + 410.
//   p <= 30:      tick every 4 cm (c mod 4p = 0), each numbered;
//   30 < p <= 60: tick every cm (c mod p = 0), each numbered;
//   p > 60:       tick every half cm (2c mod p = 0), numbered at whole cm only.
// Ticks run from (x, 249) to (x, 257); the number n = c div p has its left edge at (x - s, 262)
// with s = 7 (p <= 30) or 9 for n < -9, 5 for -9 <= n < 0, 2 for 0 <= n < 10, 5 for n >= 10.
// "[cm]" stands at (784, 278). Positions are text tops, as the canvas places them.
// A number that would come nearer to the frame than SkalaRand is moved inwards just enough
// (the outermost numbers of 25 and 40 px/cm); all others stand where the rule puts them.
void ZeichneSkala(QPainter& p, int pixelJeCm, const QColor& farbe);

// Which columns carry a tick / a number; exposed for tests and the printout.
bool SkalaHatStrich(int c, int pixelJeCm);
bool SkalaHatZahl(int c, int pixelJeCm);
// Left shift s of the number n.
int SkalaVersatz(int n, int pixelJeCm);

// Dark grey columns kept free between the frame and the ink of a number.
inline constexpr int SkalaRand = 3;

// Left edge of the number n of the tick at paint-box column x: x - s, unless its ink, from
// `tinteLinks` to `tinteRechts` relative to the left edge, would come nearer than SkalaRand to
// the frame of a picture `breite` pixels wide.
int SkalaZahlLinks(int x, int n, int pixelJeCm, int tinteLinks, int tinteRechts, int breite);

} // namespace laser
