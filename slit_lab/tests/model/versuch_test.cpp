// The experiment: weights, distributions, firing, strips, Speed mode, emptying and resetting,
// and the numbers behind the display (dot colours, histogram bars, theory points).

#include "Aufzeichner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Fraunhofer value of the description, 360 at the pattern's centre: n slits of width w, centre
// distance d (metres), wavelength lam, L = 600 * zoom bins to the screen, bin offset k.
double fraunhofer(int n, double w, double d, double lam, double zoom, double k) {
    double th = std::atan(k / (600.0 * zoom));
    if (th == 0) th = 1e-10;
    const double b = std::numbers::pi * w * std::sin(th) / lam;
    const double g = std::numbers::pi * d * std::sin(th) / lam;
    const double q = std::sin(b) * std::sin(n * g) / (b * std::sin(g)) / n;
    return 360.0 * q * q;
}

void feuern(TLaboraufbau& L, int ticks) {
    for (int i = 0; i < ticks; ++i)
        L.Versuch.Schuss();
}
} // namespace

TEST(Gewichte, DieFaelleDerLampe) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    // Electrons, lamp off: everything interferes.
    v.Verteilungen_berechnen();
    EXPECT_FLOAT_EQ(v.Gewicht_registriert, 0.0f);
    EXPECT_FLOAT_EQ(v.Gewicht_interferenz, 1.0f);
    // Lamp on, 750 nm, 85 %, width 600 nm, distance 700 nm: h = 375 nm > gap 100 nm, d >= h:
    // f = 1 - (375 - 100) / 600 = 0.541667, registered 0.85 f = 0.460417.
    t.L.Lampe.An = true;
    v.Verteilungen_berechnen();
    EXPECT_NEAR(v.Gewicht_registriert, 0.85 * (1 - 275.0 / 600), 1e-6);
    EXPECT_NEAR(v.Gewicht_interferenz, 1 - 0.85 * (1 - 275.0 / 600), 1e-6);
    // 780 nm at distance 200 nm: h = 390 nm > d: f = 0, no effect on the pattern.
    v.Verteilungen_berechnen(true, true, 780, 85, t.L.Quelle.Wellenlaenge, 200, 100);
    EXPECT_FLOAT_EQ(v.Gewicht_registriert, 0.0f);
    EXPECT_FLOAT_EQ(v.Gewicht_interferenz, 1.0f);
    // 100 %, gap 900 nm >= h = 390 nm: every particle registered.
    v.Verteilungen_berechnen(true, true, 780, 100, t.L.Quelle.Wellenlaenge, 1000, 100);
    EXPECT_FLOAT_EQ(v.Gewicht_registriert, 1.0f);
    EXPECT_FLOAT_EQ(v.Gewicht_interferenz, 0.0f);
    // Classical particles: always registered.
    t.L.Versuch.Teilchentyp_setzen(0);
    EXPECT_FLOAT_EQ(v.Gewicht_registriert, 1.0f);
    EXPECT_FLOAT_EQ(v.Gewicht_interferenz, 0.0f);
}

TEST(Verteilungen, DoppelspaltMit360InDerMitte) {
    TLaborMitFakes t;
    const TVersuch& v = t.L.Versuch;
    EXPECT_EQ(v.Verteilung_I[200], 360);
    EXPECT_EQ(*std::max_element(v.Verteilung_I.begin(), v.Verteilung_I.end()), 360);
    const double lam = t.L.Quelle.Wellenlaenge;
    for (int x : {1, 17, 50, 111, 166, 196}) {
        EXPECT_EQ(v.Verteilung_I[200 + x], v.Verteilung_I[200 - x]) << x;
        EXPECT_NEAR(v.Verteilung_I[200 + x], fraunhofer(2, 600e-9, 700e-9, lam, 10000, x), 1.01)
            << x;
    }
    for (int x : {-200, -197, 197, 200})
        EXPECT_EQ(v.Verteilung_I[200 + x], 0);
}

