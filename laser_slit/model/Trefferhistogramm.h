#pragma once
// TTrefferhistogramm: the recorded hits counted per screen column, and their comparison with the
// probability distribution.
//
// The screen's 801 columns are grouped into classes of `breite` neighbouring columns, the middle
// class centred on column 0 so that the pattern's symmetry survives. For each class the graph
// compares two numbers of the same kind:
//
//     relative frequency  h_k = (hits in class k) / (all hits)
//     probability         p_k = sum of Verteilung[i] over the columns i of class k
//
// Both sum to 1 over all classes, so with many hits h_k approaches p_k. Positions are given in
// centimetres on the screen (column i lies at i / PixelJeCm cm). Plain C++.

#include "model/LaserModell.h"

#include <array>
#include <vector>

namespace laser {

// One class of the histogram.
struct TKlasse {
    int ersteSpalte = 0;  // signed column index of its first column, -400..400
    int letzteSpalte = 0; // ... and of its last
    double mitteCm = 0;   // centre of the class on the screen, cm
    long long treffer = 0;
    double haeufigkeit = 0;        // h_k, 0 while there is no hit at all
    double wahrscheinlichkeit = 0; // p_k
};

class TTrefferhistogramm {
public:
    // Classes of this many columns unless asked otherwise: 801 = 9 * 89, so 89 equal classes.
    static constexpr int StandardBreite = 9;

    void Zuruecksetzen();
    // Counts the columns of the hits of one tick (TLaserModell::TaktTreffer).
    void Eintragen(const std::vector<TTrefferort>& treffer);

    long long Treffer() const { return treffer_; }
    // Hits in signed column i (-400..400); 0 outside.
    long long Spalte(int i) const;

    // The classes of `breite` columns (at least 1), from the left edge to the right. The middle
    // class is centred on column 0; the outermost classes are cut at the screen's edges, and
    // p_k then covers exactly the columns the class keeps.
    std::vector<TKlasse> Klassen(const TVariablen& v, int breite = StandardBreite) const;

private:
    std::array<long long, SchirmBreite> spalten_{};
    long long treffer_ = 0;
};

} // namespace laser
