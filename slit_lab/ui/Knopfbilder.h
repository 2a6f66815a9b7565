#pragma once
// The pictures of the perspective control, painted by the program: "button1" (the four corner
// buttons carry the German view names), "button0" (no names, for the other languages, whose
// names appear as a hint instead), 109 x 110 pixels, and their small variants "button1_k" and
// "button0_k" of 85 x 85 pixels for narrow windows. The control stretches whichever it shows.
//
// The artwork follows the control's geometry (a square of 110 design pixels): a raised
// triangle in each corner covering the corner zone (a + b < 50 and its mirror images) and a
// cross of four arrows in the middle whose tips reach the edges of the turning zones.

#include <QImage>
#include <QString>

class TKnopfbilder {
public:
    // The picture of that name ("button1", "button0", "button1_k", "button0_k"); an unknown
    // name gives the plain "button0".
    static QImage Bild(const QString& name);
    // The name the window shows: button1 for German, button0 otherwise, "_k" when klein.
    static QString Name(bool deutsch, bool klein);
};
