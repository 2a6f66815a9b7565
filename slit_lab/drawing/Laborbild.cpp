#include "drawing/Laborbild.h"

#include <QPainter>

namespace {
QColor farbe(const TFarbe& f) {
    return QColor(f.r, f.g, f.b);
}

// The picture is laid out in pixels of a 96-ppi screen; fonts given in points follow that.
constexpr int Punkte_je_Meter_96ppi = 3780;

// Largest flash disc: the half light wavelength of a photon flash at the nearest possible
// aperture stays far below this; larger discs are clipped to the scratch image's size.
constexpr int Hilfsbild_Seite = 256;
} // namespace

TLaborbild::TLaborbild(TLaboraufbau& aufbau)
    : Hintergrund(farbe(aufbau.Labor.Farbe)), A(aufbau), bild_(Breite, Hoehe, QImage::Format_RGB32),
      hilfsbild_(Hilfsbild_Seite, Hilfsbild_Seite, QImage::Format_RGB32), schichten_(aufbau),
      bauteile_(aufbau, schichten_) {
    bild_.setDotsPerMeterX(Punkte_je_Meter_96ppi);
    bild_.setDotsPerMeterY(Punkte_je_Meter_96ppi);
    bild_.fill(Hintergrund);
    hilfsbild_.fill(Qt::white);
    A.Zeichner_setzen(this);
}

TLaborbild::~TLaborbild() {
    if (&A.Zeichner() == this) A.Zeichner_setzen(nullptr);
}

void TLaborbild::anzeigen(bool sofort) {
    if (Anzeigen) Anzeigen(sofort);
}

void TLaborbild::Neu_aufbauen() {
    A.Labor.Neu_projizieren();
    A.Labor.Alles_zeichnen();
}

void TLaborbild::Alles_zeichnen() {
    {
        QPainter p(&bild_);
        p.fillRect(bild_.rect(), Hintergrund);
        for (int bauteil : A.Labor.Zeichenfolge())
            bauteile_.Zeichnen(p, bauteil);
    }
    anzeigen(false);
}

void TLaborbild::Trefferbild_loeschen() {
    schichten_.Trefferbild_loeschen();
}

void TLaborbild::Zeichnen_Liste(int art) {
    schichten_.Zeichnen_Liste(art);
}

void TLaborbild::Theorie_zeichnen() {
    schichten_.Theorie_zeichnen();
}

void TLaborbild::Fotos_zeichnen() {
    schichten_.Fotos_zeichnen();
}

bool TLaborbild::Schichtpunkt_weiss(TSchicht schicht, int32_t x, int32_t y) const {
    return schichten_.Schichtpunkt_weiss(schicht, x, y);
}

QRect TLaborbild::block_sichern(const QRect& r) {
    QRect b = r.intersected(bild_.rect());
    b.setWidth(std::min(b.width(), hilfsbild_.width()));
    b.setHeight(std::min(b.height(), hilfsbild_.height()));
    if (b.isEmpty()) return b;
    QPainter p(&hilfsbild_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), bild_, b);
    return b;
}

void TLaborbild::block_zuruecklegen(const QRect& b) {
    if (b.isEmpty()) return;
    QPainter p(&bild_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(b.topLeft(), hilfsbild_, QRect(QPoint(0, 0), b.size()));
}

void TLaborbild::Treffer_blitzen(int32_t x, int32_t y, int32_t tiefe, bool nur_auffrischen) {
    if (nur_auffrischen) {
        // The hit lies in a strip covered by a photo: nothing to flash.
        anzeigen(false);
        return;
    }
    // A red disc of radius 4, visible for one refresh; everything the flash paints stays inside
    // the saved block, so putting the block back restores the picture exactly.
    const QRect block = block_sichern(QRect(x - 5, y - 5, 11, 11));
    {
        QPainter p(&bild_);
        p.setClipRect(block);
        TBauteilzeichner::Scheibe(p, x, y, 4, QColor(255, 0, 0));
        // In free views the hit may lie behind the aperture, lamp or source in the picture.
        if (A.Labor.Ansicht < 1 && tiefe < A.Blende.Tiefe) {
            bauteile_.Lampe(p);
            bauteile_.Blende(p);
            bauteile_.Quelle(p);
            bauteile_.Muendung(p, bild_, true);
        }
    }
    anzeigen(true);
    block_zuruecklegen(block);
}

void TLaborbild::Photon_blitzen(int32_t x, int32_t y, int32_t t, int32_t tiefe) {
    if (t < 1) t = 2;
    // The disc of radius t - 1 in the light colour marks where the photon met the particle.
    const QRect block = block_sichern(QRect(x - t - 1, y - t - 1, 2 * t + 3, 2 * t + 3));
    {
        QPainter p(&bild_);
        p.setClipRect(block);
        TBauteilzeichner::Scheibe(p, x, y, t - 1, farbe(A.Lampe.Lichtfarbe));
        if (A.Labor.Ansicht < 1) {
            // Free views: components nearer to the viewer cover the flash.
            if (tiefe < A.Schirm.Tiefe) bauteile_.Schirm(p);
            if (tiefe < A.Quelle.Tiefe) {
                bauteile_.Blende(p);
                bauteile_.Quelle(p);
            }
        } else if (A.Labor.Ansicht == 4) {
            // Seen from behind, the plate stands between the viewer and the slit's far side.
            bauteile_.Blende(p);
        }
    }
    anzeigen(true);
    block_zuruecklegen(block);
}

void TLaborbild::Vordergrund_zeichnen() {
    std::array<int, 4> folge{};
    const int n = A.Versuch.Vordergrundfolge(folge);
    {
        QPainter p(&bild_);
        for (int i = 0; i < n; ++i)
            bauteile_.Zeichnen(p, folge[i]);
    }
    anzeigen(false);
}

void TLaborbild::Blitz_an() {
    QPainter p(&bild_);
    bauteile_.Muendung(p, bild_, true);
}

void TLaborbild::Blitz_aus() {
    QPainter p(&bild_);
    bauteile_.Muendung(p, bild_, false);
}
