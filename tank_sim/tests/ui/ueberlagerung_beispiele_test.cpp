// The demonstrations of the superposition tab: each sentence checked on the displacements the
// tab computes. The expected numbers come from the sentence (λ/2, 1/|f1 − f2| with f = c/λ,
// twice the amplitude, ...) and the demonstration's own settings, never from a past run.
#include "ui/UeberlagerungsBeispiele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using R = TUeberlagerungsRechnung;
using B = TUeberlagerungsBeispiel;

const B& Beispiel(int nr) {
    return UeberlagerungsBeispiele()[static_cast<std::size_t>(nr)];
}

// The tab after choosing demonstration `nr`, on its initial 720 × 360 picture.
R Mit(int nr) {
    R r;
    Beispiel(nr).Anwenden(r);
    r.MasseBerechnen(720, 360);
    return r;
}

void Zu(R& r, double t) {
    r.t = t;
    r.Berechnen();
}

// Displacement in pixels of wave 1 at its crest.
double A1(const R& r) {
    return r.amplitude1 * r.Massstab;
}

double Kleinstes(const R& r) {
    return *std::min_element(r.Summe.begin() + 1, r.Summe.begin() + r.punkte + 1);
}
double Groesstes(const R& r) {
    return *std::max_element(r.Summe.begin() + 1, r.Summe.begin() + r.punkte + 1);
}
double Flaeche(const R& r) {
    double s = 0;
    for (int i = 1; i <= r.punkte; ++i)
        s += r.Summe[i];
    return s;
}

TEST(UeberlagerungsBeispiele, TabelleVollstaendigUndGueltig) {
    const auto beispiele = UeberlagerungsBeispiele();
    ASSERT_EQ(beispiele.size(), static_cast<std::size_t>(B::ANZAHL));
    EXPECT_GE(beispiele.size(), 6u);
    std::set<std::string> titel;
    for (const B& b : beispiele) {
        SCOPED_TRACE(b.Titel);
        EXPECT_TRUE(titel.insert(b.Titel).second) << "Titel doppelt";
        const std::string aussage = b.Aussage;
        EXPECT_GT(aussage.size(), 20u);
        EXPECT_EQ(aussage.find('\n'), std::string::npos) << "eine Zeile";
        EXPECT_TRUE(R::ArtGueltig(b.art));
        EXPECT_TRUE(R::LambdaGueltig(b.lambda1) && R::LambdaGueltig(b.lambda2));
        EXPECT_TRUE(R::AmplitudeGueltig(b.amplitude1) && R::AmplitudeGueltig(b.amplitude2));
        EXPECT_TRUE(R::RichtungGueltig(b.Richtung1) && R::RichtungGueltig(b.Richtung2));
        EXPECT_TRUE(R::FormGueltig(b.Form1) && R::FormGueltig(b.Form2));
        EXPECT_TRUE(R::CGueltig(b.c));
        EXPECT_TRUE(R::PunkteGueltig(b.punkte));
        EXPECT_TRUE(R::DtGueltig(b.dt));
        R r;
        r.t = 7.5;
        r.Transversal = false;
        b.Anwenden(r);
        EXPECT_EQ(r.t, 0.0);
        EXPECT_TRUE(r.Transversal);
        EXPECT_TRUE(b.Passt(r));
        // Something the sentence depends on changed: no longer the demonstration.
        r.lambda1 = b.lambda1 == 5 ? 6 : 5;
        EXPECT_FALSE(b.Passt(r));
    }
}

