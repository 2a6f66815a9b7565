// The course chapter "Eigenschaften von Quantenobjekten" (chapter 10, pages 201..253; there are
// no pages 224 and 243..245, the driver skips them). It gathers what the laboratory shows about
// quantum objects, one property at a time, each checked on the bench:
//   single hits (202..206): electrons of 100 keV at slits of 100 nm width and 600 nm distance,
//     zoom 10000; each electron leaves one dot, never a smear;
//   randomness (207..209): identically prepared electrons land at unpredictable places;
//   the distribution (210..220): many hits build a stable pattern that comes back after a reset;
//     the evaluation's columns follow the theory curve |psi|^2; the fringes lie
//     lambda * L / d = 3.9 pm * 3 m / 600 nm = 19 µm apart (39 bins of 0.5 µm at zoom 10000);
//   one slit against two (221..238): photos 1..3 of both slits, slit 1 alone and slit 2 alone.
//     A single slit of 100 nm spreads the electrons over the whole screen (its first zeros lie
//     at +-116 µm, beyond the visible +-98 µm), while with both slits the places between the
//     fringes stay almost empty: there a second open path lowers the count;
//   duality (239..251): red photons of 2 eV (620 nm) at 100 µm / 500 µm, zoom 100, fringes
//     3.7 mm apart; helium atoms of 20 meV (102 pm) at 1 µm / 8 µm, zoom 10000, fringes 38 µm
//     apart;
//   the summary and the way on to chapter 11 (252, 253).
// The chapter starts from a reset experiment (page 201), so a walk from the previous chapter
// and the menu entry see the same screen, without old photos in the archive.
// Every page that collects hits sets SollLeer = false: the experiment makes "Löschen" pending
// for every early hit while that target is set.

#include "course/Kurs.h"
#include "course/Seitenbausteine.h"
#include "model/Laboraufbau.h"

#include <cstdint>

