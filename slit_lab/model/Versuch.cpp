#include "model/Versuch.h"

#include "model/Laboraufbau.h"
#include "model/Sprache.h"
#include "model/Teilchenkatalog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace {

// Bins -196..196 are computed and shown; the samplers propose -199..198.
constexpr int Erster_Bin = -196;
constexpr int Letzter_Bin = 196;

// Aim points drawn for one particle before the tick gives up (only possible with both slits
// closed, which the aperture's invariant forbids).
constexpr int Ziel_Versuche = 100000;

int16_t kurz(int32_t v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}
} // namespace

TVersuch::TVersuch(TLaboraufbau& aufbau)
    : Zufall(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())),
      A(aufbau) {
    for (int k = 1; k <= 4; ++k) {
        Trefferliste[k].assign(Listenplaetze, TPunkt3{});
        Bildpunkte[k].assign(Listenplaetze, TBildpunkt{});
    }
}

int32_t TVersuch::Zufallszahl(int32_t bis) {
    return std::uniform_int_distribution<int32_t>(0, bis)(Zufall);
}

// ---------------------------------------------------------------- catalogue and wavelength

void TVersuch::Wellenlaenge_berechnen() {
    TQuelle& q = A.Quelle;
    const long double e = static_cast<long double>(q.Energie) * q.Energiejoule;
    long double w = 0;
    if (q.Teilchentyp == 2) {
        // Photons: lambda = h c / E with h c = 1.98786e-25 J m.
        if (e > 0) w = 1.98786e-25L / e;
    } else {
        // de Broglie, non-relativistic: lambda = h / sqrt(2 m E), h = 6.6262e-34 J s.
        const long double p2 = 2.0L * q.Masse * e;
        if (p2 > 0) w = 6.6262e-34L / std::sqrt(p2);
    }
    q.Wellenlaenge = static_cast<float>(w);
}

void TVersuch::Teilchentyp_einstellen() {
    TQuelle& q = A.Quelle;
    Tblende& b = A.Blende;
    Tschirm& s = A.Schirm;
    TLampe& l = A.Lampe;
    TFensterschnittstelle& f = A.Fenster();
    if (q.Teilchentyp >= Teilchentypen) q.Teilchentyp = Teilchentypen - 1;
    const int typ = q.Teilchentyp;
    const TTeilchen& t = Teilchenkatalog()[typ];

    // 1. Aperture: ranges, steps; values outside the new range take the type's default.
    b.Breite_max = t.Breite_max;
    b.Breite_min = t.Breite_min;
    b.Breite_klein = t.Breite_klein;
    b.Breite_gross = t.Breite_gross;
    b.Abstand_max = t.Abstand_max;
    b.Abstand_min = t.Abstand_min;
    b.Abstand_klein = t.Abstand_klein;
    b.Abstand_gross = t.Abstand_gross;
    if (b.Spaltbreite > b.Breite_max || b.Spaltbreite < b.Breite_min)
        b.Spaltbreite = t.Breite_vorgabe;
    if (b.Spaltabstand > b.Abstand_max || b.Spaltabstand < b.Abstand_min)
        b.Spaltabstand = t.Abstand_vorgabe;
    // A kept value and the other's default need not go together (protons at 50 um wide slits
    // 100 um apart give electrons 600 nm wide slits 100 nm apart): the slits never overlap, or
    // the aperture panel could move neither scroll bar.
    if (b.Spaltabstand < b.Spaltbreite) b.Spaltabstand = std::min(b.Spaltbreite, b.Abstand_max);
    b.Einheitsfaktor = t.Einheitsfaktor;
    b.Einheit = t.Einheit;

    // 2. Source units; photons keep the mass they had (their wavelength does not use it).
    q.Lambdafaktor = t.Lambdafaktor;
    q.Lambdaeinheit = t.Lambdaeinheit;
    if (typ != 2) q.Masse = t.Masse;
    q.Energiejoule = t.Energiejoule;
    q.Energieeinheit = t.Energieeinheit;

    // 3. Zoom: balls and spray always 1; quantum objects only when the zoom is below 100.
    bool zoom_gesetzt = false;
    if (typ <= 1) {
        s.Zoom = 1;
        zoom_gesetzt = true;
    } else if (s.Zoom < 100) {
        s.Zoom = t.Zoom;
        zoom_gesetzt = true;
    }
    s.Skala_setzen();
    if (zoom_gesetzt) {
        TKursschnittstelle& kurs = A.Kurs();
        if (kurs.SollZoom() == s.Zoom)
            kurs.Aufgabe_entfernen(aZoomfaktor);
        else if (kurs.Beobachtet(aZoomfaktor))
            kurs.Aufgabe_hinzufuegen(aZoomfaktor);
    }

    // 4. Status texts.
    f.Statustext_setzen(0, Sprachtext(t.Statustext));

    // 5. Lamp: unusable for balls, spray and photons.
    if (typ <= 2) {
        if (l.An) l.Schalten(false);
        // After the switch-off, whose off text would otherwise stand for a lamp not there.
        f.Statustext_setzen(5, "-");
        l.Verfuegbar = false;
        f.Lampenknoepfe_aktiv_setzen(false);
        f.Lampenknopf_setzen(false);
    } else {
        if (l.An)
            f.Statustext_setzen(5, Sprachtext(330) + ": " + std::to_string(l.Lichtwellenlaenge) +
                                       " nm");
        else
            f.Statustext_setzen(5, Sprachtext(330) + ": (" + Sprachtext(333) + ")");
        if (l.Vorhanden) {
            l.Verfuegbar = true;
            f.Lampenknoepfe_aktiv_setzen(true);
        }
    }

    // 6. Caesium shows its energy in panel 1 at once (Statuszeile_aktualisieren does it for all).
    if (typ == 9) f.Statustext_setzen(1, q.Energietext());

    // 7.
    Wellenlaenge_berechnen();
    A.Labor.Statuszeile_aktualisieren();
    b.Massstab_setzen();
    b.Spalte_setzen();
}

