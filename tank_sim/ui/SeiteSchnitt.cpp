/*
 * Property page of a straight cut. FuellenAus fills the entries from the cut's measures and flags,
 * and Lesen reads them back within the lattice's bounds. The rectangle is rebuilt from the length,
 * position and direction before Aktualisieren.
 */
#include "ui/SeiteSchnitt.h"

#include "engine/Simulation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <tuple>

TSeiteSchnitt::TSeiteSchnitt() : TObjektseite("TSSchnitt", tr("gerader Schnitt")) {
    EGsx = Feld("EGsx", QStringLiteral("x:"));
    Egsy = Feld("Egsy", QStringLiteral("y:"));
    EgsLaenge = Feld("EgsLaenge", tr("Breite/Länge:"));
    EGSHoehe = Feld("EGSHoehe", tr("Höhe über der Wanne:"));
    CBGSsichtbar = Box("CBGSsichtbar", tr("sichtbar"));
    CBNullinie = Box("CBNullinie", tr("Nulllinie"));
    std::tie(RBgsHorizontal, RBGsVertikal) = Richtung("RBgsHorizontal", "RBGsVertikal");
    CBGsGanzeLaengeBreite =
        Box("CBGsGanzeLaengeBreite", tr("Über die ganze Breite/Länge"));
    Anschliessen("Button2",
                 {CBGSsichtbar, CBNullinie, RBgsHorizontal, RBGsVertikal, CBGsGanzeLaengeBreite},
                 {EGsx, Egsy, EgsLaenge});
}

void TSeiteSchnitt::FuellenAus(TGeraderSchnitt& o) {
    // The length entry needs the measures, so they are derived from the rectangle first.
    o.MasseAusRechteck();
    EGsx->setText(GanzText(o.x1));
    Egsy->setText(GanzText(o.y1));
    EgsLaenge->setText(GanzText(o.laenge));
    EGSHoehe->setText(ReellText(o.Hoehe));
    CBGSsichtbar->setChecked(o.visible);
    CBNullinie->setChecked(o.Nulllinie);
    (o.Horvert == 1 ? RBGsVertikal : RBgsHorizontal)->setChecked(true);
    CBGsGanzeLaengeBreite->setChecked(o.ganzebreitelaenge);
}

void TSeiteSchnitt::Lesen(TGeraderSchnitt& o, const TSimulation& s, TSimu3dAnbindung&) {
    o.x1 = GanzLesen(EGsx, o.x1, 0, s.xmax);
    o.y1 = GanzLesen(Egsy, o.y1, 0, s.ymax);
    // The length is bounded by xmax + ymax, e.g. 300 on a 200 × 100 lattice.
    o.laenge = GanzLesen(EgsLaenge, o.laenge, 0, s.xmax + s.ymax);
    // The height above the tank is a real number from 0 to 50.
    o.Hoehe = ReellLesen(EGSHoehe, o.Hoehe, 0.0, 50.0);
    o.visible = CBGSsichtbar->isChecked();
    o.Nulllinie = CBNullinie->isChecked();
    o.Horvert = RBGsVertikal->isChecked() ? 1 : 0;
    o.ganzebreitelaenge = CBGsGanzeLaengeBreite->isChecked();
    // The rectangle must follow the new length, position, direction and whole-width flag before
    // the object updates.
    o.RechteckAusMassen();
    o.Aktualisieren();
}
