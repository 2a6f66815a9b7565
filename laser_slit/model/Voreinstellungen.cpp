#include "model/Voreinstellungen.h"

#include "gemeinsam/Textmarke.h"

namespace laser {

namespace {

using V = TVoreinstellung;

// The three colours share the start values of the other parameters, so that only the
// wavelength differs between them; the other sets change one parameter of the red laser.
// Spacings: red 79 px, green 64 px, blue 55 px; slits 80 um apart 59 px; screen at 2 m 63 px,
// at 10 m 263 px (scale 25, three fringes). The narrow slits (2 um) light the whole screen
// evenly (first envelope zero 79 cm out); the wide ones (10 um) put it at 15.8 cm, so the
// fringes at the edges fade.
constexpr V TABELLE[V::ANZAHL] = {
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Roter Laser"),
     QT_TRANSLATE_NOOP("Voreinstellungen",
                       "Rotes Licht (632 nm): die breitesten Streifen der drei Laserfarben."),
     60, 8, 250, 632, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Grüner Laser"),
     QT_TRANSLATE_NOOP(
         "Voreinstellungen",
         "Grünes Licht (515 nm): kürzere Wellenlänge, engere Streifen als beim roten Laser."),
     60, 8, 250, 515, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Blauer Laser"),
     QT_TRANSLATE_NOOP(
         "Voreinstellungen",
         "Blaues Licht (442 nm): die kürzeste Wellenlänge gibt die engsten Streifen."),
     60, 8, 250, 442, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Schmale Spalte"),
     QT_TRANSLATE_NOOP(
         "Voreinstellungen",
         "Sehr schmale Spalte (2 µm): alle Streifen auf dem Schirm sind fast gleich hell."),
     60, 2, 250, 632, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Breite Spalte"),
     QT_TRANSLATE_NOOP(
         "Voreinstellungen",
         "Breite Spalte (10 µm): gleicher Streifenabstand, aber die Streifen werden nach außen "
         "dunkler."),
     60, 10, 250, 632, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Spalte weit auseinander"),
     QT_TRANSLATE_NOOP("Voreinstellungen",
                       "Größerer Spaltabstand (80 µm): die Streifen rücken enger zusammen."),
     80, 8, 250, 632, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Schirm nah"),
     QT_TRANSLATE_NOOP("Voreinstellungen",
                       "Schirm in 2 m Abstand: die Streifen liegen enger beieinander."),
     60, 8, 200, 632, 30},
    {QT_TRANSLATE_NOOP("Voreinstellungen", "Schirm fern"),
     QT_TRANSLATE_NOOP(
         "Voreinstellungen",
         "Schirm in 10 m Abstand: die Streifen sind viermal so weit auseinander wie bei 2,5 m."),
     60, 8, 1000, 632, 25},
};

} // namespace

double TVoreinstellung::Streifenabstand() const {
    const double lambda = Wellenlaenge * 1e-9; // m
    const double L = Schirmabstand / 100.0;    // m
    const double d = Spaltabstand * 1e-6;      // m
    return lambda * L / d * 100.0 * PixelJeCm; // cm on the screen times pixels per cm
}

std::span<const TVoreinstellung> Voreinstellungen() {
    return TABELLE;
}

} // namespace laser
