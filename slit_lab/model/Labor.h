#pragma once
// The scene object of the laboratory: perspective projection of the 3D bench into the 1050 x 750
// lab picture, drawing order, progress of long redraws, status bar texts, which component lies
// under the mouse, and the position read-out on the screen.

#include "model/Basis.h"

#include <array>
#include <span>
#include <string>

class TLaboraufbau;

class Tlabor : public TBasis {
public:
    explicit Tlabor(TLaboraufbau& aufbau);

    // Component codes of Bauteil_unter_Maus and of the drawing orders.
    enum TBauteil : int {
        Bauteil_Bank = 0,
        Bauteil_Quelle = 1,
        Bauteil_Blende = 2,
        Bauteil_Lampe = 3,
        Bauteil_Schirm = 4,
        Bauteil_nichts = 5,
        Bauteil_Quellschalter = 6,
        Bauteil_Lampenschalter = 7,
    };

    // Size of the lab picture in pixels.
    static constexpr int Bildbreite = 1050;
    static constexpr int Bildhoehe = 750;

    bool Sound_an = true;
    bool Animation_an = true;
    bool Bauteilhinweise = false;
    // The view's tilt is below 30 degrees: screen, aperture and hit columns get vertical edges.
    bool Perspektive_vorn = true;
    int32_t Zeichenzahl = 0; // dots a bulk redraw will paint
    int32_t Gezeichnet = 0;  // dots painted so far
    // Standard view 1..4, or <= 0 for a free view (rotating away from view k stores -k).
    int8_t Ansicht = 3;
    // Usable assistant buttons: bit 0 weiter, bit 1 zurück, bit 2 Ja, bit 3 Nein.
    uint8_t Assi_Tasten = 0;

    // Projection parameters (written by the main window and the fine-tuning panel).
    int32_t Drehwinkel_z = -35;    // horizontal angle in degrees, -180..180
    int32_t Drehwinkel_x = 12;     // tilt in degrees, 0..90
    int32_t Augabstand = 5000;     // d0: eye to canvas, 1500..60000
    int32_t Leinwandabstand = 300; // d: canvas to scene origin, 0..12500
    int32_t Mitte_x = 461;         // picture position of the scene origin
    int32_t Mitte_y = 374;
    // Whether the progress window is up (shown by Fortschritt_beginnen).
    bool Fortschritt_sichtbar = false;

    // Turn a point: forward first about the vertical axis by a, then tilt by b (degrees);
    // backward undoes it (-b, then -a). Every component of the result is rounded.
    static std::array<int32_t, 3> Drehen(const std::array<double, 3>& p, double a, double b,
                                         bool vorwaerts);

    // Perspective projection of a scene point with the current view.
    TProjektion d3_nach_d2(const TPunkt3& p) const;
    // d3_nach_d2 of every point of ecken into bild and tiefen at the same index (both at least
    // as long as ecken).
    void Punkte_projizieren(std::span<const TPunkt3> ecken, std::span<TBildpunkt> bild,
                            std::span<int32_t> tiefen) const;
    // Picture size of the length l at the scene point p.
    int32_t Laenge_projizieren(const TPunkt3& p, double l) const;
    // Rounded mean of tiefe[von..bis].
    static int32_t Mittlere_Tiefe(const int32_t* tiefe, int von, int bis);
    // A colour number 65536 * blue + 256 * green + red split into its channels.
    static TFarbe Farbe_zerlegen(int32_t farbe);
    // Squared RGB distance.
    static int32_t Farbabstand(const TFarbe& a, const TFarbe& b);

    // Order in which Alles_zeichnen paints the five components (codes 0..4).
    std::array<int, 5> Zeichenfolge() const;
    // Repaint the whole lab picture (through the drawing layer).
    void Alles_zeichnen();
    // After any change of view or of d0/d: project every component, redraw hits and photos and
    // recompute the distributions. Callers then call Alles_zeichnen().
    void Neu_projizieren();
    // Set a standard view 1..4 (angles and Perspektive_vorn); no redraw.
    void Ansicht_setzen(int ansicht);
    // After a change of the angles: Perspektive_vorn := tilt below 30 degrees.
    void Perspektive_pruefen();

    // Progress of long redraws: art 0 all hits (plus photos shown), 2 the Speed range, 3 the
    // photos. Shows the progress window when more than 1500 dots are to come.
    void Fortschritt_beginnen(int art);
    void Fortschritt_melden(int32_t gezeichnet, int32_t zeichenzahl);
    // Called by the drawing layer for every dot: counts it and reports every 500th (not for art 1).
    void Punkt_gezeichnet(int art);
    // End of a bulk redraw: hide the progress window if it is still up (fewer dots were painted
    // than announced, e.g. strips covered by photos).
    void Fortschritt_beenden();

    // Status panels 6 (zoom), 1 (energy), 3 (slit width) and 4 (slit distance).
    void Statuszeile_aktualisieren();
    // "100.000": the zoom with a point before its last three digits.
    static std::string Zoomtext(int32_t zoom);

    // Which component is under the mouse at picture point (x, y) with pixel colour farbe.
    int Bauteil_unter_Maus(const TFarbe& farbe, int32_t x, int32_t y) const;

    // Read-out of the lateral screen position under the mouse; returns false (and hides the
    // read-out) when the line of sight runs parallel to the screen plane.
    bool Position_anzeigen(int32_t x, int32_t y);
    // The text Position_anzeigen shows for a lateral screen coordinate u at the current zoom.
    std::string Positionstext(int32_t u) const;
    // The lateral screen coordinate under picture point (x, y), or false when undefined.
    bool Schirmposition(int32_t x, int32_t y, int32_t& u) const;

private:
    // cos and sin of the view angles, kept for the angles they were computed for: a bulk
    // redraw projects tens of thousands of hits with the same view.
    struct TWinkelwerte {
        int32_t z = 1000, x = 1000; // no valid angle: computed on first use
        double ca = 1, sa = 0, cb = 1, sb = 0;
    };
    const TWinkelwerte& Winkelwerte() const;
    std::array<int32_t, 3> Vorwaerts(const TPunkt3& p) const;

    TLaboraufbau& A;
    mutable TWinkelwerte winkel_;
};
