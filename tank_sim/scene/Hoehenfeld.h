#pragma once

#include "scene/HoehenfeldAbbildung.h"

#include <cstdint>
#include <vector>

// What the height field reads from the lattice: pointers to the first element of the
// simulation's arrays (column i, row j at [i·Zeilenlaenge + j]) and the parameters of the
// mapping. The arrays are only read.
struct TGitterSicht {
    const float* Auslenkung = nullptr; // level `aktuell`
    const float* Verstaerkung = nullptr;
    const float* AmplitudeAnzeige = nullptr;
    int Zeilenlaenge = 401; // elements from column i to column i + 1
    int Spaltenzahl = 401;  // valid column and row indices are 0..Spaltenzahl − 1
    int Daempfungsrand = 0;
    int xmax = 80, ymax = 80;
    float maxAmplitude = 0.1f;
    bool exakt = false;
};

struct THoehenfeldAnzeige {
    TFarbmodus Farbmodus = TFarbmodus::Blau;
    THoehenmodus Hoehenmodus = THoehenmodus::Auslenkung;
    float SkalaAuslenkung = 1.0f;
    float SkalaAmplitude = 1.0f;
};

// CPU side of the height field: sample heights and colours in buffers allocated when the
// sampling or the lattice changes (`Einrichten`) and refilled in one pass per frame
// (`Auffrischen`), allocation-free.
//
// Buffer layout: sample (k, r) at k·AnzahlY() + r, where k counts x samples from XMin and r
// counts y samples from YMax downwards (r = AnzahlY() − 1 − l, l from YMin). For the usual
// sampling r is the lattice row y, so the inner loop walks along the simulation's contiguous
// rows. Colours are three floats per sample, clamped to 0..1.
class THoehenfeld {
public:
    void Einrichten(const TAbtastung& abtastung, int daempfungsrand, int ymax, int spaltenzahl);
    void Auffrischen(const TGitterSicht& gitter, const THoehenfeldAnzeige& anzeige);

    const TAbtastung& Abtastung() const { return Abtast; }
    int AnzahlX() const { return Nx; }
    int AnzahlY() const { return Ny; }
    const float* Hoehen() const { return HoehenPuffer.data(); }
    const float* Farben() const { return FarbenPuffer.data(); }
    float Hoehe(int k, int r) const { return HoehenPuffer[std::size_t(k) * Ny + r]; }
    TProbenFarbe Farbe(int k, int r) const;
    // Scene position of sample (k, r) at its present height.
    float ProbeX(int k) const { return Abtast.ProbeX(k); }
    float ProbeY(int r) const { return Abtast.ProbeY(Ny - 1 - r); }
    int GitterI(int k) const { return IndexI[k]; }
    int GitterJ(int r) const { return IndexJ[r]; }
    // Counts refreshes; the renderer uploads only when it changed.
    std::uint64_t Version() const { return Stand; }

private:
    TAbtastung Abtast;
    int Nx = 0, Ny = 0;
    int Rand = 0;
    std::vector<int> IndexI, IndexJ;
    std::vector<std::uint8_t> RandI, RandJ;
    bool JFortlaufend = false; // IndexJ[r] = IndexJ[0] + r for all r
    std::vector<float> HoehenPuffer, FarbenPuffer;
    std::uint64_t Stand = 0;
};
