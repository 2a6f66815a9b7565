#pragma once
// The pictures of the assistant Wendrik, painted by the program:
//   Mund(1..4)    the mouth, 54 x 30 pixels on a transparent ground: 1 closed (a smile), 2 just
//                 open, 3 open, 4 wide open (a round "Oh" with the tongue showing). The mouth
//                 animation of a refusal runs 2, 3, 4 and back 3, 2, 1.
//   Blase(size)   the speech bubble for its size (442 x 134 on the 1024-pixel layout): a white
//                 rounded box with a black outline and a tail at the left pointing at the head's
//                 mouth; transparent outside the outline. It is drawn anew for the size it is
//                 shown at, so the outline stays sharp on any window.
//   Pfeil(...)    the glyphs of the navigation buttons zurück (left) and weiter (right).

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace Assibilder {

constexpr int Mundbreite = 54;
constexpr int Mundhoehe = 30;
constexpr QSize Blasengroesse{442, 134};

// Mouth picture 1..4 ("mund1".."mund4"); other numbers give the closed mouth.
QImage Mund(int bild);
QImage Blase(QSize groesse = Blasengroesse);
// A square arrow glyph of groesse pixels, pointing right or left.
QPixmap Pfeil(bool rechts, int groesse);

} // namespace Assibilder