void TVersuch::Teilchentyp_setzen(int typ) {
    typ = std::clamp(typ, 0, Teilchentypen - 1);
    A.Quelle.Teilchentyp = static_cast<uint8_t>(typ);
    A.Quelle.Quantenobjekt = typ >= 2;
    A.Quelle.Modell_setzen();
    Teilchentyp_einstellen();
    Verteilungen_berechnen();
    A.Blende.Spalte_setzen();
    A.Blende.Projizieren(4, 13);
    Versuch_loeschen();
}

void TVersuch::Energie_setzen(int32_t energie) {
    A.Quelle.Energie = std::clamp(energie, 1, 500);
    Wellenlaenge_berechnen();
    A.Fenster().Statustext_setzen(1, A.Quelle.Energietext());
    Verteilungen_berechnen();
    Versuch_loeschen();
}

// ---------------------------------------------------------------- distributions

void TVersuch::Interferenzmuster(int n, int32_t x0, double breite, double abstand,
                                 double wellenlaenge, std::array<int32_t, 401>& v) {
    // Fraunhofer pattern of n slits of width w' at distance d' (metres), seen on the screen at
    // L = 600 * Zoom bins behind the aperture:
    //   I(theta) = 3600 * [sin(b) sin(n g) / (b sin(g))]^2,  b = pi w' sin(theta) / lambda,
    //   g = pi d' sin(theta) / lambda,
    // then scaled so that the pattern's own centre (3600 n^2) becomes 360.
    const double s = A.Blende.Einheitsfaktor;
    const double L = 600.0 * A.Schirm.Zoom;
    const double wq = breite / s, dq = abstand / s;
    // A zoom or unit of 0 (only from a damaged file) gives no pattern rather than NaN.
    const bool gueltig = wellenlaenge > 0 && std::isfinite(wellenlaenge) && L > 0 && s > 0;
    const auto wert = [&](double theta) {
        const double b = std::numbers::pi * wq * std::sin(theta) / wellenlaenge;
        const double g = std::numbers::pi * dq * std::sin(theta) / wellenlaenge;
        const float zaehler = static_cast<float>(std::sin(b) * std::sin(n * g));
        const float nenner = static_cast<float>(b * std::sin(g));
        if (nenner == 0.0f) return 36000.0;
        const double q = double(zaehler) / double(nenner);
        const double wert = 3600.0 * q * q;
        return std::isfinite(wert) ? std::min(wert, 1e9) : 0.0;
    };
    for (int x = Erster_Bin; x <= Letzter_Bin; ++x) {
        int32_t t = 0;
        if (gueltig) {
            double theta = std::atan((x - x0) / L);
            if (theta == 0) theta = 1e-10;
            t = Runden(wert(theta));
        }
        v[x + 200] = t;
        if (t > 10 * m_) m_ = Runden(t * 0.1);
    }
    const int32_t t0 = gueltig ? Runden(wert(1e-10)) : 0;
    for (auto& e : v)
        e = t0 > 0 ? Runden(double(e) / t0 * 360.0) : 0;
    if (&v == &Verteilung_I) i_summe_ = Interferenzsumme();
}

