// Whole scenario files: the documented example byte for byte, round trips, defaults of
// missing keys, and damaged files (refused without touching the current scenario).

#include "AufzeichnendeFlaeche.h"
#include "engine/Simulation.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Reads a fixture from the TANK_TEST_DATA directory in binary mode, so the CRLF line ends reach
// the parser unchanged. A file that cannot be opened gives an empty string, and the first load
// assertion on it then fails.
std::string datei(const std::string& name) {
    std::ifstream ein(std::string(TANK_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Creates a T bound to the simulation and hands ownership to Hinzufuegen. The pointer it returns
// is cast back to T so the test can set the derived fields.
template <typename T> T* neu(TSimulation& s) {
    return static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

// The scenario state that a file carries, as text: equal texts mean equal scenarios.
std::string zustand(TSzenarioDatei& d) {
    return d.SpeichernInText();
}

// Puts stueck before position pos. pos may be at most text.size(); the random mutations below
// always pass a position inside the text.
std::string einfuegen(const std::string& text, std::size_t pos, const std::string& stueck) {
    return text.substr(0, pos) + stueck + text.substr(pos);
}

// Replaces only the first occurrence of alt. If alt is not found, the test fails and the text is
// returned unchanged, so a mistyped fault case cannot pass silently as a valid file.
std::string ersetze(std::string text, const std::string& alt, const std::string& neu_) {
    const auto pos = text.find(alt);
    EXPECT_NE(pos, std::string::npos) << alt;
    if (pos == std::string::npos) return text;
    return text.substr(0, pos) + neu_ + text.substr(pos + alt.size());
}

// Expected saved text up to the barrier count. Every key is followed by a space and every line
// ends in CRLF. Reals are printed from their single-precision values with a 15-digit mantissa and
// a four-digit exponent, so 0.97 appears as 9.70000028610229E-0001.
const char* const BEISPIEL_ANFANG =
    "[Ondrivalsen 1.0] 1 \r\n"
    "[Hauptformulardaten]\r\n"
    "[ExakteBerechnung] false \r\n"
    "\r\n"
    "\r\n"
    "[Simulationsparameter]\r\n"
    "[xmax] 80 [ymax] 80 [Daempfungsrand] 10 [Daempfungsfaktor]  9.70000028610229E-0001 "
    "[PunktErreger:][Anzahl] 1 [Wannenobjekt]\r\n"
    "[Art] 0 [enabled] true [visible] true [Horvert] 0 [ganzebreitelaenge] false [laenge] 0 "
    "[dicke] 0 [mausresponse] 2 [x1] 40 [x2] 40 [y1] 40 [y2] 40 \r\n"
    "[PunktErreger:]\r\n"
    "[frequenz]  1.80000007152557E-0001 [lambda] 10 [amplitude]  3.00000011920929E-0001 "
    "[vx]  0.00000000000000E+0000 [vy]  0.00000000000000E+0000 [phasenverschiebung] 0 \r\n"
    "\r\n"
    "[ParallelErreger:][Anzahl] 0 [BlendeGitter:][Anzahl] 0 ";

// The rest, from the layout, with the initial state of the 3D window and the
// superposition tab.
const char* const BEISPIEL_REST =
    "[GeraderSchnitt:][Anzahl] 0 [Verstaerkungszonen:][Anzahl] 0 "
    "[Beobachtungspunkte:][Anzahl] 0 [Anzeigeeigenschaften:]\r\n"
    "[anzahlkamerapositionen] 0 \r\n"
    "\r\n"
    "[RBBlau] true [RBAuslenkung] false [RBAmplitude] false [RBZNull] false "
    "[RBZAuslenkung] true [RBZAmplitude] false "
    "[Skalenfaktor Auslenkung]  1.00000000000000E+0000 "
    "[Skalenfaktor Amplitude]  1.00000000000000E+0000 [Box_ein] true \r\n"
    "\r\n"
    "[2D-Wellen]\r\n"
    "[dt]  1.00000001490116E-0001 [lambda1] 12 [lambda2] 12 [amplitude1] 10 [amplitude2] 10 "
    "[Richtung1] 1 [Richtung2] -1 [Form1] 0 [Form2] 0 [t]  0.00000000000000E+0000 "
    "[punkte] 48 [c] 5 [art] 0 [Transversal] true "
    "[Einfallende und refl. Welle zeigen] false \r\n"
    "\r\n";

// s is declared before d and is therefore built first, which d needs because it takes s by
// reference in the initializer. Neu and Zeichnen bring the simulation into its default scenario
// before each test.
struct Umgebung {
    Umgebung() : s(), d(s) {
        s.Neu();
        s.Zeichnen();
    }
    TSimulation s;
    TSzenarioDatei d;
};

} // namespace

// ---------------------------------------------------------------- the documented example

TEST(SzenarioDatei, BeispielMitEinemPunktErregerByteFuerByte) {
    Umgebung u;
    auto* p = neu<TPunktErreger>(u.s); // placed as the design window places it
    p->x1 = p->x2 = p->y1 = p->y2 = 40;
    p->lambda = 10;
    p->amplitude = 0.3f;
    // Aktualisieren derives frequenz from lambda: 1.8 / 10 = 0.18, the value written in the
    // example.
    p->Aktualisieren();
    // Saving must reproduce the documented example exactly, including the trailing spaces and the
    // empty CRLF lines.
    EXPECT_EQ(u.d.SpeichernInText(), std::string(BEISPIEL_ANFANG) + BEISPIEL_REST);

    // Speichern must write the same bytes that SpeichernInText returns; the file is read back raw
    // to check this.
    const std::string pfad = ::testing::TempDir() + "beispiel.oxq";
    ASSERT_TRUE(u.d.Speichern(pfad).ok());
    std::ifstream ein(pfad, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}),
              std::string(BEISPIEL_ANFANG) + BEISPIEL_REST);

    // A second, fresh environment loads the saved file. It must end up with exactly one exciter
    // and save the identical text again.
    Umgebung v;
    ASSERT_TRUE(v.d.Laden(pfad).ok());
    ASSERT_EQ(v.s.Erreger.size(), 1u);
    EXPECT_EQ(v.d.SpeichernInText(), std::string(BEISPIEL_ANFANG) + BEISPIEL_REST);
}

// ---------------------------------------------------------------- a full scenario

TEST(SzenarioDatei, AlleObjektartenLesen) {
    Umgebung u;
    // The fixture holds two point exciters, one parallel exciter, a barrier, a cut, an
    // amplification zone and an observation point, plus camera, display and wave-tab data.
    const auto e = u.d.LadenAusText(datei("alle_objekte.oxq"));
    ASSERT_TRUE(e.ok()) << e.meldung;
    TSimulation& s = u.s;
    EXPECT_EQ(s.xmax, 120);
    EXPECT_EQ(s.ymax, 90);
    EXPECT_EQ(s.Daempfungsrand, 15);
    EXPECT_EQ(s.Daempfungsfaktor, 0.75f);
    EXPECT_FALSE(s.exakt);
    ASSERT_EQ(s.Erreger.size(), 3u);
    auto* p = dynamic_cast<TPunktErreger*>(s.Erreger[0].get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x2, 30);
    EXPECT_EQ(p->vx, 0.5f);
    EXPECT_EQ(p->phasenverschiebung, 90);
    EXPECT_EQ(p->frequenz, 0.18f);
    auto* p2 = dynamic_cast<TPunktErreger*>(s.Erreger[1].get());
    ASSERT_NE(p2, nullptr);
    EXPECT_FALSE(p2->enabled);
    EXPECT_EQ(p2->frequenz, 0.15f); // 1.0 in the file, recomputed as 1.8 / 12
    EXPECT_EQ(p2->vy, -1.25f);
    EXPECT_EQ(p2->phasenverschiebung, -30);
    auto* q = dynamic_cast<TParallelErreger*>(s.Erreger[2].get());
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->ganzebreitelaenge);
    EXPECT_EQ(q->amplitude, 0.125f);
    ASSERT_EQ(s.Blenden.size(), 1u);
    EXPECT_EQ(s.Blenden[0]->Hindernisse.size(), 3u);
    EXPECT_EQ(s.Blenden[0]->Hindernisse[1], (TElementarHindernis{17, 0, 23, 2, 0}));
    // The grids are indexed by tank coordinate plus the file's damping border of 15. Point 40 + 17
    // falls inside the obstacle that spans 17..23 along the barrier, so propagation is zero there.
    // Point 40 + 15 lies in the gap before it, so it keeps the medium value 1.5.
    EXPECT_EQ(s.Ausbreitung[40 + 17 + 15][60 + 15], 0.0f);
    EXPECT_EQ(s.Ausbreitung[40 + 15 + 15][60 + 15], 1.5f); // in the slit
    ASSERT_EQ(s.Schnitte.size(), 1u);
    EXPECT_EQ(s.Schnitte[0]->Horvert, 1);
    EXPECT_FALSE(s.Schnitte[0]->visible);
    EXPECT_EQ(s.Schnitte[0]->Hoehe, 4.5f);
    EXPECT_TRUE(s.Schnitte[0]->Nulllinie);
    EXPECT_EQ(s.Schnitte[0]->laenge, 71);
    ASSERT_EQ(s.Verstaerkungszonen.size(), 1u);
    EXPECT_EQ(s.Verstaerkung[80 + 15][70 + 15], 2.5f);
    ASSERT_EQ(s.Beobachtungspunkte.size(), 1u);
    EXPECT_EQ(s.Beobachtungspunkte[0]->Hoehe, 0.625f);
    EXPECT_TRUE(s.Beobachtungspunkte[0]->Wellenverfolgen);
    EXPECT_EQ(s.Verstaerkung[30 + 15][45 + 15], 0.4f);

    // Camera, display and wave-tab settings are loaded into the file object's own standardAnzeige
    // and standardWellen, not into the simulation.
    const TAnzeigeDaten& a = u.d.standardAnzeige.daten;
    ASSERT_EQ(a.Kamerapositionen.size(), 2u);
    EXPECT_EQ(a.Kamerapositionen[0].name, "Kamerapos1");
    EXPECT_EQ(a.Kamerapositionen[0].cy, -5.0f);
    EXPECT_EQ(a.Kamerapositionen[0].cdz, -0.75f);
    EXPECT_EQ(a.Kamerapositionen[0].lz, 30.0f);
    EXPECT_EQ(a.Kamerapositionen[1].name, "Blick über [Spalt\\2");
    EXPECT_EQ(a.Kamerapositionen[1].ly, -2.0f);
    EXPECT_TRUE(a.RBAmplitude);
    EXPECT_FALSE(a.RBBlau);
    EXPECT_TRUE(a.RBZAmplitude);
    EXPECT_EQ(a.SkalenfaktorAuslenkung, 0.75f);
    EXPECT_EQ(a.SkalenfaktorAmplitude, 2.0f);
    EXPECT_FALSE(a.Box_ein);

    const TWellenDaten& w = u.d.standardWellen.daten;
    EXPECT_EQ(w.dt, 0.05f);
    EXPECT_EQ(w.lambda1, 20);
    EXPECT_EQ(w.lambda2, 30);
    EXPECT_EQ(w.amplitude1, 15);
    EXPECT_EQ(w.amplitude2, 25);
    EXPECT_EQ(w.Richtung1, -1);
    EXPECT_EQ(w.Richtung2, 1);
    EXPECT_EQ(w.Form1, 3);
    EXPECT_EQ(w.Form2, 8);
    EXPECT_EQ(w.t, 1.25f);
    EXPECT_EQ(w.punkte, 100);
    EXPECT_EQ(w.c, 7);
    EXPECT_EQ(w.art, 2);
    EXPECT_FALSE(w.Transversal);
    EXPECT_TRUE(w.EinfallendeUndReflWelleZeigen);
}

