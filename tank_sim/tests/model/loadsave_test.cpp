// Token format of scenario files: writing, reading, look-ahead, and damaged input.

#include "files/LoadSave.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string geschrieben(void (*f)(TLoadSave&)) {
    TLoadSave w;
    w.OeffnenSchreibenInText();
    f(w);
    return w.Geschrieben();
}

TLoadSave leser(const std::string& text) {
    TLoadSave r;
    r.OeffnenLesenAusText(text);
    return r;
}

} // namespace

// ---------------------------------------------------------------- writing

namespace {
// Switches the C library's numbers to a language with the decimal comma, as the windows do
// on a German desktop (Qt takes the numeric locale from the environment). Where no such
// locale is installed one is built into a temporary folder. False if neither works.
bool KommaLocaleSetzen() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "de_AT.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return true;
    const std::string ordner = (std::filesystem::temp_directory_path() / "tank_locale").string();
    ::setenv("LOCPATH", ordner.c_str(), 1);
    bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!ok) {
        // Built once; later runs find it there.
        std::error_code f;
        std::filesystem::create_directories(ordner, f);
        const std::string befehl =
            "localedef -i de_DE -f UTF-8 " + ordner + "/de_DE.UTF-8 >/dev/null 2>&1";
        ok = std::system(befehl.c_str()) == 0 &&
             std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ::unsetenv("LOCPATH");
    return ok;
}
} // namespace

struct TRealFall {
    double wert;
    const char* text;
};

class RealFormat : public ::testing::TestWithParam<TRealFall> {};

TEST_P(RealFormat, DreiundzwanzigZeichen) {
    const TRealFall f = GetParam();
    EXPECT_EQ(TLoadSave::RealText(f.wert), f.text);
    EXPECT_EQ(std::string(f.text).size(), 23u);
}

// The file keeps its "." when the program runs in a language that writes numbers with a
// decimal comma.
TEST_P(RealFormat, PunktAuchUnterDeutscherSprache) {
    // The locale sources come with the set-up's package "locales".
    ASSERT_TRUE(KommaLocaleSetzen()) << "no locale with a decimal comma could be made";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const TRealFall f = GetParam();
    const std::string text = TLoadSave::RealText(f.wert);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, f.text);
}

// Single-precision values are widened before formatting: 0.97f is 0.97000002861022949...
INSTANTIATE_TEST_SUITE_P(
    Werte, RealFormat,
    ::testing::Values(
        TRealFall{0.97f, " 9.70000028610229E-0001"}, TRealFall{0.18f, " 1.80000007152557E-0001"},
        TRealFall{0.3f, " 3.00000011920929E-0001"}, TRealFall{0.0, " 0.00000000000000E+0000"},
        TRealFall{-2.5, "-2.50000000000000E+0000"}, TRealFall{1234.5, " 1.23450000000000E+0003"},
        TRealFall{1e-300, " 1.00000000000000E-0300"}, TRealFall{1e100, " 1.00000000000000E+0100"},
        // not representable for the reader: written as 0
        TRealFall{std::numeric_limits<double>::infinity(), " 0.00000000000000E+0000"}));

TEST(LoadSaveSchreiben, TokenFormen) {
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.NameSchreiben("a[b\\c"); }), "[a\\[b\\\\c]");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.IntWertSchreiben("x1", -5); }), "[x1] -5 ");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.BoolWertSchreiben("b", true); }), "[b] true ");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.BoolWertSchreiben("b", false); }), "[b] false ");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.RealWertSchreiben("f", 0.97f); }),
              "[f]  9.70000028610229E-0001 ");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.TextWertSchreiben("name", "Kamerapos1"); }),
              "[name][Kamerapos1]");
    EXPECT_EQ(geschrieben([](TLoadSave& w) {
                  w.ZahlSchreiben(1);
                  w.Zeilenende();
              }),
              " 1 \r\n");
}

