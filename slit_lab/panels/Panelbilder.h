#pragma once
// Pictures of the source and lamp panels and of the power buttons, drawn by program:
//   "quelle_an", "quelle_aus"  glyphs of the source power buttons (main window and source panel):
//                              a small particle gun with and without its yellow muzzle flash;
//   "bulbon", "bulboff"        glyphs of the lamp power buttons: a lit and a dark bulb.
// Other names give an empty pixmap. The two panel pictures (70 x 90 pixels) are drawn anew
// whenever what they show changes: the source for its particle type, the lamp in its light
// colour.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Panelbilder {

QPixmap Glyphe(const QString& name);
inline QString Quellname(bool an) { return an ? "quelle_an" : "quelle_aus"; }
inline QString Birnenname(bool an) { return an ? "bulbon" : "bulboff"; }

// The lamp on a 70 x 90 area of colour hintergrund: teal base, bulb in licht.
QImage Lampenbild(const QColor& licht, const QColor& hintergrund);
// The source for particle type typ (0 ball gun, 1 spray can, else the particle gun).
QImage Quellbild(int typ, const QColor& hintergrund);

} // namespace Panelbilder
