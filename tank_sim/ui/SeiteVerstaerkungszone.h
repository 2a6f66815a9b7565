#pragma once
// TSVerstaerkungszone ("Verstaerkungszone"): the four edges, the gain factor and the "Aktiv"
// switch of an amplification zone (TVerstaerkungszone).

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteVerstaerkungszone : public TObjektseite<TVerstaerkungszone> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteVerstaerkungszone)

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
