#include "startup/Titelbild.h"

#include "drawing/Skalierung.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// The light band at the bottom that carries the intro's controls (picture pixels; the picture
// sits 8 pixels above the window's client area, so the band starts at window y 422).
constexpr int Bandanfang = 430;

// Fringes of a double slit on a screen seen from the front: the two-slit term cos^2 times the
// single-slit envelope sinc^2, with u the distance from the middle in pixels. The fringe
// distance is 42 pixels; a slit distance of 3.5 slit widths puts the envelope's first zero at
// 3.5 fringe distances (147 pixels), so the seventh fringe is missing there as on the lab's
// screen.
double Intensitaet(double u) {
    constexpr double streifenabstand = 42.0;
    constexpr double huellennull = 3.5 * streifenabstand;
    const double c = std::cos(std::numbers::pi * u / streifenabstand);
    const double a = std::numbers::pi * u / huellennull;
    const double s = a == 0.0 ? 1.0 : std::sin(a) / a;
    return c * c * s * s;
}

// A small fixed random sequence (linear congruential, Knuth's MMIX constants) so the picture
// is the same at every start.
class TZufall {
public:
    double Zahl() {
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(zustand_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    std::uint64_t zustand_ = 0x5a72766f6e656c74ULL;
};

void Hintergrund(QPainter& p) {
    QLinearGradient nacht(0, 0, 0, Bandanfang);
    nacht.setColorAt(0.0, QColor(6, 10, 32));
    nacht.setColorAt(1.0, QColor(18, 30, 72));
    p.fillRect(0, 0, Titelbild_Groesse, Bandanfang, nacht);

    QLinearGradient band(0, Bandanfang, 0, Titelbild_Groesse);
    band.setColorAt(0.0, QColor(222, 228, 240));
    band.setColorAt(1.0, QColor(250, 251, 254));
    p.fillRect(0, Bandanfang, Titelbild_Groesse, Titelbild_Groesse - Bandanfang, band);
    p.setPen(QPen(QColor(196, 156, 64), 2));
    p.drawLine(0, Bandanfang, Titelbild_Groesse, Bandanfang);
}

// The double slit at the top, lit from above (below the 8 pixels the window hides).
void Doppelspalt(QPainter& p) {
    const double mitte = Titelbild_Groesse / 2.0;
    p.fillRect(QRectF(0, 12, Titelbild_Groesse, 6), QColor(70, 80, 110));
    p.fillRect(QRectF(mitte - 12, 12, 6, 6), QColor(230, 240, 255));
    p.fillRect(QRectF(mitte + 6, 12, 6, 6), QColor(230, 240, 255));
}

// The fringes: a faint glow along the bright stripes and the single hits that built them up.
void Streifen(QPainter& p) {
    const double mitte = Titelbild_Groesse / 2.0;
    for (int x = 0; x < Titelbild_Groesse; ++x) {
        const double i = Intensitaet(x + 0.5 - mitte);
        p.setPen(QColor(90, 200, 255, static_cast<int>(std::lround(70 * i))));
        p.drawLine(x, 22, x, Bandanfang - 2);
    }
    TZufall zufall;
    p.setPen(Qt::NoPen);
    for (int n = 0; n < 24000; ++n) {
        const double x = zufall.Zahl() * Titelbild_Groesse;
        const double y = 22 + zufall.Zahl() * (Bandanfang - 26);
        if (zufall.Zahl() >= Intensitaet(x - mitte)) continue;
        const int hell = 170 + static_cast<int>(zufall.Zahl() * 85);
        p.setBrush(QColor(hell - 60, hell, 255, 200));
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

void Medaillon(QPainter& p, const TGruender& g) {
    const QPointF m = g.Mitte;
    const double r = Medaillon_Radius;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(m + QPointF(3, 4), r, r);

    QRadialGradient gold(m - QPointF(r / 3, r / 3), 1.4 * r);
    gold.setColorAt(0.0, QColor(255, 244, 200));
    gold.setColorAt(0.6, QColor(222, 180, 90));
    gold.setColorAt(1.0, QColor(150, 104, 36));
    p.setBrush(gold);
    p.setPen(QPen(QColor(92, 60, 16), 2));
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 82, 26, 180), 1));
    p.drawEllipse(m, r - 5, r - 5);

    const QString initialen = QString::fromUtf8(g.Initialen);
    QFont f(Schriftname(QStringLiteral("Times New Roman")));
    f.setPixelSize(initialen.size() > 2 ? 17 : 21);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(70, 42, 8));
    p.drawText(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), Qt::AlignCenter, initialen);
}

