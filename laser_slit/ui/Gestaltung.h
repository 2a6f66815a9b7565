#pragma once
// Small layout helpers shared by the windows of laser_slit.
//
// The windows are laid out in absolute pixel positions, as they were designed, so every
// control is placed with its designed position and size. The designed fonts are replaced by
// DejaVu Sans, which is always present: Verdana by its normal width and Tahoma, the narrow
// sibling of Verdana, by its condensed width, so the texts fit the designed sizes.

#include <QFont>
#include <QLocale>
#include <QMargins>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace Gestaltung {

// The small windows: a title bar without system buttons, and kept above the main window,
// which itself stays on top (a dialog hidden behind it would leave the user stuck).
inline constexpr Qt::WindowFlags DialogFenster =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// Title of a window with no title text. Qt puts the application name into the title bar of a
// window whose title is empty, so a single blank stands for none.
inline constexpr const char* OhneTitel = " ";

// Families that stand in for Verdana and Tahoma.
inline constexpr const char* VerdanaErsatz = "DejaVu Sans";
inline constexpr const char* TahomaErsatz = "DejaVu Sans Condensed";

// The numbers follow the program's language (Aktuelle_Sprache), not the desktop's locale:
// German groups thousands by a point ("5.180") and writes a decimal comma ("3,1*10^-19"),
// English "5,180" and "3.1*10^-19". Every number the windows format goes through this locale.
QLocale Zahlen();

// Fonts of the given pixel size (not points: the designed sizes are pixels).
QFont Schrift(int pixel, bool fett = false, bool kursiv = false);
QFont SchmaleSchrift(int pixel, bool fett = false, bool kursiv = false);

// Places a widget at (x, y) with size w × h inside its parent.
void Platziere(QWidget* w, int x, int y, int breite, int hoehe);

// Places a label at (x, y) with the size of its text (the labels auto-size).
void PlatziereText(QLabel* label, int x, int y);

// A panel with a single border at (x, y) with size w × h inside its parent.
QFrame* Tafel(QWidget* eltern, int x, int y, int breite, int hoehe);

// A new label with `text` in the parent's font, placed at (x, y) with the size of its text.
QLabel* Text(QWidget* eltern, const QString& text, int x, int y);

// New text for a label; the label takes the size of its new text.
void SetzeText(QLabel* label, const QString& text);

// Client geometry for a window of client size `innen` whose frame (title bar and border, as
// the window manager draws them) is `rahmen`, so that the whole framed window stands in the
// middle of `frei`. A window larger than `frei` keeps its title bar in the top-left corner.
QRect ZentrierteLage(const QRect& frei, const QSize& innen, const QMargins& rahmen);

// The frame the window manager draws around `fenster`: its own while it is shown and framed,
// otherwise the frame last seen on one of our windows (the window manager frames them all
// alike), or none before any has been seen.
QMargins Fensterrahmen(const QWidget* fenster);

// Puts a top-level window in the middle of the desktop it is on, framed; called each time the
// window is shown, so it opens at the same place every time. Should the window manager frame
// the window differently from what Fensterrahmen expected (the first window of the program),
// the window is centred again as soon as the frame is known.
void ZentriereAufDesktop(QWidget* fenster);

} // namespace Gestaltung
