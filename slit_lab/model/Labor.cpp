/*
 * Implements the laboratory's view: scene points are turned by the two view angles and divided by
 * their distance from the eye, which gives picture positions and depths. Each component projects
 * its own vertices through Punkte_projizieren, and Neu_projizieren runs them all in a fixed order
 * after a view change. The same turn, run backwards, lets Schirmposition map a picture point back
 * onto the screen plane. The file also counts progress during bulk redraws, fills the status bar,
 * and decides what lies under the mouse from the pixel colour, refined by picture distance and the
 * screen's drawing layers.
 */
#include "model/Labor.h"

#include "model/Laboraufbau.h"
#include "model/Sprache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double Grad = 0.017453292519943295; // radians per degree

// Squared picture distance, used as a radius test: 7999 allows about 89 pixels, 1000 about 31.
int32_t quadrat_abstand(int32_t x, int32_t y, const TBildpunkt& p) {
    const int32_t dx = x - p.x;
    const int32_t dy = y - p.y;
    return dx * dx + dy * dy;
}
} // namespace

Tlabor::Tlabor(TLaboraufbau& aufbau) : A(aufbau) {
    Farbe = {200, 200, 200};
}

namespace {
// Takes cos and sin ready-made so Vorwaerts can reuse the cached values. The backward branch is
// the exact inverse: for a = 90, b = 0, forward turns (1,0,0) into (0,1,0), and backward turns it
// back to (1,0,0).
std::array<int32_t, 3> drehen_mit(const std::array<double, 3>& p, double ca, double sa, double cb,
                                  double sb, bool vorwaerts) {
    double r0, r1, r2;
    if (vorwaerts) {
        // Turn about the vertical axis by a, then tilt by b.
        const double q0 = ca * p[0] - sa * p[1];
        const double q1 = sa * p[0] + ca * p[1];
        r0 = q0;
        r1 = cb * q1 + sb * p[2];
        r2 = cb * p[2] - sb * q1;
    } else {
        // Tilt by -b, then turn by -a.
        const double q1 = cb * p[1] - sb * p[2];
        r2 = cb * p[2] + sb * p[1];
        r0 = ca * p[0] + sa * q1;
        r1 = -sa * p[0] + ca * q1;
    }
    return {Runden(r0), Runden(r1), Runden(r2)};
}
} // namespace

std::array<int32_t, 3> Tlabor::Drehen(const std::array<double, 3>& p, double a, double b,
                                      bool vorwaerts) {
    // Computes the trigonometry on every call, unlike Vorwaerts; Schirmposition uses it for both
    // directions.
    return drehen_mit(p, std::cos(a * Grad), std::sin(a * Grad), std::cos(b * Grad),
                      std::sin(b * Grad), vorwaerts);
}

const Tlabor::TWinkelwerte& Tlabor::Winkelwerte() const {
    // Refreshes only when either angle has changed; the initial 1000 matches no valid angle, so
    // the first call always computes.
    if (winkel_.z != Drehwinkel_z || winkel_.x != Drehwinkel_x) {
        winkel_.z = Drehwinkel_z;
        winkel_.x = Drehwinkel_x;
        winkel_.ca = std::cos(Drehwinkel_z * Grad);
        winkel_.sa = std::sin(Drehwinkel_z * Grad);
        winkel_.cb = std::cos(Drehwinkel_x * Grad);
        winkel_.sb = std::sin(Drehwinkel_x * Grad);
    }
    return winkel_;
}

std::array<int32_t, 3> Tlabor::Vorwaerts(const TPunkt3& p) const {
    const TWinkelwerte& w = Winkelwerte();
    // The point enters in the order (z, x, y). Result 0 is the picture's horizontal, result 1 the
    // depth towards the eye, result 2 the picture's vertical.
    return drehen_mit({double(p.z), double(p.x), double(p.y)}, w.ca, w.sa, w.cb, w.sb, true);
}

namespace {
// Distance from the eye plane, d + d0 - r1. A point at or behind the eye (never part of the lab
// with the allowed d and d0) would divide by zero or flip; it is projected as if it lay one unit
// in front of the eye, so every point gets a defined, finite picture position.
double augennenner(int32_t d, int32_t d0, int32_t r1) {
    // With d = 300 and d0 = 5000, a point at depth r1 = 300 (the canvas plane) gives n = 5000, so
    // its picture scale d0 / n is exactly 1.
    const double n = static_cast<double>(d) + d0 - r1;
    return n < 1.0 ? 1.0 : n;
}
} // namespace

