/*
 * Sets up the default scene: the height field's dark gray ambient and emission, and the six walls
 * of the surrounding box, each a 60 × 60 plane built by Wand.
 */
#include "scene/Szene.h"

namespace {

// Every wall has half sizes 30, so its edges meet those of its neighbours at ±30 along each axis;
// only the centre, the spanning axes and the colour differ.
TEbene Wand(QVector3D mitte, QVector3D u, QVector3D v, QVector4D farbe) {
    TEbene e;
    e.Mitte = mitte;
    e.U = u;
    e.V = v;
    e.HalbU = 30.0f;
    e.HalbV = 30.0f;
    e.Material = TMaterial::Einfarbig(farbe);
    return e;
}

} // namespace

TSzene::TSzene() {
    HoehenfeldMaterial.Ambient = QVector4D(0.117647f, 0.117647f, 0.117647f, 1.0f);
    HoehenfeldMaterial.Emission = QVector4D(0.117647f, 0.117647f, 0.117647f, 1.0f);

    const QVector3D ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    // Floor darkest, ceiling lightest, the walls in between, so the edges of the box stay
    // visible from inside.
    Box.push_back(Wand(QVector3D(0, 0, -30), ex, ey, QVector4D(0.0f, 0.25f, 0.05f, 1.0f)));
    Box.push_back(Wand(QVector3D(0, 0, 30), ex, ey, QVector4D(0.35f, 0.6f, 0.35f, 1.0f)));
    Box.push_back(Wand(QVector3D(-30, 0, 0), ey, ez, QVector4D(0.05f, 0.4f, 0.1f, 1.0f)));
    Box.push_back(Wand(QVector3D(30, 0, 0), ey, ez, QVector4D(0.1f, 0.45f, 0.15f, 1.0f)));
    Box.push_back(Wand(QVector3D(0, -30, 0), ex, ez, QVector4D(0.05f, 0.35f, 0.1f, 1.0f)));
    Box.push_back(Wand(QVector3D(0, 30, 0), ex, ez, QVector4D(0.15f, 0.5f, 0.2f, 1.0f)));
}