int32_t TVersuch::Spaltmitte(int32_t spaltabstand) const {
    // 200 bins per metre at zoom 1.
    return Runden(spaltabstand * 0.5 / A.Blende.Einheitsfaktor * 200 * A.Schirm.Zoom);
}

void TVersuch::Interferenz_berechnen(bool spalt1, bool spalt2, double wellenlaenge,
                                     int32_t spaltabstand, int32_t spaltbreite) {
    // Both slits: the double-slit pattern about the axis; one slit: its single-slit pattern
    // about its own centre.
    if (spalt1 && spalt2)
        Interferenzmuster(2, 0, spaltbreite, spaltabstand, wellenlaenge, Verteilung_I);
    else if (spalt1 || spalt2)
        Interferenzmuster(1, spalt1 ? Spaltmitte(spaltabstand) : -Spaltmitte(spaltabstand),
                          spaltbreite, spaltabstand, wellenlaenge, Verteilung_I);
}

int64_t TVersuch::Interferenzsumme() const {
    int64_t summe = 0;
    for (int x = -199; x <= 198; ++x)
        summe += std::max(Verteilung_I[x + 200], 0);
    return summe;
}

void TVersuch::Schattenbaender(bool spalt1, bool spalt2, int32_t abstand, int32_t breite) {
    // Geometric shadow of the two slits seen from the source's reference point (520) through the
    // aperture (300) onto the screen (-300): magnification 820 / 220, slit positions taken in
    // aperture units as bins. Flat 360 inside, a parabola down to 344 over the 8 bins inside each
    // edge, an exponential tail of 10 bins outside.
    for (int x = Erster_Bin; x <= Letzter_Bin; ++x)
        Verteilung_A[x + 200] = Verteilung_B[x + 200] = 0;
    const double z = A.Schirm.Zoom;
    const int32_t innen = Runden((abstand - breite) * 0.5 * 820 * z / 220);
    const int32_t aussen = Runden((abstand + breite) * 0.5 * 820 * z / 220);
    if (spalt2) {
        const int32_t e1 = -innen, e2 = -aussen;
        for (int x = Erster_Bin; x <= Letzter_Bin; ++x) {
            int32_t v;
            if (x > e1)
                v = Runden(344 * std::exp(-0.1 * (x - e1)));
            else if (e1 - x <= 8)
                v = static_cast<int32_t>(360 - std::pow((8 - (e1 - x)) * 0.5, 2)) + 1;
            else if (x > e2 + 8)
                v = 360;
            else if (x >= e2)
                v = static_cast<int32_t>(360 - std::pow((8 - (x - e2)) * 0.5, 2));
            else
                v = Runden(344 * std::exp(-0.1 * (e2 - x)));
            Verteilung_B[x + 200] = v;
            m_ = std::max(m_, v);
        }
    }
    if (spalt1) {
        const int32_t e1 = aussen, e2 = innen;
        for (int x = Erster_Bin; x <= Letzter_Bin; ++x) {
            int32_t v;
            if (x > e1)
                v = Runden(344 * std::exp(-0.1 * (x - e1)));
            else if (e1 - x <= 8)
                v = Runden(360 - std::pow((8 - (e1 - x)) * 0.5, 2));
            else if (x > e2 + 8)
                v = 360;
            else if (x >= e2)
                v = Runden(360 - std::pow((8 - (x - e2)) * 0.5, 2));
            else
                v = Runden(344 * std::exp(-0.1 * (e2 - x)));
            Verteilung_A[x + 200] = v;
            m_ = std::max(m_, v);
        }
    }
}

