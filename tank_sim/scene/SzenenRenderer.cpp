/*
 * Draws a TSzene with OpenGL 3.3 core. Initialisieren, called with a current context, compiles
 * three shader programs and creates vertex arrays for a unit cube, a square, the lines and the
 * height field; Freigeben deletes them again. Zeichnen clears the frame and, with one
 * view–projection matrix, draws the box planes and the cubes of the visible groups with the lit
 * flat program, then the height field, then the lines. The height-field grid is rebuilt only when
 * the sample counts change, and its data planes are uploaded only when the field's version differs
 * from the last upload. Line vertices are gathered into a reused array each frame and streamed
 * into a buffer that only grows.
 */
#include "scene/SzenenRenderer.h"

#include "scene/Szene.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>

#include <cmath>

namespace {

// Places sample (k, r) at x = XMin + k·Schritt and y = YMin + (AnzahlY − 1 − r)·Schritt, so row r
// = 0 lies at the top edge; with AnzahlY = 81, YMin = −4 and step 0.1, r = 0 gives y = 4. The
// normal (−dz/dx, −dz/dy, 1) of z(x, y) is left unnormalised for the fragment shader.
const char* const HoehenfeldVS = R"(#version 330 core
layout(location = 0) in ivec2 aProbe;   // (k, r): x sample from XMin, y sample from YMax down
layout(location = 1) in float aHoehe;
layout(location = 2) in float aSteigungX; // dz/dx
layout(location = 3) in float aSteigungY; // dz/dy
layout(location = 4) in float aRot;
layout(location = 5) in float aGruen;
layout(location = 6) in float aBlau;
uniform mat4 uMvp;
uniform float uXMin;
uniform float uYMin;
uniform float uSchritt;
uniform int uAnzahlY;
out vec3 vPos;
out vec3 vNormal;
out vec3 vFarbe;
void main() {
    vec3 p = vec3(uXMin + float(aProbe.x) * uSchritt,
                  uYMin + float(uAnzahlY - 1 - aProbe.y) * uSchritt, aHoehe);
    vNormal = vec3(-aSteigungX, -aSteigungY, 1.0);
    vPos = p;
    // Channels outside 0..1 are clamped, as the fixed-function pipeline clamps colours.
    vFarbe = clamp(vec3(aRot, aGruen, aBlau), 0.0, 1.0);
    gl_Position = uMvp * vec4(p, 1.0);
}
)";

