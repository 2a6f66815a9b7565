/*
 * Builds and projects the source's 3D model, whose vertex set depends on Teilchentyp, and drives
 * the source switch. Modell_setzen fills Ecken and the count Punktzahl. Projizieren then maps that
 * many vertices to the picture, along with the spray can radii and the emitter lines, so it must
 * run again after each change of type or view. Switching reaches the windows through the setup's
 * interfaces and ends in a full redraw.
 */
#include "model/Quelle.h"

#include "model/Laboraufbau.h"

#include <cmath>

TQuelle::TQuelle(TLaboraufbau& aufbau) : A(aufbau) {
    Farbe = {200, 5, 5};
}

void TQuelle::Modell_setzen() {
    // Clearing first means no vertices of a larger previous model remain beyond the new count.
    Ecken.fill({});
    int n = 0;
    const auto setze = [&](int z, int x, int y) {
        // n counts the vertices written: ball gun 18, spray can 7, particle gun 3 + 8 + 12 = 23,
        // which is Hoechste_Punktzahl.
        Ecken[n++] = {static_cast<int16_t>(z), static_cast<int16_t>(x), static_cast<int16_t>(y)};
    };
    if (Teilchentyp == 0) {
        // Ball gun: small front opening at 520, wide rear end at 720, hopper and crank on top.
        setze(615, 0, -200);
        setze(615, 0, 0);
        setze(520, 0, 0);
        setze(520, 4, 4);
        setze(520, -4, 4);
        setze(520, -4, -4);
        setze(520, 4, -4);
        setze(720, 9, 6);
        setze(720, -9, 6);
        setze(720, -9, -22);
        setze(720, 9, -22);
        setze(680, 9, -19);
        setze(680, -9, -19);
        setze(640, -9, -6);
        setze(640, 9, -6);
        setze(680, 0, -17);
        setze(632, 0, -15);
        setze(618, 0, -3);
    } else if (Teilchentyp == 1) {
        // Spray can: can axis and cap axis, drawn as ellipses.
        setze(530, 0, -200);
        setze(530, 0, -115);
        setze(520, 0, 0);
        setze(530, 0, -30);
        setze(530, 0, -115);
        setze(530, 0, 16);
        setze(530, 0, -16);
    } else {
        // Particle gun: cube 520..620 with three cooling fins on each side wall.
        setze(570, 0, -200);
        setze(570, 0, 0);
        setze(520, 0, 0);
        for (int z : {520, 620}) {
            setze(z, 30, 30);
            setze(z, -30, 30);
            setze(z, -30, -30);
            setze(z, 30, -30);
        }
        for (int seite : {30, -30})
            for (int z : {610, 600, 590}) {
                setze(z, seite, 25);
                setze(z, seite, -25);
            }
    }
    Punktzahl = n;
    Projizieren();
}

void TQuelle::Projizieren() {
    A.Labor.Punkte_projizieren(std::span(Ecken).first(static_cast<std::size_t>(Punktzahl)), Bild,
                               Tiefen);
    // With only the pole and reference vertices there would be no body, so depth is 0; otherwise
    // it comes from vertex 3 up to the last one written.
    Tiefe = Punktzahl > 3 ? Tlabor::Mittlere_Tiefe(Tiefen.data(), 3, Punktzahl - 1) : 0;
    if (Teilchentyp == 1) {
        // The radii are projected at vertex 3 (can top) and vertex 5 (cap top); the other types
        // zero them, so no stale ellipse size is left.
        Dosenradius = A.Labor.Laenge_projizieren(Ecken[3], 40);
        Kappenradius = A.Labor.Laenge_projizieren(Ecken[5], 17);
    } else {
        Dosenradius = Kappenradius = 0;
    }
    // Emitter lines in front of the muzzle: one straight ahead, two spread up and down.
    static constexpr TPunkt3 strahler[3][2] = {
        {{515, 0, 0}, {505, 0, 0}}, {{515, 0, 6}, {507, 0, 12}}, {{515, 0, -6}, {507, 0, -12}}};
    // Emitter lines are projected for every type; Blitzteile decides whether they are painted.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const TProjektion p = A.Labor.d3_nach_d2(strahler[i][j]);
            Strahler[i][j] = {p.x, p.y};
        }
}

TBildpunkt TQuelle::Schaltermitte() const {
    return {static_cast<int32_t>(std::nearbyint((Bild[0].x + Bild[1].x) * 0.5)),
            static_cast<int32_t>(std::nearbyint((Bild[0].y + Bild[1].y) * 0.5))};
}

bool TQuelle::Schalter_zeigen() const {
    return A.Labor.Leinwandabstand < 1000;
}

TQuelle::TBlitzteile TQuelle::Blitzteile() const {
    // Emitter lines belong only to types 2 and up, which use the particle gun model.
    const bool linien = Teilchentyp >= 2;
    switch (A.Labor.Ansicht) {
    case 1:
        return {false, false, false};
    case 2:
    case 3:
        return {true, linien, false};
    case 4:
        return {false, linien, false};
    default:
        // Free views: paint only where the muzzle is not covered by another component.
        return {true, linien, true};
    }
}

void TQuelle::Blitz_an() {
    A.Zeichner().Blitz_an();
}
void TQuelle::Blitz_aus() {
    A.Zeichner().Blitz_aus();
}

bool TQuelle::Schalten(bool an) {
    TFensterschnittstelle& f = A.Fenster();
    if (A.Versuch.Zoomhinweis) {
        f.Quellknopf_setzen(An);
        return false;
    }
    An = an;
    if (an) {
        f.Speedknopf_aktiv_setzen(true);
        // The interval is set before the timer is started, so the first shot already uses
        // Schussintervall().
        f.Schusstimer_intervall_setzen(Schussintervall());
        f.Schusstimer_aktiv_setzen(true);
        f.Quellknopf_setzen(true);
        f.Resetknopf_aktiv_setzen(true);
    } else {
        f.Speedknopf_aktiv_setzen(false);
        f.Schusstimer_aktiv_setzen(false);
        f.Quellknopf_setzen(false);
        // Collected hits are drawn now; the Speed press ends with the source.
        if (A.Versuch.Speed) A.Versuch.Speed_abschliessen();
    }
    A.Labor.Alles_zeichnen();
    A.Klang("Pswitch2");
    return true;
}

std::string TQuelle::Wellenlaengentext() const {
    // Wellenlaenge in metres times Lambdafaktor gives the shown unit: 4e-12 m * 1e12 = 4, hence "4
    // pm".
    const double w = double(Wellenlaenge) * double(Lambdafaktor);
    return std::to_string(static_cast<long long>(std::nearbyint(w))) + Lambdaeinheit;
}

std::string TQuelle::Energietext() const {
    return std::to_string(Energie) + Energieeinheit;
}
