// Three chapters of the quantum part of the course:
//   Neutroneninterferenz (chapter 8, pages 162..169): neutrons of 200 µeV (2.02 nm) at slits of
//     25 µm width and 120 µm distance, close to the neutron double slit at Grenoble. The fringes
//     lie lambda * L / d = 2.02 nm * 3 m / 120 µm = 51 µm apart (L = 600 bins of 5 mm at zoom 1
//     from the aperture to the screen): 10 bins at zoom 1000, hard to make out, 101 bins at zoom
//     10000, next to the scale's mark "50 µm". A neutron is 1839 times as heavy as an electron,
//     so at the same energy its wavelength would be sqrt(1839) = 43 times smaller; the laboratory
//     therefore gives neutrons energies of µeV. Page 168 ticks the chapter and asks whether atoms
//     come next; page 169 leads to 171 (Ja) or to chapter 10 at 201 (Nein).
//   Atominterferenz (chapter 9, pages 171..182): helium atoms of 20 meV (102 pm) at 1 µm / 8 µm,
//     the slit pair of the first atomic double slit (Konstanz, 1991), fringes 38 µm apart at zoom
//     10000; a quarter of the energy doubles wavelength (203 pm) and spacing (76 µm); the tick
//     on page 177. Then, at the same 20 meV, Na molecules (30 pm, 11 µm, 22 bins at zoom 10000)
//     and caesium atoms (18 pm, 6.6 µm, 132 bins only at zoom 100000), why large objects hardly
//     interfere, and on to chapter 10 (201).
//   Zustandsreduktion (chapter 11, pages 271..282, 301..306): which-path information from the
//     lamp. Electrons of 100 keV at 100 nm / 300 nm, zoom 10000 (fringes 39 µm apart). The lamp
//     tells the slits apart when half its wavelength does not exceed the gap between them (200 nm)
//     and not at all when it exceeds the slit distance (300 nm): 400 nm at 100 % registers every
//     electron and the fringes vanish (two single-slit patterns), 50 % gives a mixture, 700 nm
//     cannot resolve the slits and the fringes come back although every electron scatters a
//     photon, 500 nm resolves half of them. Page 305 frees the laboratory, 306 withdraws the
//     assistant and ticks the last chapter.
// Every page that collects hits, and every set-up page, sets SollLeer = false: the experiment
// makes "Löschen" pending for every early hit while that target is set.

#include "course/Kurs.h"
#include "course/Seitenbausteine.h"
#include "model/Laboraufbau.h"

#include <cstdint>

