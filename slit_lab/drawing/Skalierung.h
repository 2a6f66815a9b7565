#pragma once
// Layout scale and text helpers used by every window and by the lab picture.
//
// The laboratory was laid out for a 1024-pixel-wide window; `Faktor` is the main window's
// client width / 1024 and `Skaliert(x)` a design length in pixels of the current window. The text
// helpers paint labels that are rotated (the bench and scale labels) or slanted letter by letter
// (characters stay upright, their baselines climb).
//
// Font names are those the laboratory was designed with ("Arial", "Times New Roman", ...); they
// are mapped to the metric-compatible free fonts installed with the program.

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QImage;
class QPainter;

// --- layout scale -------------------------------------------------------------------------------

// Program-wide layout scale: client width of the main window / 1024 (1.0 until the window sets it).
double Faktor();
void Faktor_setzen(double faktor);
// The scale for a client width in pixels.
double Faktor_aus_Breite(int clientbreite);
// Round(Faktor * x), ties to even.
int Skaliert(double x);

// --- fonts
// ----------------------------------------------------------------------------------------

// The installed font for a design font name: Arial -> Liberation Sans, Times New Roman ->
// Liberation Serif, Courier New -> Liberation Mono, Tahoma and Verdana -> DejaVu Sans; other names
// are kept.
QString Schriftname(const QString& name);
// A font of that design name with a character height in pixels.
QFont Schrift_pixel(const QString& name, int hoehe);
// Pixels of a font size in points on the 96-ppi screen the layout was designed for.
int Punkte_in_Pixel(double punkte);

// Font correction for screens whose pixels per inch differ from 96: the integer quotient of the
// form's own font height (negative: character height in pixels, -11 for 8 points at 96 ppi) and
// -11. At 96 ppi the factor is 1 whatever the form font.
int Schriftquotient(int formschrifthoehe);
// Multiplies the size of each font (last to first, as the controls of a form are visited) by
// Schriftquotient(formschrifthoehe) when ppi is not 96; fonts with a pixel size keep pixels,
// the others points. At 96 ppi nothing changes.
void Schriften_anpassen(int ppi, int formschrifthoehe, const std::vector<QFont*>& schriften);

// --- rotated and slanted text
// ----------------------------------------------------------------------

// Text rotated counter-clockwise by winkel degrees, centred on (x, y) along its baseline direction
// and hanging 2 pixels below the point (perpendicular to the text): with w the text width and
// d = winkel * pi / 180 the top-left corner of the text cell lies at
//   (Round(2 sin d + x - (w/2) cos d), Round(2 cos d + y + (w/2) sin d)).
// hoehe is the character height in pixels. Transparent background; the painter's font, pen and
// transformation are restored afterwards. Nothing for an empty text.
void Text_gedreht(QPainter& p, const QString& schrift, int x, int y, double winkel, int hoehe,
                  const QString& text, const QColor& farbe = Qt::black);
void Text_gedreht(QImage& bild, const QString& schrift, int x, int y, double winkel, int hoehe,
                  const QString& text, const QColor& farbe = Qt::black);

// Text in "Arial" of the given size in points whose characters stay upright while the line climbs
// by winkel degrees: with w the full text width, x0 = Round(x - w/2), y0 = Round(sin d * w/2 + y);
// character i (1-based) is drawn with its cell's top-left at (x0, y0 - Round(sin d * (w_i +
// w_(i-1)) / 2)), w_i the width of the first i characters, and x0 advances by its width.
// Transparent background. Nothing for an empty text.
void Text_geneigt(QPainter& p, int x, int y, const QString& text, double punkte, double winkel,
                  const QColor& farbe = Qt::black);
void Text_geneigt(QImage& bild, int x, int y, const QString& text, double punkte, double winkel,
                  const QColor& farbe = Qt::black);
