/*
 * Wraps a TBild's 32-bit pixel rows in a QImage without copying, or copies them out.
 */
#include "drawing/BildQt.h"

namespace laser {

QImage BildAlsQImage(const TBild& bild) {
    return QImage(reinterpret_cast<const uchar*>(bild.Daten()), TBild::Breite, TBild::Hoehe,
                  TBild::BytesJeZeile, QImage::Format_RGB32);
}

QImage BildKopie(const TBild& bild) {
    return BildAlsQImage(bild).copy();
}

} // namespace laser
