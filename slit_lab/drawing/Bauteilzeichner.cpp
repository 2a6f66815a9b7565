#include "drawing/Bauteilzeichner.h"

#include "drawing/Schirmschichten.h"
#include "drawing/Skalierung.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {
QColor farbe(const TFarbe& f) {
    return QColor(f.r, f.g, f.b);
}

QPen stift(const QColor& c, int breite, Qt::PenCapStyle ende = Qt::SquareCap) {
    QPen s(c);
    s.setWidth(breite);
    s.setCapStyle(ende);
    s.setJoinStyle(Qt::MiterJoin);
    return s;
}

QPoint qp(const TBildpunkt& b) {
    return QPoint(b.x, b.y);
}

// A face of a source model: vertex indices and its mean depth; drawn back to front.
struct TFlaeche {
    std::array<int, 6> ecken{};
    int n = 0;
    double tiefe = 0;
    bool vorn = false;   // the face at bench position 520 that carries the muzzle
    bool kurbel = false; // the ball gun's crank (a polyline, not a face)
};

TFlaeche flaeche(const TQuelle& q, std::initializer_list<int> ecken, bool vorn = false) {
    TFlaeche f;
    for (int e : ecken)
        f.ecken[f.n++] = e;
    double s = 0;
    for (int i = 0; i < f.n; ++i)
        s += q.Tiefen[f.ecken[i]];
    f.tiefe = s / f.n;
    f.vorn = vorn;
    return f;
}

QPolygon polygon(const TQuelle& q, const TFlaeche& f) {
    QPolygon pg;
    for (int i = 0; i < f.n; ++i)
        pg << qp(q.Bild[f.ecken[i]]);
    return pg;
}

double mittlere_tiefe(const int32_t* tiefen, std::initializer_list<int> ecken) {
    double s = 0;
    for (int e : ecken)
        s += tiefen[e];
    return s / double(ecken.size());
}
} // namespace

TBauteilzeichner::TBauteilzeichner(const TLaboraufbau& aufbau, const TSchirmschichten& schichten)
    : A(aufbau), S(schichten) {}

void TBauteilzeichner::Zeichnen(QPainter& p, int bauteil) const {
    switch (bauteil) {
    case Tlabor::Bauteil_Bank:
        Bank(p);
        break;
    case Tlabor::Bauteil_Quelle:
        Quelle(p);
        break;
    case Tlabor::Bauteil_Blende:
        Blende(p);
        break;
    case Tlabor::Bauteil_Lampe:
        Lampe(p);
        break;
    case Tlabor::Bauteil_Schirm:
        Schirm(p);
        break;
    default:
        break;
    }
}

void TBauteilzeichner::Scheibe(QPainter& p, int x, int y, int r, const QColor& farbe) {
    if (r < 0) return;
    const int grenze = r * (r + 1);
    for (int dy = -r; dy <= r; ++dy) {
        const int h = static_cast<int>(std::sqrt(double(grenze - dy * dy)));
        p.fillRect(x - h, y + dy, 2 * h + 1, 1, farbe);
    }
}

// ------------------------------------------------------------------------------------ bench

