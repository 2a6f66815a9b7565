// The first three Labor chapters: the overview of the bench (chapter 0, pages 21..27), the
// controls of the laboratory window (chapter 1, pages 31..34) and the source with its particle
// types, energy and de Broglie wavelength (chapter 2, pages 41..46).
//
// Pages that ask for a change set the watched items and their targets and check them at once;
// the assistant turns the page by itself when the user has done it. The last page of each
// chapter marks it done and jumps to the next chapter's first page.

#include "course/Kurs.h"

namespace {

constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ chapter 0: Überblick
    {21,
     [](TKurs& k) {
         // The lamp belongs to the tour; the components name themselves under the mouse.
         k.Lampe_zeigen();
         k.Bauteilhinweise(true);
         k.Sagen("#d Willkommen im Labor! #u Vor Ihnen liegt eine optische Bank mit vier "
                 "Geräten: an einem Ende die Quelle, in der Mitte die Blende mit zwei Spalten, "
                 "daneben die Lampe und am anderen Ende der Schirm. Zeigen Sie mit der Maus auf "
                 "ein Gerät, erscheint sein Name. #9 ");
     }},
    {22,
     [](TKurs& k) {
         k.Sagen("#d Die Quelle schickt Teilchen zur Blende. Je nach Teilchentyp ist sie eine "
                 "Kugelkanone, eine Spraydose oder eine Teilchenkanone. Sie liefert klassische "
                 "Teilchen wie Stahlkugeln und Farbtröpfchen, aber auch Quantenobjekte: "
                 "Photonen, Elektronen, Neutronen und sogar ganze Atome. #9 ");
     }},
    {23,
     [](TKurs& k) {
         k.Sagen("#d In der Mitte steht die Blende, eine Platte mit zwei schmalen Spalten. "
                 "Jeden Spalt können Sie öffnen und schließen, Spaltbreite und Spaltabstand "
                 "lassen sich einstellen. Nur was durch einen Spalt fliegt, erreicht den "
                 "Schirm. #9 ");
     }},
    {24,
     [](TKurs& k) {
         k.Lampe_zeigen();
         k.Sagen("#d Neben der Blende steht die Lampe. Ihr Licht beleuchtet die Spalte: Trifft "
                 "ein Photon ein Teilchen, verrät es, durch welchen Spalt das Teilchen geflogen "
                 "ist. Wellenlänge und Intensität sind einstellbar. Bei Kugeln, Farbspray und "
                 "Photonen gibt es keine Lampe. #9 ");
     }},
    {25,
     [](TKurs& k) {
         k.Sagen("#d Am Ende der Bank steht der Schirm. Jedes ankommende Teilchen hinterlässt "
                 "dort einen Punkt. Im Bedienfenster des Schirms wählen Sie den Zoom, blenden "
                 "den theoretischen Verlauf oder die Auswertung ein und legen Fotos im "
                 "Fotoarchiv ab. #9 ");
     }},
    {26,
     [](TKurs& k) {
         k.Sagen("#d Ganz unten zeigt die Statuszeile die wichtigsten Werte: Teilchentyp, "
                 "Energie, Zahl der Treffer, Spaltbreite, Spaltabstand, Lampe und Zoom. #u Ein "
                 "Klick auf einen dieser Werte öffnet das passende Bedienfenster. #9 ");
     }},
    {27,
     [](TKurs& k) {
         k.Kapitel_fertig(0);
         k.Springen(31);
         k.Sagen("#d Mit diesem Aufbau machen Sie den Doppelspaltversuch: Kugeln ergeben hinter "
                 "zwei Spalten zwei Streifen, Wellen dagegen viele helle und dunkle Streifen, "
                 "ein Interferenzmuster. #u Und Elektronen oder Atome? Das finden wir gemeinsam "
                 "heraus. #9 ");
     }},