namespace {

// Each helper sets a page's task, says the page's text (which empties the bubble) and only then
// checks the task, so that "das paßt ja schon" stands under the text.

// A whole double slit set-up with the lamp off and auto-clear on; the source, aperture and
// screen panels may be opened.
struct TAufbau {
    uint8_t typ;
    int32_t energie, breite, abstand, zoom;
};

void Aufbau(TKurs& k, const TAufbau& a, const char* text) {
    k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
              {aTeiltyp, aEnergie, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aZoomfaktor,
               aLampeSchalter, aAutoloeschen});
    TSollwerte& s = k.Soll();
    s.SollTeiltyp = a.typ;
    s.SollEnergie = a.energie;
    s.SollSpalt1 = s.SollSpalt2 = true;
    s.SollSpaltbreite = a.breite;
    s.SollSpaltabstand = a.abstand;
    s.SollZoom = a.zoom;
    s.SollLampeAn = false;
    s.SollAutoloeschen = true;
    s.SollLeer = false;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

// The lamp shines with the given intensity (percent) and wavelength (nm); the lamp panel may be
// opened. The lamp is put back on the bench first, in case the menu took it away.
void Lampe_einstellen(TKurs& k, int32_t intensitaet, int32_t wellenlaenge, const char* text) {
    k.Lampe_zeigen();
    k.Aufgabe({aBedienfensterLampe_frei},
              {aLampeSchalter, aLampenintensitaet, aLampenwellenlaenge});
    TSollwerte& s = k.Soll();
    s.SollLampeAn = true;
    s.SollIntensitaet = intensitaet;
    s.SollWellenlaenge = wellenlaenge;
    s.SollLeer = false;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

// The set-ups the pages ask for. Their slit values differ from the defaults that choosing the
// particle type puts on the aperture (neutrons 20 / 50 µm, helium 5 / 35 µm, electrons 600 / 700
// nm): the aperture panel books only a moved scroll bar, so a default that happened to equal the
// target would leave the item pending with the bar already in place.
constexpr TAufbau Neutronen{6, 200, 25, 120, 1000};
constexpr TAufbau Helium{7, 20, 1, 8, 10000};
constexpr TAufbau Elektronen{3, 100, 100, 300, 10000};

constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ chapter 8: Neutronen
    {162,
     [](TKurs& k) {
         Aufbau(k, Neutronen,
                "#d Jetzt kommen Neutronen an die Reihe. Sie sind elektrisch neutral und "
                "1839-mal so schwer wie Elektronen. Stellen Sie bitte ein: Teilchentyp "
                "»Neutronen«, 200 µeV, beide Spalte offen, Spaltbreite 25 µm, Spaltabstand "
                "120 µm, Zoom 1.000 x, die Lampe aus. #9 ");
     }},
    {163,
     [](TKurs& k) {
         k.Sagen("#d Die Quelle zeigt eine Wellenlänge von 2 nm. Bei gleicher Energie wäre der "
                 "Impuls p eines Neutrons 43-mal so groß wie der eines Elektrons, seine "
                 "Wellenlänge λ = h/p also 43-mal so klein. Darum nimmt man sehr langsame "
                 "Neutronen mit nur 200 µeV. #9 ");
     }},
    {164,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Schalten Sie die Quelle ein. Jedes Neutron landet an einem "
                         "zufälligen Ort; erst viele Treffer zeigen ein Muster. Ich melde mich "
                         "nach 500 Treffern. #9 ");
     }},
    {165,
     [](TKurs& k) {
         Zoom_einstellen(k, 10000,
                         "#d Die Treffer drängen sich in der Mitte, Streifen sind kaum zu "
                         "erkennen. Ihr Abstand λ·L/d beträgt nur etwa 50 µm; L = 3 m ist der "
                         "Abstand von der Blende zum Schirm. Wählen Sie bitte den Zoom "
                         "10.000 x. #9 ");
     }},
    {166,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Der Zoom hat die Treffer gelöscht. Lassen Sie die Quelle laufen, "
                         "bis ich mich nach 500 Treffern melde; mit gedrückter Taste »S« geht "
                         "es schneller. #9 ");
     }},
    {167,
     [](TKurs& k) {
         // A free trial: the energy may be changed, weiter stays enabled.
         k.Aufgabe(
             {aBedienfensterQuelle_frei, aEnergie_frei, aQuelleSchalter_frei, aKeinAutoWeiter}, {});
         k.Sagen("#d Jetzt sind die Streifen deutlich: etwa 50 µm auseinander, so weit wie bis "
                 "zur Marke »50« der Skala. Je schneller oder schwerer ein Teilchen, desto "
                 "kleiner λ und desto enger die Streifen. Erhöhen Sie ruhig die Energie und "
                 "sehen Sie selbst! #9 ");
     }},
    {168,
     [](TKurs& k) {
         k.Kapitel_fertig(8);
         k.Fragen("#d Auch Neutronen sind also Quantenobjekte. Noch schwerer sind ganze Atome. "
                  "#u Mit »Nein« lassen wir sie aus und kommen gleich zu den Eigenschaften von "
                  "Quantenobjekten. #u #u Weiter mit Atomen - ja oder nein?");
     }},
    {169,
     [](TKurs& k) {
         if (k.Antwort()) {
             k.Springen(171);
             k.Sagen("#d Gut, dann schicken wir jetzt ganze Atome durch den Doppelspalt. #9 ");
         } else {
             k.Springen(201);
             k.Sagen("#d In Ordnung, dann sehen wir uns jetzt die Eigenschaften von "
                     "Quantenobjekten an. #9 ");
         }
     }},

    // ------------------------------------------------------------------ chapter 9: Atome
    {171,
     [](TKurs& k) {
         Aufbau(k, Helium,
                "#d Auch ganze Atome interferieren. Wir beginnen mit Helium. Stellen Sie bitte "
                "ein: Teilchentyp »He-Atome«, 20 meV, beide Spalte offen, Spaltbreite 1 µm, "
                "Spaltabstand 8 µm, Zoom 10.000 x, die Lampe aus. #9 ");
     }},
    {172,
     [](TKurs& k) {
         k.Sagen("#d Die Quelle zeigt 102 pm. Ein Heliumatom ist rund 7300-mal so schwer wie ein "
                 "Elektron; bei 20 meV fliegt es nur etwa 1 km/s schnell. Je größer Masse und "
                 "Geschwindigkeit, desto größer der Impuls p und desto kleiner die Wellenlänge "
                 "λ = h/p. #9 ");
     }},
    {173,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Schalten Sie die Quelle ein und sehen Sie zu, wie sich das Muster "
                         "aus einzelnen Treffern aufbaut. Ich melde mich nach 500 Treffern. #9 ");
     }},
    {174,
     [](TKurs& k) {
         k.Sagen("#d Auch Heliumatome bilden Streifen! Ihr Abstand ist λ·L/d = 102 pm · 3 m / "
                 "8 µm, also etwa 38 µm. Mit einem Doppelspalt dieser Maße gelang 1991 in "
                 "Konstanz der Doppelspaltversuch mit Atomen. #9 ");
     }},
    {175,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterQuelle_frei}, {aEnergie});
         k.Soll().SollEnergie = 5;
         k.Sagen("#d Nun verringern wir die Energie auf ein Viertel: Stellen Sie bitte 5 meV "
                 "ein. Achten Sie darauf, wie sich die Wellenlänge ändert. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {176,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Die Wellenlänge ist auf 203 pm gestiegen. Lassen Sie die Quelle "
                         "laufen; ich melde mich nach 300 Treffern. #9 ");
     }},
    {177,
     [](TKurs& k) {
         k.Kapitel_fertig(9);
         k.Sagen("#d Bei einem Viertel der Energie ist der Impuls halb so groß, die Wellenlänge "
                 "doppelt so groß. Auch der Streifenabstand hat sich auf etwa 76 µm verdoppelt. "
                 "#u Atome sind Quantenobjekte wie Elektronen und Neutronen. #9 ");
     }},
    {178,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterQuelle_frei}, {aTeiltyp, aEnergie});
         k.Soll().SollTeiltyp = 8;
         k.Soll().SollEnergie = 20;
         k.Sagen("#d Wie sieht es mit schwereren Teilchen aus? Ein Na-Molekül besteht aus zwei "
                 "Natriumatomen und ist 11,5-mal so schwer wie ein Heliumatom. Wählen Sie "
                 "bitte »Na-Moleküle« und wieder 20 meV. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {179,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Die Wellenlänge beträgt nur noch 30 pm, die Streifen liegen etwa "
                         "11 µm auseinander. Lassen Sie die Quelle laufen; ich melde mich nach "
                         "500 Treffern. #9 ");
     }},
    {180,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterSchirm_frei}, {aTeiltyp, aZoomfaktor});
         k.Soll().SollTeiltyp = 9;
         k.Soll().SollZoom = 100000;
         k.Sagen("#d Cäsiumatome sind fast dreimal so schwer wie Na-Moleküle. Bei 20 meV ist "
                 "λ = 18 pm, die Streifen liegen nur knapp 7 µm auseinander. Wählen Sie bitte "
                 "»Cs-Atome« und den Zoom 100.000 x. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {181,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Lassen Sie die Quelle laufen. Erst bei diesem Zoom lassen sich die "
                         "Streifen der Cäsiumatome gut trennen. Ich melde mich nach 300 "
                         "Treffern. #9 ");
     }},
    {182,
     [](TKurs& k) {
         k.Springen(201);
         k.Sagen("#d Je schwerer ein Teilchen bei gleicher Energie, desto enger die Streifen. "
                 "Bei großen Molekülen wird das Muster winzig, und schon ein Stoß mit einem "
                 "Gasteilchen verrät den Weg und zerstört die Interferenz. Trotzdem gelang sie "
                 "1999 mit C60-Molekülen aus 60 Kohlenstoffatomen. #9 ");
     }},

    // ------------------------------------------------------------------ chapter 11: Reduktion
    {271,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Lampe_zeigen();
         k.Sagen("#d In diesem letzten Kapitel fragen wir: Was geschieht, wenn wir nachsehen, "
                 "durch welchen Spalt ein Elektron fliegt? Dazu beleuchtet die Lampe die "
                 "Spalte. Ein Photon, das an einem Elektron gestreut wird, verrät dessen "
                 "Weg. #9 ");
     }},
    {272,
     [](TKurs& k) {
         Aufbau(k, Elektronen,
                "#d Zuerst ohne Lampe. Stellen Sie bitte ein: Teilchentyp »Elektronen«, 100 keV, "
                "beide Spalte offen, Spaltbreite 100 nm, Spaltabstand 300 nm, Zoom 10.000 x. "
                "Die Lampe bleibt aus. #9 ");
     }},
    {273,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Schalten Sie die Quelle ein. Ich melde mich nach 300 Treffern. #9 ");
     }},
    {274,
     [](TKurs& k) {
         k.Sagen("#d Es entstehen Interferenzstreifen, etwa 39 µm auseinander. Niemand weiß, "
                 "durch welchen Spalt ein Elektron flog: Beide Wege gehören zu seinem Zustand "
                 "und überlagern sich. #9 ");
     }},
    {275,
     [](TKurs& k) {
         Lampe_einstellen(k, 100, 400,
                          "#d Jetzt sehen wir nach. Schalten Sie die Lampe ein und stellen Sie "
                          "die Intensität auf 100 % und die Wellenlänge auf 400 nm. Dann streut "
                          "jedes Elektron ein Photon, und ein Blitz an einem Spalt zeigt seinen "
                          "Weg. #9 ");
     }},
    {276,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Lassen Sie die Quelle laufen und achten Sie auf die Blitze an den "
                         "Spalten und auf das Muster. Ich melde mich nach 300 Treffern. #9 ");
     }},
    {277,
     [](TKurs& k) {
         k.Sagen("#d Die Streifen sind verschwunden! Jedes Elektron wurde an einem bestimmten "
                 "Spalt gesehen. Der Schirm zeigt die Summe zweier Einzelspaltmuster, eines "
                 "für jeden Spalt, ganz wie bei Teilchen, die durch den einen oder den anderen "
                 "Spalt fliegen. #9 ");
     }},
    {278,
     [](TKurs& k) {
         k.Sagen("#d Das nennt man Zustandsreduktion: Vor der Messung ist der Weg unbestimmt, "
                 "das Elektron ist in einer Überlagerung beider Wege. Das gestreute Photon legt "
                 "es auf einen Weg fest. Damit fehlt der zweite Weg, und die Interferenz "
                 "verschwindet. #9 ");
     }},
    {279,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterLampe_frei}, {aLampenintensitaet});
         k.Soll().SollIntensitaet = 50;
         k.Sagen("#d Was geschieht, wenn wir nur manchmal hinsehen? Stellen Sie die Intensität "
                 "der Lampe auf 50 %. Dann trifft nur etwa jedes zweite Elektron ein "
                 "Photon. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {280,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Lassen Sie die Quelle laufen. Nur noch etwa jedes zweite Elektron "
                         "blitzt auf. Ich melde mich nach 500 Treffern. #9 ");
     }},
    {281,
     [](TKurs& k) {
         k.Sagen("#d Ein Gemisch: Die gesehenen Elektronen bilden die beiden "
                 "Einzelspaltmuster, die übrigen interferieren. Zusammen ergeben sie Streifen, "
                 "deren Minima nicht mehr leer sind. Je größer die Intensität, desto schwächer "
                 "die Streifen. #9 ");
     }},
    {282,
     [](TKurs& k) {
         Lampe_einstellen(k, 100, 700,
                          "#d Nun soll wieder jedes Elektron ein Photon streuen, aber rotes "
                          "Licht: Stellen Sie die Intensität auf 100 % und die Wellenlänge auf "
                          "700 nm. #9 ");
     }},
    {301,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Lassen Sie die Quelle laufen. Jedes Elektron blitzt auf; achten "
                         "Sie trotzdem auf das Muster. Ich melde mich nach 500 Treffern. #9 ");
     }},
    {302,
     [](TKurs& k) {
         k.Sagen("#d Die Streifen sind zurück, obwohl jedes Elektron ein Photon streut! Licht "
                 "trennt zwei Orte nur, wenn sie mehr als etwa eine halbe Wellenlänge auseinander "
                 "liegen. Die Spalte liegen 300 nm auseinander, die halbe Wellenlänge ist "
                 "350 nm: Das Photon verrät den Weg nicht. #9 ");
     }},
    {303,
     [](TKurs& k) {
         Lampe_einstellen(k, 100, 500,
                          "#d Und dazwischen? Stellen Sie die Wellenlänge auf 500 nm. Die halbe "
                          "Wellenlänge, 250 nm, ist kleiner als der Spaltabstand, aber größer "
                          "als die Lücke von 200 nm zwischen den Spalten. #9 ");
     }},
    {304,
     [](TKurs& k) {
         Treffer_sammeln(k, 500,
                         "#d Lassen Sie die Quelle laufen. Jetzt verrät das Licht nur bei einem "
                         "Teil der Elektronen den Weg. Ich melde mich nach 500 Treffern. #9 ");
     }},
    {305,
     [](TKurs& k) {
         k.Aufgabe({aAllesFrei}, {});
         // The laboratory is free from here on, the menu entry the text names too (the course
         // step has just disabled it).
         k.Lampenmenue_freigeben();
         k.Sagen("#d Die Streifen sind schwächer: Je sicherer der Weg erkennbar ist, desto "
                 "weniger Interferenz. #u Damit endet der Lehrgang. Experimentieren Sie nun "
                 "frei! Die Lampe nehmen Sie mit »Lampe unterdrücken« im Menü »Optionen« vom "
                 "Tisch. #9 ");
     }},
    {306,
     [](TKurs& k) {
         k.Zurueckziehen(false);
         k.Kapitel_fertig(11);
     }},
};

} // namespace

std::span<const TKursseite> Seiten_Quanten_b() {
    return Seiten;
}
