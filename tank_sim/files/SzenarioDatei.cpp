#include "files/SzenarioDatei.h"

#include "engine/Simulation.h"
#include "files/LoadSave.h"
#include "gemeinsam/Textmarke.h"

#include <new>
#include <string>
#include <utility>

TSzenarioDatei::TSzenarioDatei(TSimulation& simulation)
    : standardHauptformular(&simulation), simulation_(simulation),
      hauptformular_(&standardHauptformular), anzeige_(&standardAnzeige), wellen_(&standardWellen) {
}

void TSzenarioDatei::setzeHauptformular(THauptformularAbschnitt* a) {
    hauptformular_ = a ? a : &standardHauptformular;
}
void TSzenarioDatei::setzeAnzeige(TSzenarioAbschnitt* a) {
    anzeige_ = a ? a : &standardAnzeige;
}
void TSzenarioDatei::setzeWellen(TSzenarioAbschnitt* a) {
    wellen_ = a ? a : &standardWellen;
}

void TSzenarioDatei::SchreibenIn(TLoadSave& w) {
    w.NameSchreiben(KENNUNG);
    w.ZahlSchreiben(1); // format number
    w.Zeilenende();
    // This order must match the reading order in LadenAus.
    hauptformular_->Speichern(w);
    simulation_.Speichern(w);
    anzeige_->Speichern(w);
    wellen_->Speichern(w);
}

TDateiErgebnis TSzenarioDatei::Speichern(const std::string& dateiname) {
    TLoadSave w;
    // A nonzero result means the file could not be created; nothing is written then.
    if (w.OeffnenSchreiben(dateiname))
        return {TDateiStatus::NichtGeoeffnet,
                TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                                "Die Datei \"%1\" kann nicht angelegt werden."),
                              {TMeldungstext::Wert(dateiname)})};
    SchreibenIn(w);
    // A failure reported at close makes the whole save Fehlerhaft even though SchreibenIn ran to
    // the end.
    if (w.Schliessen())
        return {TDateiStatus::Fehlerhaft,
                TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                                "Beim Schreiben der Datei \"%1\" ist ein Fehler "
                                                "aufgetreten."),
                              {TMeldungstext::Wert(dateiname)})};
    // The default result is Ok with an empty message.
    return {};
}

std::string TSzenarioDatei::SpeichernInText() {
    TLoadSave w;
    // The same sequence as Speichern, but into memory; Geschrieben returns the complete file text.
    w.OeffnenSchreibenInText();
    SchreibenIn(w);
    return w.Geschrieben();
}

namespace {
// A file that asks for exact calculation must be computable in it within the step budget;
// the same file without exact calculation would load (small steps cost little per exciter).
void ExaktPruefen(bool exakt, const TSimulationsDaten& d) {
    if (!exakt || TSimulation::ExaktZulaessig(d.Erreger.size(), d.xmax, d.ymax, d.Daempfungsrand))
        return;
    // Lattice points including the damping border on both sides, e.g. xmax 80, ymax 80,
    // Daempfungsrand 10 gives 101·101 = 10201; long long keeps the product from overflowing int,
    // and the allowed count in the message is MAXEXAKTWERTE divided by it, rounded down.
    const long long punkte = static_cast<long long>(d.xmax + 2 * d.Daempfungsrand + 1) *
                             (d.ymax + 2 * d.Daempfungsrand + 1);
    throw ELadeFehler(TMeldungstext(
        QT_TRANSLATE_NOOP("Dateimeldungen",
                          "Die exakte Berechnung mit %1 Erregern wäre auf diesem Gitter zu "
                          "langsam; erlaubt sind hier höchstens %2 Erreger."),
        {TMeldungstext::Wert(std::to_string(d.Erreger.size())),
         TMeldungstext::Wert(std::to_string(TSimulation::MAXEXAKTWERTE / punkte))}));
}
} // namespace

TDateiErgebnis TSzenarioDatei::LadenAus(TLoadSave& r) {
    bool kennung = false;
    try {
        kennung = r.Erwarte(KENNUNG);
    } catch (const ELadeFehler&) {
        // An exception while matching the identifier counts as no scenario, so such input is
        // reported as KeinSzenario rather than Fehlerhaft.
        kennung = false;
    }
    if (!kennung)
        return {TDateiStatus::KeinSzenario,
                TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                                "Die Datei ist keine Ondrivalsen-Szenariodatei."))};
    try {
        // Everything is read before anything is changed.
        r.ZahlLesen(); // format number, not used
        hauptformular_->Lesen(r);
        // The simulation's data stay in this local until they are moved in at the apply step.
        TSimulationsDaten daten = simulation_.LadenVorbereiten(r);
        // Gelesen() is what the file said because Lesen is final, so this check sees the file's
        // flag and not a window's current state.
        ExaktPruefen(hauptformular_->Gelesen().ExakteBerechnung, daten);
        anzeige_->Lesen(r);
        wellen_->Lesen(r);
        // From here on nothing more is read; sections are applied in file order.
        hauptformular_->Uebernehmen();
        simulation_.Uebernehmen(std::move(daten));
        anzeige_->Uebernehmen();
        wellen_->Uebernehmen();
        return {};
    } catch (const ELadeFehler& e) {
        return {TDateiStatus::Fehlerhaft,
                TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                                "Die Datei ist fehlerhaft und wurde nicht "
                                                "geladen. %1"),
                              {e.meldung()})};
    } catch (const std::bad_alloc&) {
        return {TDateiStatus::Fehlerhaft,
                TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen",
                                                "Die Datei ist fehlerhaft und wurde nicht geladen "
                                                "(zu wenig Speicher)."))};
    }
}

TDateiErgebnis TSzenarioDatei::Laden(const std::string& dateiname) {
    TLoadSave r;
    if (r.OeffnenLesen(dateiname))
        return {TDateiStatus::NichtGeoeffnet, TLoadSave::Meldung(r.Oeffnungsfehler(), dateiname)};
    TDateiErgebnis e = LadenAus(r);
    // The close result is ignored on reading; the result of LadenAus stands.
    r.Schliessen();
    return e;
}

TDateiErgebnis TSzenarioDatei::LadenAusText(std::string inhalt) {
    TLoadSave r;
    // No open step can fail here; the text is then read exactly like a file.
    r.OeffnenLesenAusText(std::move(inhalt));
    return LadenAus(r);
}
