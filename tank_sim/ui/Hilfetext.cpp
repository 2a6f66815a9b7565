/*
 * Builds the help window's rich text from a fixed table of entries, one per heading, paragraph or
 * list item. The kind of each entry picks its HTML element, and its text is translated in the
 * context "THilfetext" each time Html() runs. Two marker entries carry no text; they are replaced
 * by lists generated from the scenario catalogue and from the superposition demonstrations, so
 * those names always match what the program offers. Runs of list-kind entries are wrapped in one
 * shared <ul>.
 */
#include "ui/Hilfetext.h"

#include "files/Beispielkatalog.h"
#include "ui/UeberlagerungsBeispiele.h"

#include <QCoreApplication>

#include <string>

namespace {

// Every kind has its own case in the switch of THilfetext::Html(). A new kind needs a case there,
// and a decision on whether it counts as a list item.
enum TArt {
    TITEL,                   // heading of the whole text
    ABSCHNITT,               // heading of a section
    ABSATZ,                  // paragraph
    PUNKT,                   // item of a list (consecutive items form one list)
    BEISPIELE,               // the example scenarios by category, from the catalogue
    UEBERLAGERUNGSBEISPIELE, // the demonstrations of the superposition tab
};

// One row of the help table; the order of the rows in TEXT is the order of the output.
struct TEintrag {
    TArt art;
    // The marker kinds BEISPIELE and UEBERLAGERUNGSBEISPIELE hold nullptr here. The switch in
    // Html() never passes their text to Uebersetzt().
    const char* text; // HTML, German source text
};

// QT_TRANSLATE_NOOP only marks each string for the translation tools and leaves the German pointer
// as it is, so the lookup happens later in Uebersetzt(). The context "THilfetext" written here
// must match the one Uebersetzt() uses, or no translation is found. The table ends with a
// list-kind entry, so the final </ul> is written after the loop.
const TEintrag TEXT[] = {
    {TITEL, QT_TRANSLATE_NOOP("THilfetext", "Ondrivalsen 1.2 &ndash; Hilfe zum Programm")},
    {ABSCHNITT, QT_TRANSLATE_NOOP("THilfetext", "Was das Programm simuliert")},
    {ABSATZ,
     QT_TRANSLATE_NOOP("THilfetext",
                       "Ondrivalsen simuliert die Wasseroberfläche einer Wellenwanne auf einem "
                       "quadratischen Gitter von Punkten (80&nbsp;&times;&nbsp;80 Punkte nach dem "
                       "Start). In die Wanne können Sie setzen:")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Punktförmige Erreger</b> &ndash; sie senden Kreiswellen aus. Wellenlänge, "
                "Amplitude, Phasenverschiebung und eine Geschwindigkeit sind einstellbar; mit "
                "einer Geschwindigkeit wandert der Erreger durch die Wanne (nur bei der "
                "Methode der kleinen Schritte). Ohne Haken bei &bdquo;Aktiv&ldquo; bleibt ein "
                "Erreger stumm.")},
    {PUNKT,
     QT_TRANSLATE_NOOP("THilfetext",
                       "<b>Parallelerreger</b> &ndash; eine Linie von Erregern, die ebene Wellen "
                       "erzeugt.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Blenden und Gitter</b> (&bdquo;Vert. Gitter&ldquo;, &bdquo;Horiz. "
                "Gitter&ldquo;) mit einem oder mehreren Spalten; Spaltanzahl, Spaltbreite und "
                "Spaltabstand sind einstellbar. Damit lassen sich Beugung am Einzelspalt, "
                "Doppelspalt und Gitter zeigen.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Gerade Schnitte</b> &ndash; im 3D-Fenster erscheint über der Wanne eine "
                "rote Profillinie, die die Wasseroberfläche entlang des Schnitts zeigt, auf "
                "Wunsch mit einer weißen Nulllinie. Die Höhe über der Wanne ist einstellbar.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Verstärkungszonen</b> &ndash; die Wellen in der Zone werden mit dem "
                "eingestellten Faktor vergrößert dargestellt, z.&nbsp;B. im Schattenbereich "
                "hinter einer Blende (1,0 bedeutet keine Verstärkung). Eine Zone wird am Rand "
                "angeklickt, nicht in ihrem Inneren.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Beobachtungspunkte</b> &ndash; im 3D-Fenster eine senkrechte weiße Linie "
                "mit einer grünen Marke in der eingestellten Höhe und einer roten Marke, die "
                "die Auslenkung an dieser Stelle anzeigt. Ist &bdquo;Wellenanteile von den "
                "Punktsendern her verfolgen&ldquo; angekreuzt, wird von jedem punktförmigen "
                "Erreger aus die Welle entlang der Verbindungslinie zum Punkt gezeichnet. Der "
                "Weg vom nächstgelegenen Erreger bleibt weiß; bei allen anderen ist der "
                "Gangunterschied, also das Stück, um das ihr Weg länger ist, rot markiert. Das "
                "ist nur bei exakter Berechnung sinnvoll.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "Die Wasseroberfläche wird in Echtzeit dreidimensional dargestellt, wahlweise "
                 "einfarbig blau, nach der Auslenkung gefärbt (Wellenberge rot, Wellentäler "
                 "grün) oder nach der Amplitude gefärbt. Die Amplitude ist die größte "
                 "Auslenkung eines Punktes in den letzten etwa 80 Rechenschritten; sie wird nur "
                 "alle 80 Schritte neu bestimmt. Nach einem Reset erscheint die "
                 "Amplitudenfärbung deshalb erst nach knapp 80 Schritten.")},
    {ABSCHNITT, QT_TRANSLATE_NOOP("THilfetext", "Das Hauptfenster (Entwurf)")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Objekte setzen:</b> Klicken Sie auf einen der Knöpfe unter &bdquo;Elemente "
                 "in die Wanne setzen:&ldquo; und drücken Sie dann die linke Maustaste in der "
                 "Wanne. Das Objekt wird an dieser Stelle abgesetzt; solange Sie die Maustaste "
                 "gedrückt halten, können Sie es durch Ziehen aufziehen (Parallelerreger, "
                 "Schnitte, Blenden und Verstärkungszonen). Ein Klick außerhalb der Wanne "
                 "bricht das Setzen ab.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Auswählen, verschieben, Größe ändern:</b> Ein Klick auf ein Objekt wählt "
                 "es aus. Ein ausgewähltes Objekt zeigt schwarze Griffe (punktförmige Objekte "
                 "einen dicken schwarzen Rahmen). Zieht man an einem Griff, ändert sich die "
                 "Größe; zieht man am Objekt selbst, wird es verschoben. Mit den Pfeiltasten "
                 "lässt sich das ausgewählte Objekt um jeweils einen Gitterpunkt verschieben, "
                 "mit der Entf-Taste oder &bdquo;Markiertes Objekt löschen&ldquo; wird es "
                 "gelöscht. Unter dem Mauszeiger zeigen &bdquo;x:&ldquo; und &bdquo;y:&ldquo; "
                 "die Gitterposition.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Eigenschaften ändern:</b> Links erscheinen die Eigenschaften des "
                 "ausgewählten Objekts, ohne Auswahl die der Simulation (Gitterpunkte, "
                 "Zeitschritt &bdquo;Delta t&ldquo;, Viskosität und Breite des "
                 "Dämpfungsrandes). Ein Wert wird übernommen, wenn Sie im Feld die Eingabetaste "
                 "drücken oder auf &bdquo;Übernehmen&ldquo; klicken. Dezimalpunkt und Komma "
                 "sind gleichwertig; Vorzeichen werden nicht beachtet. Ein Wert, der nicht "
                 "gelesen werden kann oder außerhalb des erlaubten Bereichs liegt, wird "
                 "stillschweigend verworfen, der alte Wert bleibt. Die Zahl der Gitterpunkte "
                 "wird auf ein Vielfaches von 10 abgerundet.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Simulation (3D):</b> öffnet das 3D-Fenster mit der aktuellen Wanne. Werden "
                 "die Simulationseinstellungen übernommen oder die exakte Berechnung "
                 "umgeschaltet, während die Simulation läuft, hält sie kurz an und läuft danach "
                 "weiter; nach dem Löschen eines Objekts bleibt sie angehalten, bis Sie wieder "
                 "&bdquo;Start&ldquo; drücken. Auch das Öffnen der Registerkarte für "
                 "eindimensionale Wellen hält die 3D-Simulation an.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Exakte Berechnung:</b> Normalerweise wird die Wasseroberfläche Schritt für "
                 "Schritt aus der vorigen berechnet (Methode der kleinen Schritte). Dabei "
                 "breiten sich die Wellen erst nach und nach aus, am Dämpfungsrand werden sie "
                 "geschluckt, und nur so entstehen Beugung und Interferenz an Blenden und "
                 "Gittern. Die exakte Berechnung setzt die Oberfläche dagegen sofort als Summe "
                 "idealer Kreis- und ebener Wellen zusammen: ohne Einschwingen, ohne "
                 "Reflexionen am Rand und ohne Rechenungenauigkeiten &ndash; gut geeignet, um "
                 "Interferenzmuster mehrerer Erreger genau zu zeigen. <b>Blenden und Gitter "
                 "können dabei nicht simuliert werden</b>; vorhandene Blenden bleiben im "
                 "Szenario, werden aber weder gezeichnet noch berechnet, und neue lassen sich "
                 "nicht setzen.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Speichern und Laden:</b> Mit den beiden Knöpfen oben links öffnen und "
                 "speichern Sie Szenarien (Dateien mit der Endung &bdquo;.oxq&ldquo;); der "
                 "dritte Knopf beginnt nach einer Rückfrage ein neues, leeres Szenario. Eine "
                 "Szenariodatei enthält alle Objekte, die Simulationseinstellungen, die "
                 "Darstellung und Kamerapositionen des 3D-Fensters sowie die Einstellungen der "
                 "eindimensionalen Wellen. Ein Doppelklick auf eine .oxq-Datei im Dateimanager "
                 "startet das Programm mit diesem Szenario.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Beispiele ...:</b> öffnet eine Sammlung fertiger Szenarien &ndash; von "
                 "Kreiswellen über Doppelspalt und Gitter bis zu stehenden Wellen und bewegten "
                 "Erregern. Jedes Beispiel hat ein Vorschaubild seiner entwickelten "
                 "Wasseroberfläche und einen Satz dazu, was es zeigt (die Zahlen darin sind "
                 "nachgerechnet); Darstellung und Kamera sind so gewählt, dass die Erscheinung "
                 "gleich im 3D-Fenster zu sehen ist. Ein Beispiel ist eine Vorlage: Ändern Sie "
                 "es nach Belieben und speichern Sie es unter eigenem Namen.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Die Beispiele nach Kategorien</b> (in der Sammlung wählen Sie eine "
                 "Kategorie oder tippen einen Teil des Titels ein; jedes Beispiel öffnet sich "
                 "im 3D-Fenster schon laufend, mit entwickeltem Muster):")},
    {BEISPIELE, nullptr},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "<b>Bild speichern ...:</b> schreibt das Bild des Entwurfs als PNG-Datei, etwa "
                 "für ein Arbeitsblatt.")},
    {ABSCHNITT, QT_TRANSLATE_NOOP("THilfetext", "Das Simulationsfenster (3D)")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Kamera:</b> Fahren Sie mit gedrückter linker Maustaste über das Bild, um "
                "die Kamera um die Wanne zu schwenken und zu neigen. Mit gedrückter rechter "
                "Maustaste wandert die Kamera in gleichem Abstand um die Wannenmitte. Das "
                "Mausrad fährt die Kamera näher heran oder weiter weg, bei gedrückter linker "
                "Maustaste zehnmal so schnell.")},
    {PUNKT, QT_TRANSLATE_NOOP("THilfetext",
                              "<b>Start / Stop</b> setzt die Simulation in Gang oder hält sie an, "
                              "<b>Reset</b> glättet das Wasser und setzt die Zeit auf 0.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Zum Entwurfsfenster</b> holt das Hauptfenster nach vorn, ohne die "
                "Simulation anzuhalten &ndash; so sehen Sie Änderungen am Entwurf sofort in "
                "3D. Wer das 3D-Fenster schließt, hält die Simulation an; beim nächsten Öffnen "
                "setzt <b>Start</b> sie fort.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Zeitraffer</b> zeigt nur jeden 20. Rechenschritt; die Wellen laufen dann "
                "sichtbar schneller. <b>Regen</b> lässt etwa alle 30 Schritte einen Tropfen in "
                "die Wanne fallen. <b>Kamerafahrt</b> lässt die Kamera selbständig um die "
                "Wanne fliegen.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "Die angezeigte Zeit ist die <b>simulierte</b> Zeit: jeder Rechenschritt ist "
                "&bdquo;Delta t&ldquo; lang. Sie ist nicht an die wirkliche Zeit gebunden; wie "
                "schnell die Wellen laufen, hängt von der Rechenleistung des Computers und der "
                "Größe der Wanne ab.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Kamerapositionen:</b> &bdquo;Neu...&ldquo; merkt sich die aktuelle Kamera- "
                "und Lichtposition, ein Klick auf einen Eintrag der Liste stellt sie wieder "
                "her, &bdquo;Löschen&ldquo; entfernt den ausgewählten Eintrag. Die Positionen "
                "werden mit dem Szenario gespeichert.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Farbe:</b> &bdquo;blau&ldquo; einfarbig, &bdquo;Auslenkung&ldquo; (Berge "
                "rot, Täler grün) oder &bdquo;Amplitude&ldquo;. Der Schieberegler unter der "
                "Farbskala stellt ein, bei welcher Stärke die Farben ihren vollen Wert "
                "erreichen. Bei exakter Berechnung fallen die Auslenkungsfarben schwächer aus.")},
    {PUNKT,
     QT_TRANSLATE_NOOP("THilfetext",
                       "<b>z&nbsp;-&nbsp;Koordinate:</b> die Höhe der Oberfläche ist 0 (flach, nur "
                       "Farben), die Auslenkung oder die Amplitude.")},
    {PUNKT, QT_TRANSLATE_NOOP("THilfetext",
                              "<b>Box</b> zeigt oder verbirgt den grünen Würfel um die Szene.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Messpunkte ...</b> zeigt in einem eigenen Fenster die Auslenkung an jedem "
                "Beobachtungspunkt während der letzten 20 Sekunden simulierter Zeit und das "
                "augenblickliche Profil jedes Schnitts. Die Kurven stehen still, solange die "
                "Simulation angehalten ist. Vor einem Doppelspalt sieht man so die Schwingung "
                "mit der Periodendauer 1/Frequenz; in einem Minimum bleibt die Kurve fast "
                "flach. Die Auslenkung steht in derselben Einheit wie die Amplitude der "
                "Erreger; die Achsen wachsen nur mit, damit ein Profil ablesbar stehen bleibt. "
                "Das Fenster öffnet sich neben dem 3D-Fenster oder an einem Bildschirmrand, "
                "nie über der Mitte des Bildes.")},
    {PUNKT, QT_TRANSLATE_NOOP(
                "THilfetext",
                "<b>Bild speichern ...</b> schreibt das 3D-Bild in der Größe des Fensters als "
                "PNG-Datei.")},
    {ABSCHNITT,
     QT_TRANSLATE_NOOP("THilfetext", "Eindimensionale Wellen (Überlagerung, Reflexion)")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "Die zweite Registerkarte zeigt Wellen auf einer Reihe von Punkten: entweder "
                 "zwei Wellen (gelb und blau) und ihre Summe (rot), oder eine Welle, die an "
                 "einem festen oder freien Ende reflektiert wird. Am festen Ende wird die Welle "
                 "mit Phasensprung reflektiert, dort bleibt der letzte Punkt in Ruhe; am freien "
                 "Ende ohne Phasensprung, dort schwingt er mit doppelter Amplitude. "
                 "Wellenlänge, Amplitude, Richtung, Wellenform (Sinus oder Pulse), "
                 "Phasengeschwindigkeit und Punktzahl werden mit der Eingabetaste übernommen. "
                 "Die Punkte schwingen quer (Transversalwellen) oder längs "
                 "(Longitudinalwellen). &bdquo;Start&ldquo; lässt die Wellen laufen, die "
                 "Pfeilknöpfe gehen einen oder zehn Zeitschritte vor oder zurück, "
                 "&bdquo;Reset&ldquo; beginnt bei t&nbsp;=&nbsp;0. Ein Mausklick in das Bild "
                 "setzt ein Fadenkreuz, mit dem sich Stellen vergleichen lassen.")},
    {ABSATZ, QT_TRANSLATE_NOOP(
                 "THilfetext",
                 "Die Liste &bdquo;Beispiel:&ldquo; über den Einstellungen enthält fertige "
                 "Vorführungen. Ein gewähltes Beispiel übernimmt seine Einstellungen, beginnt "
                 "bei t&nbsp;=&nbsp;0, läuft sofort los und zeigt in einem Satz, was es zeigt. "
                 "Ändert man danach eine Einstellung, von der dieser Satz abhängt (Delta&nbsp;t "
                 "und die Art der Bewegung gehören nicht dazu), steht die Liste wieder auf "
                 "&bdquo;eigene Einstellungen&ldquo;.")},
    {UEBERLAGERUNGSBEISPIELE, nullptr},
};

