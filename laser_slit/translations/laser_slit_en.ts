<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Anzeigetexte</name>
    <message numerus="yes">
        <source>%1 Teilchen pro Sekunde</source>
        <translation>
            <numerusform>%1 photon per second</numerusform>
            <numerusform>%1 photons per second</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Watt</source>
        <translation>%1 watts</translation>
    </message>
    <message>
        <source>%1 eV pro Sekunde</source>
        <translation>%1 eV per second</translation>
    </message>
    <message>
        <source>Spaltabstand: %1µm</source>
        <translation>Slit separation: %1µm</translation>
    </message>
    <message>
        <source>Spaltbreite: %1µm</source>
        <translation>Slit width: %1µm</translation>
    </message>
    <message>
        <source>Schirmabstand: %1cm</source>
        <translation>Screen distance: %1cm</translation>
    </message>
    <message>
        <source>Wellenlänge: %1nm</source>
        <translation>Wavelength: %1nm</translation>
    </message>
    <message>
        <source>Pixel je cm: %1</source>
        <translation>Pixels/cm: %1</translation>
    </message>
    <message>
        <source>Auf den Schirm treffende Leistung: %1  bzw.  %2  bzw.  %3</source>
        <translation>Power reaching the screen: %1  or  %2  or  %3</translation>
    </message>
    <message>
        <source>100 Pikowatt</source>
        <translation>100 picowatts</translation>
    </message>
    <message>
        <source>10 Nanowatt</source>
        <translation>10 nanowatts</translation>
    </message>
    <message>
        <source>1 Mikrowatt</source>
        <translation>1 microwatt</translation>
    </message>
    <message>
        <source>100 Mikrowatt</source>
        <translation>100 microwatts</translation>
    </message>
    <message>
        <source>10 Milliwatt</source>
        <translation>10 milliwatts</translation>
    </message>
    <message>
        <source>1 Watt</source>
        <translation>1 watt</translation>
    </message>
</context>
<context>
    <name>Bilddatei</name>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Es gibt noch kein Bild.</source>
        <translation>There is no picture yet.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht ein Ordner.</source>
        <translation>There is a folder with this name.</translation>
    </message>
    <message>
        <source>Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter Datenträger).</source>
        <translation>Writing there is not allowed (no write permission, or a read-only medium).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine vorhandene Datei wurde nicht verändert.</source>
        <translation>The file could not be written completely (is the disk full?). An existing file was left unchanged.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved as “%1”.

%2</translation>
    </message>
</context>
<context>
    <name>Druckseite</name>
    <message>
        <source>Frontalansicht des Schirms:</source>
        <translation>Front view of the screen:</translation>
    </message>
