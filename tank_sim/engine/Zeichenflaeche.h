#pragma once
// The drawing surface of the design view as the engine sees it.
//
// The engine is plain C++; the design window implements this interface with QPainter on a
// QImage (and keeps the saved background picture there), tests implement it with a
// recording fake. Every call carries its complete pen and fill, so an implementation needs
// no drawing state of its own.
//
// Coordinates are pixels of the view, x to the right, y downwards. Rectangles follow the
// classic canvas convention: (links, oben) is the first pixel inside, (rechts, unten) the
// first pixel outside the figure. Lines exclude their end point.

#include <cstdint>
#include <optional>

struct TFarbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const TFarbe&, const TFarbe&) = default;
};

namespace Farben {
inline constexpr TFarbe Weiss{255, 255, 255};
inline constexpr TFarbe Schwarz{0, 0, 0};
inline constexpr TFarbe Blau{0, 0, 255};
inline constexpr TFarbe Rot{255, 0, 0};
inline constexpr TFarbe Hellgruen{0, 255, 0};
inline constexpr TFarbe Gruen{0, 128, 0};
inline constexpr TFarbe Grau{128, 128, 128};
inline constexpr TFarbe Lila{128, 0, 128};
} // namespace Farben

// A pixel rectangle. For canvas calls the right and bottom edges are exclusive; the handle
// rectangles `Griffe` of the tank objects use the same four numbers with inclusive bounds
// in their hit test.
struct TRechteck {
    int links = -1, oben = -1, rechts = -1, unten = -1;
    friend bool operator==(const TRechteck&, const TRechteck&) = default;
    // (-1, -1, -1, -1) marks a handle that is not set.
    bool gesetzt() const { return !(links == -1 && oben == -1 && rechts == -1 && unten == -1); }
    bool enthaelt(int x, int y) const {
        return x >= links && x <= rechts && y >= oben && y <= unten;
    }
};

// Pen for lines and outlines; always solid and in copy mode. Width in pixels.
struct TStift {
    TFarbe farbe;
    int breite = 1;
    friend bool operator==(const TStift&, const TStift&) = default;
};

class TZeichenflaeche {
public:
    virtual ~TZeichenflaeche() = default;

    // Size of the view in pixels.
    virtual int Breite() const = 0;
    virtual int Hoehe() const = 0;

    // Fills r with a solid colour, no outline.
    virtual void Fuellen(const TRechteck& r, TFarbe farbe) = 0;
    // Straight line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
    virtual void Linie(int x1, int y1, int x2, int y2, const TStift& stift) = 0;
    // Rectangle outline with the pen; filled with `fuellung` when given, else left open.
    virtual void Rechteck(const TRechteck& r, const TStift& stift,
                          std::optional<TFarbe> fuellung) = 0;
    // Ellipse inscribed in r, outline with the pen, optionally filled.
    virtual void Ellipse(const TRechteck& r, const TStift& stift,
                         std::optional<TFarbe> fuellung) = 0;

    // The saved background picture (`Hintergrund`) used while an object is dragged:
    // HintergrundSichern copies the whole view into it; HintergrundKopieren copies the
    // part r of it back onto the view (clipped to the view).
    virtual void HintergrundSichern() = 0;
    virtual void HintergrundKopieren(const TRechteck& r) = 0;
};