TEST(Teilchentyp, SpaltabstandBleibtNachDemWechselMindestensSoGrossWieDieSpaltbreite) {
    // Kept values and defaults of the new type meet: the distance never ends below the width.
    const struct {
        int von, breite, abstand, nach;
    } faelle[] = {{5, 50, 100, 3}, {5, 1, 1, 3}, {3, 100, 2000, 7}, {7, 50, 100, 0}};
    for (const auto& f : faelle) {
        TLaborMitFakes t;
        t.L.Versuch.Teilchentyp_setzen(f.von);
        t.L.Blende.Spaltabstand_setzen(f.abstand);
        t.L.Blende.Spaltbreite_setzen(f.breite);
        t.L.Versuch.Teilchentyp_setzen(f.nach);
        const Tblende& b = t.L.Blende;
        EXPECT_GE(b.Spaltabstand, b.Spaltbreite) << f.von << " -> " << f.nach;
        EXPECT_LE(b.Spaltabstand, b.Abstand_max);
        EXPECT_GE(b.Spaltbreite, b.Breite_min);
        EXPECT_LE(b.Spaltbreite, b.Breite_max);
    }
}

TEST(Verteilungen, EinzelspaltVerschobenUmDenSpaltort) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(7); // He: width 5 um, distance 35 um, zoom 10000
    t.L.Blende.Spalt_setzen(2, false);
    t.L.Versuch.Verteilungen_berechnen();
    const TVersuch& v = t.L.Versuch;
    // shift = 35 um / 2 * 200 / m * 10000 = 35 bins
    EXPECT_EQ(v.Verteilung_I[200 + 35], 360);
    const double lam = t.L.Quelle.Wellenlaenge;
    for (int k : {1, 10, 30, 54, 80, 150}) {
        EXPECT_NEAR(v.Verteilung_I[235 - k], fraunhofer(1, 5e-6, 35e-6, lam, 10000, k), 1.01);
        if (35 + k <= 196) {
            EXPECT_EQ(v.Verteilung_I[235 + k], v.Verteilung_I[235 - k]) << k;
        }
    }
    // Slit 2 alone: the mirror image.
    t.L.Blende.Spalt_setzen(2, true);
    t.L.Blende.Spalt_setzen(1, false);
    const auto eins = v.Verteilung_I;
    t.L.Versuch.Verteilungen_berechnen();
    for (int x = -196; x <= 196; ++x)
        EXPECT_EQ(v.Verteilung_I[200 + x], eins[200 - x]);
}

TEST(Verteilungen, LampeGibtEinzelspaltmusterUndLaesstIStehen) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    t.L.Versuch.Teilchentyp_setzen(7);
    const auto i_vorher = v.Verteilung_I;
    t.L.Lampe.An = true;
    t.L.Lampe.Intensitaet = 100;
    t.L.Lampe.Lichtwellenlaenge = 380; // h = 190 nm, gap 30 um: all registered
    v.Verteilungen_berechnen();
    ASSERT_FLOAT_EQ(v.Gewicht_interferenz, 0.0f);
    EXPECT_EQ(v.Verteilung_I, i_vorher);
    // Width taken as min(380, 5) = 5 aperture units, centres at +-35.
    EXPECT_EQ(v.Verteilung_A[235], 360);
    EXPECT_EQ(v.Verteilung_B[165], 360);
    const double lam = t.L.Quelle.Wellenlaenge;
    EXPECT_NEAR(v.Verteilung_A[235 + 20], fraunhofer(1, 5e-6, 35e-6, lam, 10000, 20), 1.01);
    // 0.5 * (360 + B) rounded, halves to even.
    EXPECT_EQ(v.Theoriewert(35), std::nearbyint(0.5 * (360 + v.Verteilung_B[235])));
}

TEST(Verteilungen, SchattenbaenderDerKugeln) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(0); // width 10 mm, distance 20 mm, zoom 1
    const TVersuch& v = t.L.Versuch;
    // Edges: inner 10 * 0.5 * 820 / 220 = 18.6 -> 19, outer 30 * ... = 55.9 -> 56.
    struct {
        int x, a;
    } const eins[] = {{30, 360}, {48, 360}, {47, 360}, {56, 344},
                      {52, 356}, {19, 344}, {22, 354}, // 360 - 6.25 rounded
                      {60, 231},                       // 344 exp(-0.4)
                      {0, 51},                         // 344 exp(-1.9)
                      {-100, 0}};
    for (const auto& f : eins)
        EXPECT_EQ(v.Verteilung_A[200 + f.x], f.a) << f.x;
    struct {
        int x, b;
    } const zwei[] = {{-30, 360}, {-19, 345}, // 344 truncated, plus one
                      {-22, 354},             // 353.75 truncated, plus one
                      {-56, 344}, {-53, 353}, {-60, 231}, {0, 51}, {100, 0}};
    for (const auto& f : zwei)
        EXPECT_EQ(v.Verteilung_B[200 + f.x], f.b) << f.x;
    EXPECT_FALSE(v.Zoomhinweis);
}

