/*
 * Writes and reads three sections of a scenario file through TLoadSave: the design window's
 * calculation flag, the 3D window's camera positions and display options, and the superposition
 * tab's wave parameters. Each Speichern takes its values from Aktuell() and writes a section name
 * followed by keyed values. Each Lesen reads the section name without comparing it, then reads the
 * same keys in the same order. The current values or fixed defaults serve as fallbacks, and the
 * result is left in gelesen_. The key order matters because a key that is not next in the file
 * yields its default and leaves the waiting name for the following keyed read.
 */
#include "files/SzenarioAbschnitt.h"

#include "engine/Simulation.h"
#include "files/LoadSave.h"
#include "gemeinsam/Textmarke.h"

#include <string>

// ---------------------------------------------------------------- design window

THauptformularDaten THauptformularAbschnitt::Aktuell() const {
    // While a simulation is attached, its exakt flag is the live value; otherwise the stored daten
    // are.
    if (simulation_) return {simulation_->exakt};
    return daten;
}

// Writes to the same place Aktuell reads from, so a value set here is the one Aktuell returns.
void THauptformularAbschnitt::Setzen(const THauptformularDaten& d) {
    if (simulation_)
        simulation_->exakt = d.ExakteBerechnung;
    else
        daten = d;
}

void THauptformularAbschnitt::Speichern(TLoadSave& w) {
    const THauptformularDaten d = Aktuell();
    w.NameSchreiben("Hauptformulardaten");
    w.Zeilenende();
    w.BoolWertSchreiben("ExakteBerechnung", d.ExakteBerechnung);
    w.Zeilenende();
    w.Zeilenende();
    w.Zeilenende();
}

void THauptformularAbschnitt::Lesen(TLoadSave& r) {
    r.NameLesen(); // section name, not compared
    // A file without this key gives false, not the current value.
    gelesen_.ExakteBerechnung = r.BoolWertLesen("ExakteBerechnung", false);
}

// ---------------------------------------------------------------- 3D window

void TAnzeigeAbschnitt::Speichern(TLoadSave& w) {
    const TAnzeigeDaten d = Aktuell();
    w.NameSchreiben("Anzeigeeigenschaften:");
    w.Zeilenende();
    // The count goes before the cameras, so Lesen knows how many groups of thirteen keys (name and
    // twelve reals) follow.
    w.IntWertSchreiben("anzahlkamerapositionen", static_cast<int>(d.Kamerapositionen.size()));
    w.Zeilenende();
    for (const TKameraDaten& k : d.Kamerapositionen) {
        w.TextWertSchreiben("name", k.name);
        w.RealWertSchreiben("cx", k.cx);
        w.RealWertSchreiben("cy", k.cy);
        w.RealWertSchreiben("cz", k.cz);
        w.Zeilenende();
        w.RealWertSchreiben("cdx", k.cdx);
        w.RealWertSchreiben("cdy", k.cdy);
        w.RealWertSchreiben("cdz", k.cdz);
        w.Zeilenende();
        w.RealWertSchreiben("cux", k.cux);
        w.RealWertSchreiben("cuy", k.cuy);
        w.RealWertSchreiben("cuz", k.cuz);
        w.Zeilenende();
        w.RealWertSchreiben("lx", k.lx);
        w.RealWertSchreiben("ly", k.ly);
        w.RealWertSchreiben("lz", k.lz);
        w.Zeilenende();
        w.Zeilenende();
    }
    w.Zeilenende();
    w.BoolWertSchreiben("RBBlau", d.RBBlau);
    w.BoolWertSchreiben("RBAuslenkung", d.RBAuslenkung);
    w.BoolWertSchreiben("RBAmplitude", d.RBAmplitude);
    w.BoolWertSchreiben("RBZNull", d.RBZNull);
    w.BoolWertSchreiben("RBZAuslenkung", d.RBZAuslenkung);
    w.BoolWertSchreiben("RBZAmplitude", d.RBZAmplitude);
    w.RealWertSchreiben("Skalenfaktor Auslenkung", d.SkalenfaktorAuslenkung);
    w.RealWertSchreiben("Skalenfaktor Amplitude", d.SkalenfaktorAmplitude);
    w.BoolWertSchreiben("Box_ein", d.Box_ein);
    w.Zeilenende();
    w.Zeilenende();
}