// Serves cubes and box planes. Position and normal go to world space through the model matrix and
// its normal matrix for lighting. The colour output goes unused because these draws set
// uFarbeAlsAmbient to false.
const char* const FlachVS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModell;
uniform mat3 uNormalMatrix;
out vec3 vPos;
out vec3 vNormal;
out vec3 vFarbe;
void main() {
    vPos = (uModell * vec4(aPos, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    vFarbe = vec3(0.0);
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Fixed-function style lighting with one parallel light; both sides of every surface are lit
// (the camera may look at the water from below).
const char* const BeleuchtetFS = R"(#version 330 core
in vec3 vPos;
in vec3 vNormal;
in vec3 vFarbe;
uniform vec3 uLichtRichtung;           // unit vector towards the light
uniform vec3 uLichtAmbient;
uniform vec3 uLichtDiffuse;
uniform vec3 uSzenenAmbient;
uniform vec3 uKamera;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
uniform vec3 uEmission;
uniform bool uFarbeAlsAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (dot(n, uKamera - vPos) < 0.0) n = -n;
    vec3 amb = uFarbeAlsAmbient ? vFarbe : uAmbient;
    vec3 c = uEmission + (uSzenenAmbient + uLichtAmbient) * amb
             + uLichtDiffuse * uDiffuse * max(dot(n, uLichtRichtung), 0.0);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Lines carry their own colour per vertex and are not lit; the fragment shader writes the colour
// opaque and drops alpha.
const char* const LinienVS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aFarbe;
uniform mat4 uMvp;
out vec4 vFarbe;
void main() {
    vFarbe = aFarbe;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

const char* const LinienFS = R"(#version 330 core
in vec4 vFarbe;
out vec4 fragColor;
void main() { fragColor = vec4(clamp(vFarbe.rgb, 0.0, 1.0), 1.0); }
)";

// The two triangles of a square face, as corners (±1, ±1) in the face's own axes.
constexpr float Flaechenecken[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

// 36 vertices of the unit cube, position and outward normal.
std::vector<float> Wuerfeldaten() {
    std::vector<float> d;
    const float s = 0.5f;
    struct Seite {
        float n[3], u[3], v[3];
    };
    // In every face, u × v equals n, so the corner order of Flaechenecken winds each triangle
    // counterclockwise as seen from outside.
    const Seite seiten[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    // Each corner is 0.5·(n + e0·u + e1·v): the face lies half a unit out along its normal with
    // corners at ±0.5 along u and v, which gives a cube of edge 1 centred on the origin. There are
    // six floats per vertex (position, then normal), and 6 faces × 6 corners = 36 vertices, the
    // count Zeichnen draws.
    for (const Seite& f : seiten) {
        for (const auto& e : Flaechenecken) {
            for (int c = 0; c < 3; ++c)
                d.push_back(s * (f.n[c] + e[0] * f.u[c] + e[1] * f.v[c]));
            for (int c = 0; c < 3; ++c)
                d.push_back(f.n[c]);
        }
    }
    return d;
}

std::vector<float> Quadratdaten() {
    std::vector<float> d;
    // This is the square with corners (±1, ±1, 0) and normal (0, 0, 1), in the cube's six-float
    // layout. Zeichnen's plane matrix scales it to HalbU × HalbV and turns the normal onto U × V.
    for (const auto& e : Flaechenecken) {
        d.insert(d.end(), {e[0], e[1], 0.0f, 0.0f, 0.0f, 1.0f});
    }
    return d;
}

} // namespace

TSzenenRenderer::TSzenenRenderer() = default;

TSzenenRenderer::~TSzenenRenderer() = default;

bool TSzenenRenderer::Initialisieren() {
    // Cleared first, so that any failed call leaves Zeichnen doing nothing.
    Initialisiert = false;
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    if (!ctx) {
        Fehlertext = QCoreApplication::translate("TSzenenRenderer", "kein OpenGL-Kontext");
        return false;
    }
    // Every later GL call goes through gl. It is null whenever initialisation has failed or
    // Freigeben has run, and Freigeben checks exactly that.
    gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(ctx);
    if (!gl || !gl->initializeOpenGLFunctions()) {
        Fehlertext =
            QCoreApplication::translate("TSzenenRenderer", "OpenGL 3.3 (core) ist nicht verfügbar");
        gl = nullptr;
        return false;
    }
    // Builds one program from a vertex and a fragment source. On a compile or link failure the
    // shader log goes to Fehlertext and an empty pointer comes back, which stops Initialisieren at
    // that program.
    auto programm = [this](const char* vs, const char* fs) {
        auto p = std::make_unique<QOpenGLShaderProgram>();
        if (!p->addShaderFromSourceCode(QOpenGLShader::Vertex, vs) ||
            !p->addShaderFromSourceCode(QOpenGLShader::Fragment, fs) || !p->link()) {
            Fehlertext = p->log();
            return std::unique_ptr<QOpenGLShaderProgram>();
        }
        return p;
    };
    ProgHoehenfeld = programm(HoehenfeldVS, BeleuchtetFS);
    if (!ProgHoehenfeld) return false;
    ProgFlach = programm(FlachVS, BeleuchtetFS);
    if (!ProgFlach) return false;
    ProgLinien = programm(LinienVS, LinienFS);
    if (!ProgLinien) return false;

    // Creates a VAO/VBO pair for static geometry of interleaved position (attribute 0) and normal
    // (attribute 1), six floats per vertex, as Wuerfeldaten and Quadratdaten produce.
    auto geometrie = [this](unsigned& vao, unsigned& vbo, const std::vector<float>& daten) {
        gl->glGenVertexArrays(1, &vao);
        gl->glGenBuffers(1, &vbo);
        gl->glBindVertexArray(vao);
        gl->glBindBuffer(GL_ARRAY_BUFFER, vbo);
        gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(daten.size() * sizeof(float)), daten.data(),
                         GL_STATIC_DRAW);
        gl->glEnableVertexAttribArray(0);
        gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        gl->glEnableVertexAttribArray(1);
        gl->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                  reinterpret_cast<void*>(3 * sizeof(float)));
        gl->glBindVertexArray(0);
    };
    geometrie(WuerfelVao, WuerfelVbo, Wuerfeldaten());
    geometrie(QuadratVao, QuadratVbo, Quadratdaten());

    // The line buffer gets its layout here but no storage: seven floats per vertex, position then
    // RGBA colour. LinienZeichnen allocates storage when lines first arrive, and LinienVboGroesse
    // 0 marks that none exists yet.
    gl->glGenVertexArrays(1, &LinienVao);
    gl->glGenBuffers(1, &LinienVbo);
    gl->glBindVertexArray(LinienVao);
    gl->glBindBuffer(GL_ARRAY_BUFFER, LinienVbo);
    gl->glEnableVertexAttribArray(0);
    gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    gl->glEnableVertexAttribArray(1);
    gl->glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                              reinterpret_cast<void*>(3 * sizeof(float)));
    gl->glBindVertexArray(0);
    LinienVboGroesse = 0;

    // The height-field objects are only generated here. HfNx = HfNy = 0 makes the first
    // HoehenfeldHochladen build the grid, and HfStand set to all ones makes an upload follow
    // unless the field's version equals that value.
    gl->glGenVertexArrays(1, &HfVao);
    gl->glGenBuffers(1, &HfProbenVbo);
    gl->glGenBuffers(1, &HfDatenVbo);
    gl->glGenBuffers(1, &HfEbo);
    HfNx = HfNy = 0;
    HfStand = ~std::uint64_t(0);

    Initialisiert = true;
    return true;
}

void TSzenenRenderer::Freigeben() {
    if (!gl) return;
    // Objects never generated are 0 and get skipped. The handles are then reset so that a repeated
    // call, or a later Initialisieren, starts from nothing.
    const unsigned vaos[] = {HfVao, WuerfelVao, QuadratVao, LinienVao};
    const unsigned vbos[] = {HfProbenVbo, HfDatenVbo, HfEbo, WuerfelVbo, QuadratVbo, LinienVbo};
    for (unsigned v : vaos)
        if (v) gl->glDeleteVertexArrays(1, &v);
    for (unsigned b : vbos)
        if (b) gl->glDeleteBuffers(1, &b);
    HfVao = WuerfelVao = QuadratVao = LinienVao = 0;
    HfProbenVbo = HfDatenVbo = HfEbo = 0;
    WuerfelVbo = QuadratVbo = LinienVbo = 0;
    // With the programs and gl reset, Zeichnen returns at once until Initialisieren succeeds
    // again.
    ProgHoehenfeld.reset();
    ProgFlach.reset();
    ProgLinien.reset();
    HfNx = HfNy = 0;
    Initialisiert = false;
    gl = nullptr;
}

void TSzenenRenderer::HoehenfeldGitterBauen(int nx, int ny) {
    HfNx = nx;
    HfNy = ny;
    std::vector<int> proben;
    proben.reserve(std::size_t(nx) * ny * 2);
    // Sample indices are stored k-major, so vertex k·ny + r is sample (k, r).
    for (int k = 0; k < nx; ++k)
        for (int r = 0; r < ny; ++r)
            proben.insert(proben.end(), {k, r});
    std::vector<unsigned> indizes;
    if (nx >= 2 && ny >= 2) indizes.reserve(std::size_t(nx - 1) * (ny - 1) * 6);
    // Each cell between columns k, k+1 and rows r, r+1 becomes two triangles, (a, b, b+1) and (a,
    // b+1, a+1), where a = k·ny + r and b = a + ny. Example: nx = 3 and ny = 2 give 6 vertices, 2
    // cells and 12 indices. Fewer than two samples in either direction give no indices.
    for (int k = 0; k + 1 < nx; ++k) {
        for (int r = 0; r + 1 < ny; ++r) {
            const unsigned a = unsigned(k * ny + r), b = unsigned((k + 1) * ny + r);
            indizes.insert(indizes.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    HfIndexAnzahl = int(indizes.size());

    gl->glBindVertexArray(HfVao);
    gl->glBindBuffer(GL_ARRAY_BUFFER, HfProbenVbo);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(proben.size() * sizeof(int)), proben.data(),
                     GL_STATIC_DRAW);
    gl->glEnableVertexAttribArray(0);
    gl->glVertexAttribIPointer(0, 2, GL_INT, 2 * sizeof(int), nullptr);
    const std::size_t n = std::size_t(nx) * ny;
    // One buffer with the six planes of THoehenfeld (height, slopes, colour channels).
    gl->glBindBuffer(GL_ARRAY_BUFFER, HfDatenVbo);
    // Storage only; HoehenfeldHochladen fills it. The data are planar: attribute 1 + e reads plane
    // e, which starts e·n floats into the buffer and advances one float per vertex. The plane
    // order must therefore match the shader's locations from 1 on (height, slope x, slope y, red,
    // green, blue).
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * THoehenfeld::EAnzahl * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
    for (unsigned e = 0; e < THoehenfeld::EAnzahl; ++e) {
        gl->glEnableVertexAttribArray(1 + e);
        gl->glVertexAttribPointer(1 + e, 1, GL_FLOAT, GL_FALSE, sizeof(float),
                                  reinterpret_cast<void*>(e * n * sizeof(float)));
    }
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, HfEbo);
    gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indizes.size() * sizeof(unsigned)),
                     indizes.data(), GL_STATIC_DRAW);
    gl->glBindVertexArray(0);
    // A rebuilt grid holds no data yet, so the next upload must not be skipped.
    HfStand = ~std::uint64_t(0);
}

