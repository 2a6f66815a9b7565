/*
 * Builds the model's display texts in German without Qt. Deutsch fills the places %1 to %9 of a
 * pattern with its values. Exponentenformat and Zehnerpotenz write a number with one decimal as a
 * power of ten. TextTeilchen, TextWatt and TextEnergie derive the photon rate, power and energy of
 * a laser setting from whichever of the two was given. Parameterangaben pairs the five parameter
 * patterns with their values.
 */
#include "model/Anzeigetexte.h"

#include "model/Konstanten.h"
#include "model/Variablen.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace laser {

std::string TAnzeigetext::Deutsch() const {
    std::string text;
    for (std::size_t k = 0; k < Muster.size(); ++k) {
        const char z = Muster[k];
        // Only single-digit places count. Pattern "%1 µm" with values {"60"} gives "60 µm"; a "%3"
        // with two values, or a '%' not followed by 1 to 9, is copied unchanged.
        if (z == '%' && k + 1 < Muster.size() && Muster[k + 1] >= '1' && Muster[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(Muster[k + 1] - '1');
            if (n < Werte.size()) {
                text += Werte[n];
                ++k;
                continue;
            }
        }
        text += z;
    }
    return text;
}

std::string Exponentenformat(double wert, const std::string& dezimaltrenner) {
    // std::to_chars does not look at the C locale (which QApplication sets from the
    // environment), so the separator is exactly the one given.
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 1);
    // If the number does not fit the buffer, the text is empty.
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
    // Only a '+' after the E is dropped: "1,2E+08" becomes "1,2*10^08", while "6,6E-34" becomes
    // "6,6*10^-34".
    text.replace(stelle, plus ? 2 : 1, "*10^");
    return text;
}

namespace {

bool HatTeilchenzahl(const TIntDef& e) {
    // Types 1 and 2 give their light as a particle count; every other type gives it as a power.
    return e.Typ == 1 || e.Typ == 2;
}

double Meter(int nanometer) {
    return nanometer / 1e9;
}

} // namespace

TAnzeigetext TextTeilchen(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    if (HatTeilchenzahl(e))
        return {MusterTeilchen, {std::to_string(e.Teilchenzahl)}, e.Teilchenzahl};
    // photons per second = P / (h c / lambda), at least 10^8 here: as a count, "many"
    const double n = wellenlaenge * e.Leistung * 1e-9 / PlanckMalLicht;
    return {MusterTeilchen,
            {Zehnerpotenz(Exponentenformat(n, dezimaltrenner))},
            std::numeric_limits<int>::max()};
}

TAnzeigetext TextWatt(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    // Without a count, the setting's own power text is used as the pattern, with no values to fill
    // in.
    if (!HatTeilchenzahl(e)) return {e.LeistungText, {}};
    // P = N h c / lambda
    const double p = e.Teilchenzahl * PlanckJs * Lichtgeschwindigkeit / Meter(wellenlaenge);
    return {MusterWatt, {Zehnerpotenz(Exponentenformat(p, dezimaltrenner))}};
}

TAnzeigetext TextEnergie(const TIntDef& e, int wellenlaenge, const std::string& dezimaltrenner) {
    if (!HatTeilchenzahl(e)) return {MusterEnergie, {std::string(e.EnergieText)}};
    // N h c / lambda with h in eV s
    const double w = e.Teilchenzahl * PlanckEVs * Lichtgeschwindigkeit / Meter(wellenlaenge);
    return {MusterEnergie, {Zehnerpotenz(Exponentenformat(w, dezimaltrenner))}};
}

std::array<TAnzeigetext, 5> Parameterangaben(const TVariablen& v) {
    const int werte[] = {v.Spaltabstand, v.Spaltbreite, v.Schirmabstand, v.Wellenlaenge,
                         v.PixelJeCm};
    std::array<TAnzeigetext, 5> angaben;
    // The values are paired with MusterParameter in the order Spaltabstand, Spaltbreite,
    // Schirmabstand, Wellenlaenge, PixelJeCm.
    for (std::size_t k = 0; k < angaben.size(); ++k)
        angaben[k] = {MusterParameter[k], {std::to_string(werte[k])}};
    return angaben;
}

} // namespace laser
