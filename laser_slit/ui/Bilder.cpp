#include "Bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Bilder {

double Muster(double s) {
    // Two slits: cos² of the fringes times the sinc² envelope of one slit,
    // with about five bright fringes on each side of the middle.
    const double u = s * 5.5 * std::numbers::pi;
    const double huelle = (u == 0.0) ? 1.0 : std::sin(u / 6.0) / (u / 6.0);
    const double c = std::cos(u);
    return c * c * huelle * huelle;
}

namespace {

QColor Rot(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(255 * std::min(1.0, 1.25 * t)), static_cast<int>(120 * t * t),
                  static_cast<int>(90 * t * t * t));
}

} // namespace

QImage StartBild(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    const int b = groesse.width();
    const int h = groesse.height();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, h);
    himmel.setColorAt(0.0, QColor(18, 40, 92));
    himmel.setColorAt(0.55, QColor(8, 16, 44));
    himmel.setColorAt(1.0, QColor(2, 4, 12));
    p.fillRect(bild.rect(), himmel);

    // Optical bench along the lower part, seen slightly from above.
    const double achse = h * 0.70;
    const double bank = achse + 70;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 76));
    p.drawRect(QRectF(b * 0.04, bank, b * 0.78, 10));
    p.setBrush(QColor(36, 38, 46));
    p.drawRect(QRectF(b * 0.04, bank + 10, b * 0.78, 6));

    // The laser.
    const QRectF laser(b * 0.05, achse - 16, b * 0.17, 32);
    QLinearGradient gehaeuse(0, laser.top(), 0, laser.bottom());
    gehaeuse.setColorAt(0.0, QColor(200, 204, 214));
    gehaeuse.setColorAt(0.5, QColor(120, 124, 136));
    gehaeuse.setColorAt(1.0, QColor(70, 72, 80));
    p.setBrush(gehaeuse);
    p.drawRoundedRect(laser, 5, 5);
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(QRectF(laser.right(), achse - 7, 8, 14));
    p.setBrush(QColor(90, 94, 104));
    p.drawRect(QRectF(laser.center().x() - 4, laser.bottom(), 8, bank - laser.bottom()));

    // The double slit: a dark plate with two narrow gaps.
    const double xs = b * 0.46;
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(xs - 3, achse - 60, 6, 57));
    p.drawRect(QRectF(xs - 3, achse - 1, 6, 2));
    p.drawRect(QRectF(xs - 3, achse + 3, 6, bank - achse - 3));

    // Beam from the laser to the slits, with a soft glow.
    const double xa = laser.right() + 8;
    for (int k = 6; k >= 1; --k) {
        p.setPen(QPen(QColor(255, 40, 20, 20), 2.0 * k));
        p.drawLine(QPointF(xa, achse), QPointF(xs, achse));
    }
    p.setPen(QPen(QColor(255, 90, 70), 2));
    p.drawLine(QPointF(xa, achse), QPointF(xs, achse));

    // The screen at the right, seen from the side, and its fan of light.
    const double xz = b * 0.80;
    const double oben = achse - 62;
    const double unten = achse + 62;
    QPainterPath faecher;
    faecher.moveTo(xs + 3, achse - 2);
    faecher.lineTo(xz, oben);
    faecher.lineTo(xz, unten);
    faecher.lineTo(xs + 3, achse + 2);
    faecher.closeSubpath();
    QLinearGradient licht(xs, 0, xz, 0);
    licht.setColorAt(0.0, QColor(255, 60, 30, 150));
    licht.setColorAt(1.0, QColor(255, 40, 20, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(licht);
    p.drawPath(faecher);
    // Fringes on the screen: one horizontal line per pixel row.
    const int zeileOben = static_cast<int>(oben);
    const int zeileUnten = static_cast<int>(unten);
    for (int y = zeileOben; y <= zeileUnten; ++y) {
        const double s = (y - achse) / (unten - oben) * 2.0;
        p.setPen(Rot(Muster(s)));
        p.drawLine(QPointF(xz, y), QPointF(xz + 10, y));
    }
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(xz, oben, 10, unten - oben));

    // Front view of the same screen, tilted into the picture at the far right.
    const QRectF front(b * 0.86, oben, b * 0.11, unten - oben);
    for (int y = zeileOben; y <= zeileUnten; ++y) {
        const double s = (y - achse) / (unten - oben) * 2.0;
        p.setPen(Rot(0.9 * Muster(s)));
        p.drawLine(QPointF(front.left(), y), QPointF(front.right(), y));
    }
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.drawRect(front);
    p.end();
    return bild;
}

QImage InfoBild(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::black);
    const int b = groesse.width();
    const int h = groesse.height();
    const int mitte = h / 2;
    // Upper half: the smooth pattern of strong light, column by column.
    for (int x = 0; x < b; ++x) {
        const double s = (x - b / 2.0) / (b / 2.0);
        const QRgb farbe = Rot(Muster(s)).rgb();
        for (int y = 0; y < mitte - 1; ++y)
            bild.setPixel(x, y, farbe);
    }
    // Lower half: single hits, drawn with the probability of the pattern (rejection
    // sampling with a fixed seed, so the picture is always the same).
    std::mt19937 zufall(1912);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    int gesetzt = 0;
    while (gesetzt < 160) {
        const double s = 2.0 * gleich(zufall) - 1.0;
        if (gleich(zufall) > Muster(s)) continue;
        const double x = (s + 1.0) * b / 2.0;
        const double y = mitte + 4 + gleich(zufall) * (h - mitte - 8);
        p.setBrush(QColor(255, 70 + static_cast<int>(100 * gleich(zufall)), 40));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        ++gesetzt;
    }
    p.setPen(QPen(QColor(80, 80, 90), 2));
    p.drawLine(0, mitte - 1, b, mitte - 1);
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, b - 2, h - 2));
    p.end();
    return bild;
}

} // namespace Bilder
