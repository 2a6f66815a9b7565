#pragma once
// "Bild speichern ...": what the user sees, written as a PNG file. The design window saves
// its view, the 3D window the framebuffer of its viewer at the viewer's size; both use the
// file dialog and the writer below.

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Chooses the file to write: returns the path or an empty string. vorschlag is the name to
// preset. Tests hand in their own.
using TBildwahl = std::function<QString(const QString& vorschlag)>;

// The standard save dialog for PNG pictures; ".png" is appended when the name has no suffix.
QString BildDateiWaehlen(QWidget* eltern, const QString& vorschlag);

// Writes `bild` as PNG to `pfad`. On failure nothing is left behind at `pfad` and `fehler`
// holds a German message naming the file and the likely cause.
bool BildSchreiben(const QImage& bild, const QString& pfad, QString& fehler);

// A file name to preset: the scenario's name with ".png" (and `zusatz` before it), or
// "Ondrivalsen<zusatz>.png" in the user's picture folder when there is no scenario name.
QString BildVorschlag(const QString& dateiname, const QString& zusatz);
