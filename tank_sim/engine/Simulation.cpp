#include "engine/Simulation.h"

#include "files/LoadSave.h"
#include "gemeinsam/Textmarke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// 1/sqrt(2) in single precision (0.70710677): weight of the diagonal neighbours.
constexpr float DIAGONALGEWICHT = 0.70710677f;
// Cells with a coupling factor at or below this are barrier cells and are not stepped.
constexpr float BARRIERESCHWELLE = 0.001f;

void fuelleAlles(TFeld& feld, float wert) {
    std::fill(&feld[0][0], &feld[0][0] + GITTERMAX * GITTERMAX, wert);
}

// Step number of the bookkeeping: trunc(Zeit / dt), taken from the time rather than
// counted (the single-precision sum drifts, so a number can repeat or be skipped). The
// division is done in double precision. A time step of 0 (allowed by the editor) or any
// other quotient that is no number gives step number 0.
std::int64_t schrittnummer(float zeit, float dt) {
    const double q = static_cast<double>(zeit) / static_cast<double>(dt);
    if (!std::isfinite(q) || std::fabs(q) > 9.0e15) return 0;
    return static_cast<std::int64_t>(q);
}

// One column i of the small-steps update, points j = von..bis (all neighbours inside the
// column range, i.e. 1 <= von, bis <= M - 1), written branch-free so that the compiler
// turns it into vector code. Barrier cells keep their old values through the selects.
// The operation order is exactly that of the plain algorithm: F = ((direct sum) +
// w * (diagonal sum)), both sums left to right, so results agree bit for bit.
struct TSpalte {
    const float* __restrict a0; // Auslenkung[A][i]
    const float* __restrict am; // Auslenkung[A][i-1]
    const float* __restrict ap; // Auslenkung[A][i+1]
    const float* __restrict c0; // Ausbreitung[i]
    const float* __restrict cm;
    const float* __restrict cp;
    const float* __restrict d; // Daempfung[i]
    const float* __restrict v; // Verstaerkung[i]
    float* __restrict g;       // Geschwindigkeit[i]
    float* __restrict n;       // Auslenkung[N][i]
    float* __restrict amp;     // Amplitude[i]
};

inline void punkt(const TSpalte& s, int j, int jm, int jp, float dt, float grenze) {
    const float u = s.a0[j];
    const float direkt = s.cm[j] * (u - s.am[j]) + s.cp[j] * (u - s.ap[j]) +
                         s.c0[jm] * (u - s.a0[jm]) + s.c0[jp] * (u - s.a0[jp]);
    const float diagonal = s.cm[jm] * (u - s.am[jm]) + s.cm[jp] * (u - s.am[jp]) +
                           s.cp[jm] * (u - s.ap[jm]) + s.cp[jp] * (u - s.ap[jp]);
    const float F = direkt + DIAGONALGEWICHT * diagonal;
    float gn = (s.g[j] - F * dt) * s.d[j];
    const float nn = u + gn * dt;
    gn = (std::fabs(nn) > grenze) ? gn * 0.95f : gn;
    const float spur = nn * s.v[j];
    const bool wasser = s.c0[j] > BARRIERESCHWELLE;
    const float altAmp = s.amp[j];
    s.g[j] = wasser ? gn : s.g[j];
    s.n[j] = wasser ? nn : s.n[j];
    s.amp[j] = (wasser & (spur > altAmp)) ? spur : altAmp;
}

// Eight lattice points at once, written with the compiler's vector types so that the
// selects stay branch-free. Every lane does exactly the single-precision operations of
// punkt() in the same order (no fused multiply-add: the avx2 build does not enable it).
typedef float TVier8 __attribute__((vector_size(32)));
typedef std::int32_t TMaske8 __attribute__((vector_size(32)));
// Eight floats somewhere in a row: packed (no alignment assumed) and allowed to alias the
// float arrays. Vectors are only ever reached through this wrapper by reference: a 32-byte
// vector passed or returned by value would need the AVX calling convention, which the
// baseline clone does not have (clang refuses it, gcc warns). An alignment lowered by a
// typedef alone is not kept through a reference by every compiler; a packed struct is.
struct [[gnu::packed, gnu::may_alias]] TVier8Ort {
    TVier8 v;
};
inline const TVier8Ort& bei(const float* p) {
    return *reinterpret_cast<const TVier8Ort*>(p);
}
inline TVier8Ort& bei(float* p) {
    return *reinterpret_cast<TVier8Ort*>(p);
}

