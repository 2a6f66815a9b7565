#pragma once
// TVoreinstellung: ready parameter sets of the parameter dialog, each showing one thing about
// the fringes on the screen. Chosen from the list "Voreinstellungen:" they only fill the
// dialog's controls; "OK" stores them like values set by hand.
//
// The fringe spacing on the screen is lambda L / d, in pixels
//     Streifenabstand = Wellenlaenge[nm] 1e-9 * Schirmabstand[cm] / (Spaltabstand[um] 1e-6)
//                       * PixelJeCm,
// and the scale of each set is chosen so that several fringes fit the 801 columns. The slit
// width b only changes the envelope: its first zero lies at lambda L / b.

#include <span>

namespace laser {

struct TVoreinstellung {
    // Position in the table; the tests name the sets by it.
    enum Nummer {
        ROTER_LASER,
        GRUENER_LASER,
        BLAUER_LASER,
        SCHMALE_SPALTE,
        BREITE_SPALTE,
        SPALTE_WEIT,
        SCHIRM_NAH,
        SCHIRM_FERN,
        ANZAHL
    };

    // German, marked for the translation catalogue under the context "Voreinstellungen".
    const char* Name;    // entry of the list (UTF-8)
    const char* Hinweis; // what it shows, one sentence (UTF-8), the entry's tool tip
    int Spaltabstand;    // um, 30..80
    int Spaltbreite;     // um, 2..10
    int Schirmabstand;   // cm, 200..1000
    int Wellenlaenge;    // nm, 632, 515 or 442
    int PixelJeCm;       // 25..75

    // Fringe spacing lambda L / d on the screen in pixels.
    double Streifenabstand() const;
};

// The table, in the order of the list.
std::span<const TVoreinstellung> Voreinstellungen();

} // namespace laser
