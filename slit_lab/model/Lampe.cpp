/*
 * Models the lamp. Its six vertices are projected through the lab's camera, and its colour follows
 * wavelength and intensity. Each change of switch, intensity or wavelength recomputes the light
 * colour and updates status panel 5. For a lit lamp it also refreshes the experiment: a quantum
 * object gets new distributions and an emptied screen, while a classical one gets only a redraw.
 */
#include "model/Lampe.h"

#include "model/Laboraufbau.h"
#include "model/Sprache.h"

#include <algorithm>
#include <cmath>

TLampe::TLampe(TLaboraufbau& aufbau) : A(aufbau) {
    Ecken = {{{120, 0, -205},
              {120, -220, -205},
              {120, -220, -70},
              {120, -220, -54},
              {120, -220, -18},
              {120, -220, -6}}};
    // Start colour: at 750 nm the brightness is (85 + 100) * 0.005 = 0.925, in the 681..780 band,
    // giving red round(235.875) = 236, green round(0.925 * (255 - 178.5)) = 71 and blue 0, the
    // same as the Lichtfarbe initialiser.
    Farbe_aus_Wellenlaenge(Lichtwellenlaenge, Helligkeit(), Lichtfarbe);
    Farbe = Grundfarbe;
}

void TLampe::Farbe_aus_Wellenlaenge(int32_t nm, double k, TFarbe& farbe) {
    const auto r = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    const double c = 255 * k;
    // Four 100 nm bands ramp blue to cyan, cyan to green, green to yellow and yellow to red; for
    // example 430 nm at k = 1 gives {0, 128, 255} (127.5 rounded to even).
    if (nm >= 380 && nm <= 480)
        farbe = {0, r(k * (nm - 380) * 0.01 * 255), r(c)};
    else if (nm >= 481 && nm <= 580)
        farbe = {0, r(c), r(k * (255 - (nm - 480) * 0.01 * 255))};
    else if (nm >= 581 && nm <= 680)
        farbe = {r(k * (nm - 580) * 0.01 * 255), r(c), 0};
    else if (nm >= 681 && nm <= 780)
        farbe = {r(c), r(k * (255 - (nm - 680) * 0.01 * 255)), 0};
}

void TLampe::Projizieren() {
    A.Labor.Punkte_projizieren(Ecken, Bild, Tiefen);
    // Depth is taken from vertices 3 to 5 (head, bulb, bulb top).
    Tiefe = Tlabor::Mittlere_Tiefe(Tiefen.data(), 3, 5);
    Radius16 = A.Labor.Laenge_projizieren(Ecken[3], 16);
    Radius24 = A.Labor.Laenge_projizieren(Ecken[3], 24);
    Radius32 = A.Labor.Laenge_projizieren(Ecken[3], 32);
}

TBildpunkt TLampe::Schaltermitte() const {
    return {static_cast<int32_t>(std::nearbyint((Bild[1].x + Bild[2].x) * 0.5)),
            static_cast<int32_t>(std::nearbyint((Bild[1].y + Bild[2].y) * 0.5))};
}

bool TLampe::Schalter_zeigen() const {
    return A.Labor.Leinwandabstand < 1000;
}

void TLampe::Statustext_setzen() {
    if (An)
        A.Fenster().Statustext_setzen(
            5, Sprachtext(330) + ": " + std::to_string(Lichtwellenlaenge) + " nm " +
                   Sprachtext(334) + " " + std::to_string(Intensitaet) + "%");
    else
        A.Fenster().Statustext_setzen(5, Sprachtext(330) + ": (" + Sprachtext(333) + ")");
}

bool TLampe::Schalten(bool an) {
    // A refused switch-on puts the button back to the current state, so the control does not show
    // the lamp as on.
    if (an && !Verfuegbar) {
        A.Fenster().Lampenknopf_setzen(An);
        return false;
    }
    An = an;
    Farbe = an ? Lichtfarbe : Grundfarbe;
    A.Fenster().Lampenknopf_setzen(an);
    Statustext_setzen();
    A.Versuch.Verteilungen_berechnen();
    // The lamp does not change the classical pattern: no need to empty the screen.
    if (A.Quelle.Quantenobjekt)
        A.Versuch.Versuch_loeschen();
    else
        A.Labor.Alles_zeichnen();
    A.Klang("pswitch3");
    // The change is booked only while the course runs and the lamp switch is a watched item.
    TKursschnittstelle& kurs = A.Kurs();
    if (kurs.Lehrgang_aktiv() && kurs.Beobachtet(aLampeSchalter))
        kurs.Aenderung_buchen(aLampeSchalter);
    return true;
}

void TLampe::Intensitaet_setzen(int32_t prozent) {
    Intensitaet = std::clamp(prozent, 1, 100);
    Licht_geaendert();
}

void TLampe::Lichtwellenlaenge_setzen(int32_t nm) {
    Lichtwellenlaenge = std::clamp(nm, 380, 780);
    Licht_geaendert();
}

void TLampe::Licht_geaendert() {
    Farbe_aus_Wellenlaenge(Lichtwellenlaenge, Helligkeit(), Lichtfarbe);
    Statustext_setzen();
    // A dark lamp lights nothing: the pattern and the hits stay as they are.
    if (!An) return;
    Farbe = Lichtfarbe;
    if (A.Quelle.Quantenobjekt) {
        A.Versuch.Verteilungen_berechnen();
        A.Versuch.Versuch_loeschen();
    } else {
        A.Labor.Alles_zeichnen();
    }
}
