#include "model/Beispielversuche.h"

#include "model/Laboraufbau.h"

#include "gemeinsam/Textmarke.h"

#include <algorithm>
#include <cmath>

namespace {

// Particle types of the catalogue (index of the source panel's list).
constexpr int32_t Kugeln = 0, Farbspray = 1, Photonen = 2, Elektronen = 3, Neutronen = 6,
                  Caesium = 9;

// Settings shared by the electron examples that compare lamp off, half and full: slits 200 nm
// wide, 1000 nm apart, 50 keV electrons (wavelength 5.4 pm, fringes 32 bins apart at the
// zoom of 10 000), violet light of 400 nm whose half wavelength (200 nm) is well below the
// 800 nm bar between the slits, so that a photon always tells the slit.
TBeispielversuch Elektronenaufbau() {
    TBeispielversuch b;
    b.Teilchentyp = Elektronen;
    b.Energie = 50;
    b.Spaltabstand = 1000;
    b.Spaltbreite = 200;
    b.Lichtwellenlaenge = 400;
    b.Intensitaet = 100;
    b.Zoomindex = 4;
    // The comparisons are read best on the evaluation histogram.
    b.Auswertung_zeigen = true;
    return b;
}

std::vector<TBeispielversuch> Tabelle() {
    std::vector<TBeispielversuch> t;
    const auto neu = [&t](TBeispielversuch b, const char* datei, const char* titel,
                          const char* aussage) -> TBeispielversuch& {
        b.datei = datei;
        b.titel = titel;
        b.aussage = aussage;
        t.push_back(std::move(b));
        return t.back();
    };

    {
        TBeispielversuch b;
        b.Teilchentyp = Kugeln;
        b.Energie = 100;
        b.Spaltabstand = 20;
        b.Spaltbreite = 10;
        b.Zoomindex = 0;
        b.Treffer = 2000;
        b.Saat = 11;
        neu(b, "01_kugeln_doppelspalt",
            QT_TRANSLATE_NOOP("Beispielversuche", "Stahlkugeln am Doppelspalt"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Stahlkugeln fliegen geradeaus: hinter jedem Spalt ein breiter Streifen, "
                "dazwischen wenig, keine Interferenz."));
    }
    {
        TBeispielversuch b;
        b.Teilchentyp = Farbspray;
        b.Energie = 100;
        b.Spalt2_offen = false;
        b.Spaltabstand = 20;
        b.Spaltbreite = 10;
        b.Zoomindex = 0;
        b.Treffer = 2000;
        b.Saat = 12;
        neu(b, "02_farbspray_einzelspalt",
            QT_TRANSLATE_NOOP("Beispielversuche", "Farbspray an einem Spalt"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Farbtröpfchen durch einen Spalt: ein scharf begrenzter Streifen genau hinter "
                "dem offenen Spalt, wie ein Schatten."));
    }
    {
        TBeispielversuch b = Elektronenaufbau();
        b.Auswertung_zeigen = false; // the hits themselves, the pattern as it grows
        b.Quelle_an = true;
        b.Treffer = 3000;
        b.Saat = 13;
        neu(b, "03_elektronen_doppelspalt",
            QT_TRANSLATE_NOOP("Beispielversuche", "Elektronen bauen das Muster auf"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Jedes Elektron landet an einem zufälligen Ort, doch aus 3000 Treffern entstehen "
                "Interferenzstreifen; die Quelle feuert weiter."));
    }
    {
        TBeispielversuch b = Elektronenaufbau();
        b.Treffer = 3000;
        b.Saat = 14;
        neu(b, "04_lampe_aus", QT_TRANSLATE_NOOP("Beispielversuche", "Welcher Weg? Lampe aus"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Ohne Licht an den Spalten weiß niemand, durch welchen Spalt ein Elektron ging: "
                "die Streifen sind deutlich."));
    }
    {
        TBeispielversuch b = Elektronenaufbau();
        b.Lampe_an = true;
        b.Treffer = 3000;
        b.Saat = 15;
        neu(b, "05_lampe_an", QT_TRANSLATE_NOOP("Beispielversuche", "Welcher Weg? Lampe an"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Violettes Licht (400 nm) verrät bei jedem Elektron den Spalt: die Streifen "
                "verschwinden, es bleiben zwei Einzelspaltmuster."));
    }
    {
        TBeispielversuch b = Elektronenaufbau();
        b.Lampe_an = true;
        b.Intensitaet = 50;
        b.Treffer = 3000;
        b.Saat = 16;
        neu(b, "06_lampe_halb", QT_TRANSLATE_NOOP("Beispielversuche", "Welcher Weg? Lampe halb"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Bei 50 % Lampenintensität wird nur jedes zweite Elektron gesehen: die Streifen "
                "bleiben, aber blasser."));
    }
    {
        // Half the light's wavelength (390 nm) exceeds the slit distance (300 nm): the photon
        // cannot tell the slits apart. 200 keV electrons (2.5 pm) give fringes 50 bins apart.
        TBeispielversuch b;
        b.Teilchentyp = Elektronen;
        b.Energie = 200;
        b.Spaltabstand = 300;
        b.Spaltbreite = 100;
        b.Lampe_an = true;
        b.Intensitaet = 100;
        b.Lichtwellenlaenge = 780;
        b.Zoomindex = 4;
        b.Auswertung_zeigen = true;
        b.Treffer = 3000;
        b.Saat = 17;
        neu(b, "07_rotes_licht", QT_TRANSLATE_NOOP("Beispielversuche", "Lampe mit rotem Licht"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Rotes Licht (780 nm) ist zu langwellig, um Spalte 300 nm nebeneinander zu "
                "trennen: trotz Lampe bleiben die Streifen."));
    }
    {
        TBeispielversuch b = Elektronenaufbau();
        b.Spalt2_offen = false;
        b.Treffer = 3000;
        b.Saat = 18;
        neu(b, "08_einzelspalt",
            QT_TRANSLATE_NOOP("Beispielversuche", "Einzelspalt statt Doppelspalt"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Nur Spalt 1 ist offen: ein breites Maximum ohne die engen Streifen; Taste 2 "
                "öffnet den zweiten Spalt."));
    }
    {
        // 25 ueV neutrons (5.7 nm) at slits 100 um apart: fringes 34 bins apart at 1000-fold.
        TBeispielversuch b;
        b.Teilchentyp = Neutronen;
        b.Energie = 25;
        b.Spaltabstand = 100;
        b.Spaltbreite = 20;
        b.Zoomindex = 3;
        b.Treffer = 3000;
        b.Saat = 19;
        neu(b, "09_neutronen", QT_TRANSLATE_NOOP("Beispielversuche", "Neutronen am Doppelspalt"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Auch Neutronen, rund 1840-mal schwerer als Elektronen, zeigen Interferenz; ihre "
                "Streifen trennt man bei 1000-facher Vergrößerung."));
    }
    {
        // Caesium atoms are so heavy that their fringes need the largest zoom.
        TBeispielversuch b;
        b.Teilchentyp = Caesium;
        b.Energie = 10;
        b.Spaltabstand = 50;
        b.Spaltbreite = 10;
        b.Zoomindex = 5;
        b.Treffer = 3000;
        b.Saat = 20;
        neu(b, "10_caesium",
            QT_TRANSLATE_NOOP("Beispielversuche", "Cäsiumatome, 100 000-fach vergrößert"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "Cäsiumatome sind über 240 000-mal schwerer als Elektronen: ihre Streifen sieht "
                "man erst bei 100 000-facher Vergrößerung."));
    }
    {
        // 2 eV photons (620 nm) at slits 700 um apart: fringes 53 bins apart at 100-fold.
        TBeispielversuch b;
        b.Teilchentyp = Photonen;
        b.Energie = 2;
        b.Spaltabstand = 700;
        b.Spaltbreite = 150;
        b.Zoomindex = 2;
        b.Quelle_an = true;
        b.Treffer = 2000;
        b.Saat = 21;
        neu(b, "11_photonen_einzeln",
            QT_TRANSLATE_NOOP("Beispielversuche", "Photonen bei geringer Intensität"),
            QT_TRANSLATE_NOOP(
                "Beispielversuche",
                "So schwaches Licht, dass die Photonen einzeln ankommen: jedes trifft an einem "
                "Punkt, zusammen ergeben sie Streifen."));
    }
    return t;
}

} // namespace