// "Am festen Ende kommt ein Wellenberg als Wellental zurück; der Endpunkt selbst bleibt in
// Ruhe." A crest is a negative displacement (drawn above the line).
TEST(UeberlagerungsBeispiele, FestesEndeBergKommtAlsTalZurueckEndeRuht) {
    R r = Mit(B::FESTES_ENDE);
    const int n = r.punkte;
    const double a = A1(r);
    const double lambda = r.lambda1;
    // Incident pulse on its way, the end not yet reached: ct = n/2 + λ.
    Zu(r, (n / 2.0 + lambda) / r.c);
    EXPECT_LE(Kleinstes(r), -0.95 * a) << "ein Berg läuft hin";
    EXPECT_LE(Groesstes(r), 1e-9 * a) << "nur ein Berg";
    const double hin = Flaeche(r);
    // Reflected pulse alone in the row: ct = 3n/2 + λ.
    Zu(r, (1.5 * n + lambda) / r.c);
    EXPECT_GE(Groesstes(r), 0.95 * a) << "ein Tal kommt zurück";
    EXPECT_GE(Kleinstes(r), -1e-9 * a) << "nur ein Tal";
    // 6.283184 is a little short of 2π: the half wave keeps a trace of 1e-6 at its edge.
    EXPECT_NEAR(Flaeche(r), -hin, 1e-4 * a);
    // The end point over the whole passage.
    double einfallendAmEnde = 0;
    for (int j = 0; j * 0.01 <= (2.0 * n + lambda) / r.c; ++j) {
        Zu(r, j * 0.01);
        ASSERT_NEAR(r.Summe[n], 0.0, 1e-9 * a) << "t = " << r.t;
        einfallendAmEnde = std::max(einfallendAmEnde, std::fabs(r.Welle1[n]));
    }
    EXPECT_GE(einfallendAmEnde, 0.95 * a) << "der Puls hat das Ende erreicht";
}

// "Am freien Ende kommt ein Wellenberg als Wellenberg zurück; der Endpunkt schwingt mit
// doppelter Auslenkung."
TEST(UeberlagerungsBeispiele, FreiesEndeBergKommtAlsBergZurueckEndeDoppelt) {
    R r = Mit(B::FREIES_ENDE);
    const int n = r.punkte;
    const double a = A1(r);
    const double lambda = r.lambda1;
    Zu(r, (n / 2.0 + lambda) / r.c);
    EXPECT_LE(Kleinstes(r), -0.95 * a);
    EXPECT_LE(Groesstes(r), 1e-9 * a);
    const double hin = Flaeche(r);
    Zu(r, (1.5 * n + lambda) / r.c);
    EXPECT_LE(Kleinstes(r), -0.95 * a) << "ein Berg kommt zurück";
    EXPECT_LE(Groesstes(r), 1e-9 * a);
    EXPECT_NEAR(Flaeche(r), hin, 1e-4 * a);
    double amEnde = 0;
    for (int j = 0; j * 0.01 <= (2.0 * n + lambda) / r.c; ++j) {
        Zu(r, j * 0.01);
        amEnde = std::max(amEnde, std::fabs(r.Summe[n]));
        ASSERT_LE(std::fabs(r.Summe[n]), 2 * a + 1e-9);
    }
    EXPECT_NEAR(amEnde, 2 * a, 0.02 * a);
}

// "Am festen Ende springt die Phase der reflektierten Welle um π: Dort sind einfallende (gelb)
// und reflektierte Welle (blau) stets entgegengesetzt gleich."
TEST(UeberlagerungsBeispiele, PhasensprungUmPiAmFestenEnde) {
    R r = Mit(B::PHASENSPRUNG);
    EXPECT_TRUE(r.EinzelwellenZeigen()) << "gelbe und blaue Welle sind zu sehen";
    const int n = r.punkte;
    const double periode = static_cast<double>(r.lambda1) / r.c;
    const double t0 = (n + 1.0) / r.c;
    double s11 = 0, s22 = 0, s12 = 0, max1 = 0, max2 = 0;
    for (int j = 0; j < 400; ++j) {
        Zu(r, t0 + j * 2 * periode / 400);
        const double w1 = r.Welle1[n], w2 = r.Welle2[n];
        s11 += w1 * w1;
        s22 += w2 * w2;
        s12 += w1 * w2;
        max1 = std::max(max1, std::fabs(w1));
        max2 = std::max(max2, std::fabs(w2));
    }
    ASSERT_GT(s11, 0.0);
    ASSERT_GT(s22, 0.0);
    // Phase difference of the two oscillations of the end point.
    const double phase = std::acos(std::clamp(s12 / std::sqrt(s11 * s22), -1.0, 1.0));
    EXPECT_NEAR(phase, std::numbers::pi, 0.02);
    EXPECT_NEAR(max2, max1, 0.01 * max1) << "gleich groß";
    EXPECT_GE(max1, 0.95 * A1(r));
}

// Points that stay at rest (within 1 % of one amplitude) over two periods from t0, and the
// largest displacement seen anywhere.
struct TStehend {
    std::vector<int> knoten;
    std::vector<double> ausschlag; // index 1..punkte
    double bauch = 0;
};

