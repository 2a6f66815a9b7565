/*
 * Shows the design picture that a TPainterZeichenflaeche has drawn and passes mouse and resize
 * events on to the main window, which holds the editing logic. The widget keeps no editing state
 * of its own. It only repaints from the shared image, draws a focus frame, and builds an
 * accessible description of the tank and its objects, which the main window refreshes through
 * Beschreiben.
 */
#include "ui/Entwurfsansicht.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/FMain.h"
#include "ui/Objektort.h"
#include "ui/PainterZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

TEntwurfsansicht::TEntwurfsansicht(TFMain* hauptfenster, const TPainterZeichenflaeche& flaeche,
                                   QWidget* parent)
    : QWidget(parent), Hauptfenster(hauptfenster), Flaeche(flaeche) {
    // With tracking on, moves without a pressed button also reach the main window.
    setMouseTracking(true);
    // paintEvent covers the whole exposed rect, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
    // Tab and click both give focus, which the keys named in the description need.
    setFocusPolicy(Qt::StrongFocus);
}

QString TEntwurfsansicht::Beschreibung(const TSimulation& s, const TWannenObjekt* auswahl) {
    // Objects are described in the order Objektfolge returns.
    const std::vector<TWannenObjekt*> folge = Objektfolge(s);
    QStringList teile;
    for (const TWannenObjekt* o : folge) {
        // Equal corners give the short form: (10, 20) to (10, 20) reads "... bei (10, 20)".
        QString t = o->x1 == o->x2 && o->y1 == o->y2
                        ? tr("%1 bei (%2, %3)").arg(Objektname(o->Art)).arg(o->x1).arg(o->y1)
                        : tr("%1 von (%2, %3) bis (%4, %5)")
                              .arg(Objektname(o->Art))
                              .arg(o->x1)
                              .arg(o->y1)
                              .arg(o->x2)
                              .arg(o->y2);
        if (o == auswahl) t = tr("%1, ausgewählt").arg(t);
        teile << t;
    }
    QString text = tr("Wanne mit %1 mal %2 Gitterpunkten.").arg(s.xmax).arg(s.ymax);
    text += QLatin1Char(' ');
    // German is the source language and has no catalogue to choose a plural form from.
    if (folge.empty())
        text += tr("Keine Objekte.");
    else if (folge.size() == 1)
        text += tr("Ein Objekt: %1.").arg(teile.front());
    else
        text += tr("%1 Objekte: %2.")
                    .arg(QString::number(folge.size()), teile.join(QStringLiteral("; ")));
    text += QLatin1Char(' ');
    text += tr("Tab wählt das nächste Objekt, die Pfeiltasten verschieben es, Entf löscht es, "
               "Eingabe öffnet seine Eigenschaften.");
    return text;
}

void TEntwurfsansicht::Beschreiben(const TSimulation& simulation, const TWannenObjekt* auswahl) {
    const QString text = Beschreibung(simulation, auswahl);
    // The description is set only when it has changed, so refreshing after every change with the
    // same text does no work.
    if (text != accessibleDescription()) setAccessibleDescription(text);
}

void TEntwurfsansicht::focusInEvent(QFocusEvent* ev) {
    QWidget::focusInEvent(ev);
    // Repaint so the focus frame appears here and disappears in focusOutEvent.
    update();
}

void TEntwurfsansicht::focusOutEvent(QFocusEvent* ev) {
    QWidget::focusOutEvent(ev);
    update();
}

void TEntwurfsansicht::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    const QRect r = ev->rect();
    // White first, so any part of the exposed area beyond the image stays white.
    p.fillRect(r, Qt::white);
    p.drawImage(r.topLeft(), Flaeche.bild(), r);
    if (hasFocus()) {
        // Where the keys go: a dotted frame just inside the edge.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rect's right and bottom edges, so -2
        // keeps the frame inside.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TEntwurfsansicht::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    // The left button's state is passed as a flag; other buttons do not count as dragging.
    Hauptfenster->AnsichtMausBewegt(pos.x(), pos.y(), ev->buttons() & Qt::LeftButton);
}

void TEntwurfsansicht::mousePressEvent(QMouseEvent* ev) {
    // Other buttons are ignored for both press and release.
    if (ev->button() != Qt::LeftButton) return;
    const QPoint pos = ev->position().toPoint();
    Hauptfenster->AnsichtMausGedrueckt(pos.x(), pos.y());
}

void TEntwurfsansicht::mouseReleaseEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) return;
    const QPoint pos = ev->position().toPoint();
    Hauptfenster->AnsichtMausLosgelassen(pos.x(), pos.y());
}

void TEntwurfsansicht::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    // The base handler runs first, then the main window is told about the new size.
    Hauptfenster->AnsichtGroesseGeaendert();
}

#include "moc_Entwurfsansicht.cpp"
