#pragma once
// TVariablen: the parameters, the derived state and the image buffers of the laser double slit.
//
// Plain fields, as the windows read and write them; the operations of TLaserModell keep the
// derived part consistent. Every real-to-integer conversion in this program truncates.

#include "model/Bild.h"
#include "model/Typen.h"

#include <array>
#include <string>
#include <vector>

namespace laser {

struct TVariablen {
    TVariablen();
    TVariablen(const TVariablen&) = delete;
    TVariablen& operator=(const TVariablen&) = delete;

    // The start values of the parameters below, level 17 (one watt) and amplification
    // position 1: at construction and when the program starts.
    void Startwerte();

    // --- Parameters (set by the parameter dialog; start values in Startwerte) ---
    int Spaltabstand;  // distance d of the slit centres, um (30..80)
    int Spaltbreite;   // width b of each slit, um (2..10)
    int Schirmabstand; // distance L from the slits to the screen, cm (200..1000)
    int Wellenlaenge;  // lambda, nm (632, 515 or 442)
    TFarbe Laserfarbe;
    int PixelJeCm;                // screen pixels per centimetre (25..75)
    int PixelJeCmEinsZuEins = 37; // pixels per centimetre of the monitor, trunc(dpi / 2.54)
    int Stufe;                    // intensity level 1..17
    int Verstaerkung;             // amplification position 1..6

    // Decimal separator of the power texts (UTF-8); the window sets the user's locale's one.
    std::string Dezimaltrenner = ".";

    // --- Distribution and sampling table (BerechneVerteilung) ---
    // Probability that a photon lands in column i, stored at index i + 400; sums to 1.
    std::array<double, SchirmBreite> Verteilung{};
    // 1 / sum of the relative intensities: Verteilung[i] / Norm = I(i) with I(0) = 1.
    double Norm = 1;
    // Column indices -400..400, each repeated trunc(Verteilung * 100000) times, ascending.
    std::vector<int> Trefferliste;
    int Listenlaenge = 0;

    // --- Ring state of the tick animation (StufeEinrichten, Takt) ---
    int Ringindex = 0;   // ring buffer renewed at the next tick
    int Ringlaenge = 0;  // ring buffers in use (at most 12)
    int Taktzaehler = 0; // ticks since the last batch of photons
    int ProSchub = 0;
    int TakteJeSchub = 1;
    int Fleckform = 1;
    TFarbe Fleckfarbe{};

    // --- Image buffers, 801 x 230, all black at the start ---
    static constexpr int RingGroesse = 25;
    static constexpr int VorratZeilen = 5;   // amplification positions 2..6
    static constexpr int VorratSpalten = 10; // frames per position
    static constexpr int Bilderzahl = RingGroesse + VorratZeilen * VorratSpalten + 5;

private:
    TBildspeicher speicher_{Bilderzahl}; // memory of all buffers below; declared first

public:
    // Ring and Vorrat are written only by TLaserModell, which keeps a list of the pixels drawn
    // into each of them.
    std::array<TBild, RingGroesse> Ring;
    std::array<std::array<TBild, VorratSpalten>, VorratZeilen> Vorrat;
    TBild Summenbild; // OR of the ring buffers in use
    TBild Rauschbild; // speckled copy of Farbbild
    TBild Farbbild;   // continuous colour picture of the distribution
    TBild Kurvenbild; // distribution curve, yellow on black; written only by BerechneVerteilung
    TBild Schirmbild; // the picture shown on the screen

    // Verteilung and I(i) by signed column index -400..400.
    double VerteilungBei(int i) const { return Verteilung[std::size_t(i + Halbbreite)]; }
    double RelativeIntensitaet(int i) const { return VerteilungBei(i) / Norm; }
};

} // namespace laser
