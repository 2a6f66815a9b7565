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

// CPU side of the height field: sample heights, slopes and colours in one buffer allocated when
// the sampling or the lattice changes (`Einrichten`) and refilled in one pass per frame
// (`Auffrischen`), allocation-free.
//
// The buffer holds six planes of AnzahlX()·AnzahlY() floats each, in this order: height,
// dz/dx, dz/dy, red, green, blue. Within a plane, sample (k, r) is at k·AnzahlY() + r, where k
// counts x samples from XMin and r counts y samples from YMax downwards (r = AnzahlY() − 1 − l,
// l from YMin). For the usual sampling r is the lattice row y, so the inner loops walk along
// the simulation's contiguous rows and write contiguous planes (the compiler turns them into
// vector code). Colour channels are stored as computed; the renderer clamps them to 0..1.
class THoehenfeld {
public:
    enum TEbene { EHoehe = 0, ESteigungX, ESteigungY, ERot, EGruen, EBlau, EAnzahl };

    void Einrichten(const TAbtastung& abtastung, int daempfungsrand, int ymax, int spaltenzahl);
    void Auffrischen(const TGitterSicht& gitter, const THoehenfeldAnzeige& anzeige);

    const TAbtastung& Abtastung() const { return Abtast; }
    int AnzahlX() const { return Nx; }
    int AnzahlY() const { return Ny; }
    std::size_t AnzahlProben() const { return std::size_t(Nx) * Ny; }
    // All six planes, EAnzahl·AnzahlProben() floats.
    const float* Daten() const { return Puffer.data(); }
    const float* Ebene(TEbene e) const { return Puffer.data() + e * AnzahlProben(); }
    float Hoehe(int k, int r) const { return Wert(EHoehe, k, r); }
    // Slopes in scene units, central differences (one-sided at the edges); the renderer makes
    // the normals (−dz/dx, −dz/dy, 1) from them.
    float SteigungX(int k, int r) const { return Wert(ESteigungX, k, r); }
    float SteigungY(int k, int r) const { return Wert(ESteigungY, k, r); }
    // The colour as shown: channels clamped to 0..1.
    TProbenFarbe Farbe(int k, int r) const;
    // Scene position of sample (k, r).
    float ProbeX(int k) const { return Abtast.ProbeX(k); }
    float ProbeY(int r) const { return Abtast.ProbeY(Ny - 1 - r); }
    int GitterI(int k) const { return IndexI[k]; }
    int GitterJ(int r) const { return IndexJ[r]; }
    // Counts refreshes; the renderer uploads only when it changed.
    std::uint64_t Version() const { return Stand; }

private:
    float Wert(TEbene e, int k, int r) const {
        return Puffer[e * AnzahlProben() + std::size_t(k) * Ny + r];
    }
    float* EbeneSchreiben(TEbene e) { return Puffer.data() + e * AnzahlProben(); }
    // Slopes by central differences (one-sided at the edges), done on the CPU because a
    // software rasteriser fetches neighbour heights in a shader far more slowly.
    void SteigungXSpalte(int k);
    void SteigungYSpalte(int k);

    TAbtastung Abtast;
    int Nx = 0, Ny = 0;
    std::vector<int> IndexI, IndexJ;
    std::vector<std::uint8_t> RandI;
    // Per row r: 1 where the row lies in the damping border, else 0 (as float so the colour
    // loop can blend without a branch); `RandAlle` is all ones, for border columns.
    std::vector<float> RandJ, RandAlle;
    bool JFortlaufend = false; // IndexJ[r] = IndexJ[0] + r for all r
    bool RandZeilen = false;   // some row lies in the damping border
    std::vector<float> Puffer;
    std::uint64_t Stand = 0;
};
