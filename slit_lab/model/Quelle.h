#pragma once
// The particle source at the far end of the bench: particle type, energy, wavelength and its 3D
// model (ball gun, spray can or particle gun).

#include "model/Basis.h"

#include <array>
#include <string>

class TLaboraufbau;

class TQuelle : public TBasis {
public:
    explicit TQuelle(TLaboraufbau& aufbau);

    bool An = false;
    bool Quantenobjekt = true; // types 2..9
    uint8_t Teilchentyp = 3;   // index into the catalogue (3 = electrons)
    int32_t Energie = 100;     // 1..500 in the type's energy unit
    float Masse = 0.0f;        // kg (not used for photons)
    float Wellenlaenge = 0.0f; // m
    float Lambdafaktor = 1e12f;
    float Energiejoule = 1.6022e-16f; // J per energy unit
    std::string Lambdaeinheit = " pm";
    std::string Energieeinheit = " keV";
    TFarbe Hebelfarbe{200, 200, 0};
    TFarbe Schalterfarbe{90, 90, 70};
    TFarbe Blitzfarbe{255, 255, 0};
    TFarbe Stativfarbe{17, 119, 119};

    // Model vertices: 0 pole foot, 1 pole top, 2 reference point (also the muzzle), 3.. body.
    // The first body vertex (3) is the firing point. Ball gun: 3..6 front square, 7..10 rear
    // end, 11..14 hopper edges, 15..17 crank. Spray can: 3, 4 can axis top and bottom, 5, 6 cap
    // top and bottom. Particle gun: 3..10 cube (3..6 at 520, 7..10 at 620, corners in the order
    // (+,+), (-,+), (-,-), (+,-) of lateral and vertical), 11..22 six cooling fins (top, bottom).
    static constexpr int Hoechste_Punktzahl = 23;
    std::array<TPunkt3, Hoechste_Punktzahl> Ecken{};
    int Punktzahl = 0;
    std::array<TBildpunkt, Hoechste_Punktzahl> Bild{};
    std::array<int32_t, Hoechste_Punktzahl> Tiefen{};
    // Radius of the spray can's ellipses in the picture (can 40, cap 17 scene units).
    int32_t Dosenradius = 0;
    int32_t Kappenradius = 0;
    // Three short emitter lines at the muzzle of the particle gun, in the picture.
    std::array<std::array<TBildpunkt, 2>, 3> Strahler{};

    // Set the model vertices for Teilchentyp, then Projizieren().
    void Modell_setzen();
    void Projizieren();

    // Bench position of the firing point (520, the spray can 530).
    int32_t Schusspunkt_z() const { return Ecken[3].z; }
    // Picture point of the muzzle and of the switch disc (middle of pole foot and pole top).
    TBildpunkt Muendung() const { return Bild[2]; }
    TBildpunkt Schaltermitte() const;
    // Whether the switch is drawn (not when the lab's canvas distance is 1000 or more).
    bool Schalter_zeigen() const;

    // Which parts of the muzzle flash are painted in the current view: the dot, the emitter
    // lines, and whether each must first pass the "not covered" pixel test.
    struct TBlitzteile {
        bool Punkt;
        bool Linien;
        bool Pruefen;
    };
    TBlitzteile Blitzteile() const;

    // Muzzle flash on and off (through the drawing layer).
    void Blitz_an();
    void Blitz_aus();

    // Firing interval in milliseconds.
    static int Schussintervall() { return 10; }

    // Switch the source on or off (the model part of the source switch): timer, Speed button,
    // source buttons and the screen panel's "Reset" follow; a Speed press in progress ends and
    // its hits are drawn; the lab is redrawn and "Pswitch2" played.
    // While the zoom notice is up the switch does nothing, on or off (returns false; the
    // buttons are put back to the state of the source).
    bool Schalten(bool an);

    // "4 pm": the shown wavelength; "100 keV": the energy text.
    std::string Wellenlaengentext() const;
    std::string Energietext() const;

private:
    TLaboraufbau& A;
};