TProjektion Tlabor::d3_nach_d2(const TPunkt3& p) const {
    const auto r = Vorwaerts(p);
    const double n = augennenner(Leinwandabstand, Augabstand, r[1]);
    TProjektion e;
    e.tiefe = r[1];
    e.x = Mitte_x + Runden(r[0] * double(Augabstand) / n);
    // Subtracted because picture y grows downwards while scene height grows upwards.
    e.y = Mitte_y - Runden(r[2] * double(Augabstand) / n);
    return e;
}

void Tlabor::Punkte_projizieren(std::span<const TPunkt3> ecken, std::span<TBildpunkt> bild,
                                std::span<int32_t> tiefen) const {
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const TProjektion p = d3_nach_d2(ecken[i]);
        bild[i] = {p.x, p.y};
        tiefen[i] = p.tiefe;
    }
}

int32_t Tlabor::Laenge_projizieren(const TPunkt3& p, double l) const {
    const auto r = Vorwaerts(p);
    // Same scale as d3_nach_d2 at p's depth: a length of 100 in the canvas plane becomes 100
    // pixels.
    return Runden(l * Augabstand / augennenner(Leinwandabstand, Augabstand, r[1]));
}

int32_t Tlabor::Mittlere_Tiefe(const int32_t* tiefe, int von, int bis) {
    // An empty range gives 0 instead of dividing by zero.
    if (bis < von) return 0;
    double s = 0;
    for (int i = von; i <= bis; ++i)
        s += tiefe[i];
    return Runden(s / (bis - von + 1));
}

TFarbe Tlabor::Farbe_zerlegen(int32_t farbe) {
    // Example: 0x102030 splits into red 48, green 32, blue 16.
    return {farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF};
}

