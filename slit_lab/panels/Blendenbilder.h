#pragma once
// Pictures of the aperture and screen panels, painted by the program: the glyphs "sliton" and
// "slitoff" of the slit buttons (a dark plate with a light or a dark slit), the panel pictures
// of the aperture and of the screen (70 x 90 each), and the small glyphs of the screen panel:
// camera ("foto"), eraser ("radierer") and the broom of "Reset" ("besen").

#include <QImage>
#include <QString>

class TBlendenbilder {
public:
    // The picture of that name; an unknown name gives an empty 16 x 16 transparent picture.
    static QImage Bild(const QString& name);
};