void TVersuch::Verteilungen_berechnen(bool spalt1, bool spalt2, int32_t lichtwellenlaenge,
                                      int32_t intensitaet, double wellenlaenge,
                                      int32_t spaltabstand, int32_t spaltbreite) {
    const TQuelle& q = A.Quelle;
    const TLampe& l = A.Lampe;
    m_ = 0;

    // 1. Mixture weights. With the lamp on, a fraction of the particles meets a photon; the
    // photon resolves the path fully when half its wavelength fits into the gap between the
    // slits, not at all when it exceeds the slit distance, and linearly in between.
    const double s = A.Blende.Einheitsfaktor;
    const double w = spaltbreite / s;
    const double d = spaltabstand / s;
    const double h = lichtwellenlaenge * 0.5 / l.Nanometer;
    const double luecke = (spaltabstand - spaltbreite) / s;
    if (!q.Quantenobjekt) {
        Gewicht_registriert = 1.0f;
        Gewicht_interferenz = 0.0f;
    } else if (!l.An) {
        Gewicht_registriert = 0.0f;
        Gewicht_interferenz = 1.0f;
    } else {
        double f;
        if (luecke >= h)
            f = 1;
        else if (d < h)
            f = 0;
        else
            f = 1 - (h - luecke) / w;
        Gewicht_registriert = static_cast<float>(intensitaet * 0.01 * f);
        Gewicht_interferenz = 1.0f - Gewicht_registriert;
    }

    if (Gewicht_interferenz != 0.0f)
        Interferenz_berechnen(spalt1, spalt2, wellenlaenge, spaltabstand, spaltbreite);
    if (Gewicht_registriert != 0.0f) {
        if (!q.Quantenobjekt) {
            Schattenbaender(spalt1, spalt2, spaltabstand, spaltbreite);
        } else {
            // The lamp's light blurs the slit: the narrower of light wavelength (nm) and slit
            // width (aperture units) is taken as the width, compared as plain numbers.
            const double weff = std::min<double>(lichtwellenlaenge, spaltbreite);
            const int32_t shift = Spaltmitte(spaltabstand);
            if (spalt1 && spalt2) {
                Interferenzmuster(1, shift, weff, spaltabstand, wellenlaenge, Verteilung_A);
                Interferenzmuster(1, -shift, weff, spaltabstand, wellenlaenge, Verteilung_B);
            } else if (spalt1 || spalt2) {
                const int32_t x0 = spalt1 ? shift : -shift;
                Interferenzmuster(1, x0, weff, spaltabstand, wellenlaenge, Verteilung_A);
                Verteilung_B = Verteilung_A;
            }
        }
    }

    // 6. Visibility: when the largest raw value stays below 13 the screen would receive almost
    // nothing at this zoom; firing stops and the notice is shown.
    TFensterschnittstelle& f = A.Fenster();
    if (m_ < 13) {
        Zoomhinweis = true;
        f.Zoomhinweis_zeigen(true);
        f.Schusstimer_aktiv_setzen(false);
    } else {
        Zoomhinweis = false;
        f.Zoomhinweis_zeigen(false);
        f.Schusstimer_aktiv_setzen(q.An);
    }
    Theorie_zeichnen();
}

void TVersuch::Verteilungen_berechnen() {
    const Tblende& b = A.Blende;
    Verteilungen_berechnen(b.Spalt1_offen, b.Spalt2_offen, A.Lampe.Lichtwellenlaenge,
                           A.Lampe.Intensitaet, A.Quelle.Wellenlaenge, b.Spaltabstand,
                           b.Spaltbreite);
}

int32_t TVersuch::Theoriewert(int x) const {
    if (x < -200 || x > 200) return 0;
    const int i = x + 200;
    return Runden(Gewicht_registriert * 0.5 * (Verteilung_A[i] + Verteilung_B[i]) +
                  double(Gewicht_interferenz) * Verteilung_I[i]);
}

// ---------------------------------------------------------------- firing

int TVersuch::Streifen_von(int y) {
    if (y > 180 || y < -180) return 0;
    if (y >= 90) return 1;
    if (y >= -1) return 2;
    if (y >= -90) return 3;
    return 4;
}

bool TVersuch::Streifen_ueberfuellt() const {
    for (int k = 1; k <= 4; ++k)
        if (Trefferzahl[k] > Voll_ab) return true;
    return false;
}

void TVersuch::Interferenz_neu_berechnen() {
    // Fallback of a registered hit while Verteilung_I was never computed for this set-up (its
    // weight was 0): compute the pattern the particle shows without the lamp. The weights, the
    // visibility state and the theory stay as they are. Only a particle that passed an open slit
    // gets here, so at least one slit is open.
    const Tblende& b = A.Blende;
    const int32_t m_alt = m_;
    Interferenz_berechnen(b.Spalt1_offen, b.Spalt2_offen, A.Quelle.Wellenlaenge, b.Spaltabstand,
                          b.Spaltbreite);
    m_ = m_alt;
    Summen_bilden(Verteilung_I, summen_i_);
}

void TVersuch::Summen_bilden(const std::array<int32_t, 401>& v, TSummen& s) {
    int64_t summe = 0;
    for (int x = -199; x <= 198; ++x) {
        summe += std::clamp(v[x + 200], 0, 400);
        s.bis[x + 199] = summe;
    }
    s.gesamt = summe;
    const double a = double(summe) / (398.0 * 400.0);
    s.treffer_499 = 1.0 - std::pow(1.0 - a, 499);
}

