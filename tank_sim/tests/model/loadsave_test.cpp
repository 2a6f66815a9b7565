// Token format of scenario files: writing, reading, look-ahead, and damaged input.

#include "files/LoadSave.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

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
