#pragma once
// TSVerstaerkungszone ("Verstaerkungszone"): the four edges, the gain factor and the "Aktiv"
// switch of an amplification zone (TVerstaerkungszone).

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

class TSeiteVerstaerkungszone : public TObjektseite<TVerstaerkungszone> {
public:
    TSeiteVerstaerkungszone();

protected:
    void FuellenAus(TVerstaerkungszone& o) override;
    void Lesen(TVerstaerkungszone& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EVZlinks = nullptr, *EVZrechts = nullptr, *EVZoben = nullptr, *EVZUnten = nullptr;
    QLineEdit* EVZFaktor = nullptr;
    QCheckBox* CBVZAktiv = nullptr;
};
