// The window "Messpunkte": what the curves are fed (values and time axis, the 20 s window,
// standing still without new samples, one curve per visible point, the profile of each
// visible cut), checked on the chart's series without drawing them.
#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/FMesspunkte.h"

#include "Testanwendung.h"

#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename T> T& neu(TSimulation& s) {
    return *static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

class Messpunkte : public ::testing::Test {
protected:
    void SetUp() override {
        AppSicherstellen();
        s = std::make_unique<TSimulation>();
        s->Zuruecksetzen();
        auto& e = neu<TPunktErreger>(*s);
        e.x1 = e.x2 = e.y1 = e.y2 = 40;
        e.lambda = 10;
        e.amplitude = 0.3f;
        e.Aktualisieren();
        for (auto [x, y] : {std::pair{44, 40}, std::pair{40, 50}}) {
            auto& b = neu<TBeobachtungspunkt>(*s);
            b.x1 = b.x2 = x;
            b.y1 = b.y2 = y;
        }
        auto& c = neu<TGeraderSchnitt>(*s);
        c.x1 = 20, c.x2 = 60, c.y1 = c.y2 = 45;
        c.Aktualisieren();
        s->VerstaerkungEintragen();
        r.Einrichten(*s);
        f = std::make_unique<TFMesspunkte>(r, *s);
    }
    void Schritte(int n) {
        for (int k = 0; k < n; ++k) {
            s->Schritt(false);
            r.Aufnehmen(*s);
        }
    }
    std::unique_ptr<TSimulation> s;
    TMessreihen r;
    std::unique_ptr<TFMesspunkte> f;
};

TEST_F(Messpunkte, EineKurveJePunktMitWertenUndZeiten) {
    Schritte(60);
    f->Auffrischen();
    const auto kurven = f->zeitkurven();
    ASSERT_EQ(kurven.size(), 2);
    EXPECT_EQ(kurven[0]->name(), QStringLiteral("Beob.-punkt (44, 40)"));
    EXPECT_EQ(kurven[1]->name(), QStringLiteral("Beob.-punkt (40, 50)"));
    for (int k = 0; k < 2; ++k) {
        const QList<QPointF> p = kurven[k]->points();
        ASSERT_EQ(p.size(), 60);
        for (int i = 0; i < 60; ++i) {
            EXPECT_FLOAT_EQ(float(p[i].x()), r.Zeitpunkt(std::size_t(i)));
            EXPECT_FLOAT_EQ(float(p[i].y()), r.Wert(k, std::size_t(i)));
        }
    }
    // Before 20 s have passed the axis shows 0..20 s; the values fit inside the value axis.
    EXPECT_DOUBLE_EQ(f->zeitachse()->min(), 0.0);
    EXPECT_DOUBLE_EQ(f->zeitachse()->max(), 20.0);
    for (const QPointF& p : kurven[0]->points()) {
        EXPECT_LE(p.y(), f->wertachse()->max());
        EXPECT_GE(p.y(), f->wertachse()->min());
    }
}

TEST_F(Messpunkte, ZeigtDieLetzten20Sekunden) {
    Schritte(350); // 35 s
    f->Auffrischen();
    const double ende = r.Neueste();
    EXPECT_NEAR(f->zeitachse()->max(), ende, 1e-4);
    EXPECT_NEAR(f->zeitachse()->min(), ende - 20.0, 1e-4);
    const QList<QPointF> p = f->zeitkurven()[0]->points();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_GE(p.first().x(), ende - 20.0 - 1e-4);
    EXPECT_NEAR(p.last().x(), ende, 1e-6);
    // 20 s at dt = 0.1 s: 200 intervals, both ends included.
    EXPECT_GE(p.size(), 200);
    EXPECT_LE(p.size(), 202);
}

TEST_F(Messpunkte, OhneNeueSchritteBleibtDasBildStehen) {
    Schritte(30);
    f->Auffrischen();
    const QList<QPointF> vorher = f->zeitkurven()[0]->points();
    // Halted: no samples, the graph keeps what it showed.
    f->Auffrischen();
    EXPECT_EQ(f->zeitkurven()[0]->points(), vorher);
    Schritte(1);
    f->Auffrischen();
    EXPECT_EQ(f->zeitkurven()[0]->points().size(), vorher.size() + 1);
}

TEST_F(Messpunkte, ProfilDesSchnitts) {
    Schritte(40);
    f->Auffrischen();
    const auto kurven = f->profilkurven();
    ASSERT_EQ(kurven.size(), 1);
    EXPECT_EQ(kurven[0]->name(), QStringLiteral("Schnitt (20, 45) – (60, 45)"));
    std::vector<float> profil;
    TMessreihen::Profil(*s, *s->Schnitte[0], profil);
    const QList<QPointF> p = kurven[0]->points();
    ASSERT_EQ(p.size(), 41);
    for (int i = 0; i < 41; ++i) {
        EXPECT_EQ(p[i].x(), double(i));
        EXPECT_FLOAT_EQ(float(p[i].y()), profil[std::size_t(i)]);
    }
    EXPECT_DOUBLE_EQ(f->ortsachse()->max(), 40.0);
    // A cut that is not "sichtbar" has no curve.
    s->Schnitte[0]->visible = false;
    Schritte(1);
    f->Auffrischen();
    EXPECT_TRUE(f->profilkurven().isEmpty());
}

TEST_F(Messpunkte, UnsichtbarePunkteHabenKeineKurve) {
    s->Beobachtungspunkte[1]->enabled = false;
    Schritte(5);
    f->Auffrischen();
    ASSERT_EQ(f->zeitkurven().size(), 1);
    EXPECT_EQ(f->zeitkurven()[0]->name(), QStringLiteral("Beob.-punkt (44, 40)"));
}

} // namespace