int32_t Tlabor::Farbabstand(const TFarbe& a, const TFarbe& b) {
    // At most 3 * 255² = 195075, well within int32.
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

std::array<int, 5> Tlabor::Zeichenfolge() const {
    // The bench is always painted first; the order of the other four reverses with the sign of the
    // horizontal angle, so later components cover earlier ones.
    if (Drehwinkel_z < 0)
        return {Bauteil_Bank, Bauteil_Quelle, Bauteil_Blende, Bauteil_Lampe, Bauteil_Schirm};
    return {Bauteil_Bank, Bauteil_Schirm, Bauteil_Lampe, Bauteil_Blende, Bauteil_Quelle};
}

void Tlabor::Alles_zeichnen() {
    A.Zeichner().Alles_zeichnen();
}

// Components are projected before hits and photos are redrawn; the distributions are recomputed
// last, after the redraw.
void Tlabor::Neu_projizieren() {
    A.Blende.Projizieren(0, 13);
    A.Schirm.Projizieren();
    A.Bank.Projizieren();
    A.Quelle.Projizieren();
    A.Lampe.Projizieren();
    Fortschritt_beginnen(0);
    A.Versuch.Treffer_neu_zeichnen();
    A.Schirm.Fotos_zeichnen();
    Fortschritt_beenden();
    A.Versuch.Verteilungen_berechnen();
}

void Tlabor::Ansicht_setzen(int ansicht) {
    // Angle pairs (horizontal, tilt) for views 1..4. View 2 tilts by 90, so Perspektive_pruefen
    // clears Perspektive_vorn there.
    static constexpr int winkel[4][2] = {{-90, 0}, {0, 90}, {-35, 12}, {140, 8}};
    if (ansicht < 1 || ansicht > 4) return;
    Drehwinkel_z = winkel[ansicht - 1][0];
    Drehwinkel_x = winkel[ansicht - 1][1];
    Ansicht = static_cast<int8_t>(ansicht);
    Perspektive_pruefen();
}

void Tlabor::Perspektive_pruefen() {
    Perspektive_vorn = Drehwinkel_x < 30;
}

void Tlabor::Fortschritt_beginnen(int art) {
    const TVersuch& v = A.Versuch;
    const Tschirm& s = A.Schirm;
    switch (art) {
    case 0:
        // Starts from all fired hits; while the photo strips are shown, each photo adds the
        // difference between its hit count and the stored Trefferzahl for that photo.
        Zeichenzahl = v.Schusszahl;
        if (s.Fotostreifen_zeigen)
            for (int k = 1; k <= 3; ++k)
                Zeichenzahl += s.Fototreffer[k] - v.Trefferzahl[k];
        break;
    case 2: {
        const int k = s.Fotostreifen_zeigen ? 4 : 0;
        // The Speed index range of slot 4 with strips shown, otherwise of slot 0. Art 1 falls to
        // default, and Punkt_gezeichnet never reports for it anyway.
        Zeichenzahl = v.Endindex[k] - v.Startindex[k];
        break;
    }
    case 3:
        Zeichenzahl = s.Fototreffer[1] + s.Fototreffer[2] + s.Fototreffer[3];
        break;
    default:
        Zeichenzahl = 0;
        break;
    }
    Gezeichnet = 0;
    // The window opens only above 1500 dots; Fortschritt_melden closes it once 500 or fewer
    // remain.
    if (Zeichenzahl > 1500) {
        Fortschritt_sichtbar = true;
        A.Fenster().Fortschritt_zeigen(true);
    }
}

void Tlabor::Fortschritt_melden(int32_t gezeichnet, int32_t zeichenzahl) {
    // The +1 avoids division by zero when nothing was announced: 750 of 1500 gives 750 * 100 /
    // 1501, which rounds to 50 percent.
    A.Fenster().Fortschritt_setzen(Runden(gezeichnet * 100.0 / (zeichenzahl + 1.0)));
    if (zeichenzahl - gezeichnet <= 500 && Fortschritt_sichtbar) {
        Fortschritt_sichtbar = false;
        A.Fenster().Fortschritt_zeigen(false);
    }
}

void Tlabor::Punkt_gezeichnet(int art) {
    ++Gezeichnet;
    // Reports at dots 1, 501, 1001, …, so the first report comes at once.
    if (art != 1 && Gezeichnet % 500 == 1) Fortschritt_melden(Gezeichnet, Zeichenzahl);
}

void Tlabor::Fortschritt_beenden() {
    if (Fortschritt_sichtbar) {
        Fortschritt_sichtbar = false;
        A.Fenster().Fortschritt_zeigen(false);
    }
}

std::string Tlabor::Zoomtext(int32_t zoom) {
    const std::string t = std::to_string(zoom);
    // Up to three digits stay as they are. 100000 becomes "100.000" and 1000 becomes "1.000"; only
    // one separator is ever inserted.
    if (t.size() < 4) return t;
    std::string r(t, 0, t.size() - 3);
    r.append(".").append(t, t.size() - 3, 3);
    return r;
}

void Tlabor::Statuszeile_aktualisieren() {
    TFensterschnittstelle& f = A.Fenster();
    f.Statustext_setzen(6,
                        Sprachtext(344) + ": " + Zoomtext(A.Schirm.Zoom) + "-" + Sprachtext(345));
    f.Statustext_setzen(1, A.Quelle.Teilchentyp >= 2 ? A.Quelle.Energietext() : "-");
    f.Statustext_setzen(3, Sprachtext(322) + ": " + std::to_string(A.Blende.Spaltbreite) +
                               A.Blende.Einheit);
    f.Statustext_setzen(4, Sprachtext(323) + ": " + std::to_string(A.Blende.Spaltabstand) +
                               A.Blende.Einheit);
}

int Tlabor::Bauteil_unter_Maus(const TFarbe& farbe, int32_t x, int32_t y) const {
    // Nearest colour wins. The screen is the starting candidate; the lamp and the switches must
    // also lie near their picture points, since other parts may share their colours.
    int32_t best = Farbabstand(farbe, A.Schirm.Farbe);
    int code = Bauteil_Schirm;
    // A hidden lamp (balls, spray, photons, or suppressed) cannot be under the mouse.
    if (A.Lampe.Verfuegbar) {
        const int32_t l = Farbabstand(farbe, A.Lampe.Farbe);
        if (l < best && quadrat_abstand(x, y, A.Lampe.Bild[2]) <= 7999) {
            best = l;
            code = Bauteil_Lampe;
        }
        const int32_t h = std::min(Farbabstand(farbe, A.Lampe.Hebelfarbe),
                                   Farbabstand(farbe, A.Lampe.Schalterfarbe));
        if (h < best && quadrat_abstand(x, y, A.Lampe.Schaltermitte()) <= 1000) {
            best = h;
            code = Bauteil_Lampenschalter;
        }
    }
    const int32_t w = std::min(Farbabstand(farbe, A.Quelle.Hebelfarbe),
                               Farbabstand(farbe, A.Quelle.Schalterfarbe));
    if (w < best && quadrat_abstand(x, y, A.Quelle.Schaltermitte()) <= 1000) {
        best = w;
        code = Bauteil_Quellschalter;
    }
    const int32_t H = Farbabstand(farbe, A.Blende.Farbe);
    const int32_t I = Farbabstand(farbe, A.Quelle.Farbe);
    const int32_t J = Farbabstand(farbe, Farbe);
    // The lab's own colour means empty background, but only if it beats the source, the aperture
    // and everything found so far.
    if (J < I && J < H && J < best)
        code = Bauteil_nichts;
    else if (I < H && I < best)
        code = Bauteil_Quelle;
    else if (H < best)
        code = Bauteil_Blende;
    // The bench wins whenever its colour is closer than every other candidate.
    if (Farbabstand(farbe, A.Bank.Farbe) < std::min({J, I, H, best})) code = Bauteil_Bank;

    const Tschirm& s = A.Schirm;
    // Inside the screen's picture rectangle, any non-white pixel of the hit or theory layer, or of
    // the photo layer while strips are shown, always means the screen, whatever the colour test
    // said.
    if (x >= s.Bildlinks && x < s.Bildlinks + s.Bildbreite && y >= s.Bildoben &&
        y < s.Bildoben + s.Bildhoehe) {
        const int32_t lx = x - s.Bildlinks, ly = y - s.Bildoben;
        const TZeichenschnittstelle& z = A.Zeichner();
        if (!z.Schichtpunkt_weiss(TSchicht::Treffer, lx, ly) ||
            !z.Schichtpunkt_weiss(TSchicht::Theorie, lx, ly) ||
            (s.Fotostreifen_zeigen && !z.Schichtpunkt_weiss(TSchicht::Foto, lx, ly)))
            code = Bauteil_Schirm;
    }
    return code;
}

bool Tlabor::Schirmposition(int32_t x, int32_t y, int32_t& u) const {
    // Line of sight through the picture point in rotated coordinates: C + t D, from the canvas
    // point (depth d) towards the eye (depth d + d0, reached at t = -1).
    const double cx = x - Mitte_x, cz = Mitte_y - y;
    const double C[3] = {cx, double(Leinwandabstand), cz};
    const double D[3] = {cx, -double(Augabstand), cz};
    const auto dreh = [&](int i) {
        const TPunkt3& e = A.Schirm.Ecken[i];
        const auto r =
            Drehen({double(e.z), double(e.x), double(e.y)}, Drehwinkel_z, Drehwinkel_x, true);
        return std::array<double, 3>{double(r[0]), double(r[1]), double(r[2])};
    };
    const auto P0 = dreh(0), P1 = dreh(1), P3 = dreh(3);
    const double e1[3] = {P1[0] - P0[0], P1[1] - P0[1], P1[2] - P0[2]};
    const double e2[3] = {P3[0] - P0[0], P3[1] - P0[1], P3[2] - P0[2]};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    // Cramer's rule for C + t D = P0 + p e1 + q e2: t = [(P0 - C), e1, e2] / [D, e1, e2] with
    // [a, b, c] = a . (b x c). All inputs are integers below 1e5, so the products are exact and
    // the test for 0 (line of sight parallel to the screen) is exact too.
    const double nenner = D[0] * n[0] + D[1] * n[1] + D[2] * n[2];
    if (nenner == 0.0) return false;
    const double t =
        ((P0[0] - C[0]) * n[0] + (P0[1] - C[1]) * n[1] + (P0[2] - C[2]) * n[2]) / nenner;
    const auto r = Drehen({C[0] + t * D[0], C[1] + t * D[1], C[2] + t * D[2]}, Drehwinkel_z,
                          Drehwinkel_x, false);
    // Component 1 of the backward-turned intersection is the slot that p.x fills in Vorwaerts,
    // which is the screen's lateral coordinate.
    u = r[1];
    return true;
}

std::string Tlabor::Positionstext(int32_t u) const {
    const std::string& zahl = A.Schirm.Skalenzahl;
    // "0,5" is handled by hand because atof stops at the comma under a decimal-point locale and
    // would give 0.
    const double s = zahl == "0,5" ? 0.5 : std::atof(zahl.c_str());
    const int stellen = (zahl.size() == 1 || zahl == "0,5") ? 2 : 1;
    char puffer[32];
    // Two decimals for one-character scale numbers and for "0,5", one otherwise. Example: u =
    // -1234 with scale "1" gives "12,34".
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, std::abs(u) * s * 0.01);
    std::string t = puffer;
    std::replace(t.begin(), t.end(), '.', ',');
    std::string einheit = A.Schirm.Skaleneinheit;
    // The unit is shown without its brackets.
    std::erase(einheit, '[');
    std::erase(einheit, ']');
    return t + " " + einheit;
}

bool Tlabor::Position_anzeigen(int32_t x, int32_t y) {
    if (Perspektive_vorn) {
        // Read along the bottom strip line, so the probe works on the nearly edge-on screen.
        const TBildpunkt a = A.Schirm.Bild[12], b = A.Schirm.Bild[13];
        // Replaces y by the point of the strip line at this x. With a = (100,500), b = (300,520)
        // and x = 200, y becomes 510. A vertical line (b.x = a.x) keeps y unchanged.
        if (b.x != a.x) y = a.y + Runden(double(x - a.x) * (b.y - a.y) / double(b.x - a.x));
    }
    int32_t u = 0;
    if (!Schirmposition(x, y, u)) {
        A.Fenster().Positionsanzeige_verbergen();
        return false;
    }
    A.Fenster().Positionsanzeige_zeigen(Positionstext(u), x + 3, y + 12);
    return true;
}
