// Camera placement: mouse drags, wheel, camera ride and moving around the target.
#include "scene/Kamera.h"
#include "scene/KameraFormeln.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Pi = 3.14159265f;

void ErwarteVektor(const QVector3D& ist, const QVector3D& soll, float tol = 1e-4f) {
    EXPECT_NEAR(ist.x(), soll.x(), tol);
    EXPECT_NEAR(ist.y(), soll.y(), tol);
    EXPECT_NEAR(ist.z(), soll.z(), tol);
}

// Start camera (0, −5, 5): d = 5√2, φ = 270°, θ = 45°.
const QVector3D Start(0.0f, -5.0f, 5.0f);
const float D = 5.0f * std::sqrt(2.0f);

struct TZiehFall {
    const char* name;
    int dx, dy; // rechtsX − x, rechtsY − y
    float phi, theta;
};

class RechtsZiehenFall : public ::testing::TestWithParam<TZiehFall> {};

TEST_P(RechtsZiehenFall, AufDerKugel) {
    const TZiehFall f = GetParam();
    const TKameraPlatzierung k = RechtsZiehen(Start, 100 + f.dx, 200 + f.dy, 100, 200);
    const float c = std::cos(f.theta);
    ErwarteVektor(k.Position, QVector3D(D * c * std::cos(f.phi), D * c * std::sin(f.phi),
                                        D * std::sin(f.theta)));
    ErwarteVektor(k.Oben, QVector3D(-std::cos(f.phi), -std::sin(f.phi), std::sin(f.theta)));
    EXPECT_NEAR(k.Position.length(), D, 1e-4f) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Faelle, RechtsZiehenFall,
                         ::testing::Values(TZiehFall{"drehen 90", 90, 0, 2 * Pi, Pi / 4},
                                           TZiehFall{"drehen -45", -45, 0, 1.25f * Pi, Pi / 4},
                                           TZiehFall{"heben 30", 0, 30, 1.5f * Pi, Pi / 4 + Pi / 6},
                                           TZiehFall{"ueber Senkrecht", 0, 60, 1.5f * Pi,
                                                     1.560796f},
                                           TZiehFall{"unter Wasser", 0, -60, 1.5f * Pi, 0.01f}));

TEST(RechtsDruecken, DrehtUmDieSenkrechteNachY) {
    // Pressing uses the vertical mouse difference for the azimuth and keeps the elevation.
    const TKameraPlatzierung k = RechtsDruecken(Start, 50, 140);
    const float phi = 1.5f * Pi + (50 - 140) * Pi / 180.0f; // 180°
    ErwarteVektor(k.Position, QVector3D(D * std::cos(Pi / 4) * std::cos(phi),
                                        D * std::cos(Pi / 4) * std::sin(phi), 5.0f));
}

TEST(Mausrad, BewegtUmDeltaDurch3000) {
    const QVector3D u = Start / D;
    ErwarteVektor(Mausrad(Start, 120, false), Start + u * 0.04f);
    ErwarteVektor(Mausrad(Start, -120, false), Start - u * 0.04f);
    ErwarteVektor(Mausrad(Start, 120, true), Start + u * 0.4f);
}

TEST(Mausrad, GrenzeNachFormel) {
    // l = −100: (1 + l)·d < 0.01, so l = 0.01/d − 1.
    const float l = 0.01f / D - 1.0f;
    ErwarteVektor(Mausrad(Start, -300000, false), Start + Start / D * l);
}

TEST(Mausrad, KameraLaeuftNichtDurchDenUrsprung) {
    // d = 0.1 and l = −0.4 passes the formula's test ((1 − 0.4)·0.1 ≥ 0.01) but would put the
    // camera 0.3 behind the origin; it stops 0.01 in front of it instead.
    const QVector3D p = Mausrad(QVector3D(0, 0, 0.1f), -120, true);
    ErwarteVektor(p, QVector3D(0, 0, 0.01f), 1e-6f);
    const QVector3D null = Mausrad(QVector3D(0, 0, 0), -120, false);
    EXPECT_TRUE(std::isfinite(null.x()) && std::isfinite(null.z()));
}

TEST(Kamerafahrt, ZielUndRichtung) {
    ErwarteVektor(KamerafahrtZiel(0.0f), QVector3D(0.0f, 20.0f, 0.3f));
    const float s = 20.0f;
    ErwarteVektor(KamerafahrtZiel(s),
                  QVector3D(20.0f * std::sin(0.0785398f * s), 20.0f * std::cos(0.08267347368f * s),
                            5.0f * std::sin(0.03902598758f * s) + 0.3f));
    const QVector3D t(1.570796f, 0.0f, 5.0f * 2.0f * 3.141592f / 161.0f);
    ErwarteVektor(KamerafahrtRichtung(0.0f), t.normalized());
}

TEST(Kamerafahrt, HoechstensAchtZehntelProParameterschritt) {
    // From the start camera towards (0, 20, 0.3): 0.8·ds along the way, or onto the goal.
    const QVector3D g = KamerafahrtZiel(0.0f);
    const QVector3D weg = (g - Start).normalized();
    ErwarteVektor(KamerafahrtPosition(Start, 0.0f, 1.0f), Start + weg * 0.8f);
    ErwarteVektor(KamerafahrtPosition(Start, 0.0f, 100.0f), g);
    ErwarteVektor(KamerafahrtPosition(Start, 0.0f, 0.0f), Start);
}

TEST(Kamera, UmZielBewegenHaeltAbstand) {
    TKamera k;
    k.UmZielBewegen(0.0f, 90.0f);
    ErwarteVektor(k.Position, QVector3D(5.0f, 0.0f, 5.0f));
    k.UmZielBewegen(15.0f, 0.0f); // 45° from the up axis → 60°
    ErwarteVektor(k.Position, QVector3D(D * std::sin(Pi / 3), 0.0f, D * std::cos(Pi / 3)));
    k.UmZielBewegen(500.0f, 0.0f); // held short of the lower pole
    EXPECT_NEAR(k.Position.length(), D, 1e-4f);
    EXPECT_NEAR(std::acos(k.Position.z() / D), Pi - 0.025f, 1e-4f);
    k.UmZielBewegen(-500.0f, 0.0f); // and of the upper pole
    EXPECT_NEAR(std::acos(k.Position.z() / D), 0.025f, 1e-4f);
}

TEST(Kamera, OhneZielBleibtSieStehen) {
    TKamera k;
    k.ZielGesetzt = false;
    k.UmZielBewegen(20.0f, 20.0f);
    ErwarteVektor(k.Position, Start);
}

TEST(Kamera, AnsichtSchautAufsZiel) {
    TKamera k;
    const QVector3D imBild = k.Ansichtsmatrix().map(QVector3D(0, 0, 0));
    EXPECT_NEAR(imBild.x(), 0.0f, 1e-5f);
    EXPECT_NEAR(imBild.y(), 0.0f, 1e-5f);
    EXPECT_NEAR(imBild.z(), -D, 1e-4f); // in front of the camera
    // An up vector along the line of sight still gives a valid view.
    k.Oben = k.Blickrichtung();
    const QMatrix4x4 m = k.Ansichtsmatrix();
    EXPECT_TRUE(std::isfinite(m(0, 0)) && std::isfinite(m(1, 1)));
    EXPECT_NEAR(m.map(QVector3D(0, 0, 0)).z(), -D, 1e-4f);
}

} // namespace