int32_t TVersuch::Bin_ziehen(const TSummen& s) {
    const int64_t r = std::uniform_int_distribution<int64_t>(0, s.gesamt - 1)(Zufall);
    const auto i = std::upper_bound(s.bis.begin(), s.bis.end(), r) - s.bis.begin();
    return static_cast<int32_t>(i) - 199;
}

int32_t TVersuch::Interferenzbin() {
    if (i_summe_ <= 0) Interferenz_neu_berechnen();
    if (i_summe_ <= 0) {
        // Nothing of the pattern reaches the screen at this zoom: the hit lands anywhere.
        return Zufallszahl(Letzter_Bin - Erster_Bin) + Erster_Bin;
    }
    // Rejection sampling with a uniform proposal over 398 bins and envelope 400 takes bin x in
    // proportion to its value; the bin is drawn from the cumulative sum in one step instead,
    // so a thin pattern costs no more than a wide one.
    if (summen_i_.gesamt <= 0) return 0; // only values the sums clamp away (damaged input)
    return Bin_ziehen(summen_i_);
}

int32_t TVersuch::Landebin(bool registriert, bool spalt1) {
    if (registriert) {
        // A registered particle lands by its slit's pattern when one of 499 uniform proposals
        // (envelope 400) is taken; when the pattern lies almost entirely beside the screen none
        // is, and the particle interferes instead. Drawn here with the same probabilities: first
        // whether a proposal is taken, then which bin.
        const TSummen& s = spalt1 ? summen_a_ : summen_b_;
        if (s.gesamt > 0 &&
            std::uniform_real_distribution<double>(0.0, 1.0)(Zufall) < s.treffer_499)
            return Bin_ziehen(s);
    }
    return Interferenzbin();
}

void TVersuch::Treffer_aufnehmen(int32_t x, int32_t y) {
    const int st = Streifen_von(y);
    if (st != 0) Streifen = static_cast<uint8_t>(st);
    if (Streifen < 1 || Streifen > 4) Streifen = 1;
    // A negative count (damaged input) starts the strip afresh instead of writing before it.
    const int32_t n = std::max(Trefferzahl[Streifen], 0) + 1;
    if (n >= Listenplaetze) {
        // Hard limit of the buffers; the full test of Schuss stops the source long before.
        Voll = true;
        return;
    }
    Histogramm[x + 200] += 1;
    Trefferzahl[Streifen] = n;
    if (n > Voll_ab) Voll = true;
    Trefferliste[Streifen][n] = {-300, kurz(x), kurz(y)};
    if (!Speed) Treffer_blitzen(Trefferliste[Streifen][n]);
}

void TVersuch::Treffer_blitzen(const TPunkt3& p) {
    const int st = Streifen_von(p.y);
    if (A.Schirm.Fotostreifen_zeigen && st >= 1 && st <= 3) {
        A.Zeichner().Treffer_blitzen(0, 0, 0, true);
    } else {
        const TProjektion b = Treffer_projizieren(p);
        A.Zeichner().Treffer_blitzen(b.x, b.y, b.tiefe, false);
    }
    A.Klang("Qclick");
}

void TVersuch::Photon_blitzen(const TPunkt3& p) {
    if (A.Labor.Ansicht == 1) return;
    const TProjektion b = A.Labor.d3_nach_d2(p);
    const TLampe& l = A.Lampe;
    // Half the light wavelength in scene units.
    const double l_szene = double(l.Lichtwellenlaenge) * 0.5 / l.Nanometer *
                           A.Blende.Einheitsfaktor * A.Blende.Zeichenmassstab;
    int32_t t = A.Labor.Laenge_projizieren(p, Runden(l_szene));
    if (t == 0) t = 2;
    // An eye almost at the canvas (the fine-tuning window allows it) would blow the disc up to
    // the size of the picture and beyond.
    t = std::clamp(t, -Hoechster_Blitzradius, Hoechster_Blitzradius);
    A.Zeichner().Photon_blitzen(b.x, b.y, t, b.tiefe);
}

