#pragma once
// TSBlendeGitter ("Blende/Gitter"): position, length, thickness, number, width and distance of
// the slits, direction and whole width of a barrier or grating (TBlendeGitter). Applying also
// has the 3D window rebuild its barrier blocks.

#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseite.h"

#include <QCoreApplication>

class TSeiteBlendeGitter : public TObjektseite<TBlendeGitter> {
    // Each page is its own context in the catalogue (the pages carry no Q_OBJECT).
    Q_DECLARE_TR_FUNCTIONS(TSeiteBlendeGitter)

public:
    TSeiteBlendeGitter();

protected:
    void FuellenAus(TBlendeGitter& o) override;
    void Lesen(TBlendeGitter& o, const TSimulation& s, TSimu3dAnbindung& simu3d) override;

private:
    QLineEdit *EBGposx = nullptr, *EBGposy = nullptr, *EBGLaenge = nullptr, *EBGDicke = nullptr;
    QLineEdit *EBGSpaltAnz = nullptr, *EBGSpaltbreite = nullptr, *EBGSpaltabstand = nullptr;
    QRadioButton *RBHoritontal = nullptr, *RBVertikal = nullptr;
    QCheckBox* CBGanzeBreiteLaenge = nullptr;
};
