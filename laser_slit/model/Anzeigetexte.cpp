#include "model/Anzeigetexte.h"

#include "model/Konstanten.h"
#include "model/Variablen.h"

#include <charconv>
#include <cmath>

namespace laser {

std::string Exponentenformat(double wert, const std::string& dezimaltrenner) {
    // std::to_chars does not look at the C locale (which QApplication sets from the
    // environment), so the separator is exactly the one given.
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 1);
    if (fehler != std::errc{}) return {};
    std::string text;
    for (const char* z = puffer; z != ende; ++z) {
        if (*z == '.')
            text += dezimaltrenner;
        else if (*z == 'e')
            text += 'E';
        else
            text += *z;
    }
    return text;
}

std::string Zehnerpotenz(std::string text) {
    const auto stelle = text.find('E');
    if (stelle == std::string::npos) return text;
    const bool plus = stelle + 1 < text.size() && text[stelle + 1] == '+';
    text.replace(stelle, plus ? 2 : 1, "*10^");
    return text;
}

namespace {

bool HatTeilchenzahl(const TIntDef& e) {
    return e.Typ == 1 || e.Typ == 2;
}

double Meter(int nanometer) {
    return nanometer / 1e9;
}

} // namespace

std::string TextTeilchen(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    std::string text;
    if (HatTeilchenzahl(e)) {
        text = std::to_string(e.Teilchenzahl);
    } else {
        // photons per second = P / (h c / lambda)
        const double n = wellenlaenge * e.Leistung * 1e-9 / PlanckMalLicht;
        text = Zehnerpotenz(Exponentenformat(n, dezimaltrenner));
    }
    return text + " Teilchen pro Sekunde";
}

std::string TextWatt(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    if (!HatTeilchenzahl(e)) return std::string(e.LeistungText);
    // P = N h c / lambda
    const double p = e.Teilchenzahl * PlanckJs * Lichtgeschwindigkeit / Meter(wellenlaenge);
    return Zehnerpotenz(Exponentenformat(p, dezimaltrenner) + " Watt");
}

std::string TextEnergie(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    std::string text;
    if (HatTeilchenzahl(e)) {
        // N h c / lambda with h in eV s
        const double w = e.Teilchenzahl * PlanckEVs * Lichtgeschwindigkeit / Meter(wellenlaenge);
        text = Zehnerpotenz(Exponentenformat(w, dezimaltrenner));
    } else {
        text = std::string(e.EnergieText);
    }
    return text + " eV pro Sekunde";
}

namespace {

// "Spaltabstand: 60µm" ... "Pixel je cm: 30": the five parameters in the order of the status bar
// and the printout, numbers without a blank before their units.
std::array<std::string, 5> Parameterangaben(const TVariablen& v) {
    return {"Spaltabstand: " + std::to_string(v.Spaltabstand) + "µm",
            "Spaltbreite: " + std::to_string(v.Spaltbreite) + "µm",
            "Schirmabstand: " + std::to_string(v.Schirmabstand) + "cm",
            "Wellenlänge: " + std::to_string(v.Wellenlaenge) + "nm",
            "Pixel je cm: " + std::to_string(v.PixelJeCm)};
}

} // namespace

std::array<std::string, 5> Parametertexte(const TVariablen& v) {
    std::array<std::string, 5> texte = Parameterangaben(v);
    for (std::string& text : texte)
        text = " " + text;
    return texte;
}

std::string DruckParameterzeile(const TVariablen& v) {
    std::string zeile;
    for (const std::string& angabe : Parameterangaben(v))
        zeile += (zeile.empty() ? "" : ";  ") + angabe;
    return zeile;
}

std::string DruckLeistungszeile(const std::string& teilchen, const std::string& watt,
                                const std::string& energie) {
    return "Auf den Schirm treffende Leistung: " + teilchen + "  bzw.  " + watt + "  bzw.  " +
           energie;
}

} // namespace laser
