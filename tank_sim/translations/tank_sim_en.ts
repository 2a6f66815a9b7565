<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Beispielkatalog</name>
    <message>
        <source>Grundlagen</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>Interferenz</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Stehende Wellen</source>
        <translation>Standing waves</translation>
    </message>
    <message>
        <source>Bewegte Quellen</source>
        <translation>Moving sources</translation>
    </message>
    <message>
        <source>Exakt und Gitter im Vergleich</source>
        <translation>Exact calculation and lattice compared</translation>
    </message>
    <message>
        <source>Kreiswellen eines Punkterregers</source>
        <translation>Circular waves from a point source</translation>
    </message>
    <message>
        <source>Vom Erreger laufen Kreiswellen nach allen Seiten; benachbarte Wellenberge liegen eine Wellenlänge λ = 8 Gitterkonstanten auseinander, nach außen werden die Wellen flacher.</source>
        <translation>Circular waves run out from the source in all directions; neighbouring crests are one wavelength λ = 8 lattice spacings apart, and the waves grow flatter further out.</translation>
    </message>
    <message>
        <source>Ebene Welle eines Parallelerregers</source>
        <translation>Plane wave from a line source</translation>
    </message>
    <message>
        <source>Der Parallelerreger sendet eine ebene Welle: gerade Wellenfronten quer zur Laufrichtung, die Wellenberge λ = 8 Gitterkonstanten auseinander.</source>
        <translation>The line source sends out a plane wave: straight wavefronts across the direction of travel, the crests λ = 8 lattice spacings apart.</translation>
    </message>
    <message>
        <source>Wellenlänge und Frequenz</source>
        <translation>Wavelength and frequency</translation>
    </message>
    <message>
        <source>Oben λ = 6, unten λ = 12: der untere Erreger schwingt halb so oft (f = 1,8/λ), seine Welle läuft gleich schnell, also liegen ihre Wellenberge doppelt so weit auseinander.</source>
        <translation>Top λ = 6, bottom λ = 12: the lower source oscillates half as often (f = 1.8/λ), its wave travels just as fast, so its crests are twice as far apart.</translation>
    </message>
    <message>
        <source>Verstärkungszone als Lupe</source>
        <translation>Amplification zone as a magnifier</translation>
    </message>
    <message>
        <source>Die Zone zeigt die schwachen Wellen weit vom Erreger vierfach vergrößert, wie unter einer Lupe; die Welle selbst läuft unverändert hindurch.</source>
        <translation>The zone shows the weak waves far from the source four times enlarged, as under a magnifying glass; the wave itself passes through unchanged.</translation>
    </message>
    <message>
        <source>Huygens: breite Öffnung aus Elementarwellen</source>
        <translation>Huygens: a wide opening made of wavelets</translation>
    </message>
    <message>
        <source>Neun gleichphasige Erreger in einer Reihe ersetzen eine breite Öffnung: ihre Elementarwellen ergeben vor der Reihe eine gerade Front, die sich an den Enden rundet.</source>
        <translation>Nine sources in phase in a row stand in for a wide opening: in front of the row their wavelets add up to a straight front that curves round at the ends.</translation>
    </message>
    <message>
        <source>Zwei gleichphasige Punkterreger</source>
        <translation>Two point sources in phase</translation>
    </message>
    <message>
        <source>Bei einem Gangunterschied von 0, λ, 2λ … verstärken sich die Wellen, bei λ/2, 3λ/2 … bleibt das Wasser in Ruhe: bei d = 3λ sechs Knotenlinien (Hyperbeln).</source>
        <translation>At a path difference of 0, λ, 2λ … the waves reinforce each other, at λ/2, 3λ/2 … the water stays at rest: with d = 3λ there are six nodal lines (hyperbolas).</translation>
    </message>
    <message>
        <source>Zwei gegenphasige Punkterreger</source>
        <translation>Two point sources in antiphase</translation>
    </message>
    <message>
        <source>Die Erreger schwingen um 180° verschoben: auf der Mittelsenkrechten löschen sich die Wellen jetzt aus; Ruhe herrscht bei Gangunterschied 0, λ, 2λ: fünf Knotenlinien.</source>
        <translation>The sources oscillate 180° out of phase: on the perpendicular bisector the waves now cancel; the water is at rest at path differences 0, λ, 2λ: five nodal lines.</translation>
    </message>
    <message>
        <source>Zwei Erreger mit doppeltem Abstand</source>
        <translation>Two sources twice as far apart</translation>
    </message>
    <message>
        <source>Bei doppeltem Abstand d = 6λ gibt es doppelt so viele Knotenlinien wie bei d = 3λ: zwölf statt sechs, und sie rücken enger zusammen.</source>
        <translation>At twice the separation, d = 6λ, there are twice as many nodal lines as at d = 3λ: twelve instead of six, and they move closer together.</translation>
    </message>
    <message>
        <source>Schwebung zweier Frequenzen</source>
        <translation>Beats of two frequencies</translation>
    </message>
    <message>
        <source>Zwei Erreger am selben Ort mit λ = 6 und λ = 7 (f = 0,300 und 0,257 Hz): am Messpunkt schwillt die Welle im Takt 1/|f₁ − f₂| = 23,3 s an und ab.</source>
        <translation>Two sources at the same place with λ = 6 and λ = 7 (f = 0.300 and 0.257 Hz): at the observation point the wave swells and fades with the period 1/|f₁ − f₂| = 23.3 s.</translation>
    </message>
    <message>
        <source>Zwei ebene Wellen kreuzen sich</source>
        <translation>Two plane waves crossing</translation>
    </message>
    <message>
        <source>Zwei rechtwinklig zueinander laufende ebene Wellen: schräge Linien bleiben in Ruhe, längs des Schnitts λ = 8 Gitterkonstanten auseinander.</source>
        <translation>Two plane waves travelling at right angles to each other: diagonal lines stay at rest, λ = 8 lattice spacings apart along the cut.</translation>
    </message>
    <message>
        <source>Spalt schmaler als die Wellenlänge</source>
        <translation>Slit narrower than the wavelength</translation>
    </message>
    <message>
        <source>Der Spalt (Breite 4, λ = 12) wirkt wie ein einzelner Erreger: dahinter laufen fast reine Kreiswellen, unter 60° noch mehr als halb so hoch wie geradeaus.</source>
        <translation>The slit (width 4, λ = 12) acts like a single source: behind it run almost pure circular waves, at 60° still more than half as high as straight ahead.</translation>
    </message>
    <message>
        <source>Spalt breiter als die Wellenlänge</source>
        <translation>Slit wider than the wavelength</translation>
    </message>
    <message>
        <source>Durch den breiten Spalt (b = 40 = 8λ) läuft die Welle fast geradeaus weiter: die ersten Auslöschungen liegen schon bei sin α = λ/b = 0,13, gut 7° neben der Mitte.</source>
        <translation>Through the wide slit (b = 40 = 8λ) the wave goes on almost straight: the first minima already lie at sin α = λ/b = 0.13, a good 7° from the centre.</translation>
    </message>
    <message>
        <source>Beugung am Einzelspalt</source>
        <translation>Diffraction at a single slit</translation>
    </message>
    <message>
        <source>Hinter dem Spalt (Breite b = 12 = 2λ) breitet sich die ebene Welle fächerförmig aus; die ersten Auslöschungen liegen bei sin α = λ/b = 0,5, also 30° neben der Mitte.</source>
        <translation>Behind the slit (width b = 12 = 2λ) the plane wave spreads out like a fan; the first minima lie at sin α = λ/b = 0.5, that is 30° from the centre.</translation>
    </message>
    <message>
        <source>Doppelspalt</source>
        <translation>Double slit</translation>
    </message>
    <message>
        <source>Die Kreiswellen aus beiden Spalten überlagern sich: auf dem Schnitt im Abstand L = 70 liegen die Streifen λ·L/d = 8·70/40 = 14 Gitterkonstanten auseinander.</source>
        <translation>The circular waves from the two slits superpose: on the cut at the distance L = 70 the fringes are λ·L/d = 8·70/40 = 14 lattice spacings apart.</translation>
    </message>
    <message>
        <source>Drei Spalte</source>
        <translation>Three slits</translation>
    </message>
    <message>
        <source>Drei Spalte im Abstand g = 8 bei λ = 5: Hauptmaxima geradeaus und bei sin α = λ/g = 0,625 (39°), noch breit; zwischen ihnen N − 2 = 1 schwaches Nebenmaximum.</source>
        <translation>Three slits with spacing g = 8 at λ = 5: principal maxima straight ahead and at sin α = λ/g = 0.625 (39°), still broad; between them N − 2 = 1 weak secondary maximum.</translation>
    </message>
    <message>
        <source>Fünf Spalte</source>
        <translation>Five slits</translation>
    </message>
    <message>
        <source>Fünf Spalte, sonst wie bei drei: die Hauptmaxima bleiben bei sin α = 0 und 0,625, werden aber schmaler (Breite ∼ 1/N); zwischen ihnen N − 2 = 3 schwache Nebenmaxima.</source>
        <translation>Five slits, otherwise as with three: the principal maxima stay at sin α = 0 and 0.625 but become narrower (width ∼ 1/N); between them N − 2 = 3 weak secondary maxima.</translation>
    </message>
    <message>
        <source>Zehn Spalte</source>
        <translation>Ten slits</translation>
    </message>
    <message>
        <source>Zehn Spalte: dieselben Richtungen sin α = 0 und 0,625, die Hauptmaxima nur noch etwa ein Drittel so breit wie bei drei Spalten; dazwischen N − 2 = 8 kleine Nebenmaxima.</source>
        <translation>Ten slits: the same directions sin α = 0 and 0.625, the principal maxima only about a third as broad as with three slits; in between N − 2 = 8 small secondary maxima.</translation>
    </message>
    <message>
        <source>Gitter bei längerer Welle</source>
        <translation>Grating with a longer wave</translation>
    </message>
    <message>
        <source>Zehn Spalte im Abstand g = 8, aber λ = 6 statt 5: die erste Ordnung rückt nach außen, nach sin α = λ/g = 0,75 (49° statt 39°).</source>
        <translation>Ten slits with spacing g = 8, but λ = 6 instead of 5: the first order moves outwards, to sin α = λ/g = 0.75 (49° instead of 39°).</translation>
    </message>
    <message>
        <source>Gitter: Beugungsordnungen</source>
        <translation>Grating: diffraction orders</translation>
    </message>
    <message>
        <source>Acht Spalte im Abstand g = 12 bei λ = 5: Maxima nullter, erster und zweiter Ordnung bei sin α = m·λ/g = 0; 0,42; 0,83.</source>
        <translation>Eight slits with spacing g = 12 at λ = 5: maxima of zeroth, first and second order at sin α = m·λ/g = 0, 0.42, 0.83.</translation>
    </message>
    <message>
        <source>Reflexion an einer geraden Wand</source>
        <translation>Reflection at a straight wall</translation>
    </message>
    <message>
        <source>Die zurücklaufenden Kreiswellen scheinen vom Spiegelbild des Erregers hinter der Wand zu kommen: Ruhe herrscht, wo der Gangunterschied zu ihm λ/2, 3λ/2 … beträgt.</source>
        <translation>The returning circular waves seem to come from the mirror image of the source behind the wall: the water is at rest where the path difference to it is λ/2, 3λ/2 …</translation>
    </message>
    <message>
        <source>Schräge Reflexion</source>
        <translation>Oblique reflection</translation>
    </message>
    <message>
        <source>Die ebene Welle trifft unter 45° auf die schräge Wand: Einfallswinkel gleich Reflexionswinkel, die zurückgeworfene Welle läuft rechtwinklig zur einfallenden weiter.</source>
        <translation>The plane wave meets the slanting wall at 45°: the angle of incidence equals the angle of reflection, and the reflected wave travels on at right angles to the incident one.</translation>
    </message>
    <message>
        <source>Reflexion in einer Ecke</source>
        <translation>Reflection in a corner</translation>
    </message>
    <message>
        <source>In der Ecke wird die Welle an beiden Wänden zurückgeworfen: das Muster ist das von vier gleichphasigen Erregern, dem Erreger und seinen drei Spiegelbildern.</source>
        <translation>In the corner the wave is reflected at both walls: the pattern is that of four sources in phase, the source and its three mirror images.</translation>
    </message>
    <message>
        <source>Lloydscher Spiegel</source>
        <translation>Lloyd&apos;s mirror</translation>
    </message>
    <message>
        <source>Direkte und an der Wand zurückgeworfene Welle überlagern sich wie die von Erreger und Spiegelbild; die Wand spiegelt ohne Phasensprung: an der Wand ein Maximum, Minima bei Gangunterschied λ/2, 3λ/2 …</source>
        <translation>The direct wave and the wave reflected at the wall superpose like those of the source and its mirror image; the wall reflects without a phase jump: a maximum at the wall, minima at path differences λ/2, 3λ/2 …</translation>
    </message>
    <message>
        <source>Stehende Welle aus zwei gegenläufigen Wellen</source>
        <translation>Standing wave from two opposing waves</translation>
    </message>
    <message>
        <source>Zwei gleichphasige ebene Wellen laufen gegeneinander: zwischen den Erregern bleiben die Knotenlinien fest, λ/2 = 5 Gitterkonstanten auseinander, dazwischen schwingen Bäuche.</source>
        <translation>Two plane waves in phase run towards each other: between the sources the nodal lines stay fixed, λ/2 = 5 lattice spacings apart, with antinodes oscillating in between.</translation>
    </message>
    <message>
        <source>Stehende Welle zwischen zwei Wänden</source>
        <translation>Standing wave between two walls</translation>
    </message>
    <message>
        <source>Der Erreger in der Mitte schickt Wellen zu beiden Wänden, die sie zurückwerfen: feste Knoten λ/2 = 4 auseinander, an den Wänden Bäuche; die Dämpfung lässt in den Knoten einen Rest Bewegung.</source>
        <translation>The source in the middle sends waves to both walls, which reflect them: fixed nodes λ/2 = 4 apart, antinodes at the walls; the damping leaves a little motion in the nodes.</translation>
    </message>
    <message>
        <source>Stehende Welle vor einer Wand</source>
        <translation>Standing wave in front of a wall</translation>
    </message>
    <message>
        <source>Vor der Wand überlagern sich ankommende und zurückgeworfene Welle: Knoten λ/2 = 4 auseinander bleiben fest, der erste λ/4 vor der Wand; an der Wand ein Bauch.</source>
        <translation>In front of the wall the arriving and the reflected wave superpose: nodes λ/2 = 4 apart stay fixed, the first λ/4 in front of the wall; an antinode at the wall.</translation>
    </message>
    <message>
        <source>Doppler-Effekt</source>
        <translation>Doppler effect</translation>
    </message>
    <message>
        <source>Der Erreger fährt mit v = 0,6 nach rechts, die Wellen laufen mit c = 1,8: vorn liegen die Wellenberge enger, hinten weiter, im Verhältnis (c − v)/(c + v) = 1/2.</source>
        <translation>The source moves to the right at v = 0.6, the waves travel at c = 1.8: the crests are closer together in front and further apart behind, in the ratio (c − v)/(c + v) = 1/2.</translation>
    </message>
    <message>
        <source>Machscher Kegel</source>
        <translation>Mach cone</translation>
    </message>
    <message>
        <source>Der Erreger ist mit v = 3,6 doppelt so schnell wie die Wellen (c = 1,8): sie bleiben in einem Kegel zurück mit sin α = c/v = 0,5, also α = 30°.</source>
        <translation>At v = 3.6 the source is twice as fast as the waves (c = 1.8): they fall behind in a cone with sin α = c/v = 0.5, that is α = 30°.</translation>
    </message>
    <message>
        <source>Machscher Kegel, langsamerer Erreger</source>
        <translation>Mach cone, slower source</translation>
    </message>
    <message>
        <source>Mit v = 2,7 = 1,5·c ist der Kegel weiter geöffnet: sin α = c/v = 0,67, also α = 42°.</source>
        <translation>With v = 2.7 = 1.5·c the cone is wider open: sin α = c/v = 0.67, that is α = 42°.</translation>
    </message>
    <message>
        <source>Vergleich: exakte Berechnung</source>
        <translation>Comparison: exact calculation</translation>
    </message>
    <message>
        <source>Die Summe idealer Sinuswellen füllt sofort die ganze Wanne, ohne Dämpfung und ohne Laufzeit; vergleichen Sie mit „Vergleich: kleine Schritte“.</source>
        <translation>The sum of ideal sine waves fills the whole tank at once, without damping and without travel time; compare with “Comparison: small steps”.</translation>
    </message>
    <message>
        <source>Vergleich: kleine Schritte</source>
        <translation>Comparison: small steps</translation>
    </message>
    <message>
        <source>Die Wellen laufen mit c = 1,8 los und werden nach außen schwächer; wo sie angekommen sind, liegen die Knotenlinien wie bei der exakten Berechnung.</source>
        <translation>The waves set off at c = 1.8 and grow weaker further out; where they have arrived, the nodal lines lie as with the exact calculation.</translation>
    </message>
