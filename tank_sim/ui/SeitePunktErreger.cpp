/*
 * Property page of a point exciter: the constructor lays out position, velocity, wave and "Aktiv"
 * controls, FuellenAus copies the object into them, and Lesen reads bounded values back and calls
 * Aktualisieren.
 */
#include "ui/SeitePunktErreger.h"

#include "engine/Simulation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TSeitePunktErreger::TSeitePunktErreger()
    : TObjektseite("TSPunktErreger", tr("Punktf. Erreger")) {
    EPEx = Feld("EPEx", QStringLiteral("x:"));
    EPEy = Feld("EPEy", QStringLiteral("y:"));
    // A caption row on its own that heads the two velocity entries.
    Zeile(new QLabel(tr("Geschwindigkeit:")));
    EPEvx = Feld("EPEvx", QStringLiteral("vx:"));
    EPEvy = Feld("EPEvy", QStringLiteral("vy:"));
    EPELambda = Feld("EPELambda", tr("Wellenlänge (in Gittekonstanten):"));
    EPEAmplitude = Feld("EPEAmplitude", tr("Amplitude:"));
    EPEPhasenverschiebung =
        Feld("EPEPhasenverschiebung", tr("Phasenverschiebung (in Grad):"));
    CBPEAktiv = Box("CBPEAktiv", tr("Aktiv"));
    Anschliessen("BPEUebernehmen", {CBPEAktiv},
                 {EPEx, EPEy, EPEvx, EPEvy, EPELambda, EPEAmplitude, EPEPhasenverschiebung});
}

void TSeitePunktErreger::FuellenAus(TPunktErreger& o) {
    EPEx->setText(GanzText(o.x1));
    EPEy->setText(GanzText(o.y1));
    EPEvx->setText(ReellText(o.vx));
    EPEvy->setText(ReellText(o.vy));
    EPELambda->setText(GanzText(o.lambda));
    EPEAmplitude->setText(ReellText(o.amplitude));
    EPEPhasenverschiebung->setText(GanzText(o.phasenverschiebung));
    CBPEAktiv->setChecked(o.enabled);
}

void TSeitePunktErreger::Lesen(TPunktErreger& o, const TSimulation& s, TSimu3dAnbindung&) {
    // A point exciter's rectangle collapses to a single point, so both corners get the value that
    // was read.
    o.x1 = o.x2 = GanzLesen(EPEx, o.x1, 0, s.xmax);
    o.y1 = o.y2 = GanzLesen(EPEy, o.y1, 0, s.ymax);
    // Each velocity component is accepted only between 0 and 10; a text outside that range keeps
    // the present value.
    o.vx = ReellLesen(EPEvx, o.vx, 0.0, 10.0);
    o.vy = ReellLesen(EPEvy, o.vy, 0.0, 10.0);
    // The wavelength lies between 2 and the lattice width; std::max keeps that range valid when
    // xmax is below 2.
    o.lambda = GanzLesen(EPELambda, o.lambda, 2, std::max(2, s.xmax));
    o.amplitude = ReellLesen(EPEAmplitude, o.amplitude, 0.0, 3.0);
    o.phasenverschiebung = GanzLesen(EPEPhasenverschiebung, o.phasenverschiebung, -360, 360);
    o.enabled = CBPEAktiv->isChecked();
    o.Aktualisieren();
}
