// TFMain's keys: every key pressed anywhere in the design window passes here first (the
// form's KeyPreview), shows its code in the caption and acts on the design view's objects.
#include "ui/FMain.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/Entwurfsansicht.h"
#include "ui/Tastencode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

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
    bool verbraucht = false;
    TSimulation& s = *Simulation;
    TWannenObjekt* o = Auswahl;
    switch (ev->key()) {
    case Qt::Key_Left:
        if (o && o->x1 > 0) --o->x1, --o->x2;
        verbraucht = true;
        break;
    case Qt::Key_Up:
        if (o && o->y1 > 0) --o->y1, --o->y2;
        verbraucht = true;
        break;
    case Qt::Key_Right:
        if (o && o->x2 < s.xmax) ++o->x1, ++o->x2;
        verbraucht = true;
        break;
    case Qt::Key_Down:
        if (o && o->y2 < s.ymax) ++o->y1, ++o->y2;
        verbraucht = true;
        break;
    case Qt::Key_Delete:
        BLoeschenClick();
        verbraucht = true;
        break;
    case Qt::Key_Escape:
        // Escape gives up a placement that has not begun yet, as the
        // press outside the tank does.
        if (Modus >= 1 && Modus <= 6) {
            PlatzierenAbbrechen();
            PaintBox1->setCursor(Qt::ArrowCursor);
            return true;
        }
        break;
    default:
        break;
    }
    if (verbraucht) {
        // Moving does not run Aktualisieren(): the display gains of moved zones and exciters
        // follow at the next operation that rebuilds them.
        Neuzeichnen();
        SeiteZeigen();
    }
    return verbraucht;
}