void TAnzeigeAbschnitt::Lesen(TLoadSave& r) {
    const TAnzeigeDaten jetzt = Aktuell();
    TAnzeigeDaten d;
    r.NameLesen(); // section name, not compared
    // A missing count reads as 0; then no camera is read and the list becomes empty.
    const int n = r.IntWertLesen("anzahlkamerapositionen", 0);
    // The count is bounded before the loop, so a large number in the file cannot make it run or
    // allocate without limit. A negative count skips the loop.
    if (n > MAXKAMERAPOSITIONEN)
        throw ELadeFehler(TMeldungstext(
            QT_TRANSLATE_NOOP("Dateimeldungen",
                              "Die Datei nennt %1 Kamerapositionen; erlaubt sind höchstens %2."),
            {TMeldungstext::Wert(std::to_string(n)),
             TMeldungstext::Wert(std::to_string(MAXKAMERAPOSITIONEN))}));
    for (int k = 0; k < n; ++k) {
        TKameraDaten kd;
        // Example: the third camera (k = 2) without a name key is called Position3.
        kd.name = r.TextWertLesen("name", "Position" + std::to_string(k + 1));
        // The 1.0f default selects the float overload of RealWertLesen; each missing coordinate
        // becomes 1.
        kd.cx = r.RealWertLesen("cx", 1.0f);
        kd.cy = r.RealWertLesen("cy", 1.0f);
        kd.cz = r.RealWertLesen("cz", 1.0f);
        kd.cdx = r.RealWertLesen("cdx", 1.0f);
        kd.cdy = r.RealWertLesen("cdy", 1.0f);
        kd.cdz = r.RealWertLesen("cdz", 1.0f);
        kd.cux = r.RealWertLesen("cux", 1.0f);
        kd.cuy = r.RealWertLesen("cuy", 1.0f);
        kd.cuz = r.RealWertLesen("cuz", 1.0f);
        kd.lx = r.RealWertLesen("lx", 1.0f);
        kd.ly = r.RealWertLesen("ly", 1.0f);
        kd.lz = r.RealWertLesen("lz", 1.0f);
        d.Kamerapositionen.push_back(std::move(kd));
    }
    // The six display switches and both scale factors fall back to the window's current values.
    d.RBBlau = r.BoolWertLesen("RBBlau", jetzt.RBBlau);
    d.RBAuslenkung = r.BoolWertLesen("RBAuslenkung", jetzt.RBAuslenkung);
    d.RBAmplitude = r.BoolWertLesen("RBAmplitude", jetzt.RBAmplitude);
    d.RBZNull = r.BoolWertLesen("RBZNull", jetzt.RBZNull);
    d.RBZAuslenkung = r.BoolWertLesen("RBZAuslenkung", jetzt.RBZAuslenkung);
    d.RBZAmplitude = r.BoolWertLesen("RBZAmplitude", jetzt.RBZAmplitude);
    d.SkalenfaktorAuslenkung =
        r.RealWertLesen("Skalenfaktor Auslenkung", jetzt.SkalenfaktorAuslenkung);
    d.SkalenfaktorAmplitude =
        r.RealWertLesen("Skalenfaktor Amplitude", jetzt.SkalenfaktorAmplitude);
    // Box_ein falls back to true, not to the current value.
    d.Box_ein = r.BoolWertLesen("Box_ein", true);
    // d is filled completely before it replaces gelesen_, so an ELadeFehler thrown by any read
    // leaves gelesen_ unchanged.
    gelesen_ = std::move(d);
}

// ---------------------------------------------------------------- superposition tab

