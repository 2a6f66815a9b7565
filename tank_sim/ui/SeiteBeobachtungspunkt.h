#pragma once
// TSBeobachtungspunkt ("Beobachtungspunkt"): position and height of an observation point
// (TBeobachtungspunkt), whether the wave components from the point exciters are followed
// (exact calculation only) and whether it is shown.

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

class TSeiteBeobachtungspunkt : public TObjektseite<TBeobachtungspunkt> {
public:
    TSeiteBeobachtungspunkt();

protected:
    void FuellenAus(TBeobachtungspunkt& o) override;
    void Lesen(TBeobachtungspunkt& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EBPx = nullptr, *EBPy = nullptr, *EBPHoehe = nullptr;
    QCheckBox *CBBPWellenverfolgen = nullptr, *CBBPsichtbar = nullptr;
};
