#pragma once
// Where a tank object sits, and what the editor calls it. The undo commands name an object by
// its place rather than by pointer (an object taken out and put back, or read back from its
// record, must still be found), the keyboard walks the objects in one fixed order, and the
// design view tells a screen reader which objects it shows.
//
// A place is the list the object's kind belongs to (point and parallel exciters share
// `Erreger`) and the index in that list.

#include <QString>

#include <memory>
#include <string>
#include <vector>

class TSimulation;
class TWannenObjekt;

struct TObjektort {
    enum TListe { Erreger, Blenden, Schnitte, Verstaerkungszonen, Beobachtungspunkte };
    TListe liste = Erreger;
    int index = -1;
    friend bool operator==(const TObjektort&, const TObjektort&) = default;
};

// The place of `objekt`; index -1 when no list holds it.
TObjektort OrtVon(const TSimulation& simulation, const TWannenObjekt* objekt);
// The object at `ort`, or nullptr when the list is shorter.
TWannenObjekt* ObjektAm(const TSimulation& simulation, TObjektort ort);
// Takes the object at `ort` out of its list (nullptr when there is none).
std::unique_ptr<TWannenObjekt> Herausnehmen(TSimulation& simulation, TObjektort ort);
// Puts `objekt` back at `ort` (at the end when the list is shorter); returns it, or nullptr
// when it does not belong to that list (it is freed then).
TWannenObjekt* Einsetzen(TSimulation& simulation, TObjektort ort,
                         std::unique_ptr<TWannenObjekt> objekt);

// The kinds of the exciters in the order the tank keeps them. A scenario file keeps the
// point exciters before the parallel ones; read back, the list is in that order, while the
// commands name an exciter by its place in the order it was edited into.
std::vector<int> ErregerArten(const TSimulation& simulation);
// Puts the exciters back into the order `arten` gives, keeping the order within each kind.
// Exciters `arten` does not account for stay, at the end.
void ErregerOrdnen(TSimulation& simulation, const std::vector<int>& arten);

// The object's record as a scenario file writes it.
std::string Objekttext(TWannenObjekt& objekt);
// Reads a record written by Objekttext back into `objekt` (derived values are left to its
// Aktualisieren()). false, and the object unchanged in its fields read so far, on a bad record.
bool ObjekttextLesen(TWannenObjekt& objekt, const std::string& text);

// Name of a kind of object ("Punkterreger", "Blende/Gitter", ...) in the user's language; with
// imSatz as it stands inside a sentence, such as the name of an undo command.
QString Objektname(int art, bool imSatz = false);
// Every object in the order the keyboard visits them: exciters, barriers, cuts, zones,
// observation points, each list in its order. Barriers are left out in exact mode, where they
// are neither drawn nor hit by the mouse.
std::vector<TWannenObjekt*> Objektfolge(const TSimulation& simulation);
