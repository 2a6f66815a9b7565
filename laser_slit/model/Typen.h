#pragma once
// Types of the laser double slit: screen geometry, colours and the level record.

#include <array>
#include <string_view>

namespace laser {

// The simulated screen: 801 columns addressed by a signed index i = -400 .. 400 (pixel column
// x = i + 400) and 230 rows y = 0 (top) .. 229.
inline constexpr int Halbbreite = 400;
inline constexpr int SchirmBreite = 2 * Halbbreite + 1;
inline constexpr int SchirmHoehe = 230;

// A colour as red, green and blue components 0..255.
struct TFarbe {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const TFarbe&, const TFarbe&) = default;
};

inline constexpr TFarbe Schwarz{0, 0, 0};
inline constexpr TFarbe Gelb{255, 255, 0};

// The five kinds of intensity level.
//   1 single photon spots that glow for the ring length
//   2 dimmed hits: constant brightness plus a part proportional to the local intensity
//   3 speckled continuous pattern
//   4 smooth pattern, amplifiable
//   5 full power, smooth and fixed
//
// One record holds the fields of every kind; a level uses those of its Typ. Arrays indexed by the
// amplification position have 7 entries so that index v is position v (1..6); position 1 of Typ
// 1-3 means that nothing is visible and is unused in those arrays.
struct TIntDef {
    std::string_view Name;
    int Typ = 0;
    // Typ 1 and 2
    int Teilchenzahl = 0;                    // particles per second
    int Intervall = 0;                       // timer interval in ms (Typ 1-3)
    int ProSchub = 0;                        // Typ 1: spots per batch; Typ 2: hit pixels per tick
    int TakteJeSchub = 0;                    // Typ 1: ticks between batches
    std::array<int, 7> Bildzahl{};           // ring length per position (Typ 1, 2)
    std::array<int, 7> Fleckform{};          // spot shape code per position (Typ 1)
    std::array<double, 7> Helligkeit{};      // brightness per position (Typ 1, 3, 4)
    double Gewicht = 0;                      // Typ 2: weight of the intensity-dependent part
    std::array<double, 7> Grundhelligkeit{}; // Typ 2
    std::array<double, 7> Anteil{};          // Typ 2
    // Typ 3-5
    std::string_view LeistungText;
    std::string_view EnergieText;
    double Leistung = 0; // W
    // Typ 3
    double Trefferwahrscheinlichkeit = 0;
    double Abdunklung = 0;
    double Basis = 0;
    int Faktor = 0;
    int Schwelle = 0;
};

} // namespace laser
