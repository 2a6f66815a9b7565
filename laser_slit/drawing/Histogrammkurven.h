#pragma once
// The two curves of the hit histogram graph, as point lists for a chart: the relative frequency
// of the recorded hits per class as a step outline, and the probability of each class at its
// centre. Both are shares of 1 per class (TTrefferhistogramm), so they lie on one axis and meet
// when enough photons have arrived. Positions in centimetres on the screen.

#include "model/Trefferhistogramm.h"

#include <QList>
#include <QPointF>

#include <vector>

namespace laser {

struct THistogrammkurven {
    // From the left edge of the first class at 0, along the top of every class (its left and
    // right edge at h_k), down to 0 at the right edge of the last class.
    QList<QPointF> treffer;
    // (centre of class k, p_k) for every class.
    QList<QPointF> verteilung;
    double linksCm = 0;     // left edge of the first class
    double rechtsCm = 0;    // right edge of the last class
    double hoechstwert = 0; // largest value of both curves
    long long trefferzahl = 0;
};

// Edges of a class lie half a column outside its first and last column.
THistogrammkurven Histogrammkurven(const std::vector<TKlasse>& klassen, int pixelJeCm,
                                   long long trefferzahl);

} // namespace laser
