/*
 * Builds the printed page. ErzeugeDruckbild composes the 821 x 310 screen-area picture from the
 * frame, the scale, the model's Schirmbild and, optionally, a thick curve. ZeichneDruckseite
 * stretches that picture across the page and places the title above it and the parameter and power
 * lines below, all with TextOben. The painter's state is saved and restored, so the caller's
 * painter comes back unchanged.
 */
#include "drawing/Druckseite.h"

#include "drawing/AnzeigetexteQt.h"
#include "drawing/BildQt.h"
#include "drawing/Schirmansicht.h"
#include "drawing/Skala.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPen>
#include <QPolygon>

namespace laser {

namespace {

// The distribution curve by the rule of Kurvenbild, yellow on black, with a pen of width 2 so
// that it stays visible when the picture is stretched onto the page.
QImage DickeKurve(const TLaserModell& modell) {
    QImage kurve(TBild::Breite, TBild::Hoehe, QImage::Format_RGB32);
    kurve.fill(Qt::black);
    QPolygon punkte;
    punkte.reserve(SchirmBreite);
    // Column i from -Halbbreite to Halbbreite becomes x = i + Halbbreite, with the curve's row for
    // that column as y.
    for (int i = -Halbbreite; i <= Halbbreite; ++i)
        punkte << QPoint(i + Halbbreite, modell.Kurvenzeile(i));
    QPainter p(&kurve);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(punkte);
    return kurve;
}

} // namespace

QImage ErzeugeDruckbild(const TLaserModell& modell, bool dichte) {
    QImage bild(TSchirmansicht::Breite, TSchirmansicht::Hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    ZeichneRahmen(p, bild.width(), bild.height(), QColor(128, 128, 128));
    ZeichneSkala(p, modell.PixelJeCm, Qt::white);
    const QPoint ecke(TSchirmansicht::SchirmX, TSchirmansicht::SchirmY);
    // Source mode, so Schirmbild replaces the grey inside the frame pixel for pixel instead of
    // being blended.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(ecke, BildAlsQImage(modell.Schirmbild));
    if (dichte) {
        // The curve is ORed in: its black background is 0, so the screen pixels under it stay as
        // they were and only the yellow line adds.
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(ecke, DickeKurve(modell));
    }
    p.end();
    return bild;
}

int DruckbildHoehe(int seitenBreite) {
    // Multiplying before dividing keeps integer precision. A width of 1021 gives 310 * 821 / 821 =
    // 310; a width of 4800 gives 1426000 / 821 = 1736. Widths of 200 or less give 0 or less.
    return TSchirmansicht::Hoehe * (seitenBreite - 200) / TSchirmansicht::Breite;
}

void ZeichneDruckseite(QPainter& p, const QRect& seite, const TLaserModell& modell, bool dichte) {
    const QImage bild = ErzeugeDruckbild(modell, dichte);
    const int breite = seite.width(); // PageWidth
    p.save();
    p.translate(seite.topLeft());
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSize(10);
    p.setFont(schrift);
    p.setPen(Qt::black);
    const QFontMetrics fm(schrift, p.device());
    const int h = fm.height(); // text height of "I": the line height of the font

    const int bildHoehe = DruckbildHoehe(breite);
    // With no room left for the picture, it is skipped and the texts are still drawn.
    if (breite > 200 && bildHoehe > 0) p.drawImage(QRect(100, 200, breite - 200, bildHoehe), bild);

    const QString titel = QCoreApplication::translate("Druckseite", "Frontalansicht des Schirms:");
    // Centred on half the page width; its top at 180 - h puts its bottom at 180, above the picture
    // starting at 200.
    TextOben(p, breite / 2 - fm.horizontalAdvance(titel) / 2, 180 - h, titel);

    const QString parameter = DruckParameterzeile(modell);
    // h2 and h3 come from the same metrics as h, so all three are the same height: the parameter
    // line's top is one line below the picture, and the power line is two lines further down.
    const int h2 = fm.height();
    TextOben(p, 150, 200 + bildHoehe + h2, parameter);

    const QString leistung = DruckLeistungszeile(modell);
    const int h3 = fm.height();
    TextOben(p, 150, 200 + bildHoehe + h2 + h3 + h, leistung);
    p.restore();
}

} // namespace laser