void TVersuch::Schuss() {
    TFensterschnittstelle& f = A.Fenster();
    TKursschnittstelle& kurs = A.Kurs();
    // A strip over 9000 hits stops the source. The counts are tested as well as Voll, because
    // clearing the hit layer (a change of view) clears Voll while the strip stays full.
    if (Voll || Streifen_ueberfuellt()) {
        Voll = true;
        // The one sound that plays even with sound off: the user must notice the stop.
        f.Klang_spielen("voll");
        A.Quelle.An = false;
        f.Speedknopf_aktiv_setzen(false);
        f.Schusstimer_aktiv_setzen(false);
        f.Quellknopf_setzen(false);
        if (Speed)
            Speed_abschliessen();
        else
            A.Labor.Alles_zeichnen();
        return;
    }

    const Tblende& blende = A.Blende;
    const TLampe& lampe = A.Lampe;
    const bool quant = A.Quelle.Quantenobjekt;
    // Path from the firing point zq to the aim point on the screen (-300) crosses the aperture
    // plane (300) at the fraction (zq - 300) / (zq + 300) of the aim point's lateral position.
    const double zq = A.Quelle.Schusspunkt_z();
    const double bruch = (zq - 300.0) / (zq + 300.0);
    const double s = blende.Einheitsfaktor;
    const double w = blende.Spaltbreite / s;
    const double d = blende.Spaltabstand / s;
    const double h = lampe.Lichtwellenlaenge * 0.5 / lampe.Nanometer;
    const double luecke = (blende.Spaltabstand - blende.Spaltbreite) / s;

    // The distributions are public fields (files and tests write them): take their sums afresh.
    i_summe_ = Interferenzsumme();
    Summen_bilden(Verteilung_A, summen_a_);
    Summen_bilden(Verteilung_B, summen_b_);
    Summen_bilden(Verteilung_I, summen_i_);
    int i = -1;
    A.Quelle.Blitz_an();
    for (;;) {
        int32_t a = 0, b = 0, xa = 0;
        bool durch = false;
        for (int n = 0; n < Ziel_Versuche && !durch; ++n) {
            a = Zufallszahl(319) - 160;
            b = Zufallszahl(359) - 180;
            xa = Runden(bruch * a);
            durch = blende.Durchlass(xa);
        }
        if (!durch) break;
        const bool spalt1 = xa > 0;

        ++Schusszahl;
        Trefferzahl[0] = Schusszahl;
        if (Schusszahl <= 30) {
            A.Schirm.Leer = false;
            if (kurs.SollLeer()) kurs.Aufgabe_hinzufuegen(aLoeschen);
        }
        if (Schusszahl == 30 && A.Schirm.Theorie_zeigen) {
            // The theory is meant to be compared with a few hits only.
            kurs.Aufgabe_hinzufuegen(aTheoVerlauf_frei);
            A.Schirm.Theorie_setzen(false);
            f.Theorie_haken_setzen(false);
            if (kurs.Lehrgang_aktiv()) kurs.Aenderung_buchen(aTheoVerlauf);
        }
        if (Schusszahl < 3) f.Resetknopf_aktiv_setzen(true);
        ++i;

        // Without the lamp only classical particles keep to their slit's pattern. With it, a
        // photon meets the particle in the aperture plane (and flashes there) at the lamp's
        // intensity; classical particles are registered anyway, quantum objects only when the
        // photon resolves the path.
        bool registriert = !quant;
        if (lampe.An) {
            const bool photon = Zufallszahl(99) < lampe.Intensitaet;
            if (photon && !Speed) Photon_blitzen({300, kurz(xa), kurz(Runden(bruch * b))});
            if (photon && quant) {
                if (luecke >= h)
                    registriert = true;
                else if (d < h)
                    registriert = false;
                else
                    registriert = std::uniform_real_distribution<double>(0.0, 1.0)(Zufall) <
                                  1 - (h - luecke) / w;
            }
        }

        Treffer_aufnehmen(Landebin(registriert, spalt1), b);
        if (!Speed || i == Speed_Teilchen - 1) break;
    }

    f.Statustext_setzen(2, Sprachtext(349) + ": " + std::to_string(Schusszahl));
    if (!Speed) {
        Projizieren_Liste(1);
        A.Zeichner().Zeichnen_Liste(1);
        A.Quelle.Blitz_aus();
        Vordergrund_zeichnen();
    }

    if (kurs.Lehrgang_aktiv()) {
        if (uint32_t(std::max(Schusszahl, 0)) >= kurs.SollTreffer()) {
            if (kurs.In_Aufgaben(aMehrTreffer)) {
                kurs.Aufgabe_entfernen(aMehrTreffer);
                kurs.Nach_Aenderung();
            }
        } else if (kurs.Beobachtet(aMehrTreffer)) {
            kurs.Aufgabe_hinzufuegen(aMehrTreffer);
        }
        if (kurs.Nichts_offen() && !kurs.Weiter_aktiv()) kurs.Knoepfe_setzen();
    }
}

void TVersuch::Experiment_leeren() {
    Trefferbild_loeschen();
    A.Fenster().Resetknopf_aktiv_setzen(false);
    Schusszahl = 0;
    Trefferzahl.fill(0);
    A.Schirm.Leer = true;
    Histogramm.fill(0);
    A.Fenster().Statustext_setzen(2, Sprachtext(349) + ": 0");
}

