/*
 * Property page of a parallel exciter. The constructor builds the page's entries, checkboxes and
 * direction buttons and passes them to Anschliessen together with the apply button's name.
 * FuellenAus copies the object into the controls, and Lesen takes bounded values back and
 * refreshes the object. The length is held in `laenge`: FuellenAus first derives it from the
 * rectangle, and Lesen turns it back into the rectangle before Aktualisieren.
 */
#include "ui/SeiteParallelErreger.h"

#include "engine/Simulation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <tuple>

TSeiteParallelErreger::TSeiteParallelErreger()
    : TObjektseite("TSParallelWellenErreger", tr("Parallelwelle")) {
    EPWx = Feld("EPWx", QStringLiteral("x:"));
    EPWy = Feld("EPWy", QStringLiteral("y:"));
    EPWLaenge = Feld("EPWLaenge", tr("Länge:"));
    CBPWGanzeLaengeBreite =
        Box("CBPWGanzeLaengeBreite", tr("Über die ganze Breite/Länge"));
    std::tie(RBPWHorizontal, RBPWVertikal) = Richtung("RBPWHorizontal", "RBPWVertikal");
    EPWLambda = Feld("EPWLambda", tr("Wellenlänge (in Gittekonstanten):"));
    EPWAmplitude = Feld("EPWAmplitude", tr("Amplitude:"));
    EPWPhasenverschiebung =
        Feld("EPWPhasenverschiebung", tr("Phasenverschiebung (in Grad):"));
    CBPWAktiv = Box("CBPWAktiv", tr("Aktiv"));
    Anschliessen("BPWUebernehmen", {CBPWGanzeLaengeBreite, RBPWHorizontal, RBPWVertikal, CBPWAktiv},
                 {EPWx, EPWy, EPWLaenge, EPWLambda, EPWAmplitude, EPWPhasenverschiebung});
}

void TSeiteParallelErreger::FuellenAus(TParallelErreger& o) {
    // The measures are derived from the rectangle before any field is filled, so the length entry
    // shows the object's present extent.
    o.MasseAusRechteck();
    EPWx->setText(GanzText(o.x1));
    EPWy->setText(GanzText(o.y1));
    EPWLaenge->setText(GanzText(o.laenge));
    CBPWGanzeLaengeBreite->setChecked(o.ganzebreitelaenge);
    (o.Horvert == 1 ? RBPWVertikal : RBPWHorizontal)->setChecked(true);
    EPWLambda->setText(GanzText(o.lambda));
    EPWAmplitude->setText(ReellText(o.amplitude));
    EPWPhasenverschiebung->setText(GanzText(o.phasenverschiebung));
    CBPWAktiv->setChecked(o.enabled);
}

void TSeiteParallelErreger::Lesen(TParallelErreger& o, const TSimulation& s, TSimu3dAnbindung&) {
    // Each entry keeps the object's present value as its fallback and is bounded by the lattice: x
    // by xmax, y by ymax.
    o.x1 = GanzLesen(EPWx, o.x1, 0, s.xmax);
    o.y1 = GanzLesen(EPWy, o.y1, 0, s.ymax);
    // The length may reach xmax + ymax, e.g. 300 on a 200 × 100 lattice.
    o.laenge = GanzLesen(EPWLaenge, o.laenge, 0, s.xmax + s.ymax);
    o.ganzebreitelaenge = CBPWGanzeLaengeBreite->isChecked();
    o.Horvert = RBPWVertikal->isChecked() ? 1 : 0;
    // The wavelength is at least 2; std::max keeps the upper bound at 2 or more, so the range
    // stays valid on a lattice narrower than 2.
    o.lambda = GanzLesen(EPWLambda, o.lambda, 2, std::max(2, s.xmax));
    o.amplitude = ReellLesen(EPWAmplitude, o.amplitude, 0.0, 3.0);
    o.phasenverschiebung = GanzLesen(EPWPhasenverschiebung, o.phasenverschiebung, -360, 360);
    o.enabled = CBPWAktiv->isChecked();
    // The rectangle is rebuilt from the new measures before Aktualisieren, so the update sees the
    // new extent.
    o.RechteckAusMassen();
    o.Aktualisieren();
}