// After one load the saved text must be a fixed point: loading it again and saving gives the same
// bytes. Values normalised on load, such as the recomputed frequency of the second exciter,
// therefore appear in erst already normalised.
TEST(SzenarioDatei, RundreiseIstStabil) {
    Umgebung u;
    ASSERT_TRUE(u.d.LadenAusText(datei("alle_objekte.oxq")).ok());
    const std::string erst = u.d.SpeichernInText();
    Umgebung v;
    ASSERT_TRUE(v.d.LadenAusText(erst).ok());
    EXPECT_EQ(v.d.SpeichernInText(), erst);
    // The camera name with "[", "\" and "ü" survives in its escaped 8-bit form.
    EXPECT_NE(erst.find("[name][Blick \xfc"
                        "ber \\[Spalt\\\\2]"),
              std::string::npos);
}

// A "]" cannot stand unescaped inside a bracketed name. The round trip shows it comes back as ")"
// while the values after the name, such as cz = 3, are still read.
TEST(SzenarioDatei, KameranameMitEckigerKlammerZu) {
    Umgebung u;
    u.d.standardAnzeige.daten.Kamerapositionen.push_back({"a]b", 1, 2, 3});
    Umgebung v;
    ASSERT_TRUE(v.d.LadenAusText(u.d.SpeichernInText()).ok());
    ASSERT_EQ(v.d.standardAnzeige.daten.Kamerapositionen.size(), 1u);
    EXPECT_EQ(v.d.standardAnzeige.daten.Kamerapositionen[0].name, "a)b");
    EXPECT_EQ(v.d.standardAnzeige.daten.Kamerapositionen[0].cz, 3.0f);
}

