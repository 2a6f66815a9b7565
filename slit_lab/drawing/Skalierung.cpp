#include "drawing/Skalierung.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {
double faktor_ = 1.0;

int runden(double v) {
    return static_cast<int>(std::nearbyint(v));
}

constexpr double Grad = 0.017453292519943295; // radians per degree
} // namespace

double Faktor() {
    return faktor_;
}

void Faktor_setzen(double faktor) {
    // A window is never narrower than a few pixels; a zero or negative scale would collapse every
    // layout length, so it is not taken.
    if (faktor > 0 && std::isfinite(faktor)) faktor_ = faktor;
}

double Faktor_aus_Breite(int clientbreite) {
    return clientbreite / 1024.0;
}

int Skaliert(double x) {
    return runden(faktor_ * x);
}

QString Schriftname(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == "arial" || n == "ms sans serif" || n == "helvetica") return "Liberation Sans";
    if (n == "times new roman" || n == "times") return "Liberation Serif";
    if (n == "courier new" || n == "courier") return "Liberation Mono";
    if (n == "tahoma" || n == "verdana") return "DejaVu Sans";
    return name;
}

QFont Schrift_pixel(const QString& name, int hoehe) {
    QFont f(Schriftname(name));
    f.setPixelSize(std::max(hoehe, 1));
    f.setWeight(QFont::Normal);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

int Punkte_in_Pixel(double punkte) {
    return runden(punkte * 96.0 / 72.0);
}

int Schriftquotient(int formschrifthoehe) {
    // Integer division towards zero, as the old layout code did; a form font of 0 (not set) or a
    // positive height (cell height) gives a quotient that is not used below 1.
    const int q = formschrifthoehe / -11;
    return q < 1 ? 1 : q;
}

void Schriften_anpassen(int ppi, int formschrifthoehe, const std::vector<QFont*>& schriften) {
    if (ppi == 96) return;
    const int q = Schriftquotient(formschrifthoehe);
    if (q == 1) return;
    for (auto it = schriften.rbegin(); it != schriften.rend(); ++it) {
        QFont* f = *it;
        if (!f) continue;
        if (f->pixelSize() > 0)
            f->setPixelSize(f->pixelSize() * q);
        else if (f->pointSizeF() > 0)
            f->setPointSizeF(f->pointSizeF() * q);
    }
}

void Text_gedreht(QPainter& p, const QString& schrift, int x, int y, double winkel, int hoehe,
                  const QString& text, const QColor& farbe) {
    if (text.isEmpty()) return;
    p.save();
    const QFont f = Schrift_pixel(schrift, hoehe);
    p.setFont(f);
    // The width of the text as it is drawn, so that the label is centred on its point whatever
    // font the picture held before.
    const QFontMetrics fm(f, p.device());
    const double w = fm.horizontalAdvance(text);
    const double d = winkel * Grad;
    const int x0 = runden(2 * std::sin(d) + x - (w / 2) * std::cos(d));
    const int y0 = runden(2 * std::cos(d) + y + (w / 2) * std::sin(d));
    p.translate(x0, y0);
    // Counter-clockwise on the monitor, whose y axis points down.
    p.rotate(-winkel);
    p.setPen(farbe);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QPointF(0, fm.ascent()), text);
    p.restore();
}

void Text_gedreht(QImage& bild, const QString& schrift, int x, int y, double winkel, int hoehe,
                  const QString& text, const QColor& farbe) {
    if (text.isEmpty() || bild.isNull()) return;
    QPainter p(&bild);
    Text_gedreht(p, schrift, x, y, winkel, hoehe, text, farbe);
}

void Text_geneigt(QPainter& p, int x, int y, const QString& text, double punkte, double winkel,
                  const QColor& farbe) {
    if (text.isEmpty()) return;
    p.save();
    const QFont f = Schrift_pixel("Arial", Punkte_in_Pixel(punkte));
    p.setFont(f);
    p.setPen(farbe);
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm(f, p.device());
    const double w = fm.horizontalAdvance(text);
    const double s = std::sin(winkel * Grad);
    int x0 = runden(x - w / 2);
    const int y0 = runden(s * w / 2 + y);
    int bisher = 0; // width of the first i - 1 characters
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character on the screen.
        const int n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString zeichen = text.mid(i, n);
        const int bis = fm.horizontalAdvance(text.left(i + n));
        const int versatz = runden(s * (bis + bisher) / 2.0);
        p.drawText(QPointF(x0, y0 - versatz + fm.ascent()), zeichen);
        x0 += fm.horizontalAdvance(zeichen);
        bisher = bis;
        i += n - 1;
    }
    p.restore();
}

void Text_geneigt(QImage& bild, int x, int y, const QString& text, double punkte, double winkel,
                  const QColor& farbe) {
    if (text.isEmpty() || bild.isNull()) return;
    QPainter p(&bild);
    Text_geneigt(p, x, y, text, punkte, winkel, farbe);
}
