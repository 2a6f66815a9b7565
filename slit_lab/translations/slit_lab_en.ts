<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Beispielversuche</name>
    <message>
        <source>Stahlkugeln am Doppelspalt</source>
        <translation>Steel balls at the double slit</translation>
    </message>
    <message>
        <source>Stahlkugeln fliegen geradeaus: hinter jedem Spalt ein breiter Streifen, dazwischen wenig, keine Interferenz.</source>
        <translation>Steel balls fly straight on: a broad band behind each slit, little in between, no interference.</translation>
    </message>
    <message>
        <source>Farbspray an einem Spalt</source>
        <translation>Paint spray at one slit</translation>
    </message>
    <message>
        <source>Farbtröpfchen durch einen Spalt: ein scharf begrenzter Streifen genau hinter dem offenen Spalt, wie ein Schatten.</source>
        <translation>Paint droplets through one slit: a sharply bounded band right behind the open slit, like a shadow.</translation>
    </message>
    <message>
        <source>Elektronen bauen das Muster auf</source>
        <translation>Electrons build up the pattern</translation>
    </message>
    <message>
        <source>Jedes Elektron landet an einem zufälligen Ort, doch aus 3000 Treffern entstehen Interferenzstreifen; die Quelle feuert weiter.</source>
        <translation>Each electron lands at a random place, yet 3000 hits form interference fringes; the source keeps firing.</translation>
    </message>
    <message>
        <source>Welcher Weg? Lampe aus</source>
        <translation>Which path? Lamp off</translation>
    </message>
    <message>
        <source>Ohne Licht an den Spalten weiß niemand, durch welchen Spalt ein Elektron ging: die Streifen sind deutlich.</source>
        <translation>Without light at the slits nobody knows which slit an electron passed: the fringes are clear.</translation>
    </message>
    <message>
        <source>Welcher Weg? Lampe an</source>
        <translation>Which path? Lamp on</translation>
    </message>
    <message>
        <source>Violettes Licht (400 nm) verrät bei jedem Elektron den Spalt: die Streifen verschwinden, es bleiben zwei Einzelspaltmuster.</source>
        <translation>Violet light (400 nm) reveals the slit of every electron: the fringes vanish, two single-slit patterns remain.</translation>
    </message>
    <message>
        <source>Welcher Weg? Lampe halb</source>
        <translation>Which path? Lamp at half</translation>
    </message>
    <message>
        <source>Bei 50 % Lampenintensität wird nur jedes zweite Elektron gesehen: die Streifen bleiben, aber blasser.</source>
        <translation>At 50 % lamp intensity only every second electron is seen: the fringes stay, but paler.</translation>
    </message>
    <message>
        <source>Lampe mit rotem Licht</source>
        <translation>Lamp with red light</translation>
    </message>
    <message>
        <source>Rotes Licht (780 nm) ist zu langwellig, um Spalte 300 nm nebeneinander zu trennen: trotz Lampe bleiben die Streifen.</source>
        <translation>Red light (780 nm) has too long a wavelength to tell apart slits 300 nm apart: the fringes stay despite the lamp.</translation>
    </message>
    <message>
        <source>Einzelspalt statt Doppelspalt</source>
        <translation>Single slit instead of double slit</translation>
    </message>
    <message>
        <source>Nur Spalt 1 ist offen: ein breites Maximum ohne die engen Streifen; Taste 2 öffnet den zweiten Spalt.</source>
        <translation>Only slit 1 is open: one broad maximum without the narrow fringes; key 2 opens the second slit.</translation>
    </message>
    <message>
        <source>Neutronen am Doppelspalt</source>
        <translation>Neutrons at the double slit</translation>
    </message>
    <message>
        <source>Auch Neutronen, rund 1840-mal schwerer als Elektronen, zeigen Interferenz; ihre Streifen trennt man bei 1000-facher Vergrößerung.</source>
        <translation>Neutrons too, about 1840 times heavier than electrons, show interference; their fringes are resolved at 1000-fold magnification.</translation>
    </message>
    <message>
        <source>Cäsiumatome, 100 000-fach vergrößert</source>
        <translation>Caesium atoms, magnified 100 000-fold</translation>
    </message>
    <message>
        <source>Cäsiumatome sind über 240 000-mal schwerer als Elektronen: ihre Streifen sieht man erst bei 100 000-facher Vergrößerung.</source>
        <translation>Caesium atoms are over 240 000 times heavier than electrons: their fringes only show at 100 000-fold magnification.</translation>
    </message>
    <message>
        <source>Photonen bei geringer Intensität</source>
        <translation>Photons at low intensity</translation>
    </message>
    <message>
        <source>So schwaches Licht, dass die Photonen einzeln ankommen: jedes trifft an einem Punkt, zusammen ergeben sie Streifen.</source>
        <translation>Light so weak that the photons arrive one by one: each hits at one point, together they form fringes.</translation>
    </message>
