#pragma once
// Small rules the laboratory's modal windows share: where they appear on the screen, how their
// font sizes follow the screen's pixels per inch, that a plain letter presses the button whose
// caption marks it with "&" (as the old dialogs did when a button had the focus), and whether a
// text fits the control that shows it (used when fonts are chosen and by the layout tests).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStyle>

#include <array>
#include <initializer_list>

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
struct TBildschirm;

// The frame of a question window: modal, fixed size, a title bar without buttons.
void Fragefenster_einrichten(QDialog* d, QSize groesse);

// A title bar without buttons, also for window managers that draw their buttons from the
// Motif decoration hint rather than from the allowed functions (which is all Qt sets for such a
// window): each time the window is shown, before it is mapped, its _MOTIF_WM_HINTS say "move
// only; border and title, nothing else". Outside X11 the window flags alone do this.
void Ohne_Randknoepfe(QWidget* fenster);
// The five words of that hint: flags (functions and decorations given), functions (move),
// decorations (border and title), input mode, status.
std::array<quint32, 5> Motif_Hinweise_ohne_Knoepfe();
// Its question: a label "Label1" wrapping inside the given place, text from the top left.
QLabel* Fragetext(QDialog* d, QRect lage);
// One of its buttons: the platform's icon `bild`, the caption, the place.
QPushButton* Frageknopf(QWidget* eltern, const char* name, QStyle::StandardPixmap bild,
                        const QString& text, QRect lage);
// The window's font when it is created ("Arial" at 10 points for the screen's ppi, adjusted as
// every window of the laboratory) and its place on that screen.
void Fragefenster_schrift(QDialog* d, const TBildschirm& b);

// Top-left corner of a window on a screen: horizontally centred, a third of the free height
// above it: ((screen width - width) div 2, (screen height - height) div 3), div truncating
// towards zero.
QPoint Dialoglage(QSize bildschirm, QSize fenster);

// A font size given in points for a 96-ppi screen, on a screen of ppi: Round(punkte * 96 / ppi),
// at least 1 (ppi 0 or below counts as 96).
int Punkte_fuer_ppi(double punkte, int ppi);

// The character a button's caption marks with a single "&" ("&Ja" -> 'j', folded to lower
// case); a null character when there is none ("&&" is a literal ampersand).
QChar Kuerzelzeichen(const QString& beschriftung);

// A key without Control, Alt or Meta whose character is the marked letter of one of the
// visible, enabled buttons clicks that button. Returns whether it did.
bool Kuerzeltaste_druecken(const QKeyEvent* e, std::initializer_list<QAbstractButton*> knoepfe);

// Whether a label shows its whole text in its contents rectangle: with word wrap every line
// (no single word wider than the label) and all lines together; without it the one line.
bool Text_passt(const QLabel* l);
// Whether a button's caption and icon fit its width and height.
bool Text_passt(const QAbstractButton* k);
