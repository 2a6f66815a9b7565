/*
 * Implements the undo commands. Each command first swallows the redo that push calls, then on
 * later redo and undo puts a recorded state back and ends with NachBefehl so that the selection,
 * page and view follow. Object steps reload the object's scenario record at its place and rebuild
 * its derived values. TObjektDasein moves the object between the lists and its own unique_ptr. The
 * lattice step rewrites five simulation fields and rebuilds the 3D side. The scenario change takes
 * a fresh snapshot before each restore.
 */
#include "ui/Rueckgaengig.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/Simu3dAnbindung.h"

#include <QCoreApplication>

#include <utility>

namespace {
// Commands that may merge: arrow-key moves of one object while the key is held.
constexpr int TASTENSCHRITT = 1;
} // namespace

// --- TEntwurfsbefehl ---------------------------------------------------------------------------

TEntwurfsbefehl::TEntwurfsbefehl(TEntwurfsziel& ziel, const QString& name) : Ziel(ziel) {
    setText(name);
}

void TEntwurfsbefehl::redo() {
    // std::exchange returns true only once and clears the flag, so only push's redo is skipped.
    // Undo leaves the flag alone, so every later redo calls Tun.
    if (std::exchange(Erledigt, false)) return;
    Tun();
}

void TEntwurfsbefehl::undo() {
    Zuruecknehmen();
}

// --- TObjektSchritt ----------------------------------------------------------------------------

TObjektSchritt::TObjektSchritt(TEntwurfsziel& ziel, const QString& name, TObjektort ort,
                               std::string vorher, std::string nachher, bool tastatur,
                               bool wiederholung)
    : TEntwurfsbefehl(ziel, name), Ort(ort), Vorher(std::move(vorher)),
      Nachher(std::move(nachher)), Tastatur(tastatur), Wiederholung(wiederholung) {}

int TObjektSchritt::id() const {
    // Only arrow-key steps share an id other than -1, so QUndoStack tries mergeWith only between
    // two such steps.
    return Tastatur ? TASTENSCHRITT : -1;
}

bool TObjektSchritt::mergeWith(const QUndoCommand* anderer) {
    const auto* b = dynamic_cast<const TObjektSchritt*>(anderer);
    // Only an autorepeat at the same place merges. A fresh key press starts a new command, even
    // for the same object. Example: pressing right on exciter 0 pushes A, and the repeats fold
    // into A with Nachher set to the latest record. Pressing again pushes B.
    if (!b || !b->Tastatur || !b->Wiederholung || !(b->Ort == Ort)) return false;
    Nachher = b->Nachher;
    // Held until the object stood where it started: nothing is left to undo.
    if (Nachher == Vorher) setObsolete(true);
    return true;
}

void TObjektSchritt::Herstellen(const std::string& text) {
    TWannenObjekt* o = ObjektAm(Ziel.ZielSimulation(), Ort);
    // Nothing happens when no object is at the place.
    if (!o) return;
    // The result of ObjekttextLesen is not checked. Aktualisieren and the refresh still run.
    ObjekttextLesen(*o, text);
    // Derived values (frequency, slits, display gain) as after any edit of the object.
    o->Aktualisieren();
    // Barriers also need their 3D blocks rebuilt.
    if (o->Art == ArtBlendeGitter) Ziel.ZielSimu3d().BlendenAufbauen();
    Ziel.NachBefehl(o);
}

// --- TObjektDasein -----------------------------------------------------------------------------

TObjektDasein::TObjektDasein(TEntwurfsziel& ziel, const QString& name, TObjektort ort,
                             std::unique_ptr<TWannenObjekt> entfernt)
    : TEntwurfsbefehl(ziel, name), Ort(ort), Gesetzt(!entfernt), Aufbewahrt(std::move(entfernt)) {}

TObjektDasein::~TObjektDasein() = default;

