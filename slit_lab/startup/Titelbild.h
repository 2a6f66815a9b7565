#pragma once
// The title picture of the intro window, 553 x 553 pixels, painted by the program itself.
//
// What the user sees: a night-blue field in which single particle hits have built up the fringes
// of a double slit (bright stripes under a broad envelope, as the laboratory's screen shows them
// after many shots), the two slits at the top, the program's title in the lower half and a light
// band at the bottom that carries the intro's controls. Eight round medallions hold the initials
// of eight founders of quantum theory; their centres are the hot spots of the intro window,
// where a note with name, life dates and contribution appears under the pointer.

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

// Side of the square picture in pixels.
inline constexpr int Titelbild_Groesse = 553;

// One medallion: its centre in picture pixels, the initials written on it and the German note.
// The note's first line is the name with the life dates; the lines after it say in one plain
// sentence what he contributed.
struct TGruender {
    QPoint Mitte;
    const char* Initialen;
    const char* Notiz;
};

// The eight medallions in the order of the hot spots.
const std::array<TGruender, 8>& Gruender();

// Radius of a medallion in pixels (the hot spot itself reaches 49 pixels from the centre).
inline constexpr int Medaillon_Radius = 30;

// Paints the picture; titel is written in its lower half (the program title of the chosen
// language, wrapped onto two lines at the blank nearest to its middle).
QImage Titelbild_zeichnen(const QString& titel);