// The exact-mode flag is written in the header section as "true" and restored on load.
TEST(SzenarioDatei, ExakteBerechnungRundreise) {
    Umgebung u;
    u.s.exakt = true;
    const std::string text = u.d.SpeichernInText();
    EXPECT_NE(text.find("[ExakteBerechnung] true \r\n"), std::string::npos);
    Umgebung v;
    ASSERT_TRUE(v.d.LadenAusText(text).ok());
    EXPECT_TRUE(v.s.exakt);
}

// ---------------------------------------------------------------- defaults of missing keys

TEST(SzenarioDatei, OhneExakteBerechnungGiltDasVorgabeszenario) {
    // The waiting section name makes every later keyed read return its default.
    Umgebung u;
    // exakt is set beforehand so the test proves the load resets it to the default false instead
    // of keeping the old value.
    u.s.exakt = true;
    const std::string text = ersetze(datei("alle_objekte.oxq"), "[ExakteBerechnung] false ", "");
    ASSERT_TRUE(u.d.LadenAusText(text).ok());
    EXPECT_FALSE(u.s.exakt);
    // These are the same defaults that the documented example writes: an 80 x 80 lattice, a border
    // of 10 and damping 0.97.
    EXPECT_EQ(u.s.xmax, 80);
    EXPECT_EQ(u.s.ymax, 80);
    EXPECT_EQ(u.s.Daempfungsrand, 10);
    EXPECT_EQ(u.s.Daempfungsfaktor, 0.97f);
    EXPECT_TRUE(u.s.Erreger.empty());
    EXPECT_TRUE(u.s.Blenden.empty());
    EXPECT_TRUE(u.s.Beobachtungspunkte.empty());
    EXPECT_TRUE(u.d.standardAnzeige.daten.Kamerapositionen.empty());
    EXPECT_TRUE(u.d.standardAnzeige.daten.Box_ein);
}

