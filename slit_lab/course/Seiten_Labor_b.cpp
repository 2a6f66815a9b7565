// The course chapters on the aperture, the lamp and the screen:
//   Blende (51..53): the slit buttons, slit width and distance and how the two scroll bars pull
//     each other; a double slit for paint spray (52).
//   Lampe (61..64): the lamp that lights the slits, so that a flash tells which slit a particle
//     took. The set-up is chosen so that the effect is plain: electrons of 100 keV at slits of
//     100 nm width and 400 nm distance show fringes 58 bins apart at zoom 10000; the gap of
//     300 nm is resolved by light up to 600 nm (half the wavelength must not exceed the gap),
//     so at 400 nm and 100 % every particle is registered and the fringes vanish, and towards
//     780 nm they come back.
//   Schirm (71..87, 91..100): theory curve, evaluation, zoom, the position read-out, Reset and
//     auto-clear; an optional example with protons (84/85); the photo archive with two photos and
//     their legend, or the chapter's end at once (92/93).
// Every page that collects hits sets SollLeer = false: the experiment makes "Löschen" pending for
// every early hit while that target is set, which would block the page.

#include "course/Kurs.h"
#include "course/Seitenbausteine.h"
#include "model/Laboraufbau.h"

#include <cstdint>

namespace {

// Every helper below sets a page's task, says the page's text (which empties the bubble) and
// only then checks the task, so that "das paßt ja schon" stands under the text.

// Electrons of 100 keV at the lamp's slit pair, zoom 10000, lamp off (chapters Lampe and Schirm).
void Elektronenaufbau(TKurs& k, const char* text) {
    // Only the first list holds `_frei` entries. The second list names the settings whose targets
    // are written just below; for example, the lamp and auto-clear targets below match
    // `aLampeSchalter` and `aAutoloeschen` in it.
    k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
              {aTeiltyp, aEnergie, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aZoomfaktor,
               aLampeSchalter, aAutoloeschen});
    // `Soll()` returns a reference, so the assignments below change the live targets of the page
    // that calls this helper.
    TSollwerte& s = k.Soll();
    // Type 3 is the type this helper's callers ask for as »Elektronen« in their page texts; page
    // 52 uses 1 for spray and page 85 uses 5 for protons.
    s.SollTeiltyp = 3;
    s.SollEnergie = 100;
    s.SollSpalt1 = s.SollSpalt2 = true;
    // Width 100 and distance 400 keep the rule from page 53 that the distance never falls below
    // the width. They leave a gap of 400 − 100 = 300 nm between the slits.
    s.SollSpaltbreite = 100;
    s.SollSpaltabstand = 400;
    s.SollZoom = 10000;
    // The lamp target is off even on page 61, which shows the lamp first. The user sees the lamp
    // but must leave it switched off until page 63.
    s.SollLampeAn = false;
    s.SollAutoloeschen = true;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

// Entries are sorted by page number and have gaps between chapters (53 to 61, 64 to 71, 87 to 91).
// The pages that close a chapter or skip a part call `Springen` with the next page's number. The
// lambdas capture nothing, which lets the array be `constexpr`.
constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ chapter 3: Blende
    {51,
     [](TKurs& k) {
         k.Sagen("#d Die Blende ist eine Platte mit zwei Spalten. In ihrem Bedienfenster "
                 "öffnen und schließen Sie die Spalte mit den Knöpfen »Spalt 1« und »Spalt 2«. "
                 "Die Schieber darunter stellen die Spaltbreite und den Spaltabstand ein. #9 ");
     }},
    {52,
     [](TKurs& k) {
         // Spray allows 1..25 mm for both; other types have other ranges and units.
         k.Aufgabe({aBedienfensterBlende_frei},
                   {aTeiltyp, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aAutoloeschen});
         // Distance 25 mm sits at the top of the spray range, and the width of 5 mm stays below
         // it. The rule from page 53 therefore holds, and neither slider has to drag the other.
         TSollwerte& s = k.Soll();
         s.SollTeiltyp = 1;
         s.SollSpalt1 = s.SollSpalt2 = true;
         s.SollSpaltabstand = 25;
         s.SollSpaltbreite = 5;
         s.SollAutoloeschen = true;
         k.Sagen("#d Bauen wir einen Doppelspalt für Farbspray: Teilchentyp »Farbspray«, "
                 "beide Spalte offen, Spaltbreite 5 mm und Spaltabstand 25 mm. Bitte stellen "
                 "Sie das ein. #9 ");
         // Reads the live source type, not the target. The warning appears only while the type set
         // in the lab still differs from the spray value 1 set above.
         if (k.Lab.Quelle.Teilchentyp != 1)
             k.Sagen("#u Vorsicht: Bei falschem Quellentyp kann es Ärger mit den einstellbaren "
                     "Spaltmaßen geben! #9 ");
         // Runs after both texts, so a set-up that already matches is reported below the warning
         // as well.
         k.Aufgabe_pruefen(false);
     }},
    {53,
     [](TKurs& k) {
         // The target list is empty, so this page checks nothing. It only frees the slit controls
         // and adds `aKeinAutoWeiter`.
         k.Aufgabe({aBedienfensterBlende_frei, aSpalt1_frei, aSpalt2_frei, aSpaltabstand_frei,
                    aSpaltbreite_frei, aKeinAutoWeiter},
                   {});
         // The chapter is ticked and the jump to 61 is set before the text is said, so leaving
         // this free page leads straight into the Lampe chapter.
         k.Kapitel_fertig(3);
         k.Springen(61);
         k.Sagen("#d Der Spaltabstand zählt von Spaltmitte zu Spaltmitte und ist nie kleiner "
                 "als die Spaltbreite: Ein Schieber zieht den anderen mit. Schließen Sie den "
                 "letzten offenen Spalt, öffnet sich der andere. Die Einheit hängt vom "
                 "Teilchentyp ab. Probieren Sie es aus! #9 ");
     }},

