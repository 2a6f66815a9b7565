#include "drawing/Schirmschichten.h"

#include <QPainter>
#include <QPolygon>

namespace {
constexpr QRgb Weiss = 0xffffffff;

TFarbe als_farbe(QRgb c) {
    return {qRed(c), qGreen(c), qBlue(c)};
}
QRgb als_rgb(const TFarbe& f) {
    return qRgb(f.r, f.g, f.b);
}
QColor als_qcolor(const TFarbe& f) {
    return QColor(f.r, f.g, f.b);
}

// A Format_RGB32 layer filled white.
QImage weisse_schicht() {
    QImage b(TSchirmschichten::Breite, TSchirmschichten::Hoehe, QImage::Format_RGB32);
    b.fill(Weiss);
    return b;
}

// Direct access to the rows of a layer: the dot loops run over many thousand points, so they
// touch the pixels without a painter.
struct TZeilen {
    uchar* bits;
    qsizetype bpl;
    int breite, hoehe;
    explicit TZeilen(QImage& b)
        : bits(b.bits()), bpl(b.bytesPerLine()), breite(b.width()), hoehe(b.height()) {}
    QRgb lesen(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe) return Weiss;
        return reinterpret_cast<const QRgb*>(bits + y * bpl)[x];
    }
    void setzen(int x, int y, QRgb c) {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe) return;
        reinterpret_cast<QRgb*>(bits + y * bpl)[x] = c;
    }
    // The 2 x 2 dot from (x, y - 1) to (x + 1, y).
    void punkt(int x, int y, QRgb c) {
        setzen(x, y - 1, c);
        setzen(x + 1, y - 1, c);
        setzen(x, y, c);
        setzen(x + 1, y, c);
    }
};

// Colour of a hit dot over the layer pixel c (the model keeps the rule).
QRgb trefferfarbe(QRgb c) {
    // Fast paths for the common cases; the model's rule decides everything else.
    if ((c & 0xffffff) == 0xffffff) return qRgb(255, 175, 175);
    return als_rgb(TVersuch::Punktfarbe(als_farbe(c)));
}
} // namespace

TSchirmschichten::TSchirmschichten(TLaboraufbau& aufbau)
    : Trefferbild(weisse_schicht()), Theoriebild(weisse_schicht()), Fotobild(weisse_schicht()),
      A(aufbau) {}

QImage& TSchirmschichten::Schicht(TSchicht s) {
    switch (s) {
    case TSchicht::Theorie:
        return Theoriebild;
    case TSchicht::Foto:
        return Fotobild;
    case TSchicht::Treffer:
    default:
        return Trefferbild;
    }
}

const QImage& TSchirmschichten::Schicht(TSchicht s) const {
    return const_cast<TSchirmschichten*>(this)->Schicht(s);
}

bool TSchirmschichten::Schichtpunkt_weiss(TSchicht s, int32_t x, int32_t y) const {
    const QImage& b = Schicht(s);
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return true;
    return (b.pixel(x, y) & 0xffffff) == 0xffffff;
}

void TSchirmschichten::Trefferbild_loeschen() {
    Trefferbild.fill(Weiss);
}

void TSchirmschichten::Zeichnen_Liste(int art) {
    const TVersuch& v = A.Versuch;
    const int32_t links = A.Schirm.Bildlinks, oben = A.Schirm.Bildoben;
    TZeilen z(Trefferbild);
    for (int k = 1; k <= 4; ++k) {
        int von = 0, bis = -1;
        if (!v.Zeichenbereich(art, k, von, bis)) continue;
        const TBildpunkt* punkte = v.Bildpunkte[k].data();
        for (int i = von; i <= bis; ++i) {
            A.Labor.Punkt_gezeichnet(art);
            const int32_t lx = punkte[i].x - links, ly = punkte[i].y - oben;
            z.punkt(lx, ly, trefferfarbe(z.lesen(lx, ly)));
        }
    }
}

void TSchirmschichten::Theorie_zeichnen() {
    const Tschirm& s = A.Schirm;
    const TVersuch& v = A.Versuch;
    Theoriebild.fill(als_qcolor(s.Farbe));
    QPainter p(&Theoriebild);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (s.Kurve_als_Linie) {
        QPen stift(als_qcolor(s.Theoriefarbe));
        stift.setWidth(2);
        p.setPen(stift);
        QPolygon linie(static_cast<int>(v.Theorielinie.size()));
        for (int i = 0; i < linie.size(); ++i)
            linie.setPoint(i, v.Theorielinie[i].x, v.Theorielinie[i].y);
        p.drawPolyline(linie);
    } else {
        // One vertical line per bin from the bottom of the screen (or of strip 4 only, when the
        // photo strips cover strips 1..3) to the top, white for no intensity, blue at 255.
        QPen stift;
        stift.setWidth(1);
        for (const auto& l : v.Theorieschatten) {
            stift.setColor(als_qcolor(l.farbe));
            p.setPen(stift);
            p.drawLine(l.unten.x, l.unten.y, l.oben.x, l.oben.y);
        }
    }
}

void TSchirmschichten::Fotos_zeichnen() {
    const Tschirm& s = A.Schirm;
    const QPoint ecke(s.Bildlinks, s.Bildoben);
    const auto punkt = [&](int i) { return QPoint(s.Bild[i].x, s.Bild[i].y) - ecke; };
    // Strip k (1..4) lies between strip lines k - 1 and k; line j has the vertices 4 + 2j
    // (lateral 200) and 5 + 2j (lateral -200).
    const auto streifen = [&](int k) {
        QPolygon q;
        q << punkt(4 + 2 * (k - 1)) << punkt(5 + 2 * (k - 1)) << punkt(5 + 2 * k)
          << punkt(4 + 2 * k);
        return q;
    };
    Fotobild.fill(Weiss);
    {
        QPainter p(&Fotobild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(als_qcolor(s.Fotogrund));
        for (int k = 1; k <= 3; ++k)
            p.drawPolygon(streifen(k));
    }
    {
        TZeilen z(Fotobild);
        for (int k = 1; k <= 3; ++k) {
            if (!s.Foto_vorhanden[k]) continue;
            const int n = std::min(s.Fototreffer[k], Tschirm::Fotoplaetze - 1);
            for (int i = 1; i <= n; ++i) {
                A.Labor.Punkt_gezeichnet(3);
                const int32_t lx = s.Fotopunkte[k][i].x - ecke.x();
                const int32_t ly = s.Fotopunkte[k][i].y - ecke.y();
                z.punkt(lx, ly, als_rgb(TVersuch::Fotopunktfarbe(als_farbe(z.lesen(lx, ly)))));
            }
        }
    }
    QPainter p(&Fotobild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    for (int k = 1; k <= 3; ++k) {
        if (!s.Foto_vorhanden[k]) continue;
        p.drawLine(punkt(4 + 2 * (k - 1)), punkt(5 + 2 * (k - 1)));
        p.drawLine(punkt(4 + 2 * k), punkt(5 + 2 * k));
    }
}

void TSchirmschichten::Verknuepfen(QPainter& p, TSchicht s) const {
    const Tschirm& schirm = A.Schirm;
    if (schirm.Bildbreite <= 0 || schirm.Bildhoehe <= 0) return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QPoint(schirm.Bildlinks, schirm.Bildoben), Schicht(s),
                QRect(0, 0, schirm.Bildbreite, schirm.Bildhoehe));
    p.restore();
}
