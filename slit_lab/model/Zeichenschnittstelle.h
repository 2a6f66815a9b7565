#pragma once
// The drawing operations the laboratory model triggers. The drawing layer (QImage/QPainter)
// implements them and reads the model's public fields for everything it paints; the model has
// computed all numbers beforehand (projected points, picture rectangles, strip ranges, dot
// colours, histogram bars, theory points), so an implementation only paints.

#include <cstdint>

// The three transparent layers of the screen (white = nothing), 400 x 500 pixels each.
enum class TSchicht { Treffer, Theorie, Foto };

class TZeichenschnittstelle {
public:
    virtual ~TZeichenschnittstelle() = default;

    // The whole lab picture: background, the components in Labor.Zeichenfolge(), refresh.
    virtual void Alles_zeichnen() {}

    // Fill the hit layer `Trefferbild` white.
    virtual void Trefferbild_loeschen() {}

    // Paint the dots of the hit lists into `Trefferbild` (art 0 all, 1 newest, 2 Speed range).
    // Which records of which strips: TVersuch::Zeichenbereich; positions: TVersuch::Bildpunkte,
    // colours: TVersuch::Punktfarbe; count every dot with Labor.Punkt_gezeichnet(art).
    virtual void Zeichnen_Liste(int /*art*/) {}

    // Red flash of a new hit at picture point (x, y) with the hit's depth. nur_auffrischen: the
    // hit lies in a strip covered by a photo, only refresh the picture.
    virtual void Treffer_blitzen(int32_t /*x*/, int32_t /*y*/, int32_t /*tiefe*/,
                                 bool /*nur_auffrischen*/) {}

    // Flash of a lamp photon at picture point (x, y), disc radius t - 1, with the point's depth.
    virtual void Photon_blitzen(int32_t /*x*/, int32_t /*y*/, int32_t /*t*/, int32_t /*tiefe*/) {}

    // Repaint `Theoriebild` from TVersuch::Theorielinie / Theorieschatten.
    virtual void Theorie_zeichnen() {}

    // Repaint `Fotobild` from Schirm's photo buffers (Fotopunkte already projected).
    virtual void Fotos_zeichnen() {}

    // Redraw the components that may stand in front of the screen (TVersuch::Vordergrundfolge).
    virtual void Vordergrund_zeichnen() {}

    // Muzzle of the source in `Blitzfarbe` (an) or `Stativfarbe` (aus).
    virtual void Blitz_an() {}
    virtual void Blitz_aus() {}

    // Whether the layer's pixel at layer coordinates (x, y) is white (true outside the layer).
    virtual bool Schichtpunkt_weiss(TSchicht /*schicht*/, int32_t /*x*/, int32_t /*y*/) const {
        return true;
    }
};