    // ------------------------------------------------------------------ chapter 4: Lampe
    {61,
     [](TKurs& k) {
         // The lamp is shown before the set-up helper runs. Its target keeps the lamp off for now.
         k.Lampe_zeigen();
         Elektronenaufbau(
             k, "#d Die Lampe soll verraten, durch welchen Spalt ein Teilchen fliegt. Wir "
                "nehmen Elektronen: Stellen Sie bitte 100 keV ein, beide Spalte "
                "offen, Spaltbreite 100 nm, Spaltabstand 400 nm und Zoom 10.000 x. Die Lampe "
                "bleibt noch aus. #9 ");
     }},
    {62,
     [](TKurs& k) {
         // The count 300 must match the number promised in the text. Change both together.
         Treffer_sammeln(
             k, 300,
             "#d Schalten Sie die Quelle ein. Ohne Lampe entstehen Interferenzstreifen; "
             "ich melde mich nach 300 Treffern. #u Übrigens: Bei Photonen fehlt die Lampe, "
             "denn Licht streut nicht an Licht; bei Kugeln und Farbspray ist der Weg ohnehin "
             "klar. #9 ");
     }},
    {63,
     [](TKurs& k) {
         k.Lampe_zeigen();
         // Three targets: lamp on, intensity 100 and wavelength 400. Half of 400 nm is 200 nm,
         // within the 300 nm gap set on page 61, so this light separates the slits.
         k.Aufgabe({aBedienfensterLampe_frei},
                   {aLampeSchalter, aLampenintensitaet, aLampenwellenlaenge});
         TSollwerte& s = k.Soll();
         s.SollLampeAn = true;
         s.SollIntensitaet = 100;
         s.SollWellenlaenge = 400;
         k.Sagen("#d Schalten Sie nun die Lampe ein: mit dem Lampenknopf, der Taste »L« oder "
                 "am Schalter der Lampe im Bild. Stellen Sie im Bedienfenster Lampe die "
                 "Intensität auf 100 % und die Wellenlänge auf 400 nm; das Licht wird blau. #9 ");
         // Checked after the text, like the set-up pages.
         k.Aufgabe_pruefen(false);
     }},
    {64,
     [](TKurs& k) {
         // A free trial: fringes come and go only while particles arrive, so the source may
         // be switched as well as the lamp.
         k.Aufgabe({aBedienfensterLampe_frei, aLampeSchalter_frei, aLampenintensitaet_frei,
                    aLampenwellenlaenge_frei, aQuelleSchalter_frei, aKeinAutoWeiter},
                   {});
         // Chapter 4 is ticked here, and page 71 is named as the next page because no pages lie
         // between 64 and 71.
         k.Kapitel_fertig(4);
         k.Springen(71);
         // The 600 nm in the text is twice the 300 nm gap between the slits: above it, half the
         // wavelength exceeds the gap.
         k.Sagen("#d Jeder Blitz verrät, durch welchen Spalt ein Elektron flog, und die "
                 "Streifen verschwinden. Die Intensität gibt an, wie viele Teilchen getroffen "
                 "werden. Über 600 nm kann das Licht die Spalte nicht mehr sicher trennen: Die "
                 "Streifen kehren zurück. Probieren Sie es mit laufender Quelle aus! #9 ");
     }},

