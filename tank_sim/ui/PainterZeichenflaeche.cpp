#include "ui/PainterZeichenflaeche.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

QColor Farbe(TFarbe f) {
    return QColor(f.r, f.g, f.b);
}

QBrush Pinsel(std::optional<TFarbe> fuellung) {
    return fuellung ? QBrush(Farbe(*fuellung)) : QBrush(Qt::NoBrush);
}

QPen Stift(const TStift& s) {
    QPen pen(Farbe(s.farbe));
    pen.setWidth(std::max(1, s.breite));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// The figure's outline runs through the centres of its outermost pixels: a rectangle given as
// (links, oben)-(rechts, unten) with exclusive right and bottom edges has its outline on the
// pixels links..rechts-1 and oben..unten-1, as on the classic canvas.
QRect Umriss(const TRechteck& r) {
    return QRect(QPoint(r.links, r.oben), QPoint(r.rechts - 1, r.unten - 1)).normalized();
}

} // namespace

TPainterZeichenflaeche::TPainterZeichenflaeche(int breite, int hoehe) {
    GroesseSetzen(breite, hoehe);
}

void TPainterZeichenflaeche::GroesseSetzen(int breite, int hoehe) {
    Bild = QImage(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    Bild.fill(Qt::white);
    Hintergrund = Bild.copy();
}

int TPainterZeichenflaeche::Breite() const {
    return Bild.width();
}
int TPainterZeichenflaeche::Hoehe() const {
    return Bild.height();
}

void TPainterZeichenflaeche::Fuellen(const TRechteck& r, TFarbe farbe) {
    QPainter p(&Bild);
    p.fillRect(QRect(QPoint(r.links, r.oben), QPoint(r.rechts - 1, r.unten - 1)), Farbe(farbe));
}

void TPainterZeichenflaeche::Linie(int x1, int y1, int x2, int y2, const TStift& stift) {
    // The end point is not part of the line; QPainter would draw it, so the line is shortened
    // by one pixel where that pixel is well defined (horizontal, vertical, 45 degrees).
    const int dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return;
    int ex = x2, ey = y2;
    if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) {
        ex -= (dx > 0) - (dx < 0);
        ey -= (dy > 0) - (dy < 0);
    }
    QPainter p(&Bild);
    p.setPen(Stift(stift));
    p.drawLine(x1, y1, ex, ey);
}

void TPainterZeichenflaeche::Rechteck(const TRechteck& r, const TStift& stift,
                                      std::optional<TFarbe> fuellung) {
    QPainter p(&Bild);
    p.setPen(Stift(stift));
    p.setBrush(Pinsel(fuellung));
    p.drawRect(Umriss(r).adjusted(0, 0, -1, -1));
}

void TPainterZeichenflaeche::Ellipse(const TRechteck& r, const TStift& stift,
                                     std::optional<TFarbe> fuellung) {
    QPainter p(&Bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Stift(stift));
    p.setBrush(Pinsel(fuellung));
    p.drawEllipse(Umriss(r).adjusted(0, 0, -1, -1));
}

void TPainterZeichenflaeche::HintergrundSichern() {
    Hintergrund = Bild.copy();
}

void TPainterZeichenflaeche::HintergrundKopieren(const TRechteck& r) {
    const QRect ziel =
        QRect(QPoint(r.links, r.oben), QPoint(r.rechts - 1, r.unten - 1)).normalized() &
        Bild.rect() & Hintergrund.rect();
    if (ziel.isEmpty()) return;
    QPainter p(&Bild);
    p.drawImage(ziel.topLeft(), Hintergrund, ziel);
}
