/*
 * Builds the table of the 17 intensity levels from four helpers, one per kind of drawing. Teilchen
 * fills Typ 1 records (single photon spots), Gedimmt fills Typ 2 (hits whose brightness follows
 * the local intensity), Rauschen fills Typ 3 (a coloured pattern darkened at random), and Glatt
 * fills Typ 4 or 5 (a smooth pattern). Each helper sets only the fields its kind reads and leaves
 * the rest at TIntDef's defaults. The seven-entry arrays are indexed by amplification position.
 */
#include "model/Konstanten.h"

#include "gemeinsam/Textmarke.h"

namespace laser {

namespace {

// Brightness of single photon spots per amplification position 2..6 (all Typ 1 levels).
constexpr std::array<double, 7> FleckHelligkeit{0, 0, 0.3, 0.47, 0.64, 0.8, 0.97};
// Share of the intensity-dependent part per position 2..6 (all Typ 2 levels).
constexpr std::array<double, 7> GedimmtAnteil{0, 0, 0.1, 0.25, 0.4, 0.55, 0.7};

// proSchub hits are drawn on every takteJeSchub-th tick. Teilchen1 (1, 7) thus draws one photon
// per seven ticks, and Teilchen10 (1, 1) one per tick. bildzahl is the ring length, the number of
// frames a spot stays lit. fleckform codes 1 for one pixel, 2 for a 2 x 2 square and 5 for a
// circle of radius 2.
TIntDef Teilchen(std::string_view name, int teilchenzahl, int proSchub, int takteJeSchub,
                 std::array<int, 7> bildzahl, std::array<int, 7> fleckform) {
    TIntDef e;
    e.Name = name;
    e.Typ = 1;
    e.Teilchenzahl = teilchenzahl;
    e.Intervall = 100;
    e.ProSchub = proSchub;
    e.TakteJeSchub = takteJeSchub;
    e.Bildzahl = bildzahl;
    e.Fleckform = fleckform;
    // Entries 0 and 1 stay 0 because at position 1 StufeEinrichten shows nothing for Typ 1 to 3.
    e.Helligkeit = FleckHelligkeit;
    return e;
}

// A hit in column i gets brightness min(1, Verteilung[i] * m + a), with a = (1 - gewicht) *
// grundhelligkeit[v] and m = gewicht * Anteil[v] * 1.15 / Norm. For Teilchen5000 at position 2, a
// = 0.78 * 0.3 = 0.234.
TIntDef Gedimmt(std::string_view name, int teilchenzahl, int proSchub, double gewicht,
                std::array<int, 7> bildzahl, std::array<double, 7> grundhelligkeit) {
    TIntDef e;
    e.Name = name;
    e.Typ = 2;
    e.Teilchenzahl = teilchenzahl;
    e.Intervall = 100;
    e.ProSchub = proSchub;
    e.Gewicht = gewicht;
    e.Bildzahl = bildzahl;
    e.Grundhelligkeit = grundhelligkeit;
    e.Anteil = GedimmtAnteil;
    return e;
}

// Columns whose colour components are all at most 15 (Schwelle) stay untouched. Every other pixel
// turns abdunklung times its colour with probability trefferwahrscheinlichkeit * 2^(-faktor *
// Verteilung[i]). For 100 Pikowatt at Verteilung 0.001 that is 0.98 * 2^-1.8, about 0.28.
TIntDef Rauschen(std::string_view name, std::string_view leistungText, std::string_view energieText,
                 double leistung, double trefferwahrscheinlichkeit, double abdunklung, int faktor,
                 std::array<double, 7> helligkeit) {
    TIntDef e;
    e.Name = name;
    e.Typ = 3;
    e.LeistungText = leistungText;
    e.EnergieText = energieText;
    e.Leistung = leistung;
    e.Trefferwahrscheinlichkeit = trefferwahrscheinlichkeit;
    e.Abdunklung = abdunklung;
    e.Basis = 2.0;
    e.Faktor = faktor;
    e.Schwelle = 15;
    e.Intervall = 100;
    e.Helligkeit = helligkeit;
    return e;
}

// No Intervall is set, because StufeEinrichten returns 100 itself for Typ 4 and above. Typ 5 draws
// at brightness 1 and reads no helligkeit.
TIntDef Glatt(std::string_view name, int typ, std::string_view leistungText,
              std::string_view energieText, double leistung, std::array<double, 7> helligkeit) {
    TIntDef e;
    e.Name = name;
    e.Typ = typ;
    e.LeistungText = leistungText;
    e.EnergieText = energieText;
    e.Leistung = leistung;
    // Typ 4 is drawn at position 1 too, so helligkeit[1] counts. 100 Mikrowatt has 0 there, which
    // gives a black screen, and 10 Milliwatt has 0.15.
    e.Helligkeit = helligkeit;
    return e;
}

} // namespace

// Index 0 is unused; arrays per amplification position start at index 1 (position 1), and
// index 0 of each is unused.
const std::array<TIntDef, StufeMax + 1> Intensitaeten{
    TIntDef{},
    Teilchen("Teilchen1", 1, 1, 7, {0, 0, 10, 10, 10, 10, 10}, {0, 0, 2, 2, 5, 5, 5}),
    Teilchen("Teilchen5", 5, 1, 2, {0, 0, 12, 12, 12, 12, 12}, {0, 0, 2, 2, 2, 5, 5}),
    Teilchen("Teilchen10", 10, 1, 1, {0, 0, 11, 11, 11, 11, 11}, {0, 0, 2, 2, 2, 2, 5}),
    Teilchen("Teilchen50", 50, 5, 1, {0, 0, 10, 10, 10, 10, 10}, {0, 0, 1, 1, 2, 2, 2}),
    Teilchen("Teilchen200", 200, 20, 1, {0, 0, 10, 10, 10, 10, 10}, {0, 0, 1, 1, 1, 1, 2}),
    Teilchen("Teilchen1000", 1000, 90, 1, {0, 0, 10, 10, 10, 10, 10}, {0, 0, 1, 1, 1, 1, 1}),
    Gedimmt("Teilchen5000", 5000, 270, 0.22, {0, 0, 10, 10, 10, 10, 10},
            {0, 0, 0.3, 0.47, 0.64, 0.8, 0.97}),
    Gedimmt("Teilchen20000", 20000, 810, 0.38, {0, 0, 10, 10, 10, 10, 12},
            {0, 0, 0.26, 0.43, 0.59, 0.76, 0.92}),
    Gedimmt("Teilchen100000", 100000, 2430, 0.55, {0, 0, 10, 10, 10, 10, 10},
            {0, 0, 0.22, 0.39, 0.55, 0.71, 0.87}),
    Gedimmt("Teilchen500000", 500000, 7280, 0.71, {0, 0, 10, 10, 10, 10, 10},
            {0, 0, 0.18, 0.34, 0.5, 0.66, 0.82}),
    Gedimmt("EinPikowatt", 3000000, 20800, 0.88, {0, 0, 10, 10, 10, 10, 10},
            {0, 0, 0.14, 0.29, 0.45, 0.61, 0.77}),
    Rauschen("100Pikowatt", QT_TRANSLATE_NOOP("Anzeigetexte", "100 Pikowatt"), "6.2*10^8", 1e-10,
             0.98, 0.45, 1800, {0, 0, 0.11, 0.27, 0.42, 0.58, 0.74}),
    Rauschen("10Nanowatt", QT_TRANSLATE_NOOP("Anzeigetexte", "10 Nanowatt"), "6.2*10^10", 1e-8,
             0.83, 0.62, 2250, {0, 0, 0.12, 0.29, 0.45, 0.62, 0.78}),
    Rauschen("EinMikrowatt", QT_TRANSLATE_NOOP("Anzeigetexte", "1 Mikrowatt"), "6.2*10^12", 1e-6,
             0.68, 0.8, 2700, {0, 0, 0.12, 0.3, 0.47, 0.65, 0.82}),
    Glatt("100Mikrowatt", 4, QT_TRANSLATE_NOOP("Anzeigetexte", "100 Mikrowatt"), "6.2*10^14", 1e-4,
          {0, 0, 0.14, 0.32, 0.5, 0.68, 0.86}),
    Glatt("10Milliwatt", 4, QT_TRANSLATE_NOOP("Anzeigetexte", "10 Milliwatt"), "6.2*10^16", 0.01,
          {0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9}),
    Glatt("EinWatt", 5, QT_TRANSLATE_NOOP("Anzeigetexte", "1 Watt"), "6.2*10^18", 1.0, {}),
};

} // namespace laser