TEST(LoadSaveSchreiben, EckigeKlammerZuWirdRundeKlammer) {
    // A "]" ends a name for the reader whether escaped or not; it is written as ")".
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.NameSchreiben("x]y"); }), "[x)y]");
}

TEST(LoadSaveSchreiben, Windows1252) {
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.NameSchreiben("Intensität"); }), "[Intensit\xe4t]");
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.NameSchreiben("Größe €"); }), "[Gr\xf6\xdf"
                                                                             "e \x80]");
    // Not in the code page: replaced, the rest stays readable.
    EXPECT_EQ(geschrieben([](TLoadSave& w) { w.NameSchreiben("λ=5"); }), "[?=5]");
}

// ---------------------------------------------------------------- reading tokens

TEST(LoadSaveLesen, NameLesen) {
    TLoadSave r = leser("  \r\n[abc]x[a\\[b][a\\\\b][a\\]b][Intensit\xe4t] \r\n");
    EXPECT_EQ(r.NameLesen(), "abc");
    EXPECT_EQ(r.NameLesen(), ""); // "x" is consumed
    EXPECT_EQ(r.NameLesen(), "a[b");
    EXPECT_EQ(r.NameLesen(), "a\\b");
    EXPECT_EQ(r.NameLesen(), "a]"); // an escaped "]" ends the name
    EXPECT_EQ(r.NameLesen(), "");   // "b"
    EXPECT_EQ(r.NameLesen(), "");   // "]"
    EXPECT_FALSE(r.AmEnde());
    EXPECT_EQ(r.NameLesen(), "Intensität");
    EXPECT_TRUE(r.AmEnde());
    EXPECT_EQ(r.NameLesen(), "");
}

TEST(LoadSaveLesen, AbgebrochenerNameIstFehler) {
    TLoadSave r = leser("[abc");
    EXPECT_THROW(r.NameLesen(), ELadeFehler);
    TLoadSave r2 = leser("[abc\\");
    EXPECT_THROW(r2.NameLesen(), ELadeFehler);
}

TEST(LoadSaveLesen, ZahlLesen) {
    TLoadSave r = leser(" 42 -17 abc12x5 ");
    EXPECT_EQ(r.ZahlLesen(), 42);
    EXPECT_EQ(r.ZahlLesen(), -17);
    EXPECT_EQ(r.ZahlLesen(), 12); // "x" is consumed with the number
    EXPECT_EQ(r.ZahlLesen(), 5);
    EXPECT_THROW(r.ZahlLesen(), ELadeFehler); // nothing left: no endless skipping
}

TEST(LoadSaveLesen, ZahlFehler) {
    for (const char* text : {" - ", " --5 ", " 99999999999 ", ""}) {
        TLoadSave r = leser(text);
        EXPECT_THROW(r.ZahlLesen(), ELadeFehler) << text;
    }
}

TEST(LoadSaveLesen, RealLesen) {
    TLoadSave r = leser("  9.70000028610229E-0001 +1.5 -2.50000000000000E+0000\r7");
    EXPECT_EQ(static_cast<float>(r.RealLesen()), 0.97f);
    EXPECT_EQ(r.RealLesen(), 1.5);
    EXPECT_EQ(r.RealLesen(), -2.5);
    EXPECT_EQ(r.RealLesen(), 7.0); // ends at the end of the file
}

TEST(LoadSaveLesen, RealFehler) {
    // A comma is no decimal mark in the file, whatever the locale.
    for (const char* text : {" 1,5 ", " -inf ", " 1e999 ", " 1.5abc ", "   "}) {
        TLoadSave r = leser(text);
        EXPECT_THROW(r.RealLesen(), ELadeFehler) << text;
    }
}

