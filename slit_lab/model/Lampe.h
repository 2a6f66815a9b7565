#pragma once
// The lamp beside the bench that lights the slits, so that a particle may reveal its path.

#include "model/Basis.h"

#include <array>

class TLaboraufbau;

class TLampe : public TBasis {
public:
    explicit TLampe(TLaboraufbau& aufbau);

    bool Vorhanden = true;  // stands on the bench (menu "&Lampe unterdrücken" not ticked)
    bool Verfuegbar = true; // Vorhanden and particle type 3..9
    int32_t Radius16 = 0, Radius24 = 0, Radius32 = 0; // picture sizes at the lamp head
    bool An = false;
    int32_t Intensitaet = 85;        // percent of passing particles that meet a photon, 1..100
    int32_t Lichtwellenlaenge = 750; // nm, 380..780
    int32_t Nanometer = 1000000000;  // nm per metre
    TFarbe Grundfarbe{100, 100, 100};
    TFarbe Lichtfarbe{236, 71, 0};
    TFarbe Hebelfarbe{200, 200, 0};
    TFarbe Schalterfarbe{90, 90, 70};

    // 0 cable end on the bench axis, 1 pole foot, 2 pole top, 3 head, 4 bulb, 5 bulb top.
    static constexpr int Punktzahl = 6;
    std::array<TPunkt3, Punktzahl> Ecken{};
    std::array<TBildpunkt, Punktzahl> Bild{};
    std::array<int32_t, Punktzahl> Tiefen{};

    // Colour of light of wavelength nm at brightness k (0.505..1 in use); other wavelengths
    // leave farbe unchanged.
    static void Farbe_aus_Wellenlaenge(int32_t nm, double k, TFarbe& farbe);
    // Brightness used for the light colour: (Intensitaet + 100) * 0.005.
    double Helligkeit() const { return (Intensitaet + 100) * 0.005; }

    void Projizieren();
    // Picture centre of the switch disc (middle of pole foot and pole top).
    TBildpunkt Schaltermitte() const;
    bool Schalter_zeigen() const;

    // Switch the lamp (its model part): An, Farbe, status panel 5, distributions, emptying or
    // redraw, sound, buttons, course bookkeeping. Switching on an unavailable lamp (balls, spray,
    // photons, or suppressed) is refused: returns false, nothing changes.
    bool Schalten(bool an);
    // Intensity and wavelength (clamped to their ranges): light colour and status text; with the
    // lamp on also its colour on the bench, then distributions and emptying for a quantum
    // object, a redraw for a classical one. With the lamp off the hits stay.
    void Intensitaet_setzen(int32_t prozent);
    void Lichtwellenlaenge_setzen(int32_t nm);
    // Status panel 5 from the lamp state (on: wavelength and intensity; off: the off word).
    void Statustext_setzen();

private:
    // After intensity or wavelength changed (see Intensitaet_setzen).
    void Licht_geaendert();

    TLaboraufbau& A;
};
