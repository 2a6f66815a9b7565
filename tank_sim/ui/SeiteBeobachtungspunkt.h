#pragma once
// TSBeobachtungspunkt ("Beobachtungspunkt"): position and height of an observation point
// (TBeobachtungspunkt), whether the wave components from the point exciters are followed
// (exact calculation only) and whether it is shown.

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteBeobachtungspunkt : public TObjektseite<TBeobachtungspunkt> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteBeobachtungspunkt)

public:
    TSeiteBeobachtungspunkt();

protected:
    void FuellenAus(TBeobachtungspunkt& o) override;
    void Lesen(TBeobachtungspunkt& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EBPx = nullptr, *EBPy = nullptr, *EBPHoehe = nullptr;
    QCheckBox *CBBPWellenverfolgen = nullptr, *CBBPsichtbar = nullptr;
};