TEST(Sichtbarkeit, UnsichtbaresMusterHaeltDasFeuer) {
    TLaborMitFakes t;
    t.L.Versuch.Teilchentyp_setzen(4); // muons
    t.L.Blende.Spaltabstand_setzen(200);
    t.L.Blende.Spaltbreite_setzen(100);
    t.L.Blende.Spalt_setzen(2, false);
    t.L.Blende.Spalte_setzen();
    t.L.Quelle.Schalten(true);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 1);
    // Zoom 100000: the single-slit pattern is centred 2000 bins off the screen.
    t.L.Schirm.Zoom_setzen(100000);
    EXPECT_TRUE(t.L.Versuch.Zoomhinweis);
    EXPECT_EQ(t.Fenster.Zoomhinweis, 1);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0);
    // Behind the notice the switch does nothing, neither off nor on.
    const auto klaenge = t.Fenster.Klaenge.size();
    EXPECT_FALSE(t.L.Quelle.Schalten(false));
    EXPECT_TRUE(t.L.Quelle.An);
    EXPECT_EQ(t.Fenster.Quellknopf, 1);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0);
    t.L.Schirm.Zoom_setzen(1000);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 1); // the source stayed on
    EXPECT_TRUE(t.L.Quelle.Schalten(false));
    t.L.Schirm.Zoom_setzen(100000);
    EXPECT_FALSE(t.L.Quelle.Schalten(true));
    EXPECT_FALSE(t.L.Quelle.An);
    EXPECT_EQ(t.Fenster.Quellknopf, 0);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0);
    EXPECT_EQ(t.Fenster.Klaenge.size(), klaenge + 1); // only the accepted switch-off sounded
    t.L.Schirm.Zoom_setzen(1000);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0); // the source is off
    EXPECT_TRUE(t.L.Quelle.Schalten(true));
    EXPECT_FALSE(t.L.Versuch.Zoomhinweis);
    EXPECT_EQ(t.Fenster.Zoomhinweis, 0);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 1);
    t.L.Schirm.Zoom_setzen(100000);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0);
    t.L.Schirm.Zoom_setzen(1000);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 1); // the source is still on: firing resumes
}

TEST(Verteilungen, BeschaedigterZoomGibtKeinMuster) {
    TLaborMitFakes t;
    t.L.Schirm.Zoom = 0; // only a damaged file could write this
    t.L.Versuch.Verteilungen_berechnen();
    for (int32_t w : t.L.Versuch.Verteilung_I)
        EXPECT_EQ(w, 0);
    EXPECT_TRUE(t.L.Versuch.Zoomhinweis);
}

