#include "Glyphen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Glyphen {

namespace {

QImage Leer(int b, int h) {
    QImage bild(b, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

} // namespace

QImage Laser(LaserZustand zustand) {
    QImage bild = Leer(LaserBreite, LaserHoehe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(LaserRand, 0);
    const bool grau = zustand == LaserZustand::Gesperrt;
    const bool ein = zustand == LaserZustand::Ein;
    // Body of the laser: a rounded tube on the left.
    const QRectF koerper(1, 6, 30, 12);
    QLinearGradient metall(0, koerper.top(), 0, koerper.bottom());
    metall.setColorAt(0.0, grau ? QColor(215, 215, 215) : QColor(190, 196, 210));
    metall.setColorAt(0.5, grau ? QColor(175, 175, 175) : QColor(110, 116, 132));
    metall.setColorAt(1.0, grau ? QColor(150, 150, 150) : QColor(60, 62, 72));
    p.setPen(QPen(grau ? QColor(140, 140, 140) : QColor(30, 30, 36), 1));
    p.setBrush(metall);
    p.drawRoundedRect(koerper, 3, 3);
    // Exit aperture.
    p.setBrush(grau ? QColor(160, 160, 160) : QColor(40, 40, 46));
    p.drawRect(QRectF(31, 9, 4, 6));
    // Pilot lamp on the body: dark red when off, bright when on or pressed.
    QColor lampe = QColor(110, 20, 20);
    if (zustand == LaserZustand::Gedrueckt) lampe = QColor(200, 60, 40);
    if (ein) lampe = QColor(255, 60, 40);
    if (grau) lampe = QColor(170, 170, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(lampe);
    p.drawEllipse(QPointF(9, 12), 2.5, 2.5);
    // Beam when the laser is on (or about to be).
    if (ein || zustand == LaserZustand::Gedrueckt) {
        const int alpha = ein ? 255 : 120;
        for (int k = 3; k >= 1; --k) {
            p.setPen(QPen(QColor(255, 30, 20, alpha / (2 * k)), 2.0 * k + 1));
            p.drawLine(QPointF(36, 12), QPointF(LaserBreite - LaserRand - 2, 12));
        }
        p.setPen(QPen(QColor(255, 80, 60, alpha), 1.5));
        p.drawLine(QPointF(36, 12), QPointF(LaserBreite - LaserRand - 2, 12));
    }
    p.end();
    return bild;
}

QImage Pfeil(bool hoch, bool gesperrt) {
    QImage bild = Leer(PfeilBreite, PfeilHoehe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A broad arrow: shaft and head, pointing up for more light and down for less.
    const double m = PfeilBreite / 2.0;
    QPainterPath pfad;
    pfad.moveTo(m, 2);
    pfad.lineTo(m + 14, 15);
    pfad.lineTo(m + 6, 15);
    pfad.lineTo(m + 6, 28);
    pfad.lineTo(m - 6, 28);
    pfad.lineTo(m - 6, 15);
    pfad.lineTo(m - 14, 15);
    pfad.closeSubpath();
    if (!hoch) {
        QTransform spiegel;
        spiegel.translate(0, PfeilHoehe);
        spiegel.scale(1, -1);
        pfad = spiegel.map(pfad);
    }
    QLinearGradient farbe(0, 0, 0, PfeilHoehe);
    if (gesperrt) {
        farbe.setColorAt(0.0, QColor(200, 200, 200));
        farbe.setColorAt(1.0, QColor(160, 160, 160));
        p.setPen(QPen(QColor(130, 130, 130), 1));
    } else if (hoch) {
        farbe.setColorAt(0.0, QColor(255, 90, 60));
        farbe.setColorAt(1.0, QColor(150, 10, 10));
        p.setPen(QPen(QColor(90, 0, 0), 1));
    } else {
        farbe.setColorAt(0.0, QColor(150, 10, 10));
        farbe.setColorAt(1.0, QColor(60, 0, 0));
        p.setPen(QPen(QColor(40, 0, 0), 1));
    }
    p.setBrush(farbe);
    p.drawPath(pfad);
    p.end();
    return bild;
}

QIcon LaserIcon(bool gedrueckt) {
    QIcon icon;
    const auto setze = [&](LaserZustand z, QIcon::Mode modus, QIcon::State zustand) {
        icon.addPixmap(QPixmap::fromImage(Laser(z)), modus, zustand);
    };
    // Qt draws a focused button in the Active mode. The pressed picture once stood there, so
    // after switching the laser off its focused button kept showing a faint beam.
    const LaserZustand aus = gedrueckt ? LaserZustand::Gedrueckt : LaserZustand::Aus;
    const LaserZustand ein = gedrueckt ? LaserZustand::Gedrueckt : LaserZustand::Ein;
    for (QIcon::Mode modus : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        setze(aus, modus, QIcon::Off);
        setze(ein, modus, QIcon::On);
    }
    setze(LaserZustand::Gesperrt, QIcon::Disabled, QIcon::Off);
    setze(LaserZustand::Gesperrt, QIcon::Disabled, QIcon::On);
    return icon;
}

QIcon PfeilIcon(bool hoch) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(Pfeil(hoch, false)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(Pfeil(hoch, true)), QIcon::Disabled);
    return icon;
}

} // namespace Glyphen
