#pragma once
// The ten particle types and what choosing one sets in the laboratory.

#include <array>
#include <cstdint>

struct TTeilchen {
    const char* Beschriftung; // caption of the source panel's radio group
    bool Quantenobjekt;
    float Masse;        // kg; 0 = not set (photons keep the previous mass)
    float Energiejoule; // J per energy unit
    const char* Energieeinheit;
    float Lambdafaktor; // metres to the shown wavelength unit
    const char* Lambdaeinheit;
    int32_t Einheitsfaktor; // aperture units per metre
    const char* Einheit;    // aperture unit
    int32_t Breite_min, Breite_max, Breite_klein, Breite_gross, Breite_vorgabe;
    int32_t Abstand_min, Abstand_max, Abstand_klein, Abstand_gross, Abstand_vorgabe;
    int32_t Zoom;   // zoom set on selection (types 2..9 only when the zoom is below 100)
    bool Lampe;     // the lamp may be used
    int Statustext; // Sprachtext number of status panel 0
};

inline constexpr int Teilchentypen = 10;
const std::array<TTeilchen, Teilchentypen>& Teilchenkatalog();