TEST(Treffer, Streifengrenzen) {
    struct {
        int y, s;
    } const faelle[] = {{180, 1}, {90, 1},  {89, 2},   {0, 2},   {-1, 2},  {-2, 3},
                        {-90, 3}, {-91, 4}, {-180, 4}, {181, 0}, {-181, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(TVersuch::Streifen_von(f.y), f.s) << f.y;
}

TEST(Treffer, EinSchussJeTakt) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    v.Schuss();
    EXPECT_EQ(v.Schusszahl, 1);
    EXPECT_EQ(v.Trefferzahl[1] + v.Trefferzahl[2] + v.Trefferzahl[3] + v.Trefferzahl[4], 1);
    EXPECT_EQ(t.Fenster.Status[2], "Treffer: 1");
    EXPECT_EQ(t.Fenster.Reset_aktiv, 1);
    EXPECT_FALSE(t.L.Schirm.Leer);
    EXPECT_EQ(t.Zeichner.Blitz_an_zahl, 1);
    EXPECT_EQ(t.Zeichner.Blitz_aus_zahl, 1);
    EXPECT_EQ(t.Zeichner.Blitze.size(), 1u);
    EXPECT_EQ(t.Zeichner.Listen, std::vector<int>{1});
    EXPECT_EQ(t.Zeichner.Vordergrund, 1);
    EXPECT_EQ(t.Fenster.Anzahl("Qclick"), 1);
    const TPunkt3 r = v.Trefferliste[v.Streifen][1];
    EXPECT_EQ(r.z, -300);
    EXPECT_EQ(TVersuch::Streifen_von(r.y), v.Streifen);
    EXPECT_EQ(v.Histogramm[r.x + 200], 1);
    EXPECT_EQ(v.Bildpunkte[v.Streifen][1].x, v.Treffer_projizieren(r).x);
    EXPECT_EQ(t.Zeichner.Blitze[0].x, v.Treffer_projizieren(r).x);
    int von = 0, bis = 0;
    EXPECT_TRUE(v.Zeichenbereich(1, v.Streifen, von, bis));
    EXPECT_EQ(von, 1);
    EXPECT_EQ(bis, 1);
    EXPECT_FALSE(v.Zeichenbereich(1, v.Streifen % 4 + 1, von, bis));
}

TEST(Treffer, DreissigsterTrefferSchaltetDieTheorieAb) {
    TLaborMitFakes t;
    t.L.Schirm.Theorie_setzen(true);
    feuern(t.L, 29);
    EXPECT_TRUE(t.L.Schirm.Theorie_zeigen);
    feuern(t.L, 1);
    EXPECT_FALSE(t.L.Schirm.Theorie_zeigen);
    EXPECT_EQ(t.Fenster.Theoriehaken, 0);
    EXPECT_TRUE(t.Kurs.Aufgaben.count(aTheoVerlauf_frei));
    t.L.Schirm.Theorie_setzen(true);
    feuern(t.L, 5);
    EXPECT_TRUE(t.L.Schirm.Theorie_zeigen);
}

TEST(Treffer, KursZaehltDieTreffer) {
    TLaborMitFakes t;
    t.Kurs.Aktiv = true;
    t.Kurs.Soll_Treffer = 3;
    t.Kurs.Aufgaben = {aMehrTreffer};
    t.Kurs.Soll_Leer = true;
    feuern(t.L, 2);
    EXPECT_TRUE(t.Kurs.Aufgaben.count(aMehrTreffer));
    EXPECT_TRUE(t.Kurs.Aufgaben.count(aLoeschen));
    EXPECT_EQ(t.Kurs.Aenderungen, 0);
    feuern(t.L, 1);
    EXPECT_FALSE(t.Kurs.Aufgaben.count(aMehrTreffer));
    EXPECT_EQ(t.Kurs.Aenderungen, 1);
    feuern(t.L, 1); // enough hits: not added again
    EXPECT_FALSE(t.Kurs.Aufgaben.count(aMehrTreffer));
    // Fewer hits than wanted on a watched item: pending again.
    t.L.Versuch.Versuch_loeschen();
    t.Kurs.Beobachtete = {aMehrTreffer};
    feuern(t.L, 1);
    EXPECT_TRUE(t.Kurs.Aufgaben.count(aMehrTreffer));
}

TEST(Treffer, LampeBlitztPhotonen) {
    TLaborMitFakes t;
    t.L.Lampe.Schalten(true);
    feuern(t.L, 60);
    EXPECT_GT(t.Zeichner.Photonen.size(), 30u); // 85 % of the particles meet a photon
    EXPECT_LE(t.Zeichner.Photonen.size(), 60u);
    for (const auto& p : t.Zeichner.Photonen)
        EXPECT_GE(p[2], 1);
    t.Zeichner.Photonen.clear();
    t.L.Labor.Ansicht_setzen(1); // looking along the bench: no photon flash
    feuern(t.L, 20);
    EXPECT_TRUE(t.Zeichner.Photonen.empty());
}

TEST(Treffer, PhotonenblitzeBleibenKlein) {
    // An eye almost at the screen (distances beyond the fine-tuning window's ranges) magnifies
    // every length there enormously; the flash disc stays within its upper radius.
    TLaborMitFakes t;
    t.L.Lampe.Schalten(true);
    const int32_t tiefe = t.L.Labor.d3_nach_d2({-300, 0, 0}).tiefe;
    t.L.Labor.Leinwandabstand = tiefe - t.L.Labor.Augabstand + 2;
    feuern(t.L, 40);
    ASSERT_FALSE(t.Zeichner.Photonen.empty());
    for (const auto& p : t.Zeichner.Photonen)
        EXPECT_LE(std::abs(p[2]), TVersuch::Hoechster_Blitzradius);
}

TEST(Treffer, FotostreifenVerdeckenDieOberenStreifen) {
    TLaborMitFakes t;
    t.L.Schirm.Fotostreifen_setzen(true);
    feuern(t.L, 100);
    const TVersuch& v = t.L.Versuch;
    EXPECT_EQ(t.Zeichner.Nur_auffrischen, v.Trefferzahl[1] + v.Trefferzahl[2] + v.Trefferzahl[3]);
    EXPECT_EQ(int(t.Zeichner.Blitze.size()), v.Trefferzahl[4]);
    int von, bis;
    EXPECT_FALSE(v.Zeichenbereich(0, 2, von, bis));
    EXPECT_TRUE(v.Zeichenbereich(0, 4, von, bis));
}

TEST(Speed, EinhunderteinundfuenfzigTeilchenJeTakt) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    feuern(t.L, 3);
    v.Speed_beginnen();
    EXPECT_EQ(t.Fenster.Timer_intervall, 1);
    EXPECT_EQ(t.Fenster.Schleifen, std::vector<std::string>{"Qclick1"});
    EXPECT_EQ(v.Startindex[0], 3);
    const auto blitze = t.Zeichner.Blitze.size();
    feuern(t.L, 2);
    EXPECT_EQ(v.Schusszahl, 3 + 2 * 151);
    EXPECT_EQ(t.Zeichner.Blitze.size(), blitze); // collected without drawing
    v.Speed_beenden();
    EXPECT_FALSE(v.Speed);
    EXPECT_EQ(v.Endindex[0], 305);
    EXPECT_EQ(t.Fenster.Timer_intervall, 10);
    EXPECT_EQ(t.Zeichner.Listen.back(), 2);
    for (int k = 1; k <= 4; ++k) {
        int von = 0, bis = 0;
        if (v.Zeichenbereich(2, k, von, bis)) {
            EXPECT_EQ(von, v.Startindex[k] + 1);
            EXPECT_EQ(bis, v.Endindex[k]);
        }
    }
    const auto klaenge = t.Fenster.Klaenge.size();
    v.Speed_beenden(); // not in Speed: nothing happens
    EXPECT_EQ(t.Fenster.Klaenge.size(), klaenge);
}

