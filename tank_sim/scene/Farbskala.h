#pragma once

#include "scene/HoehenfeldAbbildung.h"

#include <QImage>

// The colour legend strip of the 3D window: column c (0..breite − 1) in the colour
// Legendenfarbe(modus, c, breite, skala), over the full height.
QImage Farbskalenbild(TFarbmodus modus, int breite, int hoehe, float skala);