</context>
<context>
    <name>Skizze</name>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Doppelspalt</source>
        <translation>Double slit</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Frontalansicht des Schirms:</source>
        <translation>Front view of the screen:</translation>
    </message>
    <message>
        <source>Schirmbild</source>
        <translation>Screen picture</translation>
    </message>
    <message>
        <source>Frontalansicht des Schirms hinter dem Doppelspalt mit der Zentimeterskala darunter: bei hoher Leistung helle und dunkle Interferenzstreifen, bei geringer Leistung einzelne aufleuchtende Photonentreffer; mit &quot;Verteilung einblenden&quot; zusätzlich die Wahrscheinlichkeitsverteilung als gelbe Kurve.</source>
        <translation>Front view of the screen behind the double slit with the centimetre scale below it: bright and dark interference fringes at high power, single photon hits lighting up at low power; with &quot;Show distribution&quot; also the probability distribution as a yellow curve.</translation>
    </message>
    <message>
        <source>Auf den Schirm treffende Leistung:</source>
        <translation>Power reaching the screen:</translation>
    </message>
    <message>
        <source>Intensität verringern</source>
        <translation>Decrease intensity</translation>
    </message>
    <message>
        <source>Intensität erhöhen</source>
        <translation>Increase intensity</translation>
    </message>
    <message>
        <source> verringern      erhöhen</source>
        <translation> decrease        increase</translation>
    </message>
    <message>
        <source>bzw.</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Restlichtverstärkung:</source>
        <translation>Light amplification:</translation>
    </message>
    <message>
        <source>Restlichtverstärkung</source>
        <translation>Light amplification</translation>
    </message>
    <message>
        <source>Verstärkung beibehalten</source>
        <translation>Keep amplification</translation>
    </message>
    <message>
        <source>Laser EIN</source>
        <translation>Laser ON</translation>
    </message>
    <message>
        <source>Bild einfrieren</source>
        <translation>Freeze picture</translation>
    </message>
    <message>
        <source>Schirm drucken</source>
        <translation>Print screen</translation>
    </message>
    <message>
        <source>  Verteilung einblenden</source>
        <translation>  Show distribution</translation>
    </message>
    <message>
        <source>Parameter ändern</source>
        <translation>Change parameters</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Langzeitbelichtung</source>
        <translation>Long exposure</translation>
    </message>
    <message>
        <source>Bild speichern ...</source>
        <translation>Save picture ...</translation>
    </message>
    <message>
        <source>  Trefferverteilung</source>
        <translation>  Hit distribution</translation>
    </message>
    <message>
        <source>Laser AUS</source>
        <translation>Laser OFF</translation>
    </message>
    <message>
        <source>weiter machen</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht angesprochen werden.</source>
        <translation>The printer could not be reached.</translation>
    </message>
    <message>
        <source>Photonen: %1</source>
        <translation>Photons: %1</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Festlegung der Parameter:</source>
        <translation>Setting the parameters:</translation>
    </message>
    <message>
        <source>Skizze des Versuchsaufbaus</source>
        <translation>Sketch of the set-up</translation>
    </message>
    <message>
        <source>Laser, Doppelspalt und Schirm von der Seite mit dem Abstand L des Schirms; darunter der Doppelspalt vergrößert mit der Spaltbreite b und dem Spaltabstand d. Das Licht hat die Wellenlänge λ.</source>
        <translation>Laser, double slit and screen seen from the side with the screen distance L; below, the double slit enlarged with the slit width b and the slit separation d. The light has the wavelength λ.</translation>
    </message>
    <message>
        <source>Wellenlänge des Lichts:</source>
        <translation>Wavelength of light:</translation>
    </message>
    <message>
        <source>Abstand des Schirms:</source>
        <translation>Screen distance:</translation>
    </message>
    <message>
        <source>Abstand des Schirms</source>
        <translation>Screen distance</translation>
    </message>
    <message>
        <source>Spaltabstand:</source>
        <translation>Slit separation:</translation>
    </message>
    <message>
        <source>Spaltabstand</source>
        <translation>Slit separation</translation>
    </message>
    <message>
        <source>Spaltbreite: </source>
        <translation>Slit width: </translation>
    </message>
    <message>
        <source>Spaltbreite</source>
        <translation>Slit width</translation>
    </message>
    <message>
        <source>Maßstab auf dem Schirm:</source>
        <translation>Scale on the screen:</translation>
    </message>
    <message>
        <source>Maßstab auf dem Schirm</source>
        <translation>Scale on the screen</translation>
    </message>
    <message>
        <source>Maßstab etwa 1:1 </source>
        <translation>Scale about 1:1 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellungen:</source>
        <translation>Presets:</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>%1 Pixel pro cm</source>
        <translation>%1 pixels per cm</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Bitte warten. Versuch wird vorbereitet ...</source>
        <translation>Please wait. Preparing the experiment ...</translation>
    </message>
    <message>
        <source>Vorbereitung des Versuchs</source>
        <translation>Preparing the experiment</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Bild: ein Laser beleuchtet einen Doppelspalt</source>
        <translation>Picture: a laser lighting a double slit</translation>
    </message>
    <message>
        <source>Eine Simulation zur</source>
        <translation>A simulation of the</translation>
    </message>
    <message>
        <source>statistischen Deutung</source>
        <translation>statistical interpretation</translation>
    </message>
    <message>
        <source>der Quantentheorie</source>
        <translation>of quantum theory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Dieses Programm veranschaulicht die statistische Deutung der Quantentheorie. Am Beispiel des Doppelspalts, der mit einem Laser beleuchtet wird, zeigt es den Wellen- und den Teilchencharakter der Photonen.</source>
        <translation>This program illustrates the statistical interpretation of quantum theory. Using a double slit lit by a laser, it shows both the wave character and the particle character of photons.</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters sieht man die Frontalansicht des schwarzen Schirms, der hinter dem Doppelspalt steht. Die Skala darunter ist in Zentimetern geteilt. Mit dem Schalter &quot;Laser EIN&quot; wird der Laser eingeschaltet.</source>
        <translation>The upper part of the window shows the front view of the black screen that stands behind the double slit. The scale below it is marked in centimetres. The switch &quot;Laser ON&quot; turns the laser on.</translation>
    </message>
    <message>
        <source>Bei voller Leistung erscheint auf dem Schirm das typische Interferenzmuster aus hellen und dunklen Streifen. Es zeigt den Wellencharakter des Lichts.</source>
        <translation>At full power the screen shows the typical interference pattern of bright and dark fringes. It shows the wave character of light.</translation>
    </message>
    <message>
        <source>Mit dem Knopf &quot;verringern&quot; wird die Intensität des Lichts gesenkt, bei jedem Druck um eine oder mehrere Zehnerpotenzen, bis schließlich nur noch ein Teilchen pro Sekunde auf den Schirm trifft. Mit &quot;erhöhen&quot; geht es wieder zurück bis zur vollen Leistung von einem Watt. Die Leistung wird in Teilchen pro Sekunde, in Watt und in Elektronenvolt pro Sekunde angezeigt.</source>
        <translation>The button &quot;decrease&quot; lowers the intensity of the light by one or more powers of ten at each press, until only one photon per second reaches the screen. &quot;increase&quot; goes back up to the full power of one watt. The power is shown in photons per second, in watts and in electronvolts per second.</translation>
    </message>
    <message>
        <source>Bei geringer Intensität bleibt der Schirm zunächst dunkel. Mit dem Schieberegler &quot;Restlichtverstärkung&quot; werden die einzelnen Photonen sichtbar gemacht. Je geringer die Intensität ist, desto stärker verstärkt dabei jede Stellung des Reglers.</source>
        <translation>At low intensity the screen stays dark at first. The slider &quot;Light amplification&quot; makes the single photons visible. The lower the intensity, the more each position of the slider amplifies.</translation>
    </message>
    <message>
        <source>Ist &quot;Verstärkung beibehalten&quot; angekreuzt, so behält der Regler seine Stellung, wenn die Intensität geändert wird. Sonst wird er beim Verringern auf die kleinste und beim Erhöhen auf die größte Verstärkung gestellt.</source>
        <translation>When &quot;Keep amplification&quot; is ticked, the slider keeps its position when the intensity is changed. Otherwise it is set to the weakest amplification when the intensity is decreased and to the strongest when it is increased.</translation>
    </message>
    <message>
        <source>Verringert man die Intensität Schritt für Schritt, so verwandelt sich das Bild: Aus dem Interferenzmuster werden einzelne, lokalisierbare Teilchen. Jedes Photon leuchtet an der Stelle, an der es auftrifft, etwa eine Sekunde lang auf und verlöscht dann.</source>
        <translation>As the intensity is decreased step by step, the picture changes: the interference pattern turns into single particles that can be localised. Each photon lights up for about one second at the place where it hits the screen and then goes out.</translation>
    </message>
    <message>
        <source>Wo genau das nächste Photon auftrifft, lässt sich nicht vorhersagen. Am wahrscheinlichsten treffen die Photonen dort auf, wo das Interferenzmuster am hellsten ist; wo es dunkel bleibt, trifft so gut wie nie ein Photon auf.</source>
        <translation>Where exactly the next photon will hit cannot be predicted. Photons are most likely to hit where the interference pattern is brightest; where it stays dark, hardly any photon ever arrives.</translation>
    </message>
    <message>
        <source>Mit &quot;Verteilung einblenden&quot; wird die Wahrscheinlichkeitsverteilung als gelbe Kurve über das Bild gelegt. Die Kurve ist stets so skaliert, dass ihr Hauptmaximum die ganze Höhe des Schirms ausfüllt.</source>
        <translation>&quot;Show distribution&quot; lays the probability distribution over the picture as a yellow curve. The curve is always scaled so that its central maximum fills the whole height of the screen.</translation>
    </message>
    <message>
        <source>Mit &quot;Bild einfrieren&quot; wird das aktuelle Bild des Schirms festgehalten. Danach kann es mit &quot;Schirm drucken&quot; zusammen mit der Skala, den Parametern und der Leistung ausgedruckt werden. &quot;weiter machen&quot; setzt den Versuch fort.</source>
        <translation>&quot;Freeze picture&quot; holds the current picture of the screen. It can then be printed with &quot;Print screen&quot;, together with the scale, the parameters and the power. &quot;Continue&quot; carries on with the experiment.</translation>
    </message>
    <message>
        <source>Mit &quot;Parameter ändern&quot; lassen sich Spaltabstand, Spaltbreite, Abstand des Schirms, Wellenlänge des Lichts und der Maßstab auf dem Schirm einstellen. Das ist nur bei ausgeschaltetem Laser möglich. Die Skizze im Parameterfenster zeigt, was die einzelnen Parameter im Versuchsaufbau bedeuten.</source>
        <translation>&quot;Change parameters&quot; sets the slit separation, the slit width, the screen distance, the wavelength of the light and the scale on the screen. This is only possible while the laser is off. The sketch in the parameter window shows what each parameter means in the set-up.</translation>
    </message>
    <message>
        <source>Oben rechts im Parameterfenster stehen fertige Voreinstellungen. Ein Klick stellt alle Regler darauf ein, gespeichert wird erst mit &quot;OK&quot;. Der Abstand benachbarter Streifen auf dem Schirm ist Wellenlänge mal Schirmabstand durch Spaltabstand.</source>
        <translation>At the top right of the parameter window there are ready-made presets. A click sets all sliders to them; they are stored only with &quot;OK&quot;. The distance between neighbouring fringes on the screen is the wavelength times the screen distance divided by the slit separation.</translation>
    </message>
    <message>
        <source>- Roter Laser, Grüner Laser, Blauer Laser: gleicher Aufbau, nur die Wellenlänge ist anders. Je kürzer die Wellenlänge, desto enger liegen die Streifen.</source>
        <translation>- Red laser, Green laser, Blue laser: the same set-up, only the wavelength differs. The shorter the wavelength, the closer together the fringes.</translation>
    </message>
    <message>
        <source>- Schmale Spalte, Breite Spalte: Der Streifenabstand bleibt gleich; bei breiten Spalten werden die Streifen nach außen dunkler, bei schmalen sind alle fast gleich hell.</source>
        <translation>- Narrow slits, Wide slits: the fringe spacing stays the same; with wide slits the fringes grow darker towards the edges, with narrow ones they are all almost equally bright.</translation>
    </message>
    <message>
        <source>- Spalte weit auseinander: Ein größerer Spaltabstand gibt engere Streifen.</source>
        <translation>- Slits far apart: a larger slit separation gives closer fringes.</translation>
    </message>
    <message>
        <source>- Schirm nah, Schirm fern: Je weiter der Schirm entfernt ist, desto weiter liegen die Streifen auseinander.</source>
        <translation>- Screen near, Screen far: the further away the screen, the further apart the fringes.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Eine Simulation zur</source>
        <translation>A simulation of the</translation>
    </message>
    <message>
        <source>statistischen Deutung</source>
        <translation>statistical interpretation</translation>
    </message>
    <message>
        <source>der Quantentheorie</source>
        <translation>of quantum theory</translation>
    </message>
    <message>
        <source>Bild: vom Interferenzmuster zu einzelnen Photonen</source>
        <translation>Picture: from the interference pattern to single photons</translation>
    </message>
    <message>
        <source>Beschreibung des Programms</source>
        <translation>Description of the program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TTrefferfenster</name>
    <message>
        <source>Trefferverteilung</source>
        <translation>Hit distribution</translation>
    </message>
    <message>
        <source>Ort auf dem Schirm [cm]</source>
        <translation>Position on the screen [cm]</translation>
    </message>
    <message>
        <source>Diagramm über dem Ort auf dem Schirm in Zentimetern: die relative Häufigkeit der bisher registrierten Photonen als Stufen in der Farbe des Lasers und die Wahrscheinlichkeitsverteilung des Doppelspalts als gelbe Kurve.</source>
        <translation>Graph over the position on the screen in centimetres: the relative frequency of the photons recorded so far as steps in the colour of the laser, and the probability distribution of the double slit as a yellow curve.</translation>
    </message>
    <message>
        <source>gemessen</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>gemessene relative Häufigkeit</source>
        <translation>measured relative frequency</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit</source>
        <translation>probability</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit (Verteilung)</source>
        <translation>probability (distribution)</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>fraction</translation>
    </message>
    <message>
        <source>relative Häufigkeit</source>
        <translation>relative frequency</translation>
    </message>
    <message>
        <source>Treffer: %1</source>
        <translation>Hits: %1</translation>
    </message>
