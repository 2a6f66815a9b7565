#pragma once

#include "scene/Hoehenfeld.h"
#include "scene/HoehenfeldAbbildung.h"

#include "scene/Wegunterschied.h"

class TSimulation;
class TSzenenGruppe;

// Conversion between tank coordinates (grid constants; y downwards in the design view) and
// scene coordinates (units; y upwards): X3(gx) = gx/SkalaX + XMin, Y3(gy) = YMax − gy/SkalaY.
struct TSzenenAbbildung {
    TAbtastung Abtastung;

    float X3(float gx) const { return gx / Abtastung.SkalaX + Abtastung.XMin; }
    float Y3(float gy) const { return Abtastung.YMax - gy / Abtastung.SkalaY; }
    float GitterX(float x) const { return (x - Abtastung.XMin) * Abtastung.SkalaX; }
    float GitterY(float y) const { return (Abtastung.YMax - y) * Abtastung.SkalaY; }
};

// What the height field reads from the simulation (level `aktuell`).
TGitterSicht GitterSichtVon(const TSimulation& simulation);

// Auslenkung·Verstaerkung at tank point (x, y) of level `aktuell`; points outside the arrays
// read as 0.
float AnzeigeAuslenkung(const TSimulation& simulation, int x, int y);

// Barrier blocks: empties the group; unless in exact mode one box per elementary obstacle of
// every barrier (enabled or not), centred on the obstacle at height 0, (ox2 − ox1)/SkalaX wide,
// (oy2 − oy1)/SkalaX deep and 0.6 high, default material.
void BloeckeAufbauen(const TSimulation& simulation, const TSzenenAbbildung& abbildung,
                     TSzenenGruppe& gruppe);

// Overlays: empties the group, then the profile lines of the visible straight cuts (with the
// white zero line when asked for), the markers of the enabled observation points and, for
// those that follow the waves, one path per point exciter with its path difference in red.
// Reuses the group's storage: allocation-free once the largest picture has been built.
void OverlaysAufbauen(const TSimulation& simulation, const TSzenenAbbildung& abbildung,
                      TSzenenGruppe& gruppe);
