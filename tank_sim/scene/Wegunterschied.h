#pragma once

#include <QVector2D>

#include <vector>

// Nodes of the path from a point exciter N to an observation point P (scene units, in the
// water plane), given J, the distance from P to the nearest point exciter:
// Q = |P − N|, S = Q·skalaX rounded, V = trunc(J/Q·S) (S + 1 if that equals S).
// Nodes k = 0..S lie at the fraction k/S of the way from N to P; those up to and including
// node V are white. Right after node V an extra node at the fraction J/Q is inserted; it and
// all later nodes are red, so the red part has the length of the exciter's path difference.
// An exciter on the observation point (Q = 0) has no path: the list stays empty. A path
// shorter than half a grid constant still gets its two end nodes (S at least 1).
struct TWegKnoten {
    float Anteil = 0.0f; // 0 at the exciter, 1 at the observation point
    bool Rot = false;
};
void WegunterschiedKnoten(QVector2D exciter, QVector2D punkt, float j, float skalaX,
                          std::vector<TWegKnoten>& knoten);
