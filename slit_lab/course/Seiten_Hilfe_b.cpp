// Help entries on the aperture (1051..1052), the lamp (1061..1064) and the screen: the current
// experiment (1071..1083; there is no page 1073) and the photo archive (1091..1098). Help pages
// only explain: the user may try anything while reading, and nothing advances by itself. The
// first page of an entry remembers the course page to return to, the last one ends the entry
// (the next weiter reaches the return page 1300).

#include "course/Kurs.h"

namespace {

// Gives a page's position within its help entry. It only selects the extra calls in Hilfeseite;
// Mitte adds none.
enum class TStelle { Anfang, Mitte, Ende };

// Every page of this file is built here. Hilfe_anfang runs before the task is set and Hilfe_ende
// after the text is spoken, the same order the pages of Seiten_Hilfe_a follow by hand. The text
// goes to Sagen unchanged.
void Hilfeseite(TKurs& k, TStelle stelle, const char* text) {
    if (stelle == TStelle::Anfang) k.Hilfe_anfang();
    // The second list is empty, so no item is watched and no target is set for any help page.
    k.Aufgabe({aAllesFrei, aKeinAutoWeiter}, {});
    k.Sagen(text);
    if (stelle == TStelle::Ende) k.Hilfe_ende();
}

// The table holds four entries, each opened by exactly one Anfang page and closed by exactly one
// Ende page: 1051..1052, 1061..1064, 1071..1083 and 1091..1098.
constexpr TKursseite Seiten[] = {
    // ------------------------------------------------------------------ Blende
    {1051,
     [](TKurs& k) {
         // Anfang opens the Blende entry, so Hilfe_anfang runs here before the lab is freed.
         Hilfeseite(k, TStelle::Anfang,
                    "#d Hilfe: Blende #u Die Knöpfe »Spalt 1« und »Spalt 2« öffnen und "
                    "schließen die Spalte, ebenso die Tasten »1« und »2«. Die Schieber stellen "
                    "Spaltbreite und Spaltabstand ein, in mm für Kugeln und Farbspray, in µm "
                    "oder nm für die Quantenobjekte. #9 ");
     }},
    {1052,
     [](TKurs& k) {
         // The Blende entry has only two pages, so its second page is already the Ende. A page
         // added after 1052 needs the Ende moved to it, or the entry would close one page early.
         Hilfeseite(k, TStelle::Ende,
                    "#d Der Spaltabstand zählt von Spaltmitte zu Spaltmitte und ist nie kleiner "
                    "als die Spaltbreite: Ein Schieber zieht den anderen mit. Ein Spalt bleibt "
                    "immer offen. #9 ");
     }},

    // ------------------------------------------------------------------ Lampe
    {1061,
     [](TKurs& k) {
         // Anfang opens the Lampe entry. Pages 1062 and 1063 are Mitte and 1064 closes it.
         Hilfeseite(k, TStelle::Anfang,
                    "#d Hilfe: Lampe #u Die Lampe beleuchtet die Spalte von der Seite. Trifft "
                    "ein Lichtquant ein Teilchen, blitzt es im Spalt auf: Man weiß, welchen "
                    "Spalt es nahm. Ein und aus: Lampenknopf, Taste »L« oder der Schalter an "
                    "der Lampe im Bild. #9 ");
     }},
    {1062,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Intensität (1 bis 100 %) gibt an, welcher Anteil der Teilchen auf "
                    "ein Lichtquant trifft. Nur diese Teilchen verraten ihren Weg; die übrigen "
                    "bilden weiter ein Interferenzmuster. #9 ");
     }},
    {1063,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Wellenlänge (380 bis 780 nm) bestimmt die Farbe des Lichts, von "
                    "Violett bis Rot. Das Licht unterscheidet die Spalte nur, wenn seine halbe "
                    "Wellenlänge nicht größer ist als die Lücke zwischen ihnen. Ist sie größer "
                    "als der Spaltabstand, verrät es gar nichts. #9 ");
     }},
    {1064,
     [](TKurs& k) {
         // Ende closes the Lampe entry after its four pages.
         Hilfeseite(k, TStelle::Ende,
                    "#d Licht streut nur an geladenen oder polarisierbaren Teilchen, an "
                    "Photonen also nicht; bei Kugeln und Farbspray ist der Weg ohnehin klar. "
                    "Dort fehlt die Lampe. Außerhalb des Lehrgangs nehmen Sie sie im Menü "
                    "»Optionen« ganz vom Tisch. #9 ");
     }},

    // ------------------------------------------------------------------ Schirm: aktueller Versuch
    {1071,
     [](TKurs& k) {
         // Anfang opens the entry on the current experiment. Its pages run 1072 and then
         // 1074..1083, all Mitte except the last.
         Hilfeseite(k, TStelle::Anfang,
                    "#d Hilfe: Schirm, aktueller Versuch #u Das Bedienfenster Schirm öffnen Sie "
                    "mit dem Knopf »Schirm« oder einem Klick auf den Schirm im Bild. Links "
                    "steuern Sie, wie die Treffer des laufenden Versuchs angezeigt werden. #9 ");
     }},
    {1072,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d »theo. Verlauf« zeigt die Verteilung, die die Theorie vorhersagt: blau, "
                    "je dunkler, desto mehr Teilchen. Beim 30. Treffer wird er ausgeblendet, "
                    "damit Sie die Treffer unbeeinflusst sehen. Taste: »T«. #9 ");
     }},
    {1074,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d »Auswertung« zählt die Treffer an jeder Stelle quer über den Schirm und "
                    "zeichnet die Anzahlen als rote Säulen; die Punkte verschwinden so lange. "
                    "Säulen über 370 Treffer werden oben abgeschnitten. Taste: »A«. #9 ");
     }},
    {1075,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Mit der Auswertung erscheint der theoretische Verlauf als blaue Linie "
                    "über den Säulen. So sehen Sie, wie gut Messung und Theorie übereinstimmen: "
                    "je mehr Treffer, desto besser. #9 ");
     }},
    {1076,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Zoomliste vergrößert die Mitte des Schirms 1-fach bis "
                    "100.000-fach; erst so werden die winzigen Muster der Quantenobjekte "
                    "sichtbar. Die Taste »Z« wählt den nächsten Eintrag. #9 ");
     }},
    {1077,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Skala unter dem Schirm zeigt den Abstand zur Mitte, bei 1 x in cm, "
                    "bei 10.000 x in µm. Ist der Zoom zu groß, trifft kaum ein Teilchen den "
                    "Schirm: Ein Hinweis erscheint, und die Quelle ruht, bis Sie weniger "
                    "vergrößern. #9 ");
     }},
    {1078,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Halten Sie die linke Maustaste auf dem Schirm gedrückt: Ein kleines "
                    "Feld zeigt, wie weit die Stelle unter dem Mauszeiger von der Mitte "
                    "entfernt ist. Während Sie so messen, pausiert die Quelle. #9 ");
     }},
    {1079,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d »Reset« löscht alle Treffer des aktuellen Versuchs, auch wenn das "
                    "Autolöschen aus ist. Die Fotos im Archiv bleiben erhalten. Taste: "
                    "»R«. #9 ");
     }},
    {1080,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Das »A« schaltet das Autolöschen. Gedrückt löscht jede Änderung am "
                    "Aufbau oder am Zoom die Treffer, und ein neuer Versuch "
                    "beginnt. Ausgeschaltet mischen sich alte und neue Treffer; vorher fragt "
                    "das Labor nach. #9 ");
     }},
    {1081,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Trefferzahl steht unten in der Statuszeile. Halten Sie die Taste "
                    "»S« oder den Knopf »Speed« gedrückt, sammelt die Quelle sehr schnell; die "
                    "Treffer erscheinen beim Loslassen. #9 ");
     }},
    {1082,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Der Schirm ist in vier waagerechte Streifen geteilt. Hat ein Streifen "
                    "mehr als 9000 Treffer, ist der Schirm voll, und die Quelle schaltet sich "
                    "ab. Drücken Sie dann »Reset«. #9 ");
     }},
    {1083,
     [](TKurs& k) {
         // Ende closes the entry opened at 1071. The next page, 1091, starts a separate entry with
         // its own Anfang.
         Hilfeseite(k, TStelle::Ende,
                    "#d Ein Tipp: Erst den theoretischen Verlauf einschalten, dann mit »Speed« "
                    "einige tausend Treffer sammeln und die Auswertung zuschalten. #9 ");
     }},

    // ------------------------------------------------------------------ Schirm: Fotoarchiv
    {1091,
     [](TKurs& k) {
         // Anfang opens the photo archive entry. Pages 1092..1097 are Mitte.
         Hilfeseite(k, TStelle::Anfang,
                    "#d Hilfe: Schirm, Fotoarchiv #u Im Fotoarchiv halten Sie bis zu drei "
                    "Versuche fest, um sie zu vergleichen. Ein Foto kopiert die Treffer eines "
                    "der oberen drei Streifen des Schirms. #9 ");
     }},
    {1092,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die drei linken Knöpfe belichten die Streifen 1, 2 und 3, von oben "
                    "gezählt: Das Foto übernimmt die Treffer, die der aktuelle Versuch gerade "
                    "in diesem Streifen hat. Ein neues Foto ersetzt das alte. #9 ");
     }},
    {1093,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Das Häkchen »Fotostreifen« zeigt die Fotos in den oberen drei Streifen "
                    "auf grauem Grund. Der laufende Versuch ist dann nur im untersten Streifen "
                    "zu sehen. Taste: »F«. #9 ");
     }},
    {1094,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Solange die Fotostreifen zu sehen sind, ist die Auswertung gesperrt. "
                    "Der theoretische Verlauf erscheint dann höchstens als Tönung im untersten "
                    "Streifen. #9 ");
     }},
    {1095,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d »Legende« blendet zu den Fotostreifen das Fenster »Daten zu den Fotos« "
                    "ein: Teilchentyp, Energie, Treffer, Spalte, Beleuchtung und Zoom jedes "
                    "Fotos. Sie können es mit der Maus verschieben. #9 ");
     }},
    {1096,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die drei rechten Knöpfe löschen Foto 1, 2 oder 3. Spätere Änderungen am "
                    "Aufbau und »Reset« lassen die Fotos unberührt. #9 ");
     }},
    {1097,
     [](TKurs& k) {
         Hilfeseite(k, TStelle::Mitte,
                    "#d Die Fotos werden mit dem Versuch gespeichert (Menü »Datei«). Wählen Sie "
                    "ein Kapitel im Menü »Lehrgang«, wird das Labor zurückgesetzt, und die "
                    "Fotos werden gelöscht. #9 ");
     }},
    {1098,
     [](TKurs& k) {
         // Ende closes the photo archive entry and is the last page of the table.
         Hilfeseite(k, TStelle::Ende,
                    "#d Ein Tipp: Streifen 1 mit Doppelspalt, Streifen 2 mit einem Spalt, "
                    "Streifen 3 mit Lampe belichten. Dann liegen die drei Muster übereinander. "
                    "#9 ");
     }},
};

} // namespace

// Seiten has static storage duration, so the span stays valid. It covers all twenty-five pages of
// the four entries.
std::span<const TKursseite> Seiten_Hilfe_b() {
    return Seiten;
}