    // ------------------------------------------------------------------ chapter 5: Schirm
    {71,
     [](TKurs& k) {
         // Page 64 freed the source switch, so the source may still be running when the Schirm
         // chapter opens. It is stopped first.
         k.Quelle_ausschalten();
         k.Sagen("#d Nun zum Schirm, dem Ziel aller Teilchen. Jeder Treffer hinterlässt einen "
                 "roten Punkt; wo viele Teilchen landen, wird die Stelle dunkler. Im "
                 "Bedienfenster Schirm bestimmen Sie, was der Schirm anzeigt. #9 ");
     }},
    {72,
     [](TKurs& k) {
         // No window is freed here, and the only target is the screen window itself being open.
         k.Aufgabe({}, {aBedienfensterSchirm});
         k.Soll().SollFensterSchirm = true;
         k.Sagen("#d Öffnen Sie bitte das Bedienfenster Schirm: mit dem Knopf »Schirm« oder "
                 "einem Klick auf den Schirm im Bild. Links stehen die Schalter für den "
                 "aktuellen Versuch, rechts das Fotoarchiv. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {73,
     [](TKurs& k) {
         // The same set-up as page 61 is asked for again. Page 64 left the lamp and the source
         // free, and this call resets the lamp target to off.
         Elektronenaufbau(
             k, "#d Wir beobachten Elektronen. Bitte stellen Sie ein: 100 keV, beide Spalte "
                "offen, Spaltbreite 100 nm, Spaltabstand 400 nm, Zoom 10.000 x, die Lampe "
                "aus. #9 ");
     }},
    {74,
     [](TKurs& k) {
         // Sets the single screen switch `aTheoVerlauf`; `true` asks for it to be ticked.
         Schirmschalter(
             k, aTheoVerlauf, true,
             "#d Setzen Sie bitte das Häkchen bei »theo. Verlauf«. Der Schirm färbt sich "
             "blau, wo die Theorie Teilchen erwartet: je dunkler, desto größer die "
             "Wahrscheinlichkeit, dort eines zu finden. #9 ");
     }},
    {75,
     [](TKurs& k) {
         // The 200 passed here and the 200 in the text must stay equal.
         Treffer_sammeln(
             k, 200,
             "#d Schalten Sie nun die Quelle ein. Beim 30. Treffer wird der theoretische "
             "Verlauf ausgeblendet, damit Sie die Treffer unbeeinflusst sehen; mit dem "
             "Häkchen holen Sie ihn zurück. Ich melde mich nach 200 Treffern. #9 ");
     }},
    {76,
     [](TKurs& k) {
         Schirmschalter(k, aSchirmauswertung, true,
                        "#d Punkte zählt man schlecht. Die »Auswertung« zählt die Treffer an jeder "
                        "Stelle quer über den Schirm und zeichnet die Anzahlen als rote Säulen. "
                        "Schalten Sie sie bitte ein. #9 ");
     }},
    {77,
     [](TKurs& k) {
         // The same switch as page 74 is asked for again, because the text on page 75 tells the
         // user that the curve was hidden during collecting.
         Schirmschalter(k, aTheoVerlauf, true,
                        "#d Setzen Sie jetzt auch wieder das Häkchen bei »theo. Verlauf«. Mit "
                        "der Auswertung erscheint der Verlauf als Linie über den Säulen: So "
                        "vergleichen Sie Messung und Theorie direkt. #9 ");
     }},
    {78,
     [](TKurs& k) {
         k.Sagen("#d Wohin ein einzelnes Teilchen fliegt, lässt sich nicht vorhersagen, nur "
                 "die Verteilung vieler Teilchen. Je mehr Treffer, desto genauer folgen die "
                 "Säulen der Linie. Halten Sie die Taste »S« gedrückt, geht es schneller; die "
                 "Trefferzahl steht unten in der Statuszeile. #9 ");
     }},
    {79,
     [](TKurs& k) {
         // Zoom 1000 shrinks everything tenfold. Fringes 58 bins apart at 10000 come to about 58 /
         // 10 ≈ 6 bins.
         Zoom_einstellen(
             k, 1000,
             "#d Die Muster der Quantenobjekte sind winzig; der Zoom vergrößert die Mitte "
             "des Schirms. Wählen Sie »1.000 x«: Das Muster schrumpft auf ein Zehntel. Die "
             "Skala unter dem Schirm zeigt den Abstand zur Mitte, jetzt in mm. #9 ");
     }},
    {80,
     [](TKurs& k) {
         // Restores zoom 10000, the value that the set-up of page 73 expects.
         Zoom_einstellen(
             k, 10000,
             "#d Stellen Sie den Zoom wieder auf »10.000 x«. Bei jeder Zoomänderung "
             "beginnt übrigens ein neuer Versuch: Die alten Treffer werden gelöscht. #9 ");
     }},
    {81,
     [](TKurs& k) {
         k.Sagen("#d Noch ein Hilfsmittel: Halten Sie die linke Maustaste auf dem Schirm "
                 "gedrückt. Ein kleines Feld zeigt dann, wie weit die Stelle unter dem "
                 "Mauszeiger von der Mitte entfernt ist. So messen Sie zum Beispiel den "
                 "Abstand der Streifen. #9 ");
     }},
    {82,
     [](TKurs& k) {
         // The source is stopped before `SollLeer` becomes `true`. While that target is set, every
         // new hit makes »Löschen« pending again.
         k.Quelle_ausschalten();
         // Only `aLoeschen` is checked, so pressing »Reset« (or the key R) is all this page waits
         // for.
         k.Aufgabe({aBedienfensterSchirm_frei}, {aLoeschen});
         k.Soll().SollLeer = true;
         k.Sagen("#d Die Quelle ruht jetzt. Mit »Reset« löschen Sie alle Treffer des "
                 "aktuellen Versuchs; das geht auch mit der Taste »R«. Drücken Sie bitte "
                 "»Reset«. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {83,
     [](TKurs& k) {
         // Hits must not make "Löschen" pending from here on.
         k.Soll().SollLeer = false;
         k.Sagen("#d Das »A« neben »Reset« ist das Autolöschen. Ist es gedrückt, beginnt nach "
                 "jeder Änderung am Aufbau ein neuer Versuch. Schalten Sie es aus, bleiben die "
                 "alten Treffer stehen und mischen sich mit den neuen. Meist lässt man es "
                 "an. #9 ");
     }},
    {84,
     [](TKurs& k) {
         // The answer is read by page 85 through `Antwort()`.
         k.Fragen("#d Möchten Sie das Gelernte an einem Beispiel mit Protonen ausprobieren? "
                  "#u Sonst geht es gleich mit dem Fotoarchiv weiter. #u #u Beispiel - ja "
                  "oder nein?");
     }},
    {85,
     [](TKurs& k) {
         // "Nein" skips the proton example on pages 86 and 87. The `return` leaves this page
         // without a task.
         if (!k.Antwort()) {
             k.Springen(91);
             k.Sagen("#d Gut, dann lassen wir das Beispiel aus und kommen zum Fotoarchiv. #9 ");
             return;
         }
         // `aEnergie` is missing from the checked list, so the proton energy is left as the user
         // has it. The lamp isn't checked either.
         k.Aufgabe(
             {aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
             {aTeiltyp, aSpalt1, aSpalt2, aSpaltabstand, aSpaltbreite, aTheoVerlauf,
              aSchirmauswertung, aZoomfaktor, aAutoloeschen});
         TSollwerte& s = k.Soll();
         s.SollTeiltyp = 5;
         s.SollSpalt1 = s.SollSpalt2 = true;
         // Width 50 and distance 100 are in µm for protons, as the text says. 100 ≥ 50 keeps the
         // rule of page 53.
         s.SollSpaltbreite = 50;
         s.SollSpaltabstand = 100;
         // Theory on with the evaluation off, so the curve is compared with dots, not columns.
         s.SollTheorie = true;
         s.SollAuswertung = false;
         s.SollZoom = 10000;
         s.SollAutoloeschen = true;
         k.Sagen("#d Dann stellen Sie bitte ein: Teilchentyp »Protonen«, beide Spalte offen, "
                 "Spaltbreite 50 µm, Spaltabstand 100 µm, Zoom 10.000 x, theo. Verlauf an und "
                 "Auswertung aus. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {86,
     [](TKurs& k) {
         // The 500 must match the text.
         Treffer_sammeln(
             k, 500,
             "#d Schalten Sie die Quelle ein und vergleichen Sie die ersten Treffer mit "
             "dem theoretischen Verlauf. Ich melde mich nach 500 Treffern. #9 ");
     }},
    {87,
     [](TKurs& k) {
         k.Sagen("#d Auch Protonen bilden am Doppelspalt Streifen, genau wie Elektronen: "
                 "Beide sind Quantenobjekte. Wo die Theorie kaum Teilchen erwartet, kommt auch "
                 "kaum eines an. #9 ");
     }},
    {91,
     [](TKurs& k) {
         // The archive part starts from an empty screen with the hits shown as dots.
         k.Quelle_ausschalten();
         // Cleared after the source is stopped, so no hit can land on the emptied screen before
         // the archive part starts.
         k.Versuch_loeschen();
         // `false` asks for the evaluation to be unticked so the hits appear as dots for the
         // photos.
         Schirmschalter(
             k, aSchirmauswertung, false,
             "#d Nun zum Fotoarchiv. Ein Foto hält die Treffer eines Schirmstreifens "
             "fest, damit Sie später Versuche vergleichen können. Dafür brauchen wir die "
             "Treffer als Punkte: Schalten Sie bitte die Auswertung aus. #9 ");
     }},
    {92,
     [](TKurs& k) {
         // Page 93 reads the answer.
         k.Fragen("#d Der Schirm ist in vier waagerechte Streifen geteilt; die oberen drei "
                  "lassen sich fotografieren. Dazu sammeln wir zuerst 1000 Treffer. #u #u "
                  "Wollen Sie das Fotoarchiv jetzt ausprobieren?");
     }},
    {93,
     [](TKurs& k) {
         // "Nein" ticks chapter 5 and jumps to page 100, which ticks it again. The chapter is
         // therefore ticked on both paths, whether or not the archive is tried.
         if (!k.Antwort()) {
             k.Kapitel_fertig(5);
             k.Springen(100);
             k.Sagen("#d Gut, dann lassen wir das Fotoarchiv aus. Bei Bedarf erklärt es Ihnen "
                     "die Hilfe unter »Labor«, »Schirm«, »Fotoarchiv«. #9 ");
             return;
         }
         // The 1000 must match the text.
         Treffer_sammeln(k, 1000,
                         "#d Schalten Sie die Quelle ein und warten Sie 1000 Treffer ab. Mit "
                         "gedrückter Taste »S« geht es schneller. #9 ");
     }},
    {94,
     [](TKurs& k) {
         // Strip 1 is the top strip, the first of the three that can be photographed.
         Foto_machen(k, 1,
                     "#d Die Quelle ruht. Belichten Sie nun Streifen 1 mit dem oberen linken Knopf "
                     "im Fotoarchiv. Das Foto übernimmt die Treffer des obersten Schirmstreifens. "
                     "#9 ");
     }},
    {95,
     [](TKurs& k) {
         // With the photo strips shown, only the bottom strip keeps showing the running trial.
         Schirmschalter(
             k, aFotoarchiv, true,
             "#d Setzen Sie das Häkchen bei »Fotostreifen«. Die oberen drei Streifen "
             "zeigen dann die Fotos auf grauem Grund; der laufende Versuch erscheint nur im "
             "untersten Streifen. #9 ");
     }},
    {96,
     [](TKurs& k) {
         // Only the two slit targets are checked. Slit 1 stays open, so closing slit 2 doesn't
         // trigger the rule that reopens a slit.
         k.Aufgabe({aBedienfensterBlende_frei}, {aSpalt1, aSpalt2});
         k.Soll().SollSpalt1 = true;
         k.Soll().SollSpalt2 = false;
         k.Sagen("#d Für ein zweites Foto ändern wir den Aufbau: Schließen Sie im "
                 "Bedienfenster Blende den Spalt 2; Spalt 1 bleibt offen. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {97,
     [](TKurs& k) {
         // The text's count of 1000 must stay in step with this argument.
         Treffer_sammeln(
             k, 1000,
             "#d Schalten Sie die Quelle wieder ein. Den neuen Versuch sehen Sie nur im "
             "untersten Streifen, aber auch in Streifen 2 sammeln sich Treffer. Ich melde "
             "mich nach 1000 Treffern. #9 ");
     }},
    {98,
     [](TKurs& k) {
         // Strip 2 takes the single-slit photo, leaving strip 3 free.
         Foto_machen(k, 2,
                     "#d Die Quelle ruht. Belichten Sie jetzt Streifen 2 mit dem mittleren linken "
                     "Knopf; Streifen 3 bleibt für einen weiteren Versuch frei. Die Knöpfe "
                     "rechts daneben löschen ein Foto wieder. #9 ");
     }},
    {99,
     [](TKurs& k) {
         // The legend ticked here lists the data of each photo, so the user can compare the two
         // set-ups.
         Schirmschalter(k, aFotolegende, true,
                        "#d Setzen Sie noch das Häkchen bei »Legende«. Das Fenster »Daten zu den "
                        "Fotos« nennt für jedes Foto Teilchentyp, Energie, Spalte, Beleuchtung und "
                        "Zoom. Vergleichen Sie die beiden Fotos! #9 ");
     }},
    {100,
     [](TKurs& k) {
         // Reached from page 99 or directly from page 93.
         k.Kapitel_fertig(5);
         k.Sagen("#d Damit kennen Sie alle Geräte des Labors. Zum Nachschlagen gibt es das "
                 "Menü »Hilfe«. #u Im nächsten Kapitel schicken wir klassische Teilchen durch "
                 "den Doppelspalt: Kugeln und Farbspray. #9 ");
     }},
};

} // namespace

// The span points into the namespace-scope array, which has static storage, so it stays valid for
// the whole run.
std::span<const TKursseite> Seiten_Labor_b() {
    return Seiten;
}
