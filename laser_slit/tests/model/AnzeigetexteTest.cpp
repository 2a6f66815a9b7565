// Power texts, powers of ten, status bar and printout lines.

#include "model/Anzeigetexte.h"
#include "model/Konstanten.h"
#include "model/LaserModell.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace laser;

namespace {

struct TZehnerFall {
    const char* ein;
    const char* aus;
};

TEST(Anzeigetexte, Zehnerpotenz) {
    const TZehnerFall faelle[] = {
        {"3.2E+09", "3.2*10^09"},            // leading zero of the exponent kept
        {"3.1E-19 Watt", "3.1*10^-19 Watt"}, // minus stays
        {"2,0E+00", "2,0*10^00"},
        {"1E5E+3", "1*10^5E+3"},            // only the first E
        {"ohne Hochzahl", "ohne Hochzahl"}, // no E: unchanged
        {"", ""},
        {"7E", "7*10^"},
        {"7E+", "7*10^"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zehnerpotenz(f.ein), f.aus) << f.ein;
}

TEST(Anzeigetexte, ExponentenformatZweiStellen) {
    EXPECT_EQ(Exponentenformat(3.1430989e-19, "."), "3.1E-19");
    EXPECT_EQ(Exponentenformat(1.96177, "."), "2.0E+00");
    EXPECT_EQ(Exponentenformat(3.18157e18, ","), "3,2E+18");
    EXPECT_EQ(Exponentenformat(5.885e6, "\u066b"), "5\u066b9E+06"); // Arabic decimal separator
    EXPECT_EQ(Exponentenformat(1.2e123, "."), "1.2E+123");
}

TEST(Anzeigetexte, UnabhaengigVomCGebietsschema) {
    // A Qt application sets the C locale from the environment; the texts must not follow it.
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string gemerkt = vorher ? vorher : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(Exponentenformat(3.1430989e-19, "."), "3.1E-19");
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
}

struct TLeistungsFall {
    int stufe;
    int wellenlaenge;
    const char* teilchen;
    const char* watt;
    const char* energie;
};

// Worked out from N h c / lambda and P lambda / (h c), rounded to two digits.
const TLeistungsFall Punktfaelle[] = {
    // 1 * 6.6261e-34 * 2.9979e8 / 632e-9 = 3.143e-19 W; 1 * 4.1357e-15 * 2.9979e8 / 632e-9 = 1.96
    // eV
    {1, 632, "1 Teilchen pro Sekunde", "3.1*10^-19 Watt", "2.0*10^00 eV pro Sekunde"},
    // 632 * 1 * 1e-9 / 1.986438519e-25 = 3.18e18
    {17, 632, "3.2*10^18 Teilchen pro Sekunde", "1 Watt", "6.2*10^18 eV pro Sekunde"},
    // 3e6 photons: 9.43e-13 W, 5.89e6 eV/s
    {11, 632, "3000000 Teilchen pro Sekunde", "9.4*10^-13 Watt", "5.9*10^06 eV pro Sekunde"},
    {12, 632, "3.2*10^08 Teilchen pro Sekunde", "100 Pikowatt", "6.2*10^8 eV pro Sekunde"},
    {16, 632, "3.2*10^16 Teilchen pro Sekunde", "10 Milliwatt", "6.2*10^16 eV pro Sekunde"},
    // 442 nm: 4.49e-19 W, 2.81 eV; 515 nm at 1000 photons: 3.86e-16 W, 2407 eV
    {1, 442, "1 Teilchen pro Sekunde", "4.5*10^-19 Watt", "2.8*10^00 eV pro Sekunde"},
    {6, 515, "1000 Teilchen pro Sekunde", "3.9*10^-16 Watt", "2.4*10^03 eV pro Sekunde"},
};

TEST(Anzeigetexte, LeistungJeStufeMitPunkt) {
    for (const auto& f : Punktfaelle) {
        SCOPED_TRACE(f.stufe);
        const TIntDef& e = Intensitaeten[std::size_t(f.stufe)];
        EXPECT_EQ(TextTeilchen(e, f.wellenlaenge, ".").Deutsch(), f.teilchen);
        EXPECT_EQ(TextWatt(e, f.wellenlaenge, ".").Deutsch(), f.watt);
        EXPECT_EQ(TextEnergie(e, f.wellenlaenge, ".").Deutsch(), f.energie);
    }
}

TEST(Anzeigetexte, DeutschesKommaAnStufeEinsUndSiebzehn) {
    TLaserModell m;
    m.Dezimaltrenner = std::string(1, ',');
    m.Stufe = 1;
    EXPECT_EQ(m.TextTeilchen().Deutsch(), "1 Teilchen pro Sekunde");
    EXPECT_EQ(m.TextWatt().Deutsch(), "3,1*10^-19 Watt");
    EXPECT_EQ(m.TextEnergie().Deutsch(), "2,0*10^00 eV pro Sekunde");
    m.Stufe = 17;
    EXPECT_EQ(m.TextTeilchen().Deutsch(), "3,2*10^18 Teilchen pro Sekunde");
    EXPECT_EQ(m.TextWatt().Deutsch(), "1 Watt");
    // The fixed texts of the table keep their point.
    EXPECT_EQ(m.TextEnergie().Deutsch(), "6.2*10^18 eV pro Sekunde");
}

TEST(Anzeigetexte, Parameter) {
    TVariablen v;
    const auto t = Parameterangaben(v);
    EXPECT_EQ(t[0].Deutsch(), "Spaltabstand: 60µm");
    EXPECT_EQ(t[1].Deutsch(), "Spaltbreite: 8µm");
    EXPECT_EQ(t[2].Deutsch(), "Schirmabstand: 250cm");
    EXPECT_EQ(t[3].Deutsch(), "Wellenlänge: 632nm");
    EXPECT_EQ(t[4].Deutsch(), "Pixel je cm: 30");
}

TEST(Anzeigetexte, WerteAnIhrenPlaetzen) {
    struct TFall {
        TAnzeigetext text;
        const char* deutsch;
    };
    const TFall faelle[] = {
        {{MusterLeistungszeile, {"a", "b", "c"}},
         "Auf den Schirm treffende Leistung: a  bzw.  b  bzw.  c"},
        {{"%2 vor %1", {"eins", "zwei"}}, "zwei vor eins"},
        {{"100 %", {}}, "100 %"},           // no digit after the sign: kept
        {{"%1 und %2", {"x"}}, "x und %2"}, // a place without a value stays
        {{"ohne Platz", {"x"}}, "ohne Platz"},
        {{"%1%1", {"7"}}, "77"},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(f.text.Deutsch(), f.deutsch) << f.text.Muster;
}

} // namespace