void TBauteilzeichner::Bank(QPainter& p) const {
    const TBank& b = A.Bank;
    const auto P = [&](int i) { return qp(b.Bild[i]); };
    const auto flaeche = [&](std::initializer_list<int> e) {
        QPolygon pg;
        for (int i : e)
            pg << P(i);
        p.drawPolygon(pg);
    };
    p.setPen(stift(Qt::black, 2));
    p.setBrush(farbe(b.Farbe));
    // The foot is only ever seen from above through the other faces; it goes first.
    flaeche({4, 5, 6, 7});
    // End faces: the bench is a trapezoidal prism (top 36 wide, foot 100 wide); seen along the
    // bench its near end would otherwise show the background through the outline.
    const double ende_vorn = mittlere_tiefe(b.Tiefen.data(), {0, 1, 4, 5});   // at -400
    const double ende_hinten = mittlere_tiefe(b.Tiefen.data(), {2, 3, 6, 7}); // at 650
    const bool minus_400_nah = ende_vorn >= ende_hinten;
    if (minus_400_nah)
        flaeche({3, 2, 6, 7});
    else
        flaeche({0, 1, 5, 4});
    // The long side faces: the lateral + side is the nearer one while |Drehwinkel_z| <= 90.
    if (std::abs(A.Labor.Drehwinkel_z) <= 90) {
        flaeche({1, 2, 6, 5});
        flaeche({0, 3, 7, 4});
    } else {
        flaeche({0, 3, 7, 4});
        flaeche({1, 2, 6, 5});
    }
    if (minus_400_nah)
        flaeche({0, 1, 5, 4});
    else
        flaeche({3, 2, 6, 7});
    flaeche({0, 1, 2, 3});
    p.setPen(stift(Qt::black, 1));
    for (int k = 0; k <= 10; ++k)
        p.drawLine(P(8 + 2 * k), P(9 + 2 * k));

    if (!b.Beschriftung_zeigen()) return;
    const double winkel = b.Beschriftungswinkel();
    const int hoehe = Punkte_in_Pixel(b.Beschriftungsgroesse() * Faktor());
    for (int k = 1; k <= 10; ++k) {
        const TBildpunkt pt = b.Beschriftungspunkt(k);
        Text_gedreht(p, "Arial", pt.x, pt.y, winkel, hoehe,
                     QString::fromStdString(b.Beschriftungstext(k)));
    }
}

// ------------------------------------------------------------------------------------ source

void TBauteilzeichner::Schalter(QPainter& p, const TBildpunkt& mitte, bool an,
                                const TFarbe& scheibe, const TFarbe& hebel) const {
    // A disc of radius 15 with a lever that points up when the device is on, down when off.
    Scheibe(p, mitte.x, mitte.y, 15, farbe(scheibe));
    const int richtung = an ? -1 : 1;
    p.setPen(stift(farbe(hebel), 4, Qt::RoundCap));
    p.drawLine(mitte.x, mitte.y, mitte.x, mitte.y + richtung * 11);
    Scheibe(p, mitte.x, mitte.y + richtung * 11, 3, farbe(hebel));
    Scheibe(p, mitte.x, mitte.y, 2, farbe(hebel));
}

void TBauteilzeichner::Muendungsteile(QPainter& p, const QColor& f, bool punkt, bool linien,
                                      const QImage* pruefbild) const {
    const TQuelle& q = A.Quelle;
    // The muzzle is painted in its pole colour and flashes in yellow; a point whose neighbours
    // in pruefbild show anything else is covered by another component.
    const auto frei = [&](const TBildpunkt& pt) {
        if (!pruefbild) return true;
        const QImage& bild = *pruefbild;
        if (pt.x < 1 || pt.y < 0 || pt.x + 1 >= bild.width() || pt.y >= bild.height()) return false;
        const QRgb l = bild.pixel(pt.x - 1, pt.y), r = bild.pixel(pt.x + 1, pt.y);
        if (l != r) return false;
        const TFarbe c{qRed(l), qGreen(l), qBlue(l)};
        return Tlabor::Farbabstand(c, q.Stativfarbe) < 1000 || c == q.Blitzfarbe;
    };
    if (linien && q.Teilchentyp >= 2) {
        p.setPen(stift(f, 3, Qt::RoundCap));
        for (const auto& l : q.Strahler)
            if (frei(l[0]) && frei(l[1])) p.drawLine(qp(l[0]), qp(l[1]));
    }
    if (punkt && frei(q.Muendung())) Scheibe(p, q.Muendung().x, q.Muendung().y, 2, f);
}

