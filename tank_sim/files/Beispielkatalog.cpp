#include "files/Beispielkatalog.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/SzenarioDatei.h"

#include <cmath>
#include <memory>

namespace {

// --- building blocks; every object is finished as the editor finishes it (Aktualisieren)

template <typename T> T& neu(TSimulation& s) {
    return *static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

void tank(TSimulation& s, int xmax, int ymax, bool exakt) {
    s.xmax = xmax;
    s.ymax = ymax;
    // A wide border swallows the outgoing waves well enough that no echo from the tank's
    // edge spoils the pattern the example is about.
    s.Daempfungsrand = 20;
    s.Daempfungsfaktor = 0.95f;
    s.exakt = exakt;
    s.Zuruecksetzen();
}

void punkt(TSimulation& s, int x, int y, int lambda, float amplitude, int phase = 0) {
    auto& e = neu<TPunktErreger>(s);
    e.x1 = e.x2 = x;
    e.y1 = e.y2 = y;
    e.lambda = lambda;
    e.amplitude = amplitude;
    e.phasenverschiebung = phase;
    e.Aktualisieren();
}

// A plane wave along the whole width of the tank at row y, running up and down the tank.
void ebeneWelle(TSimulation& s, int y, int lambda, float amplitude) {
    auto& e = neu<TParallelErreger>(s);
    e.Horvert = 0;
    e.ganzebreitelaenge = true;
    e.x1 = 0;
    e.y1 = e.y2 = y;
    e.dicke = 1;
    e.RechteckAusMassen();
    e.lambda = lambda;
    e.amplitude = amplitude;
    e.Aktualisieren();
}

// A horizontal wall across the whole tank at row y, `dicke` points thick, with n slits of
// width `breite` whose left edges lie `abstand` apart (n = 0: closed wall).
void wand(TSimulation& s, int y, int dicke, int n, int breite, int abstand) {
    auto& b = neu<TBlendeGitter>(s);
    b.Horvert = 0;
    b.ganzebreitelaenge = true;
    b.x1 = 0;
    b.y1 = y;
    b.dicke = dicke;
    b.anzahlspalte = n;
    b.spaltbreite = breite;
    b.spaltabstand = abstand;
    b.RechteckAusMassen();
    b.Aktualisieren();
}

void zone(TSimulation& s, int x1, int y1, int x2, int y2, float faktor) {
    auto& z = neu<TVerstaerkungszone>(s);
    z.x1 = x1, z.y1 = y1, z.x2 = x2, z.y2 = y2;
    z.faktor = faktor;
    z.Aktualisieren();
}

void beobachtung(TSimulation& s, int x, int y) {
    auto& b = neu<TBeobachtungspunkt>(s);
    b.x1 = b.x2 = x;
    b.y1 = b.y2 = y;
    b.Hoehe = 0.6f;
    b.Aktualisieren();
}

// A profile cut from (x1, y1) to (x2, y2), horizontal or vertical (x1 = x2), shown `hoehe`
// above the tank.
void schnitt(TSimulation& s, int x1, int y1, int x2, int y2, float hoehe) {
    auto& c = neu<TGeraderSchnitt>(s);
    c.Horvert = x1 == x2 ? 1 : 0;
    c.x1 = x1, c.x2 = x2;
    c.y1 = y1, c.y2 = y2;
    c.Hoehe = hoehe;
    c.Nulllinie = true;
    c.Aktualisieren();
}

enum class Farbe { Auslenkung, Amplitude };

// Display settings and one camera position ("Kamerapos1"), which the 3D window takes when
// the scenario is opened. The camera stands in front of the tank's lower edge (large lattice
// y) and above it, looking at the point `zielY` (lattice row) in the middle of the tank, so
// the part of the tank where the phenomenon happens faces the viewer. 3D units: one per ten
// grid constants, the tank centred on the origin, lattice y pointing to -y.
void anzeige(TAnzeigeDaten& a, const TSimulation& s, Farbe farbe, float skala, int zielY,
             float abstand = 1.0f, float hoehe = 1.0f) {
    a = TAnzeigeDaten{};
    a.RBBlau = false;
    a.RBAuslenkung = farbe == Farbe::Auslenkung;
    a.RBAmplitude = farbe == Farbe::Amplitude;
    a.RBZNull = false;
    a.RBZAuslenkung = true;
    a.RBZAmplitude = false;
    a.SkalenfaktorAuslenkung = farbe == Farbe::Auslenkung ? skala : 1.0f;
    a.SkalenfaktorAmplitude = farbe == Farbe::Amplitude ? skala : 1.0f;
    a.Box_ein = false;

    const float halbX = s.xmax / 20.0f, halbY = s.ymax / 20.0f;
    const float zy = halbY - zielY / 10.0f;
    const float px = 0.0f, py = -halbY * 1.5f * abstand, pz = halbX * 1.5f * hoehe;
    const float dx = 0.0f - px, dy = zy - py, dz = 0.0f - pz;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    TKameraDaten k;
    k.name = "Kamerapos1";
    k.cx = px, k.cy = py, k.cz = pz;
    k.cdx = dx / d, k.cdy = dy / d, k.cdz = dz / d;
    k.cux = 0, k.cuy = 0, k.cuz = 1;
    k.lx = 0, k.ly = 4, k.lz = 1;
    a.Kamerapositionen.push_back(k);
}

// Two point exciters 20 grid constants apart in the middle of the tank (the comparison pair).
void vergleichspaar(TSimulation& s, TAnzeigeDaten& a, bool exakt) {
    tank(s, 100, 100, exakt);
    punkt(s, 40, 50, 10, 0.3f);
    punkt(s, 60, 50, 10, 0.3f);
    anzeige(a, s, Farbe::Auslenkung, exakt ? 0.6f : 1.0f, 50);
}

} // namespace

const std::vector<TBeispiel>& Beispielkatalog() {
    static const std::vector<TBeispiel> katalog = {
        {"01_kreiswellen.oxq", "Kreiswellen eines Punkterregers",
         "Vom Erreger laufen Kreiswellen nach allen Seiten; benachbarte Wellenberge liegen eine "
         "Wellenlänge (10 Gitterkonstanten) auseinander, nach außen werden die Wellen flacher.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             punkt(s, 50, 50, 10, 0.3f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"02_zwei_erreger.oxq", "Zwei gleichphasige Punkterreger",
         "Wo der Gangunterschied zu den beiden Erregern 0, λ, 2λ … beträgt, verstärken sich die "
         "Wellen; dazwischen bleibt das Wasser auf Hyperbeln (Knotenlinien) in Ruhe.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, true);
             punkt(s, 38, 30, 8, 0.3f);
             punkt(s, 62, 30, 8, 0.3f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"03_einzelspalt.oxq", "Beugung am Einzelspalt",
         "Hinter dem Spalt (Breite 16 = 2λ) breitet sich die ebene Welle fächerförmig aus; "
         "die ersten Auslöschungen liegen bei sin α = λ/b, etwa 30° neben der Mitte.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 8, 0.3f);
             wand(s, 35, 2, 1, 16, 30);
             anzeige(a, s, Farbe::Amplitude, 0.6f, 65);
         }},
        {"04_doppelspalt.oxq", "Doppelspalt",
         "Die Kreiswellen aus beiden Spalten überlagern sich: Streifen großer Amplitude bei "
         "sin α = k·λ/g (g = 20) wechseln mit ruhigen Streifen; der Messpunkt schwingt mit 1/f.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 8, 0.3f);
             wand(s, 35, 2, 2, 4, 20);
             beobachtung(s, 50, 55);
             // Little of the wave passes two narrow slits: amplitude colours and a lowered
             // scale make the weak fringes visible next to the strong wave in front.
             anzeige(a, s, Farbe::Amplitude, 0.35f, 65);
         }},
        {"05_gitter.oxq", "Gitter mit sechs Spalten",
         "Mit vielen Spalten werden die Maxima schmal und deutlich: geradeaus und bei "
         "sin α = λ/g = 0,6 (etwa 37°); der Schnitt zeigt das Profil quer dazu.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 120, 120, false);
             ebeneWelle(s, 8, 6, 0.3f);
             wand(s, 35, 2, 6, 3, 10);
             schnitt(s, 10, 95, 110, 95, 0.8f);
             anzeige(a, s, Farbe::Amplitude, 0.35f, 75);
         }},
        {"06_spalt_schmal.oxq", "Spalt schmaler als die Wellenlänge",
         "Der Spalt (Breite 4, λ = 12) wirkt wie ein einzelner Erreger: dahinter laufen fast "
         "reine Kreiswellen in den ganzen Raum.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 12, 0.3f);
             wand(s, 35, 2, 1, 4, 30);
             anzeige(a, s, Farbe::Auslenkung, 0.3f, 65);
         }},
        {"07_spalt_breit.oxq", "Spalt breiter als die Wellenlänge",
         "Durch den breiten Spalt (40 = 8λ) läuft die Welle fast geradeaus weiter und wirft "
         "einen deutlichen Schatten; nur an den Rändern biegt sie ein wenig hinein.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 5, 0.3f);
             wand(s, 35, 2, 1, 40, 50);
             anzeige(a, s, Farbe::Amplitude, 0.8f, 65);
         }},
        {"08_reflexion.oxq", "Reflexion an einer geraden Wand",
         "Die an der Wand zurücklaufenden Kreiswellen scheinen von einem Spiegelbild des "
         "Erregers hinter der Wand zu kommen und überlagern sich mit den einfallenden.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             wand(s, 25, 2, 0, 1, 2);
             punkt(s, 50, 45, 8, 0.3f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 45);
         }},
        {"09_stehende_wellen.oxq", "Stehende Welle aus zwei gegenläufigen Wellen",
         "Zwei gleichphasige ebene Wellen laufen gegeneinander: zwischen den Erregern bleiben die "
         "Knotenlinien fest, λ/2 = 5 Gitterkonstanten auseinander, dazwischen schwingen Bäuche.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             // Exact calculation: a wave that has run to a wall and back in small steps is
             // damped so much weaker than the one arriving that the two never cancel to a
             // node. The two plane waves here are equally strong everywhere. Their lines lie
             // 4.5 wavelengths apart, so beyond them the waves running the same way cancel
             // and only the standing wave between them moves.
             tank(s, 100, 100, true);
             ebeneWelle(s, 20, 10, 0.3f);
             ebeneWelle(s, 65, 10, 0.3f);
             schnitt(s, 50, 20, 50, 65, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 42);
         }},
        {"10_huygens.oxq", "Huygens: breite Öffnung aus Elementarwellen",
         "Neun gleichphasige Erreger in einer Reihe ersetzen eine breite Öffnung: ihre "
         "Elementarwellen ergeben eine fast ebene Front, die sich an den Enden rundet.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, true);
             for (int x = 34; x <= 66; x += 4)
                 punkt(s, x, 30, 8, 0.1f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 60);
         }},
        {"11_lupe.oxq", "Verstärkungszone als Lupe",
         "Die Zone zeigt die schwachen Wellen weit vom Erreger vierfach vergrößert, wie unter "
         "einer Lupe; die Welle selbst läuft unverändert hindurch.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, false);
             punkt(s, 15, 50, 8, 0.3f);
             zone(s, 55, 30, 95, 70, 4.0f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"12_phasenverschoben.oxq", "Zwei gegenphasige Punkterreger",
         "Die Erreger schwingen um 180° verschoben: auf der Mittelsenkrechten löschen sich die "
         "Wellen jetzt aus, und alle Streifen liegen um einen halben Streifen versetzt.",
         [](TSimulation& s, TAnzeigeDaten& a) {
             tank(s, 100, 100, true);
             punkt(s, 38, 30, 8, 0.3f, 0);
             punkt(s, 62, 30, 8, 0.3f, 180);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"13_vergleich_exakt.oxq", "Vergleich: exakte Berechnung",
         "Die Summe idealer Sinuswellen füllt sofort die ganze Wanne, ohne Dämpfung und ohne "
         "Laufzeit; vergleichen Sie mit „Vergleich: kleine Schritte“.",
         [](TSimulation& s, TAnzeigeDaten& a) { vergleichspaar(s, a, true); }},
        {"14_vergleich_schritte.oxq", "Vergleich: kleine Schritte",
         "Die Wellen laufen mit endlicher Geschwindigkeit los und werden nach außen schwächer; "
         "das Streifenmuster der exakten Berechnung baut sich erst nach und nach auf.",
         [](TSimulation& s, TAnzeigeDaten& a) { vergleichspaar(s, a, false); }},
    };
    return katalog;
}

std::string BeispielText(const TBeispiel& beispiel) {
    TSimulation s;
    s.Neu();
    TSzenarioDatei datei(s);
    beispiel.aufbauen(s, datei.standardAnzeige.daten);
    return datei.SpeichernInText();
}
