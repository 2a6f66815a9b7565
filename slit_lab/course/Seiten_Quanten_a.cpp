// The first two chapters after the laboratory tour:
//   Klassische Teilchen (chapter 6, pages 101..106): steel balls at a double slit of 5 mm width
//     and 20 mm distance (zoom 1) give two bands, the shadows of the slits seen from the source:
//     each 19 bins of 5 mm wide, 28 to 47 bins from the middle, almost nothing in between (the
//     tails of the bands). One slit gives one band; with both slits the picture is the sum of
//     the two single-slit pictures. Paint spray does the same; the chapter ends on page 106.
//   Elektroneninterferenz (chapter 7, pages 111..149, 151, 152, 157..161): electrons of 100 keV
//     (3.9 pm, shown as 4 pm; the laboratory uses the non-relativistic de Broglie relation
//     lambda = h / sqrt(2 m E)) at slits of 100 nm width and 400 nm distance, zoom 10000. The
//     screen stands L = 3 m behind the aperture (600 bins of 5 mm at zoom 1), so the fringes lie
//     lambda * L / d = 29 µm apart: 58 bins of 0.5 µm. Single hits first (20 and 300), then 5000
//     with Speed, the evaluation and the theory curve.
//     The zoom: at 1000 the whole pattern is a band of about 0.2 mm (fringes 6 bins apart); at
//     100000 the screen shows only 20 µm, the middle fringe fills it (24 % at the edges).
//     25 keV: 7.8 pm (shown as 8 pm), fringes 58 µm apart. Back at 100 keV, a slit distance of
//     800 nm halves the spacing to 15 µm; a slit width of 200 nm narrows the single-slit envelope
//     to its first zeros at lambda * L / b = 58 µm, so only about seven fringes remain. One slit
//     alone gives that envelope without fringes; with auto-clear off, slit 1 alone and then slit
//     2 alone add up to the same hump; both slits bring the fringes back, with places that
//     receive fewer electrons than with one slit open.
//     Page 149 offers free experiments (151, 152; 1 keV gives 39 pm, ten times 100 keV); the
//     answer Nein goes on to the summary (157). Page 158 ticks the chapter; the questions of
//     pages 159..161 lead to the neutrons (162), the atoms (171) or chapter 10 (201).
// Every page that collects hits, and each chapter's first page, sets SollLeer = false: the
// experiment makes "Löschen" pending for every early hit while that target is set. The pages
// that explain what the user has just collected switch the source off, so the picture stands
// still while he reads.

#include "course/Kurs.h"
#include "course/Seitenbausteine.h"
#include "model/Laboraufbau.h"

#include <cstdint>

namespace {

// Every helper below sets a page's task, says the page's text (which empties the bubble) and
// only then checks the task, so that "das paßt ja schon" stands under the text.

// The source rests while the user looks at what he collected.
void Betrachten(TKurs& k, const char* text) {
    k.Quelle_ausschalten();
    k.Sagen(text);
}

// The set-up of chapter 7: electrons of 100 keV at 100 nm / 400 nm, zoom 10000, the hits shown
// as dots without the theory curve, the lamp off.
void Elektronenaufbau(TKurs& k, const char* text) {
    k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
              {aTeiltyp, aEnergie, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aLampeSchalter,
               aTheoVerlauf, aSchirmauswertung, aZoomfaktor, aFotoarchiv, aAutoloeschen});
    TSollwerte& s = k.Soll();
    s.SollTeiltyp = 3;
    s.SollEnergie = 100;
    s.SollSpalt1 = s.SollSpalt2 = true;
    s.SollSpaltbreite = 100;
    s.SollSpaltabstand = 400;
    s.SollLampeAn = false;
    s.SollTheorie = false;
    s.SollAuswertung = false;
    s.SollZoom = 10000;
    s.SollFotoarchiv = false;
    s.SollAutoloeschen = true;
    s.SollLeer = false;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

// The lab is free for the user's own trials (source, energy, slits and screen), weiter stays
// enabled and nothing advances by itself.
void Frei_experimentieren(TKurs& k, const char* text) {
    k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei,
               aQuelleSchalter_frei, aEnergie_frei, aSpalt1_frei, aSpalt2_frei, aSpaltabstand_frei,
               aSpaltbreite_frei, aZoomfaktor_frei, aTheoVerlauf_frei, aSchirmauswertung_frei,
               aLoeschen_frei, aKeinAutoWeiter},
              {});
    k.Soll().SollLeer = false;
    k.Sagen(text);
}

constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ chapter 6: Klassik
    {101,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         // Hits shown as dots on the whole screen, not as columns or under photo strips.
         k.Aufgabe(
             {aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
             {aTeiltyp, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aSchirmauswertung,
              aFotoarchiv, aAutoloeschen});
         TSollwerte& s = k.Soll();
         s.SollTeiltyp = 0;
         s.SollSpalt1 = s.SollSpalt2 = true;
         s.SollSpaltbreite = 5;
         s.SollSpaltabstand = 20;
         s.SollAuswertung = false;
         s.SollFotoarchiv = false;
         s.SollAutoloeschen = true;
         s.SollLeer = false;
         k.Sagen("#d Beginnen wir mit klassischen Teilchen: Die Quelle wird zur Kugelkanone. "
                 "Stellen Sie bitte ein: Teilchentyp »Kugeln«, beide Spalte offen, Spaltbreite "
                 "5 mm, Spaltabstand 20 mm. Die Knöpfe »Quelle« und »Blende« rechts unten öffnen "
                 "die Bedienfenster. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {102,
     [](TKurs& k) {
         Treffer_sammeln(
             k, 300,
             "#d Schalten Sie die Quelle ein: mit dem Knopf neben »Quelle« oder der "
             "Taste q. Jede Kugel fliegt auf gerader Bahn; trifft sie die Blende, prallt sie "
             "ab. Nur Kugeln, die durch einen Spalt kommen, erreichen den Schirm. Ich "
             "melde mich nach 300 Treffern. #9 ");
     }},
    {103,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         Spalte_einstellen(
             k, true, false,
             "#d Hinter den Spalten liegen zwei Streifen, dazwischen nur wenige Treffer. Sie sind "
             "breiter als die Spalte, weil die Kugeln von der Quelle aus auseinanderfliegen. "
             "Und mit nur einem Spalt? Schließen Sie bitte im Bedienfenster Blende den "
             "Spalt 2. #9 ");
     }},
    {104,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Überlegen Sie vorher, wo die Kugeln jetzt landen werden. Dann "
                         "schalten Sie die Quelle wieder ein und prüfen Ihre Vermutung. Ich "
                         "melde mich nach 300 Treffern. #9 ");
     }},
    {105,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei},
                   {aTeiltyp, aSpalt1, aSpalt2});
         TSollwerte& s = k.Soll();
         s.SollTeiltyp = 1;
         s.SollSpalt1 = s.SollSpalt2 = true;
         k.Sagen("#d Ein Spalt, ein Streifen. Mit beiden Spalten ist das Bild einfach die Summe "
                 "der zwei Einzelbilder, denn jede Kugel fliegt durch genau einen Spalt. Nun "
                 "Farbspray: Wählen Sie den Teilchentyp »Farbspray« und öffnen Sie Spalt 2 "
                 "wieder. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {106,
     [](TKurs& k) {
         k.Kapitel_fertig(6);
         k.Springen(111);
         k.Sagen("#d Schalten Sie die Quelle ein: Auch die Farbtröpfchen ergeben zwei Streifen "
                 "ohne jede Interferenz, die Summe der Einzelspaltbilder. So verhalten sich "
                 "klassische Teilchen. #u Im nächsten Kapitel schicken wir Elektronen durch den "
                 "Doppelspalt. #9 ");
         // Free trial: the source may fire and the slits may change; weiter stays enabled.
         k.Aufgabe({aQuelleSchalter_frei, aBedienfensterBlende_frei, aSpalt1_frei, aSpalt2_frei,
                    aKeinAutoWeiter},
                   {});
     }},

    // ------------------------------------------------------------------ chapter 7: Elektronen
    {111,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Soll().SollLeer = false;
         k.Sagen("#d Kugeln ergeben hinter dem Doppelspalt zwei Streifen, Licht dagegen ein "
                 "Interferenzmuster. Und Elektronen? Sie haben Masse und Ladung und "
                 "hinterlassen auf dem Schirm einzelne Punkte, ganz wie kleine Kugeln. Sehen wir "
                 "nach, was sie am Doppelspalt tun. #9 ");
     }},
    {112,
     [](TKurs& k) {
         Elektronenaufbau(k, "#d Stellen Sie bitte ein: Teilchentyp »Elektronen«, Energie "
                             "100 keV, beide Spalte offen, Spaltbreite 100 nm, Spaltabstand "
                             "400 nm, Zoom 10.000 x. Die Lampe bleibt aus, ebenso Auswertung und "
                             "theo. Verlauf. #9 ");
     }},
    {113,
     [](TKurs& k) {
         Treffer_sammeln(k, 20,
                         "#d Schalten Sie die Quelle ein und beobachten Sie den Schirm genau. "
                         "Nach 20 Treffern halte ich die Quelle an. #9 ");
     }},
    {114,
     [](TKurs& k) {
         Betrachten(k, "#d Jedes Elektron erzeugt genau einen Punkt, nie einen verschmierten "
                       "Fleck: Es kommt als Ganzes an, wie ein Teilchen. Wo das nächste landet, "
                       "lässt sich nicht vorhersagen. Ob sich ein Muster bildet, zeigen erst "
                       "viele Treffer. #9 ");
     }},
    {115,
     [](TKurs& k) {
         Treffer_sammeln(k, 300,
                         "#d Schalten Sie die Quelle wieder ein und sehen Sie zu, wie sich die "
                         "Punkte nach und nach verteilen. Ich melde mich nach 300 Treffern. #9 ");
     }},
    {116,
     [](TKurs& k) {
         Betrachten(k, "#d Allmählich zeichnet sich ein Muster ab: Die Punkte häufen sich in "
                       "mehreren schmalen Streifen, dazwischen bleiben Lücken. Das sind nicht die "
                       "zwei Streifen der Kugeln! Mit mehr Treffern wird das Bild deutlicher. #9 ");
     }},
    {117,
     [](TKurs& k) {
         Treffer_sammeln(k, 5000,
                         "#d Schalten Sie die Quelle wieder ein und halten Sie »Speed« oder die "
                         "Taste s gedrückt: Dann kommen die Treffer viel schneller. Ich melde "
                         "mich nach 5000 Treffern. #9 ");
     }},
    {118,
     [](TKurs& k) {
         Betrachten(k, "#d Jetzt ist es deutlich: Streifen mit vielen Treffern wechseln mit "
                       "Lücken fast ohne Treffer, in gleichen Abständen und nach außen schwächer. "
                       "So sieht das Interferenzmuster von Licht am Doppelspalt aus. Elektronen "
                       "zeigen also Welleneigenschaften. #9 ");
     }},
    {119,
     [](TKurs& k) {
         k.Sagen("#d Dabei fliegen die Elektronen einzeln und stören sich nicht gegenseitig. Zu "
                 "jedem Elektron gehört eine Welle, die durch beide Spalte läuft und mit sich "
                 "selbst interferiert. Das Quadrat ihrer Amplitude gibt an, mit welcher "
                 "Wahrscheinlichkeit das Elektron wo ankommt. #9 ");
     }},
    {120,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei}, {aSchirmauswertung});
         k.Soll().SollAuswertung = true;
         k.Sagen("#d Zählen wir nach. Schalten Sie im Bedienfenster Schirm die »Auswertung« "
                 "ein: Rote Säulen zeigen, wie viele Elektronen an jeder Stelle des Schirms "
                 "angekommen sind. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {121,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei}, {aTheoVerlauf});
         k.Soll().SollTheorie = true;
         k.Sagen("#d Setzen Sie nun das Häkchen bei »theo. Verlauf«. Die Linie zeigt die "
                 "Verteilung, die die Quantentheorie für sehr viele Elektronen vorhersagt. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {122,
     [](TKurs& k) {
         k.Sagen("#d Die Säulen folgen der Linie. Messen Sie den Abstand zweier benachbarter "
                 "Maxima: Halten Sie die linke Maustaste auf dem Schirm gedrückt, dann zeigt "
                 "ein Feld den Abstand der Stelle zur Mitte. Sie finden etwa 29 µm. #9 ");
     }},
    {123,
     [](TKurs& k) {
         k.Sagen("#d Für den Streifenabstand gilt wie beim Licht Δx = λ·L/d. L = 3 m ist der "
                 "Abstand zwischen Blende und Schirm, d = 400 nm der Spaltabstand, λ = 3,9 pm "
                 "(das Bedienfenster Quelle rundet auf 4 pm). Das ergibt Δx ≈ 29 µm. #9 ");
     }},
    {124,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei}, {aZoomfaktor});
         k.Soll().SollZoom = 1000;
         k.Sagen("#d Die Streifen liegen nur 0,03 mm auseinander; darum vergrößert der Zoom die "
                 "Mitte des Schirms. Stellen Sie im Bedienfenster Schirm den Zoom auf "
                 "»1.000 x«: Alles erscheint dann zehnmal kleiner. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {125,
     [](TKurs& k) {
         Treffer_sammeln(k, 1000,
                         "#d Schalten Sie die Quelle ein, gern mit »Speed«, und achten Sie auf "
                         "die Breite des ganzen Musters. Ich melde mich nach 1000 Treffern. #9 ");
     }},
    {126,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Aufgabe({aBedienfensterSchirm_frei}, {aZoomfaktor});
         k.Soll().SollZoom = 100000;
         k.Sagen("#d Das ganze Muster ist nun ein schmales Band von etwa 0,2 mm in der Mitte, "
                 "die Streifen sind kaum noch zu trennen. Ohne Zoom sähe man nur einen Strich. "
                 "Jetzt die andere Richtung: Stellen Sie den Zoom auf »100.000 x«. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {127,
     [](TKurs& k) {
         Treffer_sammeln(k, 1000,
                         "#d Schalten Sie die Quelle wieder ein. Ich melde mich nach 1000 "
                         "Treffern. #9 ");
     }},
    {128,
     [](TKurs& k) {
         Betrachten(k, "#d Bei 100.000 x zeigt der Schirm nur noch 20 µm, weniger als einen "
                       "Streifenabstand: Der mittlere Streifen allein füllt die ganze Breite. "
                       "Für Elektronen dieser Energie ist 10.000 x der passende Zoom. #9 ");
     }},
    {129,
     [](TKurs& k) {
         k.Sagen("#d Woher kommt λ? Nach de Broglie hat jedes Teilchen mit dem Impuls p die "
                 "Wellenlänge λ = h/p. Mit der Bewegungsenergie E = p²/(2m) folgt "
                 "λ = h/√(2mE). Das Labor rechnet so; bei 100 keV wäre das relativistisch "
                 "genaue λ etwa 5 % kleiner. #9 ");
     }},
    {130,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterSchirm_frei}, {aEnergie, aZoomfaktor});
         k.Soll().SollEnergie = 25;
         k.Soll().SollZoom = 10000;
         k.Sagen("#d Stellen Sie den Zoom wieder auf »10.000 x« und die Energie auf 25 keV. Ein "
                 "Viertel der Energie halbiert den Impuls: Das Bedienfenster Quelle zeigt dann "
                 "λ = 8 pm statt 4 pm. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {131,
     [](TKurs& k) {
         Treffer_sammeln(k, 3000,
                         "#d Was erwarten Sie für den Streifenabstand? Schalten Sie die Quelle "
                         "ein und halten Sie »Speed« gedrückt. Ich melde mich nach 3000 "
                         "Treffern. #9 ");
     }},
    {132,
     [](TKurs& k) {
         Betrachten(k, "#d Die Streifen liegen doppelt so weit auseinander wie bei 100 keV: etwa "
                       "58 µm. Doppelte Wellenlänge, doppelter Streifenabstand. Langsame "
                       "Elektronen haben die längere Wellenlänge. #9 ");
     }},
    {133,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei},
                   {aEnergie, aSpaltabstand});
         k.Soll().SollEnergie = 100;
         k.Soll().SollSpaltabstand = 800;
         k.Sagen("#d Nun zum Spaltabstand d. Stellen Sie die Energie wieder auf 100 keV und den "
                 "Spaltabstand auf 800 nm, doppelt so viel wie vorher. Nach Δx = λ·L/d sollte "
                 "der Streifenabstand auf die Hälfte schrumpfen. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {134,
     [](TKurs& k) {
         Treffer_sammeln(k, 3000,
                         "#d Schalten Sie die Quelle ein und halten Sie »Speed« gedrückt. Ich "
                         "melde mich nach 3000 Treffern. #9 ");
     }},
    {135,
     [](TKurs& k) {
         Betrachten(k, "#d Tatsächlich: Die Streifen liegen jetzt etwa 15 µm auseinander, halb "
                       "so weit wie bei 400 nm. Je größer der Spaltabstand, desto enger die "
                       "Streifen. #9 ");
     }},
    {136,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterBlende_frei}, {aSpaltbreite});
         k.Soll().SollSpaltbreite = 200;
         k.Sagen("#d Und die Spaltbreite b? In der Formel kommt sie nicht vor. Stellen Sie bitte "
                 "die Spaltbreite auf 200 nm; der Spaltabstand bleibt 800 nm. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {137,
     [](TKurs& k) {
         Treffer_sammeln(k, 3000,
                         "#d Schalten Sie die Quelle ein und halten Sie »Speed« gedrückt. Ich "
                         "melde mich nach 3000 Treffern. #9 ");
     }},
    {138,
     [](TKurs& k) {
         Betrachten(k, "#d Der Streifenabstand blieb bei 15 µm, doch es sind weniger Streifen. "
                       "Jeder Spalt beugt die Elektronen für sich; sein Beugungsbild hat die "
                       "ersten Nullstellen bei ±λ·L/b ≈ ±58 µm und wird schmaler, je breiter der "
                       "Spalt ist. Die Streifen liegen fast alle darin. #9 ");
     }},
    {139,
     [](TKurs& k) {
         Spalte_einstellen(k, true, false,
                           "#d Sehen wir uns das Beugungsbild eines Spalts allein an. Schließen "
                           "Sie bitte im Bedienfenster Blende den Spalt 2. #9 ");
     }},
    {140,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Schalten Sie die Quelle ein, gern mit »Speed«. Ich melde mich nach "
                         "2000 Treffern. #9 ");
     }},
    {141,
     [](TKurs& k) {
         Betrachten(k, "#d Mit einem Spalt bleibt nur ein breiter Berg in der Mitte, bis etwa "
                       "58 µm zu beiden Seiten, außen schwache Nebenmaxima. Die feinen Streifen "
                       "sind verschwunden: Sie entstehen erst durch das Zusammenwirken beider "
                       "Spalte. #9 ");
     }},
    {142,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei}, {aAutoloeschen});
         k.Soll().SollAutoloeschen = false;
         k.Sagen("#d Flöge jedes Elektron durch genau einen Spalt, müssten sich die Bilder der "
                 "beiden Spalte einfach addieren. Das prüfen wir: Schalten Sie im Bedienfenster "
                 "Schirm das Autolöschen »A« aus, damit die Treffer von Spalt 1 stehen "
                 "bleiben. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {143,
     [](TKurs& k) {
         Spalte_einstellen(k, false, true,
                           "#d Öffnen Sie nun im Bedienfenster Blende den Spalt 2 und schließen "
                           "Sie den Spalt 1. Die Treffer von Spalt 1 bleiben auf dem Schirm. #9 ");
     }},
    {144,
     [](TKurs& k) {
         Treffer_sammeln(k, 4000,
                         "#d Schalten Sie die Quelle ein, gern mit »Speed«. Bei 4000 Treffern "
                         "stammt etwa die Hälfte von Spalt 1 und die Hälfte von Spalt 2; dann "
                         "melde ich mich. #9 ");
     }},
    {145,
     [](TKurs& k) {
         Betrachten(k, "#d Die Summe der beiden Einzelbilder ist ein einziger breiter Berg ohne "
                       "Streifen. So sähe das Bild aus, wenn jedes Elektron wie eine Kugel durch "
                       "genau einen Spalt flöge. Vergleichen wir das mit zwei offenen Spalten. "
                       "#9 ");
     }},
    {146,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
                   {aSpalt1, aSpalt2, aAutoloeschen, aLoeschen});
         TSollwerte& s = k.Soll();
         s.SollSpalt1 = s.SollSpalt2 = true;
         s.SollAutoloeschen = true;
         s.SollLeer = true;
         k.Sagen("#d Öffnen Sie wieder den Spalt 1 und schalten Sie das Autolöschen ein. Löschen "
                 "Sie dann die alten Treffer mit »Reset« im Bedienfenster Schirm. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {147,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Schalten Sie die Quelle ein, gern mit »Speed«, und vergleichen Sie "
                         "mit dem Berg von eben. Ich melde mich nach 2000 Treffern. #9 ");
     }},
    {148,
     [](TKurs& k) {
         Betrachten(k, "#d Die Streifen sind wieder da, und an den Lücken kommen weniger "
                       "Elektronen an als mit einem Spalt! Es addieren sich nicht die "
                       "Wahrscheinlichkeiten, sondern die Wellen beider Spalte; erst das Quadrat "
                       "ihrer Summe ergibt die Verteilung. #9 ");
     }},
    {149,
     [](TKurs& k) {
         k.Fragen("#d Möchten Sie jetzt selbst mit Energie, Spaltbreite, Spaltabstand und Zoom "
                  "experimentieren? #u Sonst fasse ich gleich zusammen. #u #u Experimentieren "
                  "- ja oder nein?");
     }},
    {151,
     [](TKurs& k) {
         if (!k.Antwort()) {
             k.Springen(157);
             k.Sagen("#d Gut, dann fassen wir zusammen. #9 ");
             return;
         }
         Frei_experimentieren(
             k, "#d Sagen Sie den Streifenabstand jeweils mit Δx = λ·L/d voraus und messen Sie "
                "ihn mit der Maus nach. Ein Beispiel: Bei 1 keV ist λ = 39 pm, zehnmal so viel "
                "wie bei 100 keV. Welcher Zoom passt dann? Weiter geht es mit dem Pfeil. #9 ");
     }},
    {152,
     [](TKurs& k) {
         Frei_experimentieren(
             k, "#d Noch ein Versuch: Stellen Sie die Spaltbreite gleich dem Spaltabstand ein. "
                "Dann berühren sich die Spalte und wirken wie ein einziger, doppelt so breiter "
                "Spalt: Die feinen Streifen verschwinden. Mit »Reset« löschen Sie alte "
                "Treffer. #9 ");
     }},
    {157,
     [](TKurs& k) {
         Betrachten(k, "#d Fassen wir zusammen: Elektronen kommen einzeln an zufälligen Stellen "
                       "an, wie Teilchen. Viele Treffer ergeben aber ein Interferenzmuster wie "
                       "bei einer Welle mit λ = h/p. Der Streifenabstand λ·L/d wächst mit λ und "
                       "sinkt mit dem Spaltabstand. #9 ");
     }},
    {158,
     [](TKurs& k) {
         k.Kapitel_fertig(7);
         k.Sagen("#d Elektronen sind also weder Kugeln noch klassische Wellen, sondern "
                 "Quantenobjekte: Wo ein einzelnes ankommt, ist Zufall; die Wahrscheinlichkeit "
                 "dafür folgt einer Welle. Damit ist das Kapitel Elektroneninterferenz "
                 "geschafft! #9 ");
     }},
    {159,
     [](TKurs& k) {
         k.Fragen("#d Interferieren auch viel schwerere Teilchen? Neutronen sind rund 1840-mal "
                  "so schwer wie Elektronen. #u #u Wollen Sie als Nächstes Neutronen am "
                  "Doppelspalt sehen?");
     }},
    {160,
     [](TKurs& k) {
         if (k.Antwort()) {
             k.Springen(162);
             k.Sagen("#d Gut, dann geht es mit den Neutronen weiter. #9 ");
             return;
         }
         k.Fragen("#d Dann vielleicht Atome? Das Labor hat Helium- und Cäsiumatome sowie "
                  "Natriummoleküle, noch viel schwerer als Neutronen. #u #u Wollen Sie als "
                  "Nächstes Atome sehen?");
     }},
    {161,
     [](TKurs& k) {
         if (k.Antwort()) {
             k.Springen(171);
             k.Sagen("#d Gut, dann geht es mit den Atomen weiter. #9 ");
             return;
         }
         k.Springen(201);
         k.Sagen("#d Dann fassen wir im Kapitel »Eigenschaften von Quantenobjekten« zusammen, "
                 "was Quantenobjekte ausmacht. Neutronen und Atome können Sie später über das "
                 "Menü »Lehrgang« wählen. #9 ");
     }},
};

} // namespace

std::span<const TKursseite> Seiten_Quanten_a() {
    return Seiten;
}
