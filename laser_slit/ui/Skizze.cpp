#include "Skizze.h"

#include "Bilder.h"
#include "Gestaltung.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Skizze {

namespace {

// Arrow head at 'spitze', pointing away from 'von'.
void Spitze(QPainter& p, QPointF von, QPointF spitze) {
    const QPointF r = spitze - von;
    const double laenge = std::hypot(r.x(), r.y());
    if (laenge <= 0.0) return;
    const QPointF e = r / laenge;
    const QPointF n(-e.y(), e.x());
    QPolygonF kopf;
    kopf << spitze << spitze - 8 * e + 3.5 * n << spitze - 8 * e - 3.5 * n;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(kopf);
    p.restore();
}

// Dimension line with arrow heads at both ends.
void Masspfeil(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    Spitze(p, b, a);
    Spitze(p, a, b);
}

} // namespace

QImage Aufbau() {
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    bild.fill(QColor(250, 250, 246));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor tinte(30, 30, 40);
    const QColor strahl(230, 20, 20);

    // --- Side view: laser, double slit, screen, beam axis at y = 175.
    const double achse = 175;
    const double xSpalt = 240;
    const double xSchirm = 560;

    // Laser.
    const QRectF laser(30, achse - 18, 120, 36);
    QLinearGradient metall(0, laser.top(), 0, laser.bottom());
    metall.setColorAt(0.0, QColor(200, 204, 214));
    metall.setColorAt(0.5, QColor(130, 134, 146));
    metall.setColorAt(1.0, QColor(80, 82, 92));
    p.setPen(QPen(tinte, 1));
    p.setBrush(metall);
    p.drawRoundedRect(laser, 5, 5);
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(QRectF(laser.right(), achse - 7, 8, 14));
    p.setFont(Gestaltung::Schrift(14, true));
    p.setPen(tinte);
    p.drawText(QRectF(laser.left(), laser.bottom() + 6, laser.width(), 20), Qt::AlignHCenter,
               QCoreApplication::translate("Skizze", "Laser"));

    // Beam to the slits, with the wavelength written beside it.
    p.setPen(QPen(strahl, 3));
    p.drawLine(QPointF(laser.right() + 8, achse), QPointF(xSpalt - 4, achse));
    p.setPen(tinte);
    p.setFont(Gestaltung::Schrift(16, true, true));
    p.drawText(QPointF(188, achse - 10), QStringLiteral("λ"));

    // Fan of light from the slits to the screen.
    QPainterPath faecher;
    faecher.moveTo(xSpalt + 4, achse - 8);
    faecher.lineTo(xSchirm, 80);
    faecher.lineTo(xSchirm, 270);
    faecher.lineTo(xSpalt + 4, achse + 8);
    faecher.closeSubpath();
    QLinearGradient licht(xSpalt, 0, xSchirm, 0);
    licht.setColorAt(0.0, QColor(255, 60, 40, 140));
    licht.setColorAt(1.0, QColor(255, 60, 40, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(licht);
    p.drawPath(faecher);

    // Slit plate (seen from the side): two narrow gaps around the axis.
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(90, 92, 100));
    p.drawRect(QRectF(xSpalt - 4, 95, 8, achse - 8 - 95));
    p.drawRect(QRectF(xSpalt - 4, achse - 4, 8, 8));
    p.drawRect(QRectF(xSpalt - 4, achse + 8, 8, 255 - achse - 8));
    p.setPen(tinte);
    p.setFont(Gestaltung::Schrift(14, true));
    p.drawText(QRectF(xSpalt - 70, 258, 140, 20), Qt::AlignHCenter,
               QCoreApplication::translate("Skizze", "Doppelspalt"));

    // Screen (seen from the side) with the fringes on its front.
    const double schirmOben = 80;
    const double schirmUnten = 270;
    for (int y = static_cast<int>(schirmOben); y <= static_cast<int>(schirmUnten); ++y) {
        const double s = (y - achse) / (schirmUnten - schirmOben) * 2.0;
        const double t = Bilder::Muster(s);
        p.setPen(QColor(255, static_cast<int>(255 - 235 * t), static_cast<int>(255 - 235 * t)));
        p.drawLine(QPointF(xSchirm - 6, y), QPointF(xSchirm, y));
    }
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(xSchirm, schirmOben, 10, schirmUnten - schirmOben));
    p.setPen(tinte);
    p.drawText(QRectF(xSchirm - 50, schirmUnten + 6, 110, 20), Qt::AlignHCenter,
               QCoreApplication::translate("Skizze", "Schirm"));

    // Screen distance L between slit plate and screen.
    p.setPen(QPen(tinte, 1, Qt::DashLine));
    p.drawLine(QPointF(xSpalt, 52), QPointF(xSpalt, 92));
    p.drawLine(QPointF(xSchirm + 5, 52), QPointF(xSchirm + 5, 77));
    p.setPen(QPen(tinte, 1.5));
    Masspfeil(p, QPointF(xSpalt, 60), QPointF(xSchirm + 5, 60));
    p.setFont(Gestaltung::Schrift(18, true, true));
    p.drawText(QRectF(xSpalt, 62, xSchirm + 5 - xSpalt, 24), Qt::AlignHCenter, QStringLiteral("L"));

    // --- Enlarged front view of the double slit, below.
    const QRectF lupe(60, 292, 500, 100);
    p.setPen(QPen(QColor(120, 120, 130), 1, Qt::DotLine));
    p.drawLine(QPointF(xSpalt - 4, achse + 10), lupe.topLeft());
    p.drawLine(QPointF(xSpalt + 4, achse + 10), lupe.topRight());
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(90, 92, 100));
    p.drawRect(lupe);
    // Two slits: width b = 24 px, centre distance d = 130 px in this enlargement.
    const double b = 24;
    const double m1 = 245;
    const double m2 = 375;
    const double spaltOben = lupe.top() + 26;
    const double spaltUnten = lupe.bottom() - 28;
    p.setBrush(QColor(255, 235, 230));
    p.drawRect(QRectF(m1 - b / 2, spaltOben, b, spaltUnten - spaltOben));
    p.drawRect(QRectF(m2 - b / 2, spaltOben, b, spaltUnten - spaltOben));

    const QColor hell(250, 250, 246);
    p.setFont(Gestaltung::Schrift(18, true, true));
    // Slit width b above the left slit.
    p.setPen(QPen(hell, 1.5));
    Masspfeil(p, QPointF(m1 - b / 2, lupe.top() + 14), QPointF(m1 + b / 2, lupe.top() + 14));
    p.drawText(QRectF(m1 - b / 2 - 30, lupe.top() + 2, 24, 24), Qt::AlignCenter,
               QStringLiteral("b"));
    // Slit distance d between the slit centres below.
    p.setPen(QPen(hell, 1, Qt::DashLine));
    p.drawLine(QPointF(m1, spaltUnten), QPointF(m1, lupe.bottom() - 6));
    p.drawLine(QPointF(m2, spaltUnten), QPointF(m2, lupe.bottom() - 6));
    p.setPen(QPen(hell, 1.5));
    Masspfeil(p, QPointF(m1, lupe.bottom() - 12), QPointF(m2, lupe.bottom() - 12));
    p.drawText(QRectF(m2 + 8, lupe.bottom() - 26, 24, 24), Qt::AlignCenter, QStringLiteral("d"));
    p.end();
    return bild;
}

} // namespace Skizze
