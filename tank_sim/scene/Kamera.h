#pragma once

#include <QMatrix4x4>
#include <QVector3D>

// The viewer's camera. Scene coordinates: x to the right, y away from the start camera, z up
// (heights of the water surface); one unit is ten grid constants with the usual sampling range.
//
// With a target (the height field's centre) the camera looks at it whatever its own direction
// says; without one (camera ride, restored free positions) it looks along `Richtung`.
class TKamera {
public:
    QVector3D Position{0.0f, -5.0f, 5.0f};
    QVector3D Richtung{0.0f, 0.70710677f, -0.70710677f};
    QVector3D Oben{0.0f, 0.0f, 1.0f};
    bool ZielGesetzt = true;
    QVector3D Ziel{0.0f, 0.0f, 0.0f};

    // Lens: focal length in units of a 50-unit high picture gate at distance 1 (50 gives a
    // vertical opening angle of 2·atan(0.5) ≈ 53°); far plane at `DepthOfView` units.
    float FocalLength = 50.0f;
    float DepthOfView = 100.0f;
    float NearPlane = 0.02f;

    // Direction the camera actually looks in (normalised).
    QVector3D Blickrichtung() const;

    // Moves the camera around its target on a sphere of unchanged radius: the angle between
    // the up vector and the line target→camera grows by `nickenGrad` degrees (kept 0.025 rad
    // away from both poles so the picture never flips), then the camera turns by `drehenGrad`
    // degrees about the up vector through the target. Without a target nothing happens.
    void UmZielBewegen(float nickenGrad, float drehenGrad);

    QMatrix4x4 Ansichtsmatrix() const;
    QMatrix4x4 Projektionsmatrix(int breite, int hoehe) const;
};
