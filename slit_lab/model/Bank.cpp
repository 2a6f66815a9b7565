/*
 * Builds the bench's thirty scene points once and projects them through the laboratory's Tlabor.
 * The label methods take their text, visibility, anchor, angle and size from the projected points
 * and the view angles. Projizieren must run before them, because they read Bild.
 */
#include "model/Bank.h"

#include "model/Laboraufbau.h"

#include <cmath>
#include <cstdlib>

TBank::TBank(TLaboraufbau& aufbau) : A(aufbau) {
    Farbe = {128, 128, 128};
    Ecken[0] = {-400, 18, -205};
    Ecken[1] = {-400, -18, -205};
    Ecken[2] = {650, -18, -205};
    Ecken[3] = {650, 18, -205};
    Ecken[4] = {-400, 50, -255};
    Ecken[5] = {-400, -50, -255};
    Ecken[6] = {650, -50, -255};
    Ecken[7] = {650, 50, -255};
    for (int k = 0; k <= 10; ++k) {
        const auto z = static_cast<int16_t>(-400 + 100 * k);
        Ecken[8 + 2 * k] = {z, -18, -205};
        Ecken[9 + 2 * k] = {z, 18, -205};
    }
}

void TBank::Projizieren() {
    A.Labor.Punkte_projizieren(Ecken, Bild, Tiefen);
    // Only the box and foot (points 0..7) set the depth; the cross marks do not.
    Tiefe = Tlabor::Mittlere_Tiefe(Tiefen.data(), 0, 7);
}

std::string TBank::Beschriftungstext(int k) const {
    if (k < 1 || k > 10) return {};
    if (A.Quelle.Quantenobjekt) {
        // Quantum objects: one mark every 0.5 m.
        static const char* const meter[10] = {"0,5 m", "1 m",   "1,5 m", "2 m",   "2,5 m",
                                              "3 m",   "3,5 m", "4 m",   "4,5 m", "5 m"};
        return meter[k - 1];
    }
    // Other sources mark 5 cm per step: k = 3 gives "15 cm".
    return std::to_string(5 * k) + " cm";
}

bool TBank::Beschriftung_zeigen() const {
    const int az = std::abs(A.Labor.Drehwinkel_z);
    const int ax = std::abs(A.Labor.Drehwinkel_x);
    if (A.Quelle.Quantenobjekt) return !(az >= 80 && az <= 100 && ax < 6);
    return !(az >= 70 && az <= 110 && ax <= 10);
}

TBildpunkt TBank::Beschriftungspunkt(int k) const {
    if (k < 0 || k > 10) return {};
    return std::abs(A.Labor.Drehwinkel_z) >= 90 ? Bild[8 + 2 * k] : Bild[9 + 2 * k];
}

double TBank::Beschriftungswinkel() const {
    // Counter-clockwise on the monitor (picture y grows downwards).
    const double dx = Bild[3].x - Bild[0].x;
    const double dy = Bild[3].y - Bild[0].y;
    if (dx == 0) return 90.0;
    // 57.29... is degrees per radian. The sign is flipped because picture y grows downwards, so dx
    // 100 and dy -100 give 45.
    return -std::atan(dy / dx) * 57.29577951308232;
}

double TBank::Beschriftungsgroesse() const {
    const double dx = Bild[2].x - Bild[0].x;
    const double dy = Bild[2].y - Bild[0].y;
    // Half the square root of the diagonal's length: a 400-pixel diagonal gives 20 * 0.5 = 10.
    return std::sqrt(std::sqrt(dx * dx + dy * dy)) * 0.5;
}
