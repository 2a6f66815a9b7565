#pragma once
// Helpers of the drawing tests: reading colours and finding ink in pictures.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>

namespace laser::test {

inline QColor Farbe(const QImage& bild, int x, int y) {
    return QColor(bild.pixel(x, y));
}

inline bool IstFarbe(const QImage& bild, int x, int y, int r, int g, int b) {
    const QColor c = Farbe(bild, x, y);
    return c.red() == r && c.green() == g && c.blue() == b;
}

// Light pixel: text or tick in white on the dark grey surround (anti-aliased text included).
inline bool IstHell(const QImage& bild, int x, int y) {
    const QColor c = Farbe(bild, x, y);
    return c.red() > 120 && c.green() > 120 && c.blue() > 120;
}

// Number of light pixels in the rectangle.
inline int HellePixel(const QImage& bild, const QRect& r) {
    int n = 0;
    const QRect b = r.intersected(bild.rect());
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            n += IstHell(bild, x, y);
    return n;
}

// Bounding box of the pixels for which `treffer(color)` holds.
template <typename F> QRect Umriss(const QImage& bild, const QRect& bereich, F treffer) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    const QRect b = bereich.intersected(bild.rect());
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (treffer(QColor(bild.pixel(x, y)))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace laser::test
