#include "scene/Kamera.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265358979f;
}

QVector3D TKamera::Blickrichtung() const {
    QVector3D d = ZielGesetzt ? Ziel - Position : Richtung;
    if (d.lengthSquared() < 1e-12f) d = QVector3D(0.0f, 1.0f, 0.0f);
    return d.normalized();
}

void TKamera::UmZielBewegen(float nickenGrad, float drehenGrad) {
    if (!ZielGesetzt) return;
    const QVector3D versatz = Position - Ziel;
    const float abstand = versatz.length();
    if (abstand < 1e-6f) return;
    const QVector3D n = versatz / abstand;
    QVector3D oben = Oben.lengthSquared() > 1e-12f ? Oben.normalized() : QVector3D(0, 0, 1);

    // Component of the camera offset perpendicular to the up vector: the pitch rotates the
    // up vector towards it. On the pole any horizontal axis will do.
    QVector3D quer = n - oben * QVector3D::dotProduct(oben, n);
    if (quer.lengthSquared() < 1e-10f) {
        quer = QVector3D::crossProduct(oben, QVector3D(1, 0, 0));
        if (quer.lengthSquared() < 1e-10f) quer = QVector3D::crossProduct(oben, QVector3D(0, 1, 0));
    }
    quer.normalize();

    float winkel = std::acos(std::clamp(QVector3D::dotProduct(oben, n), -1.0f, 1.0f));
    winkel = std::clamp(winkel + nickenGrad * Pi / 180.0f, 0.025f, Pi - 0.025f);
    QVector3D neu = oben * std::cos(winkel) + quer * std::sin(winkel);

    // Turn about the up axis (Rodrigues; the axis is perpendicular to `quer`).
    const float t = drehenGrad * Pi / 180.0f;
    const QVector3D senkrecht = QVector3D::crossProduct(oben, neu);
    neu = neu * std::cos(t) + senkrecht * std::sin(t) +
          oben * (QVector3D::dotProduct(oben, neu) * (1.0f - std::cos(t)));

    Position = Ziel + neu * abstand;
    Richtung = (Ziel - Position).normalized();
}

QMatrix4x4 TKamera::Ansichtsmatrix() const {
    const QVector3D d = Blickrichtung();
    QVector3D oben = Oben;
    // An up vector parallel to the viewing direction leaves the view undefined; take the
    // nearest axis that is not.
    if (QVector3D::crossProduct(d, oben).lengthSquared() < 1e-8f) {
        oben = std::fabs(d.z()) < 0.9f ? QVector3D(0, 0, 1) : QVector3D(0, 1, 0);
    }
    QMatrix4x4 m;
    m.lookAt(Position, Position + d, oben);
    return m;
}

QMatrix4x4 TKamera::Projektionsmatrix(int breite, int hoehe) const {
    const float seitenverhaeltnis =
        hoehe > 0 ? static_cast<float>(std::max(breite, 1)) / static_cast<float>(hoehe) : 1.0f;
    const float f = FocalLength > 0.001f ? FocalLength : 0.001f;
    const float oeffnung = 2.0f * std::atan(25.0f / f) * 180.0f / Pi;
    QMatrix4x4 m;
    m.perspective(oeffnung, seitenverhaeltnis, NearPlane, DepthOfView);
    return m;
}
