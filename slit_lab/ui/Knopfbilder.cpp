#include "ui/Knopfbilder.h"

#include "drawing/Skalierung.h"

#include <QPainter>

#include <cmath>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// One corner button: a triangle with legs of 48 design pixels at corner (cx, cy), lit from the
// top left like a raised button.
void Ecke_malen(QPainter& p, QPointF ecke, QPointF a, QPointF b) {
    const QPolygonF dreieck({ecke, a, b});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 206, 196));
    p.drawPolygon(dreieck);
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.drawLine(a, b); // the shaded hypotenuse
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(ecke, a);
    p.drawLine(ecke, b);
}

// An arrow from the middle (55, 55) towards (x, y), tip at (x, y).
void Pfeil_malen(QPainter& p, double x, double y) {
    const QPointF mitte(55, 55);
    const QPointF spitze(x, y);
    const QPointF r = (spitze - mitte) / std::hypot(x - 55, y - 55);
    const QPointF n(-r.y(), r.x());
    const QPointF hals = spitze - r * 12;
    p.setPen(QPen(QColor(40, 60, 120), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(mitte, hals);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    p.drawPolygon(QPolygonF({spitze, hals + n * 8, hals - n * 8}));
}

} // namespace

QString TKnopfbilder::Name(bool deutsch, bool klein) {
    return QString(deutsch ? "button1" : "button0") + (klein ? "_k" : "");
}

QImage TKnopfbilder::Bild(const QString& name) {
    const bool klein = name.endsWith("_k");
    const bool namen = name.startsWith("button1");
    const QSize groesse = klein ? QSize(85, 85) : QSize(109, 110);
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(236, 233, 216));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is painted in the 110 design pixels of the control.
    p.scale(groesse.width() / 110.0, groesse.height() / 110.0);

    Ecke_malen(p, {0, 0}, {48, 0}, {0, 48});
    Ecke_malen(p, {110, 0}, {62, 0}, {110, 48});
    Ecke_malen(p, {0, 110}, {0, 62}, {48, 110});
    Ecke_malen(p, {110, 110}, {110, 62}, {62, 110});

    // The dead middle (51..59 across, 41..69 up and down) as a knob.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(200, 200, 190));
    p.drawEllipse(QPointF(55, 55), 7, 7);
    Pfeil_malen(p, 55, 14);  // up: tilt the view up
    Pfeil_malen(p, 55, 96);  // down
    Pfeil_malen(p, 14, 55);  // left: turn left
    Pfeil_malen(p, 96, 55);  // right

    // A thin frame marks the square.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 109, 109));

    if (namen) {
        p.setPen(Qt::black);
        p.setFont(Schrift_pixel("Arial", 10));
        p.drawText(QRectF(3, 2, 34, 12), Qt::AlignLeft | Qt::AlignTop, "vorn");
        p.drawText(QRectF(73, 2, 34, 12), Qt::AlignRight | Qt::AlignTop, "oben");
        p.drawText(QRectF(3, 96, 34, 12), Qt::AlignLeft | Qt::AlignBottom, "norm");
        p.drawText(QRectF(67, 96, 40, 12), Qt::AlignRight | Qt::AlignBottom, "hinten");
    }
    return bild;
}
