#pragma once
// TSSchnitt ("gerader Schnitt"): position, length, height above the tank, visibility, zero
// line, direction and whole width of a straight cut (TGeraderSchnitt). The height is read only
// when the whole page is applied: Enter in its field does nothing.

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteSchnitt : public TObjektseite<TGeraderSchnitt> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteSchnitt)

public:
    TSeiteSchnitt();

protected:
    void FuellenAus(TGeraderSchnitt& o) override;
    void Lesen(TGeraderSchnitt& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EGsx = nullptr, *Egsy = nullptr, *EgsLaenge = nullptr, *EGSHoehe = nullptr;
    QCheckBox *CBGSsichtbar = nullptr, *CBNullinie = nullptr, *CBGsGanzeLaengeBreite = nullptr;
    QRadioButton *RBgsHorizontal = nullptr, *RBGsVertikal = nullptr;
};
