/*
 * Counts photon hits per screen column and compares those counts with the model's distribution.
 * Eintragen adds each tick's hits to 801 column counters and a running total until Zuruecksetzen
 * clears both. Klassen reads the counters through Spalte and the probabilities through
 * TVariablen::VerteilungBei.
 */
#include "model/Trefferhistogramm.h"

#include <algorithm>

namespace laser {

void TTrefferhistogramm::Zuruecksetzen() {
    spalten_.fill(0);
    treffer_ = 0;
}

void TTrefferhistogramm::Eintragen(const std::vector<TTrefferort>& treffer) {
    for (const TTrefferort& t : treffer) {
        // Hits outside the 801 columns are skipped and left out of the total too, so the h_k still
        // sum to 1.
        if (t.x < 0 || t.x >= SchirmBreite) continue;
        ++spalten_[std::size_t(t.x)];
        ++treffer_;
    }
}

long long TTrefferhistogramm::Spalte(int i) const {
    if (i < -Halbbreite || i > Halbbreite) return 0;
    return spalten_[std::size_t(i + Halbbreite)];
}

std::vector<TKlasse> TTrefferhistogramm::Klassen(const TVariablen& v, int breite) const {
    breite = std::max(breite, 1);
    // Class k covers the columns k * breite - links .. k * breite - links + breite - 1, so that
    // class 0 is centred on column 0 (for an even width one column more lies left of it).
    const int links = breite / 2;
    // With breite 9: links 4, kMin = -(404 / 9) = -44 and kMax = 404 / 9 = 44, giving 89 classes
    // from -400..-392 to 392..400.
    const int kMin = -((Halbbreite - links + breite - 1) / breite);
    const int kMax = (Halbbreite + links) / breite;
    // Guards the division in mitteCm against a zero or negative PixelJeCm.
    const int pixelJeCm = std::max(v.PixelJeCm, 1);
    std::vector<TKlasse> klassen;
    klassen.reserve(std::size_t(kMax - kMin + 1));
    for (int k = kMin; k <= kMax; ++k) {
        TKlasse c;
        c.ersteSpalte = std::max(k * breite - links, -Halbbreite);
        c.letzteSpalte = std::min(k * breite - links + breite - 1, Halbbreite);
        // A class cut entirely away by the screen's edges is dropped.
        if (c.ersteSpalte > c.letzteSpalte) continue;
        for (int i = c.ersteSpalte; i <= c.letzteSpalte; ++i) {
            c.treffer += Spalte(i);
            c.wahrscheinlichkeit += v.VerteilungBei(i);
        }
        c.mitteCm = 0.5 * (c.ersteSpalte + c.letzteSpalte) / pixelJeCm;
        // With no hits yet, every h_k stays 0 instead of dividing by zero.
        c.haeufigkeit = treffer_ > 0 ? double(c.treffer) / double(treffer_) : 0.0;
        klassen.push_back(c);
    }
    return klassen;
}

} // namespace laser
