#pragma once

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

#include <cstdint>
#include <memory>
#include <vector>

class TSzene;
struct TMaterial;

// Draws a TSzene with OpenGL 3.3 core shaders. All calls need the context current that was
// current at `Initialisieren`; `Freigeben` must run before that context goes away.
//
// The height field keeps a static grid of sample numbers and an index buffer (rebuilt only
// when the sample counts change); per refresh of THoehenfeld it uploads the six planes
// (height, slopes, colour channels) into one vertex buffer. The vertex shader makes the
// normal from the two slopes.
class TSzenenRenderer {
public:
    TSzenenRenderer();
    ~TSzenenRenderer();
    TSzenenRenderer(const TSzenenRenderer&) = delete;
    TSzenenRenderer& operator=(const TSzenenRenderer&) = delete;

    // False when the context offers no OpenGL 3.3 core functions or a shader fails;
    // `Fehler()` then says why.
    bool Initialisieren();
    bool Bereit() const { return Initialisiert; }
    const QString& Fehler() const { return Fehlertext; }
    // Draws into the framebuffer that is bound, `breite` × `hoehe` device pixels.
    void Zeichnen(const TSzene& szene, int breite, int hoehe);
    void Freigeben();

private:
    void HoehenfeldGitterBauen(int nx, int ny);
    void HoehenfeldHochladen(const TSzene& szene);
    void MaterialSetzen(QOpenGLShaderProgram& p, const TMaterial& m);
    void LichtSetzen(QOpenGLShaderProgram& p, const TSzene& szene);
    void LinienZeichnen(const TSzene& szene, const QMatrix4x4& vp);

    QOpenGLFunctions_3_3_Core* gl = nullptr;
    bool Initialisiert = false;
    QString Fehlertext;
    std::unique_ptr<QOpenGLShaderProgram> ProgHoehenfeld, ProgFlach, ProgLinien;

    // Height field.
    unsigned HfVao = 0, HfProbenVbo = 0, HfDatenVbo = 0;
    unsigned HfEbo = 0;
    int HfNx = 0, HfNy = 0;
    int HfIndexAnzahl = 0;
    std::uint64_t HfStand = ~std::uint64_t(0);

    // Unit cube (−0.5..0.5) and unit square (−1..1 in x, y) with normals.
    unsigned WuerfelVao = 0, WuerfelVbo = 0;
    unsigned QuadratVao = 0, QuadratVbo = 0;

    // Lines as segment pairs, position and colour, rebuilt every frame in `LinienDaten`.
    unsigned LinienVao = 0, LinienVbo = 0;
    std::size_t LinienVboGroesse = 0;
    std::vector<float> LinienDaten;
};