void TObjektDasein::Wegnehmen() {
    TSimulation& s = Ziel.ZielSimulation();
    TWannenObjekt* o = ObjektAm(s, Ort);
    // Nothing happens when the place is empty or the object is already held here. This keeps a
    // repeated call from taking out a second object.
    if (!o || Aufbewahrt) return;
    TSimu3dAnbindung& simu3d = Ziel.ZielSimu3d();
    simu3d.Anhalten();
    // The window lets go of the pointer before Herausnehmen, while the pointer still names an
    // object in the lists.
    Ziel.ObjektVergessen(o);
    Aufbewahrt = Herausnehmen(s, Ort);
    // The object comes back unmarked.
    Aufbewahrt->markiert = false;
    // The gains are entered again without the removed object.
    s.VerstaerkungEintragen();
    Ziel.NachBefehl(nullptr);
    simu3d.HoehenfeldInitialisieren();
    simu3d.BlendenAufbauen();
}

void TObjektDasein::Hineinsetzen() {
    if (!Aufbewahrt) return;
    // Einsetzen frees an object that does not belong to the list. Aufbewahrt is empty either way
    // afterwards.
    TWannenObjekt* o = Einsetzen(Ziel.ZielSimulation(), Ort, std::move(Aufbewahrt));
    if (!o) return;
    o->Aktualisieren();
    Ziel.NachBefehl(o);
    Ziel.ZielSimu3d().BlendenAufbauen();
}

// --- TGitterSchritt ----------------------------------------------------------------------------

TGitterwerte TGitterwerte::Aus(const TSimulation& s) {
    // The braces follow the field order of TGitterwerte: xmax, ymax, Daempfungsrand, dt,
    // Daempfungsfaktor.
    return {s.xmax, s.ymax, s.Daempfungsrand, s.dt, s.Daempfungsfaktor};
}

TGitterSchritt::TGitterSchritt(TEntwurfsziel& ziel, TGitterwerte vorher, TGitterwerte nachher)
    : TEntwurfsbefehl(ziel, QCoreApplication::translate("Rueckgaengig", "Simulationsseite ändern")),
      Vorher(vorher), Nachher(nachher) {}

void TGitterSchritt::Herstellen(const TGitterwerte& w) {
    TSimulation& s = Ziel.ZielSimulation();
    TSimu3dAnbindung& simu3d = Ziel.ZielSimu3d();
    // Whether it ran is read before Anhalten, so the step can continue the simulation at the end.
    const bool lief = simu3d.Laeuft();
    simu3d.Anhalten();
    s.xmax = w.xmax;
    s.ymax = w.ymax;
    s.Daempfungsrand = w.Daempfungsrand;
    s.dt = w.dt;
    s.Daempfungsfaktor = w.Daempfungsfaktor;
    // The sampling range and the height field are set up only after all five values are written,
    // and the water is then reset.
    simu3d.SamplingBereichSetzen();
    simu3d.HoehenfeldInitialisieren();
    s.Zuruecksetzen();
    Ziel.NachBefehl(nullptr);
    if (lief) simu3d.Fortsetzen();
}

// --- TExaktSchritt -----------------------------------------------------------------------------

TExaktSchritt::TExaktSchritt(TEntwurfsziel& ziel, bool exakt)
    : TEntwurfsbefehl(ziel, exakt ? QCoreApplication::translate("Rueckgaengig",
                                                                "Exakte Berechnung einschalten")
                                  : QCoreApplication::translate("Rueckgaengig",
                                                                "Exakte Berechnung ausschalten")),
      Exakt(exakt) {}

// --- TSzenarioWechsel --------------------------------------------------------------------------

TSzenarioWechsel::TSzenarioWechsel(TEntwurfsziel& ziel, const QString& name,
                                   TEntwurfsziel::TSzenariostand vorher,
                                   TEntwurfsziel::TSzenariostand nachher)
    : TEntwurfsbefehl(ziel, name), Vorher(std::move(vorher)), Nachher(std::move(nachher)) {}

// The state left behind is taken as it is at that moment: the 3D and superposition sections
// may have changed since (they are not on the stack), and a save may have moved the state that
// matches the file.
void TSzenarioWechsel::Tun() {
    Vorher = Ziel.SzenarioStand();
    Ziel.SzenarioHerstellen(Nachher);
}

void TSzenarioWechsel::Zuruecknehmen() {
    // Likewise, Nachher becomes the current state, so a later redo brings back what the user left.
    Nachher = Ziel.SzenarioStand();
    Ziel.SzenarioHerstellen(Vorher);
}
