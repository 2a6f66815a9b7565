#include "ui/UeberlagerungsBild.h"

#include "ui/UeberlagerungsRechnung.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// One marker for displacement w on the reference line `linie` at point position px: a filled
// square reaching 3 pixels to each side, moved down by w (transverse) or sideways by −1.2·w
// (longitudinal; the factor spreads the compressions over the point spacing).
void Markieren(QPainter& p, const TUeberlagerungsRechnung& r, int px, int linie, double w,
               const QColor& farbe) {
    int x1, x2, y1, y2;
    if (r.Transversal) {
        x1 = px - 3;
        x2 = px + 3;
        y1 = static_cast<int>(linie + w - 3);
        y2 = static_cast<int>(linie + w + 3);
    } else {
        y1 = linie - 3;
        y2 = linie + 3;
        x1 = static_cast<int>(-1.2 * w + px - 3);
        x2 = static_cast<int>(-1.2 * w + px + 3);
    }
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), farbe);
}

} // namespace

void TUeberlagerungsBild::Zeichnen(QImage& bild, const TUeberlagerungsRechnung& r) {
    if (bild.isNull()) return;
    QPainter p(&bild);
    const int breite = bild.width();
    const int hoehe = bild.height();

    p.fillRect(0, 0, breite, hoehe, QColor(192, 192, 192));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, breite - 1, hoehe - 1);

    if (r.MausX >= 0 && r.MausY >= 0) {
        p.drawLine(0, r.MausY, breite - 1, r.MausY);
        p.drawLine(r.MausX, 0, r.MausX, hoehe - 1);
    }

    const bool einzeln = r.EinzelwellenZeigen();
    const bool nebenlinien = r.art == TUeberlagerungsRechnung::UEBERLAGERUNG || r.EinzelnZeigen;
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(r.Links, r.Mitte, r.Rechts, r.Mitte);
    if (nebenlinien) {
        p.drawLine(r.Links, r.Oben, r.Rechts, r.Oben);
        p.drawLine(r.Links, r.Unten, r.Rechts, r.Unten);
    }

    const QColor gelb(255, 255, 0), blau(0, 0, 255), rot(255, 0, 0);
    const int n = std::clamp(r.punkte, 0, TUeberlagerungsRechnung::MAXPUNKTE);
    for (int i = 1; i <= n; ++i) {
        const int px = r.PunktX(i);
        if (einzeln) {
            Markieren(p, r, px, r.Oben, r.Welle1[i], gelb);
            Markieren(p, r, px, r.Unten, r.Welle2[i], blau);
        }
        Markieren(p, r, px, r.Mitte, r.Summe[i], rot);
    }
}