TEST(Voll, NachMehrAls9000TreffernStopptDieQuelle) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    t.L.Quelle.Schalten(true);
    v.Trefferzahl = {0, 9000, 9000, 9000, 9000};
    v.Schuss();
    EXPECT_TRUE(v.Voll);
    EXPECT_EQ(v.Trefferzahl[v.Streifen], 9001);
    EXPECT_TRUE(t.L.Quelle.An);
    v.Schuss();
    EXPECT_EQ(v.Schusszahl, 1); // no further hit
    EXPECT_FALSE(t.L.Quelle.An);
    EXPECT_EQ(t.Fenster.Anzahl("voll"), 1);
    EXPECT_EQ(t.Fenster.Timer_aktiv, 0);
    EXPECT_EQ(t.Fenster.Speed_aktiv, 0);
    EXPECT_EQ(t.Fenster.Quellknopf, 0);
    // A change of view clears the hit layer and with it Voll; the full strip still stops.
    t.L.Labor.Neu_projizieren();
    EXPECT_FALSE(v.Voll);
    v.Schuss();
    EXPECT_EQ(v.Schusszahl, 1);
    EXPECT_EQ(t.Fenster.Anzahl("voll"), 2);
}

TEST(Voll, ImSpeedModusWerdenDieGesammeltenTrefferGezeichnet) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    v.Trefferzahl = {0, 8990, 8990, 8990, 8990};
    v.Speed_beginnen();
    v.Schuss(); // 151 hits: some strip goes over 9000
    EXPECT_TRUE(v.Voll);
    t.Zeichner.Listen.clear();
    v.Schuss();
    EXPECT_FALSE(v.Speed);
    EXPECT_EQ(t.Zeichner.Listen, std::vector<int>{2});
    EXPECT_EQ(v.Endindex[0], 151);
    EXPECT_EQ(t.Fenster.Speed_gedrueckt, 0);
}

TEST(Loeschen, LeertNurMitAutoloeschen) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    feuern(t.L, 10);
    t.L.Schirm.Autoloeschen = false;
    const int alles = t.Zeichner.Alles;
    v.Versuch_loeschen();
    EXPECT_EQ(v.Schusszahl, 10);
    EXPECT_EQ(t.Zeichner.Alles, alles + 1);
    t.L.Schirm.Autoloeschen = true;
    const int geloescht = t.Zeichner.Loeschen;
    v.Versuch_loeschen();
    EXPECT_EQ(v.Schusszahl, 0);
    EXPECT_EQ(v.Trefferzahl, (std::array<int32_t, 5>{}));
    EXPECT_TRUE(t.L.Schirm.Leer);
    EXPECT_EQ(t.Fenster.Reset_aktiv, 0);
    EXPECT_EQ(t.Fenster.Status[2], "Treffer: 0");
    EXPECT_EQ(t.Zeichner.Loeschen, geloescht + 1);
    EXPECT_TRUE(
        std::all_of(v.Histogramm.begin(), v.Histogramm.end(), [](int h) { return h == 0; }));
}

