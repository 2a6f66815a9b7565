#include "files/Beispielkatalog.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/SzenarioDatei.h"
#include "gemeinsam/Textmarke.h"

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

// A point exciter; `vx` > 0 makes it move to the right (grid constants per second).
void punkt(TSimulation& s, int x, int y, int lambda, float amplitude, int phase = 0,
           float vx = 0.0f) {
    auto& e = neu<TPunktErreger>(s);
    e.x1 = e.x2 = x;
    e.y1 = e.y2 = y;
    e.lambda = lambda;
    e.amplitude = amplitude;
    e.phasenverschiebung = phase;
    e.vx = vx;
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

// A plane wave from a line exciter along the whole height of the tank at column x.
void ebeneWelleSenkrecht(TSimulation& s, int x, int lambda, float amplitude) {
    auto& e = neu<TParallelErreger>(s);
    e.Horvert = 1;
    e.ganzebreitelaenge = true;
    e.x1 = e.x2 = x;
    e.y1 = 0;
    e.dicke = 1;
    e.RechteckAusMassen();
    e.lambda = lambda;
    e.amplitude = amplitude;
    e.Aktualisieren();
}

// A horizontal line exciter from column x1 to x2 (x2 itself is not driven) at row y.
void linienErreger(TSimulation& s, int x1, int x2, int y, int lambda, float amplitude) {
    auto& e = neu<TParallelErreger>(s);
    e.Horvert = 0;
    e.x1 = x1, e.x2 = x2;
    e.y1 = e.y2 = y;
    e.lambda = lambda;
    e.amplitude = amplitude;
    e.Aktualisieren();
}

// A horizontal wall across the whole tank at row y, covering rows y..y + dicke, with n
// slits of width `breite` whose left edges lie `abstand` apart (n = 0: closed wall).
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

// A closed wall along the whole height of the tank at column x, covering x..x + dicke.
void wandSenkrecht(TSimulation& s, int x, int dicke) {
    auto& b = neu<TBlendeGitter>(s);
    b.Horvert = 1;
    b.ganzebreitelaenge = true;
    b.x1 = x;
    b.y1 = 0;
    b.dicke = dicke;
    b.anzahlspalte = 0;
    b.spaltbreite = 1;
    b.spaltabstand = 2;
    b.RechteckAusMassen();
    b.Aktualisieren();
}

// A closed piece of wall covering the points x..x + laenge (horizontal) or y..y + laenge
// (vertical) and `dicke` + 1 points across. At least 6 long: shorter pieces would be laid
// out longer than asked by the slit rule of the barrier.
void riegel(TSimulation& s, bool senkrecht, int x, int y, int laenge, int dicke) {
    auto& b = neu<TBlendeGitter>(s);
    b.Horvert = senkrecht ? 1 : 0;
    b.x1 = x, b.y1 = y;
    if (senkrecht)
        b.x2 = x + dicke - 1, b.y2 = y + laenge - 1;
    else
        b.x2 = x + laenge - 1, b.y2 = y + dicke - 1;
    b.anzahlspalte = 0;
    b.spaltbreite = 1;
    b.spaltabstand = 2;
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
// above the tank. The examples' tests read their measurements along it.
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

// Two point exciters 20 grid constants apart in the middle of the tank (the comparison pair),
// with an arc of cut-free measuring around them left to the tests.
void vergleichspaar(TSimulation& s, TAnzeigeDaten& a, bool exakt) {
    tank(s, 100, 100, exakt);
    punkt(s, 40, 50, 10, 0.3f);
    punkt(s, 60, 50, 10, 0.3f);
    anzeige(a, s, Farbe::Auslenkung, exakt ? 0.6f : 1.0f, 50);
}

// N slits of width 3 whose centres lie 8 apart in a wall at row 25, lit by a plane wave
// (λ = 5 unless given) from row 8; the cut at row 34 shows the field just behind the slits.
void spaltreihe(TSimulation& s, TAnzeigeDaten& a, int n, int lambda = 5) {
    tank(s, 110, 100, false);
    ebeneWelle(s, 8, lambda, 0.3f);
    wand(s, 25, 2, n, 3, 8);
    schnitt(s, 0, 34, 110, 34, 0.6f);
    anzeige(a, s, Farbe::Amplitude, 0.4f, 60);
}

} // namespace

const std::vector<std::string>& Beispielkategorien() {
    static const std::vector<std::string> kategorien = {
        QT_TRANSLATE_NOOP("Beispielkatalog", "Grundlagen"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Interferenz"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Beugung"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Reflexion"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Stehende Wellen"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Bewegte Quellen"),
        QT_TRANSLATE_NOOP("Beispielkatalog", "Exakt und Gitter im Vergleich")};
    return kategorien;
}

const std::vector<TBeispiel>& Beispielkatalog() {
    using S = TSimulation;
    using A = TAnzeigeDaten;
    static const std::vector<TBeispiel> katalog = {
        // --- Grundlagen
        {"01_kreiswellen.oxq", "Grundlagen", QT_TRANSLATE_NOOP("Beispielkatalog", "Kreiswellen eines Punkterregers"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Vom Erreger laufen Kreiswellen nach allen Seiten; benachbarte Wellenberge liegen eine "
         "Wellenlänge λ = 8 Gitterkonstanten auseinander, nach außen werden die Wellen flacher."),
         320,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             punkt(s, 50, 50, 8, 0.3f);
             schnitt(s, 50, 50, 95, 50, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"15_ebene_welle.oxq", "Grundlagen", QT_TRANSLATE_NOOP("Beispielkatalog", "Ebene Welle eines Parallelerregers"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Der Parallelerreger sendet eine ebene Welle: gerade Wellenfronten quer zur "
         "Laufrichtung, die Wellenberge λ = 8 Gitterkonstanten auseinander."),
         480,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 8, 0.3f);
             schnitt(s, 50, 15, 50, 90, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 55);
         }},
        {"16_zwei_wellenlaengen.oxq", "Grundlagen", QT_TRANSLATE_NOOP("Beispielkatalog", "Wellenlänge und Frequenz"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Oben λ = 6, unten λ = 12: der untere Erreger schwingt halb so oft (f = 1,8/λ), seine "
         "Welle läuft gleich schnell, also liegen ihre Wellenberge doppelt so weit auseinander."),
         320,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             wand(s, 49, 2, 0, 1, 2);
             punkt(s, 30, 25, 6, 0.3f);
             punkt(s, 30, 76, 12, 0.3f);
             schnitt(s, 30, 25, 90, 25, 0.8f);
             schnitt(s, 30, 76, 90, 76, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"11_lupe.oxq", "Grundlagen", QT_TRANSLATE_NOOP("Beispielkatalog", "Verstärkungszone als Lupe"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die Zone zeigt die schwachen Wellen weit vom Erreger vierfach vergrößert, wie unter "
         "einer Lupe; die Welle selbst läuft unverändert hindurch."),
         560,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             punkt(s, 15, 50, 8, 0.3f);
             zone(s, 55, 30, 95, 70, 4.0f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"10_huygens.oxq", "Grundlagen", QT_TRANSLATE_NOOP("Beispielkatalog", "Huygens: breite Öffnung aus Elementarwellen"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Neun gleichphasige Erreger in einer Reihe ersetzen eine breite Öffnung: ihre "
         "Elementarwellen ergeben vor der Reihe eine gerade Front, die sich an den Enden rundet."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             for (int x = 34; x <= 66; x += 4)
                 punkt(s, x, 30, 8, 0.1f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 60);
         }},
        // --- Interferenz
        {"02_zwei_erreger.oxq", "Interferenz", QT_TRANSLATE_NOOP("Beispielkatalog", "Zwei gleichphasige Punkterreger"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Bei einem Gangunterschied von 0, λ, 2λ … verstärken sich die Wellen, bei λ/2, 3λ/2 … "
         "bleibt das Wasser in Ruhe: bei d = 3λ sechs Knotenlinien (Hyperbeln)."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             punkt(s, 38, 30, 8, 0.3f);
             punkt(s, 62, 30, 8, 0.3f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"12_phasenverschoben.oxq", "Interferenz", QT_TRANSLATE_NOOP("Beispielkatalog", "Zwei gegenphasige Punkterreger"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die Erreger schwingen um 180° verschoben: auf der Mittelsenkrechten löschen sich die "
         "Wellen jetzt aus; Ruhe herrscht bei Gangunterschied 0, λ, 2λ: fünf Knotenlinien."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             punkt(s, 38, 30, 8, 0.3f, 0);
             punkt(s, 62, 30, 8, 0.3f, 180);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"17_zwei_erreger_weit.oxq", "Interferenz", QT_TRANSLATE_NOOP("Beispielkatalog", "Zwei Erreger mit doppeltem Abstand"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Bei doppeltem Abstand d = 6λ gibt es doppelt so viele Knotenlinien wie bei d = 3λ: "
         "zwölf statt sechs, und sie rücken enger zusammen."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             punkt(s, 26, 30, 8, 0.3f);
             punkt(s, 74, 30, 8, 0.3f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"18_schwebung.oxq", "Interferenz", QT_TRANSLATE_NOOP("Beispielkatalog", "Schwebung zweier Frequenzen"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Zwei Erreger am selben Ort mit λ = 6 und λ = 7 (f = 0,300 und 0,257 Hz): am "
         "Messpunkt schwillt die Welle im Takt 1/|f₁ − f₂| = 23,3 s an und ab."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             punkt(s, 50, 30, 6, 0.3f);
             punkt(s, 50, 30, 7, 0.3f);
             beobachtung(s, 50, 70);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        {"19_gekreuzte_wellen.oxq", "Interferenz", QT_TRANSLATE_NOOP("Beispielkatalog", "Zwei ebene Wellen kreuzen sich"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Zwei rechtwinklig zueinander laufende ebene Wellen: schräge Linien bleiben in Ruhe, "
         "längs des Schnitts λ = 8 Gitterkonstanten auseinander."),
         2,
         [](S& s, A& a) {
             tank(s, 100, 100, true);
             ebeneWelle(s, 10, 8, 0.3f);
             ebeneWelleSenkrecht(s, 10, 8, 0.3f);
             schnitt(s, 20, 60, 95, 60, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 55);
         }},
        // --- Beugung
        {"06_spalt_schmal.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Spalt schmaler als die Wellenlänge"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Der Spalt (Breite 4, λ = 12) wirkt wie ein einzelner Erreger: dahinter laufen fast "
         "reine Kreiswellen, unter 60° noch mehr als halb so hoch wie geradeaus."),
         480,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 12, 0.3f);
             wand(s, 35, 2, 1, 4, 30);
             anzeige(a, s, Farbe::Auslenkung, 0.3f, 65);
         }},
        {"07_spalt_breit.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Spalt breiter als die Wellenlänge"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Durch den breiten Spalt (b = 40 = 8λ) läuft die Welle fast geradeaus weiter: die "
         "ersten Auslöschungen liegen schon bei sin α = λ/b = 0,13, gut 7° neben der Mitte."),
         480,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 5, 0.3f);
             wand(s, 25, 2, 1, 40, 50);
             schnitt(s, 0, 33, 100, 33, 0.6f);
             anzeige(a, s, Farbe::Amplitude, 0.8f, 65);
         }},
        {"03_einzelspalt.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Beugung am Einzelspalt"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Hinter dem Spalt (Breite b = 12 = 2λ) breitet sich die ebene Welle fächerförmig aus; "
         "die ersten Auslöschungen liegen bei sin α = λ/b = 0,5, also 30° neben der Mitte."),
         560,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             ebeneWelle(s, 8, 6, 0.3f);
             wand(s, 20, 2, 1, 12, 30);
             schnitt(s, 0, 28, 100, 28, 0.6f);
             anzeige(a, s, Farbe::Amplitude, 0.6f, 65);
         }},
        {"04_doppelspalt.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Doppelspalt"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die Kreiswellen aus beiden Spalten überlagern sich: auf dem Schnitt im Abstand L = 70 "
         "liegen die Streifen λ·L/d = 8·70/40 = 14 Gitterkonstanten auseinander."),
         640,
         [](S& s, A& a) {
             tank(s, 110, 110, false);
             ebeneWelle(s, 8, 8, 0.3f);
             wand(s, 25, 2, 2, 4, 40);
             schnitt(s, 15, 96, 95, 96, 0.8f);
             beobachtung(s, 55, 80);
             // Little of the wave passes two narrow slits: amplitude colours and a lowered
             // scale make the weak fringes visible next to the strong wave in front.
             anzeige(a, s, Farbe::Amplitude, 0.3f, 70);
         }},
        {"20_dreifachspalt.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Drei Spalte"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Drei Spalte im Abstand g = 8 bei λ = 5: Hauptmaxima geradeaus und bei "
         "sin α = λ/g = 0,625 (39°), noch breit; zwischen ihnen N − 2 = 1 schwaches "
         "Nebenmaximum."),
         320, [](S& s, A& a) { spaltreihe(s, a, 3); }},
        {"21_fuenf_spalte.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Fünf Spalte"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Fünf Spalte, sonst wie bei drei: die Hauptmaxima bleiben bei sin α = 0 und 0,625, "
         "werden aber schmaler (Breite ∼ 1/N); zwischen ihnen N − 2 = 3 schwache "
         "Nebenmaxima."),
         320, [](S& s, A& a) { spaltreihe(s, a, 5); }},
        {"22_zehn_spalte.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Zehn Spalte"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Zehn Spalte: dieselben Richtungen sin α = 0 und 0,625, die Hauptmaxima nur noch "
         "etwa ein Drittel so breit wie bei drei Spalten; dazwischen N − 2 = 8 kleine "
         "Nebenmaxima."),
         320, [](S& s, A& a) { spaltreihe(s, a, 10); }},
        {"31_gitter_lange_welle.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Gitter bei längerer Welle"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Zehn Spalte im Abstand g = 8, aber λ = 6 statt 5: die erste Ordnung rückt nach außen, "
         "nach sin α = λ/g = 0,75 (49° statt 39°)."),
         320, [](S& s, A& a) { spaltreihe(s, a, 10, 6); }},
        {"05_gitter.oxq", "Beugung", QT_TRANSLATE_NOOP("Beispielkatalog", "Gitter: Beugungsordnungen"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Acht Spalte im Abstand g = 12 bei λ = 5: Maxima nullter, erster und zweiter Ordnung "
         "bei sin α = m·λ/g = 0; 0,42; 0,83."),
         320,
         [](S& s, A& a) {
             tank(s, 110, 100, false);
             ebeneWelle(s, 8, 5, 0.3f);
             wand(s, 25, 2, 8, 3, 12);
             schnitt(s, 0, 34, 110, 34, 0.6f);
             anzeige(a, s, Farbe::Amplitude, 0.4f, 60);
         }},
        // --- Reflexion
        {"08_reflexion.oxq", "Reflexion", QT_TRANSLATE_NOOP("Beispielkatalog", "Reflexion an einer geraden Wand"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die zurücklaufenden Kreiswellen scheinen vom Spiegelbild des Erregers hinter der Wand "
         "zu kommen: Ruhe herrscht, wo der Gangunterschied zu ihm λ/2, 3λ/2 … beträgt."),
         400,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             wand(s, 25, 2, 0, 1, 2);
             punkt(s, 50, 45, 8, 0.3f);
             schnitt(s, 5, 75, 95, 75, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 45);
         }},
        {"23_schraege_wand.oxq", "Reflexion", QT_TRANSLATE_NOOP("Beispielkatalog", "Schräge Reflexion"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die ebene Welle trifft unter 45° auf die schräge Wand: Einfallswinkel gleich "
         "Reflexionswinkel, die zurückgeworfene Welle läuft rechtwinklig zur einfallenden weiter."),
         880,
         [](S& s, A& a) {
             tank(s, 110, 100, false);
             // A wall at 45° built of short horizontal pieces, each one lower and further right.
             for (int k = 0; k <= 60; ++k)
                 riegel(s, false, k, 30 + k, 10, 1);
             linienErreger(s, 15, 45, 8, 8, 0.3f);
             schnitt(s, 60, 50, 105, 50, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.8f, 55);
         }},
        {"24_ecke.oxq", "Reflexion", QT_TRANSLATE_NOOP("Beispielkatalog", "Reflexion in einer Ecke"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "In der Ecke wird die Welle an beiden Wänden zurückgeworfen: das Muster ist das von vier "
         "gleichphasigen Erregern, dem Erreger und seinen drei Spiegelbildern."),
         400,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             wand(s, 85, 2, 0, 1, 2);
             wandSenkrecht(s, 85, 2);
             punkt(s, 70, 70, 8, 0.3f);
             schnitt(s, 10, 40, 84, 40, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 60);
         }},
        {"25_lloyd.oxq", "Reflexion", QT_TRANSLATE_NOOP("Beispielkatalog", "Lloydscher Spiegel"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Direkte und an der Wand zurückgeworfene Welle überlagern sich wie die von Erreger und "
         "Spiegelbild; die Wand spiegelt ohne Phasensprung: an der Wand ein Maximum, Minima bei "
         "Gangunterschied λ/2, 3λ/2 …"),
         480,
         [](S& s, A& a) {
             // The source stands steeply above the wall. The water row in front of a wall has
             // no diagonal coupling into it, which matters for waves running along the wall:
             // towards grazing incidence the reflection turns from that of a free end into
             // that of a fixed one (at λ = 12 a phase of 25° at 30° to the wall, 79° at 10°).
             // From 50° up it stays below 10°, as a real wall of a ripple tank reflects.
             tank(s, 100, 100, false);
             wand(s, 5, 2, 0, 1, 2);
             punkt(s, 30, 37, 12, 0.3f);
             schnitt(s, 50, 8, 50, 37, 0.8f);
             anzeige(a, s, Farbe::Amplitude, 0.25f, 20, 0.55f, 0.8f);
         }},
        // --- Stehende Wellen
        {"09_stehende_wellen.oxq", "Stehende Wellen",
         QT_TRANSLATE_NOOP("Beispielkatalog", "Stehende Welle aus zwei gegenläufigen Wellen"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Zwei gleichphasige ebene Wellen laufen gegeneinander: zwischen den Erregern bleiben die "
         "Knotenlinien fest, λ/2 = 5 Gitterkonstanten auseinander, dazwischen schwingen Bäuche."),
         2,
         [](S& s, A& a) {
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
        {"26_zwischen_waenden.oxq", "Stehende Wellen", QT_TRANSLATE_NOOP("Beispielkatalog", "Stehende Welle zwischen zwei Wänden"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Der Erreger in der Mitte schickt Wellen zu beiden Wänden, die sie zurückwerfen: feste "
         "Knoten λ/2 = 4 auseinander, an den Wänden Bäuche; die Dämpfung lässt in den Knoten "
         "einen Rest Bewegung."),
         480,
         [](S& s, A& a) {
             tank(s, 100, 60, false);
             wand(s, 8, 2, 0, 1, 2);
             wand(s, 50, 2, 0, 1, 2);
             ebeneWelle(s, 30, 8, 0.1f);
             schnitt(s, 50, 11, 50, 49, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 30);
         }},
        {"27_vor_wand.oxq", "Stehende Wellen", QT_TRANSLATE_NOOP("Beispielkatalog", "Stehende Welle vor einer Wand"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Vor der Wand überlagern sich ankommende und zurückgeworfene Welle: Knoten λ/2 = 4 "
         "auseinander bleiben fest, der erste λ/4 vor der Wand; an der Wand ein Bauch."),
         560,
         [](S& s, A& a) {
             tank(s, 100, 100, false);
             punkt(s, 50, 15, 8, 0.3f);
             wand(s, 70, 2, 0, 1, 2);
             schnitt(s, 50, 40, 50, 69, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 0.6f, 60);
         }},
        // --- Bewegte Quellen
        {"28_doppler.oxq", "Bewegte Quellen", QT_TRANSLATE_NOOP("Beispielkatalog", "Doppler-Effekt"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Der Erreger fährt mit v = 0,6 nach rechts, die Wellen laufen mit c = 1,8: vorn "
         "liegen die Wellenberge enger, hinten weiter, im Verhältnis (c − v)/(c + v) = 1/2."),
         600,
         [](S& s, A& a) {
             tank(s, 110, 70, false);
             punkt(s, 20, 35, 12, 0.3f, 0, 0.6f);
             schnitt(s, 0, 35, 110, 35, 0.8f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 35);
         }},
        {"29_mach.oxq", "Bewegte Quellen", QT_TRANSLATE_NOOP("Beispielkatalog", "Machscher Kegel"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Der Erreger ist mit v = 3,6 doppelt so schnell wie die Wellen (c = 1,8): sie bleiben "
         "in einem Kegel zurück mit sin α = c/v = 0,5, also α = 30°."),
         240,
         [](S& s, A& a) {
             tank(s, 110, 100, false);
             punkt(s, 5, 50, 10, 0.3f, 0, 3.6f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        {"30_mach_langsamer.oxq", "Bewegte Quellen", QT_TRANSLATE_NOOP("Beispielkatalog", "Machscher Kegel, langsamerer Erreger"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Mit v = 2,7 = 1,5·c ist der Kegel weiter geöffnet: sin α = c/v = 0,67, also α = 42°."),
         300,
         [](S& s, A& a) {
             tank(s, 110, 100, false);
             punkt(s, 5, 50, 10, 0.3f, 0, 2.7f);
             anzeige(a, s, Farbe::Auslenkung, 1.0f, 50);
         }},
        // --- Exakt und Gitter im Vergleich
        {"13_vergleich_exakt.oxq", "Exakt und Gitter im Vergleich", QT_TRANSLATE_NOOP("Beispielkatalog", "Vergleich: exakte Berechnung"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die Summe idealer Sinuswellen füllt sofort die ganze Wanne, ohne Dämpfung und ohne "
         "Laufzeit; vergleichen Sie mit „Vergleich: kleine Schritte“."),
         2, [](S& s, A& a) { vergleichspaar(s, a, true); }},
        {"14_vergleich_schritte.oxq", "Exakt und Gitter im Vergleich", QT_TRANSLATE_NOOP("Beispielkatalog", "Vergleich: kleine Schritte"),
         QT_TRANSLATE_NOOP("Beispielkatalog",
                           "Die Wellen laufen mit c = 1,8 los und werden nach außen schwächer; wo sie angekommen "
         "sind, liegen die Knotenlinien wie bei der exakten Berechnung."),
         100, [](S& s, A& a) { vergleichspaar(s, a, false); }},
    };
    return katalog;
}

const TBeispiel* BeispielZuDatei(const std::string& dateiname) {
    for (const TBeispiel& b : Beispielkatalog())
        if (b.datei == dateiname) return &b;
    return nullptr;
}

std::string BeispielText(const TBeispiel& beispiel) {
    TSimulation s;
    s.Neu();
    TSzenarioDatei datei(s);
    beispiel.aufbauen(s, datei.standardAnzeige.daten);
    return datei.SpeichernInText();
}

bool BeispielVorlaufen(TSimulation& simulation, const TBeispiel& beispiel) {
    simulation.Zuruecksetzen();
    simulation.BlendenEintragen();
    for (int n = 0; n < beispiel.vorlauf; ++n)
        if (!simulation.Schritt(false)) return false;
    return true;
}
