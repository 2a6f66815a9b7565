// TFMain's keys: every key pressed anywhere in the design tab outside an entry field passes
// here first (the form's KeyPreview) and shows its code in the caption. The arrow keys move
// the selection (Umschalt: ten points), Entf deletes it, Esc gives up a placement or lets go
// of the selection. While the design view has the focus, Tab and Umschalt+Tab walk through
// the objects and Eingabe goes to the selection's property page. Every change is a command
// on the undo stack; Strg+Z and friends are shortcuts of the window, not handled here.
#include "ui/FMain.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/Eigenschaftsseiten.h"
#include "ui/Entwurfsansicht.h"
#include "ui/Objektort.h"
#include "ui/Tastencode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

bool TFMain::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && obj->isWidgetType()) {
        if (TasteVerarbeiten(static_cast<QKeyEvent*>(ev))) return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void TFMain::keyPressEvent(QKeyEvent* ev) {
    if (!TasteVerarbeiten(ev)) QWidget::keyPressEvent(ev);
}

bool TFMain::TasteVerarbeiten(QKeyEvent* ev) {
    if (PCMain->currentWidget() != TS2D) return false;
    QWidget* fokus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(fokus)) return false;
    setWindowTitle(QString::number(VirtuellerTastencode(ev)));
    if (fokus == PaintBox1 && AnsichtTaste(ev)) return true;
    const int schritt = (ev->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (ev->key()) {
    case Qt::Key_Left:
        AuswahlVerschieben(-schritt, 0, ev->isAutoRepeat());
        return true;
    case Qt::Key_Up:
        AuswahlVerschieben(0, -schritt, ev->isAutoRepeat());
        return true;
    case Qt::Key_Right:
        AuswahlVerschieben(schritt, 0, ev->isAutoRepeat());
        return true;
    case Qt::Key_Down:
        AuswahlVerschieben(0, schritt, ev->isAutoRepeat());
        return true;
    case Qt::Key_Delete:
        BLoeschenClick();
        Neuzeichnen();
        SeiteZeigen();
        return true;
    case Qt::Key_Escape:
        // Escape gives up a placement that has not begun yet, as the press outside the tank
        // does; otherwise it lets go of the selection.
        if (Modus >= 1 && Modus <= 6) {
            PlatzierenAbbrechen();
            PaintBox1->setCursor(Qt::ArrowCursor);
            return true;
        }
        if (Modus == 0 && Auswahl) {
            AuswahlLoeschen();
            SeiteZeigen();
            Neuzeichnen();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TFMain::AnsichtTaste(QKeyEvent* ev) {
    if (ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (ev->key()) {
    case Qt::Key_Tab:
        return NaechstesObjekt(!(ev->modifiers() & Qt::ShiftModifier));
    case Qt::Key_Backtab:
        return NaechstesObjekt(false);
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The page of the selection (or the simulation page) takes the focus at its first
        // entry; Enter there applies the page as ever.
        if (Modus != 0) return true;
        const auto kinder = PCEigenschaften->currentWidget()->findChildren<QWidget*>();
        for (QWidget* w : kinder)
            if (w->isVisibleTo(PCEigenschaften) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        return true;
    }
    default:
        return false;
    }
}

bool TFMain::NaechstesObjekt(bool vorwaerts) {
    if (Modus != 0) return true;
    const std::vector<TWannenObjekt*> folge = Objektfolge(*Simulation);
    if (folge.empty()) return false;
    const auto hier = std::find(folge.begin(), folge.end(), Auswahl);
    TWannenObjekt* naechstes = nullptr;
    if (hier == folge.end())
        naechstes = vorwaerts ? folge.front() : folge.back();
    else if (vorwaerts)
        naechstes = hier + 1 == folge.end() ? nullptr : *(hier + 1);
    else
        naechstes = hier == folge.begin() ? nullptr : *(hier - 1);
    if (!naechstes) {
        // Past the last object the focus moves on to the next control, so the keyboard is
        // never caught in the view; the next visit starts at the first object again.
        AuswahlLoeschen();
        SeiteZeigen();
        Neuzeichnen();
        return false;
    }
    Auswaehlen(naechstes);
    Neuzeichnen();
    return true;
}

void TFMain::AuswahlVerschieben(int dx, int dy, bool wiederholung) {
    TWannenObjekt* o = Auswahl;
    TSimulation& s = *Simulation;
    // Left only while x1 > 0, up only while y1 > 0, right only while x2 < xmax, down only
    // while y2 < ymax; both corners move, as far as the tank allows. Not while the mouse
    // drags: the drag makes its own command.
    if (o && Modus != 7) {
        dx = dx < 0 ? -std::min(-dx, std::max(0, o->x1)) : std::min(dx, std::max(0, s.xmax - o->x2));
        dy = dy < 0 ? -std::min(-dy, std::max(0, o->y1)) : std::min(dy, std::max(0, s.ymax - o->y2));
        if (dx != 0 || dy != 0) {
            std::string vorher = Objekttext(*o);
            o->x1 += dx;
            o->x2 += dx;
            o->y1 += dy;
            o->y2 += dy;
            Ausfuehren(new TObjektSchritt(
                *this, tr("%1 verschieben").arg(Objektname(o->Art, true)), OrtVon(s, o),
                std::move(vorher), Objekttext(*o), true, wiederholung));
        }
    }
    // Moving does not run Aktualisieren(): the display gains of moved zones and exciters
    // follow at the next operation that rebuilds them.
    Neuzeichnen();
    SeiteZeigen();
}
