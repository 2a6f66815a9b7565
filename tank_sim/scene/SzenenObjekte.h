#pragma once

#include <QVector3D>
#include <QVector4D>

#include <cstddef>
#include <vector>

// The plain scene objects the renderer draws: colours are red, green, blue, alpha in 0..1.

struct TMaterial {
    QVector4D Ambient{0.2f, 0.2f, 0.2f, 1.0f};
    QVector4D Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    QVector4D Emission{0.0f, 0.0f, 0.0f, 1.0f};

    static TMaterial Einfarbig(const QVector4D& farbe) {
        TMaterial m;
        m.Ambient = farbe;
        m.Diffuse = farbe;
        return m;
    }
};

// Parallel light: shines from `Position` towards the origin. Lighting follows the fixed
// function model: emission + (scene ambient + light ambient)·ambient colour + light diffuse ·
// diffuse colour · max(n·l, 0) (specular material 0).
struct TParallelLicht {
    QVector3D Position{0.0f, 4.0f, 1.0f};
    QVector3D Ambient{0.85f, 0.85f, 0.1f};
    QVector3D Diffuse{0.55f, 0.55f, 0.55f};
    QVector3D Specular{0.85f, 0.85f, 0.1f};
    QVector3D SzenenAmbient{0.2f, 0.2f, 0.2f};
};

// Axis-aligned box centred on `Mitte`; `Breite` along x, `Hoehe` along y, `Tiefe` along z.
struct TQuader {
    QVector3D Mitte;
    float Breite = 1.0f, Hoehe = 1.0f, Tiefe = 1.0f;
    TMaterial Material;
};

// Rectangle in a plane through `Mitte` spanned by the unit vectors `U` and `V` (half sizes
// `HalbU`, `HalbV`), lit from both sides.
struct TEbene {
    QVector3D Mitte, U{1, 0, 0}, V{0, 1, 0};
    float HalbU = 1.0f, HalbV = 1.0f;
    TMaterial Material;
};

struct TLinienKnoten {
    QVector3D Position;
    QVector4D Farbe{1, 1, 1, 1};
};

// Polyline through its nodes. With `KnotenfarbeVerwenden` each segment is shaded from the
// colour of its first node to that of its second; otherwise the whole line has `Farbe`. Nodes
// are never drawn as markers.
struct TLinie {
    std::vector<TLinienKnoten> Knoten;
    QVector4D Farbe{1, 1, 1, 1};
    bool KnotenfarbeVerwenden = false;
};

// A group of cubes and lines that is rebuilt as a whole (barrier blocks, overlays). Emptying
// keeps the storage of lines and nodes so that rebuilding every frame allocates nothing once
// the largest picture has been built.
class TSzenenGruppe {
public:
    bool Sichtbar = true;

    void Leeren() {
        Quader.clear();
        LinienAnzahl = 0;
    }
    TQuader& NeuerQuader() { return Quader.emplace_back(); }
    TLinie& NeueLinie() {
        if (LinienAnzahl == Linien.size()) Linien.emplace_back();
        TLinie& l = Linien[LinienAnzahl++];
        l.Knoten.clear();
        l.Farbe = QVector4D(1, 1, 1, 1);
        l.KnotenfarbeVerwenden = false;
        return l;
    }

    const std::vector<TQuader>& AlleQuader() const { return Quader; }
    std::size_t AnzahlLinien() const { return LinienAnzahl; }
    const TLinie& Linie(std::size_t k) const { return Linien[k]; }

private:
    std::vector<TQuader> Quader;
    std::vector<TLinie> Linien;
    std::size_t LinienAnzahl = 0;
};
