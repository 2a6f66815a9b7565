#include "scene/Wegunterschied.h"

#include <algorithm>
#include <cmath>

void WegunterschiedKnoten(QVector2D n, QVector2D p, float j, float skalaX,
                          std::vector<TWegKnoten>& knoten) {
    knoten.clear();
    const float q = (p - n).length();
    if (!(q > 0.0f) || !std::isfinite(q)) return;
    const int s = std::max(1, static_cast<int>(std::nearbyint(q * skalaX)));
    // J/Q·S; J at most Q for the nearest exciter, so V runs from 0 to S (then S + 1).
    const double vRoh = double(j) / double(q) * s;
    int v = vRoh >= double(s) + 1.0 ? s + 1 : static_cast<int>(std::trunc(vRoh));
    if (v == s) v = s + 1;
    for (int k = 0; k <= s; ++k) {
        knoten.push_back({float(k) / float(s), k > v});
        if (k == v) knoten.push_back({j / q, true});
    }
}