// The title on two lines, split at the blank nearest to the middle of the text, as large as fits
// the picture's width.
void Titel(QPainter& p, const QString& titel) {
    QString zeile1 = titel, zeile2;
    int beste = -1;
    for (int i = 0; i < titel.size(); ++i) {
        if (titel[i] != ' ') continue;
        if (beste < 0 || std::abs(2 * i - titel.size()) < std::abs(2 * beste - titel.size()))
            beste = i;
    }
    if (beste >= 0) {
        zeile1 = titel.left(beste);
        zeile2 = titel.mid(beste + 1);
    }
    QFont f(Schriftname(QStringLiteral("Times New Roman")));
    f.setBold(true);
    int groesse = 32;
    for (; groesse > 12; --groesse) {
        f.setPixelSize(groesse);
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(zeile1) <= 520 && fm.horizontalAdvance(zeile2) <= 520) break;
    }
    f.setPixelSize(groesse);
    p.setFont(f);
    const QRectF oben(0, 340, Titelbild_Groesse, groesse + 6);
    const QRectF unten(0, 340 + groesse + 4, Titelbild_Groesse, groesse + 6);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(oben.translated(2, 2), Qt::AlignCenter, zeile1);
    p.drawText(unten.translated(2, 2), Qt::AlignCenter, zeile2);
    p.setPen(QColor(255, 236, 170));
    p.drawText(oben, Qt::AlignCenter, zeile1);
    p.drawText(unten, Qt::AlignCenter, zeile2);
}

} // namespace

const std::array<TGruender, 8>& Gruender() {
    // The note boxes differ in size (German notes in larger boxes, other languages show the
    // first line only, in a box 136 to 250 pixels wide); the short names sit at the narrow boxes.
    static const std::array<TGruender, 8> gruender = {{
        {{99, 92},
         "ES",
         "Erwin Schrödinger (1887–1961)\nEr fand 1926 die Schrödingergleichung, die beschreibt, "
         "wie sich die Wellenfunktion eines Teilchens mit der Zeit ändert."},
        {{81, 257},
         "NB",
         "Niels Bohr (1885–1962)\nSein Atommodell von 1913 erklärt die Spektrallinien des "
         "Wasserstoffs: "
         "Springt ein Elektron auf eine tiefere Bahn, sendet es Licht aus."},
        {{195, 185},
         "AE",
         "Albert Einstein (1879–1955)\nEr erklärte 1905 den Photoeffekt: Licht besteht aus "
         "Quanten, deren Energie nur von der Frequenz abhängt."},
        {{300, 135},
         "MP",
         "Max Planck (1858–1947)\nEr erklärte 1900 die Strahlung heißer Körper mit der Annahme, "
         "dass Energie nur in Portionen E\u00a0=\u00a0h\u00a0·\u00a0f abgegeben wird."},
        {{270, 290},
         "WH",
         "Werner Heisenberg (1901–1976)\nEr schuf 1925 die Matrizenmechanik und fand 1927 die "
         "Unschärferelation: Ort und Impuls sind nie zugleich beliebig genau bestimmt."},
        {{376, 230},
         "MB",
         "Max Born (1882–1970)\nEr deutete 1926 die Wellenfunktion statistisch: Ihr Betragsquadrat "
         "gibt die "
         "Wahrscheinlichkeit an, ein Teilchen an einem Ort zu finden."},
        {{465, 125},
         "LdB",
         "Louis de Broglie (1892–1987)\nEr sagte 1924 voraus, dass auch Elektronen und andere "
         "Teilchen Welleneigenschaften haben, mit der Wellenlänge λ\u00a0=\u00a0h\u00a0/\u00a0p."},
        {{490, 303},
         "PD",
         "Paul Dirac (1902–1984)\nSeine Gleichung von 1928 beschreibt das Elektron im Einklang "
         "mit der Relativitätstheorie; aus ihr sagte er das Positron voraus, das Antiteilchen "
         "des Elektrons."},
    }};
    return gruender;
}

QImage Titelbild_zeichnen(const QString& titel) {
    QImage bild(Titelbild_Groesse, Titelbild_Groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Hintergrund(p);
    Doppelspalt(p);
    Streifen(p);
    Titel(p, titel);
    for (const TGruender& g : Gruender())
        Medaillon(p, g);
    return bild;
}
