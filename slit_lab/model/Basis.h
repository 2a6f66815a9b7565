#pragma once
// Common base of the laboratory's model objects and the small value types they share.
//
// Scene coordinates are 16-bit integer triples: z along the optical bench (the source end is
// positive; screen plane -300, aperture 300, lamp 120, source 520 and beyond), x lateral, y
// vertical (up is positive). One scene unit is 5 mm at the screen for quantum objects.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// Rounded to nearest, halves to even; a value that is not finite (only from damaged input)
// gives 0 instead of an undefined conversion.
inline int32_t Runden(double v) {
    return std::isfinite(v) ? static_cast<int32_t>(std::nearbyint(std::clamp(v, -2e9, 2e9))) : 0;
}

// A colour as red, green and blue, 0..255 each.
struct TFarbe {
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    friend bool operator==(const TFarbe&, const TFarbe&) = default;
};

// The colour as one number, 65536 * blue + 256 * green + red (the order the hit dots compare).
inline int32_t Farbzahl(const TFarbe& f) {
    return f.b * 65536 + f.g * 256 + f.r;
}

// A point of the scene (also the hit record: bench position, lateral bin, vertical position).
struct TPunkt3 {
    int16_t z = 0;
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const TPunkt3&, const TPunkt3&) = default;
};

// A point of the lab picture (pixels, y grows downwards).
struct TBildpunkt {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TBildpunkt&, const TBildpunkt&) = default;
};

// The projection of a scene point: picture position and depth (larger = nearer the viewer).
struct TProjektion {
    int32_t x = 0;
    int32_t y = 0;
    int32_t tiefe = 0;
};

// Base of Tlabor, Tblende, Tschirm, TBank, TQuelle, TLampe and TVersuch: the component's colour
// (also used to tell components apart under the mouse) and its mean projected depth, by which the
// drawing decides what stands in front.
class TBasis {
public:
    TFarbe Farbe;
    int32_t Tiefe = 0;
};
