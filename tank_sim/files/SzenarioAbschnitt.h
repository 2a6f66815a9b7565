#pragma once
// Sections of a scenario file that belong to the windows: the design window's own head
// ("Hauptformulardaten"), the 3D window's display settings ("Anzeigeeigenschaften:") and
// the superposition tab ("2D-Wellen").
//
// Opening a file is all or nothing: every section is first read into a pending state
// (Lesen), and only when the whole file was accepted are the sections applied
// (Uebernehmen), in file order. Lesen must therefore not change anything the user sees.
//
// Each window subclasses the matching class below and overrides Aktuell() (its present
// state, written on save and used as the defaults of a read) and Setzen() (apply a read
// state, with the window's usual reactions). Without a window, the classes keep the state
// themselves, so files written headless carry the documented initial values.

#include <string>
#include <vector>

class TLoadSave;
class TSimulation;

class TSzenarioAbschnitt {
public:
    virtual ~TSzenarioAbschnitt() = default;
    virtual void Speichern(TLoadSave& schreiber) = 0;
    // Reads the section into a pending state; may throw ELadeFehler.
    virtual void Lesen(TLoadSave& leser) = 0;
    // Applies the pending state of the last Lesen.
    virtual void Uebernehmen() = 0;
};

// --- design window: "Hauptformulardaten", "ExakteBerechnung"
struct THauptformularDaten {
    bool ExakteBerechnung = false;
};

class THauptformularAbschnitt : public TSzenarioAbschnitt {
public:
    // With a simulation, the stand-in keeps "ExakteBerechnung" in simulation->exakt
    // (headless use); the design window's subclass ticks its check box instead.
    explicit THauptformularAbschnitt(TSimulation* simulation = nullptr) : simulation_(simulation) {}
    void Speichern(TLoadSave& schreiber) override;
    // final: Gelesen() must be what the file said, it is checked before anything is applied.
    void Lesen(TLoadSave& leser) final;
    void Uebernehmen() override { Setzen(gelesen_); }

    virtual THauptformularDaten Aktuell() const;
    virtual void Setzen(const THauptformularDaten& d);
    // What the last Lesen read (not yet applied).
    const THauptformularDaten& Gelesen() const { return gelesen_; }

    THauptformularDaten daten; // state of the stand-in without simulation

private:
    TSimulation* simulation_;
    THauptformularDaten gelesen_;
};

// --- 3D window: "Anzeigeeigenschaften:"
struct TKameraDaten {
    std::string name;
    float cx = 1, cy = 1, cz = 1;    // camera position
    float cdx = 1, cdy = 1, cdz = 1; // camera direction
    float cux = 1, cuy = 1, cuz = 1; // camera up vector
    float lx = 1, ly = 1, lz = 1;    // light position
};

struct TAnzeigeDaten {
    std::vector<TKameraDaten> Kamerapositionen;
    // Colour mode (exactly one of the three) and height mode (exactly one of the three).
    bool RBBlau = true, RBAuslenkung = false, RBAmplitude = false;
    bool RBZNull = false, RBZAuslenkung = true, RBZAmplitude = false;
    float SkalenfaktorAuslenkung = 1.0f;
    float SkalenfaktorAmplitude = 1.0f;
    bool Box_ein = true;
};

class TAnzeigeAbschnitt : public TSzenarioAbschnitt {
public:
    void Speichern(TLoadSave& schreiber) override;
    // The camera list is replaced; radio buttons and scales default to their current
    // values, "Box_ein" to true, camera names to "Position<n>", camera reals to 1.
    void Lesen(TLoadSave& leser) override;
    void Uebernehmen() override { Setzen(gelesen_); }

    virtual TAnzeigeDaten Aktuell() const { return daten; }
    virtual void Setzen(const TAnzeigeDaten& d) { daten = d; }

    TAnzeigeDaten daten;

    // Upper bound on camera positions accepted from a file. The list of the 3D window is
    // picked from by hand; a hundred entries are more than a lesson stores.
    static constexpr int MAXKAMERAPOSITIONEN = 100;

private:
    TAnzeigeDaten gelesen_;
};

// --- superposition tab: "2D-Wellen" (initial values of the tab)
struct TWellenDaten {
    float dt = 0.1f;
    int lambda1 = 12, lambda2 = 12;
    int amplitude1 = 10, amplitude2 = 10;
    int Richtung1 = 1, Richtung2 = -1;
    int Form1 = 0, Form2 = 0;
    float t = 0;
    int punkte = 48;
    int c = 5;
    int art = 0;
    bool Transversal = true;
    bool EinfallendeUndReflWelleZeigen = false; // key "Einfallende und refl. Welle zeigen"
};

class TWellenAbschnitt : public TSzenarioAbschnitt {
public:
    void Speichern(TLoadSave& schreiber) override;
    // Every key defaults to its current value.
    void Lesen(TLoadSave& leser) override;
    void Uebernehmen() override { Setzen(gelesen_); }

    virtual TWellenDaten Aktuell() const { return daten; }
    virtual void Setzen(const TWellenDaten& d) { daten = d; }

    TWellenDaten daten;

private:
    TWellenDaten gelesen_;
};