void TBauteilzeichner::Teilchenkanone(QPainter& p) const {
    const TQuelle& q = A.Quelle;
    // Cube 3..10 (3..6 at 520, 7..10 at 620, corners (+,+), (-,+), (-,-), (+,-)); fins 11..22,
    // three on the lateral + wall (11..16) and three on the - wall (17..22).
    std::array<TFlaeche, 6> f = {flaeche(q, {3, 4, 5, 6}, true), flaeche(q, {7, 8, 9, 10}),
                                 flaeche(q, {3, 4, 8, 7}),       flaeche(q, {6, 5, 9, 10}),
                                 flaeche(q, {3, 6, 10, 7}),      flaeche(q, {4, 5, 9, 8})};
    // Painter's order: of each pair of opposite faces the farther is painted first; sorting all
    // six by mean depth gives that order for the convex cube.
    std::stable_sort(f.begin(), f.end(),
                     [](const TFlaeche& a, const TFlaeche& b) { return a.tiefe < b.tiefe; });
    const QColor stativ = farbe(q.Stativfarbe);
    for (const TFlaeche& fl : f) {
        p.setPen(stift(stativ, 2));
        p.setBrush(farbe(q.Farbe));
        p.drawPolygon(polygon(q, fl));
        // Cooling fins on the side walls.
        const int erste = fl.ecken[0] == 3 && fl.ecken[1] == 6   ? 11
                          : fl.ecken[0] == 4 && fl.ecken[1] == 5 ? 17
                                                                 : 0;
        if (erste) {
            p.setPen(stift(stativ, 3));
            for (int i = 0; i < 3; ++i)
                p.drawLine(qp(q.Bild[erste + 2 * i]), qp(q.Bild[erste + 2 * i + 1]));
        }
        if (fl.vorn) Muendungsteile(p, stativ, true, true);
    }
}

