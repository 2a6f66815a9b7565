#pragma once
// The aperture: a plate with two slits of adjustable width and distance.

#include "model/Basis.h"

#include <array>
#include <string>

class TLaboraufbau;

class Tblende : public TBasis {
public:
    explicit Tblende(TLaboraufbau& aufbau);

    int32_t Spaltbreite = 600;  // aperture units
    int32_t Spaltabstand = 700; // between the slit centres, aperture units
    int32_t Abstand_max = 2000, Abstand_min = 100;
    int32_t Breite_max = 1000, Breite_min = 100;
    int32_t Breite_klein = 1, Breite_gross = 100;
    int32_t Abstand_klein = 1, Abstand_gross = 100;
    int32_t Einheitsfaktor = 1000000000; // aperture units per metre
    std::string Einheit = " nm";
    float Zeichenmassstab = 0.015f; // scene units per aperture unit
    bool Spalt1_offen = true;       // slit 1: positive lateral side
    bool Spalt2_offen = true;       // slit 2: negative lateral side

    // Slit edges in scene units (set by Spalte_setzen): slit 1 spans Innen..Aussen, slit 2
    // -Aussen..-Innen.
    int32_t Innen = 1;
    int32_t Aussen = 10;

    static constexpr int Punktzahl = 14;
    // 0..3 plate corners, 4..8 slit 1 outline, 9..13 slit 2 outline (all at bench position 300).
    std::array<TPunkt3, Punktzahl> Ecken{};
    std::array<TBildpunkt, Punktzahl> Bild{};
    std::array<int32_t, Punktzahl> Tiefen{};

    // Zeichenmassstab := 30 / max(Breite_max, Abstand_max).
    void Massstab_setzen();
    // Slit edges into Innen/Aussen and vertices 4..13.
    void Spalte_setzen();
    // Project vertices von..bis (0..13 after a view change) and fix up the picture outline.
    void Projizieren(int von, int bis);

    // Vertex sequence of the plate polygon with its open holes (both open: 18 points).
    int Umriss(std::array<int, 18>& folge) const;

    // The slit settings with the panel's invariants; values outside the type's range are
    // clamped. Only the fields change (callers recompute and redraw).
    void Spaltbreite_setzen(int32_t breite);   // raises the distance to the width if needed
    void Spaltabstand_setzen(int32_t abstand); // lowers the width to the distance if needed
    // Open or close slit k (1 or 2); closing the last open slit opens the other.
    void Spalt_setzen(int k, bool offen);

    // Whether a particle crossing the aperture plane at lateral xa passes an open slit.
    bool Durchlass(int32_t xa) const;

private:
    TLaboraufbau& A;
};
