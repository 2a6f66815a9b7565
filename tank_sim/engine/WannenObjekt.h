#pragma once
// Everything the user places in the ripple tank: exciters, barriers with slits, straight
// cuts, amplification zones and observation points. All share TWannenObjekt, which holds
// the rectangle in tank coordinates (lattice points, one unit = one grid constant), the
// flags, the editor's handle rectangles and the drag state.
//
// Objects reach the lattice parameters, the arrays and the pixel conversion through their
// owner `Simulation`; they are owned by one of its five lists.

#include "engine/Zeichenflaeche.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TSimulation;
class TLoadSave;

// Values of `Art`.
enum TArt : std::uint8_t {
    ArtPunktErreger = 0,
    ArtParallelErreger = 1,
    ArtBlendeGitter = 2,
    ArtGeraderSchnitt = 3,
    // 4 is not used
    ArtVerstaerkungszone = 5,
    ArtBeobachtungspunkt = 6,
};

// Drag kinds (`Griff`): what a drag moves. Handle Griffe[i] yields kind i + 1.
//   1 whole object, 2 x1+y1, 3 x2+y2, 4 x1+y2, 5 x2+y1, 6 y1, 7 y2, 8 x1, 9 x2.

class TWannenObjekt {
public:
    explicit TWannenObjekt(TSimulation* simulation);
    virtual ~TWannenObjekt() = default;
    TWannenObjekt(const TWannenObjekt&) = delete;
    TWannenObjekt& operator=(const TWannenObjekt&) = delete;

    // Draws the object into the design view and recomputes `Griffe`. Subclasses draw their
    // own figure and then call this base version, which sets the handles and draws the
    // selection.
    virtual void Zeichnen();
    // Recomputes derived values after any change of fields.
    virtual void Aktualisieren() = 0;
    // Writes the record (common part, then the class part).
    virtual void Speichern(TLoadSave& schreiber);
    // Reads the record's fields. Unlike versions before 1.2 this does not append the
    // object to a list nor run Aktualisieren(): TSimulation::Laden collects all objects
    // first and only takes them over when the whole file was accepted (a refused file
    // leaves the current scenario untouched). Throws ELadeFehler on bad values.
    virtual void Laden(TLoadSave& leser);

    // Editor support.
    void ZiehenBeginnen(int mx, int my, int griff);
    void Ziehen(int mx, int my);
    void MasseAusRechteck();
    void RechteckAusMassen();
    // Drag kind (0 = miss) for a mouse pixel.
    int TreffTest(int mx, int my) const;

    // Fields (names are the keys under which they are stored).
    std::uint8_t Art = 0;
    TSimulation* Simulation = nullptr; // owner, not owned
    bool enabled = true;
    bool visible = true;
    bool markiert = false;
    std::uint8_t Horvert = 0; // 0 horizontal (along x), 1 vertical (along y)
    bool ganzebreitelaenge = false;
    int laenge = 0;
    int dicke = 0;
    std::uint8_t mausresponse = 0; // handle scheme 0..3
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // 0 body, 1..8 handles, 10 interior of an amplification zone (pixels, bounds inclusive).
    std::array<TRechteck, 11> Griffe{};
    int Griff = 0;
    int MausStartX = 0, MausStartY = 0;
    struct TLage {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        friend bool operator==(const TLage&, const TLage&) = default;
    };
    TLage Startlage, LetzteLage;
    bool wirdGezogen = false;
    int minBreite = 0, minHoehe = 0;

    TLage Lage() const { return {x1, y1, x2, y2}; }
    // All handles unset.
    void GriffeLoeschen();

protected:
    // Helpers for the figures; they draw nothing when the simulation has no canvas.
    TZeichenflaeche* Flaeche() const;
    // Class part of the record (after the common part).
    virtual void KlassenteilSpeichern(TLoadSave& schreiber) = 0;
    virtual void KlassenteilLaden(TLoadSave& leser) = 0;
    // Point objects keep x2 = x1, y2 = y1.
    virtual bool IstPunktobjekt() const { return false; }
};

// Exciters drive the lattice (small steps) or superpose ideal waves (exact mode).
class TErreger : public TWannenObjekt {
public:
    using TWannenObjekt::TWannenObjekt;
    // Small-steps drive of level `naechst` at time t (seconds).
    virtual void Anregen(float t) = 0;
    // Exact mode: writes (erster) or adds its ideal wave at time t into level `aktuell`
    // over the whole simulated range.
    virtual void Ueberlagern(bool erster, float t);
    // Small steps: the value a driven point is set to at time t,
    // amplitude * sin(2 pi frequenz t + phase).
    float Antrieb(float t) const;

    float frequenz = 0;         // 1/s, derived: 1.8 / lambda
    int lambda = 0;             // wavelength in grid constants
    float amplitude = 0;        // lattice units
    int phasenverschiebung = 0; // degrees

protected:
    // frequenz = 1.8 / lambda.
    void FrequenzAusWellenlaenge();
};

class TPunktErreger : public TErreger {
public:
    explicit TPunktErreger(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override;
    void Anregen(float t) override;
    void Ueberlagern(bool erster, float t) override;
    // Ideal circular wave at tank point (x, y) at time t:
    // 0.25 * amplitude * sin(2 pi (frequenz t - r / lambda) + phase), r in single precision.
    float Welle(float t, float x, float y) const;

    float vx = 0, vy = 0; // grid constants per second

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
    bool IstPunktobjekt() const override { return true; }
};

class TParallelErreger : public TErreger {
public:
    explicit TParallelErreger(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override;
    void Anregen(float t) override;
    void Ueberlagern(bool erster, float t) override;

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
};

// One rectangular piece of a barrier; coordinates relative to the barrier's (x1, y1),
// inclusive.
struct TElementarHindernis {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint8_t Horvert = 0;
    friend bool operator==(const TElementarHindernis&, const TElementarHindernis&) = default;
};

class TBlendeGitter : public TWannenObjekt {
public:
    explicit TBlendeGitter(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override;
    // Lays out the slits as elementary obstacles.
    void SpalteBilden();

    std::vector<TElementarHindernis> Hindernisse;
    int anzahlspalte = 0;
    int spaltbreite = 0;
    int spaltabstand = 0;

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
};

class TGeraderSchnitt : public TWannenObjekt {
public:
    explicit TGeraderSchnitt(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override;

    float Hoehe = 0; // height above the tank in 3D units
    bool Nulllinie = false;

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
};

class TVerstaerkungszone : public TWannenObjekt {
public:
    explicit TVerstaerkungszone(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override;

    float faktor = 1.0f;

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
};

class TBeobachtungspunkt : public TWannenObjekt {
public:
    explicit TBeobachtungspunkt(TSimulation* simulation);
    void Zeichnen() override;
    void Aktualisieren() override {}

    float Hoehe = 0.4f;
    bool Wellenverfolgen = false;

protected:
    void KlassenteilSpeichern(TLoadSave& schreiber) override;
    void KlassenteilLaden(TLoadSave& leser) override;
    bool IstPunktobjekt() const override { return true; }
};
