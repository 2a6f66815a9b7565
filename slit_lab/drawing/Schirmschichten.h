#pragma once
// The three transparent picture layers of the observation screen: hits (`Trefferbild`), theory
// (`Theoriebild`) and photo strips (`Fotobild`), each 400 x 500 pixels, white = nothing. They are
// painted once and combined with the lab picture by a bitwise AND at every redraw, so white is
// neutral and dark colours win; during firing only the new dots are painted.
//
// Layer coordinates are lab picture coordinates minus (Schirm.Bildlinks, Schirm.Bildoben).

#include "model/Laboraufbau.h"

#include <QImage>

class QPainter;

class TSchirmschichten {
public:
    explicit TSchirmschichten(TLaboraufbau& aufbau);

    static constexpr int Breite = Tschirm::Schichtbreite;
    static constexpr int Hoehe = Tschirm::Schichthoehe;

    // Format_RGB32, white at start.
    QImage Trefferbild;
    QImage Theoriebild;
    QImage Fotobild;

    QImage& Schicht(TSchicht s);
    const QImage& Schicht(TSchicht s) const;

    // Whether the layer's pixel at layer coordinates (x, y) is white (true outside the layer).
    bool Schichtpunkt_weiss(TSchicht s, int32_t x, int32_t y) const;

    // Fill the hit layer white.
    void Trefferbild_loeschen();

    // The dots of the hit lists (art 0 all, 1 the newest, 2 the Speed range), counted for the
    // progress window through Labor.Punkt_gezeichnet. Each dot is the 2 x 2 block from
    // (px, py - 1) to (px + 1, py) in layer coordinates; the layer pixel under the hit's picture
    // point decides its colour (white -> (255, 175, 175), then green and blue 32 lower per hit
    // down to (255, 15, 15)). Parts outside the layer are left out.
    void Zeichnen_Liste(int art);

    // Repaint the theory layer from the model's theory line or shading.
    void Theorie_zeichnen();

    // Repaint the photo layer: white, strips 1..3 in the photo background with black outlines,
    // the dots of every present photo, and the two lines bounding each present photo again.
    // Photo dots are hit dots, except that a pixel whose red is not 255 (the grey photo
    // background) counts as unhit.
    void Fotos_zeichnen();

    // AND the layer into the lab picture at (Bildlinks, Bildoben), Bildbreite x Bildhoehe.
    // The painter must paint on a Format_RGB32 image.
    void Verknuepfen(QPainter& p, TSchicht s) const;

private:
    TLaboraufbau& A;
};