namespace {

// Each helper sets a page's task, says the page's text (which empties the bubble) and only then
// checks the task, so that "das paßt ja schon" stands under the text.

// A double slit for one particle type: type, energy (in the type's unit), slit width and
// distance (in the aperture's unit for that type), zoom; both slits open, auto clear on, the
// screen showing hits as dots. The source, aperture and screen windows may be opened.
struct TAufbau {
    uint8_t typ;
    int32_t energie, breite, abstand, zoom;
};

// The electrons' slit distance is not below 600 nm, the default width that choosing electrons
// gives a width outside their range (a proton width of 50 µm), when the distance is raised to
// that width; with this target neither scroll bar has to wait for the other.
constexpr TAufbau Elektronen{3, 100, 100, 600, 10000}; // 3.9 pm, fringes 19 µm apart
constexpr TAufbau Photonen{2, 2, 100, 500, 100};       // 620 nm, fringes 3.7 mm apart
constexpr TAufbau Heliumatome{7, 20, 1, 8, 10000};     // 102 pm, fringes 38 µm apart

void Aufbau_einstellen(TKurs& k, const TAufbau& a, const char* text) {
    k.Aufgabe({aBedienfensterQuelle_frei, aBedienfensterBlende_frei, aBedienfensterSchirm_frei},
              {aTeiltyp, aEnergie, aSpalt1, aSpalt2, aSpaltbreite, aSpaltabstand, aZoomfaktor,
               aLampeSchalter, aAutoloeschen, aSchirmauswertung});
    TSollwerte& s = k.Soll();
    s.SollTeiltyp = a.typ;
    s.SollEnergie = a.energie;
    s.SollSpalt1 = s.SollSpalt2 = true;
    s.SollSpaltbreite = a.breite;
    s.SollSpaltabstand = a.abstand;
    s.SollZoom = a.zoom;
    s.SollLampeAn = false;
    s.SollAutoloeschen = true;
    s.SollAuswertung = false;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

// A question answered right or wrong: a confirmation or a short correction, then on.
void Antwort_geben(TKurs& k, bool richtig_ist_ja, const char* richtig, const char* falsch) {
    k.Sagen(k.Antwort() == richtig_ist_ja ? richtig : falsch);
}

constexpr TKursseite Seiten[] = {
    // --------------------------------------------------------------- the set-up, single hits
    {201,
     [](TKurs& k) {
         // Old photos, hits and display switches of earlier chapters go.
         k.Alles_zuruecksetzen();
         k.Soll().SollLeer = false;
         k.Sagen("#d Photonen, Elektronen, Neutronen und Atome bilden am Doppelspalt Streifen. "
                 "In diesem Kapitel fassen wir zusammen, was solche Quantenobjekte ausmacht, "
                 "und prüfen jede Eigenschaft im Labor nach. Ich habe den Schirm dafür "
                 "geleert. #9 ");
     }},
    {202,
     [](TKurs& k) {
         Aufbau_einstellen(k, Elektronen,
                           "#d Wir beginnen mit Elektronen. Bitte stellen Sie ein: 100 keV, beide "
                           "Spalte offen, Spaltbreite 100 nm, Spaltabstand 600 nm, Zoom "
                           "10.000 x und die Auswertung aus. Die Lampe bleibt aus. #9 ");
     }},
    {203,
     [](TKurs& k) {
         Treffer_sammeln(k, 10,
                         "#d Schalten Sie die Quelle ein und schauen Sie genau auf den Schirm: "
                         "Wie kommen die ersten Elektronen an? Nach zehn Treffern halte ich die "
                         "Quelle an. #9 ");
     }},
    {204,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Sagen("#d Jedes Elektron hat genau einen kleinen Punkt hinterlassen, an einer "
                 "einzigen Stelle. Nie verteilt sich ein Elektron als schwacher Fleck über den "
                 "Schirm, nie kommt ein halbes an: Es wird immer als Ganzes nachgewiesen. #9 ");
     }},
    {205,
     [](TKurs& k) {
         k.Fragen("#d Stellen Sie sich vor, es ist immer nur ein einziges Elektron unterwegs. "
                  "#u #u Könnte dieses eine Elektron auf dem Schirm an zwei Stellen zugleich "
                  "einen Punkt erzeugen?");
     }},
    {206,
     [](TKurs& k) {
         Antwort_geben(k, false,
                       "#d Richtig. Ein Elektron wird immer an genau einer Stelle nachgewiesen, "
                       "als Ganzes. Das gilt für alle Quantenobjekte. #9 ",
                       "#d Das geschieht nie. Jeder Nachweis findet an genau einer Stelle "
                       "statt; ein Elektron lässt sich nicht auf zwei Punkte aufteilen. Zwei "
                       "Punkte stammen immer von zwei Elektronen. #9 ");
     }},

    // --------------------------------------------------------------- randomness
    {207,
     [](TKurs& k) {
         Treffer_sammeln(k, 50,
                         "#d Nun zum Zufall. Alle Elektronen verlassen die Quelle mit derselben "
                         "Energie, und am Aufbau ändert sich nichts. Schalten Sie die Quelle "
                         "wieder ein und achten Sie darauf, wo die Punkte erscheinen. Ich melde "
                         "mich nach 50 Treffern. #9 ");
     }},
    {208,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Fragen("#d Die Quelle ruht. Alle Elektronen wurden genau gleich vorbereitet. #u #u "
                  "Können Sie trotzdem vorhersagen, an welcher Stelle das nächste Elektron "
                  "auftreffen wird?");
     }},
    {209,
     [](TKurs& k) {
         Antwort_geben(k, false,
                       "#d Richtig. Wo ein einzelnes Quantenobjekt ankommt, ist zufällig. Das "
                       "liegt nicht an ungenauen Geräten: Auch bei völlig gleicher Vorbereitung "
                       "sagt die Quantenphysik nur Wahrscheinlichkeiten voraus, keinen "
                       "Auftreffort. #9 ",
                       "#d Leider nicht. Selbst bei völlig gleicher Vorbereitung ist der "
                       "Auftreffort eines einzelnen Elektrons zufällig. Die Quantenphysik sagt "
                       "nur, mit welcher Wahrscheinlichkeit es an einer Stelle ankommt. #9 ");
     }},