void TWellenAbschnitt::Speichern(TLoadSave& w) {
    const TWellenDaten d = Aktuell();
    w.NameSchreiben("2D-Wellen");
    w.Zeilenende();
    // dt and t are written as reals and the rest as integers or booleans, in the order Lesen reads
    // them.
    w.RealWertSchreiben("dt", d.dt);
    w.IntWertSchreiben("lambda1", d.lambda1);
    w.IntWertSchreiben("lambda2", d.lambda2);
    w.IntWertSchreiben("amplitude1", d.amplitude1);
    w.IntWertSchreiben("amplitude2", d.amplitude2);
    w.IntWertSchreiben("Richtung1", d.Richtung1);
    w.IntWertSchreiben("Richtung2", d.Richtung2);
    w.IntWertSchreiben("Form1", d.Form1);
    w.IntWertSchreiben("Form2", d.Form2);
    w.RealWertSchreiben("t", d.t);
    w.IntWertSchreiben("punkte", d.punkte);
    w.IntWertSchreiben("c", d.c);
    w.IntWertSchreiben("art", d.art);
    w.BoolWertSchreiben("Transversal", d.Transversal);
    w.BoolWertSchreiben("Einfallende und refl. Welle zeigen", d.EinfallendeUndReflWelleZeigen);
    w.Zeilenende();
    w.Zeilenende();
}

namespace {
// A value outside the range the tab accepts keeps the current value, as an entry would.
template <typename T> T imBereich(T wert, T von, T bis, T jetzt) {
    // Both ends are inclusive. Example: imBereich(100, 5, 100, 20) gives 100, while imBereich(150,
    // 5, 100, 20) gives 20.
    return (wert >= von && wert <= bis) ? wert : jetzt;
}
// A direction is +1 or -1; anything else keeps the current one.
int richtung(int wert, int jetzt) {
    return (wert == 1 || wert == -1) ? wert : jetzt;
}
} // namespace

void TWellenAbschnitt::Lesen(TLoadSave& r) {
    // j supplies both the default for each missing key and the value kept when a read value is out
    // of range.
    const TWellenDaten j = Aktuell();
    TWellenDaten d;
    r.NameLesen(); // section name, not compared
    // dt is float here, since imBereich needs one type for all four arguments. Example: a dt of
    // 0.0005 is below 0.001 and keeps j.dt.
    d.dt = imBereich(r.RealWertLesen("dt", j.dt), 0.001f, 10.0f, j.dt);
    d.lambda1 = imBereich(r.IntWertLesen("lambda1", j.lambda1), 5, 100, j.lambda1);
    d.lambda2 = imBereich(r.IntWertLesen("lambda2", j.lambda2), 5, 100, j.lambda2);
    d.amplitude1 = imBereich(r.IntWertLesen("amplitude1", j.amplitude1), 1, 100, j.amplitude1);
    d.amplitude2 = imBereich(r.IntWertLesen("amplitude2", j.amplitude2), 1, 100, j.amplitude2);
    d.Richtung1 = richtung(r.IntWertLesen("Richtung1", j.Richtung1), j.Richtung1);
    d.Richtung2 = richtung(r.IntWertLesen("Richtung2", j.Richtung2), j.Richtung2);
    d.Form1 = imBereich(r.IntWertLesen("Form1", j.Form1), 0, 8, j.Form1);
    d.Form2 = imBereich(r.IntWertLesen("Form2", j.Form2), 0, 8, j.Form2);
    // t is the only value taken without a range check.
    d.t = r.RealWertLesen("t", j.t);
    d.punkte = imBereich(r.IntWertLesen("punkte", j.punkte), 5, 1000, j.punkte);
    d.c = imBereich(r.IntWertLesen("c", j.c), 1, 100, j.c);
    d.art = imBereich(r.IntWertLesen("art", j.art), 0, 2, j.art);
    d.Transversal = r.BoolWertLesen("Transversal", j.Transversal);
    d.EinfallendeUndReflWelleZeigen =
        r.BoolWertLesen("Einfallende und refl. Welle zeigen", j.EinfallendeUndReflWelleZeigen);
    // Assigned only after every read has succeeded, as in the other sections.
    gelesen_ = d;
}
