/*
 * Fills a legend image column by column with Legendenfarbe, raising width and height to at least 1
 * so the image is never empty.
 */
#include "scene/Farbskala.h"

#include <algorithm>

QImage Farbskalenbild(TFarbmodus modus, int breite, int hoehe, float skala) {
    QImage bild(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    for (int c = 0; c < bild.width(); ++c) {
        const TRGB8 f = Legendenfarbe(modus, c, bild.width(), skala);
        const QRgb p = qRgb(f.r, f.g, f.b);
        for (int y = 0; y < bild.height(); ++y)
            bild.setPixel(c, y, p);
    }
    return bild;
}
