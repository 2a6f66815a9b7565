// Renders a known surface into an offscreen framebuffer (needs an X display with OpenGL, run
// under xvfb-run) and checks the pixels against the lighting model worked out by hand.
#include "scene/Szene.h"
#include "scene/SzenenRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Rendern : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "tank_scene_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
    }

    void SetUp() override {
        QSurfaceFormat f;
        f.setVersion(3, 3);
        f.setProfile(QSurfaceFormat::CoreProfile);
        f.setDepthBufferSize(24);
        ctx = std::make_unique<QOpenGLContext>();
        ctx->setFormat(f);
        ASSERT_TRUE(ctx->create());
        surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(ctx->format());
        surface->create();
        ASSERT_TRUE(ctx->makeCurrent(surface.get()));
        fbo = std::make_unique<QOpenGLFramebufferObject>(
            Groesse, Groesse, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(fbo->bind());
        ASSERT_TRUE(renderer.Initialisieren()) << renderer.Fehler().toStdString();
    }

    void TearDown() override {
        renderer.Freigeben();
        fbo.reset();
        if (ctx) ctx->doneCurrent();
    }

    QImage Bild(const TSzene& szene) {
        renderer.Zeichnen(szene, Groesse, Groesse);
        QImage b = fbo->toImage();
        if (qEnvironmentVariableIsSet("TANK_BILD")) b.save(qEnvironmentVariable("TANK_BILD"));
        auto* f = ctx->functions();
        EXPECT_EQ(f->glGetError(), 0u);
        return b;
    }

    static void ErwartePixel(const QImage& bild, int x, int y, int r, int g, int b) {
        const QColor c = bild.pixelColor(x, y);
        EXPECT_NEAR(c.red(), r, 3) << x << "," << y;
        EXPECT_NEAR(c.green(), g, 3) << x << "," << y;
        EXPECT_NEAR(c.blue(), b, 3) << x << "," << y;
    }

    static constexpr int Groesse = 200;
    static inline QGuiApplication* app = nullptr;
    std::unique_ptr<QOpenGLContext> ctx;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    TSzenenRenderer renderer;
};

// A flat 80 × 80 tank seen from straight above: the left half displaced upwards (red), the
// right half downwards (green), both at 2/3 of maxAmplitude, so 1.5|o| = 1.
TSzene FlacheSzene(std::vector<float>& ausl, std::vector<float>& eins, std::vector<float>& null) {
    constexpr int N = 401;
    ausl.assign(N * N, 0.0f);
    eins.assign(N * N, 1.0f);
    null.assign(N * N, 0.0f);
    const int rand = 10;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            ausl[i * N + j] = (i < rand + 40 ? 1.0f : -1.0f) * 0.1f / 1.5f;
    TSzene s;
    s.BoxSichtbar = false;
    s.Hoehenfeld.Einrichten(TAbtastung::FuerGitter(80, 80), rand, 80, N);
    TGitterSicht g;
    g.Auslenkung = ausl.data();
    g.Verstaerkung = eins.data();
    g.AmplitudeAnzeige = null.data();
    g.Daempfungsrand = rand;
    g.maxAmplitude = 0.1f;
    s.Hoehenfeld.Auffrischen(
        g, THoehenfeldAnzeige{TFarbmodus::Auslenkung, THoehenmodus::Null, 1.0f, 1.0f});
    s.Kamera.Position = QVector3D(0, 0, 10);
    s.Kamera.Oben = QVector3D(0, 1, 0);
    return s;
}

TEST_F(Rendern, FlachesFeldVonOben) {
    std::vector<float> a, e, n;
    const TSzene s = FlacheSzene(a, e, n);
    const QImage bild = Bild(s);
    // Lit colour = emission 0.117647 + (0.2 + 0.85, 0.2 + 0.85, 0.2 + 0.1)·sample colour
    // + 0.55·0.8·(n·l), n·l = 1/√17 = 0.24254 for a flat surface and light from (0, 4, 1).
    // Red sample: (1 → clamped 1, 0.117647 + 0.10672 = 0.2244 → 57, 57).
    ErwartePixel(bild, 60, 100, 255, 57, 57);
    ErwartePixel(bild, 140, 100, 57, 255, 57);
    // The field covers ±4 units; at a distance of 10 the view reaches ±5: corners stay black.
    ErwartePixel(bild, 3, 3, 0, 0, 0);
    ErwartePixel(bild, 196, 196, 0, 0, 0);
}

TEST_F(Rendern, WuerfelUndLinieUeberDemFeld) {
    std::vector<float> a, e, n;
    TSzene s = FlacheSzene(a, e, n);
    TQuader& q = s.Overlays.NeuerQuader();
    q.Mitte = QVector3D(0, 0, 1);
    q.Breite = q.Hoehe = 2.0f;
    q.Tiefe = 0.1f;
    q.Material = TMaterial::Einfarbig(QVector4D(0, 0.5f, 0, 1));
    TLinie& l = s.Overlays.NeueLinie();
    l.Farbe = QVector4D(1, 1, 1, 1);
    l.Knoten.push_back({QVector3D(-3.0f, -2.05f, 0.5f), {}});
    l.Knoten.push_back({QVector3D(3.0f, -2.05f, 0.5f), {}});
    const QImage bild = Bild(s);
    // Top face of the dark green cube: (0.2 + 0.85)·0.5 + 0.55·0.5·0.24254 = 0.5917 → 151.
    ErwartePixel(bild, 100, 100, 0, 151, 0);
    // The white line runs across the picture below the cube (y = −2.05 at distance 9.5).
    bool weiss = false;
    for (int y = 125; y < 145 && !weiss; ++y)
        weiss = bild.pixelColor(50, y) == QColor(255, 255, 255);
    EXPECT_TRUE(weiss);
    // Hiding the group removes both.
    s.Overlays.Sichtbar = false;
    const QImage ohne = Bild(s);
    ErwartePixel(ohne, 100, 100, 57, 255, 57);
}

TEST_F(Rendern, HoeheKommtAusDemFeld) {
    // Height mode "Auslenkung" with the whole surface raised by 5 units: seen from 10 units
    // above, it lies at half the distance, so the field fills the whole picture.
    std::vector<float> a, e, n;
    TSzene s = FlacheSzene(a, e, n);
    std::fill(a.begin(), a.end(), 5.0f);
    TGitterSicht g;
    g.Auslenkung = a.data();
    g.Verstaerkung = e.data();
    g.AmplitudeAnzeige = n.data();
    g.Daempfungsrand = 10;
    g.maxAmplitude = 0.1f;
    s.Hoehenfeld.Auffrischen(
        g, THoehenfeldAnzeige{TFarbmodus::Blau, THoehenmodus::Auslenkung, 1.0f, 1.0f});
    const QImage bild = Bild(s);
    // Blue sample: (0.2244, 0.2244, 0.117647 + 0.3 + 0.10672 = 0.5244 → 134).
    ErwartePixel(bild, 3, 3, 57, 57, 134);
    ErwartePixel(bild, 100, 100, 57, 57, 134);
}

} // namespace