// An extra markiert key inside a cut record is skipped. The cut loads unselected, and the keys
// after it (Horvert, and y2 = 80) are still read correctly.
TEST(SzenarioDatei, MarkiertIstHarmlos) {
    Umgebung u;
    const std::string text =
        ersetze(datei("alle_objekte.oxq"), "[Art] 3 [enabled] true [visible] false [Horvert] 1 ",
                "[Art] 3 [enabled] true [visible] false [markiert] true [Horvert] 1 ");
    ASSERT_TRUE(u.d.LadenAusText(text).ok());
    ASSERT_EQ(u.s.Schnitte.size(), 1u);
    EXPECT_FALSE(u.s.Schnitte[0]->markiert);
    EXPECT_EQ(u.s.Schnitte[0]->Horvert, 1);
    EXPECT_EQ(u.s.Schnitte[0]->y2, 80);
}

// Saving writes frequenz as stored (0.5), but loading recomputes it from lambda: 1.8 / 10 = 0.18.
TEST(SzenarioDatei, GespeicherteFrequenzWirdNeuBerechnet) {
    Umgebung u;
    auto* p = neu<TPunktErreger>(u.s);
    p->x1 = p->x2 = p->y1 = p->y2 = 20;
    p->lambda = 10;
    p->frequenz = 0.5f; // not recomputed before saving
    const std::string text = u.d.SpeichernInText();
    EXPECT_NE(text.find("[frequenz]  5.00000000000000E-0001 "), std::string::npos);
    Umgebung v;
    ASSERT_TRUE(v.d.LadenAusText(text).ok());
    EXPECT_EQ(v.s.Erreger[0]->frequenz, 0.18f);
}

TEST(SzenarioDatei, ArtFolgtDemAbschnitt) {
    // A point-exciter record claiming Art 1 stays a point exciter and is saved in its own
    // section again.
    Umgebung u;
    const std::string text =
        ersetze(datei("alle_objekte.oxq"),
                "[Art] 0 [enabled] true [visible] true [Horvert] 0 [ganzebreitelaenge] false "
                "[laenge] 0 [dicke] 0 [mausresponse] 2 [x1] 30",
                "[Art] 1 [enabled] true [visible] true [Horvert] 0 [ganzebreitelaenge] false "
                "[laenge] 0 [dicke] 0 [mausresponse] 2 [x1] 30");
    ASSERT_TRUE(u.d.LadenAusText(text).ok());
    // The Art number in the record is overridden by the section the record stands in.
    EXPECT_EQ(u.s.Erreger[0]->Art, ArtPunktErreger);
    EXPECT_NE(dynamic_cast<TPunktErreger*>(u.s.Erreger[0].get()), nullptr);
}

// Coordinates of 300 and 350 lie far outside the 120 x 90 tank but are kept on load. Drawing and
// three steps must then run without crashing on them.
TEST(SzenarioDatei, ObjektAusserhalbDerWanneBleibtErhalten) {
    Umgebung u;
    const std::string text = ersetze(datei("alle_objekte.oxq"), "[x1] 60 [x2] 60 [y1] 80 [y2] 80",
                                     "[x1] 300 [x2] 300 [y1] 350 [y2] 350");
    ASSERT_TRUE(u.d.LadenAusText(text).ok());
    EXPECT_EQ(u.s.Beobachtungspunkte[0]->x1, 300);
    TAufzeichnendeFlaeche f(800, 600);
    u.s.setzeZeichenflaeche(&f);
    u.s.Zeichnen();
    for (int k = 0; k < 3; ++k)
        u.s.Schritt(true);
}

// ---------------------------------------------------------------- damaged files

struct TFehlerFall {
    const char* name;
    const char* alt;
    const char* neu;
    TDateiStatus erwartet;
};

class DefekteDatei : public ::testing::TestWithParam<TFehlerFall> {};