</context>
<context>
    <name>Voreinstellungen</name>
    <message>
        <source>Roter Laser</source>
        <translation>Red laser</translation>
    </message>
    <message>
        <source>Rotes Licht (632 nm): die breitesten Streifen der drei Laserfarben.</source>
        <translation>Red light (632 nm): the widest fringes of the three laser colours.</translation>
    </message>
    <message>
        <source>Grüner Laser</source>
        <translation>Green laser</translation>
    </message>
    <message>
        <source>Grünes Licht (515 nm): kürzere Wellenlänge, engere Streifen als beim roten Laser.</source>
        <translation>Green light (515 nm): shorter wavelength, closer fringes than with the red laser.</translation>
    </message>
    <message>
        <source>Blauer Laser</source>
        <translation>Blue laser</translation>
    </message>
    <message>
        <source>Blaues Licht (442 nm): die kürzeste Wellenlänge gibt die engsten Streifen.</source>
        <translation>Blue light (442 nm): the shortest wavelength gives the closest fringes.</translation>
    </message>
    <message>
        <source>Schmale Spalte</source>
        <translation>Narrow slits</translation>
    </message>
    <message>
        <source>Sehr schmale Spalte (2 µm): alle Streifen auf dem Schirm sind fast gleich hell.</source>
        <translation>Very narrow slits (2 µm): all fringes on the screen are almost equally bright.</translation>
    </message>
    <message>
        <source>Breite Spalte</source>
        <translation>Wide slits</translation>
    </message>
    <message>
        <source>Breite Spalte (10 µm): gleicher Streifenabstand, aber die Streifen werden nach außen dunkler.</source>
        <translation>Wide slits (10 µm): the same fringe spacing, but the fringes grow darker towards the edges.</translation>
    </message>
    <message>
        <source>Spalte weit auseinander</source>
        <translation>Slits far apart</translation>
    </message>
    <message>
        <source>Größerer Spaltabstand (80 µm): die Streifen rücken enger zusammen.</source>
        <translation>Larger slit separation (80 µm): the fringes move closer together.</translation>
    </message>
    <message>
        <source>Schirm nah</source>
        <translation>Screen near</translation>
    </message>
    <message>
        <source>Schirm in 2 m Abstand: die Streifen liegen enger beieinander.</source>
        <translation>Screen at a distance of 2 m: the fringes lie closer together.</translation>
    </message>
    <message>
        <source>Schirm fern</source>
        <translation>Screen far</translation>
    </message>
    <message>
        <source>Schirm in 10 m Abstand: die Streifen sind viermal so weit auseinander wie bei 2,5 m.</source>
        <translation>Screen at a distance of 10 m: the fringes are four times as far apart as at 2.5 m.</translation>
    </message>
</context>
</TS>
