#pragma once
// TSPunktErreger ("Punktf. Erreger"): position, velocity, wavelength, amplitude, phase and the
// "Aktiv" switch of a point exciter (TPunktErreger).

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeitePunktErreger : public TObjektseite<TPunktErreger> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeitePunktErreger)

public:
    TSeitePunktErreger();

protected:
    void FuellenAus(TPunktErreger& o) override;
    void Lesen(TPunktErreger& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EPEx = nullptr, *EPEy = nullptr, *EPEvx = nullptr, *EPEvy = nullptr;
    QLineEdit *EPELambda = nullptr, *EPEAmplitude = nullptr, *EPEPhasenverschiebung = nullptr;
    QCheckBox* CBPEAktiv = nullptr;
};
