/*
 * Draws the pictures of the source and lamp panels and the power-button glyphs with QPainter into
 * fresh images, with nothing cached. Glyphe() maps a glyph name to an on or off drawing; the panel
 * pictures are opaque 70 x 90 images filled with the caller's background.
 */
#include "panels/Panelbilder.h"

#include <QPainter>
#include <QPolygon>

namespace Panelbilder {

namespace {
// The box (x1, y1)-(x2, y2) with the far edges outside, as the lamp's measures are given.
QRect Kasten(int x1, int y1, int x2, int y2) {
    // QRect's right edge is x + width - 1, so Kasten(20, 47, 40, 77) gives QRect(20, 47, 19, 29)
    // with right() 38 and bottom() 75.
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

QImage Quellglyphe(bool an) {
    // Transparent ARGB so that only the drawn shape covers the button face; the panel pictures
    // below are opaque RGB filled with the background.
    QImage b(22, 18, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(17, 119, 119));
    // With antialiasing, the half-pixel coordinates put the 1-pixel pen on pixel centres so the
    // edges stay sharp.
    p.drawRect(QRectF(9.5, 4.5, 10, 8));  // body
    p.drawRect(QRectF(4.5, 7.5, 5, 2));   // barrel
    p.drawLine(QPointF(14.5, 12.5), QPointF(14.5, 17)); // pole
    // On: a filled yellow disc of radius 3 at the muzzle; off: only a ring of radius 2.
    if (an) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 0));
        p.drawEllipse(QPointF(3, 8.5), 3, 3);
    } else {
        p.setPen(QPen(QColor(90, 90, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(3, 8.5), 2, 2);
    }
    return b;
}

QImage Birnenglyphe(bool an) {
    QImage b(18, 18, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(an ? QColor(255, 230, 40) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(3.5, 1.5, 11, 11));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(6.5, 12.5, 5, 4));
    if (an) {
        p.setPen(QPen(QColor(255, 150, 0), 1));
        p.drawLine(QPointF(1, 7), QPointF(2.5, 7));
        p.drawLine(QPointF(15.5, 7), QPointF(17, 7));
    }
    return b;
}
} // namespace

QPixmap Glyphe(const QString& name) {
    if (name == "quelle_an" || name == "quelle_aus")
        return QPixmap::fromImage(Quellglyphe(name == "quelle_an"));
    if (name == "bulbon" || name == "bulboff")
        return QPixmap::fromImage(Birnenglyphe(name == "bulbon"));
    // Any other name gives a null pixmap.
    return QPixmap();
}

QImage Lampenbild(const QColor& licht, const QColor& hintergrund) {
    QImage b(70, 90, QImage::Format_RGB32);
    b.fill(hintergrund);
    QPainter p(&b);
    p.setPen(QColor(17, 119, 119));
    p.setBrush(QColor(0, 128, 128));
    p.drawEllipse(Kasten(20, 47, 40, 77));
    // The light is drawn after the base, and the upper, larger ellipse last, so the bulb covers
    // part of the base.
    p.setPen(licht);
    p.setBrush(licht);
    p.drawEllipse(Kasten(15, 25, 45, 65));
    p.drawEllipse(Kasten(10, 15, 50, 55));
    return b;
}

QImage Quellbild(int typ, const QColor& hintergrund) {
    QImage b(70, 90, QImage::Format_RGB32);
    b.fill(hintergrund);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor stativ(17, 119, 119);
    // Pole and foot.
    p.setPen(QPen(stativ, 3));
    p.drawLine(35, 55, 35, 84);
    p.drawLine(22, 85, 48, 85);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Only 0 and 1 are tested; every other value, negative ones too, draws the particle gun.
    if (typ == 0) {
        // Ball gun: barrel, body and hopper with a ball.
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(8, 38, 18, 8);
        p.drawRect(26, 32, 32, 22);
        p.setBrush(QColor(170, 170, 170));
        p.drawPolygon(QPolygon({QPoint(32, 32), QPoint(52, 32), QPoint(58, 14), QPoint(26, 14)}));
        p.setBrush(QColor(80, 80, 90));
        p.drawEllipse(QPoint(42, 24), 5, 5);
    } else if (typ == 1) {
        // Spray can lying along the bench.
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(22, 30, 40, 22, 6, 6);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(12, 35, 10, 12);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(8, 39, 4, 4);
    } else {
        // Particle gun: a cube with cooling fins and the emitter at the front.
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(22, 28, 36, 26);
        p.setBrush(QColor(100, 100, 110));
        // x runs through 28, 36, 44 and 52: four fins above the cube.
        for (int x = 28; x <= 52; x += 8) {
            p.drawRect(x, 20, 3, 8);
            p.drawRect(x, 54, 3, 0);
        }
        p.setBrush(QColor(200, 200, 0));
        p.drawRect(12, 37, 10, 8);
        p.setPen(QPen(QColor(255, 200, 0), 1));
        // Three rays spreading from the emitter to the left.
        p.drawLine(4, 36, 11, 39);
        p.drawLine(3, 41, 11, 41);
        p.drawLine(4, 46, 11, 43);
    }
    return b;
}

} // namespace Panelbilder
