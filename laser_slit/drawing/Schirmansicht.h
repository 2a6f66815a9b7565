#pragma once
// TSchirmansicht: the composed picture of the screen area that the main window shows
// (SchirmPaintBox, 821 x 310): dark grey surround with frame, white centimetre scale and the
// 801 x 230 Schirmbild copied to (10, 15).
//
// The window keeps one TSchirmansicht, calls the operation matching its event and paints Bild()
// in its paint event. Frame and scale are drawn only by SchirmAus and Neuzeichnen; a tick copies
// the screen alone.

#include "model/Langzeitbelichtung.h"
#include "model/LaserModell.h"

#include <QImage>
#include <QPoint>

namespace laser {

class TSchirmansicht {
public:
    static constexpr int Breite = 821;
    static constexpr int Hoehe = 310;
    static constexpr int SchirmX = 10; // top-left corner of Schirmbild in the picture
    static constexpr int SchirmY = 15;

    TSchirmansicht();

    const QImage& Bild() const { return bild_; }

    // Frame (black, width 2) on dark grey (51, 51, 51).
    void ZeichneRahmen();
    // The scale in white for `pixelJeCm`.
    void ZeichneSkala(int pixelJeCm);
    // Copy `schirmbild` to (10, 15).
    void ZeigeSchirmbild(const TBild& schirmbild);

    // Timer tick: Takt; with `belichtung` ("Langzeitbelichtung") the tick's hits are added to
    // it and its picture replaces Schirmbild; with `dichte` ("Verteilung einblenden") Kurvenbild
    // ORed into Schirmbild; Schirmbild copied to the picture. Without `belichtung` this is the
    // normal display, untouched by the long exposure.
    void Takt(TLaserModell& modell, bool dichte, TLangzeitbelichtung* belichtung = nullptr);
    // The long exposure's picture at once (after switching it on: black), with the curve.
    void ZeigeBelichtung(TLaserModell& modell, bool dichte, TLangzeitbelichtung& belichtung);
    // Laser off: frame, scale, Schirmbild black (plus the curve with `dichte`), copied.
    void SchirmAus(TLaserModell& modell, bool dichte);
    // Repaint: frame and scale; while the laser is off the screen is made black plus the curve
    // with `dichte`; otherwise (running or frozen) the last Schirmbild is shown unchanged.
    void Neuzeichnen(TLaserModell& modell, bool laserAn, bool dichte);

private:
    QImage bild_;
};

} // namespace laser
