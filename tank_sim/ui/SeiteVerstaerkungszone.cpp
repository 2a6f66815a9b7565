/*
 * Property page of an amplification zone. It maps the four edges onto the rectangle corners (x1
 * left, x2 right, y1 top, y2 bottom), and it reads the gain factor and the "Aktiv" switch. Lesen
 * bounds each edge by the lattice, puts the edges in order and then refreshes the object.
 */
#include "ui/SeiteVerstaerkungszone.h"

#include "engine/Simulation.h"

#include <QCheckBox>
#include <QLineEdit>

#include <utility>

TSeiteVerstaerkungszone::TSeiteVerstaerkungszone()
    : TObjektseite("TSVerstaerkungszone", tr("Verstaerkungszone")) {
    EVZlinks = Feld("EVZlinks", tr("Links:"));
    EVZrechts = Feld("EVZrechts", tr("Rechts:"));
    EVZoben = Feld("EVZoben", tr("Oben:"));
    EVZUnten = Feld("EVZUnten", tr("Unten:"));
    EVZFaktor = Feld("EVZFaktor", tr("Verstärkungsfaktor: (1.0 = keine V.)"));
    CBVZAktiv = Box("CBVZAktiv", tr("Aktiv"));
    Anschliessen("BVZUebernehmen", {CBVZAktiv},
                 {EVZlinks, EVZrechts, EVZoben, EVZUnten, EVZFaktor});
}

void TSeiteVerstaerkungszone::FuellenAus(TVerstaerkungszone& o) {
    EVZlinks->setText(GanzText(o.x1));
    EVZrechts->setText(GanzText(o.x2));
    EVZoben->setText(GanzText(o.y1));
    EVZUnten->setText(GanzText(o.y2));
    EVZFaktor->setText(ReellText(o.faktor));
    CBVZAktiv->setChecked(o.enabled);
}

void TSeiteVerstaerkungszone::Lesen(TVerstaerkungszone& o, const TSimulation& s,
                                    TSimu3dAnbindung&) {
    // Each edge is bounded on its own: left and right by xmax, top and bottom by ymax. Their order
    // is settled only after all four are read.
    o.x1 = GanzLesen(EVZlinks, o.x1, 0, s.xmax);
    o.x2 = GanzLesen(EVZrechts, o.x2, 0, s.xmax);
    o.y1 = GanzLesen(EVZoben, o.y1, 0, s.ymax);
    o.y2 = GanzLesen(EVZUnten, o.y2, 0, s.ymax);
    // Left above right (or top below bottom) would leave an inverted rectangle that neither
    // the gain nor the handles can use; the edges are put in order.
    if (o.x1 > o.x2) std::swap(o.x1, o.x2);
    if (o.y1 > o.y2) std::swap(o.y1, o.y2);
    // The factor is accepted from -50 to 50, so negative gains are allowed.
    o.faktor = ReellLesen(EVZFaktor, o.faktor, -50.0, 50.0);
    o.enabled = CBVZAktiv->isChecked();
    o.Aktualisieren();
}