// Each case loads the full fixture and steps once, so time and displacement differ from their
// initial values, then loads the damaged copy. The refused load must report the expected status
// with a non-empty message. It must also leave the saved state, Zeit and one displacement sample
// exactly as they were.
TEST_P(DefekteDatei, WirdAbgelehntUndDasSzenarioBleibt) {
    const TFehlerFall f = GetParam();
    Umgebung u;
    ASSERT_TRUE(u.d.LadenAusText(datei("alle_objekte.oxq")).ok());
    u.s.Schritt(false);
    const std::string vorher = zustand(u.d);
    const float zeitVorher = u.s.Zeit;
    const float wertVorher = u.s.Auslenkung[u.s.aktuell][45][60];
    const std::string text = ersetze(datei("alle_objekte.oxq"), f.alt, f.neu);
    const TDateiErgebnis e = u.d.LadenAusText(text);
    EXPECT_EQ(e.status, f.erwartet) << e.meldung;
    EXPECT_FALSE(e.meldung.text().empty());
    EXPECT_EQ(zustand(u.d), vorher);
    EXPECT_EQ(u.s.Zeit, zeitVorher);
    EXPECT_EQ(u.s.Auslenkung[u.s.aktuell][45][60], wertVorher);
}

constexpr TDateiStatus FEHLER = TDateiStatus::Fehlerhaft;

// The cases cover lattice size and border limits, damping above 1, non-positive lambda or slit
// width, counts above the limits or beyond the file end, malformed or non-finite reals, a value
// missing at the very end, and a foreign or binary header. GitterMitRandZuGross: 380 + 2 x 15 =
// 410 exceeds the 400 (401 points) that 360 + 2 x 20 reaches in the exact-mode test below.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DefekteDatei,
    ::testing::Values(
        TFehlerFall{"GitterZuGross", "[xmax] 120 ", "[xmax] 500 ", FEHLER},
        TFehlerFall{"GitterMitRandZuGross", "[xmax] 120 [ymax] 90 [Daempfungsrand] 15",
                    "[xmax] 120 [ymax] 380 [Daempfungsrand] 15", FEHLER},
        TFehlerFall{"GitterNegativ", "[xmax] 120 ", "[xmax] -120 ", FEHLER},
        TFehlerFall{"RandNegativ", "[Daempfungsrand] 15", "[Daempfungsrand] -15", FEHLER},
        TFehlerFall{"GitterZuKlein", "[ymax] 90 ", "[ymax] 19 ", FEHLER},
        TFehlerFall{"ZahlZuGross", "[xmax] 120 ", "[xmax] 99999999999 ", FEHLER},
        // tank plus twice the border beyond the int range
        TFehlerFall{"GitterAmRandDesZahlbereichs", "[xmax] 120 ", "[xmax] 2147483647 ", FEHLER},
        TFehlerFall{"DaempfungUeberEins", "[Daempfungsfaktor]  7.50000000000000E-0001",
                    "[Daempfungsfaktor]  1.50000000000000E+0000", FEHLER},
        TFehlerFall{"LambdaNull", "[lambda] 12 ", "[lambda] 0 ", FEHLER},
        TFehlerFall{"LambdaNegativ", "[lambda] 5 ", "[lambda] -5 ", FEHLER},
        TFehlerFall{"KoordinateWeitAusserhalb", "[x1] 100 [x2] 100", "[x1] 100 [x2] 5000", FEHLER},
        TFehlerFall{"SpaltbreiteNegativ", "[spaltbreite] 4 ", "[spaltbreite] -4 ", FEHLER},
        TFehlerFall{"ZuVieleObjekte", "[ParallelErreger:][Anzahl] 1 ",
                    "[ParallelErreger:][Anzahl] 999999 ", FEHLER},
        // more records announced than the rest of the file can hold
        TFehlerFall{"ObjekteFehlen", "[Beobachtungspunkte:][Anzahl] 1 ",
                    "[Beobachtungspunkte:][Anzahl] 2000 ", FEHLER},
        TFehlerFall{"KeinGueltigerReal", "[faktor]  2.5", "[faktor]  2,5", FEHLER},
        TFehlerFall{"WertFehltAmEnde", "[Einfallende und refl. Welle zeigen] true \r\n\r\n",
                    "[Einfallende und refl. Welle zeigen]", FEHLER},
        TFehlerFall{
            "ZahlFehltAmEnde",
            "[art] 2 [Transversal] false [Einfallende und refl. Welle zeigen] true \r\n\r\n",
            "[art]", FEHLER},
        // "nan" and "inf" are refused, not skipped to the next key's value
        TFehlerFall{"AmplitudeNan", "[amplitude]  2.5", "[amplitude] nan [x]  2.5", FEHLER},
        TFehlerFall{"FaktorInf", "[faktor]  2.5", "[faktor] inf [x]  2.5", FEHLER},
        TFehlerFall{"LambdaNan", "[lambda] 12 ", "[lambda] NaN 12 ", FEHLER},
        TFehlerFall{"ZuVieleKamerapositionen", "[anzahlkamerapositionen] 2 ",
                    "[anzahlkamerapositionen] 101 ", FEHLER},
        TFehlerFall{"ZuVieleSchnitte", "[GeraderSchnitt:][Anzahl] 1 ",
                    "[GeraderSchnitt:][Anzahl] 101 ", FEHLER},
        TFehlerFall{"FremdeKennung", "[Ondrivalsen 1.0]", "[Ondrivalsen 2.0]",
                    TDateiStatus::KeinSzenario},
        TFehlerFall{"BinaerAmAnfang", "[Ondrivalsen 1.0]", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
                    TDateiStatus::KeinSzenario}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SzenarioDatei, NameMitEckigerKlammerZuImKameranamen) {
    // "\]" ends the name; the rest of the camera entry falls back to defaults and every
    // later keyed read too, but nothing breaks and the simulation part was complete.
    Umgebung u;
    const std::string text =
        ersetze(datei("alle_objekte.oxq"), "[name][Kamerapos1]", "[name][Kamera\\]pos1]");
    const TDateiErgebnis e = u.d.LadenAusText(text);
    ASSERT_TRUE(e.ok()) << e.meldung;
    EXPECT_EQ(u.s.xmax, 120);
    // The escaped "\]" ends the name after "Kamera]". Box_ein then falls back to its default true
    // even though the file sets it to false.
    EXPECT_EQ(u.d.standardAnzeige.daten.Kamerapositionen.at(0).name, "Kamera]");
    EXPECT_TRUE(u.d.standardAnzeige.daten.Box_ein);
}