// Inner points j = 1..bis of a column; the compiler builds an AVX2 version next to the
// baseline one and picks the one the processor can run.
__attribute__((target_clones("avx2", "default"))) void spalteInnen(const TSpalte& s, int bis,
                                                                   float dt, float grenze) {
    const TVier8 w = TVier8{} + DIAGONALGEWICHT;
    const TVier8 dtv = TVier8{} + dt;
    const TVier8 grenzev = TVier8{} + grenze;
    const TVier8 schwelle = TVier8{} + BARRIERESCHWELLE;
    const TVier8 begrenzung = TVier8{} + 0.95f;
    const TMaske8 ohneVorzeichen = TMaske8{} + 0x7fffffff;
    int j = 1;
    for (; j + 7 <= bis; j += 8) {
        const TVier8 u = bei(s.a0 + j).v;
        const TVier8 direkt = bei(s.cm + j).v * (u - bei(s.am + j).v) +
                              bei(s.cp + j).v * (u - bei(s.ap + j).v) +
                              bei(s.c0 + j - 1).v * (u - bei(s.a0 + j - 1).v) +
                              bei(s.c0 + j + 1).v * (u - bei(s.a0 + j + 1).v);
        const TVier8 diagonal = bei(s.cm + j - 1).v * (u - bei(s.am + j - 1).v) +
                                bei(s.cm + j + 1).v * (u - bei(s.am + j + 1).v) +
                                bei(s.cp + j - 1).v * (u - bei(s.ap + j - 1).v) +
                                bei(s.cp + j + 1).v * (u - bei(s.ap + j + 1).v);
        const TVier8 F = direkt + w * diagonal;
        const TVier8 altG = bei(s.g + j).v, altN = bei(s.n + j).v, altAmp = bei(s.amp + j).v;
        TVier8 gn = (altG - F * dtv) * bei(s.d + j).v;
        const TVier8 nn = u + gn * dtv;
        const TVier8 betrag = (TVier8)((TMaske8)nn & ohneVorzeichen);
        gn = (betrag > grenzev) ? gn * begrenzung : gn;
        const TVier8 spur = nn * bei(s.v + j).v;
        const TVier8 c0 = bei(s.c0 + j).v;
        const TMaske8 wasser = c0 > schwelle;
        bei(s.g + j).v = wasser ? gn : altG;
        bei(s.n + j).v = wasser ? nn : altN;
        bei(s.amp + j).v = (wasser & (spur > altAmp)) ? spur : altAmp;
    }
    for (; j <= bis; ++j)
        punkt(s, j, j - 1, j + 1, dt, grenze);
}

} // namespace

TSimulation::TSimulation(TZeichenflaeche* zeichenflaeche)
    : felder_(std::make_unique<TFelder>()), Auslenkung(felder_->Auslenkung),
      Geschwindigkeit(felder_->Geschwindigkeit), Ausbreitung(felder_->Ausbreitung),
      Daempfung(felder_->Daempfung), Verstaerkung(felder_->Verstaerkung),
      Amplitude(felder_->Amplitude), AmplitudeAnzeige(felder_->AmplitudeAnzeige),
      zeichenflaeche_(zeichenflaeche), zufall_(std::make_unique<TStandardZufall>()) {
    std::memset(static_cast<void*>(felder_.get()), 0, sizeof(TFelder));
}

TSimulation::~TSimulation() = default;

void TSimulation::setzeZufall(std::unique_ptr<TZufall> zufall) {
    if (zufall) zufall_ = std::move(zufall);
}

namespace {
// Whether the tank with its border on every side fits the arrays. The values may come from
// a file and be any int, so the test is written without a sum that could overflow.
bool passtInDieFelder(int xmax, int ymax, int daempfungsrand) {
    if (daempfungsrand < 0 || daempfungsrand > GITTERINDEXMAX / 2) return false;
    const int frei = GITTERINDEXMAX - 2 * daempfungsrand;
    return xmax >= 0 && ymax >= 0 && xmax <= frei && ymax <= frei;
}
} // namespace