</context>
<context>
    <name>TAssipanel</name>
    <message>
        <source>Wendrik</source>
        <translation>Wendrik</translation>
    </message>
    <message>
        <source>Der Assistent des Lehrgangs.</source>
        <translation>The assistant of the course.</translation>
    </message>
    <message>
        <source>Wendriks linkes Auge</source>
        <translation>Wendrik's left eye</translation>
    </message>
    <message>
        <source>Es blickt zum Mauszeiger.</source>
        <translation>It looks towards the mouse pointer.</translation>
    </message>
    <message>
        <source>Wendriks rechtes Auge</source>
        <translation>Wendrik's right eye</translation>
    </message>
    <message>
        <source>Wendriks linke Pupille</source>
        <translation>Wendrik's left pupil</translation>
    </message>
    <message>
        <source>Sie folgt dem Mauszeiger.</source>
        <translation>It follows the mouse pointer.</translation>
    </message>
    <message>
        <source>Wendriks rechte Pupille</source>
        <translation>Wendrik's right pupil</translation>
    </message>
    <message>
        <source>Wendriks Mund</source>
        <translation>Wendrik's mouth</translation>
    </message>
    <message>
        <source>Er bewegt sich, während Wendrik spricht.</source>
        <translation>It moves while Wendrik speaks.</translation>
    </message>
    <message>
        <source>Sprechblase</source>
        <translation>Speech bubble</translation>
    </message>
    <message>
        <source>Darin steht, was Wendrik sagt.</source>
        <translation>It holds what Wendrik says.</translation>
    </message>
    <message>
        <source>Wendriks Text</source>
        <translation>Wendrik's text</translation>
    </message>
    <message>
        <source>Was Wendrik gerade sagt.</source>
        <translation>What Wendrik is saying.</translation>
    </message>
</context>
<context>
    <name>TBeispielmenue</name>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>&amp;Beispiele ...</source>
        <translation>&amp;Examples ...</translation>
    </message>
    <message>
        <source>Der Ordner der Beispiele fehlt beim Programm.</source>
        <translation>The program&apos;s examples folder is missing.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ fehlt.</source>
        <translation>The file “%1” is missing.</translation>
    </message>
    <message>
        <source>Das Beispiel „%1“ kann nicht geöffnet werden: %2</source>
        <translation>The example “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Im Menü »Datei« unter »Beispiele« stehen fertige Versuche, jeder mit seinen Treffern. Ein Beispiel wird wie eine Vorlage geöffnet: »Speichern« fragt nach einem eigenen Namen.</source>
        <translation>The menu “File” holds ready-made experiments under “Examples”, each with its hits. An example opens like a template: “Save” asks for a name of your own.</translation>
    </message>
</context>
<context>
    <name>TFormFeinheiten</name>
    <message>
        <source>Demonstration zur Wirkungsweise von d3_nach_d2</source>
        <translation>Demonstration of how d3_nach_d2 works</translation>
    </message>
    <message>
        <source>d0 (Tiefe):</source>
        <translation>d0 (depth):</translation>
    </message>
    <message>
        <source>d (Zoom):</source>
        <translation>d (zoom):</translation>
    </message>
    <message>
        <source>Skizze der Abstände</source>
        <translation>Sketch of the distances</translation>
    </message>
    <message>
        <source>Das Auge steht im Abstand d0 vor der Bildebene, der Ursprung der Szene liegt um d dahinter.</source>
        <translation>The eye is at the distance d0 in front of the picture plane; the origin of the scene lies d behind it.</translation>
    </message>
</context>
<context>
    <name>TFormSchirm</name>
    <message>
        <source>Automatisches Löschen an/aus</source>
        <translation>Automatic clearing on/off</translation>
    </message>
    <message>
        <source>Streifen %1 belichten</source>
        <translation>Expose strip %1</translation>
    </message>
    <message>
        <source>Streifen %1 löschen</source>
        <translation>Clear strip %1</translation>
    </message>
</context>
<context>
    <name>TZarvoneltik</name>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Ein Klick auf ein Feld öffnet das Bedienfenster seines Bauteils.</source>
        <translation>A click on a field opens the panel of its component.</translation>
    </message>
    <message>
        <source>Laborbild</source>
        <translation>Laboratory picture</translation>
    </message>
    <message>
        <source>Die optische Bank in Perspektive: Quelle, Blende mit zwei Spalten, Lampe und Beobachtungsschirm mit den Treffern. Ein Klick auf ein Bauteil öffnet oder schließt sein Bedienfenster, ein Klick auf einen Schalter schaltet Quelle oder Lampe.</source>
        <translation>The optical bench in perspective: source, aperture with two slits, lamp and observation screen with the hits. A click on a component opens or closes its panel, a click on a switch turns the source or the lamp on or off.</translation>
    </message>
    <message>
        <source>Die vier Ecken wählen die Ansichten %1, %2, %3 und %4; das Pfeilkreuz dreht die Bank, solange die Maustaste gedrückt bleibt.</source>
        <translation>The four corners choose the views %1, %2, %3 and %4; the cross of arrows turns the bench while the mouse button is held.</translation>
    </message>
    <message>
        <source>optische Bank</source>
        <translation>optical bench</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Blende mit Zarvoneltik</source>
        <translation>aperture with double slit</translation>
    </message>
    <message>
        <source>Lampe zur Spaltbeleuchtung</source>
        <translation>lamp lighting the slits</translation>
    </message>
    <message>
        <source>Beobachtungsschirm</source>
        <translation>observation screen</translation>
    </message>
    <message>
        <source>Schalter für Quelle</source>
        <translation>switch of the source</translation>
    </message>
    <message>
        <source>Schalter für Lampe</source>
        <translation>switch of the lamp</translation>
    </message>
    <message>
        <source>Zarvoneltikdatei (*.zmk)</source>
        <translation>Zarvoneltik file (*.zmk)</translation>
    </message>
    <message>
        <source>Zarvoneltikdateien (*.zmk)</source>
        <translation>Zarvoneltik files (*.zmk)</translation>
    </message>
</context>
</TS>
