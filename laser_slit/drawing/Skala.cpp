#include "drawing/Skala.h"

#include "drawing/Schirmansicht.h"
#include "model/Typen.h"

#include <QFontMetrics>
#include <QPen>

namespace laser {

namespace {

// Paint-box column of index 0: the screen picture starts at column 10.
constexpr int Versatz = TSchirmansicht::SchirmX + Halbbreite;
constexpr int StrichOben = 249;
constexpr int StrichUnten = 257;
constexpr int ZahlOben = 262;
// Width of the frame line on each side of the picture.
constexpr int RahmenBreite = 2;

} // namespace

void TextOben(QPainter& p, int x, int y, const QString& text) {
    p.drawText(x, y + QFontMetrics(p.font(), p.device()).ascent(), text);
}

QFont SkalenSchrift() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

void ZeichneRahmen(QPainter& p, int breite, int hoehe, const QColor& fuellung) {
    // Rectangle (1, 1) - (breite, hoehe) with a pen of width 2 centred on its border: the frame
    // covers the two outermost pixel rows and columns, the inside is filled.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, breite, hoehe, fuellung);
    p.fillRect(0, 0, breite, 2, Qt::black);
    p.fillRect(0, hoehe - 2, breite, 2, Qt::black);
    p.fillRect(0, 0, 2, hoehe, Qt::black);
    p.fillRect(breite - 2, 0, 2, hoehe, Qt::black);
    p.restore();
}

bool SkalaHatStrich(int c, int pixelJeCm) {
    const int p = pixelJeCm;
    if (p <= 0) return false;
    if (p <= 30) return c % (4 * p) == 0;
    if (p <= 60) return c % p == 0;
    return (2 * c) % p == 0;
}

bool SkalaHatZahl(int c, int pixelJeCm) {
    const int p = pixelJeCm;
    if (p <= 0) return false;
    if (p <= 60) return SkalaHatStrich(c, p);
    return c % p == 0;
}

int SkalaVersatz(int n, int pixelJeCm) {
    if (n < -9) return pixelJeCm <= 30 ? 7 : 9;
    if (n < 0) return 5;
    if (n < 10) return 2;
    return 5;
}

int SkalaZahlLinks(int x, int n, int pixelJeCm, int tinteLinks, int tinteRechts, int breite) {
    int links = x - SkalaVersatz(n, pixelJeCm);
    // The shifts were chosen for numbers well inside; at the ends of the 801 columns they would
    // put the outermost numbers of some scales onto the frame.
    const int rechtsErlaubt = breite - 1 - RahmenBreite - SkalaRand;
    if (links + tinteRechts > rechtsErlaubt) links = rechtsErlaubt - tinteRechts;
    const int linksErlaubt = RahmenBreite + SkalaRand;
    if (links + tinteLinks < linksErlaubt) links = linksErlaubt - tinteLinks;
    return links;
}

void ZeichneSkala(QPainter& p, int pixelJeCm, const QColor& farbe) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(farbe, 1));
    p.setFont(SkalenSchrift());
    const QFontMetrics masse(p.font(), p.device());
    for (int c = -Halbbreite; c <= Halbbreite; ++c) {
        if (!SkalaHatStrich(c, pixelJeCm)) continue;
        const int x = c + Versatz;
        // The canvas LineTo leaves out the end point: rows 249..256.
        p.drawLine(x, StrichOben, x, StrichUnten - 1);
        if (SkalaHatZahl(c, pixelJeCm)) {
            const int n = c / pixelJeCm; // truncating, like div
            const QString zahl = QString::number(n);
            const QRect tinte = masse.tightBoundingRect(zahl);
            TextOben(p,
                     SkalaZahlLinks(x, n, pixelJeCm, tinte.left(), tinte.right(),
                                    TSchirmansicht::Breite),
                     ZahlOben, zahl);
        }
    }
    TextOben(p, 784, 278, QStringLiteral("[cm]"));
    p.restore();
}

} // namespace laser