</context>
<context>
    <name>Bildexport</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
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
        <translation>A folder already has this name.</translation>
    </message>
    <message>
        <source>Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter Datenträger).</source>
        <translation>Writing there is not allowed (no write permission or a read-only medium).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine vorhandene Datei wurde nicht verändert.</source>
        <translation>The file could not be written completely (is the medium full?). An existing file was left unchanged.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved as “%1”.

%2</translation>
    </message>
</context>
<context>
    <name>Dateimeldungen</name>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es nicht.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht geöffnet.</source>
        <translation>&quot;%1&quot; is not a regular file (but a folder, a device or a pipe) and is not opened.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden (fehlen die Leserechte?).</source>
        <translation>The file &quot;%1&quot; cannot be opened (is the permission to read it missing?).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist viel zu groß für ein Ondrivalsen-Szenario.</source>
        <translation>The file &quot;%1&quot; is far too large for an Ondrivalsen scenario.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Namen; sie ist unvollständig.</source>
        <translation>The file ends in the middle of a name; it is incomplete.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiende: ein Wert fehlt am Ende der Datei.</source>
        <translation>Unexpected end of file: a value is missing at the end of the file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige ganze Zahl.</source>
        <translation>&quot;%1&quot; is not a valid integer.</translation>
    </message>
    <message>
        <source>Der Wert von &quot;%1&quot; ist zu groß.</source>
        <translation>The value of &quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The file &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Beim Schreiben der Datei &quot;%1&quot; ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while writing the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die exakte Berechnung mit %1 Erregern wäre auf diesem Gitter zu langsam; erlaubt sind hier höchstens %2 Erreger.</source>
        <translation>The exact calculation with %1 sources would be too slow on this lattice; at most %2 sources are allowed here.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Ondrivalsen-Szenariodatei.</source>
        <translation>The file is not an Ondrivalsen scenario file.</translation>
    </message>
    <message>
        <source>Die Datei ist fehlerhaft und wurde nicht geladen. %1</source>
        <translation>The file is damaged and was not loaded. %1</translation>
    </message>
    <message>
        <source>Die Datei ist fehlerhaft und wurde nicht geladen (zu wenig Speicher).</source>
        <translation>The file is damaged and was not loaded (not enough memory).</translation>
    </message>
    <message>
        <source>Die Datei nennt %1 Kamerapositionen; erlaubt sind höchstens %2.</source>
        <translation>The file lists %1 camera positions; at most %2 are allowed.</translation>
    </message>
    <message>
        <source>Die Datei nennt %1 %2; erlaubt sind höchstens %3.</source>
        <translation>The file lists %1 %2; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>Punkterreger</source>
        <translation>point sources</translation>
    </message>
    <message>
        <source>Parallelerreger</source>
        <translation>line sources</translation>
    </message>
    <message>
        <source>Blenden/Gitter</source>
        <translation>barriers/gratings</translation>
    </message>
    <message>
        <source>gerade Schnitte</source>
        <translation>straight cuts</translation>
    </message>
    <message>
        <source>Verstärkungszonen</source>
        <translation>amplification zones</translation>
    </message>
    <message>
        <source>Beobachtungspunkte</source>
        <translation>observation points</translation>
    </message>
    <message>
        <source>Das Gitter der Datei (%1 x %2 Punkte, Dämpfungsrand %3) ist unzulässig: je Richtung mindestens 20 Punkte, und Wanne plus zweimal Rand höchstens 400.</source>
        <translation>The lattice of the file (%1 x %2 points, damping border %3) is not allowed: at least 20 points in each direction, and the tank plus twice the border at most 400.</translation>
    </message>
    <message>
        <source>Die Viskosität am Rand der Datei ist unzulässig (erlaubt 0 bis 1).</source>
        <translation>The viscosity at the border given in the file is not allowed (allowed are 0 to 1).</translation>
    </message>
    <message>
        <source>Der Wert %1 von &quot;%2&quot; ist unzulässig.</source>
        <translation>The value %1 of &quot;%2&quot; is not allowed.</translation>
    </message>
    <message>
        <source>Die Datei endet vor dem letzten Objekt; sie ist unvollständig.</source>
        <translation>The file ends before the last object; it is incomplete.</translation>
    </message>
    <message>
        <source>Die Wellenlänge %1 eines Erregers ist unzulässig (sie muss positiv sein).</source>
        <translation>The wavelength %1 of a source is not allowed (it must be positive).</translation>
    </message>