// Looks up a table text in the context the table was marked with. Qt returns the source text
// unchanged when no translation is installed, so the German text is the fallback.
QString Uebersetzt(const char* text) {
    return QCoreApplication::translate("THilfetext", text);
}

// Catalogue titles and category names are std::string and are looked up under the context
// "Beispielkatalog" rather than "THilfetext". c_str() hands the bytes to Qt, which reads the
// source text as UTF-8.
QString Katalogtext(const std::string& text) {
    return QCoreApplication::translate("Beispielkatalog", text.c_str());
}

// Writes one <li> per category, in the order Beispielkategorien() gives. Each <li> holds that
// category's titles in catalogue order, joined by "; " and closed by a period. Example: categories
// A and B, with examples (A, t1), (B, t2), (A, t3), give "<b>A:</b> t1; t3." and then "<b>B:</b>
// t2.". Each category scans the whole catalogue once.
QString BeispielListe() {
    QString html;
    for (const std::string& kategorie : Beispielkategorien()) {
        QString titel;
        for (const TBeispiel& b : Beispielkatalog()) {
            if (b.kategorie != kategorie) continue;
            // Puts the separator before every title except the first of its category.
            if (!titel.isEmpty()) titel += QStringLiteral("; ");
            // Catalogue text is plain text, not HTML like the table, so it is escaped before it
            // goes into the markup.
            titel += Katalogtext(b.titel).toHtmlEscaped();
        }
        // The two-argument arg() fills %1 and %2 in a single pass, so a percent sign inside a
        // translated name is never taken as a placeholder. Html() supplies the enclosing <ul>.
        html += QStringLiteral("<li><b>%1:</b> %2.</li>\n")
                    .arg(Katalogtext(kategorie).toHtmlEscaped(), titel);
    }
    return html;
}

