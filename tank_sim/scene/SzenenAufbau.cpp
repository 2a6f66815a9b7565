/*
 * Turns simulation state into scene data for the 3D window. GitterSichtVon hands the height field
 * pointers into the current level's arrays. BloeckeAufbauen and OverlaysAufbauen empty a
 * TSzenenGruppe and refill it with boxes and lines, whose positions come from tank coordinates
 * through TSzenenAbbildung. Overlay heights read the displayed displacement through
 * AnzeigeAuslenkung, and wave paths also evaluate each point exciter's wave at the simulation
 * time.
 */
#include "scene/SzenenAufbau.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "scene/SzenenObjekte.h"

#include <algorithm>
#include <cmath>

namespace {

const QVector4D Weiss(1, 1, 1, 1);
const QVector4D Rot(1, 0, 0, 1);
const QVector4D Dunkelgruen(0, 0.5f, 0, 1);

} // namespace

TGitterSicht GitterSichtVon(const TSimulation& s) {
    TGitterSicht g;
    // Any value of aktuell other than 1 selects level 0, here and in AnzeigeAuslenkung.
    const int a = s.aktuell == 1 ? 1 : 0;
    // These are pointers to the first element; rows are GITTERMAX long, which Zeilenlaenge and
    // Spaltenzahl pass on to the height field.
    g.Auslenkung = &s.Auslenkung[a][0][0];
    g.Verstaerkung = &s.Verstaerkung[0][0];
    g.AmplitudeAnzeige = &s.AmplitudeAnzeige[0][0];
    g.Zeilenlaenge = GITTERMAX;
    g.Spaltenzahl = GITTERMAX;
    g.Daempfungsrand = s.Daempfungsrand;
    g.xmax = s.xmax;
    g.ymax = s.ymax;
    g.maxAmplitude = s.maxAmplitude;
    g.exakt = s.exakt;
    return g;
}

float AnzeigeAuslenkung(const TSimulation& s, int x, int y) {
    // Tank coordinates exclude the damping border while array indices include it; with
    // Daempfungsrand 20, tank point (0, 0) reads element [20][20].
    const int i = x + s.Daempfungsrand;
    const int j = y + s.Daempfungsrand;
    if (i < 0 || j < 0 || i > GITTERINDEXMAX || j > GITTERINDEXMAX) return 0.0f;
    const int a = s.aktuell == 1 ? 1 : 0;
    return s.Auslenkung[a][i][j] * s.Verstaerkung[i][j];
}

void BloeckeAufbauen(const TSimulation& s, const TSzenenAbbildung& ab, TSzenenGruppe& gruppe) {
    gruppe.Leeren();
    if (s.exakt) return;
    for (const auto& b : s.Blenden) {
        for (const TElementarHindernis& o : b->Hindernisse) {
            TQuader& q = gruppe.NeuerQuader();
            // Obstacle coordinates are relative to their barrier's corner (b->x1, b->y1), so the
            // box centre is the obstacle's midpoint plus that offset, mapped to scene units.
            q.Mitte = QVector3D(ab.X3(float(o.x1 + o.x2) / 2.0f + float(b->x1)),
                                ab.Y3(float(o.y1 + o.y2) / 2.0f + float(b->y1)), 0.0f);
            q.Breite = float(o.x2 - o.x1) / ab.Abtastung.SkalaX;
            q.Hoehe = float(o.y2 - o.y1) / ab.Abtastung.SkalaX;
            q.Tiefe = 0.6f;
            q.Material = TMaterial();
        }
    }
}