</context>
<context>
    <name>Objektort</name>
    <message>
        <source>Punkterreger</source>
        <translation>Point source</translation>
    </message>
    <message>
        <source>Parallelerreger</source>
        <translation>Line source</translation>
    </message>
    <message>
        <source>Blende/Gitter</source>
        <translation>Barrier/grating</translation>
    </message>
    <message>
        <source>Gerader Schnitt</source>
        <translation>Straight cut</translation>
    </message>
    <message>
        <source>Verstärkungszone</source>
        <translation>Amplification zone</translation>
    </message>
    <message>
        <source>Beobachtungspunkt</source>
        <translation>Observation point</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Punkterreger</source>
        <comment>im Satz</comment>
        <translation>point source</translation>
    </message>
    <message>
        <source>Parallelerreger</source>
        <comment>im Satz</comment>
        <translation>line source</translation>
    </message>
    <message>
        <source>Blende/Gitter</source>
        <comment>im Satz</comment>
        <translation>barrier/grating</translation>
    </message>
    <message>
        <source>Gerader Schnitt</source>
        <comment>im Satz</comment>
        <translation>straight cut</translation>
    </message>
    <message>
        <source>Verstärkungszone</source>
        <comment>im Satz</comment>
        <translation>amplification zone</translation>
    </message>
    <message>
        <source>Beobachtungspunkt</source>
        <comment>im Satz</comment>
        <translation>observation point</translation>
    </message>
    <message>
        <source>Objekt</source>
        <comment>im Satz</comment>
        <translation>object</translation>
    </message>
</context>
<context>
    <name>Rueckgaengig</name>
    <message>
        <source>Simulationsseite ändern</source>
        <translation>Change simulation page</translation>
    </message>
    <message>
        <source>Exakte Berechnung einschalten</source>
        <translation>Switch exact calculation on</translation>
    </message>
    <message>
        <source>Exakte Berechnung ausschalten</source>
        <translation>Switch exact calculation off</translation>
    </message>
</context>
<context>
    <name>TBitteText</name>
    <message>
        <source>Ondrivalsen &amp;ndash; die Wellenwanne auf dem Bildschirm</source>
        <translation>Ondrivalsen &amp;ndash; the ripple tank on your screen</translation>
    </message>
    <message>
        <source>Ondrivalsen zeigt, wie sich Wasserwellen ausbreiten, an Spalten und Gittern gebeugt werden und sich überlagern &amp;ndash; als Entwurf in der Ebene und in Echtzeit als dreidimensionale Wasseroberfläche. Das Programm ist für den Unterricht gedacht und darf dort frei verwendet werden.</source>
        <translation>Ondrivalsen shows how water waves spread, are diffracted at slits and gratings and superpose &amp;ndash; as a design in the plane and in real time as a three-dimensional water surface. The program is meant for teaching and may be used freely in class.</translation>
    </message>
    <message>
        <source>&lt;b&gt;In eigener Sache:&lt;/b&gt;&lt;br&gt;Entwicklung und Pflege dieses Programms kosten viel Freizeit. Wenn Ihnen Ondrivalsen im Unterricht hilft, freut sich das Projekt über eine kleine, freiwillige Spende &amp;ndash; sie ermöglicht weitere Verbesserungen und neue Versuche.</source>
        <translation>&lt;b&gt;A personal note:&lt;/b&gt;&lt;br&gt;Developing and maintaining this program takes a lot of spare time. If Ondrivalsen helps you in your lessons, the project is glad of a small, voluntary donation &amp;ndash; it makes further improvements and new experiments possible.</translation>
    </message>
    <message>
        <source>Vielen Dank und viel Freude beim Experimentieren!</source>
        <translation>Thank you, and enjoy experimenting!</translation>
    </message>
    <message>
        <source>Kontakt und Spendenmöglichkeiten:</source>
        <translation>Contact and ways to donate:</translation>
    </message>
    <message>
        <source>Projektseite: %1</source>
        <translation>Project page: %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>Dort finden Sie auch Hinweise, Fehlermeldungen und neue Versionen.</source>
        <translation>There you will also find notes, bug reports and new versions.</translation>
    </message>
</context>
<context>
    <name>TEigenschaftsseite</name>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>TEntwurfsansicht</name>
    <message>
        <source>%1 bei (%2, %3)</source>
        <translation>%1 at (%2, %3)</translation>
    </message>
    <message>
        <source>%1 von (%2, %3) bis (%4, %5)</source>
        <translation>%1 from (%2, %3) to (%4, %5)</translation>
    </message>
    <message>
        <source>%1, ausgewählt</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>Wanne mit %1 mal %2 Gitterpunkten.</source>
        <translation>Tank of %1 by %2 lattice points.</translation>
    </message>
    <message>
        <source>Keine Objekte.</source>
        <translation>No objects.</translation>
    </message>
    <message>
        <source>Ein Objekt: %1.</source>
        <translation>One object: %1.</translation>
    </message>
    <message>
        <source>%1 Objekte: %2.</source>
        <translation>%1 objects: %2.</translation>
    </message>
    <message>
        <source>Tab wählt das nächste Objekt, die Pfeiltasten verschieben es, Entf löscht es, Eingabe öffnet seine Eigenschaften.</source>
        <translation>Tab selects the next object, the arrow keys move it, Del deletes it, Enter opens its properties.</translation>
    </message>
</context>
<context>
    <name>TFBeispiele</name>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Teil des Titels, z. B. Spalt</source>
        <translation>Part of the title, e.g. slit</translation>
    </message>
    <message>
        <source>Suchen im Titel</source>
        <translation>Search in the titles</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Jedes Beispiel mit einem Bild seiner entwickelten Wasseroberfläche von oben, in den Farben seiner 3D-Darstellung, und seinem Titel.</source>
        <translation>Each example with a picture of its developed water surface seen from above, in the colours of its 3D view, and its title.</translation>
    </message>
    <message>
        <source>Vorschaubild der Wasseroberfläche. %1</source>
        <translation>Preview of the water surface. %1</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ wurden keine Beispiele gefunden.</source>
        <translation>No examples were found in the folder “%1”.</translation>
    </message>
    <message>
        <source>Kein Beispiel passt zu dieser Auswahl.</source>
        <translation>No example matches this choice.</translation>
    </message>