const std::vector<TBeispielversuch>& Beispielversuche() {
    static const std::vector<TBeispielversuch> tabelle = Tabelle();
    return tabelle;
}

const TBeispielversuch* Beispielversuch_zu_datei(const std::string& dateiname) {
    for (const TBeispielversuch& b : Beispielversuche())
        if (b.datei + ".zmk" == dateiname) return &b;
    return nullptr;
}

TVersuchsdaten Beispieldaten(const TBeispielversuch& e) {
    // A headless laboratory takes the settings in the order a file is loaded (source, aperture,
    // lamp, screen), each through the model operation its panel calls.
    TLaboraufbau L;
    TVersuch& v = L.Versuch;
    v.Teilchentyp_setzen(e.Teilchentyp);
    v.Energie_setzen(e.Energie);
    L.Blende.Spalt_setzen(1, e.Spalt1_offen);
    L.Blende.Spalt_setzen(2, e.Spalt2_offen);
    L.Blende.Spaltabstand_setzen(e.Spaltabstand);
    L.Blende.Spaltbreite_setzen(e.Spaltbreite);
    L.Blende.Spalte_setzen();
    L.Lampe.Lichtwellenlaenge_setzen(e.Lichtwellenlaenge);
    L.Lampe.Intensitaet_setzen(e.Intensitaet);
    if (e.Lampe_an) L.Lampe.Schalten(true);
    const int zoomindex = std::clamp(e.Zoomindex, 0, 5);
    L.Schirm.Zoom_setzen(static_cast<int32_t>(std::lround(std::pow(10.0, zoomindex))));
    L.Schirm.Auswertung_setzen(e.Auswertung_zeigen);
    v.Verteilungen_berechnen();
    v.Versuch_loeschen();

    // One particle per tick, as the source fires when Speed is not held.
    v.Zufall.seed(e.Saat);
    while (v.Schusszahl < e.Treffer && !v.Voll)
        v.Schuss();

    TVersuchsdaten d;
    d.Teilchentyp = L.Quelle.Teilchentyp;
    d.Energie = L.Quelle.Energie;
    d.Quelle_an = e.Quelle_an;
    d.Spalt1_offen = L.Blende.Spalt1_offen;
    d.Spalt2_offen = L.Blende.Spalt2_offen;
    d.Spaltabstand = L.Blende.Spaltabstand;
    d.Spaltbreite = L.Blende.Spaltbreite;
    d.Intensitaet = L.Lampe.Intensitaet;
    d.Lichtwellenlaenge = L.Lampe.Lichtwellenlaenge;
    d.Lampe_vorhanden = true;
    d.Lampe_an = L.Lampe.An;
    d.Auswertung_zeigen = L.Schirm.Auswertung_zeigen;
    d.Zoomindex = zoomindex;
    d.Schusszahl = v.Schusszahl;
    for (int k = 1; k <= 4; ++k) {
        const int n = std::clamp(v.Trefferzahl[k], 0, TVersuchsdaten::Hoechste_Trefferzahl);
        for (int i = 1; i <= n; ++i)
            d.Trefferliste[k].push_back({v.Trefferliste[k][i].y, v.Trefferliste[k][i].x});
    }
    return d;
}
