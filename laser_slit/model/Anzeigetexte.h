#pragma once
// Texts of the laser double slit: the power that reaches the screen in three units, the status
// bar panels and the lines of the printout. All strings are UTF-8.

#include "model/Typen.h"

#include <array>
#include <string>

namespace laser {

struct TVariablen;

// Scientific notation with 2 significant digits and at least 2 exponent digits with its sign,
// e.g. 3.2E+09 or 3.1E-19, with `dezimaltrenner` instead of the point. Independent of the C
// locale.
std::string Exponentenformat(double wert, const std::string& dezimaltrenner);

// "3.2E+09" -> "3.2*10^09", "3.1E-19 Watt" -> "3.1*10^-19 Watt": the first "E" (and a "+"
// right after it) is replaced by "*10^". A text without "E" is returned unchanged.
std::string Zehnerpotenz(std::string text);

// Power texts of level record `e` at `wellenlaenge` nm.
std::string TextTeilchen(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);
std::string TextWatt(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);
std::string TextEnergie(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);

// The five status bar panels: " Spaltabstand: 60µm", " Spaltbreite: 8µm",
// " Schirmabstand: 250cm", " Wellenlänge: 632nm", " Pixel je cm: 30".
std::array<std::string, 5> Parametertexte(const TVariablen& v);

// Lines of the printout: "Spaltabstand: 60µm;  Spaltbreite: 8µm;  ..." and
// "Auf den Schirm treffende Leistung: <Teilchen>  bzw.  <Watt>  bzw.  <Energie>".
std::string DruckParameterzeile(const TVariablen& v);
std::string DruckLeistungszeile(const std::string& teilchen, const std::string& watt,
                                const std::string& energie);

} // namespace laser
