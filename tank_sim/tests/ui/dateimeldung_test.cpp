// The messages about scenario files that cannot be opened, read or written, as the design
// window shows them. Under German each is the file layer's own text, character for character;
// under English it is the same message in English, with the file's values (name, number, key)
// in it and no German word left. The damaged files are the model tests' scenario with one
// value changed, cut short, or places in the file system that are no scenario.
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"
#include "gemeinsam/Sprachwahl.h"
#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "ui/Dateimeldung.h"

#include "Testanwendung.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace {

std::string Beispieldatei() {
    std::ifstream f(std::string(TANK_TEST_DATA) + "/alle_objekte.oxq", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The model tests' scenario with `alt` replaced by `neu` (the first time it occurs), read.
TMeldungstext Geaendert(const std::string& alt, const std::string& neu) {
    std::string text = Beispieldatei();
    const std::size_t stelle = text.find(alt);
    if (stelle == std::string::npos) return TMeldungstext::Wert("<" + alt + " fehlt>");
    text.replace(stelle, alt.size(), neu);
    TSimulation s;
    TSzenarioDatei d(s);
    return d.LadenAusText(std::move(text)).meldung;
}

// Cut off just after the first occurrence of `bis`.
TMeldungstext Abgeschnitten(const std::string& bis) {
    const std::string text = Beispieldatei();
    TSimulation s;
    TSzenarioDatei d(s);
    return d.LadenAusText(text.substr(0, text.find(bis) + bis.size())).meldung;
}

// Two observation points announced, the file ends where the first record should stand.
TMeldungstext VorDemLetztenObjektAbgeschnitten() {
    std::string text = Beispieldatei();
    text = text.substr(0, text.find("[Wannenobjekt]", text.find("[Beobachtungspunkte:]")));
    const std::string anzahl = "[Anzahl] 1 ";
    text.replace(text.rfind(anzahl), anzahl.size(), "[Anzahl] 2 ");
    TSimulation s;
    TSzenarioDatei d(s);
    return d.LadenAusText(text + "\r\n\r\n  ").meldung;
}

QTemporaryDir& Ordner() {
    static QTemporaryDir ordner;
    return ordner;
}
std::string ImOrdner(const char* name) {
    return QFile::encodeName(Ordner().filePath(QString::fromUtf8(name))).toStdString();
}
TMeldungstext Geladen(const std::string& pfad) {
    TSimulation s;
    TSzenarioDatei d(s);
    return d.Laden(pfad).meldung;
}
TMeldungstext Gespeichert(const std::string& pfad) {
    TSimulation s;
    TSzenarioDatei d(s);
    return d.Speichern(pfad).meldung;
}

// Exact calculation on the largest lattice with one exciter more than it can compute (100 point
// exciters and one parallel exciter; each list may hold 100).
TMeldungstext ZuVieleErregerExakt() {
    TSimulation s;
    TSzenarioDatei d(s);
    s.xmax = s.ymax = 360;
    s.Daempfungsrand = 20;
    s.exakt = true;
    s.Zuruecksetzen();
    for (int k = 0; k < 100; ++k) {
        auto* p = static_cast<TPunktErreger*>(s.Hinzufuegen(std::make_unique<TPunktErreger>(&s)));
        p->x1 = p->x2 = k;
        p->y1 = p->y2 = 180;
        p->lambda = 10;
        p->Aktualisieren();
    }
    auto* p = static_cast<TParallelErreger*>(s.Hinzufuegen(std::make_unique<TParallelErreger>(&s)));
    p->x1 = 0, p->x2 = 360, p->y1 = p->y2 = 10;
    p->lambda = 8;
    p->Aktualisieren();
    const std::string text = d.SpeichernInText();
    TSimulation s2;
    TSzenarioDatei d2(s2);
    return d2.LadenAusText(text).meldung;
}

struct TFall {
    const char* name;
    TMeldungstext (*meldung)();
    const char* deutsch;  // part of the German message
    const char* englisch; // part of the English message
    const char* wert;     // a value that stands in both languages
};

void PrintTo(const TFall& f, std::ostream* os) {
    *os << f.name;
}

// The bare values of a message (file names, words and numbers from the file), nested ones too.
void WerteSammeln(const TMeldungstext& m, QStringList& werte) {
    if (m.muster() == nullptr) werte << QString::fromStdString(m.wert());
    for (const TMeldungstext& w : m.werte())
        WerteSammeln(w, werte);
}

const TFall FAELLE[] = {
    {"GibtEsNicht", [] { return Geladen(ImOrdner("fehlt%2.oxq")); }, "gibt es nicht",
     "does not exist", "fehlt%2.oxq"},
    {"Ordner",
     [] {
         QDir(Ordner().path()).mkdir(QStringLiteral("ordner.oxq"));
         return Geladen(ImOrdner("ordner.oxq"));
     },
     "keine gewöhnliche Datei", "not a regular file", "ordner.oxq"},
    {"ZuGross",
     [] {
         QFile f(Ordner().filePath(QStringLiteral("gross.oxq")));
         if (f.open(QIODevice::WriteOnly)) f.resize(TLoadSave::MAXDATEIGROESSE + 1);
         f.close();
         return Geladen(ImOrdner("gross.oxq"));
     },
     "viel zu groß", "far too large", "gross.oxq"},
    // The running user may read everything (root); the text of the refusal all the same.
    {"NichtLesbar",
     [] { return TLoadSave::Meldung(TLoadSave::TEinlesen::NichtLesbar, "geheim.oxq"); },
     "Leserechte", "permission", "geheim.oxq"},
    {"Lesefehler",
     [] { return TLoadSave::Meldung(TLoadSave::TEinlesen::Lesefehler, "kaputt.oxq"); },
     "nicht gelesen", "could not be read", "kaputt.oxq"},
    {"KeinSzenario", [] { return Geaendert("[Ondrivalsen 1.0]", "Hallo Welt"); },
     "keine Ondrivalsen-Szenariodatei", "not an Ondrivalsen scenario file", nullptr},
    {"GitterZuGross", [] { return Geaendert("[xmax] 120 ", "[xmax] 500 "); },
     "Gitter der Datei (500 x 90 Punkte, Dämpfungsrand 15)", "lattice", "500"},
    {"ViskositaetUeberEins",
     [] {
         return Geaendert("[Daempfungsfaktor]  7.50000000000000E-0001",
                          "[Daempfungsfaktor]  1.50000000000000E+0000");
     },
     "Viskosität", "viscosity", nullptr},
    {"WellenlaengeNegativ", [] { return Geaendert("[lambda] 5 ", "[lambda] -5 "); },
     "Wellenlänge -5", "wavelength", "-5"},
    {"KoordinateAusserhalb", [] { return Geaendert("[x1] 100 [x2] 100", "[x1] 100 [x2] 5000"); },
     "Der Wert 5000 von \"x2\"", "value", "5000"},
    {"RealZuGross",
     [] { return Geaendert("[faktor]  2.50000000000000E+0000", "[faktor]  1.0E+0039"); },
     "Der Wert von \"faktor\" ist zu groß", "too large", "faktor"},
    {"KeineZahl", [] { return Geaendert("[faktor]  2.5", "[faktor]  2,5"); }, "keine gültige Zahl",
     "not a valid number", "2,50000000000000E+0000"},
    {"NanIstKeineZahl", [] { return Geaendert("[amplitude]  2.5", "[amplitude] nan [x]  2.5"); },
     "\"nan\" ist keine gültige Zahl", "not a valid number", "nan"},
    // The file is written in Windows-1252; a word from it is shown in the window's letters.
    {"NanWortMitUmlaut",
     [] { return Geaendert("[amplitude]  2.5", "[amplitude] nan\xf6 [x]  2.5"); },
     "\"nanö\" ist keine gültige Zahl", "not a valid number", "nanö"},
    {"KeineGanzeZahl", [] { return Geaendert("[xmax] 120 ", "[xmax] 99999999999 "); },
     "keine gültige ganze Zahl", "integer", "99999999999"},
    {"WertFehltAmEnde", [] { return Abgeschnitten("[Einfallende und refl. Welle zeigen]"); },
     "Unerwartetes Dateiende", "end of file", nullptr},
    {"MittenImNamen", [] { return Abgeschnitten("[Anzeigeeig"); }, "mitten in einem Namen",
     "middle of a name", nullptr},
    {"VorDemLetztenObjekt", VorDemLetztenObjektAbgeschnitten, "vor dem letzten Objekt",
     "last object", nullptr},
    {"ZuVielePunkterreger",
     [] { return Geaendert("[PunktErreger:][Anzahl] 2 ", "[PunktErreger:][Anzahl] 101 "); },
     "Die Datei nennt 101 Punkterreger; erlaubt sind höchstens 100.", "point sources", "101"},
    {"ZuVieleParallelerreger",
     [] { return Geaendert("[ParallelErreger:][Anzahl] 1 ", "[ParallelErreger:][Anzahl] 102 "); },
     "102 Parallelerreger", "line sources", "102"},
    {"ZuVieleBlenden",
     [] { return Geaendert("[BlendeGitter:][Anzahl] 1 ", "[BlendeGitter:][Anzahl] 103 "); },
     "103 Blenden/Gitter", "barriers/gratings", "103"},
    {"ZuVieleSchnitte",
     [] { return Geaendert("[GeraderSchnitt:][Anzahl] 1 ", "[GeraderSchnitt:][Anzahl] 104 "); },
     "104 gerade Schnitte", "straight cuts", "104"},
    {"ZuVieleVerstaerkungszonen",
     [] {
         return Geaendert("[Verstaerkungszonen:][Anzahl] 1 ", "[Verstaerkungszonen:][Anzahl] 105 ");
     },
     "105 Verstärkungszonen", "amplification zones", "105"},
    {"ZuVieleBeobachtungspunkte",
     [] {
         return Geaendert("[Beobachtungspunkte:][Anzahl] 1 ", "[Beobachtungspunkte:][Anzahl] 106 ");
     },
     "106 Beobachtungspunkte", "observation points", "106"},
    {"ZuVieleKamerapositionen",
     [] { return Geaendert("[anzahlkamerapositionen] 2 ", "[anzahlkamerapositionen] 107 "); },
     "107 Kamerapositionen", "camera positions", "107"},
    {"ExaktZuLangsam", ZuVieleErregerExakt, "mit 101 Erregern wäre auf diesem Gitter zu langsam",
     "exact calculation", "101"},
    {"NichtAnzulegen", [] { return Gespeichert(ImOrdner("nichtda/x.oxq")); },
     "kann nicht angelegt werden", "cannot be created", "x.oxq"},
    {"SchreibfehlerGeraetVoll", [] { return Gespeichert("/dev/full"); }, "Beim Schreiben",
     "while writing", "/dev/full"},
};

class DateimeldungTest : public ::testing::TestWithParam<TFall> {
protected:
    void SetUp() override {
        AppSicherstellen();
        ASSERT_TRUE(Ordner().isValid());
    }
    void TearDown() override {
        // The other tests of this program run in German.
        Sprache_einstellen(Sprache::Deutsch, QStringLiteral("tank_sim"));
    }
};

TEST_P(DateimeldungTest, DeutschWieDieDateischichtEnglischOhneDeutsch) {
    const TFall& f = GetParam();
    const TMeldungstext meldung = f.meldung();
    const QString modell = QString::fromStdString(meldung.text());
    ASSERT_FALSE(meldung.leer());
    ASSERT_NE(meldung.muster(), nullptr) << modell.toStdString();

    ASSERT_TRUE(Sprache_einstellen(Sprache::Deutsch, QStringLiteral("tank_sim")));
    const QString deutsch = Dateimeldung(meldung);
    EXPECT_EQ(deutsch, modell);
    EXPECT_TRUE(deutsch.contains(QString::fromUtf8(f.deutsch))) << deutsch.toStdString();

    ASSERT_TRUE(Sprache_einstellen(Sprache::Englisch, QStringLiteral("tank_sim")))
        << "the English catalogue of tank_sim is missing";
    const QString englisch = Dateimeldung(meldung);
    EXPECT_TRUE(englisch.contains(QString::fromUtf8(f.englisch))) << englisch.toStdString();
    if (f.wert) {
        EXPECT_TRUE(englisch.contains(QString::fromUtf8(f.wert))) << englisch.toStdString();
    }
    // Without the file's own values no German and no unfilled place may be left.
    QStringList werte;
    WerteSammeln(meldung, werte);
    QString ohneWerte = englisch;
    for (const QString& w : werte)
        ohneWerte.remove(w);
    EXPECT_FALSE(ohneWerte.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
        << englisch.toStdString();
    QLabel anzeige(ohneWerte);
    EXPECT_EQ(Deutsche_Texte(&anzeige, {QStringLiteral("Ondrivalsen")}), QStringList())
        << englisch.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dateien, DateimeldungTest, ::testing::ValuesIn(FAELLE),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
