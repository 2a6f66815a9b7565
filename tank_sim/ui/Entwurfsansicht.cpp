#include "ui/Entwurfsansicht.h"

#include "ui/FMain.h"
#include "ui/PainterZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

TEntwurfsansicht::TEntwurfsansicht(TFMain* hauptfenster, const TPainterZeichenflaeche& flaeche,
                                   QWidget* parent)
    : QWidget(parent), Hauptfenster(hauptfenster), Flaeche(flaeche) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
}

void TEntwurfsansicht::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    const QRect r = ev->rect();
    p.fillRect(r, Qt::white);
    p.drawImage(r.topLeft(), Flaeche.bild(), r);
}

void TEntwurfsansicht::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    Hauptfenster->AnsichtMausBewegt(pos.x(), pos.y(), ev->buttons() & Qt::LeftButton);
}

void TEntwurfsansicht::mousePressEvent(QMouseEvent* ev) {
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
    Hauptfenster->AnsichtGroesseGeaendert();
}

#include "moc_Entwurfsansicht.cpp"
