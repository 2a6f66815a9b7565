/*
 * Holds one property page per object kind, plus the simulation page, in a stack indexed by the
 * kind's Art. The constructor fills the array and adds the pages in array order, so a page's stack
 * index equals its slot. It forwards each page's request as its own UebernehmenGewuenscht. Zeigen
 * and Anwenden both find the page through Seite, which maps any index out of range to the
 * simulation page.
 */
#include "ui/Eigenschaftsseiten.h"

#include "engine/WannenObjekt.h"
#include "ui/SeiteBeobachtungspunkt.h"
#include "ui/SeiteBlendeGitter.h"
#include "ui/SeiteParallelErreger.h"
#include "ui/SeitePunktErreger.h"
#include "ui/SeiteSchnitt.h"
#include "ui/SeiteSimulation.h"
#include "ui/SeiteVerstaerkungszone.h"

// The simulation page shares the array with the object pages, so no Art may use its index.
static_assert(TEigenschaftsseiten::SIMULATIONSSEITE != ArtPunktErreger &&
                  TEigenschaftsseiten::SIMULATIONSSEITE != ArtParallelErreger &&
                  TEigenschaftsseiten::SIMULATIONSSEITE != ArtBlendeGitter &&
                  TEigenschaftsseiten::SIMULATIONSSEITE != ArtGeraderSchnitt &&
                  TEigenschaftsseiten::SIMULATIONSSEITE != ArtVerstaerkungszone &&
                  TEigenschaftsseiten::SIMULATIONSSEITE != ArtBeobachtungspunkt,
              "the simulation page sits at the one index no object kind uses");

TEigenschaftsseiten::TEigenschaftsseiten(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("PCEigenschaften"));
    Seiten[ArtPunktErreger] = new TSeitePunktErreger;
    Seiten[ArtParallelErreger] = new TSeiteParallelErreger;
    Seiten[ArtBlendeGitter] = new TSeiteBlendeGitter;
    Seiten[ArtGeraderSchnitt] = new TSeiteSchnitt;
    Seiten[SIMULATIONSSEITE] = new TSeiteSimulation;
    Seiten[ArtVerstaerkungszone] = new TSeiteVerstaerkungszone;
    Seiten[ArtBeobachtungspunkt] = new TSeiteBeobachtungspunkt;
    // The loop runs in array order, not in assignment order, so index 4 is added fifth.
    for (TEigenschaftsseite* s : Seiten) {
        addWidget(s);
        connect(s, &TEigenschaftsseite::UebernehmenGewuenscht, this,
                &TEigenschaftsseiten::UebernehmenGewuenscht);
    }
}

TEigenschaftsseite* TEigenschaftsseiten::Seite(int seite) const {
    // An index out of range, such as -1 for no selection or 7, selects the simulation page.
    return Seiten[seite >= 0 && seite < ANZAHL ? seite : SIMULATIONSSEITE];
}

void TEigenschaftsseiten::Zeigen(int seite, TWannenObjekt* objekt, const TSimulation& simulation) {
    TEigenschaftsseite* s = Seite(seite);
    // The page is brought to front before it is filled.
    setCurrentWidget(s);
    s->Fuellen(objekt, simulation);
}

QString TEigenschaftsseiten::Anwenden(int seite, TWannenObjekt* objekt, TSimulation& simulation,
                                      TSimu3dAnbindung& simu3d) {
    // Does not change the page in front; it applies whichever page `seite` names.
    return Seite(seite)->Anwenden(objekt, simulation, simu3d);
}

#include "moc_Eigenschaftsseiten.cpp"