    // ------------------------------------------------------------------ chapter 1: Steuerung
    {31,
     [](TKurs& k) {
         k.Sagen("#d Nun zur Steuerung. Rechts unten liegt die Perspektivsteuerung. Ein Klick "
                 "in eine ihrer Ecken wählt eine feste Ansicht: »vorn«, »oben«, »hinten« oder "
                 "»norm«, die schräge Grundansicht. Dasselbe tun die Tasten v, o, h und n. "
                 "Probieren Sie es aus! #9 ");
     }},
    {32,
     [](TKurs& k) {
         k.Sagen("#d Halten Sie die Maustaste auf einem Pfeil des Kreuzes in der Mitte, dreht "
                 "sich die Ansicht; je weiter außen, desto schneller. #u Ziehen Sie die optische "
                 "Bank mit gedrückter linker Maustaste, verschieben Sie den ganzen Aufbau im "
                 "Bild. #9 ");
     }},
    {33,
     [](TKurs& k) {
         k.Bauteilhinweise(true);
         k.Sagen("#d Ein Klick auf ein Gerät öffnet sein Bedienfenster, ein Klick auf den "
                 "Hintergrund schließt es wieder. Ebenso wirken die Knöpfe »Quelle«, »Blende«, "
                 "»Lampe« und »Schirm«. #u Öffnen Sie bitte das Bedienfenster der Blende. #9 ");
         k.Aufgabe({}, {aBedienfensterBlende});
         k.Soll().SollFensterBlende = true;
         k.Aufgabe_pruefen(false);
     }},
    {34,
     [](TKurs& k) {
         k.Bauteilhinweise(false);
         k.Kapitel_fertig(1);
         k.Springen(41);
         k.Sagen("#d Quelle und Lampe schalten Sie mit den Knöpfen neben »Quelle« und »Lampe« "
                 "oder den Tasten q und l. #u Halten Sie bei laufender Quelle »Speed« oder die "
                 "Taste s gedrückt, kommen die Treffer viel schneller. Probieren Sie es! #9 ");
         // A free trial: switching is allowed, weiter stays enabled.
         k.Aufgabe({aQuelleSchalter_frei, aLampeSchalter_frei, aKeinAutoWeiter}, {});
     }},

    // ------------------------------------------------------------------ chapter 2: Quelle
    {41,
     [](TKurs& k) {
         // The chapter starts with the source off (its switch books the change itself).
         k.Quelle_ausschalten();
         k.Springen(43);
         k.Sagen("#d Jetzt sehen wir uns die Quelle genauer an. Sie bestimmt, welche Teilchen "
                 "zur Blende fliegen und mit welcher Energie. Beides stellen Sie in ihrem "
                 "Bedienfenster ein. #9 ");
     }},
    // Kept as a page of its own; page 41 passes over it.
    {42, [](TKurs&) {}},
    {43,
     [](TKurs& k) {
         k.Sagen("#d Öffnen Sie bitte das Bedienfenster der Quelle: mit dem Knopf »Quelle« "
                 "rechts unten, mit einem Klick auf die Quelle im Bild oder auf das linke Feld "
                 "der Statuszeile. #9 ");
         k.Aufgabe({}, {aBedienfensterQuelle, aAutoloeschen});
         k.Soll().SollFensterQuelle = true;
         k.Soll().SollAutoloeschen = true;
         k.Aufgabe_pruefen(false);
     }},
    {44,
     [](TKurs& k) {
         k.Sagen("#d Im Feld »Teilchentyp« wählen Sie, was die Quelle aussendet. Kugeln und "
                 "Farbspray sind klassische Teilchen, die übrigen acht Typen sind "
                 "Quantenobjekte. #u Wählen Sie bitte die Neutronen. #9 ");
         k.Aufgabe({}, {aTeiltyp});
         k.Soll().SollTeiltyp = 6;
         k.Aufgabe_pruefen(false);
     }},
    {45,
     [](TKurs& k) {
         k.Sagen("#d Mit dem Schieber unten stellen Sie die Energie ein. Darüber steht die "
                 "de-Broglie-Wellenlänge λ = h/p; h ist die Planck-Konstante, p der Impuls der "
                 "Teilchen. #u Stellen Sie bitte Elektronen mit 25 keV ein. #9 ");
         k.Aufgabe({}, {aTeiltyp, aEnergie});
         k.Soll().SollTeiltyp = 3;
         k.Soll().SollEnergie = 25;
         k.Aufgabe_pruefen(false);
     }},
    {46,
     [](TKurs& k) {
         k.Kapitel_fertig(2);
         k.Springen(51);
         k.Sagen("#d Bei 25 keV zeigt das Fenster 8 pm, bei 100 keV wären es 4 pm: Der Impuls "
                 "wächst mit der Wurzel aus der Energie, vierfache Energie halbiert also λ. #u "
                 "Ein- und ausschalten können Sie die Quelle mit dem Knopf neben »Quelle« oder "
                 "der Taste q. #9 ");
         // Free trial: the source may fire, its energy may change.
         k.Aufgabe({aQuelleSchalter_frei, aEnergie_frei, aKeinAutoWeiter}, {});
     }},
};

} // namespace

std::span<const TKursseite> Seiten_Labor_a() {
    return Seiten;
}