TEST(Loeschen, AllesZuruecksetzen) {
    TLaborMitFakes t;
    Tschirm& s = t.L.Schirm;
    t.L.Quelle.Schalten(true);
    t.L.Lampe.Schalten(true);
    feuern(t.L, 5);
    s.Foto_machen(1);
    s.Foto_machen(3);
    s.Theorie_setzen(true);
    s.Legende_setzen(true);
    s.Fotostreifen_setzen(true);
    s.Autoloeschen = false;
    t.L.Versuch.Alles_zuruecksetzen();
    EXPECT_EQ(t.L.Versuch.Schusszahl, 0);
    EXPECT_FALSE(s.Autoloeschen); // the setting itself stays
    EXPECT_FALSE(s.Theorie_zeigen);
    EXPECT_FALSE(s.Fotostreifen_zeigen);
    EXPECT_FALSE(s.Legende_zeigen);
    EXPECT_EQ(t.Fenster.Theoriehaken, 0);
    EXPECT_EQ(t.Fenster.Fotohaken, 0);
    EXPECT_EQ(t.Fenster.Legendenhaken, 0);
    EXPECT_FALSE(t.L.Quelle.An);
    EXPECT_FALSE(t.L.Lampe.An);
    EXPECT_EQ(s.Fotozahl, 0);
    // The window learns of each deleted photo, so legend rows and delete buttons follow.
    EXPECT_EQ(t.Fenster.Fotos_entfernt, (std::vector<int>{1, 3}));
    EXPECT_EQ(t.Kurs.Aktiv_verlauf, (std::vector<bool>{false, true}));
    EXPECT_EQ(t.Fenster.Lampe_unterdruecken, 0);
}

TEST(Anzeige, FuenfPunktfarben) {
    TFarbe c{255, 255, 255};
    const TFarbe folge[] = {{255, 175, 175}, {255, 143, 143}, {255, 111, 111}, {255, 79, 79},
                            {255, 47, 47},   {255, 15, 15},   {255, 15, 15}};
    for (const TFarbe& f : folge) {
        c = TVersuch::Punktfarbe(c);
        EXPECT_EQ(c, f);
    }
    // Only hit colours occur in the hit layer; anything else never leaves the colour range.
    EXPECT_EQ(TVersuch::Punktfarbe({0, 0, 255}), (TFarbe{0, 0, 223}));
    EXPECT_EQ(TVersuch::Fotopunktfarbe({240, 240, 240}), (TFarbe{255, 175, 175}));
    EXPECT_EQ(TVersuch::Fotopunktfarbe({255, 175, 175}), (TFarbe{255, 143, 143}));
}

TEST(Anzeige, HistogrammbalkenBei370Abgeschnitten) {
    TLaboraufbau L;
    TVersuch& v = L.Versuch;
    TBildpunkt u, o;
    EXPECT_FALSE(v.Histogrammbalken(5, u, o)); // empty bin: no bar
    for (int n : {370, 400, 10000}) {
        v.Histogramm[205] = n;
        ASSERT_TRUE(v.Histogrammbalken(5, u, o));
        const TProjektion spitze = v.Treffer_projizieren({-300, 5, 190});
        EXPECT_EQ(o, (TBildpunkt{spitze.x, spitze.y})) << n;
        const TProjektion fuss = L.Labor.d3_nach_d2({-300, 5, -180});
        EXPECT_EQ(u, (TBildpunkt{fuss.x, fuss.y}));
    }
    v.Histogramm[205] = 100;
    ASSERT_TRUE(v.Histogrammbalken(5, u, o));
    EXPECT_EQ(o.y, v.Treffer_projizieren({-300, 5, -80}).y);
    EXPECT_FALSE(v.Histogrammbalken(197, u, o));
}