bool TSimulation::GitterZulaessig(int xmax, int ymax, int daempfungsrand) {
    return xmax >= GITTERMIN && ymax >= GITTERMIN && passtInDieFelder(xmax, ymax, daempfungsrand);
}

bool TSimulation::GitterInOrdnung() const {
    return passtInDieFelder(xmax, ymax, Daempfungsrand);
}

bool TSimulation::ExaktZulaessig(std::size_t erreger, int xmax, int ymax, int daempfungsrand) {
    if (!passtInDieFelder(xmax, ymax, daempfungsrand)) return false;
    const long long punkte = static_cast<long long>(xmax + 2 * daempfungsrand + 1) *
                             static_cast<long long>(ymax + 2 * daempfungsrand + 1);
    // erreger * punkte <= MAXEXAKTWERTE, without a product that could overflow.
    return erreger <= static_cast<std::size_t>(MAXEXAKTWERTE / punkte);
}

bool TSimulation::ExaktMoeglich() const {
    return ExaktZulaessig(Erreger.size(), xmax, ymax, Daempfungsrand);
}

int TSimulation::Anzahl(TArt art) const {
    const auto zaehle = [](const auto& liste) { return static_cast<int>(liste.size()); };
    switch (art) {
    case ArtPunktErreger:
    case ArtParallelErreger:
        return static_cast<int>(std::count_if(Erreger.begin(), Erreger.end(),
                                              [art](const auto& e) { return e->Art == art; }));
    case ArtBlendeGitter:
        return zaehle(Blenden);
    case ArtGeraderSchnitt:
        return zaehle(Schnitte);
    case ArtVerstaerkungszone:
        return zaehle(Verstaerkungszonen);
    case ArtBeobachtungspunkt:
        return zaehle(Beobachtungspunkte);
    }
    return 0;
}

bool TSimulation::HinzufuegenErlaubt(TArt art) const {
    if (Anzahl(art) >= MAXOBJEKTE) return false;
    const bool erreger = art == ArtPunktErreger || art == ArtParallelErreger;
    return !(erreger && exakt) || ExaktZulaessig(Erreger.size() + 1, xmax, ymax, Daempfungsrand);
}

namespace {
// Index range lo..hi cut to the simulated range 0..grenze (and to the arrays).
struct TBereich {
    int von, bis;
};
TBereich schneide(int lo, int hi, int grenze) {
    return {std::max(lo, 0), std::min({hi, grenze, GITTERINDEXMAX})};
}
} // namespace

// ---------------------------------------------------------------- reset and arrays

void TSimulation::Zuruecksetzen() {
    Zeit = 0;
    AmplitudeLoeschen();
    AmplitudeUebernehmen();
    MaxAmplitudeBestimmen();
    fuelleAlles(Auslenkung[0], 0.0f);
    fuelleAlles(Auslenkung[1], 0.0f);
    fuelleAlles(Geschwindigkeit, 0.0f);
    fuelleAlles(Ausbreitung, 1.5f);
    // Interior damping 1 - 0.01 / (xmax / 80): larger tanks lose less per step.
    const float innen = xmax > 0 ? static_cast<float>(1.0 - 0.01 / (xmax / 80.0)) : 1.0f;
    fuelleAlles(Daempfung, innen);
    if (Daempfungsrand > 0) {
        const TBereich bi = schneide(0, L(), L()), bj = schneide(0, M(), M());
        for (int i = bi.von; i <= bi.bis; ++i)
            for (int j = bj.von; j <= bj.bis; ++j)
                if (i < Daempfungsrand || i > xmax + Daempfungsrand || j < Daempfungsrand ||
                    j > ymax + Daempfungsrand)
                    Daempfung[i][j] = Daempfungsfaktor;
    }
    VerstaerkungEintragen();
}