</context>
<context>
    <name>TFInfo</name>
    <message>
        <source>Hilfe, Information, ...</source>
        <translation>Help, information, ...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bild des Informationstexts über das Programm mit dem Logo: zwei Punkterreger in einer Wellenwanne.</source>
        <translation>Picture of the information about the program with the logo: two point sources in a ripple tank.</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Information anzeigen</source>
        <translation>Show information</translation>
    </message>
    <message>
        <source>Hilfe zum Programm anzeigen</source>
        <translation>Show help on the program</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <source>Szenario öffnen</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Szenario speichern</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Neues Szenario</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <source>Entwurfsansicht der Wanne</source>
        <translation>Design view of the tank</translation>
    </message>
    <message>
        <source>%1 bearbeiten</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>%1 setzen</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>%1 verschieben</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Größe von %1 ändern</source>
        <translation>Resize %1</translation>
    </message>
    <message>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Das bestehende Szenario wurde geändert und nicht gespeichert. Es wird verworfen. OK?</source>
        <translation>The present scenario has been changed and not saved. It will be discarded. OK?</translation>
    </message>
    <message>
        <source>Beispiel öffnen</source>
        <translation>Open example</translation>
    </message>
    <message>
        <source>Ondrivalsen 1.2 Hauptfenster</source>
        <translation>Ondrivalsen 1.2 main window</translation>
    </message>
    <message>
        <source>Zweidimensionale Wellen (Ondrivalsen)</source>
        <translation>Two-dimensional waves (Ondrivalsen)</translation>
    </message>
    <message>
        <source>Eindimensionale Wellen (Überlagerung, Reflexion)</source>
        <translation>One-dimensional waves (superposition, reflection)</translation>
    </message>
    <message>
        <source>Szenario Öffnen ...</source>
        <translation>Open scenario ...</translation>
    </message>
    <message>
        <source>Szenario Speichern ...</source>
        <translation>Save scenario ...</translation>
    </message>
    <message>
        <source>Neues Szenario ...</source>
        <translation>New scenario ...</translation>
    </message>
    <message>
        <source>Information, Hilfe</source>
        <translation>Information, help</translation>
    </message>
    <message>
        <source>Simulation (3D)</source>
        <translation>Simulation (3D)</translation>
    </message>
    <message>
        <source>Markiertes Objekt löschen</source>
        <translation>Delete selected object</translation>
    </message>
    <message>
        <source>Exakte Berechnung</source>
        <translation>Exact calculation</translation>
    </message>
    <message>
        <source>Beispiele ...</source>
        <translation>Examples ...</translation>
    </message>
    <message>
        <source>Bild speichern ...</source>
        <translation>Save picture ...</translation>
    </message>
    <message>
        <source>Elemente in die Wanne setzen:</source>
        <translation>Place objects in the tank:</translation>
    </message>
    <message>
        <source>Punktf. Erreger</source>
        <translation>Point source</translation>
    </message>
    <message>
        <source>Vert. Gitter</source>
        <translation>Vert. grating</translation>
    </message>
    <message>
        <source>Horiz. Gitter</source>
        <translation>Horiz. grating</translation>
    </message>
    <message>
        <source>Parallelerreger</source>
        <translation>Line source</translation>
    </message>
    <message>
        <source>Geraden Schnitt</source>
        <translation>Straight cut</translation>
    </message>
    <message>
        <source>Verstärkungszone</source>
        <translation>Amplification zone</translation>
    </message>
    <message>
        <source>Beob.-punkt</source>
        <translation>Obs. point</translation>
    </message>
    <message>
        <source>Anklicken, dann in der Wanne die Maustaste drücken, ziehen und loslassen (Esc bricht ab)</source>
        <translation>Click, then press the mouse button in the tank, drag and release (Esc cancels)</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Höchstens %1 Objekte dieser Art.</source>
        <translation>At most %1 objects of this kind.</translation>
    </message>
    <message>
        <source>Für die exakte Berechnung sind es sonst zu viele Erreger.</source>
        <translation>Otherwise there would be too many sources for the exact calculation.</translation>
    </message>
    <message>
        <source>Bei exakter Berechnung können Blenden/Gitter nicht simuliert werden!</source>
        <translation>Barriers and gratings cannot be simulated with the exact calculation!</translation>
    </message>
    <message>
        <source>Für die exakte Berechnung sind es auf diesem Gitter zu viele Erreger. Es wird weiter in kleinen Schritten gerechnet.</source>
        <translation>There are too many sources on this lattice for the exact calculation. The computation goes on in small steps.</translation>
    </message>
    <message>
        <source>Exakte Berechnung ist nur ohne Blenden und Gitter möglich!</source>
        <translation>The exact calculation is only possible without barriers and gratings!</translation>
    </message>
    <message>
        <source>Warnung:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Das bestehende Szenarion wird verworfen. OK?</source>
        <translation>The present scenario will be discarded. OK?</translation>
    </message>
    <message>
        <source>Ondrivalsenn-Datei (*.oxq)</source>
        <translation>Ondrivalsen file (*.oxq)</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Das Szenario kann nicht unter „%1“ gespeichert werden: An diesem Ort darf nicht geschrieben werden oder der Ordner fehlt.</source>
        <translation>The scenario cannot be saved as “%1”: writing is not allowed in this place, or the folder is missing.</translation>
    </message>
    <message>
        <source>Das Szenario konnte nicht vollständig nach „%1“ geschrieben werden (ist der Datenträger voll?). Die Datei wurde nicht verändert.</source>
        <translation>The scenario could not be written completely to “%1” (is the disk full?). The file has not been changed.</translation>
    </message>
    <message>
        <source>Das bisherige Szenario bleibt erhalten.</source>
        <translation>The previous scenario is kept.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Ondrivalsen-Szenario. Das bisherige Szenario bleibt erhalten.</source>
        <translation>The file “%1” is not an Ondrivalsen scenario. The previous scenario is kept.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geladen werden.

%2

Das bisherige Szenario bleibt erhalten.</source>
        <translation>The file “%1” could not be loaded.

%2

The previous scenario is kept.</translation>
    </message>
</context>
<context>
    <name>TFMesspunkte</name>
    <message>
        <source>(Einheit der Erreger-Amplitude)</source>
        <translation>(unit of the source amplitude)</translation>
    </message>
    <message>
        <source>Auslenkung</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Beobachtungspunkte: Auslenkung der letzten 20 s</source>
        <translation>Observation points: displacement over the last 20 s</translation>
    </message>
    <message>
        <source>Gerade Schnitte: Profil</source>
        <translation>Straight cuts: profile</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Measuring points</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>Ort längs des Schnitts (Gitterkonstanten)</source>
        <translation>Position along the cut (lattice spacings)</translation>
    </message>
    <message>
        <source>Diagramm der Beobachtungspunkte</source>
        <translation>Graph of the observation points</translation>
    </message>
    <message>
        <source>Auslenkung jedes sichtbaren Beobachtungspunkts über den letzten 20 s simulierter Zeit, eine Kurve je Punkt.</source>
        <translation>Displacement of every visible observation point over the last 20 s of simulated time, one curve per point.</translation>
    </message>
    <message>
        <source>Diagramm der geraden Schnitte</source>
        <translation>Graph of the straight cuts</translation>
    </message>
    <message>
        <source>Augenblickliches Profil der Wasseroberfläche längs jedes sichtbaren geraden Schnitts, eine Kurve je Schnitt.</source>
        <translation>Present profile of the water surface along every visible straight cut, one curve per cut.</translation>
    </message>
    <message>
        <source>Beob.-punkt (%1, %2)</source>
        <translation>Obs. point (%1, %2)</translation>
    </message>
    <message>
        <source>Kein Beobachtungspunkt in der Wanne: Setzen Sie im Entwurfsfenster einen mit „Beob.-punkt“.</source>
        <translation>No observation point in the tank: place one in the design window with “Obs. point”.</translation>
    </message>
    <message>
        <source>Kein Beobachtungspunkt ist „sichtbar“ (Seite „Beobachtungspunkt“ im Entwurfsfenster).</source>
        <translation>No observation point is “visible” (page “Observation point” in the design window).</translation>
    </message>
    <message>
        <source>Noch keine Messwerte: Starten Sie die Simulation mit „Start“.</source>
        <translation>No readings yet: start the simulation with “Start”.</translation>
    </message>
    <message>
        <source>Schnitt (%1, %2) – (%3, %4)</source>
        <translation>Cut (%1, %2) – (%3, %4)</translation>
    </message>
    <message>
        <source>Kein gerader Schnitt in der Wanne: Setzen Sie im Entwurfsfenster einen mit „Geraden Schnitt“.</source>
        <translation>No straight cut in the tank: place one in the design window with “Straight cut”.</translation>
    </message>
    <message>
        <source>Kein gerader Schnitt ist „sichtbar“ (Seite „gerader Schnitt“ im Entwurfsfenster).</source>
        <translation>No straight cut is “visible” (page “straight cut” in the design window).</translation>
    </message>
    <message>
        <source>Beobachtungspunkte: Auslenkung %1</source>
        <translation>Observation points: displacement %1</translation>
    </message>
    <message>
        <source>Profil der Schnitte: Auslenkung %1</source>
        <translation>Profile of the cuts: displacement %1</translation>
    </message>
    <message>
        <source>Auslenkung %1</source>
        <translation>Displacement %1</translation>
    </message>
</context>
<context>
    <name>TFSimu3d</name>
    <message>
        <source>Tipp: Fahren Sie mit gedrückter rechter bzw. linker Maustaste über das Bild; probieren Sie das Mausrad aus!</source>
        <translation>Tip: drag over the picture with the right or left mouse button held down; try the mouse wheel too!</translation>
    </message>
    <message>
        <source>Zum Entwurfsfenster</source>
        <translation>To the design window</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Kamerafahrt</source>
        <translation>Camera flight</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Kamerapositionen:</source>
        <translation>Camera positions:</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Initial view</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Auslenkung</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>z - Koordinate</source>
        <translation>z coordinate</translation>
    </message>
    <message>
        <source>Hilfe, Tipps ...</source>
        <translation>Help, tips ...</translation>
    </message>
    <message>
        <source>Messpunkte ...</source>
        <translation>Measuring points ...</translation>
    </message>
    <message>
        <source>Auslenkung der Beobachtungspunkte über der Zeit und Profil der geraden Schnitte als Diagramm</source>
        <translation>Graphs of the displacement at the observation points over time and of the profile along the straight cuts</translation>
    </message>
    <message>
        <source>Bild speichern ...</source>
        <translation>Save picture ...</translation>
    </message>
    <message>
        <source>Kamerapositionen</source>
        <translation>Camera positions</translation>
    </message>
    <message>
        <source>Stärke der Farben</source>
        <translation>Colour strength</translation>
    </message>
    <message>
        <source>Stellt ein, bei welcher Auslenkung oder Amplitude die Farben ihren vollen Wert erreichen (100 = Maximalamplitude).</source>
        <translation>Sets the displacement or amplitude at which the colours reach their full strength (100 = maximum amplitude).</translation>
    </message>
    <message>
        <source>Farbskala</source>
        <translation>Colour scale</translation>
    </message>
    <message>
        <source>Die Farben der Oberfläche von links nach rechts: bei der Auslenkung von Wellental (grün) über Ruhe (blau) zu Wellenberg (rot), bei der Amplitude von Ruhe (blau) zu großer Amplitude (rot).</source>
        <translation>The colours of the surface from left to right: for the displacement from trough (green) through rest (blue) to crest (red), for the amplitude from rest (blue) to large amplitude (red).</translation>
    </message>
    <message>
        <source>3D-Ansicht der Wasseroberfläche</source>
        <translation>3D view of the water surface</translation>
    </message>
    <message>
        <source>Die Wasseroberfläche der Wellenwanne als beleuchtetes Höhenfeld mit Blenden, Schnittprofilen und Beobachtungspunkten. Ziehen mit der linken Maustaste schwenkt die Kamera, mit der rechten wandert sie um die Wanne, das Mausrad fährt näher heran.</source>
        <translation>The water surface of the ripple tank as a lit height field with barriers, profiles of the cuts and observation points. Dragging with the left mouse button swings the camera, with the right one it moves round the tank, the mouse wheel moves it closer.</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Für die exakte Berechnung sind es auf diesem Gitter zu viele Erreger. Die Simulation wurde angehalten.</source>
        <translation>There are too many sources on this lattice for the exact calculation. The simulation was stopped.</translation>
    </message>
    <message>
        <source>Das Gitter passt nicht in die Simulation. Die Simulation wurde angehalten.</source>
        <translation>The lattice does not fit into the simulation. The simulation was stopped.</translation>
    </message>
    <message>
        <source>Höchstens %1 Kamerapositionen.</source>
        <translation>At most %1 camera positions.</translation>
    </message>
    <message>
        <source>Kamerapos%1</source>
        <translation>Camera pos. %1</translation>
    </message>
