#pragma once
// The optical bench: a long box on a foot with eleven cross marks and distance labels.

#include "model/Basis.h"

#include <array>
#include <string>

class TLaboraufbau;

class TBank : public TBasis {
public:
    explicit TBank(TLaboraufbau& aufbau);

    static constexpr int Punktzahl = 30;
    // 0..3 top face, 4..7 foot, 8 + 2k and 9 + 2k the cross mark k = 0..10 at bench position
    // -400 + 100 k (lateral -18 and +18).
    std::array<TPunkt3, Punktzahl> Ecken{};
    std::array<TBildpunkt, Punktzahl> Bild{};
    std::array<int32_t, Punktzahl> Tiefen{};

    void Projizieren();

    // Distance labels at the cross marks 1..10.
    std::string Beschriftungstext(int k) const;
    // Whether the labels are drawn at all (not when the bench is seen nearly end-on).
    bool Beschriftung_zeigen() const;
    // Picture point of label k: the mark's end at lateral -18 when |Drehwinkel_z| >= 90, else +18.
    TBildpunkt Beschriftungspunkt(int k) const;
    // Angle in degrees of the bench's long edge in the picture (90 when vertical).
    double Beschriftungswinkel() const;
    // Font size before the screen factor: sqrt(picture length of the top diagonal) * 0.5.
    double Beschriftungsgroesse() const;

private:
    TLaboraufbau& A;
};
