#include "ui/SeiteSimulation.h"

#include "engine/Simulation.h"
#include "ui/Simu3dAnbindung.h"

#include <QLineEdit>

#include <algorithm>

TSeiteSimulation::TSeiteSimulation()
    : TEigenschaftsseite("TSSimulation", tr("Simulation")) {
    EGitterpunktex = Feld("EGitterpunktex", tr("Gitterpunkte x:"));
    EGitterpunktey = Feld("EGitterpunktey", tr("Gitterpunkte y:"));
    EDeltat = Feld("EDeltat", QStringLiteral("Delta t in s:"));
    Edaempfungsfaktor = Feld("Edaempfungsfaktor", tr("Viskosität am Rand:"));
    EDaempfungsbreite = Feld("EDaempfungsbreite", tr("Breite des Dämpfungsrandes:"));
    Anschliessen("BSUebernehmen", {},
                 {EGitterpunktex, EGitterpunktey, EDeltat, Edaempfungsfaktor, EDaempfungsbreite});
}

void TSeiteSimulation::Fuellen(TWannenObjekt*, const TSimulation& s) {
    EGitterpunktex->setText(GanzText(s.xmax));
    EGitterpunktey->setText(GanzText(s.ymax));
    EDeltat->setText(ReellText(s.dt));
    Edaempfungsfaktor->setText(ReellText(s.Daempfungsfaktor));
    EDaempfungsbreite->setText(GanzText(s.Daempfungsrand));
}

QString TSeiteSimulation::Anwenden(TWannenObjekt*, TSimulation& s, TSimu3dAnbindung& simu3d) {
    // Lattice size: bounded by the border in force before this page is applied, then lowered
    // to a multiple of 10 (the 3D sampling range is xmax/20).
    const int grenzeAlt = GITTERINDEXMAX - 2 * s.Daempfungsrand;
    int nx = GanzLesen(EGitterpunktex, s.xmax, GITTERMIN, grenzeAlt);
    int ny = GanzLesen(EGitterpunktey, s.ymax, GITTERMIN, grenzeAlt);
    nx -= nx % 10;
    ny -= ny % 10;
    // A border is accepted only if the tank with it still fits the 401-point arrays; a wider
    // one would put the damped lattice outside them.
    const int randMax = std::min(100, (GITTERINDEXMAX - std::max(nx, ny)) / 2);
    const int rand = GanzLesen(EDaempfungsbreite, s.Daempfungsrand, 0, randMax);
    const float dt = ReellLesen(EDeltat, s.dt, 0.0, 10.0);
    const float faktor = ReellLesen(Edaempfungsfaktor, s.Daempfungsfaktor, 0.5, 1.0);
    // Exact mode computes every exciter at every simulated point; a larger lattice or a
    // narrower border must not take it beyond what a step may cost.
    if (s.exakt && !TSimulation::ExaktZulaessig(s.Erreger.size(), nx, ny, rand))
        return tr("Für die exakte Berechnung sind es auf diesem Gitter zu viele Erreger. Das "
                  "Gitter bleibt, wie es war.");

    const bool lief = simu3d.Laeuft();
    simu3d.Anhalten();
    s.xmax = nx;
    s.ymax = ny;
    s.Daempfungsrand = rand;
    s.dt = dt;
    s.Daempfungsfaktor = faktor;
    simu3d.SamplingBereichSetzen();
    simu3d.HoehenfeldInitialisieren();
    s.Zuruecksetzen();
    s.Zeichnen();
    if (lief) simu3d.Fortsetzen();
    return {};
}