</context>
<context>
    <name>TFSplash</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Zwei Punkterreger in einer Wellenwanne, von oben gesehen: ihre Kreiswellen überlagern sich, zwischen ihnen liegen die Knotenlinien.</source>
        <translation>Two point sources in a ripple tank seen from above: their circular waves superpose, with the nodal lines between them.</translation>
    </message>
    <message>
        <source>Wellenwanne in 3D,
Überlagerung und Reflexion</source>
        <translation>Ripple tank in 3D,
superposition and reflection</translation>
    </message>
    <message>
        <source>Programm wird gestartet ...</source>
        <translation>Program is starting ...</translation>
    </message>
</context>
<context>
    <name>TFTratzen</name>
    <message>
        <source>In eigener Sache...</source>
        <translation>A personal note...</translation>
    </message>
    <message>
        <source>Bitte um eine Spende</source>
        <translation>Request for a donation</translation>
    </message>
    <message>
        <source>P.S.: Diesen Bildschirm werden Sie sehr selten und höchstens einmal pro Programmaufruf sehen!</source>
        <translation>P.S.: You will see this screen very rarely, and at most once each time you run the program!</translation>
    </message>
    <message>
        <source>Weiter ...</source>
        <translation>Continue ...</translation>
    </message>
</context>
<context>
    <name>THilfetext</name>
    <message>
        <source>Ondrivalsen 1.2 &amp;ndash; Hilfe zum Programm</source>
        <translation>Ondrivalsen 1.2 &amp;ndash; help on the program</translation>
    </message>
    <message>
        <source>Was das Programm simuliert</source>
        <translation>What the program simulates</translation>
    </message>
    <message>
        <source>Ondrivalsen simuliert die Wasseroberfläche einer Wellenwanne auf einem quadratischen Gitter von Punkten (80&amp;nbsp;&amp;times;&amp;nbsp;80 Punkte nach dem Start). In die Wanne können Sie setzen:</source>
        <translation>Ondrivalsen simulates the water surface of a ripple tank on a square lattice of points (80&amp;nbsp;&amp;times;&amp;nbsp;80 points after the start). You can place in the tank:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Punktförmige Erreger&lt;/b&gt; &amp;ndash; sie senden Kreiswellen aus. Wellenlänge, Amplitude, Phasenverschiebung und eine Geschwindigkeit sind einstellbar; mit einer Geschwindigkeit wandert der Erreger durch die Wanne (nur bei der Methode der kleinen Schritte). Ohne Haken bei &amp;bdquo;Aktiv&amp;ldquo; bleibt ein Erreger stumm.</source>
        <translation>&lt;b&gt;Point sources&lt;/b&gt; &amp;ndash; they send out circular waves. Wavelength, amplitude, phase shift and a velocity can be set; with a velocity the source moves through the tank (only with the method of small steps). Without a tick at &amp;ldquo;Active&amp;rdquo; a source stays silent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Parallelerreger&lt;/b&gt; &amp;ndash; eine Linie von Erregern, die ebene Wellen erzeugt.</source>
        <translation>&lt;b&gt;Line sources&lt;/b&gt; &amp;ndash; a line of exciters that produces plane waves.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Blenden und Gitter&lt;/b&gt; (&amp;bdquo;Vert. Gitter&amp;ldquo;, &amp;bdquo;Horiz. Gitter&amp;ldquo;) mit einem oder mehreren Spalten; Spaltanzahl, Spaltbreite und Spaltabstand sind einstellbar. Damit lassen sich Beugung am Einzelspalt, Doppelspalt und Gitter zeigen.</source>
        <translation>&lt;b&gt;Barriers and gratings&lt;/b&gt; (&amp;ldquo;Vert. grating&amp;rdquo;, &amp;ldquo;Horiz. grating&amp;rdquo;) with one or more slits; the number of slits, slit width and slit spacing can be set. With them you can show diffraction at a single slit, a double slit and a grating.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Gerade Schnitte&lt;/b&gt; &amp;ndash; im 3D-Fenster erscheint über der Wanne eine rote Profillinie, die die Wasseroberfläche entlang des Schnitts zeigt, auf Wunsch mit einer weißen Nulllinie. Die Höhe über der Wanne ist einstellbar.</source>
        <translation>&lt;b&gt;Straight cuts&lt;/b&gt; &amp;ndash; in the 3D window a red profile line appears above the tank that shows the water surface along the cut, on request with a white zero line. Its height above the tank can be set.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verstärkungszonen&lt;/b&gt; &amp;ndash; die Wellen in der Zone werden mit dem eingestellten Faktor vergrößert dargestellt, z.&amp;nbsp;B. im Schattenbereich hinter einer Blende (1,0 bedeutet keine Verstärkung). Eine Zone wird am Rand angeklickt, nicht in ihrem Inneren.</source>
        <translation>&lt;b&gt;Amplification zones&lt;/b&gt; &amp;ndash; the waves in the zone are shown enlarged by the factor set, e.g. in the shadow region behind a barrier (1.0 means no amplification). A zone is selected by clicking its edge, not its inside.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Beobachtungspunkte&lt;/b&gt; &amp;ndash; im 3D-Fenster eine senkrechte weiße Linie mit einer grünen Marke in der eingestellten Höhe und einer roten Marke, die die Auslenkung an dieser Stelle anzeigt. Ist &amp;bdquo;Wellenanteile von den Punktsendern her verfolgen&amp;ldquo; angekreuzt, wird von jedem punktförmigen Erreger aus die Welle entlang der Verbindungslinie zum Punkt gezeichnet. Der Weg vom nächstgelegenen Erreger bleibt weiß; bei allen anderen ist der Gangunterschied, also das Stück, um das ihr Weg länger ist, rot markiert. Das ist nur bei exakter Berechnung sinnvoll.</source>
        <translation>&lt;b&gt;Observation points&lt;/b&gt; &amp;ndash; in the 3D window a vertical white line with a green mark at the height set and a red mark that shows the displacement at that place. If &amp;ldquo;Follow the wave components from the point sources&amp;rdquo; is ticked, the wave is drawn from every point source along the line joining it to the point. The path from the nearest source stays white; for all the others the path difference, the stretch by which their path is longer, is marked in red. This is only meaningful with the exact calculation.</translation>
    </message>
    <message>
        <source>Die Wasseroberfläche wird in Echtzeit dreidimensional dargestellt, wahlweise einfarbig blau, nach der Auslenkung gefärbt (Wellenberge rot, Wellentäler grün) oder nach der Amplitude gefärbt. Die Amplitude ist die größte Auslenkung eines Punktes in den letzten etwa 80 Rechenschritten; sie wird nur alle 80 Schritte neu bestimmt. Nach einem Reset erscheint die Amplitudenfärbung deshalb erst nach knapp 80 Schritten.</source>
        <translation>The water surface is shown in three dimensions in real time, either plain blue, coloured by the displacement (crests red, troughs green) or coloured by the amplitude. The amplitude is the largest displacement of a point in roughly the last 80 computing steps; it is only determined anew every 80 steps. After a reset the amplitude colours therefore appear only after almost 80 steps.</translation>
    </message>
    <message>
        <source>Das Hauptfenster (Entwurf)</source>
        <translation>The main window (design)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Objekte setzen:&lt;/b&gt; Klicken Sie auf einen der Knöpfe unter &amp;bdquo;Elemente in die Wanne setzen:&amp;ldquo; und drücken Sie dann die linke Maustaste in der Wanne. Das Objekt wird an dieser Stelle abgesetzt; solange Sie die Maustaste gedrückt halten, können Sie es durch Ziehen aufziehen (Parallelerreger, Schnitte, Blenden und Verstärkungszonen). Ein Klick außerhalb der Wanne bricht das Setzen ab.</source>
        <translation>&lt;b&gt;Placing objects:&lt;/b&gt; click one of the buttons under &amp;ldquo;Place objects in the tank:&amp;rdquo; and then press the left mouse button in the tank. The object is put down at that place; as long as you hold the mouse button down you can drag it to size (line sources, cuts, barriers and amplification zones). A click outside the tank cancels the placing.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auswählen, verschieben, Größe ändern:&lt;/b&gt; Ein Klick auf ein Objekt wählt es aus. Ein ausgewähltes Objekt zeigt schwarze Griffe (punktförmige Objekte einen dicken schwarzen Rahmen). Zieht man an einem Griff, ändert sich die Größe; zieht man am Objekt selbst, wird es verschoben. Mit den Pfeiltasten lässt sich das ausgewählte Objekt um jeweils einen Gitterpunkt verschieben, mit der Entf-Taste oder &amp;bdquo;Markiertes Objekt löschen&amp;ldquo; wird es gelöscht. Unter dem Mauszeiger zeigen &amp;bdquo;x:&amp;ldquo; und &amp;bdquo;y:&amp;ldquo; die Gitterposition.</source>
        <translation>&lt;b&gt;Selecting, moving, resizing:&lt;/b&gt; a click on an object selects it. A selected object shows black handles (point-like objects a thick black frame). Dragging a handle changes the size; dragging the object itself moves it. The arrow keys move the selected object by one lattice point at a time; the Del key or &amp;ldquo;Delete selected object&amp;rdquo; deletes it. &amp;ldquo;x:&amp;rdquo; and &amp;ldquo;y:&amp;rdquo; show the lattice position under the mouse pointer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eigenschaften ändern:&lt;/b&gt; Links erscheinen die Eigenschaften des ausgewählten Objekts, ohne Auswahl die der Simulation (Gitterpunkte, Zeitschritt &amp;bdquo;Delta t&amp;ldquo;, Viskosität und Breite des Dämpfungsrandes). Ein Wert wird übernommen, wenn Sie im Feld die Eingabetaste drücken oder auf &amp;bdquo;Übernehmen&amp;ldquo; klicken. Dezimalpunkt und Komma sind gleichwertig; Vorzeichen werden nicht beachtet. Ein Wert, der nicht gelesen werden kann oder außerhalb des erlaubten Bereichs liegt, wird stillschweigend verworfen, der alte Wert bleibt. Die Zahl der Gitterpunkte wird auf ein Vielfaches von 10 abgerundet.</source>
        <translation>&lt;b&gt;Changing properties:&lt;/b&gt; on the left you see the properties of the selected object, or, with nothing selected, those of the simulation (lattice points, time step &amp;ldquo;Delta t&amp;rdquo;, viscosity and width of the damping border). A value is taken over when you press Enter in the field or click &amp;ldquo;Apply&amp;rdquo;. Decimal point and comma are equivalent; signs are ignored. A value that cannot be read or lies outside the allowed range is silently dropped and the old value stays. The number of lattice points is rounded down to a multiple of 10.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulation (3D):&lt;/b&gt; öffnet das 3D-Fenster mit der aktuellen Wanne. Werden die Simulationseinstellungen übernommen oder die exakte Berechnung umgeschaltet, während die Simulation läuft, hält sie kurz an und läuft danach weiter; nach dem Löschen eines Objekts bleibt sie angehalten, bis Sie wieder &amp;bdquo;Start&amp;ldquo; drücken. Auch das Öffnen der Registerkarte für eindimensionale Wellen hält die 3D-Simulation an.</source>
        <translation>&lt;b&gt;Simulation (3D):&lt;/b&gt; opens the 3D window with the present tank. If the simulation settings are applied or the exact calculation is switched while the simulation runs, it pauses briefly and then goes on; after an object has been deleted it stays stopped until you press &amp;ldquo;Start&amp;rdquo; again. Opening the tab for one-dimensional waves also stops the 3D simulation.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Exakte Berechnung:&lt;/b&gt; Normalerweise wird die Wasseroberfläche Schritt für Schritt aus der vorigen berechnet (Methode der kleinen Schritte). Dabei breiten sich die Wellen erst nach und nach aus, am Dämpfungsrand werden sie geschluckt, und nur so entstehen Beugung und Interferenz an Blenden und Gittern. Die exakte Berechnung setzt die Oberfläche dagegen sofort als Summe idealer Kreis- und ebener Wellen zusammen: ohne Einschwingen, ohne Reflexionen am Rand und ohne Rechenungenauigkeiten &amp;ndash; gut geeignet, um Interferenzmuster mehrerer Erreger genau zu zeigen. &lt;b&gt;Blenden und Gitter können dabei nicht simuliert werden&lt;/b&gt;; vorhandene Blenden bleiben im Szenario, werden aber weder gezeichnet noch berechnet, und neue lassen sich nicht setzen.</source>
        <translation>&lt;b&gt;Exact calculation:&lt;/b&gt; normally the water surface is computed step by step from the previous one (method of small steps). The waves then spread out gradually, the damping border absorbs them, and only in this way do diffraction and interference at barriers and gratings arise. The exact calculation instead puts the surface together at once as a sum of ideal circular and plane waves: without a build-up, without reflections at the edge and without numerical errors &amp;ndash; well suited to showing the interference patterns of several sources exactly. &lt;b&gt;Barriers and gratings cannot be simulated this way&lt;/b&gt;; barriers already placed stay in the scenario but are neither drawn nor computed, and new ones cannot be placed.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speichern und Laden:&lt;/b&gt; Mit den beiden Knöpfen oben links öffnen und speichern Sie Szenarien (Dateien mit der Endung &amp;bdquo;.oxq&amp;ldquo;); der dritte Knopf beginnt nach einer Rückfrage ein neues, leeres Szenario. Eine Szenariodatei enthält alle Objekte, die Simulationseinstellungen, die Darstellung und Kamerapositionen des 3D-Fensters sowie die Einstellungen der eindimensionalen Wellen. Ein Doppelklick auf eine .oxq-Datei im Dateimanager startet das Programm mit diesem Szenario.</source>
        <translation>&lt;b&gt;Saving and loading:&lt;/b&gt; the two buttons at the top left open and save scenarios (files ending in &amp;ldquo;.oxq&amp;rdquo;); the third button starts a new, empty scenario after asking. A scenario file holds all objects, the simulation settings, the display and camera positions of the 3D window and the settings of the one-dimensional waves. A double click on an .oxq file in the file manager starts the program with that scenario.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Beispiele ...:&lt;/b&gt; öffnet eine Sammlung fertiger Szenarien &amp;ndash; von Kreiswellen über Doppelspalt und Gitter bis zu stehenden Wellen und bewegten Erregern. Jedes Beispiel hat ein Vorschaubild seiner entwickelten Wasseroberfläche und einen Satz dazu, was es zeigt (die Zahlen darin sind nachgerechnet); Darstellung und Kamera sind so gewählt, dass die Erscheinung gleich im 3D-Fenster zu sehen ist. Ein Beispiel ist eine Vorlage: Ändern Sie es nach Belieben und speichern Sie es unter eigenem Namen.</source>
        <translation>&lt;b&gt;Examples ...:&lt;/b&gt; opens a collection of ready-made scenarios &amp;ndash; from circular waves through the double slit and the grating to standing waves and moving sources. Each example has a preview of its developed water surface and a sentence on what it shows (the numbers in it have been checked); display and camera are chosen so that the effect can be seen in the 3D window at once. An example is a template: change it as you like and save it under a name of your own.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Die Beispiele nach Kategorien&lt;/b&gt; (in der Sammlung wählen Sie eine Kategorie oder tippen einen Teil des Titels ein; jedes Beispiel öffnet sich im 3D-Fenster schon laufend, mit entwickeltem Muster):</source>
        <translation>&lt;b&gt;The examples by category&lt;/b&gt; (in the collection you choose a category or type part of the title; every example opens in the 3D window already running, with its pattern developed):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bild speichern ...:&lt;/b&gt; schreibt das Bild des Entwurfs als PNG-Datei, etwa für ein Arbeitsblatt.</source>
        <translation>&lt;b&gt;Save picture ...:&lt;/b&gt; writes the picture of the design as a PNG file, for a worksheet, say.</translation>
    </message>
    <message>
        <source>Das Simulationsfenster (3D)</source>
        <translation>The simulation window (3D)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kamera:&lt;/b&gt; Fahren Sie mit gedrückter linker Maustaste über das Bild, um die Kamera um die Wanne zu schwenken und zu neigen. Mit gedrückter rechter Maustaste wandert die Kamera in gleichem Abstand um die Wannenmitte. Das Mausrad fährt die Kamera näher heran oder weiter weg, bei gedrückter linker Maustaste zehnmal so schnell.</source>
        <translation>&lt;b&gt;Camera:&lt;/b&gt; drag over the picture with the left mouse button held down to swing and tilt the camera around the tank. With the right mouse button held down the camera moves around the middle of the tank at the same distance. The mouse wheel moves the camera closer or further away, ten times as fast with the left mouse button held down.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start / Stop&lt;/b&gt; setzt die Simulation in Gang oder hält sie an, &lt;b&gt;Reset&lt;/b&gt; glättet das Wasser und setzt die Zeit auf 0.</source>
        <translation>&lt;b&gt;Start / Stop&lt;/b&gt; sets the simulation going or stops it, &lt;b&gt;Reset&lt;/b&gt; smooths the water and sets the time to 0.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zum Entwurfsfenster&lt;/b&gt; holt das Hauptfenster nach vorn, ohne die Simulation anzuhalten &amp;ndash; so sehen Sie Änderungen am Entwurf sofort in 3D. Wer das 3D-Fenster schließt, hält die Simulation an; beim nächsten Öffnen setzt &lt;b&gt;Start&lt;/b&gt; sie fort.</source>
        <translation>&lt;b&gt;To the design window&lt;/b&gt; brings the main window to the front without stopping the simulation &amp;ndash; so you see changes to the design in 3D at once. Closing the 3D window stops the simulation; when it is opened again, &lt;b&gt;Start&lt;/b&gt; continues it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zeitraffer&lt;/b&gt; zeigt nur jeden 20. Rechenschritt; die Wellen laufen dann sichtbar schneller. &lt;b&gt;Regen&lt;/b&gt; lässt etwa alle 30 Schritte einen Tropfen in die Wanne fallen. &lt;b&gt;Kamerafahrt&lt;/b&gt; lässt die Kamera selbständig um die Wanne fliegen.</source>
        <translation>&lt;b&gt;Time-lapse&lt;/b&gt; shows only every 20th computing step; the waves then visibly run faster. &lt;b&gt;Rain&lt;/b&gt; lets a drop fall into the tank about every 30 steps. &lt;b&gt;Camera flight&lt;/b&gt; makes the camera fly around the tank by itself.</translation>
    </message>
    <message>
        <source>Die angezeigte Zeit ist die &lt;b&gt;simulierte&lt;/b&gt; Zeit: jeder Rechenschritt ist &amp;bdquo;Delta t&amp;ldquo; lang. Sie ist nicht an die wirkliche Zeit gebunden; wie schnell die Wellen laufen, hängt von der Rechenleistung des Computers und der Größe der Wanne ab.</source>
        <translation>The time shown is the &lt;b&gt;simulated&lt;/b&gt; time: each computing step lasts &amp;ldquo;Delta t&amp;rdquo;. It is not tied to real time; how fast the waves run depends on the computing power of the computer and on the size of the tank.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kamerapositionen:&lt;/b&gt; &amp;bdquo;Neu...&amp;ldquo; merkt sich die aktuelle Kamera- und Lichtposition, ein Klick auf einen Eintrag der Liste stellt sie wieder her, &amp;bdquo;Löschen&amp;ldquo; entfernt den ausgewählten Eintrag. Die Positionen werden mit dem Szenario gespeichert.</source>
        <translation>&lt;b&gt;Camera positions:&lt;/b&gt; &amp;ldquo;New...&amp;rdquo; remembers the present camera and light position, a click on an entry of the list restores it, &amp;ldquo;Delete&amp;rdquo; removes the selected entry. The positions are saved with the scenario.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Farbe:&lt;/b&gt; &amp;bdquo;blau&amp;ldquo; einfarbig, &amp;bdquo;Auslenkung&amp;ldquo; (Berge rot, Täler grün) oder &amp;bdquo;Amplitude&amp;ldquo;. Der Schieberegler unter der Farbskala stellt ein, bei welcher Stärke die Farben ihren vollen Wert erreichen. Bei exakter Berechnung fallen die Auslenkungsfarben schwächer aus.</source>
        <translation>&lt;b&gt;Colour:&lt;/b&gt; &amp;ldquo;blue&amp;rdquo; plain, &amp;ldquo;Displacement&amp;rdquo; (crests red, troughs green) or &amp;ldquo;Amplitude&amp;rdquo;. The slider under the colour scale sets the strength at which the colours reach their full value. With the exact calculation the displacement colours come out weaker.</translation>
    </message>
    <message>
        <source>&lt;b&gt;z&amp;nbsp;-&amp;nbsp;Koordinate:&lt;/b&gt; die Höhe der Oberfläche ist 0 (flach, nur Farben), die Auslenkung oder die Amplitude.</source>
        <translation>&lt;b&gt;z&amp;nbsp;coordinate:&lt;/b&gt; the height of the surface is 0 (flat, colours only), the displacement or the amplitude.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Box&lt;/b&gt; zeigt oder verbirgt den grünen Würfel um die Szene.</source>
        <translation>&lt;b&gt;Box&lt;/b&gt; shows or hides the green cube around the scene.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Messpunkte ...&lt;/b&gt; zeigt in einem eigenen Fenster die Auslenkung an jedem Beobachtungspunkt während der letzten 20 Sekunden simulierter Zeit und das augenblickliche Profil jedes Schnitts. Die Kurven stehen still, solange die Simulation angehalten ist. Vor einem Doppelspalt sieht man so die Schwingung mit der Periodendauer 1/Frequenz; in einem Minimum bleibt die Kurve fast flach. Die Auslenkung steht in derselben Einheit wie die Amplitude der Erreger; die Achsen wachsen nur mit, damit ein Profil ablesbar stehen bleibt. Das Fenster öffnet sich neben dem 3D-Fenster oder an einem Bildschirmrand, nie über der Mitte des Bildes.</source>
        <translation>&lt;b&gt;Measuring points ...&lt;/b&gt; shows in a window of its own the displacement at each observation point during the last 20 seconds of simulated time and the present profile of each cut. The curves stand still while the simulation is stopped. In front of a double slit you thus see the oscillation with the period 1/frequency; in a minimum the curve stays almost flat. The displacement is given in the same unit as the amplitude of the sources; the axes only grow, so that a profile stays readable. The window opens beside the 3D window or at an edge of the screen, never over the middle of the picture.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bild speichern ...&lt;/b&gt; schreibt das 3D-Bild in der Größe des Fensters als PNG-Datei.</source>
        <translation>&lt;b&gt;Save picture ...&lt;/b&gt; writes the 3D picture at the size of the window as a PNG file.</translation>
    </message>
    <message>
        <source>Eindimensionale Wellen (Überlagerung, Reflexion)</source>
        <translation>One-dimensional waves (superposition, reflection)</translation>
    </message>
    <message>
        <source>Die zweite Registerkarte zeigt Wellen auf einer Reihe von Punkten: entweder zwei Wellen (gelb und blau) und ihre Summe (rot), oder eine Welle, die an einem festen oder freien Ende reflektiert wird. Am festen Ende wird die Welle mit Phasensprung reflektiert, dort bleibt der letzte Punkt in Ruhe; am freien Ende ohne Phasensprung, dort schwingt er mit doppelter Amplitude. Wellenlänge, Amplitude, Richtung, Wellenform (Sinus oder Pulse), Phasengeschwindigkeit und Punktzahl werden mit der Eingabetaste übernommen. Die Punkte schwingen quer (Transversalwellen) oder längs (Longitudinalwellen). &amp;bdquo;Start&amp;ldquo; lässt die Wellen laufen, die Pfeilknöpfe gehen einen oder zehn Zeitschritte vor oder zurück, &amp;bdquo;Reset&amp;ldquo; beginnt bei t&amp;nbsp;=&amp;nbsp;0. Ein Mausklick in das Bild setzt ein Fadenkreuz, mit dem sich Stellen vergleichen lassen.</source>
        <translation>The second tab shows waves on a row of points: either two waves (yellow and blue) and their sum (red), or one wave that is reflected at a fixed or a free end. At a fixed end the wave is reflected with a phase jump, and the last point stays at rest; at a free end it is reflected without a phase jump, and the last point oscillates with twice the amplitude. Wavelength, amplitude, direction, waveform (sine or pulses), phase velocity and number of points are taken over with Enter. The points oscillate across the row (transverse waves) or along it (longitudinal waves). &amp;ldquo;Start&amp;rdquo; sets the waves running, the arrow buttons go one or ten time steps forward or back, &amp;ldquo;Reset&amp;rdquo; begins at t&amp;nbsp;=&amp;nbsp;0. A mouse click in the picture sets a crosshair for comparing places.</translation>
    </message>
    <message>
        <source>Die Liste &amp;bdquo;Beispiel:&amp;ldquo; über den Einstellungen enthält fertige Vorführungen. Ein gewähltes Beispiel übernimmt seine Einstellungen, beginnt bei t&amp;nbsp;=&amp;nbsp;0, läuft sofort los und zeigt in einem Satz, was es zeigt. Ändert man danach eine Einstellung, von der dieser Satz abhängt (Delta&amp;nbsp;t und die Art der Bewegung gehören nicht dazu), steht die Liste wieder auf &amp;bdquo;eigene Einstellungen&amp;ldquo;.</source>
        <translation>The list &amp;ldquo;Example:&amp;rdquo; above the settings holds ready-made demonstrations. A chosen example takes over its settings, begins at t&amp;nbsp;=&amp;nbsp;0, starts running at once and says in one sentence what it shows. If you then change a setting that this sentence depends on (Delta&amp;nbsp;t and the kind of motion are not among them), the list returns to &amp;ldquo;own settings&amp;rdquo;.</translation>
    </message>
