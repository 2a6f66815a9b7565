// Help entries of the help menu: "Steuerung" (pages 1031..1035), "Quelle" (1041..1045) and the
// lexicon (1101, not written yet). A help entry interrupts the course: its first page remembers
// where the user came from, its last page ends with "Ende des Hilfeeintrags", and the next
// weiter returns there. While reading, the user may try everything in the lab.

#include "course/Kurs.h"

namespace {

// Every help page leaves the lab free and never turns the page by itself.
void Frei(TKurs& k) {
    // The second list stays empty. On the Labor pages that list holds the watched items, so here
    // no setting is watched and there is no target for Aufgabe_pruefen to reach.
    k.Aufgabe({aAllesFrei, aKeinAutoWeiter}, {});
}

// Each help entry uses consecutive numbers. Its first page calls Hilfe_anfang and its last calls
// Hilfe_ende; the pages in between call neither. The entries are 1031..1035, 1041..1045 and the
// single page 1101.
constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ Steuerung
    {1031,
     [](TKurs& k) {
         // Hilfe_anfang is the first call on an entry's first page, ahead of Frei and Sagen.
         k.Hilfe_anfang();
         Frei(k);
         k.Sagen("#d Hilfe zur Steuerung #u #u Die Perspektivsteuerung rechts unten hat vier "
                 "Ecken für feste Ansichten: »vorn«, »oben«, »hinten« und »norm«, die schräge "
                 "Grundansicht. Die Tasten v, o, h und n wählen dieselben Ansichten. #9 ");
     }},
    {1032,
     [](TKurs& k) {
         // Middle pages only free the lab and speak. Moving a Hilfe_anfang or Hilfe_ende call onto
         // one of them would move where the entry starts or ends.
         Frei(k);
         k.Sagen("#d Halten Sie die Maustaste auf dem Pfeilkreuz gedrückt, dreht sich die "
                 "Ansicht in Pfeilrichtung, außen schneller als innen. Der schmale Rand um die "
                 "Ecken piept nur. #u Die optische Bank ziehen Sie mit der linken Maustaste an "
                 "eine andere Stelle des Bildes. #9 ");
     }},
    {1033,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Ein Klick auf ein Gerät oder auf seinen Knopf rechts unten öffnet sein "
                 "Bedienfenster, ein zweiter Klick schließt es. Es ist immer nur ein "
                 "Bedienfenster offen; ein Klick auf den Hintergrund schließt es. Auch die "
                 "Felder der Statuszeile öffnen das passende Fenster. #9 ");
     }},
    {1034,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Quelle und Lampe schalten Sie mit den Knöpfen neben »Quelle« und »Lampe«, "
                 "mit dem Schalter am Gerät oder mit den Tasten q und l. #u Solange Sie »Speed« "
                 "oder die Taste s gedrückt halten, feuert die Quelle viel schneller; die "
                 "Treffer erscheinen beim Loslassen. #9 ");
     }},
    {1035,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Die Taste F1 zeigt eine Tafel mit allen Tastenkürzeln. Geblättert wird "
                 "auch mit den Pfeiltasten: rechts weiter, links zurück. ");
         // Hilfe_ende is called after Sagen, so the closing text still belongs to this page. In
         // this file the last page of each entry is the only kind whose text lacks the trailing #9
         // marker.
         k.Hilfe_ende();
     }},

    // ------------------------------------------------------------------ Quelle
    {1041,
     [](TKurs& k) {
         // The Quelle entry calls Hilfe_anfang itself, independently of the Steuerung entry before
         // it.
         k.Hilfe_anfang();
         Frei(k);
         k.Sagen("#d Hilfe zur Quelle #u #u Ihr Bedienfenster öffnen Sie mit dem Knopf "
                 "»Quelle« rechts unten, mit einem Klick auf die Quelle im Bild oder auf das "
                 "Feld ganz links in der Statuszeile. #9 ");
     }},
    {1042,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Im Feld »Teilchentyp« wählen Sie eine von zehn Teilchensorten. Kugeln und "
                 "Farbspray sind klassische Teilchen ohne einstellbare Energie. Photonen, "
                 "Elektronen, Myonen, Protonen, Neutronen, He-Atome, Na-Moleküle und Cs-Atome "
                 "sind Quantenobjekte. #9 ");
     }},
    {1043,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Der Schieber stellt die Energie von 1 bis 500 ein, in der Einheit des "
                 "Teilchentyps: eV, keV, meV oder µeV. Darüber steht die de-Broglie-Wellenlänge "
                 "λ = h/p. Je größer die Energie, desto größer der Impuls p und desto kleiner "
                 "λ. #9 ");
     }},
    {1044,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Mit dem Teilchentyp ändern sich die Einheiten und Bereiche von Spaltbreite "
                 "und Spaltabstand, wenn nötig auch der Zoom. Die Zahl der Energie bleibt: Aus "
                 "100 keV Elektronen werden 100 meV He-Atome. Die Lampe gibt es nicht für "
                 "Kugeln, Farbspray und Photonen. #9 ");
     }},
    {1045,
     [](TKurs& k) {
         Frei(k);
         k.Sagen("#d Die Quelle schalten Sie mit dem Knopf neben »Quelle«, mit dem Schalter an "
                 "der Quelle oder mit der Taste q ein und aus. ");
         // This closes the Quelle entry the same way page 1035 closes Steuerung: Sagen first, then
         // Hilfe_ende.
         k.Hilfe_ende();
     }},

    // ------------------------------------------------------------------ Lexikon
    {1101,
     [](TKurs& k) {
         // A single-page entry. Hilfe_anfang and Hilfe_ende both run on this page, in that order,
         // around Frei and Sagen.
         k.Hilfe_anfang();
         Frei(k);
         k.Sagen("#d Leider sind die Lexikoneinträge noch nicht verfügbar... ");
         k.Hilfe_ende();
     }},
};

} // namespace

// The table is static, so the span never dangles. It covers all eleven pages.
std::span<const TKursseite> Seiten_Hilfe_a() {
    return Seiten;
}