void TSimulation::BlendenEintragen() {
    fuelleAlles(Ausbreitung, 1.5f);
    const int r = Daempfungsrand;
    for (const auto& blende : Blenden) {
        for (const TElementarHindernis& h : blende->Hindernisse) {
            // An obstacle that starts at the tank edge or ends exactly on xmax/ymax is
            // continued through the damping border, so no wave leaks around it.
            int X1 = blende->x1 + h.x1;
            if (X1 == 0) X1 = -r;
            int X2 = blende->x1 + h.x2;
            if (X2 == xmax) X2 = xmax + r;
            int Y1 = blende->y1 + h.y1;
            if (Y1 == 0) Y1 = -r;
            int Y2 = blende->y1 + h.y2;
            if (Y2 == ymax) Y2 = ymax + r;
            const TBereich bi = schneide(X1 + r, X2 + r, L());
            const TBereich bj = schneide(Y1 + r, Y2 + r, M());
            for (int i = bi.von; i <= bi.bis; ++i)
                for (int j = bj.von; j <= bj.bis; ++j)
                    Ausbreitung[i][j] = 0.0f;
        }
    }
}

void TSimulation::VerstaerkungEintragen() {
    if (verstaerkungAufgeschoben_) return;
    fuelleAlles(Verstaerkung, 1.0f);
    const int r = Daempfungsrand;
    auto multipliziere = [&](int x1, int y1, int x2, int y2, double f) {
        const TBereich bi = schneide(x1 + r, x2 + r, L());
        const TBereich bj = schneide(y1 + r, y2 + r, M());
        for (int i = bi.von; i <= bi.bis; ++i)
            for (int j = bj.von; j <= bj.bis; ++j)
                Verstaerkung[i][j] = static_cast<float>(Verstaerkung[i][j] * f);
    };
    for (const auto& zone : Verstaerkungszonen)
        if (zone->enabled) multipliziere(zone->x1, zone->y1, zone->x2, zone->y2, zone->faktor);
    if (exakt) return;
    // Exciter points are driven, not computed: their display gain is lowered so the forced
    // values do not dominate the picture. Disabled exciters count too.
    for (const auto& e : Erreger) {
        if (e->Art == ArtPunktErreger)
            multipliziere(e->x1, e->y1, e->x1, e->y1, 0.4);
        else
            multipliziere(e->x1, e->y1, e->x2, e->y2, 0.4);
    }
}

void TSimulation::AmplitudeLoeschen() {
    fuelleAlles(Amplitude, 0.0f);
}

void TSimulation::AmplitudeUebernehmen() {
    const TBereich bi = schneide(0, L(), L()), bj = schneide(0, M(), M());
    for (int i = bi.von; i <= bi.bis; ++i)
        std::copy(&Amplitude[i][bj.von], &Amplitude[i][bj.bis] + 1, &AmplitudeAnzeige[i][bj.von]);
}

void TSimulation::MaxAmplitudeBestimmen() {
    float m = 0.0f;
    const TBereich bi = schneide(0, L(), L()), bj = schneide(0, M(), M());
    for (int i = bi.von; i <= bi.bis; ++i)
        for (int j = bj.von; j <= bj.bis; ++j)
            m = std::max(m, Amplitude[i][j]);
    maxAmplitude = (m == 0.0f) ? 0.1f : m;
}

// ---------------------------------------------------------------- time step

bool TSimulation::Schritt(bool regen) {
    // The public lattice parameters are checked here so that no caller can make the step
    // leave the arrays, and the exact load so that no caller can make it take minutes.
    if (!GitterInOrdnung()) return false;
    if (exakt) {
        if (!ExaktMoeglich()) return false;
        SchrittExakt();
    } else {
        SchrittKleineSchritte();
    }
    if (regen) Regen();
    return true;
}

