#pragma once

#include "engine/Zeichenflaeche.h"

#include <QImage>

// The engine's drawing surface on a QImage: the design view draws into Bild and the widget
// only shows that picture. Hintergrund is the copy of the view taken when a drag begins; while
// the object follows the mouse only the part it left is copied back, so dragging stays smooth
// on large lattices.
class TPainterZeichenflaeche : public TZeichenflaeche {
public:
    TPainterZeichenflaeche(int breite, int hoehe);

    // New size in pixels (at least 1 x 1); both pictures are recreated white.
    void GroesseSetzen(int breite, int hoehe);
    const QImage& bild() const { return Bild; }
    const QImage& hintergrund() const { return Hintergrund; }

    int Breite() const override;
    int Hoehe() const override;
    void Fuellen(const TRechteck& r, TFarbe farbe) override;
    void Linie(int x1, int y1, int x2, int y2, const TStift& stift) override;
    void Rechteck(const TRechteck& r, const TStift& stift, std::optional<TFarbe> fuellung) override;
    void Ellipse(const TRechteck& r, const TStift& stift, std::optional<TFarbe> fuellung) override;
    void HintergrundSichern() override;
    void HintergrundKopieren(const TRechteck& r) override;

private:
    QImage Bild;
    QImage Hintergrund;
};
