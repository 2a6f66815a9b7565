#pragma once
// TSParallelWellenErreger ("Parallelwelle"): position, length, whole width, direction,
// wavelength, amplitude, phase and the "Aktiv" switch of a parallel exciter
// (TParallelErreger). The length is kept in `laenge` and turned into the rectangle on applying.

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteParallelErreger : public TObjektseite<TParallelErreger> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteParallelErreger)

public:
    TSeiteParallelErreger();

protected:
    void FuellenAus(TParallelErreger& o) override;
    void Lesen(TParallelErreger& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EPWx = nullptr, *EPWy = nullptr, *EPWLaenge = nullptr;
    QLineEdit *EPWLambda = nullptr, *EPWAmplitude = nullptr, *EPWPhasenverschiebung = nullptr;
    QCheckBox *CBPWGanzeLaengeBreite = nullptr, *CBPWAktiv = nullptr;
    QRadioButton *RBPWHorizontal = nullptr, *RBPWVertikal = nullptr;
};