    // --------------------------------------------------------------- the distribution
    {210,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Vorhersagen lässt sich dagegen die Verteilung vieler Treffer. "
                         "Schalten Sie die Quelle ein und warten Sie 2000 Treffer ab; mit "
                         "gedrückter Taste »S« geht es schneller. Achten Sie darauf, wie aus "
                         "den Punkten ein Muster wächst. #9 ");
     }},
    {211,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Sagen("#d Aus lauter zufälligen Einzeltreffern ist ein regelmäßiges Muster "
                 "entstanden: Streifen, in denen sich die Treffer drängen, und Lücken "
                 "dazwischen, in die kaum ein Elektron gelangt. So sieht die Interferenz von "
                 "Wellen aus. #9 ");
     }},
    {212,
     [](TKurs& k) {
         k.Fragen("#d Angenommen, wir löschen den Schirm und wiederholen den Versuch mit 2000 "
                  "neuen Elektronen. #u #u Entsteht dann wieder dasselbe Streifenmuster?");
     }},
    {213,
     [](TKurs& k) {
         Antwort_geben(k, true,
                       "#d Richtig: Die Verteilung ist bei jeder Wiederholung dieselbe, nur die "
                       "einzelnen Punkte liegen anders. Prüfen wir es nach. #9 ",
                       "#d Doch! Die einzelnen Punkte liegen zwar jedes Mal anders, die "
                       "Verteilung vieler Treffer ist aber stets dieselbe. Prüfen wir es "
                       "nach. #9 ");
     }},
    {214,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Aufgabe({aBedienfensterSchirm_frei}, {aLoeschen});
         k.Soll().SollLeer = true;
         k.Sagen("#d Drücken Sie bitte im Bedienfenster Schirm auf »Reset« oder die Taste "
                 "»R«, um alle Treffer zu löschen. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {215,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Schalten Sie die Quelle wieder ein und sammeln Sie erneut 2000 "
                         "Treffer. Vergleichen Sie das entstehende Muster mit dem ersten. #9 ");
     }},
    {216,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Sagen("#d Wieder dieselben Streifen an denselben Stellen! Der einzelne Treffer ist "
                 "zufällig, die Verteilung vieler Treffer aber ist fest und vorhersagbar: Sie "
                 "gibt an, mit welcher Wahrscheinlichkeit ein Elektron an einer Stelle "
                 "landet. #9 ");
     }},
    {217,
     [](TKurs& k) {
         Schirmschalter(k, aSchirmauswertung, true,
                        "#d Machen wir die Verteilung sichtbar. Schalten Sie im Bedienfenster "
                        "Schirm die »Auswertung« ein: Sie zählt die Treffer an jeder Stelle und "
                        "zeigt die Anzahlen als rote Säulen. #9 ");
     }},
    {218,
     [](TKurs& k) {
         Schirmschalter(k, aTheoVerlauf, true,
                        "#d Schalten Sie nun den »theo. Verlauf« ein. Die Linie ist die "
                        "Vorhersage der Quantenphysik, berechnet aus der Wellenfunktion ψ: Die "
                        "Wahrscheinlichkeit, das Elektron an einer Stelle zu finden, ist "
                        "proportional zu |ψ|². #9 ");
     }},
    {219,
     [](TKurs& k) {
         k.Sagen("#d Säulen und Linie stimmen gut überein. Wo |ψ|² groß ist, stehen hohe "
                 "Säulen; wo |ψ|² null ist, kommt kein Elektron an. Je mehr Treffer Sie "
                 "sammeln, desto genauer folgen die Säulen der Linie. #9 ");
     }},
    {220,
     [](TKurs& k) {
         k.Sagen("#d Benachbarte Streifen liegen knapp 20 µm auseinander. Das ist λ · L / d "
                 "mit der Wellenlänge λ = 4 pm, dem Abstand L = 3 m von der Blende zum Schirm "
                 "und dem Spaltabstand d = 600 nm. Mit gedrückter Maustaste auf dem Schirm "
                 "können Sie nachmessen. #9 ");
     }},

    // --------------------------------------------------------------- one slit, two slits
    {221,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei}, {aSchirmauswertung, aTheoVerlauf});
         k.Soll().SollAuswertung = false;
         k.Soll().SollTheorie = false;
         k.Sagen("#d Nun vergleichen wir zwei offene Spalte mit einem, mit Hilfe des "
                 "Fotoarchivs. Dafür brauchen wir die Treffer wieder als Punkte: Schalten Sie "
                 "bitte die Auswertung und den theo. Verlauf aus. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {222,
     [](TKurs& k) {
         Foto_machen(k, 1,
                     "#d Belichten Sie Streifen 1 mit dem oberen linken Knopf im Fotoarchiv. "
                     "Foto 1 hält so die Verteilung mit zwei offenen Spalten fest. #9 ");
     }},
    {223,
     [](TKurs& k) {
         Schirmschalter(k, aFotoarchiv, true,
                        "#d Setzen Sie das Häkchen bei »Fotostreifen«. Die oberen drei Streifen "
                        "zeigen dann die Fotos; den laufenden Versuch sehen Sie im untersten "
                        "Streifen. #9 ");
     }},
    {225,
     [](TKurs& k) {
         Spalte_einstellen(k, true, false,
                           "#d Jetzt soll nur ein Weg offen sein: Schließen Sie im "
                           "Bedienfenster Blende den Spalt 2; Spalt 1 bleibt offen. #9 ");
     }},
    {226,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Schalten Sie die Quelle ein und sammeln Sie 2000 Treffer. Im "
                         "untersten Streifen sehen Sie, wie sich die Elektronen hinter einem "
                         "einzelnen Spalt verteilen. #9 ");
     }},
    {227,
     [](TKurs& k) {
         Foto_machen(k, 2,
                     "#d Die Quelle ruht. Belichten Sie Streifen 2 mit dem mittleren linken "
                     "Knopf: Foto 2 zeigt die Verteilung, wenn nur Spalt 1 offen ist. #9 ");
     }},
    {228,
     [](TKurs& k) {
         Spalte_einstellen(k, false, true,
                           "#d Nun umgekehrt: Öffnen Sie Spalt 2 und schließen Sie Spalt 1. #9 ");
     }},
    {229,
     [](TKurs& k) {
         Treffer_sammeln(k, 2000,
                         "#d Schalten Sie die Quelle ein und warten Sie wieder 2000 Treffer "
                         "ab. #9 ");
     }},
    {230,
     [](TKurs& k) {
         Foto_machen(k, 3,
                     "#d Die Quelle ruht. Belichten Sie Streifen 3 mit dem unteren linken "
                     "Knopf: Foto 3 zeigt die Verteilung hinter Spalt 2 allein. #9 ");
     }},
    {231,
     [](TKurs& k) {
         Schirmschalter(k, aFotolegende, true,
                        "#d Setzen Sie noch das Häkchen bei »Legende«. Das Fenster »Daten zu den "
                        "Fotos« nennt für jedes Foto, welche Spalte offen waren. #9 ");
     }},
    {232,
     [](TKurs& k) {
         k.Sagen("#d Vergleichen Sie Foto 2 und Foto 3: Hinter einem einzelnen Spalt verteilen "
                 "sich die Elektronen breit und ohne Streifen über den Schirm. Die beiden Fotos "
                 "gleichen sich, denn die Spalte liegen nur 600 nm auseinander. #9 ");
     }},
    {233,
     [](TKurs& k) {
         k.Fragen("#d Und nun Foto 1 mit beiden Spalten. #u #u Gibt es Stellen, an denen mit "
                  "zwei offenen Spalten weniger Elektronen ankommen als mit nur einem offenen "
                  "Spalt?");
     }},
    {234,
     [](TKurs& k) {
         Antwort_geben(k, true,
                       "#d Richtig. In den Lücken zwischen den Streifen von Foto 1 landet fast "
                       "kein Elektron, in Foto 2 und 3 aber viele. Ein zweiter offener Weg "
                       "verringert dort die Trefferzahl: destruktive Interferenz. #9 ",
                       "#d Schauen Sie noch einmal hin: In den Lücken zwischen den Streifen von "
                       "Foto 1 liegt fast nichts, in Foto 2 und 3 an denselben Stellen viel. "
                       "Ein zweiter offener Weg verringert dort die Trefferzahl: destruktive "
                       "Interferenz. #9 ");
     }},
    {235,
     [](TKurs& k) {
         k.Sagen("#d Flöge jedes Elektron entweder durch Spalt 1 oder durch Spalt 2, dann wäre "
                 "Foto 1 eine Mischung aus Foto 2 und Foto 3 und hätte keine Lücken. Mit einem "
                 "zweiten Spalt könnten an keiner Stelle weniger Elektronen ankommen. Das "
                 "Experiment zeigt das Gegenteil. #9 ");
     }},
    {236,
     [](TKurs& k) {
         k.Fragen("#d Kann man also sagen, jedes einzelne Elektron sei entweder durch Spalt 1 "
                  "oder durch Spalt 2 geflogen?");
     }},
    {237,
     [](TKurs& k) {
         Antwort_geben(k, false,
                       "#d Richtig. Solange niemand nachsieht, hat das Elektron keinen "
                       "bestimmten Weg. Zur Wahrscheinlichkeit jedes Treffers tragen beide Spalte "
                       "bei. #9 ",
                       "#d Das widerspricht dem Versuch: Mit einem festen Weg gäbe es die Lücken "
                       "in Foto 1 nicht. Solange niemand nachsieht, hat das Elektron keinen "
                       "bestimmten Weg; beide Spalte tragen gemeinsam zum Muster bei. #9 ");
     }},
    {238,
     [](TKurs& k) {
         k.Sagen("#d In der Theorie heißt das: Mit beiden Spalten addieren sich zuerst die "
                 "Anteile der Wellenfunktion ψ von Spalt 1 und von Spalt 2, erst dann wird "
                 "quadriert. Hätte jedes Elektron einen festen Weg, addierten sich die "
                 "Wahrscheinlichkeiten. Der Unterschied erzeugt die Lücken. #9 ");
     }},

    // --------------------------------------------------------------- wave and particle
    {239,
     [](TKurs& k) {
         k.Sagen("#d Jedes Elektron kommt als Ganzes an einem Punkt an, wie ein Teilchen. Die "
                 "Verteilung vieler Elektronen zeigt Interferenz, wie eine Welle. Beides gehört "
                 "zusammen: Man spricht vom Welle-Teilchen-Dualismus. Ob er auch für andere "
                 "Quantenobjekte gilt, prüfen wir jetzt. #9 ");
     }},
    {240,
     [](TKurs& k) {
         k.Aufgabe({aBedienfensterSchirm_frei, aBedienfensterBlende_frei},
                   {aSpalt1, aSpalt2, aFotoarchiv});
         TSollwerte& s = k.Soll();
         s.SollSpalt1 = s.SollSpalt2 = true;
         s.SollFotoarchiv = false;
         k.Sagen("#d Dafür brauchen wir wieder den ganzen Schirm und den Doppelspalt: Nehmen "
                 "Sie das Häkchen bei »Fotostreifen« heraus und öffnen Sie beide Spalte. #9 ");
         k.Aufgabe_pruefen(false);
     }},
    {241,
     [](TKurs& k) {
         Aufbau_einstellen(k, Photonen,
                           "#d Zuerst Licht. Stellen Sie bitte ein: Teilchentyp »Photonen«, "
                           "Energie 2 eV, Spaltbreite 100 µm, Spaltabstand 500 µm und Zoom "
                           "100 x. Photonen von 2 eV sind rotes Licht der Wellenlänge "
                           "620 nm. #9 ");
     }},
    {242,
     [](TKurs& k) {
         Treffer_sammeln(k, 1000,
                         "#d Schalten Sie die Quelle ein. Auch Licht kommt Photon für Photon an: "
                         "Jedes hinterlässt einen einzelnen Punkt an einer zufälligen Stelle. "
                         "Ich melde mich nach 1000 Treffern. #9 ");
     }},
    {246,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Sagen("#d Die Photonen bilden Streifen im Abstand von etwa 3,7 mm, denn λ · L / d = "
                 "620 nm · 3 m / 500 µm. Es ist dasselbe Bild wie bei den Elektronen, nur in "
                 "einem anderen Maßstab. #9 ");
     }},
    {247,
     [](TKurs& k) {
         Aufbau_einstellen(k, Heliumatome,
                           "#d Nun ganze Atome: Teilchentyp »He-Atome«, Energie 20 meV, "
                           "Spaltbreite 1 µm, Spaltabstand 8 µm und Zoom 10.000 x. Mit einem "
                           "ähnlichen Doppelspalt gelang 1991 der erste Doppelspaltversuch mit "
                           "Heliumatomen. #9 ");
     }},
    {248,
     [](TKurs& k) {
         Treffer_sammeln(k, 1000,
                         "#d Schalten Sie die Quelle ein. Ein Heliumatom ist etwa 7300-mal so "
                         "schwer wie ein Elektron. Zeigt es trotzdem Interferenz? Ich melde mich "
                         "nach 1000 Treffern. #9 ");
     }},
    {249,
     [](TKurs& k) {
         k.Quelle_ausschalten();
         k.Sagen("#d Ja: Auch Heliumatome landen einzeln und zufällig, und viele bilden "
                 "Streifen, hier im Abstand von etwa 38 µm. Ihre Wellenlänge λ = h / p beträgt "
                 "bei 20 meV etwa 102 pm. #9 ");
     }},
    {250,
     [](TKurs& k) {
         k.Fragen("#d Verhalten sich Photonen, Elektronen und Atome am Doppelspalt also "
                  "grundsätzlich verschieden?");
     }},
    {251,
     [](TKurs& k) {
         Antwort_geben(k, false,
                       "#d Richtig. Alle werden einzeln an einem Ort nachgewiesen, wo genau, "
                       "ist zufällig, und ihre Verteilung zeigt Interferenz. Verschieden sind "
                       "nur die Wellenlängen und damit die Größe der Muster. #9 ",
                       "#d Nicht grundsätzlich: Photonen, Elektronen und Atome werden einzeln "
                       "nachgewiesen, landen zufällig und bilden Interferenzmuster. Verschieden "
                       "sind nur ihre Wellenlängen und damit die Größe der Muster. #9 ");
     }},

    // --------------------------------------------------------------- summary
    {252,
     [](TKurs& k) {
         k.Sagen("#d Quantenobjekte: #u 1. werden als Ganzes an einem Ort nachgewiesen, #u 2. "
                 "landen dort zufällig, #u 3. bilden in großer Zahl eine feste Verteilung "
                 "|ψ|², #u 4. interferieren; ihr Weg ist nicht festgelegt. #u Das gilt für "
                 "Photonen, Elektronen und Atome. #9 ");
     }},
    {253,
     [](TKurs& k) {
         k.Kapitel_fertig(10);
         k.Springen(271);
         k.Sagen("#d Damit ist dieses Kapitel geschafft. Im nächsten fragen wir: Was geschieht, "
                 "wenn man nachsieht, durch welchen Spalt ein Quantenobjekt fliegt? Dabei hilft "
                 "uns wieder die Lampe. #9 ");
     }},
};

} // namespace

std::span<const TKursseite> Seiten_Quanten_c() {
    return Seiten;
}
