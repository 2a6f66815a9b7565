#include "drawing/Schirmansicht.h"

#include "drawing/BildQt.h"
#include "drawing/Skala.h"

#include <cstring>

namespace laser {

TSchirmansicht::TSchirmansicht() : bild_(Breite, Hoehe, QImage::Format_RGB32) {
    ZeichneRahmen();
}

void TSchirmansicht::ZeichneRahmen() {
    QPainter p(&bild_);
    laser::ZeichneRahmen(p, Breite, Hoehe, QColor(51, 51, 51));
}

void TSchirmansicht::ZeichneSkala(int pixelJeCm) {
    QPainter p(&bild_);
    laser::ZeichneSkala(p, pixelJeCm, Qt::white);
}

void TSchirmansicht::ZeigeSchirmbild(const TBild& schirmbild) {
    // One row copy per screen row: both pictures are 32-bit RGB.
    const std::uint32_t* quelle = schirmbild.Daten();
    for (int y = 0; y < TBild::Hoehe; ++y) {
        auto* ziel = reinterpret_cast<std::uint32_t*>(bild_.scanLine(SchirmY + y)) + SchirmX;
        std::memcpy(ziel, quelle + std::size_t(y) * TBild::Breite, TBild::BytesJeZeile);
    }
}

void TSchirmansicht::Takt(TLaserModell& modell, bool dichte, TLangzeitbelichtung* belichtung) {
    modell.Takt();
    if (belichtung) {
        belichtung->Eintragen(modell.TaktTreffer(), modell.TrefferFleckform());
        // Schirmbild is made anew by every Takt, so the normal display returns with the next
        // tick after the long exposure ends.
        belichtung->Zeichnen(modell.Schirmbild, modell.Laserfarbe);
    }
    // Applied to the fresh picture of every tick, so the curve never accumulates.
    if (dichte) modell.KurveEinblenden();
    ZeigeSchirmbild(modell.Schirmbild);
}

void TSchirmansicht::ZeigeBelichtung(TLaserModell& modell, bool dichte,
                                     TLangzeitbelichtung& belichtung) {
    belichtung.Zeichnen(modell.Schirmbild, modell.Laserfarbe);
    if (dichte) modell.KurveEinblenden();
    ZeigeSchirmbild(modell.Schirmbild);
}

void TSchirmansicht::SchirmAus(TLaserModell& modell, bool dichte) {
    Neuzeichnen(modell, false, dichte);
}

void TSchirmansicht::Neuzeichnen(TLaserModell& modell, bool laserAn, bool dichte) {
    ZeichneRahmen();
    ZeichneSkala(modell.PixelJeCm);
    if (!laserAn) {
        modell.Schirmbild.Schwarz();
        if (dichte) modell.KurveEinblenden();
    }
    ZeigeSchirmbild(modell.Schirmbild);
}

} // namespace laser