void TVersuch::Versuch_loeschen() {
    if (A.Schirm.Autoloeschen) Experiment_leeren();
    A.Labor.Alles_zeichnen();
}

void TVersuch::Alles_zuruecksetzen() {
    TKursschnittstelle& kurs = A.Kurs();
    TFensterschnittstelle& f = A.Fenster();
    Tschirm& s = A.Schirm;
    kurs.Lehrgang_aktiv_setzen(false);
    Experiment_leeren();
    if (s.Theorie_zeigen) {
        s.Theorie_setzen(false);
        f.Theorie_haken_setzen(false);
    }
    if (s.Fotostreifen_zeigen) {
        s.Fotostreifen_setzen(false);
        f.Fotostreifen_haken_setzen(false);
    }
    if (s.Legende_zeigen) {
        s.Legende_setzen(false);
        f.Legende_haken_setzen(false);
    }
    if (A.Quelle.An) A.Quelle.Schalten(false);
    if (A.Lampe.An) A.Lampe.Schalten(false);
    for (int k = 1; k <= 3; ++k)
        s.Foto_loeschen(k);
    kurs.Lehrgang_aktiv_setzen(true);
    f.Lampe_unterdruecken_aktiv_setzen(false);
    // The emptied screen on the picture: with the source already off nothing above has redrawn
    // it, and the old hits would stay beside the hit count 0.
    A.Labor.Alles_zeichnen();
}

void TVersuch::Speed_beginnen() {
    Speed = true;
    Trefferzahl[0] = Schusszahl;
    Startindex = Trefferzahl;
    A.Fenster().Speedknopf_gedrueckt_setzen(true);
    A.Fenster().Schusstimer_intervall_setzen(1);
    if (A.Labor.Sound_an) A.Fenster().Klang_schleife("Qclick1");
}

void TVersuch::Speed_beenden() {
    if (!Speed) return;
    A.Klang("Qclick1"); // ends the loop
    Trefferzahl[0] = Schusszahl;
    Speed_abschliessen();
    A.Fenster().Schusstimer_intervall_setzen(TQuelle::Schussintervall());
}

void TVersuch::Speed_abschliessen() {
    Speed = false;
    Endindex = Trefferzahl;
    A.Fenster().Speedknopf_gedrueckt_setzen(false);
    Speed_freigeben();
}

// ---------------------------------------------------------------- display numbers

TProjektion TVersuch::Treffer_projizieren(const TPunkt3& p) const {
    TProjektion e = A.Labor.d3_nach_d2(p);
    // Nearly level views: hit columns stay vertical, at the x of the bottom strip line.
    if (A.Labor.Perspektive_vorn) e.x = A.Labor.d3_nach_d2({p.z, p.x, -180}).x;
    return e;
}

bool TVersuch::Listenbereich(int art, int k, int& von, int& bis) const {
    switch (art) {
    case 0:
        von = 1;
        bis = Trefferzahl[k];
        break;
    case 1:
        von = bis = Trefferzahl[k];
        break;
    case 2:
        // The records collected while Speed was held: the one at Startindex was drawn before.
        von = Startindex[k] + 1;
        bis = Endindex[k];
        break;
    default:
        return false;
    }
    von = std::max(von, 1);
    bis = std::min(bis, Listenplaetze - 1);
    return von <= bis;
}

bool TVersuch::Zeichenbereich(int art, int k, int& von, int& bis) const {
    if (k < 1 || k > 4) return false;
    if (A.Schirm.Fotostreifen_zeigen && k <= 3) return false;
    if (art == 1 && k != Streifen) return false;
    return Listenbereich(art, k, von, bis);
}

void TVersuch::Projizieren_Liste(int art) {
    for (int k = 1; k <= 4; ++k) {
        // Strips covered by a photo are not projected.
        if (A.Schirm.Fotostreifen_zeigen && k <= 3 && A.Schirm.Foto_vorhanden[k]) continue;
        int von = 0, bis = -1;
        if (!Listenbereich(art, k, von, bis)) continue;
        for (int i = von; i <= bis; ++i) {
            const TProjektion p = Treffer_projizieren(Trefferliste[k][i]);
            Bildpunkte[k][i] = {p.x, p.y};
        }
    }
}

void TVersuch::Trefferbild_loeschen() {
    A.Zeichner().Trefferbild_loeschen();
    Voll = false;
}

void TVersuch::Treffer_neu_zeichnen() {
    Trefferbild_loeschen();
    Projizieren_Liste(0);
    A.Zeichner().Zeichnen_Liste(0);
}

