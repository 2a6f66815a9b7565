/*
 * Converts the histogram classes into chart point lists: a step outline of recorded frequencies
 * that starts and ends on 0, and one probability point per class centre. It also gives the outer
 * edges in centimetres and the largest value of both curves for the axis.
 */
#include "drawing/Histogrammkurven.h"

#include <algorithm>

namespace laser {

THistogrammkurven Histogrammkurven(const std::vector<TKlasse>& klassen, int pixelJeCm,
                                   long long trefferzahl) {
    THistogrammkurven k;
    k.trefferzahl = trefferzahl;
    // No classes: empty lists, edges and maximum at 0, with only the hit count set.
    if (klassen.empty()) return k;
    // A pixelJeCm below 1 is taken as 1, so the edge division never divides by zero or by a
    // negative number.
    const double p = std::max(pixelJeCm, 1);
    // At 20 px/cm, a class over columns 10..19 has edges at 9.5 / 20 = 0.475 cm and 19.5 / 20 =
    // 0.975 cm.
    auto links = [p](const TKlasse& c) { return (c.ersteSpalte - 0.5) / p; };
    auto rechts = [p](const TKlasse& c) { return (c.letzteSpalte + 0.5) / p; };
    k.linksCm = links(klassen.front());
    k.rechtsCm = rechts(klassen.back());
    // Two points per class plus the two ground points at the outer edges.
    k.treffer.reserve(qsizetype(2 * klassen.size() + 2));
    k.verteilung.reserve(qsizetype(klassen.size()));
    k.treffer.append(QPointF(k.linksCm, 0.0));
    for (const TKlasse& c : klassen) {
        k.treffer.append(QPointF(links(c), c.haeufigkeit));
        k.treffer.append(QPointF(rechts(c), c.haeufigkeit));
        k.verteilung.append(QPointF(c.mitteCm, c.wahrscheinlichkeit));
        k.hoechstwert = std::max({k.hoechstwert, c.haeufigkeit, c.wahrscheinlichkeit});
    }
    k.treffer.append(QPointF(k.rechtsCm, 0.0));
    return k;
}

} // namespace laser