void TSzenenRenderer::HoehenfeldHochladen(const TSzene& szene) {
    const THoehenfeld& hf = szene.Hoehenfeld;
    // A change of grid size rebuilds the static parts first, which also resets HfStand and so
    // forces the upload below.
    if (hf.AnzahlX() != HfNx || hf.AnzahlY() != HfNy)
        HoehenfeldGitterBauen(hf.AnzahlX(), hf.AnzahlY());
    if (hf.Version() == HfStand) return;
    HfStand = hf.Version();
    // The field's data must hold its planes contiguously, HfNx·HfNy floats each, in the order the
    // grid was built with.
    const std::size_t n = std::size_t(HfNx) * HfNy;
    const GLsizeiptr bytes = GLsizeiptr(n * THoehenfeld::EAnzahl * sizeof(float));
    gl->glBindBuffer(GL_ARRAY_BUFFER, HfDatenVbo);
    // Orphan the old storage so the driver need not wait for the last frame's draw.
    gl->glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    gl->glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, hf.Daten());
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void TSzenenRenderer::LichtSetzen(QOpenGLShaderProgram& p, const TSzene& szene) {
    QVector3D l = szene.Licht.Position;
    // The light shines from Position towards the origin, so the direction towards the light is
    // Position normalised. A zero position falls back to straight up rather than normalising a
    // null vector.
    if (l.lengthSquared() < 1e-12f) l = QVector3D(0, 0, 1);
    p.setUniformValue("uLichtRichtung", l.normalized());
    p.setUniformValue("uLichtAmbient", szene.Licht.Ambient);
    p.setUniformValue("uLichtDiffuse", szene.Licht.Diffuse);
    p.setUniformValue("uSzenenAmbient", szene.Licht.SzenenAmbient);
    // The camera position lets the fragment shader turn each normal towards the viewer, which
    // lights both sides of a surface.
    p.setUniformValue("uKamera", szene.Kamera.Position);
}