// Writes one <li> per superposition demonstration, with its title in bold and its statement. Both
// are escaped as plain text, and no period is added, unlike BeispielListe().
QString UeberlagerungsListe() {
    QString html;
    for (const TUeberlagerungsBeispiel& b : UeberlagerungsBeispiele())
        html += QStringLiteral("<li><b>%1:</b> %2</li>\n")
                    .arg(b.TitelText().toHtmlEscaped(), b.AussageText().toHtmlEscaped());
    return html;
}

} // namespace

// The text is built anew on each call, so it follows the translators installed at that moment.
QString THilfetext::Html() {
    // The style on the body sets a font fallback list and the size for the whole text; the
    // headings and lists inherit it.
    QString html = QStringLiteral(
        "<html><body style=\"font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif; "
        "font-size: 10pt;\">\n");
    // True while a <ul> is open.
    bool liste = false;
    for (const TEintrag& e : TEXT) {
        // The marker kinds count as list items because their functions emit bare <li> elements,
        // which need an enclosing <ul>.
        const bool punkt = e.art == PUNKT || e.art == BEISPIELE || e.art == UEBERLAGERUNGSBEISPIELE;
        // Opens a list on the change from a non-list entry to a list entry and closes it on the
        // change back. Example: ABSATZ, PUNKT, PUNKT, ABSATZ gives <p>, <ul>, <li>, <li>, </ul>,
        // <p>. Two list runs separated only by a heading each get their own <ul>.
        if (punkt && !liste) html += QStringLiteral("<ul>\n");
        if (!punkt && liste) html += QStringLiteral("</ul>\n");
        liste = punkt;
        switch (e.art) {
        case TITEL:
            // The translated text goes in unescaped, because the table holds markup such as <b>
            // and entities such as &ndash; that must stay active.
            html += QStringLiteral("<h2>%1</h2>\n").arg(Uebersetzt(e.text));
            break;
        case ABSCHNITT:
            html += QStringLiteral("<h3>%1</h3>\n").arg(Uebersetzt(e.text));
            break;
        case ABSATZ:
            html += QStringLiteral("<p>%1</p>\n").arg(Uebersetzt(e.text));
            break;
        case PUNKT:
            html += QStringLiteral("<li>%1</li>\n").arg(Uebersetzt(e.text));
            break;
        // e.text is nullptr for this kind and is not used; the list is generated from the
        // catalogue.
        case BEISPIELE:
            html += BeispielListe();
            break;
        case UEBERLAGERUNGSBEISPIELE:
            html += UeberlagerungsListe();
            break;
        }
    }
    // Closes the list left open when the table ends on a list-kind entry, as it does with
    // UEBERLAGERUNGSBEISPIELE.
    if (liste) html += QStringLiteral("</ul>\n");
    return html + QStringLiteral("</body></html>");
}
