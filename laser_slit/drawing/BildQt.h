#pragma once
// Bridges between the model's TBild and QImage.

#include "model/Bild.h"
#include "model/Typen.h"

#include <QColor>
#include <QImage>

namespace laser {

// A read-only QImage (Format_RGB32) that shares the memory of `bild`: no copy. It stays valid as
// long as `bild` lives; drawing it costs one copy into the target.
QImage BildAlsQImage(const TBild& bild);

// An independent copy of `bild`.
QImage BildKopie(const TBild& bild);

inline QColor AlsQColor(TFarbe f) {
    return QColor(f.r, f.g, f.b);
}

} // namespace laser