TEST(SzenarioDatei, AbgeschnittenVorDemLetztenObjekt) {
    // Cut after the count: only line ends follow where two records should stand.
    const std::string voll = datei("alle_objekte.oxq");
    Umgebung u;
    const std::string vorher = zustand(u.d);
    // Cuts just before the first observation-point record and raises the count to 2. Two records
    // are announced, but only line ends and spaces follow.
    const std::string text =
        voll.substr(0, voll.find("[Wannenobjekt]", voll.find("[Beobachtungspunkte:]"))) +
        "\r\n\r\n  ";
    const TDateiErgebnis e = u.d.LadenAusText(
        ersetze(text, "[Beobachtungspunkte:][Anzahl] 1 ", "[Beobachtungspunkte:][Anzahl] 2 "));
    EXPECT_EQ(e.status, TDateiStatus::Fehlerhaft);
    EXPECT_EQ(zustand(u.d), vorher);
}

TEST(SzenarioDatei, AbgeschnittenMittenImNamen) {
    const std::string voll = datei("alle_objekte.oxq");
    Umgebung u;
    const std::string vorher = zustand(u.d);
    // Keeping five characters of "[2D-Wellen]" leaves "[2D-W", a section name without its closing
    // bracket. The message must call the file incomplete.
    const TDateiErgebnis e = u.d.LadenAusText(voll.substr(0, voll.find("[2D-Wellen]") + 5));
    EXPECT_EQ(e.status, TDateiStatus::Fehlerhaft);
    EXPECT_NE(e.meldung.text().find("unvollständig"), std::string::npos);
    EXPECT_EQ(zustand(u.d), vorher);
}

TEST(SzenarioDatei, HoechstensHundertKamerapositionen) {
    // A 1 KB file used to bring 10,000 camera positions (every one from defaults).
    Umgebung u;
    const std::string voll = datei("alle_objekte.oxq");
    // Exactly 100 camera positions load. With 10000 announced the load is refused, and the message
    // names the limit of 100.
    ASSERT_TRUE(u.d.LadenAusText(ersetze(voll, "[anzahlkamerapositionen] 2 ",
                                         "[anzahlkamerapositionen] 100 "))
                    .ok());
    EXPECT_EQ(u.d.standardAnzeige.daten.Kamerapositionen.size(), 100u);
    const TDateiErgebnis e = u.d.LadenAusText(
        ersetze(voll, "[anzahlkamerapositionen] 2 ", "[anzahlkamerapositionen] 10000 "));
    EXPECT_EQ(e.status, TDateiStatus::Fehlerhaft);
    EXPECT_NE(e.meldung.text().find("höchstens 100"), std::string::npos) << e.meldung;
}

namespace {
// A scenario on the given lattice with `punkte` point exciters and `parallele` parallel
// exciters, in exact mode or not, as file text.
std::string erregerSzenario(int groesse, int rand, int punkte, int parallele, bool exakt) {
    TSimulation s;
    TSzenarioDatei d(s);
    s.xmax = s.ymax = groesse;
    s.Daempfungsrand = rand;
    s.exakt = exakt;
    // Zuruecksetzen runs after the size and border are set, so the grids match the new lattice
    // before exciters are added.
    s.Zuruecksetzen();
    for (int k = 0; k < punkte; ++k) {
        auto* p = neu<TPunktErreger>(s);
        // k % (groesse + 1) wraps the column into 0..groesse, so any number of exciters stays on
        // the lattice.
        p->x1 = p->x2 = k % (groesse + 1);
        p->y1 = p->y2 = groesse / 2;
        p->lambda = 10;
        p->Aktualisieren();
    }
    for (int k = 0; k < parallele; ++k) {
        auto* p = neu<TParallelErreger>(s);
        // Parallel exciters span the full width 0..groesse, with their rows wrapped the same way.
        p->x1 = 0, p->x2 = groesse, p->y1 = p->y2 = k % (groesse + 1);
        p->lambda = 8;
        p->Aktualisieren();
    }
    return d.SpeichernInText();
}
} // namespace