TEST(Anzeige, Theoriepunkte) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    const Tschirm& s = t.L.Schirm;
    v.Theorie_zeichnen();
    // Centre bin x = 0 is point 197 of the line: value 360 cut at the top (180).
    const TProjektion mitte = v.Treffer_projizieren({-300, 0, 180});
    EXPECT_EQ(v.Theorielinie[197], (TBildpunkt{mitte.x - s.Bildlinks, mitte.y - s.Bildoben}));
    // Shading: d = 255 - 360 < 0 -> 0: full blue; line from bottom to top, vertical.
    const auto& l = v.Theorieschatten[196];
    EXPECT_EQ(l.farbe, (TFarbe{0, 0, 255}));
    EXPECT_EQ(l.oben.x, l.unten.x);
    EXPECT_EQ(l.oben.y, t.L.Labor.d3_nach_d2({-300, 0, 181}).y - s.Bildoben);
    // A dark fringe bin: white.
    int dunkel = -1;
    for (int x = 0; x <= 196 && dunkel < 0; ++x)
        if (v.Verteilung_I[200 + x] == 0) dunkel = x;
    ASSERT_GE(dunkel, 0);
    EXPECT_EQ(v.Theorieschatten[dunkel + 196].farbe, (TFarbe{255, 255, 255}));
    // With the photo strips only strip 4 is shaded.
    t.L.Schirm.Fotostreifen_zeigen = true;
    v.Theorie_zeichnen();
    EXPECT_EQ(v.Theorieschatten[196].oben.y, t.L.Labor.d3_nach_d2({-300, 0, -90}).y - s.Bildoben);
}

TEST(Anzeige, VordergrundJeAnsicht) {
    TLaboraufbau L;
    std::array<int, 4> f{};
    EXPECT_EQ(L.Versuch.Vordergrundfolge(f), 1);
    EXPECT_EQ(f[0], Tlabor::Bauteil_Schirm);
    L.Labor.Ansicht = -3;
    L.Labor.Drehwinkel_z = -90;
    EXPECT_EQ(L.Versuch.Vordergrundfolge(f), 4);
    EXPECT_EQ(f[0], Tlabor::Bauteil_Quelle);
    L.Labor.Drehwinkel_z = 100;
    EXPECT_EQ(L.Versuch.Vordergrundfolge(f), 4);
    EXPECT_EQ(f[3], Tlabor::Bauteil_Quelle);
    L.Labor.Drehwinkel_z = 10;
    EXPECT_EQ(L.Versuch.Vordergrundfolge(f), 2);
    EXPECT_EQ(f[1], Tlabor::Bauteil_Quelle);
}

// Every particle type fires, with and without the lamp where it can be used: hits land in their
// strips and bins and every count agrees.
class Teilchenart : public ::testing::TestWithParam<int> {};

