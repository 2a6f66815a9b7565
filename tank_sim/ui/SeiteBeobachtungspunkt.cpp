/*
 * Edits an observation point. The constructor creates the three fields and two boxes and hands
 * them to Anschliessen with the accept button "BBPuebernehmen". FuellenAus copies the object's
 * values into the controls. Lesen reads them back through GanzLesen and ReellLesen within fixed
 * ranges.
 */
#include "ui/SeiteBeobachtungspunkt.h"

#include "engine/Simulation.h"

#include <QCheckBox>
#include <QLineEdit>

TSeiteBeobachtungspunkt::TSeiteBeobachtungspunkt()
    : TObjektseite("TSBeobachtungspunkt", tr("Beobachtungspunkt")) {
    EBPx = Feld("EBPx", QStringLiteral("x:"));
    EBPy = Feld("EBPy", QStringLiteral("y:"));
    EBPHoehe = Feld("EBPHoehe", tr("Höhe über der Wanne:"));
    CBBPWellenverfolgen = Box("CBBPWellenverfolgen",
                              tr("Wellenanteile von den\nPunktsendern her verfolgen\n"
                                 "(Nur bei exakter Berechnung)"));
    CBBPsichtbar = Box("CBBPsichtbar", tr("sichtbar"));
    Anschliessen("BBPuebernehmen", {CBBPWellenverfolgen, CBBPsichtbar}, {EBPx, EBPy, EBPHoehe});
}

void TSeiteBeobachtungspunkt::FuellenAus(TBeobachtungspunkt& o) {
    EBPx->setText(GanzText(o.x1));
    EBPy->setText(GanzText(o.y1));
    EBPHoehe->setText(ReellText(o.Hoehe));
    CBBPWellenverfolgen->setChecked(o.Wellenverfolgen);
    CBBPsichtbar->setChecked(o.enabled);
}

void TSeiteBeobachtungspunkt::Lesen(TBeobachtungspunkt& o, const TSimulation& s,
                                    TSimu3dAnbindung&) {
    // A point has one cell: x2 and y2 are set equal to x1 and y1. The range 0..xmax comes from the
    // current lattice.
    o.x1 = o.x2 = GanzLesen(EBPx, o.x1, 0, s.xmax);
    o.y1 = o.y2 = GanzLesen(EBPy, o.y1, 0, s.ymax);
    // The height range passed is 0.0 to 50.0.
    o.Hoehe = ReellLesen(EBPHoehe, o.Hoehe, 0.0, 50.0);
    o.Wellenverfolgen = CBBPWellenverfolgen->isChecked();
    o.enabled = CBBPsichtbar->isChecked();
    // The derived values are refreshed after every field is written.
    o.Aktualisieren();
}