TEST(SzenarioDatei, ExakteBerechnungNurMitBegrenzterErregerzahl) {
    struct TFall {
        int groesse, rand, punkte, parallele;
        bool exakt, geladen;
    };
    // Largest lattice: 401 x 401 points, at most 100 exciters in exact mode. 80 x 80 with a
    // border of 10: 101 x 101 points, so at most 16080100 / 10201 = 1576 (more than the
    // 2 x 100 that the lists hold); 260 x 260 with a border of 20: 301 x 301, at most 177.
    const TFall faelle[] = {
        {360, 20, 100, 0, true, true},    {360, 20, 60, 40, true, true},
        {360, 20, 100, 1, true, false},   {360, 20, 61, 40, true, false},
        {360, 20, 100, 100, false, true}, {80, 10, 100, 100, true, true},
        {260, 20, 100, 77, true, true},   {260, 20, 100, 78, true, false},
    };
    // Each case loads its generated text into a fresh environment. A refused load must name the
    // reason "zu langsam" and keep the default scenario; an accepted one must report a successful
    // step. For example, 260 + 2 x 20 gives 301 x 301 = 90601 points, and 16080100 / 90601 =
    // 177.48, so 177 exciters load and 178 do not.
    for (const TFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.groesse << "/" << f.rand << ": " << f.punkte << "+"
                                          << f.parallele << (f.exakt ? " exakt" : ""));
        Umgebung u;
        const std::string vorher = zustand(u.d);
        const TDateiErgebnis e =
            u.d.LadenAusText(erregerSzenario(f.groesse, f.rand, f.punkte, f.parallele, f.exakt));
        EXPECT_EQ(e.ok(), f.geladen) << e.meldung;
        if (f.geladen) {
            EXPECT_EQ(u.s.Erreger.size(), static_cast<std::size_t>(f.punkte + f.parallele));
            EXPECT_EQ(u.s.exakt, f.exakt);
            EXPECT_TRUE(u.s.Schritt(false));
        } else {
            EXPECT_NE(e.meldung.text().find("zu langsam"), std::string::npos) << e.meldung;
            EXPECT_EQ(zustand(u.d), vorher);
        }
    }
}

TEST(SzenarioDatei, HoechstensHundertObjekteJeArt) {
    Umgebung u;
    // A file with 100 point and 100 parallel exciters loads without exact mode.
    EXPECT_TRUE(u.d.LadenAusText(erregerSzenario(100, 10, 100, 100, false)).ok());
    // 101 point exciters are refused with a message naming the count, and the 200 exciters from
    // the previous load remain in place.
    const TDateiErgebnis e = u.d.LadenAusText(erregerSzenario(100, 10, 101, 0, false));
    EXPECT_EQ(e.status, TDateiStatus::Fehlerhaft);
    EXPECT_NE(e.meldung.text().find("101 Punkterreger; erlaubt sind höchstens 100"),
              std::string::npos)
        << e.meldung;
    EXPECT_EQ(u.s.Erreger.size(), 200u);
}

TEST(SzenarioDatei, KeineGewoehnlicheDateiWirdNichtGeoeffnet) {
    // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
    std::string ordner = ::testing::TempDir() + "szenario_XXXXXX";
    ASSERT_NE(::mkdtemp(ordner.data()), nullptr);
    const std::string link = ordner + "/null.oxq";
    // /dev/zero can be opened by name but never ends. Laden must refuse it as not a regular file
    // before reading anything.
    ASSERT_EQ(::symlink("/dev/zero", link.c_str()), 0);
    Umgebung u;
    const std::string vorher = zustand(u.d);
    const TDateiErgebnis e = u.d.Laden(link);
    EXPECT_EQ(e.status, TDateiStatus::NichtGeoeffnet);
    EXPECT_NE(e.meldung.text().find("keine gewöhnliche Datei"), std::string::npos) << e.meldung;
    EXPECT_EQ(zustand(u.d), vorher);
    std::filesystem::remove_all(ordner);
}

