// The data behind the live graphs: ring buffers of the observation points over the last 20 s
// (values and time axis), set up anew on reset and when the points change, the period of a
// point behind the double slit, and the profile along a cut.

#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "files/SzenarioDatei.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

template <typename T> T& neu(TSimulation& s) {
    return *static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

// An 80 x 80 tank with one point exciter at (40, 40) and observation points at the given
// places.
std::unique_ptr<TSimulation> Wanne(std::vector<std::pair<int, int>> punkte) {
    auto s = std::make_unique<TSimulation>();
    s->Zuruecksetzen();
    auto& e = neu<TPunktErreger>(*s);
    e.x1 = e.x2 = 40;
    e.y1 = e.y2 = 40;
    e.lambda = 10;
    e.amplitude = 0.3f;
    e.Aktualisieren();
    for (auto [x, y] : punkte) {
        auto& b = neu<TBeobachtungspunkt>(*s);
        b.x1 = b.x2 = x;
        b.y1 = b.y2 = y;
    }
    s->VerstaerkungEintragen();
    return s;
}

float gezeigt(const TSimulation& s, int x, int y) {
    const int i = x + s.Daempfungsrand, j = y + s.Daempfungsrand;
    return s.Auslenkung[s.aktuell][i][j] * s.Verstaerkung[i][j];
}

TEST(Messreihen, WerteUndZeitachseJeSchritt) {
    auto s = Wanne({{45, 40}, {40, 30}});
    TMessreihen r;
    std::vector<std::vector<float>> erwartet(2);
    std::vector<float> zeiten;
    for (int n = 0; n < 50; ++n) {
        s->Schritt(false);
        r.Aufnehmen(*s);
        zeiten.push_back(s->Zeit);
        erwartet[0].push_back(gezeigt(*s, 45, 40));
        erwartet[1].push_back(gezeigt(*s, 40, 30));
    }
    ASSERT_EQ(r.Kurven(), 2);
    EXPECT_EQ(r.PunktX(1), 40);
    EXPECT_EQ(r.PunktY(1), 30);
    ASSERT_EQ(r.Anzahl(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(r.Zeitpunkt(i), zeiten[i]);
        EXPECT_EQ(r.Wert(0, i), erwartet[0][i]);
        EXPECT_EQ(r.Wert(1, i), erwartet[1][i]);
    }
    EXPECT_EQ(r.Neueste(), s->Zeit);
    // The wave has reached the point 5 grid constants away.
    EXPECT_NE(r.Wert(0, 49), 0.0f);
}

TEST(Messreihen, HaeltDieLetzten20Sekunden) {
    auto s = Wanne({{45, 40}});
    TMessreihen r;
    for (int n = 0; n < 500; ++n) {
        s->Schritt(false);
        r.Aufnehmen(*s);
    }
    // dt = 0.1 s: 200 samples cover 20 s, two more keep both ends inside.
    EXPECT_EQ(r.Kapazitaet(), 202u);
    EXPECT_EQ(r.Anzahl(), 202u);
    EXPECT_GE(r.Neueste() - r.Zeitpunkt(0), TMessreihen::FENSTER);
    EXPECT_LT(r.Neueste() - r.Zeitpunkt(0), TMessreihen::FENSTER + 0.35f);
    EXPECT_NEAR(r.Neueste(), 50.0f, 0.01f);
    // Oldest first, steadily on.
    for (std::size_t i = 1; i < r.Anzahl(); ++i)
        EXPECT_GT(r.Zeitpunkt(i), r.Zeitpunkt(i - 1));
    EXPECT_EQ(r.Wert(0, r.Anzahl() - 1), gezeigt(*s, 45, 40));
}

TEST(Messreihen, OhneSchrittBleibtAllesStehen) {
    auto s = Wanne({{45, 40}});
    TMessreihen r;
    for (int n = 0; n < 10; ++n) {
        s->Schritt(false);
        r.Aufnehmen(*s);
    }
    const auto stand = r.Stand();
    const float t = r.Neueste();
    // A halted simulation takes no step and the 3D window records nothing: the graph stands.
    EXPECT_EQ(r.Stand(), stand);
    EXPECT_EQ(r.Neueste(), t);
    EXPECT_EQ(r.Anzahl(), 10u);
}

TEST(Messreihen, ResetUndNeuePunkteFangenVonVornAn) {
    auto s = Wanne({{45, 40}});
    TMessreihen r;
    for (int n = 0; n < 30; ++n) {
        s->Schritt(false);
        r.Aufnehmen(*s);
    }
    s->Zuruecksetzen();
    s->Schritt(false);
    r.Aufnehmen(*s);
    EXPECT_EQ(r.Anzahl(), 1u) << "time ran backwards: a new series";

    auto& b = neu<TBeobachtungspunkt>(*s);
    b.x1 = b.x2 = 20;
    b.y1 = b.y2 = 20;
    s->Schritt(false);
    r.Aufnehmen(*s);
    EXPECT_EQ(r.Kurven(), 2);
    EXPECT_EQ(r.Anzahl(), 1u);

    b.enabled = false; // "sichtbar" off: no curve
    s->Schritt(false);
    r.Aufnehmen(*s);
    EXPECT_EQ(r.Kurven(), 1);

    s->dt = 0.05f;
    s->Schritt(false);
    r.Aufnehmen(*s);
    EXPECT_EQ(r.Kapazitaet(), 402u);
}

// Behind the double slit of the gallery every point swings with the exciters' frequency:
// the time between rising zero crossings is 1/frequenz.
TEST(Messreihen, PunktHinterDemDoppelspaltHatDiePeriodeEinsDurchF) {
    const TBeispiel* doppelspalt = nullptr;
    for (const TBeispiel& b : Beispielkatalog())
        if (b.titel == "Doppelspalt") doppelspalt = &b;
    ASSERT_NE(doppelspalt, nullptr);
    TSimulation s;
    TSzenarioDatei datei(s);
    ASSERT_TRUE(datei.LadenAusText(BeispielText(*doppelspalt)).ok());
    ASSERT_EQ(s.Beobachtungspunkte.size(), 1u);
    s.Zuruecksetzen();
    s.BlendenEintragen();
    const float frequenz = s.Erreger.front()->frequenz;
    ASSERT_NEAR(frequenz, 1.8f / 8.0f, 1e-6f);

    TMessreihen r;
    for (int n = 0; n < 700; ++n) {
        s.Schritt(false);
        r.Aufnehmen(s);
    }
    ASSERT_EQ(r.Kurven(), 1);
    std::vector<double> steigend; // times of rising zero crossings, linearly interpolated
    float groesste = 0;
    for (std::size_t i = 1; i < r.Anzahl(); ++i) {
        const float a = r.Wert(0, i - 1), b = r.Wert(0, i);
        groesste = std::max(groesste, std::abs(b));
        if (a < 0 && b >= 0) {
            const double t0 = r.Zeitpunkt(i - 1), t1 = r.Zeitpunkt(i);
            steigend.push_back(t0 + (t1 - t0) * double(-a) / double(b - a));
        }
    }
    EXPECT_GT(groesste, 0.005f) << "the wave has arrived";
    // 20 s at a period of 4.44 s: four full periods.
    ASSERT_GE(steigend.size(), 4u);
    const double periode = (steigend.back() - steigend.front()) / double(steigend.size() - 1);
    EXPECT_NEAR(periode, 1.0 / frequenz, 0.05 / frequenz);
}

TEST(Messreihen, ProfilLaengsDesSchnitts) {
    auto s = Wanne({});
    for (int n = 0; n < 40; ++n)
        s->Schritt(false);
    TGeraderSchnitt waagrecht(s.get());
    waagrecht.x1 = 30, waagrecht.x2 = 50, waagrecht.y1 = waagrecht.y2 = 40;
    TGeraderSchnitt senkrecht(s.get());
    senkrecht.Horvert = 1;
    senkrecht.x1 = senkrecht.x2 = 35;
    senkrecht.y1 = 10, senkrecht.y2 = 70;
    std::vector<float> w;
    TMessreihen::Profil(*s, waagrecht, w);
    ASSERT_EQ(w.size(), 21u);
    for (int x = 30; x <= 50; ++x)
        EXPECT_EQ(w[std::size_t(x - 30)], gezeigt(*s, x, 40));
    // Circular wave: symmetric about the exciter.
    EXPECT_NEAR(w[5], w[15], 1e-5f);
    TMessreihen::Profil(*s, senkrecht, w);
    ASSERT_EQ(w.size(), 61u);
    for (int y = 10; y <= 70; ++y)
        EXPECT_EQ(w[std::size_t(y - 10)], gezeigt(*s, 35, y));
}

} // namespace
