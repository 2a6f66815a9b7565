#include "model/Blende.h"

#include "model/Laboraufbau.h"

#include <algorithm>
#include <cmath>

Tblende::Tblende(TLaboraufbau& aufbau) : A(aufbau) {
    Farbe = {32, 32, 32};
    Ecken[0] = {300, 200, 200};
    Ecken[1] = {300, -200, 200};
    Ecken[2] = {300, -200, -204};
    Ecken[3] = {300, 200, -204};
    Spalte_setzen();
}

void Tblende::Massstab_setzen() {
    // The widest possible slit pair spans 30 scene units.
    Zeichenmassstab = 30.0f / float(std::max(Breite_max, Abstand_max));
}

void Tblende::Spalte_setzen() {
    const double m = Zeichenmassstab;
    const double steg = (Spaltabstand - Spaltbreite) * m * 0.5; // half the bar between the slits
    Innen = static_cast<int32_t>(std::nearbyint(steg));
    Aussen = static_cast<int32_t>(std::nearbyint(steg + m * Spaltbreite));
    const auto i = static_cast<int16_t>(Innen), o = static_cast<int16_t>(Aussen);
    // Vertices 4 and 9 link the slit outlines to the plate's lower edge, so that the plate with
    // its two holes is one polygon.
    Ecken[4] = {300, o, -204};
    Ecken[5] = {300, o, 55};
    Ecken[6] = {300, i, 55};
    Ecken[7] = {300, i, -55};
    Ecken[8] = {300, o, -55};
    Ecken[9] = {300, static_cast<int16_t>(-i), -204};
    Ecken[10] = {300, static_cast<int16_t>(-i), 55};
    Ecken[11] = {300, static_cast<int16_t>(-o), 55};
    Ecken[12] = {300, static_cast<int16_t>(-o), -55};
    Ecken[13] = {300, static_cast<int16_t>(-i), -55};
}

void Tblende::Projizieren(int von, int bis) {
    von = std::max(von, 0);
    bis = std::min(bis, Punktzahl - 1);
    if (von <= bis) {
        const auto n = static_cast<std::size_t>(bis - von + 1);
        A.Labor.Punkte_projizieren(std::span(Ecken).subspan(von, n),
                                   std::span(Bild).subspan(von, n),
                                   std::span(Tiefen).subspan(von, n));
    }
    auto& b = Bild;
    if (A.Labor.Perspektive_vorn) {
        // Nearly level view: plate edges and slit edges exactly vertical, and slit 1 at least
        // 2 pixels wide so a narrow slit never vanishes from the picture.
        b[0].x = b[3].x;
        b[1].x = b[2].x;
        const int richtung = b[0].x >= b[1].x ? 1 : -1; // picture direction of lateral +
        if (std::abs(b[5].x - b[6].x) < 2) b[5].x = b[6].x + 2 * richtung;
        b[7].x = b[6].x;
        b[8].x = b[5].x;
        b[4].x = b[5].x;
        b[13].x = b[10].x;
        b[9].x = b[10].x;
    }
    // Slit 2 gets the picture width of slit 1, so the two slits look alike whatever rounding.
    b[11].x = b[10].x + (b[6].x - b[5].x);
    b[12].x = b[13].x + (b[7].x - b[8].x);
    Tiefe = Tlabor::Mittlere_Tiefe(Tiefen.data(), 0, Punktzahl - 1);
}

int Tblende::Umriss(std::array<int, 18>& folge) const {
    static constexpr int beide[18] = {0, 1, 2, 4, 8, 5, 6, 7, 8, 4, 9, 13, 10, 11, 12, 13, 9, 3};
    static constexpr int eins[11] = {0, 1, 2, 4, 8, 5, 6, 7, 8, 4, 3};
    static constexpr int zwei[11] = {0, 1, 2, 9, 13, 10, 11, 12, 13, 9, 3};
    static constexpr int keiner[4] = {0, 1, 2, 3};
    const int* q = keiner;
    int n = 4;
    if (Spalt1_offen && Spalt2_offen) {
        q = beide;
        n = 18;
    } else if (Spalt1_offen) {
        q = eins;
        n = 11;
    } else if (Spalt2_offen) {
        q = zwei;
        n = 11;
    }
    std::copy(q, q + n, folge.begin());
    return n;
}

void Tblende::Spaltbreite_setzen(int32_t breite) {
    Spaltbreite = std::clamp(breite, Breite_min, Breite_max);
    if (Spaltabstand < Spaltbreite) Spaltabstand = Spaltbreite;
}

void Tblende::Spaltabstand_setzen(int32_t abstand) {
    Spaltabstand = std::clamp(abstand, Abstand_min, Abstand_max);
    if (Spaltbreite > Spaltabstand) Spaltbreite = Spaltabstand;
}

void Tblende::Spalt_setzen(int k, bool offen) {
    if (k == 1)
        Spalt1_offen = offen;
    else if (k == 2)
        Spalt2_offen = offen;
    else
        return;
    // At least one slit stays open: closing the last one opens the other.
    if (!Spalt1_offen && !Spalt2_offen) {
        if (k == 1)
            Spalt2_offen = true;
        else
            Spalt1_offen = true;
    }
}

bool Tblende::Durchlass(int32_t xa) const {
    return (Spalt1_offen && Innen <= xa && xa <= Aussen) ||
           (Spalt2_offen && -Aussen <= xa && xa <= -Innen);
}