void TSzenenRenderer::MaterialSetzen(QOpenGLShaderProgram& p, const TMaterial& m) {
    // Only rgb reaches the shader; the material's alpha is ignored.
    p.setUniformValue("uAmbient", m.Ambient.toVector3D());
    p.setUniformValue("uDiffuse", m.Diffuse.toVector3D());
    p.setUniformValue("uEmission", m.Emission.toVector3D());
}

void TSzenenRenderer::Zeichnen(const TSzene& szene, int breite, int hoehe) {
    if (!Initialisiert) return;
    // The depth test uses GL_LESS. Culling is off because the box is seen from inside and the
    // water from either side, and blending is off.
    gl->glViewport(0, 0, breite, hoehe);
    gl->glClearColor(szene.Hintergrund.x(), szene.Hintergrund.y(), szene.Hintergrund.z(), 1.0f);
    gl->glClearDepth(1.0);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glEnable(GL_DEPTH_TEST);
    gl->glDepthFunc(GL_LESS);
    gl->glDisable(GL_CULL_FACE);
    gl->glDisable(GL_BLEND);

    // One view–projection matrix serves the whole frame; the projection takes its aspect from
    // breite and hoehe.
    const QMatrix4x4 vp =
        szene.Kamera.Projektionsmatrix(breite, hoehe) * szene.Kamera.Ansichtsmatrix();

    // Cubes and planes.
    ProgFlach->bind();
    LichtSetzen(*ProgFlach, szene);
    ProgFlach->setUniformValue("uFarbeAlsAmbient", false);
    // Draws one VAO of `ecken` vertices with its own model matrix. The normal matrix (the inverse
    // transpose of the upper 3×3) keeps normals perpendicular under the non-uniform scales of the
    // boxes.
    auto flach = [&](unsigned vao, int ecken, const QMatrix4x4& modell, const TMaterial& mat) {
        ProgFlach->setUniformValue("uMvp", vp * modell);
        ProgFlach->setUniformValue("uModell", modell);
        ProgFlach->setUniformValue("uNormalMatrix", modell.normalMatrix());
        MaterialSetzen(*ProgFlach, mat);
        gl->glBindVertexArray(vao);
        gl->glDrawArrays(GL_TRIANGLES, 0, ecken);
    };
    if (szene.BoxSichtbar) {
        for (const TEbene& e : szene.Box) {
            const QVector3D n = QVector3D::crossProduct(e.U, e.V);
            // The model matrix's columns are U·HalbU, V·HalbV, U × V and Mitte, so the square's
            // corner (±1, ±1, 0) lands at Mitte ± HalbU·U ± HalbV·V. Example: the floor has U = x,
            // V = y and half sizes 30, which gives a square from −30 to 30 at z = −30.
            QMatrix4x4 m(e.U.x() * e.HalbU, e.V.x() * e.HalbV, n.x(), e.Mitte.x(),
                         e.U.y() * e.HalbU, e.V.y() * e.HalbV, n.y(), e.Mitte.y(),
                         e.U.z() * e.HalbU, e.V.z() * e.HalbV, n.z(), e.Mitte.z(), 0, 0, 0, 1);
            flach(QuadratVao, 6, m, e.Material);
        }
    }
    for (const TSzenenGruppe* g : {&szene.Bloecke, &szene.Overlays}) {
        if (!g->Sichtbar) continue;
        for (const TQuader& q : g->AlleQuader()) {
            QMatrix4x4 m;
            // Translate, then scale: the centred unit cube from Wuerfeldaten becomes Breite ×
            // Hoehe × Tiefe around Mitte.
            m.translate(q.Mitte);
            // A zero extent would make the normal matrix singular; keep a hair of thickness.
            auto dicke = [](float x) { return std::abs(x) < 1e-5f ? 1e-5f : x; };
            m.scale(dicke(q.Breite), dicke(q.Hoehe), dicke(q.Tiefe));
            flach(WuerfelVao, 36, m, q.Material);
        }
    }
    gl->glBindVertexArray(0);
    ProgFlach->release();

    // Height field.
    const THoehenfeld& hf = szene.Hoehenfeld;
    // Fewer than two samples along either axis give no triangles, and the upload is then skipped
    // too, so buffers are touched only when something is drawn.
    if (szene.HoehenfeldSichtbar && hf.AnzahlX() >= 2 && hf.AnzahlY() >= 2) {
        HoehenfeldHochladen(szene);
        ProgHoehenfeld->bind();
        LichtSetzen(*ProgHoehenfeld, szene);
        MaterialSetzen(*ProgHoehenfeld, szene.HoehenfeldMaterial);
        // The sample colour takes the place of the ambient term, while the material still supplies
        // emission and diffuse.
        ProgHoehenfeld->setUniformValue("uFarbeAlsAmbient", true);
        ProgHoehenfeld->setUniformValue("uMvp", vp);
        ProgHoehenfeld->setUniformValue("uXMin", hf.Abtastung().XMin);
        ProgHoehenfeld->setUniformValue("uYMin", hf.Abtastung().YMin);
        ProgHoehenfeld->setUniformValue("uSchritt", hf.Abtastung().Schritt);
        // uAnzahlY must be the count the grid was built with, because the vertex shader flips rows
        // with it.
        ProgHoehenfeld->setUniformValue("uAnzahlY", HfNy);
        gl->glBindVertexArray(HfVao);
        gl->glDrawElements(GL_TRIANGLES, HfIndexAnzahl, GL_UNSIGNED_INT, nullptr);
        gl->glBindVertexArray(0);
        ProgHoehenfeld->release();
    }

    // Lines come last, so they are depth-tested against the box, the blocks and the water already
    // drawn.
    LinienZeichnen(szene, vp);
}