</context>
<context>
    <name>TSeiteBeobachtungspunkt</name>
    <message>
        <source>Beobachtungspunkt</source>
        <translation>Observation point</translation>
    </message>
    <message>
        <source>Höhe über der Wanne:</source>
        <translation>Height above the tank:</translation>
    </message>
    <message>
        <source>Wellenanteile von den
Punktsendern her verfolgen
(Nur bei exakter Berechnung)</source>
        <translation>Follow the wave components
from the point sources
(exact calculation only)</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
</context>
<context>
    <name>TSeiteBlendeGitter</name>
    <message>
        <source>Blende/Gitter</source>
        <translation>Barrier/grating</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Dicke:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Spaltanzahl:</source>
        <translation>Number of slits:</translation>
    </message>
    <message>
        <source>Spaltebreite:</source>
        <translation>Slit width:</translation>
    </message>
    <message>
        <source>Spaltabstand:</source>
        <translation>Slit spacing:</translation>
    </message>
    <message>
        <source>Über die ganze Breite/Länge</source>
        <translation>Over the whole width/length</translation>
    </message>
    <message>
        <source>Schattenzone verstärken</source>
        <translation>Amplify the shadow zone</translation>
    </message>
</context>
<context>
    <name>TSeiteParallelErreger</name>
    <message>
        <source>Parallelwelle</source>
        <translation>Line source</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Über die ganze Breite/Länge</source>
        <translation>Over the whole width/length</translation>
    </message>
    <message>
        <source>Wellenlänge (in Gittekonstanten):</source>
        <translation>Wavelength (in lattice constants):</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Phasenverschiebung (in Grad):</source>
        <translation>Phase shift (in degrees):</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TSeitePunktErreger</name>
    <message>
        <source>Punktf. Erreger</source>
        <translation>Point source</translation>
    </message>
    <message>
        <source>Geschwindigkeit:</source>
        <translation>Velocity:</translation>
    </message>
    <message>
        <source>Wellenlänge (in Gittekonstanten):</source>
        <translation>Wavelength (in lattice constants):</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Phasenverschiebung (in Grad):</source>
        <translation>Phase shift (in degrees):</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TSeiteSchnitt</name>
    <message>
        <source>gerader Schnitt</source>
        <translation>Straight cut</translation>
    </message>
    <message>
        <source>Breite/Länge:</source>
        <translation>Width/length:</translation>
    </message>
    <message>
        <source>Höhe über der Wanne:</source>
        <translation>Height above the tank:</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Nulllinie</source>
        <translation>Zero line</translation>
    </message>
    <message>
        <source>Über die ganze Breite/Länge</source>
        <translation>Over the whole width/length</translation>
    </message>
