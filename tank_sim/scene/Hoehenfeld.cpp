#include "scene/Hoehenfeld.h"

#include <algorithm>
#include <cmath>

void THoehenfeld::Einrichten(const TAbtastung& abtastung, int daempfungsrand, int ymax,
                             int spaltenzahl) {
    Abtast = abtastung;
    Nx = abtastung.AnzahlX();
    Ny = abtastung.AnzahlY();
    IndexI.assign(Nx, 0);
    IndexJ.assign(Ny, 0);
    RandI.assign(Nx, 0);
    RandJ.assign(Ny, 0.0f);
    RandAlle.assign(Ny, 1.0f);
    RandZeilen = false;
    // Indices outside the arrays (a lattice larger than the arrays, from a damaged file) are
    // pinned to the last column or row instead of reading past the end.
    const int hoechster = std::max(spaltenzahl - 1, 0);
    for (int k = 0; k < Nx; ++k) {
        const int i = AbtastIndexI(Abtast.ProbeX(k), Abtast, daempfungsrand);
        RandI[k] = i < daempfungsrand;
        IndexI[k] = std::clamp(i, 0, hoechster);
    }
    for (int r = 0; r < Ny; ++r) {
        const int j = AbtastIndexJ(Abtast.ProbeY(Ny - 1 - r), Abtast, daempfungsrand, ymax);
        RandJ[r] = j < daempfungsrand ? 1.0f : 0.0f;
        RandZeilen = RandZeilen || j < daempfungsrand;
        IndexJ[r] = std::clamp(j, 0, hoechster);
    }
    JFortlaufend = true;
    for (int r = 1; r < Ny; ++r)
        JFortlaufend = JFortlaufend && IndexJ[r] == IndexJ[0] + r;
    Puffer.assign(EAnzahl * AnzahlProben(), 0.0f);
    std::fill_n(EbeneSchreiben(EBlau), AnzahlProben(), 1.0f);
    ++Stand;
}

TProbenFarbe THoehenfeld::Farbe(int k, int r) const {
    auto kl = [](float x) { return std::min(std::max(x, 0.0f), 1.0f); };
    return TProbenFarbe{kl(Wert(ERot, k, r)), kl(Wert(EGruen, k, r)), kl(Wert(EBlau, k, r)), 1.0f};
}

namespace {

struct TSpalte {
    const float* a;    // Auslenkung, column i
    const float* v;    // Verstaerkung
    const float* amp;  // AmplitudeAnzeige
    const float* rand; // per row: 1 in the damping border
    float *hoehe, *rot, *gruen, *blau;
};

// One column of samples, branch-free so that it vectorises. The colour formula is chosen by
// the template parameter; the height is wm·m + wa·AmplitudeAnzeige with weights 0 or 1.
// With `Sammeln` the lattice row of sample row r is indexJ[r]; otherwise the lattice
// pointers already point at the row of r = 0 and the rows follow contiguously.
template <TFarbmodus Modus, bool Rand, bool Sammeln>
void Spalte(const TSpalte& s, int ny, const int* __restrict indexJ, float wm, float wa,
            float kehrAusl, float kehrAmp) {
    const float* __restrict a = s.a;
    const float* __restrict v = s.v;
    const float* __restrict amp = s.amp;
    const float* __restrict rand = s.rand;
    float* __restrict hoehe = s.hoehe;
    float* __restrict rot = s.rot;
    float* __restrict gruen = s.gruen;
    float* __restrict blau = s.blau;
    const float k = std::fabs(kehrAusl);
#pragma GCC ivdep
    for (int r = 0; r < ny; ++r) {
        const int jj = Sammeln ? indexJ[r] : r;
        const float m = a[jj] * v[jj];
        const float aa = amp[jj];
        hoehe[r] = wm * m + wa * aa;
        float ro, gr, bl;
        if constexpr (Modus == TFarbmodus::Auslenkung) {
            // 1.5|o| into red for m > 0, into green otherwise, written without branches.
            ro = std::max(m, 0.0f) * k;
            gr = std::max(-m, 0.0f) * k;
            bl = 1.0f - (ro + gr);
        } else if constexpr (Modus == TFarbmodus::Amplitude) {
            const float x = aa * kehrAmp;
            ro = x;
            gr = 0.0f;
            bl = 1.2f - std::fabs(x) * 1.5f;
        } else {
            ro = 0.0f;
            gr = 0.0f;
            bl = 1.0f;
        }
        // Damping border: green 0.05.
        if constexpr (Rand) gr += rand[r] * (0.05f - gr);
        rot[r] = ro;
        gruen[r] = gr;
        blau[r] = bl;
    }
}

template <TFarbmodus Modus, bool Rand>
void SpalteWaehlen(const TSpalte& s, int ny, const int* indexJ, bool jf, float wm, float wa,
                   float kehrAusl, float kehrAmp) {
    if (jf) {
        TSpalte z = s;
        z.a += indexJ[0];
        z.v += indexJ[0];
        z.amp += indexJ[0];
        Spalte<Modus, Rand, false>(z, ny, nullptr, wm, wa, kehrAusl, kehrAmp);
    } else {
        Spalte<Modus, Rand, true>(s, ny, indexJ, wm, wa, kehrAusl, kehrAmp);
    }
}

} // namespace

