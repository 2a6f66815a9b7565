#pragma once
// TSSimulation ("Simulation"), the page shown while nothing is selected: the lattice size in
// x and y, the time step and the damping border of the simulation. Applying it halts the 3D
// simulation, takes over the lattice, sets the 3D sampling range, re-initialises the height
// field and the water, and restarts the 3D simulation if it was running. Objects are not moved
// when the tank shrinks. In exact mode a lattice on which the exciters would be too much to
// compute is refused as a whole (TSimulation::ExaktZulaessig).

#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteSimulation : public TEigenschaftsseite {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteSimulation)

public:
    TSeiteSimulation();
    void Fuellen(TWannenObjekt* objekt, const TSimulation& simulation) override;
    QString Anwenden(TWannenObjekt* objekt, TSimulation& simulation,
                     TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit* EGitterpunktex = nullptr;
    QLineEdit* EGitterpunktey = nullptr;
    QLineEdit* EDeltat = nullptr;
    QLineEdit* Edaempfungsfaktor = nullptr;
    QLineEdit* EDaempfungsbreite = nullptr;
};