TStehend Messen(R r, double t0) {
    const double periode = static_cast<double>(r.lambda1) / r.c;
    TStehend s;
    s.ausschlag.assign(static_cast<std::size_t>(r.punkte) + 1, 0.0);
    for (int j = 0; j < 800; ++j) {
        Zu(r, t0 + j * 2 * periode / 800);
        for (int i = 1; i <= r.punkte; ++i)
            s.ausschlag[i] = std::max(s.ausschlag[i], std::fabs(r.Summe[i]));
    }
    for (int i = 1; i <= r.punkte; ++i) {
        if (s.ausschlag[i] < 0.01 * A1(r)) s.knoten.push_back(i);
        s.bauch = std::max(s.bauch, s.ausschlag[i]);
    }
    return s;
}

void KnotenImAbstandHalbeWellenlaenge(const TStehend& s, const R& r) {
    ASSERT_EQ(r.lambda1 % 2, 0) << "Knoten auf Punkten";
    ASSERT_GE(s.knoten.size(), 3u);
    for (std::size_t j = 1; j < s.knoten.size(); ++j)
        EXPECT_EQ(s.knoten[j] - s.knoten[j - 1], r.lambda1 / 2) << "Knoten " << s.knoten[j];
    // Every λ/2 of the row holds a node: none is missing between the first and the last.
    EXPECT_GE(s.knoten.size(), static_cast<std::size_t>(r.punkte / (r.lambda1 / 2) - 1));
    EXPECT_NEAR(s.bauch, 2 * A1(r), 0.02 * A1(r)) << "Bäuche mit doppelter Amplitude";
}

// "Zwei gleiche, gegeneinander laufende Wellen bilden eine stehende Welle: Die Knoten bleiben
// in Ruhe und liegen λ/2 auseinander."
TEST(UeberlagerungsBeispiele, StehendeWelleKnotenRuhenImAbstandHalbeWellenlaenge) {
    const R r = Mit(B::STEHENDE_WELLE);
    // Both fronts have crossed the whole row.
    const double t0 = (r.punkte + 1.0) / r.c;
    const TStehend s = Messen(r, t0);
    KnotenImAbstandHalbeWellenlaenge(s, r);
    // Later, the nodes are the same points.
    EXPECT_EQ(Messen(r, t0 + 7.3 * r.lambda1 / r.c).knoten, s.knoten);
}

// "Einfallende und am festen Ende reflektierte Welle bilden eine stehende Welle: Ein Knoten
// liegt am Ende, die weiteren folgen im Abstand λ/2."
TEST(UeberlagerungsBeispiele, StehendeWelleAmFestenEndeKnotenAmEnde) {
    const R r = Mit(B::STEHENDE_WELLE_FEST);
    const double t0 = (2.0 * r.punkte + 1.0) / r.c;
    const TStehend s = Messen(r, t0);
    KnotenImAbstandHalbeWellenlaenge(s, r);
    ASSERT_FALSE(s.knoten.empty());
    EXPECT_EQ(s.knoten.back(), r.punkte);
    EXPECT_EQ(Messen(r, t0 + 5.6 * r.lambda1 / r.c).knoten, s.knoten);
}

// "Am freien Ende liegt ein Bauch der stehenden Welle; der erste Knoten liegt λ/4 davor, die
// weiteren folgen im Abstand λ/2."
TEST(UeberlagerungsBeispiele, StehendeWelleAmFreienEndeBauchAmEnde) {
    const R r = Mit(B::STEHENDE_WELLE_FREI);
    ASSERT_EQ(r.lambda1 % 4, 0) << "der erste Knoten liegt auf einem Punkt";
    const double t0 = (2.0 * r.punkte + 1.0) / r.c;
    const TStehend s = Messen(r, t0);
    KnotenImAbstandHalbeWellenlaenge(s, r);
    ASSERT_FALSE(s.knoten.empty());
    EXPECT_EQ(s.knoten.back(), r.punkte - r.lambda1 / 4);
    EXPECT_NEAR(s.ausschlag[r.punkte], 2 * A1(r), 0.02 * A1(r)) << "Bauch am Ende";
    EXPECT_EQ(Messen(r, t0 + 5.6 * r.lambda1 / r.c).knoten, s.knoten);
}

