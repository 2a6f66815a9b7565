#pragma once
// The observation screen: outline with four strips and a scale, display switches, zoom and the
// photo archive of three strips. The three picture layers (hits, theory, photos; 400 x 500,
// white background) belong to the drawing layer; here are their position and size in the lab
// picture.

#include "model/Basis.h"

#include <array>
#include <string>
#include <vector>

class TLaboraufbau;

class Tschirm : public TBasis {
public:
    explicit Tschirm(TLaboraufbau& aufbau);

    static constexpr int Schichtbreite = 400; // size of each picture layer
    static constexpr int Schichthoehe = 500;
    static constexpr int Fotoplaetze = 10001; // records per photo (index 0 unused)

    int32_t Bildlinks = 0, Bildoben = 0;   // layers' top-left corner in the lab picture
    int32_t Bildbreite = 0, Bildhoehe = 0; // part of the layers copied (at most the layer size)
    int32_t Zoom = 10000;                  // 1, 10, 100, 1000, 10000 or 100000
    bool Autoloeschen = true;
    bool Theorie_zeigen = false;
    bool Kurve_als_Linie = false;
    bool Auswertung_zeigen = false;
    bool Treffer_zeigen = true;
    bool Skala_zeigen = true;
    std::string Skalenzahl = "50";
    std::string Skaleneinheit = "[µm]";
    TFarbe Theoriefarbe{0, 0, 255};
    TFarbe Auswertungsfarbe{200, 15, 15};
    TFarbe Fotogrund{240, 240, 240};

    // 0..3 corners; 4 + 2k, 5 + 2k strip line k = 0..4 at vertical 180, 90, 0, -90, -180
    // (left end lateral 200, right end -200); 14 + 2k, 15 + 2k scale tick k = 0..6 at lateral
    // 150, 100, ..., -150 (upper end -177, lower end -185).
    static constexpr int Punktzahl = 28;
    std::array<TPunkt3, Punktzahl> Ecken{};
    std::array<TBildpunkt, Punktzahl> Bild{};
    std::array<int32_t, Punktzahl> Tiefen{};

    bool Leer = true; // no hit since the experiment was last emptied

    // Photos k = 1..3 (index 0 unused).
    std::array<int32_t, 4> Fototreffer{};
    std::array<std::vector<TPunkt3>, 4> Fotoliste;     // 10001 records each
    std::array<std::vector<TBildpunkt>, 4> Fotopunkte; // 10001 picture points each
    bool Fotostreifen_zeigen = false;
    bool Legende_zeigen = false;
    int32_t Fotozahl = 0;
    std::array<bool, 4> Foto_vorhanden{};

    void Projizieren();
    // Skalenzahl and Skaleneinheit for the current zoom.
    void Skala_setzen();
    // Set the zoom (one of the six values, else ignored, returns false) and follow up: scale,
    // status bar, distributions, emptying.
    bool Zoom_setzen(int32_t zoom);

    // Angle of the bottom strip line in the picture in whole degrees (90 when vertical) and
    // whether the scale labels are drawn (|angle| < 35 and tilt below 40 degrees).
    int32_t Skalenwinkel() const;
    bool Skalenbeschriftung_zeigen() const;

    // Project the photo hits and repaint the photo layer (when the photo strips are shown).
    void Fotos_zeichnen();
    // Take photo k of the current strip k; delete photo k (an existing one; the window hears
    // of it through Foto_entfernen, whoever deleted it).
    void Foto_machen(int k);
    void Foto_loeschen(int k);

    // The display switches with their model consequences (the screen panel's check boxes call
    // these after the course permitted; the window only mirrors the box):
    // evaluation on hides the hits and draws the theory as a line; distributions, redraw.
    void Auswertung_setzen(bool an);
    // Theory curve on (painted) or off; redraw.
    void Theorie_setzen(bool an);
    // Photo strips on or off: legend box, bulk redraw of hits and photos, theory, redraw.
    void Fotostreifen_setzen(bool an);
    // Photo legend: shown in the main window exactly when legend and strips are on.
    void Legende_setzen(bool an);

private:
    // After a photo changed: when the strips are shown, the photo layer behind the progress
    // window and the whole picture.
    void Fotos_neu_zeichnen();

    TLaboraufbau& A;
};
