#pragma once
// The design window's edits as undoable commands. The user reads each command's name in
// "Rückgängig: …" and "Wiederholen: …" (English "Undo: …", "Redo: …"); Strg+Z takes it back,
// Strg+Umschalt+Z or Strg+Y does it again.
//
// How an edit becomes a command: the window makes the edit the usual way (with its reactions:
// halting the 3D simulation, messages, ...) and then pushes a command that records the state
// before and after. The command knows the edit is done: its first redo(), which
// QUndoStack::push calls, does nothing. Later undo() and redo() restore the recorded states.
//
// Objects are named by their place (TObjektort: list and index), never by pointer. All changes
// of the object lists go through the stack, so an undo or redo always meets the lists as the
// command left them and the place names the same object. An object's state is its record in
// the scenario file: what a file keeps is what undo brings back, byte for byte.
//
//   TObjektSchritt    one object changed in place: dragged, sized, moved by keys, its page
//   TObjektDasein     one object placed or deleted (the object itself is kept while it is out)
//   TGitterSchritt    the simulation page: lattice, damping border and its viscosity, dt
//   TExaktSchritt     "Exakte Berechnung" switched on or off
//   TSzenarioWechsel  a file or an example opened, "Neu": the whole file text, the file name
//                     and which stack state matches the file on disk
//
// The 3D window's display settings and the superposition tab are saved in the same file but
// are not edits of the tank; they are not on the stack (their changes still count as unsaved).

#include <QString>
#include <QUndoCommand>

#include <memory>
#include <string>
#include <vector>

#include "ui/Objektort.h"

class TSimu3dAnbindung;
class TSimulation;
class TWannenObjekt;

// What the commands need of the design window.
class TEntwurfsziel {
public:
    virtual ~TEntwurfsziel() = default;
    virtual TSimulation& ZielSimulation() = 0;
    virtual TSimu3dAnbindung& ZielSimu3d() = 0;
    // After a command: `auswahl` is selected (nullptr: nothing), page and view are refreshed.
    virtual void NachBefehl(TWannenObjekt* auswahl) = 0;
    // `objekt` is about to leave the lists: the window lets go of it.
    virtual void ObjektVergessen(TWannenObjekt* objekt) = 0;
    // Sets "Exakte Berechnung" with its reaction, without the note meant for a click.
    virtual void ExaktVomBefehl(bool exakt) = 0;

    // The whole scenario as far as a command restores it.
    struct TSzenariostand {
        std::string text;              // the scenario file, every section
        QString dateiname;             // "" after "Neu"
        std::string nebenstand;        // the saved 3D and superposition sections (unsaved check)
        int sauberIndex = -1;          // stack index that matches the file, -1 none
        std::vector<int> erregerArten; // the exciters' order, which the file text does not keep
    };
    virtual TSzenariostand SzenarioStand() = 0;
    virtual void SzenarioHerstellen(const TSzenariostand& stand) = 0;
};

// Shared by all commands: the first redo (from push) finds the edit done.
class TEntwurfsbefehl : public QUndoCommand {
public:
    void redo() final;
    void undo() final;

protected:
    TEntwurfsbefehl(TEntwurfsziel& ziel, const QString& name);
    virtual void Tun() = 0;
    virtual void Zuruecknehmen() = 0;
    TEntwurfsziel& Ziel;

private:
    bool Erledigt = true;
};

class TObjektSchritt : public TEntwurfsbefehl {
public:
    // `tastatur`: moved by an arrow key; a held key (autorepeat) adds to the command of the
    // press before it instead of making one command per repeat.
    TObjektSchritt(TEntwurfsziel& ziel, const QString& name, TObjektort ort, std::string vorher,
                   std::string nachher, bool tastatur = false, bool wiederholung = false);
    int id() const override;
    bool mergeWith(const QUndoCommand* anderer) override;

    const std::string& nachher() const { return Nachher; }

protected:
    void Tun() override { Herstellen(Nachher); }
    void Zuruecknehmen() override { Herstellen(Vorher); }

private:
    void Herstellen(const std::string& text);
    TObjektort Ort;
    std::string Vorher, Nachher;
    bool Tastatur, Wiederholung;
};

class TObjektDasein : public TEntwurfsbefehl {
public:
    // Placed: the object is in the lists at `ort`. Deleted: it was taken out of `ort` and is
    // handed over as `entfernt`.
    TObjektDasein(TEntwurfsziel& ziel, const QString& name, TObjektort ort,
                  std::unique_ptr<TWannenObjekt> entfernt);
    ~TObjektDasein() override;

protected:
    void Tun() override { Gesetzt ? Hineinsetzen() : Wegnehmen(); }
    void Zuruecknehmen() override { Gesetzt ? Wegnehmen() : Hineinsetzen(); }

private:
    // The delete reaction: the 3D simulation halts (and stays halted), gains and height field
    // follow. The placing reaction: the object's derived values, then the barrier blocks.
    void Wegnehmen();
    void Hineinsetzen();
    TObjektort Ort;
    bool Gesetzt;
    std::unique_ptr<TWannenObjekt> Aufbewahrt;
};

struct TGitterwerte {
    int xmax = 80, ymax = 80, Daempfungsrand = 20;
    float dt = 0.1f, Daempfungsfaktor = 0.95f;
    static TGitterwerte Aus(const TSimulation& s);
    friend bool operator==(const TGitterwerte&, const TGitterwerte&) = default;
};

class TGitterSchritt : public TEntwurfsbefehl {
public:
    TGitterSchritt(TEntwurfsziel& ziel, TGitterwerte vorher, TGitterwerte nachher);

protected:
    void Tun() override { Herstellen(Nachher); }
    void Zuruecknehmen() override { Herstellen(Vorher); }

private:
    // As applying the page: halt, lattice, sampling range, height field, smooth water, and
    // the 3D simulation goes on if it was running.
    void Herstellen(const TGitterwerte& w);
    TGitterwerte Vorher, Nachher;
};

class TExaktSchritt : public TEntwurfsbefehl {
public:
    TExaktSchritt(TEntwurfsziel& ziel, bool exakt);

protected:
    void Tun() override { Ziel.ExaktVomBefehl(Exakt); }
    void Zuruecknehmen() override { Ziel.ExaktVomBefehl(!Exakt); }

private:
    bool Exakt;
};

class TSzenarioWechsel : public TEntwurfsbefehl {
public:
    TSzenarioWechsel(TEntwurfsziel& ziel, const QString& name, TEntwurfsziel::TSzenariostand vorher,
                     TEntwurfsziel::TSzenariostand nachher);

protected:
    void Tun() override;
    void Zuruecknehmen() override;

private:
    TEntwurfsziel::TSzenariostand Vorher, Nachher;
};