void TSimulation::SchrittKleineSchritte() {
    const int L_ = L(), M_ = M();
    const float dtv = dt;
    const float grenze = 0.9f * maxAmplitude;
    TFeld& A = Auslenkung[aktuell];
    TFeld& N = Auslenkung[naechst];

    // 1. Stencil over the simulated range, neighbours wrapping around its edges.
    for (int i = 0; i <= L_; ++i) {
        const int im = (i == 0) ? L_ : i - 1;
        const int ip = (i == L_) ? 0 : i + 1;
        const TSpalte s{A[i],           A[im],           A[ip],
                        Ausbreitung[i], Ausbreitung[im], Ausbreitung[ip],
                        Daempfung[i],   Verstaerkung[i], Geschwindigkeit[i],
                        N[i],           Amplitude[i]};
        if (M_ == 0) {
            punkt(s, 0, 0, 0, dtv, grenze);
            continue;
        }
        punkt(s, 0, M_, 1, dtv, grenze);
        if (M_ >= 2) spalteInnen(s, M_ - 1, dtv, grenze);
        punkt(s, M_, M_ - 1, 0, dtv, grenze);
    }

    // 2. Exciters overwrite their driven points of the new level; t is the time before
    // this step's increment.
    for (const auto& e : Erreger)
        if (e->enabled) e->Anregen(Zeit);

    // 3. Barrier faces copy their outer neighbours, which only shapes the picture of the
    // faces (barrier cells do not take part in the dynamics).
    const int r = Daempfungsrand;
    auto inI = [&](int i) { return i >= 0 && i <= L_; };
    auto inJ = [&](int j) { return j >= 0 && j <= M_; };
    auto kopiere = [&](int zi, int zj, int qi, int qj) {
        if (inI(zi) && inJ(zj) && inI(qi) && inJ(qj)) {
            N[zi][zj] = N[qi][qj];
            Verstaerkung[zi][zj] = Verstaerkung[qi][qj];
        }
    };
    for (const auto& blende : Blenden) {
        for (const TElementarHindernis& h : blende->Hindernisse) {
            const int X1 = blende->x1 + h.x1 + r, X2 = blende->x1 + h.x2 + r;
            const int Y1 = blende->y1 + h.y1 + r, Y2 = blende->y1 + h.y2 + r;
            if (h.Horvert != 1) {
                const TBereich bi = schneide(X1, X2, L_);
                for (int i = bi.von; i <= bi.bis; ++i) {
                    kopiere(i, Y1, i, Y1 - 1);
                    kopiere(i, Y2, i, Y2 + 1);
                }
            } else {
                const TBereich bj = schneide(Y1, Y2, M_);
                for (int j = bj.von; j <= bj.bis; ++j) {
                    kopiere(X1, j, X1 - 1, j);
                    kopiere(X2, j, X2 + 1, j);
                }
            }
        }
    }

    // 4. Bookkeeping, time, exchange of the levels.
    Buchfuehrung();
    Zeit = Zeit + dt;
    std::swap(aktuell, naechst);
}

void TSimulation::SchrittExakt() {
    bool erster = true;
    for (const auto& e : Erreger) {
        if (!e->enabled) continue;
        e->Ueberlagern(erster, Zeit);
        erster = false;
    }
    // Amplitude tracking from the other level (the surface of the previous step).
    const TFeld& N = Auslenkung[naechst];
    for (int i = 0; i <= L(); ++i)
        for (int j = 0; j <= M(); ++j) {
            const float spur = N[i][j] * Verstaerkung[i][j];
            if (spur > Amplitude[i][j]) Amplitude[i][j] = spur;
        }
    Buchfuehrung();
    Zeit = Zeit + dt;
    std::swap(aktuell, naechst);
}

void TSimulation::Buchfuehrung() {
    // A window of 80 steps: cleared at 0, shown at 78, its maximum taken at 79.
    const std::int64_t n = schrittnummer(Zeit, dt) % 80;
    if (n == 0) AmplitudeLoeschen();
    if (n == 78) AmplitudeUebernehmen();
    if (n == 79) MaxAmplitudeBestimmen();
}

