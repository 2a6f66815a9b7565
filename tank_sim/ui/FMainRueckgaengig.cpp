// TFMain's undo stack: the actions "Rückgängig: …" and "Wiederholen: …" with their keys and
// tool buttons, the commands a drag leaves behind, and what the commands ask of the window
// (TEntwurfsziel). The commands themselves are in Rueckgaengig.h.
#include "ui/FMain.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/Objektort.h"

#include <QAction>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include <utility>

void TFMain::StapelAufbauen() {
    Stapel = new QUndoStack(this);
    ARueckgaengig = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Rückgängig"), this);
    ARueckgaengig->setObjectName(QStringLiteral("ARueckgaengig"));
    ARueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    AWiederholen =
        new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Wiederholen"), this);
    AWiederholen->setObjectName(QStringLiteral("AWiederholen"));
    // Both habits: Strg+Umschalt+Z and Strg+Y.
    AWiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {ARueckgaengig, AWiederholen}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        addAction(a);
    }
    connect(ARueckgaengig, &QAction::triggered, this, &TFMain::Rueckgaengig);
    connect(AWiederholen, &QAction::triggered, this, &TFMain::Wiederholen);
    connect(Stapel, &QUndoStack::indexChanged, this, [this](int index) {
        if (SauberVorgemerkt) {
            if (*SauberVorgemerkt == index)
                Stapel->setClean();
            else
                // The state that matched the file lies elsewhere on the stack and cannot be
                // marked from here; better one question too many than a lost change.
                Stapel->resetClean();
            SauberVorgemerkt.reset();
        }
        StapelBeschriften();
    });
}

void TFMain::StapelBeschriften() {
    const QString zurueck = Stapel->undoText(), vor = Stapel->redoText();
    ARueckgaengig->setEnabled(Stapel->canUndo());
    ARueckgaengig->setText(Stapel->canUndo() ? tr("Rückgängig: %1").arg(zurueck)
                                             : tr("Rückgängig"));
    AWiederholen->setEnabled(Stapel->canRedo());
    AWiederholen->setText(Stapel->canRedo() ? tr("Wiederholen: %1").arg(vor) : tr("Wiederholen"));
    // The tool buttons show only their arrows; the command's name is their tool tip and the
    // name a screen reader reads.
    const std::pair<QAction*, QToolButton*> paare[] = {{ARueckgaengig, SBRueckgaengig},
                                                       {AWiederholen, SBWiederholen}};
    for (const auto& [aktion, knopf] : paare) {
        aktion->setToolTip(aktion->text() + QStringLiteral(" (") +
                           aktion->shortcut().toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        if (!knopf) continue;
        knopf->setEnabled(aktion->isEnabled());
        knopf->setToolTip(aktion->toolTip());
        knopf->setAccessibleName(aktion->text());
    }
}

void TFMain::Ausfuehren(QUndoCommand* befehl) {
    Stapel->push(befehl);
}

void TFMain::Rueckgaengig() {
    // The stack holds the design tab's edits; on the other tab they would change unseen.
    if (Modus == 7 || PCMain->currentWidget() != TS2D) return;
    if (Modus != 0) PlatzierenAbbrechen();
    Stapel->undo();
}

void TFMain::Wiederholen() {
    // The stack holds the design tab's edits; on the other tab they would change unseen.
    if (Modus == 7 || PCMain->currentWidget() != TS2D) return;
    if (Modus != 0) PlatzierenAbbrechen();
    Stapel->redo();
}

void TFMain::NachBefehl(TWannenObjekt* auswahl) {
    Auswaehlen(auswahl);
    Neuzeichnen();
}

void TFMain::ObjektVergessen(TWannenObjekt* objekt) {
    if (Auswahl == objekt) AuswahlLoeschen();
    if (Neuobjekt == objekt) Neuobjekt = nullptr;
}

void TFMain::ZiehenBuchen(TWannenObjekt* o) {
    const QString name = Objektname(o->Art, true);
    if (ZiehtNeues) {
        Ausfuehren(new TObjektDasein(*this, tr("%1 setzen").arg(name), OrtVon(*Simulation, o),
                                     nullptr));
        return;
    }
    std::string nachher = Objekttext(*o);
    // A press that only selected changes nothing.
    if (nachher == ZiehVorher) return;
    Ausfuehren(new TObjektSchritt(
        *this, ZiehGriff == 1 ? tr("%1 verschieben").arg(name) : tr("Größe von %1 ändern").arg(name),
        ZiehOrt, std::move(ZiehVorher), std::move(nachher)));
}
