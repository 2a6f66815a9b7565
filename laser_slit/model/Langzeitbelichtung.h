#pragma once
// TLangzeitbelichtung: the long exposure of the screen ("Langzeitbelichtung").
//
// At the lowest powers a photon's spot glows for about a second and vanishes, too few at a time
// for the double-slit pattern to show. The long exposure keeps every hit instead, like a
// photographic plate: each pixel counts the spots that covered it, and its brightness grows with
// its count relative to the most-hit pixel,
//
//     f(n) = 0 for n = 0,    f(n) = 0.35 + 0.65 n / n_max otherwise,
//
// so a single hit stays visible and the fringes build up as the counts grow. The picture is the
// laser colour scaled by f (SkaliereFarbe). Plain C++, fed by the window with the hits of each
// tick (TLaserModell::TaktTreffer).

#include "model/Bild.h"
#include "model/LaserModell.h"

#include <cstdint>
#include <vector>

namespace laser {

class TLangzeitbelichtung {
public:
    // Brightness of the first hit on a pixel; the most-hit pixel has 1.
    static constexpr double Grundhelligkeit = 0.35;

    TLangzeitbelichtung();

    // All counts back to 0: a black picture and no photon.
    void Zuruecksetzen();

    // The hits of one tick, each as a spot of shape code `fleckform` around its anchor, exactly
    // the pixels ZeichnePhotonen lights (1 a pixel, 2 a 2 x 2 square, odd 5..15 a circle; other
    // codes draw nothing but the photon is counted).
    void Eintragen(const std::vector<TTrefferort>& treffer, int fleckform);

    // Photons recorded since the last Zuruecksetzen.
    long long Photonen() const { return photonen_; }
    // Spots that covered pixel (x, y); 0 outside the screen.
    std::uint32_t Anzahl(int x, int y) const;
    // The highest count of any pixel.
    std::uint32_t Hoechstzahl() const { return hoechstzahl_; }

    // f(n) above for the highest count `hoechstzahl`.
    static double Helligkeit(std::uint32_t n, std::uint32_t hoechstzahl);

    // The exposed picture in `farbe` (the laser colour) into `bild`, every pixel written.
    void Zeichnen(TBild& bild, TFarbe farbe);

private:
    // Offsets (dx, dy) of the pixels of one spot relative to its anchor, for form_.
    void FormBereitstellen(int fleckform);

    std::vector<std::uint32_t> anzahl_; // per pixel, offset y * 801 + x
    long long photonen_ = 0;
    std::uint32_t hoechstzahl_ = 0;
    int form_ = 0;
    std::vector<TTrefferort> fleck_;
    std::vector<std::uint32_t> stufen_; // pixel value per count, rebuilt by Zeichnen
};

} // namespace laser