TEST(LoadSaveLesen, NanUndInfSindKeineZahlen) {
    // The readers skip what is no number; these words used to be skipped too, and the
    // value of the next key was taken instead.
    for (const char* text : {" nan 5 ", " NaN 5 ", " inf 5 ", " INF 5 ", " +inf 5 ", " Infinity 5 ",
                             "\r\nnan\r\n 5 "}) {
        TLoadSave r = leser(text);
        EXPECT_THROW(r.RealLesen(), ELadeFehler) << text;
        TLoadSave r2 = leser(text);
        EXPECT_THROW(r2.ZahlLesen(), ELadeFehler) << text;
    }
    TLoadSave r = leser("[amplitude] nan [vx]  1.00000000000000E+0000 ");
    try {
        r.RealWertLesen("amplitude", 0.3f);
        ADD_FAILURE() << "nan angenommen";
    } catch (const ELadeFehler& e) {
        EXPECT_STREQ(e.what(), "\"nan\" ist keine gültige Zahl.");
    }
    // Other letters are still passed over, as before.
    TLoadSave r3 = leser(" an 7 in 8 ");
    EXPECT_EQ(r3.ZahlLesen(), 7);
    EXPECT_EQ(r3.RealLesen(), 8.0);
}

TEST(LoadSaveLesen, BoolLesen) {
    TLoadSave r = leser(" true  false  True xyz");
    EXPECT_TRUE(r.BoolLesen());
    EXPECT_FALSE(r.BoolLesen());
    EXPECT_FALSE(r.BoolLesen()); // "T" is skipped, "rue" is not "true"
    EXPECT_FALSE(r.BoolLesen());
    EXPECT_THROW(r.BoolLesen(), ELadeFehler);
}

// ---------------------------------------------------------------- keyed reads

TEST(LoadSaveLesen, VorausschauUmEinenNamen) {
    TLoadSave r = leser("[a] 1 [b] 2 [c]  5.00000000000000E-0001 [d] true [e][Text]");
    EXPECT_EQ(r.IntWertLesen("b", 7), 7); // "a" is next: default, "a" stays waiting
    EXPECT_EQ(r.wartenderName(), "a");
    EXPECT_EQ(r.IntWertLesen("a", 0), 1);
    EXPECT_EQ(r.wartenderName(), "");
    EXPECT_EQ(r.IntWertLesen("b", 0), 2);
    EXPECT_EQ(r.RealWertLesen("c", 0.0), 0.5);
    EXPECT_FALSE(r.Erwarte("x"));
    EXPECT_TRUE(r.BoolWertLesen("d", false));
    EXPECT_EQ(r.TextWertLesen("e", "vorgabe"), "Text");
    EXPECT_EQ(r.TextWertLesen("f", "vorgabe"), "vorgabe");
}

TEST(LoadSaveLesen, GrossKleinschreibungZaehlt) {
    TLoadSave r = leser("[XMax] 50 ");
    EXPECT_EQ(r.IntWertLesen("xmax", 80), 80);
}

TEST(LoadSaveLesen, NameLesenUebergehtWartendenNamen) {
    TLoadSave r = leser("[a] 1 [b] 2 ");
    EXPECT_EQ(r.IntWertLesen("z", 0), 0); // "a" waits
    EXPECT_EQ(r.NameLesen(), "");         // reads on in the file: " " skipped, "1" consumed
    // The waiting name is still served; its value is now the next number in the file.
    EXPECT_EQ(r.IntWertLesen("a", 9), 2);
}

TEST(LoadSaveLesen, WertFehltAmDateiende) {
    for (const char* text : {"[x]", "[x] ", "[x]\r\n"}) {
        TLoadSave r = leser(text);
        EXPECT_THROW(r.IntWertLesen("x", 3), ELadeFehler) << text;
        TLoadSave r2 = leser(text);
        EXPECT_THROW(r2.RealWertLesen("x", 3.0), ELadeFehler);
        TLoadSave r3 = leser(text);
        EXPECT_THROW(r3.BoolWertLesen("x", true), ELadeFehler);
    }
}

TEST(LoadSaveLesen, FloatUeberlaufIstFehler) {
    TLoadSave r = leser("[x]  1.00000000000000E+0100 ");
    EXPECT_THROW(r.RealWertLesen("x", 1.0f), ELadeFehler);
}