void THoehenfeld::Auffrischen(const TGitterSicht& g, const THoehenfeldAnzeige& anzeige) {
    ++Stand;
    if (Nx == 0 || !g.Auslenkung || !g.Verstaerkung || !g.AmplitudeAnzeige) return;
    // 1.5·|o| with o = m/(maxAmplitude·scale), ·0.6 in exact mode, folded into one factor.
    float kehrAusl = 1.5f / (g.maxAmplitude * anzeige.SkalaAuslenkung);
    if (g.exakt) kehrAusl *= 0.6f;
    const float kehrAmp = 1.0f / (g.maxAmplitude * anzeige.SkalaAmplitude);
    const float wm = anzeige.Hoehenmodus == THoehenmodus::Auslenkung ? 1.0f : 0.0f;
    const float wa = anzeige.Hoehenmodus == THoehenmodus::Amplitude ? 1.0f : 0.0f;
    const std::size_t n = AnzahlProben();
    for (int k = 0; k < Nx; ++k) {
        const std::size_t spalte = std::size_t(IndexI[k]) * g.Zeilenlaenge;
        const std::size_t o = std::size_t(k) * Ny;
        float* p = Puffer.data();
        const TSpalte s{g.Auslenkung + spalte,       g.Verstaerkung + spalte,
                        g.AmplitudeAnzeige + spalte, RandI[k] ? RandAlle.data() : RandJ.data(),
                        p + EHoehe * n + o,          p + ERot * n + o,
                        p + EGruen * n + o,          p + EBlau * n + o};
        const bool rand = RandI[k] || RandZeilen;
        switch (anzeige.Farbmodus) {
        case TFarbmodus::Auslenkung:
            rand ? SpalteWaehlen<TFarbmodus::Auslenkung, true>(s, Ny, IndexJ.data(), JFortlaufend,
                                                               wm, wa, kehrAusl, kehrAmp)
                 : SpalteWaehlen<TFarbmodus::Auslenkung, false>(s, Ny, IndexJ.data(), JFortlaufend,
                                                                wm, wa, kehrAusl, kehrAmp);
            break;
        case TFarbmodus::Amplitude:
            rand ? SpalteWaehlen<TFarbmodus::Amplitude, true>(s, Ny, IndexJ.data(), JFortlaufend,
                                                              wm, wa, kehrAusl, kehrAmp)
                 : SpalteWaehlen<TFarbmodus::Amplitude, false>(s, Ny, IndexJ.data(), JFortlaufend,
                                                               wm, wa, kehrAusl, kehrAmp);
            break;
        case TFarbmodus::Blau:
            rand ? SpalteWaehlen<TFarbmodus::Blau, true>(s, Ny, IndexJ.data(), JFortlaufend, wm, wa,
                                                         kehrAusl, kehrAmp)
                 : SpalteWaehlen<TFarbmodus::Blau, false>(s, Ny, IndexJ.data(), JFortlaufend, wm,
                                                          wa, kehrAusl, kehrAmp);
            break;
        }
        // Slopes while the neighbouring columns are still in the cache: dz/dy of this column,
        // dz/dx of the one before (it needs this one).
        SteigungYSpalte(k);
        if (k > 0) SteigungXSpalte(k - 1);
    }
    SteigungXSpalte(Nx - 1);
}

void THoehenfeld::SteigungXSpalte(int k) {
    const std::size_t n = AnzahlProben();
    float* __restrict sx = Puffer.data() + ESteigungX * n + std::size_t(k) * Ny;
    if (Nx < 2) {
        std::fill_n(sx, Ny, 0.0f);
        return;
    }
    // x neighbours are the columns k − 1 and k + 1 (one-sided at the edges).
    const float* h = Puffer.data() + EHoehe * n;
    const int km = k > 0 ? k - 1 : k, kp = k + 1 < Nx ? k + 1 : k;
    const float fx = (kp - km) == 2 ? 0.5f / Abtast.Schritt : 1.0f / Abtast.Schritt;
    const float* __restrict links = h + std::size_t(km) * Ny;
    const float* __restrict rechts = h + std::size_t(kp) * Ny;
    for (int r = 0; r < Ny; ++r)
        sx[r] = (rechts[r] - links[r]) * fx;
}

void THoehenfeld::SteigungYSpalte(int k) {
    const std::size_t n = AnzahlProben();
    float* __restrict sy = Puffer.data() + ESteigungY * n + std::size_t(k) * Ny;
    if (Ny < 2) {
        std::fill_n(sy, Ny, 0.0f);
        return;
    }
    const float* __restrict mitte = Puffer.data() + EHoehe * n + std::size_t(k) * Ny;
    const float halb = 0.5f / Abtast.Schritt, voll = 1.0f / Abtast.Schritt;
    // y grows where r falls: dz/dy = (h[r − 1] − h[r + 1])/(2·Schritt).
    sy[0] = (mitte[0] - mitte[1]) * voll;
    for (int r = 1; r + 1 < Ny; ++r)
        sy[r] = (mitte[r - 1] - mitte[r + 1]) * halb;
    sy[Ny - 1] = (mitte[Ny - 2] - mitte[Ny - 1]) * voll;
}