void TSimulation::Regen() {
    if (schrittnummer(Zeit, dt) % 30 != 0) return;
    const int r = Daempfungsrand;
    const int cx = zufall_->Zufallszahl(xmax - 20) + 10 + r;
    const int cy = zufall_->Zufallszahl(ymax - 20) + 10 + r;
    // Velocity profile 1 - d^2/100 over 21 x 21 points: 1 at the centre, 0 on the circle
    // of radius 10. Cut to the simulated range (a tank below 20 points would otherwise put
    // the drop outside the arrays).
    const TBereich bi = schneide(cx - 10, cx + 10, L()), bj = schneide(cy - 10, cy + 10, M());
    for (int i = bi.von; i <= bi.bis; ++i)
        for (int j = bj.von; j <= bj.bis; ++j) {
            const int q = (cx - i) * (cx - i) + (cy - j) * (cy - j);
            Geschwindigkeit[i][j] = static_cast<float>(1.0 - q / 100.0);
        }
}

// ---------------------------------------------------------------- design view

int TSimulation::GitterX(int px) const {
    return static_cast<int>(
        std::nearbyint(static_cast<double>(px - RandLinks) / std::max(1, Zellbreite)));
}

int TSimulation::GitterY(int py) const {
    return static_cast<int>(
        std::nearbyint(static_cast<double>(py - RandOben) / std::max(1, Zellhoehe)));
}

void TSimulation::Zeichnen() {
    BlendenEintragen();
    TZeichenflaeche* f = zeichenflaeche_;
    const int breite = f ? f->Breite() : 0;
    const int hoehe = f ? f->Hoehe() : 0;
    if (f) f->Fuellen({0, 0, breite, hoehe}, Farben::Weiss);
    Pinselfarbe = Farben::Weiss;

    RandLinks = RandOben = 10;
    Zellbreite = (breite - 20) / std::max(xmax + 1, 1);
    Zellhoehe = (hoehe - 20) / std::max(ymax + 1, 1);
    Zellbreite = Zellhoehe = std::min(Zellbreite, Zellhoehe);
    // A view too small for the lattice still gets one pixel per grid constant: the
    // picture overflows the view, but pixel-to-lattice conversion stays defined.
    if (Zellbreite < 1) Zellbreite = Zellhoehe = 1;
    RandLinks = (breite - xmax * Zellbreite) / 2;
    RandOben = (hoehe - ymax * Zellhoehe) / 2;
    Rastermass = Zellbreite;

    if (f) {
        const TStift blau{Farben::Blau, 1};
        for (int v = 0; v <= xmax; ++v)
            f->Linie(PixelX(v), RandOben, PixelX(v), RandOben + ymax * Zellhoehe, blau);
        for (int v = 0; v <= ymax; ++v)
            f->Linie(RandLinks, PixelY(v), RandLinks + xmax * Zellbreite, PixelY(v), blau);
    }

    // An object being dragged is left out: it is drawn over the saved background.
    const auto zeichne = [](const auto& liste) {
        for (const auto& o : liste)
            if (!o->wirdGezogen) o->Zeichnen();
    };
    zeichne(Erreger);
    if (exakt) {
        // Barriers are not shown in exact mode, so they must not be hit by the mouse either.
        for (const auto& o : Blenden)
            o->GriffeLoeschen();
    } else {
        zeichne(Blenden);
    }
    zeichne(Schnitte);
    zeichne(Verstaerkungszonen);
    zeichne(Beobachtungspunkte);
}

void TSimulation::HintergrundSichern() {
    if (zeichenflaeche_) zeichenflaeche_->HintergrundSichern();
}

void TSimulation::HintergrundAuffrischen(int x1, int y1, int x2, int y2) {
    const int e = Rastermass + Griffgroesse + 2;
    Ausschnitt = {PixelX(x1) - e, PixelY(y1) - e, PixelX(x2) + e, PixelY(y2) + e};
    if (zeichenflaeche_) zeichenflaeche_->HintergrundKopieren(Ausschnitt);
}

// ---------------------------------------------------------------- objects

TWannenObjekt* TSimulation::Hinzufuegen(std::unique_ptr<TWannenObjekt> objekt) {
    TWannenObjekt* roh = objekt.get();
    if (!roh) return nullptr;
    roh->Simulation = this;
    auto uebergeben = [&](auto& liste, auto* typisiert) {
        objekt.release();
        liste.emplace_back(typisiert);
    };
    if (auto* e = dynamic_cast<TErreger*>(roh))
        uebergeben(Erreger, e);
    else if (auto* b = dynamic_cast<TBlendeGitter*>(roh))
        uebergeben(Blenden, b);
    else if (auto* s = dynamic_cast<TGeraderSchnitt*>(roh))
        uebergeben(Schnitte, s);
    else if (auto* z = dynamic_cast<TVerstaerkungszone*>(roh))
        uebergeben(Verstaerkungszonen, z);
    else if (auto* p = dynamic_cast<TBeobachtungspunkt*>(roh))
        uebergeben(Beobachtungspunkte, p);
    else
        return nullptr; // unknown kind: the object is freed
    return roh;
}