namespace {

void SchnittAufbauen(const TSimulation& s, const TSzenenAbbildung& ab, const TGeraderSchnitt& g,
                     TSzenenGruppe& gruppe) {
    // The zero line is one straight white segment at the cut's height, from its first end point to
    // its second.
    if (g.Nulllinie) {
        TLinie& l = gruppe.NeueLinie();
        l.Farbe = Weiss;
        l.Knoten.push_back({QVector3D(ab.X3(g.x1), ab.Y3(g.y1), g.Hoehe), Weiss});
        l.Knoten.push_back({QVector3D(ab.X3(g.x2), ab.Y3(g.y2), g.Hoehe), Weiss});
    }
    TLinie& l = gruppe.NeueLinie();
    l.Farbe = Rot;
    // Horvert 0 runs along x from x1 to x2 at row y1; otherwise the line runs along y from y1 to
    // y2 at column x1. Each node is the displayed displacement lifted by the cut's Hoehe. With x1
    // > x2 the red line stays empty and draws nothing.
    if (g.Horvert == 0) {
        for (int x = g.x1; x <= g.x2; ++x) {
            const float z = AnzeigeAuslenkung(s, x, g.y1) + g.Hoehe;
            l.Knoten.push_back({QVector3D(ab.X3(float(x)), ab.Y3(float(g.y1)), z), Rot});
        }
    } else {
        for (int y = g.y1; y <= g.y2; ++y) {
            const float z = AnzeigeAuslenkung(s, g.x1, y) + g.Hoehe;
            l.Knoten.push_back({QVector3D(ab.X3(float(g.x1)), ab.Y3(float(y)), z), Rot});
        }
    }
}

void PunktAufbauen(const TSimulation& s, const TSzenenAbbildung& ab, const TBeobachtungspunkt& b,
                   std::vector<TWegKnoten>& wegKnoten, TSzenenGruppe& gruppe) {
    const float x = ab.X3(float(b.x1)), y = ab.Y3(float(b.y1));
    const float m = AnzeigeAuslenkung(s, b.x1, b.y1);
    {
        TLinie& l = gruppe.NeueLinie();
        l.Farbe = Weiss;
        // The white staff spans the displacement range −maxAmplitude..maxAmplitude, with its top
        // raised by the point's Hoehe.
        l.Knoten.push_back({QVector3D(x, y, -s.maxAmplitude), Weiss});
        l.Knoten.push_back({QVector3D(x, y, s.maxAmplitude + b.Hoehe), Weiss});
    }
    for (int k = 0; k < 2; ++k) {
        TQuader& q = gruppe.NeuerQuader();
        // Two thin squares are drawn: a dark green one at the point's rest height and a red one
        // lifted by the displacement there.
        q.Mitte = QVector3D(x, y, k == 0 ? b.Hoehe : b.Hoehe + m);
        q.Breite = 0.1f;
        q.Hoehe = 0.1f;
        q.Tiefe = 0.01f;
        q.Material = TMaterial::Einfarbig(k == 0 ? Dunkelgruen : Rot);
    }
    if (!b.Wellenverfolgen) return;

    const QVector2D p(x, y);
    // Every point exciter counts, enabled or not.
    float naechster = 1e7f;
    for (const auto& e : s.Erreger) {
        if (e->Art != ArtPunktErreger) continue;
        const QVector2D nn(ab.X3(float(e->x1)), ab.Y3(float(e->y1)));
        naechster = std::min(naechster, (p - nn).length());
    }
    for (const auto& e : s.Erreger) {
        if (e->Art != ArtPunktErreger) continue;
        const auto& pe = static_cast<const TPunktErreger&>(*e);
        const QVector2D nn(ab.X3(float(pe.x1)), ab.Y3(float(pe.y1)));
        WegunterschiedKnoten(nn, p, naechster, ab.Abtastung.SkalaX, wegKnoten);
        // An empty node list adds no line for this exciter.
        if (wegKnoten.empty()) continue;
        TLinie& l = gruppe.NeueLinie();
        l.Farbe = Weiss;
        l.KnotenfarbeVerwenden = true;
        for (const TWegKnoten& k : wegKnoten) {
            // Each node lies at fraction Anteil along the straight path from exciter to point. Its
            // height is this exciter's wave at that place, converted back to grid units, plus the
            // point's Hoehe.
            const QVector2D q = nn + (p - nn) * k.Anteil;
            const float w = pe.Welle(s.Zeit, ab.GitterX(q.x()), ab.GitterY(q.y()));
            l.Knoten.push_back({QVector3D(q.x(), q.y(), w + b.Hoehe), k.Rot ? Rot : Weiss});
        }
    }
}

} // namespace

void OverlaysAufbauen(const TSimulation& s, const TSzenenAbbildung& ab, TSzenenGruppe& gruppe) {
    gruppe.Leeren();
    for (const auto& g : s.Schnitte) {
        if (g->visible) SchnittAufbauen(s, ab, *g, gruppe);
    }
    // Kept across calls so that following the waves allocates nothing once it has grown.
    static thread_local std::vector<TWegKnoten> wegKnoten;
    for (const auto& b : s.Beobachtungspunkte) {
        if (b->enabled) PunktAufbauen(s, ab, *b, wegKnoten, gruppe);
    }
}
