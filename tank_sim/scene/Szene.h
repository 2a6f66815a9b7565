#pragma once

#include "scene/Hoehenfeld.h"
#include "scene/Kamera.h"
#include "scene/SzenenObjekte.h"

#include <vector>

// Everything the 3D window shows, as plain data: the renderer draws it, the window and the
// builders change it. Drawing order: box, height field, barrier blocks, overlays.
class TSzene {
public:
    TSzene();

    TKamera Kamera;
    TParallelLicht Licht;
    QVector3D Hintergrund{0.0f, 0.0f, 0.0f};

    THoehenfeld Hoehenfeld;
    bool HoehenfeldSichtbar = true;
    // Dark gray; the sample colour takes the place of the ambient colour.
    TMaterial HoehenfeldMaterial;

    // Six planes forming a 60 × 60 × 60 cube around the scene in shades of green.
    std::vector<TEbene> Box;
    bool BoxSichtbar = true;

    TSzenenGruppe Bloecke;
    TSzenenGruppe Overlays;
};
