#include "ui/Assibilder.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Assibilder {

namespace {

const QColor Lippen(70, 0, 0);
const QColor Rachen(120, 0, 16);
const QColor Zunge(235, 110, 120);

// The opening between an upper and a lower lip, both arcs from the left corner (links, hoehe)
// to the mirrored right corner; the control points sit on the middle line at oben and unten.
QPainterPath Oeffnung(double links, double hoehe, double oben, double unten) {
    const double rechts = Mundbreite - links;
    const double mitte = Mundbreite / 2.0;
    QPainterPath p;
    p.moveTo(links, hoehe);
    p.quadTo(mitte, oben, rechts, hoehe);
    p.quadTo(mitte, unten, links, hoehe);
    p.closeSubpath();
    return p;
}

void Offener_Mund(QPainter& p, const QPainterPath& oeffnung, bool zunge) {
    p.setPen(Qt::NoPen);
    p.setBrush(Rachen);
    p.drawPath(oeffnung);
    if (zunge) {
        // The tongue lies at the bottom of the opening and never crosses the lips.
        p.save();
        p.setClipPath(oeffnung);
        p.setBrush(Zunge);
        const QRectF r = oeffnung.boundingRect();
        p.drawEllipse(QRectF(r.center().x() - r.width() * 0.3, r.bottom() - r.height() * 0.45,
                             r.width() * 0.6, r.height() * 0.7));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Lippen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(oeffnung);
}

} // namespace

QImage Mund(int bild) {
    QImage b(Mundbreite, Mundhoehe, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    switch (bild) {
    case 2: // lips apart
        Offener_Mund(p, Oeffnung(8, 10, 14, 26), false);
        break;
    case 3: // open
        Offener_Mund(p, Oeffnung(7, 8, 10, 38), true);
        break;
    case 4: { // wide open, round
        QPainterPath o;
        o.addEllipse(QRectF(9, 2, 36, 26));
        Offener_Mund(p, o, true);
        break;
    }
    default: { // closed: a smile with little dimples at the corners
        p.setPen(QPen(Lippen, 2.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath l;
        l.moveTo(8, 10);
        l.quadTo(27, 26, 46, 10);
        p.drawPath(l);
        p.setPen(QPen(Lippen, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 8.5), QPointF(9, 11.5));
        p.drawLine(QPointF(48.5, 8.5), QPointF(45, 11.5));
        break;
    }
    }
    return b;
}

QImage Blase(QSize groesse) {
    const int w = std::max(groesse.width(), 1);
    const int h = std::max(groesse.height(), 1);
    QImage b(w, h, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in the 442 x 134 design frame and stretched to the picture; the outline keeps its
    // width whatever the stretch.
    const double sx = w / double(Blasengroesse.width());
    const double sy = h / double(Blasengroesse.height());
    p.scale(sx, sy);
    QPainterPath koerper;
    koerper.addRoundedRect(QRectF(24, 2, 416, 130), 22, 22);
    // The tail leaves the box between heights 44 and 78 and points left at the mouth (the
    // bubble stands at (100, 4) in the panel, the mouth's middle at (52, 61)).
    QPainterPath zipfel;
    zipfel.moveTo(30, 44);
    zipfel.quadTo(18, 58, 2, 64);
    zipfel.quadTo(20, 70, 30, 78);
    zipfel.closeSubpath();
    const QPainterPath umriss = koerper.united(zipfel);
    QPen stift(Qt::black, 2.0);
    stift.setCosmetic(true);
    stift.setJoinStyle(Qt::RoundJoin);
    p.setPen(stift);
    p.setBrush(Qt::white);
    p.drawPath(umriss);
    return b;
}

QPixmap Pfeil(bool rechts, int groesse) {
    const int g = std::max(groesse, 4);
    QImage b(g, g, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    if (!rechts) {
        p.translate(g, 0);
        p.scale(-1, 1);
    }
    // Shaft and head in a frame of 16 x 16, pointing right.
    p.scale(g / 16.0, g / 16.0);
    QPainterPath pfeil;
    pfeil.moveTo(2, 6.5);
    pfeil.lineTo(8, 6.5);
    pfeil.lineTo(8, 2.5);
    pfeil.lineTo(14.5, 8);
    pfeil.lineTo(8, 13.5);
    pfeil.lineTo(8, 9.5);
    pfeil.lineTo(2, 9.5);
    pfeil.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 120));
    p.drawPath(pfeil);
    p.end();
    return QPixmap::fromImage(b);
}

} // namespace Assibilder
