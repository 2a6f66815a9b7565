#include "scene/Hoehenfeld.h"

#include <algorithm>
#include <cmath>

void THoehenfeld::Einrichten(const TAbtastung& abtastung, int daempfungsrand, int ymax,
                             int spaltenzahl) {
    Abtast = abtastung;
    Nx = abtastung.AnzahlX();
    Ny = abtastung.AnzahlY();
    Rand = daempfungsrand;
    IndexI.assign(Nx, 0);
    IndexJ.assign(Ny, 0);
    RandI.assign(Nx, 0);
    RandJ.assign(Ny, 0);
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
        RandJ[r] = j < daempfungsrand;
        IndexJ[r] = std::clamp(j, 0, hoechster);
    }
    JFortlaufend = true;
    for (int r = 1; r < Ny; ++r)
        JFortlaufend = JFortlaufend && IndexJ[r] == IndexJ[0] + r;
    HoehenPuffer.assign(std::size_t(Nx) * Ny, 0.0f);
    FarbenPuffer.assign(std::size_t(Nx) * Ny * 3, 0.0f);
    for (std::size_t s = 0; s < std::size_t(Nx) * Ny; ++s)
        FarbenPuffer[3 * s + 2] = 1.0f;
    ++Stand;
}

TProbenFarbe THoehenfeld::Farbe(int k, int r) const {
    const float* f = &FarbenPuffer[(std::size_t(k) * Ny + r) * 3];
    return TProbenFarbe{f[0], f[1], f[2], 1.0f};
}

namespace {

inline float Klemmen(float x) {
    return std::min(std::max(x, 0.0f), 1.0f);
}

// One column of samples. The colour formula is chosen by the template parameter so that the
// inner loop has no mode branch; `Jf` selects the contiguous fast path.
template <TFarbmodus Modus, bool Jf>
void Spalte(const float* a, const float* v, const float* amp, const int* indexJ,
            const std::uint8_t* randJ, bool spalteImRand, int ny, THoehenmodus hoehenmodus,
            float kehrAusl, float kehrAmp, float* hoehe, float* farbe) {
    const int j0 = indexJ[0];
    for (int r = 0; r < ny; ++r) {
        const int j = Jf ? j0 + r : indexJ[r];
        const float m = a[j] * v[j];
        const float aa = amp[j];
        hoehe[r] = hoehenmodus == THoehenmodus::Auslenkung  ? m
                   : hoehenmodus == THoehenmodus::Amplitude ? aa
                                                            : 0.0f;
        float rot, gruen, blau;
        if constexpr (Modus == TFarbmodus::Auslenkung) {
            const float s = std::fabs(m * kehrAusl);
            rot = m > 0.0f ? s : 0.0f;
            gruen = m > 0.0f ? 0.0f : s;
            blau = 1.0f - s;
        } else if constexpr (Modus == TFarbmodus::Amplitude) {
            const float x = aa * kehrAmp;
            rot = x;
            gruen = 0.0f;
            blau = 1.2f - std::fabs(x) * 1.5f;
        } else {
            rot = 0.0f;
            gruen = 0.0f;
            blau = 1.0f;
        }
        if (spalteImRand || randJ[r]) gruen = 0.05f;
        farbe[3 * r] = Klemmen(rot);
        farbe[3 * r + 1] = Klemmen(gruen);
        farbe[3 * r + 2] = Klemmen(blau);
    }
}

template <TFarbmodus Modus>
void AlleSpalten(const TGitterSicht& g, THoehenmodus hm, float kehrAusl, float kehrAmp, int nx,
                 int ny, const int* indexI, const std::uint8_t* randI, const int* indexJ,
                 const std::uint8_t* randJ, bool jf, float* hoehen, float* farben) {
    for (int k = 0; k < nx; ++k) {
        const std::size_t spalte = std::size_t(indexI[k]) * g.Zeilenlaenge;
        const float* a = g.Auslenkung + spalte;
        const float* v = g.Verstaerkung + spalte;
        const float* amp = g.AmplitudeAnzeige + spalte;
        float* h = hoehen + std::size_t(k) * ny;
        float* f = farben + std::size_t(k) * ny * 3;
        if (jf)
            Spalte<Modus, true>(a, v, amp, indexJ, randJ, randI[k], ny, hm, kehrAusl, kehrAmp, h,
                                f);
        else
            Spalte<Modus, false>(a, v, amp, indexJ, randJ, randI[k], ny, hm, kehrAusl, kehrAmp, h,
                                 f);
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
    float* h = HoehenPuffer.data();
    float* f = FarbenPuffer.data();
    switch (anzeige.Farbmodus) {
    case TFarbmodus::Auslenkung:
        AlleSpalten<TFarbmodus::Auslenkung>(g, anzeige.Hoehenmodus, kehrAusl, kehrAmp, Nx, Ny,
                                            IndexI.data(), RandI.data(), IndexJ.data(),
                                            RandJ.data(), JFortlaufend, h, f);
        break;
    case TFarbmodus::Amplitude:
        AlleSpalten<TFarbmodus::Amplitude>(g, anzeige.Hoehenmodus, kehrAusl, kehrAmp, Nx, Ny,
                                           IndexI.data(), RandI.data(), IndexJ.data(), RandJ.data(),
                                           JFortlaufend, h, f);
        break;
    case TFarbmodus::Blau:
        AlleSpalten<TFarbmodus::Blau>(g, anzeige.Hoehenmodus, kehrAusl, kehrAmp, Nx, Ny,
                                      IndexI.data(), RandI.data(), IndexJ.data(), RandJ.data(),
                                      JFortlaufend, h, f);
        break;
    }
}
