#pragma once

class QImage;
class TUeberlagerungsRechnung;

// Draws the superposition picture into an off-screen image: silver ground with black outline,
// the crosshair, white reference lines and one square marker (±3 pixels) per point: red for
// the sum on the middle line, yellow for wave 1 on the upper line and blue for wave 2 on the
// lower line when the single waves are shown. Transverse waves move the markers up and down
// (positive displacement downwards), longitudinal ones sideways by −1.2 pixels per unit.
class TUeberlagerungsBild {
public:
    static void Zeichnen(QImage& bild, const TUeberlagerungsRechnung& rechnung);
};