TEST_P(Teilchenart, FeuertMitUndOhneLampe) {
    for (bool lampe : {false, true}) {
        TLaborMitFakes t;
        TVersuch& v = t.L.Versuch;
        v.Teilchentyp_setzen(GetParam());
        ASSERT_FALSE(v.Zoomhinweis);
        if (lampe) {
            if (!t.L.Lampe.Verfuegbar) continue;
            ASSERT_TRUE(t.L.Lampe.Schalten(true));
        }
        ASSERT_TRUE(t.L.Quelle.Schalten(true));
        feuern(t.L, 40);
        v.Speed_beginnen();
        feuern(t.L, 20);
        v.Speed_beenden();
        EXPECT_EQ(v.Schusszahl, 40 + 20 * 151);
        int streifen = 0, bins = 0;
        for (int k = 1; k <= 4; ++k) {
            streifen += v.Trefferzahl[k];
            for (int i = 1; i <= v.Trefferzahl[k]; ++i) {
                const TPunkt3 r = v.Trefferliste[k][i];
                EXPECT_EQ(TVersuch::Streifen_von(r.y), k);
                EXPECT_GE(r.x, -199);
                EXPECT_LE(r.x, 198);
            }
        }
        for (int h : v.Histogramm)
            bins += h;
        EXPECT_EQ(streifen, v.Schusszahl);
        EXPECT_EQ(bins, v.Schusszahl);
        EXPECT_EQ(t.Fenster.Status[2], "Treffer: " + std::to_string(v.Schusszahl));
        EXPECT_EQ(t.Zeichner.Photonen.empty(), !lampe) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(AlleZehn, Teilchenart, ::testing::Range(0, 10));

// Counts and settings written from outside (experiment files) must never make the model write
// beyond its buffers or compute with undefined values.
TEST(BeschaedigteWerte, ZaehlerUndEinheiten) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    v.Trefferzahl = {0, -5, -5, -5, -5};
    v.Streifen = 9;
    v.Schuss();
    EXPECT_EQ(v.Trefferzahl[v.Streifen], 1);
    EXPECT_GE(v.Streifen, 1);
    EXPECT_LE(v.Streifen, 4);

    Tschirm& s = t.L.Schirm;
    s.Foto_vorhanden[1] = true;
    s.Fotozahl = 1;
    s.Fototreffer[1] = 50000;
    s.Fotostreifen_setzen(true);
    EXPECT_EQ(s.Fototreffer[1], Tschirm::Fotoplaetze - 1);

    t.L.Blende.Einheitsfaktor = 0;
    t.L.Lampe.Schalten(true);
    for (int x = -200; x <= 200; ++x) {
        const int32_t w = v.Theoriewert(x);
        EXPECT_GE(w, 0);
        EXPECT_LE(w, 1000);
    }
    int von = 0, bis = 0;
    v.Trefferzahl[3] = 123456;
    EXPECT_TRUE(v.Zeichenbereich(0, 3, von, bis) || s.Fotostreifen_zeigen);
    s.Fotostreifen_setzen(false);
    ASSERT_TRUE(v.Zeichenbereich(0, 3, von, bis));
    EXPECT_EQ(bis, TVersuch::Listenplaetze - 1);
    v.Projizieren_Liste(0); // stays inside the lists
    const int32_t vorher = v.Schusszahl;
    v.Schuss(); // a strip over 9000: stops instead of firing
    EXPECT_EQ(v.Schusszahl, vorher);
    EXPECT_TRUE(v.Voll);
    EXPECT_EQ(t.Fenster.Anzahl("voll"), 1);
}

TEST(Voll, SpieltAuchBeiAbgeschaltetemTon) {
    TLaborMitFakes t;
    TVersuch& v = t.L.Versuch;
    t.L.Quelle.Schalten(true);
    t.L.Labor.Sound_an = false;
    v.Trefferzahl = {0, 9001, 0, 0, 0};
    t.Fenster.Klaenge.clear();
    v.Schuss();
    EXPECT_FALSE(t.L.Quelle.An);
    EXPECT_EQ(t.Fenster.Klaenge, std::vector<std::string>{"voll"});
}

namespace {
struct TLichtfall {
    const char* name;
    bool lampe_an;
    bool quant;         // forced classical only to reach the classical branch
    bool muster_bleibt; // distributions unchanged
    bool treffer_bleiben;
};
} // namespace

class Lichtaenderung : public ::testing::TestWithParam<TLichtfall> {};

TEST_P(Lichtaenderung, MusterUndTrefferNurBeiBrennenderLampe) {
    const TLichtfall& f = GetParam();
    for (int art = 0; art < 2; ++art) { // 0 intensity, 1 wavelength
        TLaborMitFakes t;
        TVersuch& v = t.L.Versuch;
        TLampe& l = t.L.Lampe;
        t.L.Schirm.Zoom_setzen(1000); // lamp shares show in the pattern at this zoom
        if (f.lampe_an) l.Schalten(true);
        t.L.Quelle.Quantenobjekt = f.quant;
        feuern(t.L, 20);
        const auto muster = v.Verteilung_I;
        const auto muster_a = v.Verteilung_A;
        const float gewicht = v.Gewicht_registriert;
        const int alles = t.Zeichner.Alles;
        const TFarbe licht = l.Lichtfarbe;
        const TFarbe farbe = l.Farbe;
        t.Fenster.Status.erase(5);
        if (art == 0)
            l.Intensitaet_setzen(10);
        else
            l.Lichtwellenlaenge_setzen(400);
        SCOPED_TRACE(std::string(f.name) + (art == 0 ? " Intensitaet" : " Wellenlaenge"));
        EXPECT_NE(l.Lichtfarbe, licht);
        EXPECT_EQ(t.Fenster.Status[5],
                  f.lampe_an ? (art == 0 ? "Lampe: 750 nm bei 10%" : "Lampe: 400 nm bei 85%")
                             : "Lampe: (aus)");
        EXPECT_EQ(l.Farbe, f.lampe_an ? l.Lichtfarbe : farbe);
        // The intensity moves the registered share, the wavelength the patterns.
        EXPECT_EQ(v.Verteilung_I == muster && v.Verteilung_A == muster_a &&
                      v.Gewicht_registriert == gewicht,
                  f.muster_bleibt);
        EXPECT_EQ(v.Schusszahl == 20, f.treffer_bleiben);
        EXPECT_EQ(t.L.Schirm.Leer, !f.treffer_bleiben);
        if (!f.quant) {
            EXPECT_EQ(t.Zeichner.Alles, alles + 1); // the bench shows the new colour
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lampe, Lichtaenderung,
                         ::testing::Values(TLichtfall{"aus", false, true, true, true},
                                           TLichtfall{"an", true, true, false, false},
                                           TLichtfall{"an_klassisch", true, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
