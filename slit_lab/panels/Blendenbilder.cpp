/*
 * Paints the pictures of the aperture and screen panels with QPainter onto transparent images.
 * Bild maps a name to one of the painter functions in the anonymous namespace. Each function
 * starts from leer, turns on antialiasing and returns a newly painted image, so every call paints
 * afresh and nothing is cached.
 */
#include "panels/Blendenbilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Every picture starts fully transparent, so only what is painted covers the panel behind it. An
// unknown name in Bild also ends here, as a blank 16 x 16 image.
QImage leer(int b, int h) {
    QImage bild(b, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

// The slit glyph: a dark plate 24 x 24 with one upright slit, lit (open) or dark (closed).
QImage spalt(bool offen) {
    // The button icon size set in FormBlende is 24 x 24, so this glyph fills it exactly.
    QImage bild = leer(24, 24);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(3.5, 1.5, 17, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(offen ? QColor(255, 240, 120) : QColor(25, 25, 25));
    p.drawRect(QRectF(10, 4, 4, 16));
    if (offen) {
        // A few rays leaving the slit.
        p.setPen(QPen(QColor(255, 220, 60), 1));
        // Each ray starts at x 15 and leans away from the middle by half its distance from y 12.
        // For example, 6 ends at 3, 12 stays at 12 and 18 ends at 21, which gives a small fan of
        // three rays.
        for (int y : {6, 12, 18})
            p.drawLine(QPointF(15, y), QPointF(21, y + (y - 12) / 2.0));
    }
    return bild;
}

// The aperture as it stands on the bench: a plate in perspective on its foot, two slits.
QImage blende() {
    QImage bild = leer(70, 90);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizontal gradient darkens from left to right, which makes the plate look turned away
    // from the viewer.
    QLinearGradient g(0, 0, 70, 0);
    g.setColorAt(0, QColor(90, 90, 90));
    g.setColorAt(1, QColor(35, 35, 35));
    QPainterPath platte;
    platte.moveTo(12, 8);
    platte.lineTo(60, 16);
    platte.lineTo(60, 70);
    platte.lineTo(12, 76);
    platte.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(g);
    p.drawPath(platte);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 230));
    // The top of each slit rises with the plate's upper edge, whose slope is 8 over 48, or 1/6.
    // For x = 30 the top runs from 31 to 31.5, and the bottom is level at 58.
    for (double x : {30.0, 40.0}) {
        QPainterPath s;
        s.moveTo(x, 28 + (x - 12) / 6);
        s.lineTo(x + 3, 28 + (x + 3 - 12) / 6);
        s.lineTo(x + 3, 58);
        s.lineTo(x, 58);
        s.closeSubpath();
        p.drawPath(s);
    }
    // The post and the foot below the plate.
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(30, 74, 12, 8));
    p.drawRect(QRectF(18, 82, 36, 5));
    return bild;
}

// The observation screen: a white board with four strips and a few hits.
QImage schirm() {
    QImage bild = leer(70, 90);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tafel;
    tafel.moveTo(8, 6);
    tafel.lineTo(62, 14);
    tafel.lineTo(62, 72);
    tafel.lineTo(8, 80);
    tafel.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(tafel);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // The board's left edge spans 74 pixels (6..80) and its right edge 58 (14..72). Joining the
    // quarter points of both edges gives three lines that split the board into four strips; for
    // example, t = 1/2 joins (8, 43) and (62, 43).
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        p.drawLine(QPointF(8, 6 + 74 * t), QPointF(62, 14 + 58 * t));
    }
    // Fringes of hits: dense in the middle and at two side maxima.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    // Dot i falls in column k = i % 5, at x = 19, 27, 35, 43 or 51, with up to 1.2 pixels of
    // jitter. For example, i = 3 gives k = 3, x = 43 + (1 - 2) * 0.6 = 42.4 and y = 14 + 111 % 60
    // = 65. The outer columns keep only i divisible by 3, which leaves 4 dots each, while the
    // three inner columns get 12 each.
    for (int i = 0; i < 60; ++i) {
        const int k = i % 5;
        const double x = 35 + (k - 2) * 8 + ((i * 7) % 5 - 2) * 0.6;
        const double y = 14 + ((i * 37) % 60);
        if (k == 0 || k == 4) {
            if (i % 3) continue;
        }
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(29, 78, 12, 6));
    p.drawRect(QRectF(18, 84, 34, 4));
    return bild;
}

QImage kamera() {
    QImage bild = leer(18, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(1.5, 4.5, 15, 10), 2, 2);
    p.drawRect(QRectF(5.5, 2.5, 5, 2));
    p.setBrush(QColor(150, 190, 240));
    p.drawEllipse(QPointF(9, 9.5), 3.2, 3.2);
    p.setBrush(QColor(255, 230, 80));
    p.drawRect(QRectF(13, 6, 2, 1.5));
    return bild;
}

QImage radierer() {
    QImage bild = leer(18, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Rotating about the glyph's centre (9, 8) keeps the tilted eraser inside the 18 x 16 picture.
    p.translate(9, 8);
    p.rotate(-30);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(235, 110, 120));
    p.drawRect(QRectF(-7, -3.5, 8, 7));
    p.setBrush(QColor(90, 120, 210));
    p.drawRect(QRectF(1, -3.5, 6, 7));
    return bild;
}

QImage besen() {
    QImage bild = leer(18, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 70, 20), 1.6));
    p.drawLine(QPointF(14, 1), QPointF(8, 9));
    p.setPen(QPen(QColor(200, 160, 40), 1));
    // Six bristles fan out from the end of the handle at (8, 9) to x = 2 .. 10 along the bottom
    // row.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(8, 9), QPointF(2 + i * 1.6, 15));
    return bild;
}

} // namespace

// Names are compared exactly, so case matters.
QImage TBlendenbilder::Bild(const QString& name) {
    if (name == "sliton") return spalt(true);
    if (name == "slitoff") return spalt(false);
    if (name == "blende") return blende();
    if (name == "schirm") return schirm();
    if (name == "foto") return kamera();
    if (name == "radierer") return radierer();
    if (name == "besen") return besen();
    return leer(16, 16);
}
