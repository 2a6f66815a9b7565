#pragma once
// Texts of the laser double slit: the power that reaches the screen in three units, the status
// bar panels and the lines of the printout. All strings are UTF-8.
//
// The model speaks German and knows nothing of the translation catalogue. Every text the
// windows show is a TAnzeigetext: a German pattern with the places %1, %2 ..., marked for the
// catalogue under the context "Anzeigetexte", and the values (numbers) that go into it. The
// windows translate the pattern and put in the same values (laser::AlsText in the drawing
// layer); Deutsch() writes the German text here.

#include "model/Typen.h"

#include "gemeinsam/Textmarke.h"

// Marks a text whose translation follows a count (one photon, two photons), like Qt's macro of
// the same name, which stands in where Qt is included.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace laser {

struct TVariablen;

struct TAnzeigetext {
    std::string_view Muster;
    std::vector<std::string> Werte;
    // The count a translation's wording follows (photon or photons); -1 where none does.
    int Anzahl = -1;

    // The pattern with Werte[n - 1] in place of %n (n = 1 ... 9); a place without a value
    // stays as it is.
    std::string Deutsch() const;
};

// The patterns. The fixed power texts of the watt levels ("100 Pikowatt") are marked in the
// level table (Konstanten.cpp) and stand as patterns without a place.
inline constexpr const char* MusterTeilchen =
    QT_TRANSLATE_N_NOOP("Anzeigetexte", "%1 Teilchen pro Sekunde");
inline constexpr const char* MusterWatt = QT_TRANSLATE_NOOP("Anzeigetexte", "%1 Watt");
inline constexpr const char* MusterEnergie = QT_TRANSLATE_NOOP("Anzeigetexte", "%1 eV pro Sekunde");
// The five parameters in the order of the status bar and the printout, numbers without a
// blank before their units.
inline constexpr std::array<const char*, 5> MusterParameter{
    QT_TRANSLATE_NOOP("Anzeigetexte", "Spaltabstand: %1µm"),
    QT_TRANSLATE_NOOP("Anzeigetexte", "Spaltbreite: %1µm"),
    QT_TRANSLATE_NOOP("Anzeigetexte", "Schirmabstand: %1cm"),
    QT_TRANSLATE_NOOP("Anzeigetexte", "Wellenlänge: %1nm"),
    QT_TRANSLATE_NOOP("Anzeigetexte", "Pixel je cm: %1"),
};
// The printout's parameter line joins the five with this separator.
inline constexpr const char* ParameterTrenner = ";  ";
// The printout's power line: particles, watts and electronvolts, each a translated power text.
inline constexpr const char* MusterLeistungszeile =
    QT_TRANSLATE_NOOP("Anzeigetexte", "Auf den Schirm treffende Leistung: %1  bzw.  %2  bzw.  %3");

// Scientific notation with 2 significant digits and at least 2 exponent digits with its sign,
// e.g. 3.2E+09 or 3.1E-19, with `dezimaltrenner` instead of the point. Independent of the C
// locale.
std::string Exponentenformat(double wert, const std::string& dezimaltrenner);

// "3.2E+09" -> "3.2*10^09", "3.1E-19 Watt" -> "3.1*10^-19 Watt": the first "E" (and a "+"
// right after it) is replaced by "*10^". A text without "E" is returned unchanged.
std::string Zehnerpotenz(std::string text);

// Power texts of level record `e` at `wellenlaenge` nm: "1 Teilchen pro Sekunde",
// "3,1*10^-19 Watt" or the level's own text ("100 Pikowatt"), "2,0*10^00 eV pro Sekunde".
TAnzeigetext TextTeilchen(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);
TAnzeigetext TextWatt(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);
TAnzeigetext TextEnergie(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner);

// The five parameters: "Spaltabstand: 60µm", "Spaltbreite: 8µm", "Schirmabstand: 250cm",
// "Wellenlänge: 632nm", "Pixel je cm: 30". The status bar sets each off by a blank.
std::array<TAnzeigetext, 5> Parameterangaben(const TVariablen& v);

} // namespace laser