void TSzenenRenderer::LinienZeichnen(const TSzene& szene, const QMatrix4x4& vp) {
    // Each segment of each line becomes its own pair of vertices for GL_LINES, so interior nodes
    // are stored twice, and a line with fewer than two nodes contributes nothing. Example: a
    // profile of 41 nodes gives 40 segments, 80 vertices and 560 floats.
    LinienDaten.clear();
    for (const TSzenenGruppe* g : {&szene.Bloecke, &szene.Overlays}) {
        if (!g->Sichtbar) continue;
        for (std::size_t k = 0; k < g->AnzahlLinien(); ++k) {
            const TLinie& l = g->Linie(k);
            for (std::size_t n = 0; n + 1 < l.Knoten.size(); ++n) {
                for (std::size_t e = n; e <= n + 1; ++e) {
                    const TLinienKnoten& kn = l.Knoten[e];
                    // With node colours each endpoint carries its own colour and the segment is
                    // shaded between them; otherwise both endpoints get the line's colour.
                    const QVector4D f = l.KnotenfarbeVerwenden ? kn.Farbe : l.Farbe;
                    LinienDaten.insert(LinienDaten.end(),
                                       {kn.Position.x(), kn.Position.y(), kn.Position.z(), f.x(),
                                        f.y(), f.z(), f.w()});
                }
            }
        }
    }
    // With nothing to draw, the buffer keeps its old size and content.
    if (LinienDaten.empty()) return;
    const std::size_t bytes = LinienDaten.size() * sizeof(float);
    gl->glBindBuffer(GL_ARRAY_BUFFER, LinienVbo);
    // When the buffer is too small, storage grows to twice the needed size, and it never shrinks,
    // so growing pictures reallocate rarely; smaller frames overwrite the start of the buffer.
    if (bytes > LinienVboGroesse) {
        LinienVboGroesse = bytes * 2;
        gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(LinienVboGroesse), nullptr, GL_STREAM_DRAW);
    }
    gl->glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), LinienDaten.data());
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    ProgLinien->bind();
    ProgLinien->setUniformValue("uMvp", vp);
    // A profile line on calm water lies exactly on its white zero line, which was drawn
    // first; the later line wins where both have the same depth.
    gl->glDepthFunc(GL_LEQUAL);
    gl->glBindVertexArray(LinienVao);
    // Seven floats make one vertex.
    gl->glDrawArrays(GL_LINES, 0, GLsizei(LinienDaten.size() / 7));
    gl->glDepthFunc(GL_LESS);
    gl->glBindVertexArray(0);
    ProgLinien->release();
}
