#pragma once
// Paints the five components of the laboratory into the lab picture from the model's projected
// points: the optical bench with its distance labels, the source (ball gun, spray can or particle
// gun) with its switch and muzzle, the aperture plate with its slits, the lamp on its pole, and
// the observation screen with the evaluation histogram, the AND-combined layers and the scale.
// It computes no geometry of its own beyond the shapes the model leaves free.

#include "model/Laboraufbau.h"

#include <QColor>

class QImage;
class QPainter;
class TSchirmschichten;

class TBauteilzeichner {
public:
    TBauteilzeichner(const TLaboraufbau& aufbau, const TSchirmschichten& schichten);

    // Component by its code (Tlabor::Bauteil_Bank .. Bauteil_Schirm); other codes paint nothing.
    void Zeichnen(QPainter& p, int bauteil) const;

    void Bank(QPainter& p) const;
    void Quelle(QPainter& p) const;
    void Blende(QPainter& p) const;
    void Lampe(QPainter& p) const;
    // Outline, histogram (evaluation without photo strips), the layers by AND, the scale.
    void Schirm(QPainter& p) const;
    void Skala(QPainter& p) const;
    void Histogramm(QPainter& p) const;

    // The source's muzzle in `Blitzfarbe` (blitz) or `Stativfarbe`, as far as the view allows
    // (TQuelle::Blitzteile). In free views a part is painted only where the muzzle is not covered
    // by another component: the pixels left and right of each tested point in bild (the picture
    // the painter paints on) must be equal and be one of the muzzle's own colours.
    void Muendung(QPainter& p, const QImage& bild, bool blitz) const;

    // A filled raster disc of radius r around (x, y): the pixels with dx^2 + dy^2 <= r (r + 1).
    static void Scheibe(QPainter& p, int x, int y, int r, const QColor& farbe);

private:
    void Schalter(QPainter& p, const TBildpunkt& mitte, bool an, const TFarbe& scheibe,
                  const TFarbe& hebel) const;
    void Teilchenkanone(QPainter& p) const;
    void Kugelkanone(QPainter& p) const;
    void Spraydose(QPainter& p) const;
    // The muzzle's dot and (particle gun only) emitter lines in farbe; with a pruefbild, only
    // the parts that are not covered there (see Muendung).
    void Muendungsteile(QPainter& p, const QColor& farbe, bool punkt, bool linien,
                        const QImage* pruefbild = nullptr) const;

    const TLaboraufbau& A;
    const TSchirmschichten& S;
};
