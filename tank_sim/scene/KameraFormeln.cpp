/*
 * Converts a camera position around the origin to spherical coordinates, changes azimuth,
 * elevation or distance from mouse input, and turns the result back into a position and up vector.
 * The camera-ride functions give the goal, the viewing direction and the stepped position for ride
 * parameter s. All mouse rules compute in double precision and return floats.
 */
#include "scene/KameraFormeln.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

struct TKugel {
    double d, phi, theta;
};

// Distance from the origin in double precision; 0.0001 at the origin so it can divide.
double Abstand(const QVector3D& p) {
    const double d =
        std::sqrt(double(p.x()) * p.x() + double(p.y()) * p.y() + double(p.z()) * p.z());
    // A camera exactly at the origin would make the elevation's p_z/d undefined, so 0.0001 keeps
    // the division finite.
    return d == 0.0 ? 0.0001 : d;
}

TKugel Kugelkoordinaten(const QVector3D& p) {
    const double d = Abstand(p);
    double phi = std::atan2(double(p.y()), double(p.x()));
    // atan2 gives φ in −π..π; shifting negative values by 2π puts φ in 0..2π.
    if (phi < 0.0) phi += 2.0 * Pi;
    double s = double(p.z()) / d;
    // Rounding can push p_z/d just past ±1, where asin has no real value.
    if (s > 1.0) s = 1.0;
    if (s < -1.0) s = -1.0;
    return {d, phi, std::asin(s)};
}

TKameraPlatzierung Platzieren(double d, double phi, double theta) {
    // Negative elevations come back as 0.01 and elevations above 1.570796 come back as 1.560796,
    // which gives the range stated in the header.
    if (theta < 0.0) theta = 0.01;
    if (theta > 1.570796) theta = 1.560796;
    const double c = std::cos(theta);
    TKameraPlatzierung k;
    k.Position = QVector3D(float(d * c * std::cos(phi)), float(d * c * std::sin(phi)),
                           float(d * std::sin(theta)));
    k.Oben = QVector3D(float(-std::cos(phi)), float(-std::sin(phi)), float(std::sin(theta)));
    return k;
}

} // namespace

TKameraPlatzierung RechtsZiehen(const QVector3D& p, int rechtsX, int rechtsY, int x, int y) {
    TKugel k = Kugelkoordinaten(p);
    k.phi += (rechtsX - x) * Pi / 180.0;
    k.theta += (rechtsY - y) * Pi / 180.0;
    return Platzieren(k.d, k.phi, k.theta);
}

TKameraPlatzierung RechtsDruecken(const QVector3D& p, int rechtsY, int y) {
    TKugel k = Kugelkoordinaten(p);
    k.phi += (rechtsY - y) * Pi / 180.0;
    return Platzieren(k.d, k.phi, k.theta);
}

QVector3D Mausrad(const QVector3D& p, int delta, bool linkeTaste) {
    const double d = Abstand(p);
    double l = delta / 3000.0;
    if (linkeTaste) l *= 10.0;
    if ((1.0 + l) * d < 0.01) l = 0.01 / d - 1.0;
    // The move is additive (|p| + l), so the rule above alone lets the camera run through the
    // origin when it is closer than 1; keep it in front of the target instead.
    if (d + l < 0.01) l = 0.01 - d;
    // f = l/|p| scales p itself, so the new distance is |p| + l. Example: with |p| = 0.5 and delta
    // = −1500, l = −0.5; the first rule keeps it and the second lowers it to −0.49, leaving the
    // camera 0.01 from the origin.
    const double f = l / d;
    return QVector3D(float(p.x() + p.x() * f), float(p.y() + p.y() * f), float(p.z() + p.z() * f));
}

QVector3D KamerafahrtZiel(float s) {
    return QVector3D(20.0f * std::sin(0.0785398f * s), 20.0f * std::cos(0.08267347368f * s),
                     5.0f * std::sin(0.03902598758f * s) + 0.3f);
}

QVector3D KamerafahrtRichtung(float s) {
    // Each component is the derivative with respect to s of the matching component of
    // KamerafahrtZiel, so the returned unit vector is the tangent of the ride path.
    QVector3D t(1.570796f * std::cos(0.0785398f * s), -1.6534694737f * std::sin(0.08267347368f * s),
                5.0f * std::cos(0.03902598758f * s) * 2.0f * 3.141592f / 161.0f);
    return t.normalized();
}

QVector3D KamerafahrtPosition(const QVector3D& p, float s, float ds) {
    const QVector3D g = KamerafahrtZiel(s);
    const QVector3D weg = g - p;
    const float laenge = weg.length();
    const float schritt = 0.8f * ds;
    // A goal within one step, including p already on it, is reached exactly; a non-positive step
    // leaves p unchanged.
    if (laenge <= schritt || laenge == 0.0f) return g;
    if (schritt <= 0.0f) return p;
    return p + weg * (schritt / laenge);
}