// ---------------------------------------------------------------- single precision

TEST(LoadSaveReal, JedesFloatKommtBitgleichZurueck) {
    std::mt19937 zufall(12345);
    std::vector<float> werte = {0.0f,
                                -0.0f,
                                0.97f,
                                0.1f,
                                1.0f / 3.0f,
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::min(),
                                std::numeric_limits<float>::denorm_min(),
                                16777217.0f};
    while (werte.size() < 20000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(zufall()));
        if (std::isfinite(f)) werte.push_back(f);
    }
    TLoadSave w;
    w.OeffnenSchreibenInText();
    for (float f : werte)
        w.RealWertSchreiben("v", f);
    TLoadSave r = leser(w.Geschrieben());
    for (float f : werte) {
        const float zurueck = r.RealWertLesen("v", 12345.0f);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(zurueck), std::bit_cast<std::uint32_t>(f)) << f;
    }
}

// ---------------------------------------------------------------- files

namespace {

// A folder of its own under the test temp folder, removed with everything in it.
struct TOrdner {
    TOrdner() {
        std::string vorlage = ::testing::TempDir() + "loadsave_XXXXXX";
        if (::mkdtemp(vorlage.data())) pfad = vorlage;
    }
    ~TOrdner() {
        std::error_code f;
        if (!pfad.empty()) std::filesystem::remove_all(pfad, f);
    }
    std::string operator/(const char* name) const { return pfad + "/" + name; }
    std::string pfad;
};

using TEinlesen = TLoadSave::TEinlesen;

struct TArtFall {
    const char* name;
    TEinlesen erwartet;
    // Makes the entry `ziel` in the folder; false if that was not possible.
    bool (*anlegen)(const TOrdner& o, const std::string& ziel);
};

bool pipe(const TOrdner&, const std::string& ziel) {
    return ::mkfifo(ziel.c_str(), 0600) == 0;
}
bool linkAufPipe(const TOrdner& o, const std::string& ziel) {
    return ::mkfifo((o / "pipe").c_str(), 0600) == 0 &&
           ::symlink((o / "pipe").c_str(), ziel.c_str()) == 0;
}
bool linkAufNullgeraet(const TOrdner&, const std::string& ziel) {
    return ::symlink("/dev/zero", ziel.c_str()) == 0;
}
bool ordner(const TOrdner&, const std::string& ziel) {
    return ::mkdir(ziel.c_str(), 0700) == 0;
}
bool linkInsLeere(const TOrdner& o, const std::string& ziel) {
    return ::symlink((o / "fehlt").c_str(), ziel.c_str()) == 0;
}
bool linkAufDatei(const TOrdner& o, const std::string& ziel) {
    std::ofstream(o / "echt.oxq", std::ios::binary) << "[n] 3 ";
    return ::symlink((o / "echt.oxq").c_str(), ziel.c_str()) == 0;
}
// Sparse files: the reported size says nothing about what reading them costs, so the
// limit is applied to the bytes read.
bool genauGrenze(const TOrdner&, const std::string& ziel) {
    std::ofstream(ziel, std::ios::binary).put('x');
    return ::truncate(ziel.c_str(), static_cast<off_t>(TLoadSave::MAXDATEIGROESSE)) == 0;
}
bool ueberGrenze(const TOrdner&, const std::string& ziel) {
    std::ofstream(ziel, std::ios::binary).put('x');
    return ::truncate(ziel.c_str(), static_cast<off_t>(TLoadSave::MAXDATEIGROESSE + 1)) == 0;
}

class DateiArt : public ::testing::TestWithParam<TArtFall> {};

} // namespace