// A missing path or an empty name fails at opening. Empty text fails as not a scenario. Saving
// into a missing directory fails at opening. None of these may alter the scenario.
TEST(SzenarioDatei, DateiFehltOderIstLeer) {
    Umgebung u;
    const std::string vorher = zustand(u.d);
    EXPECT_EQ(u.d.Laden("/gibt/es/nicht.oxq").status, TDateiStatus::NichtGeoeffnet);
    EXPECT_EQ(u.d.Laden("").status, TDateiStatus::NichtGeoeffnet);
    EXPECT_EQ(u.d.LadenAusText("").status, TDateiStatus::KeinSzenario);
    EXPECT_EQ(u.d.Speichern("/gibt/es/nicht.oxq").status, TDateiStatus::NichtGeoeffnet);
    EXPECT_EQ(zustand(u.d), vorher);
}

TEST(SzenarioDatei, JedeAbgeschnitteneDatei) {
    // Every prefix of a valid file either loads (cut between tokens: the rest takes its
    // defaults) or is refused without changing the current scenario.
    const std::string voll = datei("alle_objekte.oxq");
    Umgebung u;
    // The full fixture is the reference state that every refused prefix must leave untouched.
    ASSERT_TRUE(u.d.LadenAusText(voll).ok());
    const std::string vorher = zustand(u.d);
    int geladen = 0, abgelehnt = 0;
    for (std::size_t n = 0; n <= voll.size(); ++n) {
        const TDateiErgebnis e = u.d.LadenAusText(voll.substr(0, n));
        if (e.ok()) {
            ++geladen;
            // A prefix that loaded replaced the scenario, so the full file is loaded again before
            // the next comparison.
            ASSERT_TRUE(u.d.LadenAusText(voll).ok());
        } else {
            ++abgelehnt;
            ASSERT_EQ(zustand(u.d), vorher) << "Länge " << n;
        }
    }
    // Most cut positions fall inside a token and must be refused. Only cuts between tokens in the
    // optional tail may load.
    EXPECT_GT(abgelehnt, 1000);
    EXPECT_GT(geladen, 10); // the end of the file is optional: cut in the last sections
}

TEST(SzenarioDatei, ZufaelligVeraenderteDateien) {
    // Mutated copies of a valid file: flipped bytes, cut and doubled pieces, digits
    // blown up, inserted brackets. None may crash or hang; a refused file leaves the
    // scenario as it was; an accepted one can be drawn and stepped.
    const std::string voll = datei("alle_objekte.oxq");
    // A fixed seed makes every mutated file, and so any failure, reproducible.
    std::mt19937 zufall(20240611);
    // Uniform in 0..k-1. k must be positive; the inner loop stops once the text is empty.
    auto zahl = [&](std::size_t k) {
        return std::uniform_int_distribution<std::size_t>(0, k - 1)(zufall);
    };
    TAufzeichnendeFlaeche f(700, 500);
    Umgebung u;
    u.s.setzeZeichenflaeche(&f);
    // A seeded random source gives the simulation's steps a repeatable course.
    u.s.setzeZufall(std::make_unique<TStandardZufall>(7));
    ASSERT_TRUE(u.d.LadenAusText(voll).ok());
    std::string vorher = zustand(u.d);
    int geladen = 0;
    for (int runde = 0; runde < 1200; ++runde) {
        std::string t = voll;
        // One to four mutations per round.
        const int aenderungen = 1 + static_cast<int>(zahl(4));
        for (int a = 0; a < aenderungen && !t.empty(); ++a) {
            const std::size_t pos = zahl(t.size());
            switch (zahl(7)) {
            case 0:
                t[pos] = static_cast<char>(zahl(256));
                break;
            case 1:
                t.erase(pos, zahl(40));
                break;
            case 2:
                // Copies up to 60 characters from a random place in the text to another place.
                t = einfuegen(t, pos, t.substr(zahl(t.size()), zahl(60)));
                break;
            case 3:
                // Inserts a run of 1 to 12 copies of one digit, which can push numbers past their
                // range.
                t = einfuegen(t, pos, std::string(1 + zahl(12), static_cast<char>('0' + zahl(10))));
                break;
            case 4:
                t = einfuegen(t, pos, zahl(2) ? "[" : "]");
                break;
            case 5:
                t = einfuegen(t, pos, zahl(2) ? "-" : "\\");
                break;
            default:
                // Truncates the text at pos.
                t.resize(pos);
                break;
            }
        }
        const TDateiErgebnis e = u.d.LadenAusText(t);
        if (!e.ok()) {
            // A refused load must leave the last accepted scenario unchanged.
            ASSERT_EQ(zustand(u.d), vorher) << "Runde " << runde;
            continue;
        }
        ++geladen;
        // An accepted file is drawn and stepped in both modes, with the amplification grid rebuilt
        // in between. exakt is toggled back, so the state saved next matches what was loaded.
        u.s.Zeichnen();
        u.s.Schritt(true);
        u.s.exakt = !u.s.exakt;
        u.s.VerstaerkungEintragen();
        u.s.Schritt(true);
        u.s.exakt = !u.s.exakt;
        // The accepted load replaced the scenario, so it becomes the reference for the next
        // refusal.
        vorher = zustand(u.d);
    }
    EXPECT_GT(geladen, 50);
}