// "Zwei Wellen wenig verschiedener Frequenz ergeben eine Schwebung: Die Amplitude schwillt mit
// der Periode 1/|f₁ − f₂| an und ab (f = c/λ)." Measured at the last point, once both waves
// have arrived: the envelope is the largest displacement within one longer carrier period
// around each moment, its minima are the quiet moments of the beat.
TEST(UeberlagerungsBeispiele, SchwebungMitPeriodeEinsDurchFrequenzunterschied) {
    R r = Mit(B::SCHWEBUNG);
    const int n = r.punkte;
    const double f1 = static_cast<double>(r.c) / r.lambda1;
    const double f2 = static_cast<double>(r.c) / r.lambda2;
    ASSERT_GT(std::fabs(f1 - f2), 0.0);
    EXPECT_LT(std::fabs(f1 - f2), 0.25 * std::max(f1, f2)) << "wenig verschieden";
    const double schwebung = 1.0 / std::fabs(f1 - f2);
    const double traeger = 1.0 / std::min(f1, f2);
    const double h = traeger / 100;
    const double t0 = (n + 1.0) / r.c;
    std::vector<double> werte;
    for (int j = 0; j * h <= 5 * schwebung + traeger; ++j) {
        Zu(r, t0 + j * h);
        werte.push_back(r.Summe[n]);
    }
    const int fenster = 50; // half a carrier period each side
    std::vector<double> huelle;
    for (std::size_t j = fenster; j + fenster < werte.size(); ++j) {
        double m = 0;
        for (std::size_t q = j - fenster; q <= j + fenster; ++q)
            m = std::max(m, std::fabs(werte[q]));
        huelle.push_back(m);
    }
    const double a = A1(r);
    EXPECT_NEAR(*std::max_element(huelle.begin(), huelle.end()), 2 * a, 0.03 * a);
    // Middles of the stretches where the envelope is below one amplitude: the envelope
    // 2a·|cos(π(f1 − f2)t)| is symmetric about each minimum.
    std::vector<double> ruhig;
    for (std::size_t j = 0; j < huelle.size();) {
        if (huelle[j] >= a) {
            ++j;
            continue;
        }
        std::size_t ende = j;
        while (ende < huelle.size() && huelle[ende] < a)
            ++ende;
        if (j > 0 && ende < huelle.size()) ruhig.push_back((j + ende - 1) / 2.0 * h);
        j = ende;
    }
    ASSERT_GE(ruhig.size(), 3u);
    for (std::size_t j = 1; j < ruhig.size(); ++j)
        EXPECT_NEAR(ruhig[j] - ruhig[j - 1], schwebung, 0.03 * schwebung);
}

// "Zwei Pulse laufen ungestört durcheinander hindurch: Beim Treffen addieren sich die
// Auslenkungen, danach laufen beide unverändert weiter."
TEST(UeberlagerungsBeispiele, ZweiPulseLaufenUnveraendertDurcheinander) {
    R r = Mit(B::ZWEI_PULSE);
    const int n = r.punkte;
    const double a1 = r.amplitude1 * r.Massstab, a2 = r.amplitude2 * r.Massstab;
    // Before: both pulses in the row, one in each half. After: each has travelled s points.
    const int vorher = std::max(r.lambda1, r.lambda2) + 2;
    const int nachher = n - 4;
    const int s = nachher - vorher;
    Zu(r, static_cast<double>(vorher) / r.c);
    const auto summe0 = r.Summe;
    double links = 0, rechts = 0;
    for (int i = 1; i <= n; ++i)
        (2 * i <= n ? links : rechts) += std::fabs(summe0[i]);
    ASSERT_GT(links, 0.0) << "ein Puls kommt von links";
    ASSERT_GT(rechts, 0.0) << "ein Puls kommt von rechts";
    // Where they meet, the displacements add.
    double groesste = 0;
    for (int j = vorher * 100; j <= nachher * 100; ++j) {
        Zu(r, j / (100.0 * r.c));
        for (int i = 1; i <= n; ++i)
            groesste = std::max(groesste, std::fabs(r.Summe[i]));
    }
    EXPECT_NEAR(groesste, a1 + a2, 0.02 * (a1 + a2));
    // Afterwards the left pulse has moved s points to the right and the right one s points to
    // the left, both with the shape they had.
    Zu(r, static_cast<double>(nachher) / r.c);
    for (int i = 1; i <= n; ++i) {
        double erwartet = 0;
        if (i - s >= 1 && 2 * (i - s) <= n) erwartet += summe0[i - s];
        if (i + s <= n && 2 * (i + s) > n) erwartet += summe0[i + s];
        EXPECT_NEAR(r.Summe[i], erwartet, 1e-4 * a1) << "Punkt " << i;
    }
}

} // namespace