void TBauteilzeichner::Kugelkanone(QPainter& p) const {
    const TQuelle& q = A.Quelle;
    // Body from the small front square at 520 (3..6) to the wide end at 720 (7..10); its belly
    // runs through the hopper edges 14/13 (640) and 11/12 (680); the crank 17-16-15 hangs below.
    std::array<TFlaeche, 9> f = {
        flaeche(q, {3, 4, 5, 6}, true),    // front square
        flaeche(q, {7, 8, 9, 10}),         // wide end
        flaeche(q, {3, 4, 8, 7}),          // top
        flaeche(q, {3, 6, 14, 11, 10, 7}), // side +
        flaeche(q, {4, 5, 13, 12, 9, 8}),  // side -
        flaeche(q, {6, 5, 13, 14}),        // belly front part
        flaeche(q, {14, 13, 12, 11}),      // hopper
        flaeche(q, {11, 12, 9, 10}),       // belly rear part
        flaeche(q, {17, 16, 15}),          // crank
    };
    f[8].kurbel = true;
    std::stable_sort(f.begin(), f.end(),
                     [](const TFlaeche& a, const TFlaeche& b) { return a.tiefe < b.tiefe; });
    const QColor stativ = farbe(q.Stativfarbe);
    for (const TFlaeche& fl : f) {
        if (fl.kurbel) {
            p.setPen(stift(stativ, 3, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(polygon(q, fl));
            Scheibe(p, q.Bild[15].x, q.Bild[15].y, 2, stativ);
            continue;
        }
        p.setPen(stift(stativ, 2));
        p.setBrush(fl.ecken[0] == 14 ? stativ : farbe(q.Farbe));
        p.drawPolygon(polygon(q, fl));
        if (fl.vorn) Muendungsteile(p, stativ, true, false);
    }
}

void TBauteilzeichner::Spraydose(QPainter& p) const {
    const TQuelle& q = A.Quelle;
    // A vertical cylinder seen at the view's tilt: its circles become ellipses whose height is
    // the radius times the sine of the tilt.
    const double neigung = std::sin(A.Labor.Drehwinkel_x * 0.017453292519943295);
    const auto zylinder = [&](const TBildpunkt& oben, const TBildpunkt& unten, int r,
                              const QColor& fuellung) {
        r = std::max(r, 1);
        const double ry = std::max(1.0, r * neigung);
        QPainterPath mantel;
        mantel.moveTo(oben.x - r, oben.y);
        mantel.lineTo(unten.x - r, unten.y);
        mantel.arcTo(QRectF(unten.x - r, unten.y - ry, 2 * r, 2 * ry), 180, 180);
        mantel.lineTo(oben.x + r, oben.y);
        mantel.closeSubpath();
        p.setPen(stift(farbe(q.Stativfarbe), 2));
        p.setBrush(fuellung);
        p.drawPath(mantel);
        p.drawEllipse(QRectF(oben.x - r, oben.y - ry, 2 * r, 2 * ry));
    };
    const QColor stativ = farbe(q.Stativfarbe);
    // Neck between can (top at -30) and cap (bottom at -16).
    p.setPen(stift(stativ, std::max(2, q.Kappenradius), Qt::FlatCap));
    p.drawLine(qp(q.Bild[3]), qp(q.Bild[6]));
    zylinder(q.Bild[3], q.Bild[4], q.Dosenradius, farbe(q.Farbe));
    zylinder(q.Bild[5], q.Bild[6], q.Kappenradius, stativ);
    // Nozzle from the cap towards the aperture, ending in the muzzle.
    const TBildpunkt kappe{(q.Bild[5].x + q.Bild[6].x) / 2, (q.Bild[5].y + q.Bild[6].y) / 2};
    p.setPen(stift(stativ, 3, Qt::RoundCap));
    p.drawLine(qp(kappe), qp(q.Muendung()));
    Muendungsteile(p, stativ, true, false);
}

void TBauteilzeichner::Quelle(QPainter& p) const {
    const TQuelle& q = A.Quelle;
    p.save();
    p.setPen(stift(farbe(q.Stativfarbe), 8, Qt::FlatCap));
    p.drawLine(qp(q.Bild[0]), qp(q.Bild[1]));
    // The switch sits on the pole below the body; seen from above the body covers both.
    if (q.Schalter_zeigen()) Schalter(p, q.Schaltermitte(), q.An, q.Schalterfarbe, q.Hebelfarbe);
    switch (q.Teilchentyp) {
    case 0:
        Kugelkanone(p);
        break;
    case 1:
        Spraydose(p);
        break;
    default:
        Teilchenkanone(p);
        break;
    }
    p.restore();
}

void TBauteilzeichner::Muendung(QPainter& p, const QImage& bild, bool blitz) const {
    const TQuelle& q = A.Quelle;
    const TQuelle::TBlitzteile teile = q.Blitzteile();
    // Seen from behind (view 4) the emitter lines lie in front of the body's far side and
    // project onto the body itself; they are tested as in the free views, so the flash never
    // paints them over the body.
    const bool pruefen = teile.Pruefen || A.Labor.Ansicht == 4;
    p.save();
    Muendungsteile(p, farbe(blitz ? q.Blitzfarbe : q.Stativfarbe), teile.Punkt, teile.Linien,
                   pruefen ? &bild : nullptr);
    p.restore();
}

// ------------------------------------------------------------------------------------ aperture

void TBauteilzeichner::Blende(QPainter& p) const {
    const Tblende& b = A.Blende;
    std::array<int, 18> folge{};
    const int n = b.Umriss(folge);
    QPolygon pg;
    for (int i = 0; i < n; ++i)
        pg << qp(b.Bild[folge[i]]);
    p.save();
    p.setPen(stift(farbe(b.Farbe), 1));
    p.setBrush(farbe(b.Farbe));
    // The outline runs round each open slit and back along the same edge, so with the even-odd
    // rule the slits stay holes in the plate.
    p.drawPolygon(pg, Qt::OddEvenFill);
    p.restore();
}

// ------------------------------------------------------------------------------------ lamp

void TBauteilzeichner::Lampe(QPainter& p) const {
    const TLampe& l = A.Lampe;
    if (!l.Verfuegbar) return;
    p.save();
    const QColor stativ = farbe(A.Quelle.Stativfarbe);
    p.setPen(stift(stativ, 4, Qt::RoundCap));
    p.drawLine(qp(l.Bild[0]), qp(l.Bild[1]));
    p.drawLine(qp(l.Bild[1]), qp(l.Bild[2]));
    if (l.Schalter_zeigen()) Schalter(p, l.Schaltermitte(), l.An, l.Schalterfarbe, l.Hebelfarbe);
    const int r16 = std::max(l.Radius16, 1), r24 = std::max(l.Radius24, 1);
    const int r32 = std::max(l.Radius32, 1);
    const QColor licht = farbe(l.Farbe);
    // Socket on the pole top, the bulb above it; a shining lamp has a halo in its light colour.
    if (l.An) {
        p.setPen(stift(licht, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(l.Bild[4].x - r32, l.Bild[4].y - r32, 2 * r32, 2 * r32));
    }
    p.setPen(stift(Qt::black, 1));
    p.setBrush(stativ);
    p.drawEllipse(QRectF(l.Bild[3].x - r16, l.Bild[3].y - r16 * 0.5, 2 * r16, r16));
    p.setBrush(licht);
    const double ry = r24 * 0.75;
    p.drawEllipse(QRectF(l.Bild[4].x - r16, l.Bild[4].y - ry, 2 * r16, 2 * ry));
    p.restore();
}

// ------------------------------------------------------------------------------------ screen

void TBauteilzeichner::Schirm(QPainter& p) const {
    const Tschirm& s = A.Schirm;
    p.save();
    QPolygon umriss;
    for (int i = 0; i < 4; ++i)
        umriss << qp(s.Bild[i]);
    p.setPen(stift(Qt::black, 1));
    p.setBrush(farbe(s.Farbe));
    p.drawPolygon(umriss);
    if (s.Auswertung_zeigen && !s.Fotostreifen_zeigen) Histogramm(p);
    if (s.Treffer_zeigen || s.Fotostreifen_zeigen) S.Verknuepfen(p, TSchicht::Treffer);
    if (s.Theorie_zeigen && (!s.Fotostreifen_zeigen || !s.Kurve_als_Linie))
        S.Verknuepfen(p, TSchicht::Theorie);
    if (s.Fotostreifen_zeigen) S.Verknuepfen(p, TSchicht::Foto);
    if (s.Skala_zeigen) Skala(p);
    p.restore();
}

void TBauteilzeichner::Histogramm(QPainter& p) const {
    p.save();
    p.setPen(stift(farbe(A.Schirm.Auswertungsfarbe), 2, Qt::FlatCap));
    TBildpunkt unten, oben;
    for (int x = -196; x <= 196; ++x)
        if (A.Versuch.Histogrammbalken(x, unten, oben)) p.drawLine(qp(unten), qp(oben));
    p.restore();
}

void TBauteilzeichner::Skala(QPainter& p) const {
    const Tschirm& s = A.Schirm;
    const auto P = [&](int i) { return qp(s.Bild[i]); };
    p.save();
    p.setPen(stift(Qt::black, 1));
    p.drawLine(P(12), P(13)); // bottom strip line, vertical -180
    for (int k = 0; k < 7; ++k)
        p.drawLine(P(14 + 2 * k), P(15 + 2 * k));
    if (s.Skalenbeschriftung_zeigen()) {
        const double a = s.Skalenwinkel();
        const int hoehe = Punkte_in_Pixel(9 * Faktor());
        const QString zahl = QString::fromStdString(s.Skalenzahl);
        // Lower ends of the ticks at lateral 0, +100 and -100.
        Text_gedreht(p, "Arial", s.Bild[21].x, s.Bild[21].y, a, hoehe, "0");
        Text_gedreht(p, "Arial", s.Bild[17].x, s.Bild[17].y, a, hoehe, zahl);
        Text_gedreht(p, "Arial", s.Bild[25].x, s.Bild[25].y, a, hoehe, zahl);
        // The unit between the tick at 150 and the end of the bottom line at lateral 200, where
        // there is room for it.
        const QString einheit = QString::fromStdString(s.Skaleneinheit);
        const QFontMetrics fm(Schrift_pixel("Arial", hoehe), p.device());
        const int abstand = std::abs(s.Bild[12].x - s.Bild[15].x);
        if (fm.horizontalAdvance(einheit) < abstand + 2) {
            const int x = (s.Bild[12].x + s.Bild[15].x) / 2;
            const int y = (s.Bild[12].y + s.Bild[15].y) / 2 + 2;
            Text_gedreht(p, "Arial", x, y, a, hoehe, einheit);
        }
    }
    p.restore();
}