void TVersuch::Speed_freigeben() {
    A.Labor.Fortschritt_beginnen(2);
    Projizieren_Liste(2);
    A.Zeichner().Zeichnen_Liste(2);
    Vordergrund_zeichnen();
    A.Labor.Fortschritt_beenden();
}

void TVersuch::Theorie_zeichnen() {
    const Tschirm& s = A.Schirm;
    const TBildpunkt ecke{s.Bildlinks, s.Bildoben};
    const auto schicht = [&](const TProjektion& p) {
        return TBildpunkt{p.x - ecke.x, p.y - ecke.y};
    };
    // Line: the curve's peak value 360 reaches the top of the screen.
    Theorielinie[0] = schicht(A.Labor.d3_nach_d2({-300, -190, kurz(-180 + Theoriewert(-190))}));
    for (int x = Erster_Bin; x <= Letzter_Bin; ++x) {
        const int32_t y = std::min(-180 + Theoriewert(x), 180);
        Theorielinie[x - Erster_Bin + 1] =
            schicht(Treffer_projizieren({-300, static_cast<int16_t>(x), kurz(y)}));
    }
    // Shading: white is no intensity, full blue at 255; only strip 4 with the photo strips.
    for (int x = Erster_Bin; x <= Letzter_Bin; ++x) {
        const int32_t d = std::max(255 - Theoriewert(x), 0);
        const auto xs = static_cast<int16_t>(x);
        TProjektion oben = A.Labor.d3_nach_d2({-300, xs, 181});
        TProjektion mitte = A.Labor.d3_nach_d2({-300, xs, -90});
        const TProjektion unten = A.Labor.d3_nach_d2({-300, xs, -180});
        if (A.Labor.Perspektive_vorn) oben.x = mitte.x = unten.x;
        TSchattenlinie& l = Theorieschatten[x - Erster_Bin];
        l.unten = schicht(unten);
        l.oben = schicht(s.Fotostreifen_zeigen ? mitte : oben);
        l.farbe = {d, d, 255};
    }
    A.Zeichner().Theorie_zeichnen();
}

void TVersuch::Vordergrund_zeichnen() {
    A.Zeichner().Vordergrund_zeichnen();
}

int TVersuch::Vordergrundfolge(std::array<int, 4>& folge) const {
    if (A.Labor.Ansicht > 0) {
        folge[0] = Tlabor::Bauteil_Schirm;
        return 1;
    }
    const int a = A.Labor.Drehwinkel_z;
    if (a >= -142 && a <= -38) {
        folge = {Tlabor::Bauteil_Quelle, Tlabor::Bauteil_Blende, Tlabor::Bauteil_Lampe,
                 Tlabor::Bauteil_Schirm};
        return 4;
    }
    if (a >= 50 && a <= 145) {
        folge = {Tlabor::Bauteil_Schirm, Tlabor::Bauteil_Lampe, Tlabor::Bauteil_Blende,
                 Tlabor::Bauteil_Quelle};
        return 4;
    }
    folge[0] = Tlabor::Bauteil_Schirm;
    folge[1] = Tlabor::Bauteil_Quelle;
    return 2;
}

TFarbe TVersuch::Punktfarbe(const TFarbe& c) {
    // A pixel hit once is light red; each further hit lowers green and blue by 32 down to
    // (255, 15, 15), whose number 2105599 = (255, 32, 32) no longer exceeds.
    if (c.r == 255 && c.g == 255 && c.b == 255) return {255, 175, 175};
    if (Farbzahl(c) > 2105599) return {c.r, std::max(c.g - 32, 0), std::max(c.b - 32, 0)};
    return c;
}

TFarbe TVersuch::Fotopunktfarbe(const TFarbe& c) {
    // The grey photo background (and anything not red-based) counts as unhit.
    if (c.r != 255) return {255, 175, 175};
    return Punktfarbe(c);
}

bool TVersuch::Histogrammbalken(int x, TBildpunkt& unten, TBildpunkt& oben) const {
    if (x < Erster_Bin || x > Letzter_Bin) return false;
    // One hit raises its bin by one scene unit; bars are cut at 370 hits (top 190).
    const int32_t top = std::min(-180 + Histogramm[x + 200], 190);
    const auto xs = static_cast<int16_t>(x);
    const TProjektion o = Treffer_projizieren({-300, xs, kurz(top)});
    const TProjektion u = A.Labor.d3_nach_d2({-300, xs, -180});
    unten = {u.x, u.y};
    oben = {o.x, o.y};
    return o.y != u.y;
}