</context>
<context>
    <name>TSeiteSimulation</name>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Gitterpunkte x:</source>
        <translation>Lattice points x:</translation>
    </message>
    <message>
        <source>Gitterpunkte y:</source>
        <translation>Lattice points y:</translation>
    </message>
    <message>
        <source>Viskosität am Rand:</source>
        <translation>Viscosity at the border:</translation>
    </message>
    <message>
        <source>Breite des Dämpfungsrandes:</source>
        <translation>Width of the damping border:</translation>
    </message>
    <message>
        <source>Für die exakte Berechnung sind es auf diesem Gitter zu viele Erreger. Das Gitter bleibt, wie es war.</source>
        <translation>There are too many sources on this lattice for the exact calculation. The lattice stays as it was.</translation>
    </message>
</context>
<context>
    <name>TSeiteVerstaerkungszone</name>
    <message>
        <source>Verstaerkungszone</source>
        <translation>Amplification zone</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Verstärkungsfaktor: (1.0 = keine V.)</source>
        <translation>Amplification factor: (1.0 = none)</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TSzenenRenderer</name>
    <message>
        <source>kein OpenGL-Kontext</source>
        <translation>no OpenGL context</translation>
    </message>
    <message>
        <source>OpenGL 3.3 (core) ist nicht verfügbar</source>
        <translation>OpenGL 3.3 (core) is not available</translation>
    </message>
