#pragma once
// Widths of the laboratory window's status bar (StatusBar1, nine panels): particle type,
// energy, hits, slit width, slit distance, lamp, zoom, file name and an empty rest.
//
// Each panel has its design width (Skaliert of 101, 68, 98, 136, 153, 163, 150, 155; the ninth
// takes what is left). In German the texts fit those widths; in other languages a caption such
// as "Distancia entre rendijas: 700 µm" or "Yakınlaştırma: 10.000-kat" needs more. So a panel
// whose text is wider than its design width gets the width it needs, measured at the panel's
// font, and the others give up room they do not need (first the empty rest, then each panel in
// proportion to its unused room). The file name never takes room from the others: it is
// shortened in the middle ("Versuch…lang.zmk") when it does not fit, with the whole name as the
// panel's tool tip.
//
// A press on the status bar opens a device panel by its position in design pixels (below
// 169 · Faktor the source, ...). With widened panels, Entwurfsposition turns a press into the
// place it has in the design layout, so that a press on a panel opens the same device panel
// whatever its width.

#include <QString>

#include <array>

class QLabel;

namespace Statusfelder {

inline constexpr int Anzahl = 9;

// The widths for the panels' needs (pixels of text plus frame) and design widths; `gesamt` is
// the width of the status bar. Panel 7 (the file name) is shortened instead of growing.
std::array<int, Anzahl> Breiten(const std::array<int, Anzahl>& entwurf,
                                const std::array<int, Anzahl>& bedarf, int gesamt);

// The pixels a panel needs for a text at its font (text, frame, indent).
int Bedarf(const QLabel* feld, const QString& text);

// Sets a panel's text (the whole text is kept for the layout and the tool tip).
void Text_setzen(QLabel* feld, const QString& text);

// Places the nine panels side by side in a bar `gesamt` wide and `hoehe` high.
void Anordnen(const std::array<QLabel*, Anzahl>& felder, const std::array<int, Anzahl>& entwurf,
              int gesamt, int hoehe);

// The x of a press in the design layout (entwurf: the design widths as laid out at Faktor).
double Entwurfsposition(const std::array<QLabel*, Anzahl>& felder,
                        const std::array<int, Anzahl>& entwurf, int x);

} // namespace Statusfelder
