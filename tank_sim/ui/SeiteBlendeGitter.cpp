/*
 * Edits a barrier or grating. The constructor builds seven fields, a pair of direction buttons and
 * the full-width box, and connects them to "BBGUebernehmen". The object's length, thickness and
 * slit values are kept beside its rectangle. FuellenAus first derives those measures from the
 * rectangle, so the fields show its current size. Lesen goes the other way. It reads the measures,
 * rebuilds the rectangle from them, refreshes the derived values and then rebuilds the 3D barrier
 * blocks. The rectangle must be rebuilt before Aktualisieren, and Aktualisieren must run before
 * the blocks are built.
 */
#include "ui/SeiteBlendeGitter.h"

#include "engine/Simulation.h"
#include "ui/Simu3dAnbindung.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>
#include <tuple>

TSeiteBlendeGitter::TSeiteBlendeGitter()
    : TObjektseite("TSBlendeGitter", tr("Blende/Gitter")) {
    EBGposx = Feld("EBGposx", QStringLiteral("x:"));
    EBGposy = Feld("EBGposy", QStringLiteral("y:"));
    EBGLaenge = Feld("EBGLaenge", tr("Länge:"));
    EBGDicke = Feld("EBGDicke", tr("Dicke:"));
    EBGSpaltAnz = Feld("EBGSpaltAnz", tr("Spaltanzahl:"));
    EBGSpaltbreite = Feld("EBGSpaltbreite", tr("Spaltebreite:"));
    EBGSpaltabstand = Feld("EBGSpaltabstand", tr("Spaltabstand:"));
    // Richtung returns both radio buttons, horizontal first.
    std::tie(RBHoritontal, RBVertikal) = Richtung("RBHoritontal", "RBVertikal");
    CBGanzeBreiteLaenge = Box("CBGanzeBreiteLaenge", tr("Über die ganze Breite/Länge"));
    // Kept in the form so the control names stay complete; hidden and unused.
    Box("CBSchattenzone", tr("Schattenzone verstärken"))->hide();
    Anschliessen(
        "BBGUebernehmen", {RBHoritontal, RBVertikal, CBGanzeBreiteLaenge},
        {EBGposx, EBGposy, EBGLaenge, EBGDicke, EBGSpaltAnz, EBGSpaltbreite, EBGSpaltabstand});
}

void TSeiteBlendeGitter::FuellenAus(TBlendeGitter& o) {
    o.MasseAusRechteck();
    EBGposx->setText(GanzText(o.x1));
    EBGposy->setText(GanzText(o.y1));
    EBGLaenge->setText(GanzText(o.laenge));
    EBGDicke->setText(GanzText(o.dicke));
    EBGSpaltAnz->setText(GanzText(o.anzahlspalte));
    EBGSpaltbreite->setText(GanzText(o.spaltbreite));
    EBGSpaltabstand->setText(GanzText(o.spaltabstand));
    (o.Horvert == 1 ? RBVertikal : RBHoritontal)->setChecked(true);
    CBGanzeBreiteLaenge->setChecked(o.ganzebreitelaenge);
}

void TSeiteBlendeGitter::Lesen(TBlendeGitter& o, const TSimulation& s, TSimu3dAnbindung& simu3d) {
    const int xmax = s.xmax, ymax = s.ymax;
    o.x1 = GanzLesen(EBGposx, o.x1, 0, xmax);
    o.y1 = GanzLesen(EBGposy, o.y1, 0, ymax);
    // The upper bound is at least the longer side. Example: for xmax 80 and ymax 120 it is 80 + 40
    // = 120, and for xmax 120 and ymax 80 it is 160.
    o.laenge = GanzLesen(EBGLaenge, o.laenge, 1, xmax + std::abs(xmax - ymax));
    o.dicke = GanzLesen(EBGDicke, o.dicke, 1, 50);
    // The slit count, width and spacing may be 0 and are capped at xmax.
    o.anzahlspalte = GanzLesen(EBGSpaltAnz, o.anzahlspalte, 0, xmax);
    o.spaltbreite = GanzLesen(EBGSpaltbreite, o.spaltbreite, 0, xmax);
    o.spaltabstand = GanzLesen(EBGSpaltabstand, o.spaltabstand, 0, xmax);
    o.Horvert = RBVertikal->isChecked() ? 1 : 0;
    o.ganzebreitelaenge = CBGanzeBreiteLaenge->isChecked();
    // The rectangle is rebuilt from the measures just read before the derived values and the 3D
    // blocks use it.
    o.RechteckAusMassen();
    o.Aktualisieren();
    simu3d.BlendenAufbauen();
}