std::unique_ptr<TWannenObjekt> TSimulation::Entfernen(TWannenObjekt* objekt) {
    std::unique_ptr<TWannenObjekt> ergebnis;
    auto aus = [&](auto& liste) {
        for (auto it = liste.begin(); it != liste.end(); ++it)
            if (it->get() == objekt) {
                ergebnis.reset(it->release());
                liste.erase(it);
                return true;
            }
        return false;
    };
    if (objekt) {
        aus(Erreger) || aus(Blenden) || aus(Schnitte) || aus(Verstaerkungszonen) ||
            aus(Beobachtungspunkte);
    }
    return ergebnis;
}

void TSimulation::AlleObjekteFreigeben() {
    Erreger.clear();
    Blenden.clear();
    Schnitte.clear();
    Verstaerkungszonen.clear();
    Beobachtungspunkte.clear();
}

void TSimulation::Neu() {
    AlleObjekteFreigeben();
    xmax = ymax = 80;
    Daempfungsrand = 10;
    Daempfungsfaktor = 0.97f;
    // With no objects left, the reset's uniform coupling and its gain are all there is.
    Zuruecksetzen();
}

// ---------------------------------------------------------------- files

namespace {
template <typename T>
void abschnittSchreiben(TLoadSave& w, const char* name, const std::vector<T*>& objekte) {
    w.NameSchreiben(name);
    w.IntWertSchreiben("Anzahl", static_cast<int>(objekte.size()));
    for (T* o : objekte)
        o->Speichern(w);
}
template <typename L> auto roh(const L& liste) {
    std::vector<typename L::value_type::element_type*> v;
    for (const auto& p : liste)
        v.push_back(p.get());
    return v;
}
} // namespace

void TSimulation::Speichern(TLoadSave& w) const {
    w.NameSchreiben("Simulationsparameter");
    w.Zeilenende();
    w.IntWertSchreiben("xmax", xmax);
    w.IntWertSchreiben("ymax", ymax);
    w.IntWertSchreiben("Daempfungsrand", Daempfungsrand);
    w.RealWertSchreiben("Daempfungsfaktor", Daempfungsfaktor);
    std::vector<TErreger*> punkte, parallele;
    for (const auto& e : Erreger)
        (e->Art == ArtPunktErreger ? punkte : parallele).push_back(e.get());
    abschnittSchreiben(w, "PunktErreger:", punkte);
    abschnittSchreiben(w, "ParallelErreger:", parallele);
    abschnittSchreiben(w, "BlendeGitter:", roh(Blenden));
    abschnittSchreiben(w, "GeraderSchnitt:", roh(Schnitte));
    abschnittSchreiben(w, "Verstaerkungszonen:", roh(Verstaerkungszonen));
    abschnittSchreiben(w, "Beobachtungspunkte:", roh(Beobachtungspunkte));
}

namespace {
// `art`: the kind of object in the plural, a pattern marked for translation.
int anzahlLesen(TLoadSave& r, const char* art) {
    r.NameLesen(); // section name, not compared
    const int n = r.IntWertLesen("Anzahl", 0);
    if (n > TSimulation::MAXOBJEKTE)
        throw ELadeFehler(
            TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                            "Die Datei nennt %1 %2; erlaubt sind höchstens %3."),
                          {TMeldungstext::Wert(std::to_string(n)), TMeldungstext(art),
                           TMeldungstext::Wert(std::to_string(TSimulation::MAXOBJEKTE))}));
    return n;
}
template <typename T, typename Liste>
void objekteLesen(TLoadSave& r, TSimulation* sim, const char* art, Liste& liste) {
    const int n = anzahlLesen(r, art);
    for (int k = 0; k < n; ++k) {
        auto o = std::make_unique<T>(sim);
        o->Laden(r);
        liste.push_back(std::move(o));
    }
}
} // namespace

