#pragma once
// TBild: one 801 x 230 picture of the simulated screen.
//
// Pixels are 32-bit words 0xffRRGGBB, row after row without padding (801 words per row). Bitwise
// OR of two pixels therefore ORs their colour components and keeps the constant top byte, and the
// memory is laid out exactly like QImage::Format_RGB32, so the drawing layer shows a TBild without
// converting it.

#include "model/Typen.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace laser {

// TBildspeicher: one block of memory for many pictures. The model needs 80 of them (59 MB);
// taking them as one block, aligned for large pages, makes creating the model cheap: the first
// touch of each 4 KB page is what costs time, not the filling.
class TBildspeicher {
public:
    explicit TBildspeicher(std::size_t bilder);
    std::uint32_t* Bild(std::size_t nummer) const;
    std::size_t Anzahl() const { return anzahl_; }

private:
    struct TFreigabe {
        void operator()(std::uint32_t* p) const;
    };
    std::size_t anzahl_;
    std::unique_ptr<std::uint32_t[], TFreigabe> block_;
};

class TBild {
public:
    static constexpr int Breite = SchirmBreite;
    static constexpr int Hoehe = SchirmHoehe;
    static constexpr int Pixelzahl = Breite * Hoehe;

    // A black picture with memory of its own.
    TBild();
    // A black picture in memory of a TBildspeicher (Pixelzahl words), which must outlive it.
    explicit TBild(std::uint32_t* speicher);
    TBild(const TBild&) = delete;
    TBild& operator=(const TBild&) = delete;
    TBild(TBild&&) noexcept = default;

    static constexpr std::uint32_t Pixelwert(TFarbe f) {
        return 0xff000000u | (std::uint32_t(f.r & 0xff) << 16) | (std::uint32_t(f.g & 0xff) << 8) |
               std::uint32_t(f.b & 0xff);
    }
    static constexpr TFarbe FarbeVon(std::uint32_t p) {
        return TFarbe{int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }

    void Fuellen(TFarbe f);
    void Schwarz() { Fuellen(laser::Schwarz); }

    // Pixel access; x = 0..800, y = 0..229. Pixel() and SetzePixel() check the range: writes
    // outside are dropped, reads outside give black.
    TFarbe Pixel(int x, int y) const;
    void SetzePixel(int x, int y, TFarbe f);
    // Unchecked access for the hot loops.
    std::uint32_t& Wert(int x, int y) { return daten_[std::size_t(y) * Breite + std::size_t(x)]; }
    std::uint32_t Wert(int x, int y) const {
        return daten_[std::size_t(y) * Breite + std::size_t(x)];
    }

    // Filled rectangle with the corners (x1, y1) included and (x2, y2) excluded, clipped.
    void Rechteck(int x1, int y1, int x2, int y2, TFarbe f);
    // Filled ellipse in the box (x1, y1) - (x2, y2), right and bottom edge excluded: a pixel is
    // set when its centre lies inside the ellipse inscribed in the box. Clipped.
    void Ellipse(int x1, int y1, int x2, int y2, TFarbe f);

    // This = quelle (copy) and this |= quelle (bitwise OR of every pixel).
    void Kopieren(const TBild& quelle);
    void Oder(const TBild& quelle);

    const std::uint32_t* Daten() const { return daten_; }
    std::uint32_t* Daten() { return daten_; }
    static constexpr int BytesJeZeile = Breite * 4;

    friend bool operator==(const TBild& a, const TBild& b);

private:
    std::vector<std::uint32_t> eigen_; // empty when the memory belongs to a TBildspeicher
    std::uint32_t* daten_;
};

} // namespace laser