TEST_P(DateiArt, NurGewoehnlicheDateienWerdenGelesen) {
    // Each case runs on a thread of its own, so that a read which blocks (a pipe opened
    // without a writer) fails the test instead of hanging it.
    const TArtFall f = GetParam();
    TOrdner o;
    ASSERT_FALSE(o.pfad.empty());
    const std::string ziel = o / "x.oxq";
    ASSERT_TRUE(f.anlegen(o, ziel)) << f.name;
    auto lesen = std::async(std::launch::async, [ziel] {
        std::string inhalt = "alt";
        const TEinlesen e = TLoadSave::DateiEinlesen(ziel, inhalt);
        return std::make_pair(e, inhalt.size());
    });
    if (lesen.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << f.name << ": Lesen blockiert";
        // A writer that comes and goes releases a reader waiting in the open of a pipe.
        const int fd = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    const auto [ergebnis, groesse] = lesen.get();
    EXPECT_EQ(ergebnis, f.erwartet) << f.name;
    if (ergebnis != TEinlesen::Ok) {
        EXPECT_EQ(groesse, 0u) << f.name;
    }

    TLoadSave r;
    EXPECT_EQ(r.OeffnenLesen(ziel), f.erwartet != TEinlesen::Ok);
    EXPECT_EQ(r.Oeffnungsfehler(), f.erwartet);
    if (f.erwartet != TEinlesen::Ok) {
        const std::string meldung = TLoadSave::Meldung(f.erwartet, ziel).text();
        EXPECT_NE(meldung.find(ziel), std::string::npos) << meldung;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DateiArt,
    ::testing::Values(TArtFall{"Pipe", TEinlesen::KeineGewoehnlicheDatei, pipe},
                      TArtFall{"LinkAufPipe", TEinlesen::KeineGewoehnlicheDatei, linkAufPipe},
                      TArtFall{"LinkAufDevZero", TEinlesen::KeineGewoehnlicheDatei,
                               linkAufNullgeraet},
                      TArtFall{"Ordner", TEinlesen::KeineGewoehnlicheDatei, ordner},
                      TArtFall{"LinkInsLeere", TEinlesen::NichtGefunden, linkInsLeere},
                      TArtFall{"LinkAufDatei", TEinlesen::Ok, linkAufDatei},
                      TArtFall{"GenauAnDerGrenze", TEinlesen::Ok, genauGrenze},
                      TArtFall{"UeberDerGrenze", TEinlesen::ZuGross, ueberGrenze}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadSaveDatei, MeldungenSindVerschieden) {
    const TEinlesen alle[] = {TEinlesen::NichtGefunden, TEinlesen::KeineGewoehnlicheDatei,
                              TEinlesen::NichtLesbar, TEinlesen::ZuGross, TEinlesen::Lesefehler};
    std::set<std::string> texte;
    for (TEinlesen e : alle)
        texte.insert(TLoadSave::Meldung(e, "a.oxq").text());
    EXPECT_EQ(texte.size(), std::size(alle));
    EXPECT_EQ(TLoadSave::Meldung(TEinlesen::Ok, "a.oxq").text(), "");
    EXPECT_EQ(TLoadSave::Meldung(TEinlesen::KeineGewoehnlicheDatei, "/dev/zero").text(),
              "\"/dev/zero\" ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder "
              "eine Pipe) und wird nicht geöffnet.");
}

TEST(LoadSaveDatei, SchreibenUndLesen) {
    const std::string pfad = ::testing::TempDir() + "loadsave_test.oxq";
    TLoadSave w;
    ASSERT_FALSE(w.OeffnenSchreiben(pfad));
    w.IntWertSchreiben("n", 3);
    w.Zeilenende();
    EXPECT_FALSE(w.Schliessen());
    TLoadSave r;
    ASSERT_FALSE(r.OeffnenLesen(pfad));
    EXPECT_EQ(r.IntWertLesen("n", 0), 3);
    EXPECT_TRUE(r.OeffnenLesen(""));
    EXPECT_TRUE(r.OeffnenLesen(pfad + ".gibt-es-nicht"));
    EXPECT_TRUE(w.OeffnenSchreiben("/gibt/es/nicht/x.oxq"));
}