TSimulationsDaten TSimulation::LadenVorbereiten(TLoadSave& r) {
    TSimulationsDaten d;
    r.NameLesen(); // "Simulationsparameter", not compared
    d.xmax = r.IntWertLesen("xmax", 80);
    d.ymax = r.IntWertLesen("ymax", 80);
    d.Daempfungsrand = r.IntWertLesen("Daempfungsrand", 10);
    d.Daempfungsfaktor = r.RealWertLesen("Daempfungsfaktor", 0.97f);
    if (!GitterZulaessig(d.xmax, d.ymax, d.Daempfungsrand))
        throw ELadeFehler(TMeldungstext(
            QT_TRANSLATE_NOOP("Dateimeldungen",
                              "Das Gitter der Datei (%1 x %2 Punkte, Dämpfungsrand %3) ist "
                              "unzulässig: je Richtung mindestens 20 Punkte, und Wanne plus "
                              "zweimal Rand höchstens 400."),
            {TMeldungstext::Wert(std::to_string(d.xmax)),
             TMeldungstext::Wert(std::to_string(d.ymax)),
             TMeldungstext::Wert(std::to_string(d.Daempfungsrand))}));
    if (!(d.Daempfungsfaktor >= 0.0f && d.Daempfungsfaktor <= 1.0f))
        throw ELadeFehler(TMeldungstext(QT_TRANSLATE_NOOP(
            "Dateimeldungen",
            "Die Viskosität am Rand der Datei ist unzulässig (erlaubt 0 bis 1).")));

    std::vector<std::unique_ptr<TPunktErreger>> punkte;
    std::vector<std::unique_ptr<TParallelErreger>> parallele;
    objekteLesen<TPunktErreger>(r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "Punkterreger"),
                                punkte);
    objekteLesen<TParallelErreger>(r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "Parallelerreger"),
                                   parallele);
    for (auto& p : punkte)
        d.Erreger.push_back(std::move(p));
    for (auto& p : parallele)
        d.Erreger.push_back(std::move(p));
    objekteLesen<TBlendeGitter>(r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "Blenden/Gitter"),
                                d.Blenden);
    objekteLesen<TGeraderSchnitt>(r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "gerade Schnitte"),
                                  d.Schnitte);
    objekteLesen<TVerstaerkungszone>(
        r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "Verstärkungszonen"), d.Verstaerkungszonen);
    objekteLesen<TBeobachtungspunkt>(
        r, this, QT_TRANSLATE_NOOP("Dateimeldungen", "Beobachtungspunkte"), d.Beobachtungspunkte);
    return d;
}

void TSimulation::Uebernehmen(TSimulationsDaten d) {
    AlleObjekteFreigeben();
    xmax = d.xmax;
    ymax = d.ymax;
    Daempfungsrand = d.Daempfungsrand;
    Daempfungsfaktor = d.Daempfungsfaktor;
    Erreger = std::move(d.Erreger);
    Blenden = std::move(d.Blenden);
    Schnitte = std::move(d.Schnitte);
    Verstaerkungszonen = std::move(d.Verstaerkungszonen);
    Beobachtungspunkte = std::move(d.Beobachtungspunkte);
    // The reset and each object's Aktualisieren would rebuild the display gain; once at the
    // end gives the same arrays.
    verstaerkungAufgeschoben_ = true;
    Zuruecksetzen();
    const auto aktualisiere = [](const auto& liste) {
        for (const auto& o : liste)
            o->Aktualisieren();
    };
    aktualisiere(Erreger);
    aktualisiere(Blenden);
    aktualisiere(Schnitte);
    aktualisiere(Verstaerkungszonen);
    aktualisiere(Beobachtungspunkte);
    verstaerkungAufgeschoben_ = false;
    BlendenEintragen();
    VerstaerkungEintragen();
}

void TSimulation::Laden(TLoadSave& r) {
    Uebernehmen(LadenVorbereiten(r));
}