</context>
<context>
    <name>TUeberlagerung</name>
    <message>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Puls n. unten (periodisch)</source>
        <translation>Pulse down (periodic)</translation>
    </message>
    <message>
        <source>Puls n. oben (periodisch)</source>
        <translation>Pulse up (periodic)</translation>
    </message>
    <message>
        <source>Puls u/o (periodisch)</source>
        <translation>Pulse down/up (periodic)</translation>
    </message>
    <message>
        <source>Puls n. unten (1x)</source>
        <translation>Pulse down (once)</translation>
    </message>
    <message>
        <source>Puls n. oben (1x)</source>
        <translation>Pulse up (once)</translation>
    </message>
    <message>
        <source>Puls u/o (1x)</source>
        <translation>Pulse down/up (once)</translation>
    </message>
    <message>
        <source>Puls o/u (1x)</source>
        <translation>Pulse up/down (once)</translation>
    </message>
    <message>
        <source>keine Welle</source>
        <translation>no wave</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>eigene Einstellungen</source>
        <translation>own settings</translation>
    </message>
    <message>
        <source>Welle %1</source>
        <translation>Wave %1</translation>
    </message>
    <message>
        <source>Wellenlänge:</source>
        <translation>Wavelength:</translation>
    </message>
    <message>
        <source>Gitterpunkte</source>
        <translation>lattice points</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Richtung: nach</source>
        <translation>Direction: to the</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>W.Form:</source>
        <translation>Waveform:</translation>
    </message>
    <message>
        <source>Wellenlänge der Welle %1 in Gitterpunkten</source>
        <translation>Wavelength of wave %1 in lattice points</translation>
    </message>
    <message>
        <source>Amplitude der Welle %1</source>
        <translation>Amplitude of wave %1</translation>
    </message>
    <message>
        <source>Richtung der Welle %1</source>
        <translation>Direction of wave %1</translation>
    </message>
    <message>
        <source>Wellenform der Welle %1</source>
        <translation>Waveform of wave %1</translation>
    </message>
    <message>
        <source>Einstellungen zur Reflexion:</source>
        <translation>Reflection settings:</translation>
    </message>
    <message>
        <source>Einfallende (gelb) und reflektierte (blau)
Welle auch einzeln zeigen</source>
        <translation>Also show the incident (yellow) and
reflected (blue) waves on their own</translation>
    </message>
    <message>
        <source>Überlagerung zweier Wellen</source>
        <translation>Superposition of two waves</translation>
    </message>
    <message>
        <source>Reflexion an festem Ende</source>
        <translation>Reflection at a fixed end</translation>
    </message>
    <message>
        <source>Reflexion an freiem Ende</source>
        <translation>Reflection at a free end</translation>
    </message>
    <message>
        <source>Transversalwellen</source>
        <translation>Transverse waves</translation>
    </message>
    <message>
        <source>Longitudinalwellen</source>
        <translation>Longitudinal waves</translation>
    </message>
    <message>
        <source>Delta t:</source>
        <translation>Delta t:</translation>
    </message>
    <message>
        <source>Phasengeschwindigkeit:</source>
        <translation>Phase velocity:</translation>
    </message>
    <message>
        <source>Gitterpunkte/s</source>
        <translation>lattice points/s</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zehn Zeitschritte zurück</source>
        <translation>Ten time steps back</translation>
    </message>
    <message>
        <source>Einen Zeitschritt zurück</source>
        <translation>One time step back</translation>
    </message>
    <message>
        <source>Einen Zeitschritt vor</source>
        <translation>One time step forward</translation>
    </message>
    <message>
        <source>Zehn Zeitschritte vor</source>
        <translation>Ten time steps forward</translation>
    </message>
    <message>
        <source>Bild der eindimensionalen Wellen</source>
        <translation>Picture of the one-dimensional waves</translation>
    </message>
    <message>
        <source>Eine Reihe von Punkten: rot die Summe auf der mittleren Linie, darüber gelb die erste (einfallende) und darunter blau die zweite (reflektierte) Welle. Ein Mausklick setzt ein Fadenkreuz.</source>
        <translation>A row of points: in red the sum on the middle line, above it in yellow the first (incident) wave and below it in blue the second (reflected) wave. A mouse click sets a crosshair.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TUeberlagerungsBeispiel</name>
    <message>
        <source>Reflexion am festen Ende</source>
        <translation>Reflection at a fixed end</translation>
    </message>
    <message>
        <source>Am festen Ende kommt ein Wellenberg als Wellental zurück; der Endpunkt selbst bleibt in Ruhe.</source>
        <translation>At a fixed end a crest comes back as a trough; the end point itself stays at rest.</translation>
    </message>
    <message>
        <source>Reflexion am freien Ende</source>
        <translation>Reflection at a free end</translation>
    </message>
    <message>
        <source>Am freien Ende kommt ein Wellenberg als Wellenberg zurück; der Endpunkt schwingt mit doppelter Auslenkung.</source>
        <translation>At a free end a crest comes back as a crest; the end point oscillates with twice the displacement.</translation>
    </message>
    <message>
        <source>Phasensprung bei der Reflexion</source>
        <translation>Phase jump on reflection</translation>
    </message>
    <message>
        <source>Am festen Ende springt die Phase der reflektierten Welle um π: Dort sind einfallende (gelb) und reflektierte Welle (blau) stets entgegengesetzt gleich.</source>
        <translation>At a fixed end the phase of the reflected wave jumps by π: there the incident (yellow) and the reflected wave (blue) are always equal and opposite.</translation>
    </message>
    <message>
        <source>Stehende Welle aus zwei Wellen</source>
        <translation>Standing wave from two waves</translation>
    </message>
    <message>
        <source>Zwei gleiche, gegeneinander laufende Wellen bilden eine stehende Welle: Die Knoten bleiben in Ruhe und liegen λ/2 auseinander.</source>
        <translation>Two equal waves running towards each other form a standing wave: the nodes stay at rest, λ/2 apart.</translation>
    </message>
    <message>
        <source>Stehende Welle am festen Ende</source>
        <translation>Standing wave at a fixed end</translation>
    </message>
    <message>
        <source>Einfallende und am festen Ende reflektierte Welle bilden eine stehende Welle: Ein Knoten liegt am Ende, die weiteren folgen im Abstand λ/2.</source>
        <translation>The incident wave and the wave reflected at the fixed end form a standing wave: there is a node at the end, and the others follow λ/2 apart.</translation>
    </message>
    <message>
        <source>Stehende Welle am freien Ende</source>
        <translation>Standing wave at a free end</translation>
    </message>
    <message>
        <source>Am freien Ende liegt ein Bauch der stehenden Welle; der erste Knoten liegt λ/4 davor, die weiteren folgen im Abstand λ/2.</source>
        <translation>At the free end there is an antinode of the standing wave; the first node lies λ/4 before it, and the others follow λ/2 apart.</translation>
    </message>
    <message>
        <source>Schwebung</source>
        <translation>Beats</translation>
    </message>
    <message>
        <source>Zwei Wellen wenig verschiedener Frequenz ergeben eine Schwebung: Die Amplitude schwillt mit der Periode 1/|f₁ − f₂| an und ab (f = c/λ).</source>
        <translation>Two waves of slightly different frequency give beats: the amplitude swells and fades with the period 1/|f₁ − f₂| (f = c/λ).</translation>
    </message>
    <message>
        <source>Zwei Pulse begegnen sich</source>
        <translation>Two pulses meet</translation>
    </message>
    <message>
        <source>Zwei Pulse laufen ungestört durcheinander hindurch: Beim Treffen addieren sich die Auslenkungen, danach laufen beide unverändert weiter.</source>
        <translation>Two pulses pass through each other undisturbed: where they meet the displacements add, and afterwards both run on unchanged.</translation>
    </message>
</context>
</TS>
