// Language texts: the file format, the look-up with its fallback and 109-character limit, the
// search for language files, damaged files, and the six shipped languages.

#include "model/Sprache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Number of Unicode characters in s, or -1 when s is not well-formed UTF-8 (checked by hand,
// independently of the decoder under test).
long Zeichen_oder_fehler(const std::string& s) {
    // Walks the string one character at a time: n counts characters while i jumps by the length of
    // each sequence.
    long n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A continuation
        // byte (10xxxxxx) or a byte of 0xF8 and above gives 0, which is rejected.
        std::size_t l = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        // A sequence that runs past the end of the string is an error, not a short character.
        if (l == 0 || i + l > s.size()) return -1;
        // Keep the payload bits of the lead byte; each continuation byte then adds six more bits.
        unsigned long c = l == 1 ? b : l == 2 ? (b & 0x1F) : l == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < l; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return -1;
            c = (c << 6) | (f & 0x3F);
        }
        // Overlong forms are rejected by the smallest value each length may carry: C0 AF decodes
        // to 0x2F, below 0x80, so it fails. Surrogates and values above 0x10FFFF fail as well.
        const unsigned long kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kleinste[l] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
        i += l;
    }
    return n;
}

// The bytes of the first character of s (empty for an empty s).
std::string Erstes_Zeichen(const std::string& s) {
    if (s.empty()) return s;
    const auto b = static_cast<unsigned char>(s[0]);
    // The length comes from the lead byte alone, so 0xC3 gives two bytes; the following bytes are
    // not checked.
    const std::size_t l = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    return s.substr(0, l);
}

std::string Wiederholt(const std::string& teil, int mal) {
    std::string s;
    for (int i = 0; i < mal; ++i)
        s += teil;
    return s;
}

// Missing parent folders are created first, so tests can write into new subfolders. Binary mode
// keeps bytes such as \r and invalid UTF-8 exactly as given.
void Schreiben(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream aus(datei, std::ios::binary);
    aus << inhalt;
}

// Reads the whole file as raw bytes so the tests can cut it at a byte offset.
std::string Lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A fresh folder per test under the system's temporary folder.
class SpracheOrdner : public ::testing::Test {
protected:
    // The process id and the test's name keep the folders of parallel runs and of different tests
    // apart; removing first clears anything left by an aborted run.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Basis = fs::temp_directory_path() /
                ("sprache_test_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(Basis);
        fs::create_directories(Basis);
    }
    void TearDown() override { fs::remove_all(Basis); }
    fs::path Basis;
};

// Both folders come from build definitions: the shipped language files and the prepared test
// files.
const fs::path Quellordner = SLIT_SOURCE_LANGUAGES;
const fs::path Testdaten = SLIT_TEST_DATA;

// Every number the program asks for.
std::vector<int> Benoetigte_Nummern() {
    // Nineteen single numbers plus eleven ranges holding 138 numbers give the 157 asserted below.
    // None of them overlap, so the vector holds no repeats.
    std::vector<int> n = {1,   2,   11,  12,  13,  14,  15,  21,  40, 41,
                          200, 201, 202, 220, 221, 222, 400, 401, 402};
    auto bereich = [&n](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            n.push_back(i);
    };
    bereich(30, 34);
    bereich(204, 208);
    bereich(300, 312);
    bereich(320, 323);
    bereich(330, 334);
    bereich(340, 349);
    bereich(351, 358);
    bereich(360, 371);
    bereich(380, 398);
    bereich(410, 420);
    bereich(421, 466);
    std::sort(n.begin(), n.end());
    return n;
}

} // namespace

// ---------------------------------------------------------------- file format, one line at a time

struct Zeilenfall {
    // Name becomes part of the generated test name, so it holds only letters, digits and
    // underscores.
    const char* Name;
    std::string Inhalt;
    int Nummer;
    std::string Erwartet; // "Kein Eintrag!" where the line must not yield an entry
};

class Zeilenformat : public ::testing::TestWithParam<Zeilenfall> {};

// Each case parses one text in memory and checks the text of one number, or the fallback where no
// entry may result.
TEST_P(Zeilenformat, LiefertDenText) {
    TSprache s;
    s.Aus_Text_lesen(GetParam().Inhalt);
    EXPECT_EQ(s.Text(GetParam().Nummer), GetParam().Erwartet);
}

// Some literals are split after a hex escape so that the next letter, itself a hex digit, is not
// swallowed into the escape. The control-character case passes its length, 10, so the embedded
// zero byte is kept. 2^32 + 12 must not wrap to 12, and 5000 nines must yield no entry 9999. In
// the leading-escape case \s gives one space and the literal space after it remains, because
// trimming happens before escapes become characters. Each byte of a bad sequence becomes its own
// U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeilenformat,
    ::testing::Values(
        Zeilenfall{"Leerzeichen", "12 Hallo", 12, "Hallo"},
        Zeilenfall{"Tabulator", "12\tHallo Welt", 12, "Hallo Welt"},
        Zeilenfall{"Einrueckung_und_Leerraum_am_Ende", "  12 \t  Hallo  \t", 12, "Hallo"},
        Zeilenfall{"Windows_Zeilenende", "12 Hallo\r\n13 Welt\r\n", 13, "Welt"},
        Zeilenfall{"Byte_Order_Mark",
                   "\xEF\xBB\xBF"
                   "1 Deutsch\n",
                   1, "Deutsch"},
        Zeilenfall{"Null_ist_eine_Nummer", "0 null", 0, "null"},
        Zeilenfall{"Hoechste_Nummer", "65535 oben", 65535, "oben"},
        Zeilenfall{"Fuehrende_Nullen", "007 Agent", 7, "Agent"},
        Zeilenfall{"Text_beginnt_mit_Ziffern", "345 1000 x", 345, "1000 x"},
        Zeilenfall{"Kommentar", "# 12 Kommentar", 12, Kein_Eintrag},
        Zeilenfall{"Eingerueckter_Kommentar", "   #12 Kommentar", 12, Kein_Eintrag},
        Zeilenfall{"Ohne_Trenner", "12abc x", 12, Kein_Eintrag},
        Zeilenfall{"Negativ", "-12 x", 12, Kein_Eintrag},
        Zeilenfall{"Mit_Pluszeichen", "+12 x", 12, Kein_Eintrag},
        Zeilenfall{"Ueber_65535", "65536 x", 65536, Kein_Eintrag},
        Zeilenfall{"Ueberlauf", "4294967308 x", 12, Kein_Eintrag}, // 2^32 + 12
        Zeilenfall{"Riesige_Nummer", std::string(5000, '9') + " x", 9999, Kein_Eintrag},
        Zeilenfall{"Nur_Nummer", "12", 12, Kein_Eintrag},
        Zeilenfall{"Nur_Nummer_und_Leerraum", "12   ", 12, Kein_Eintrag},
        Zeilenfall{"Spaeter_gewinnt", "12 alt\n12 neu\n", 12, "neu"},
        Zeilenfall{"Leer_ueberschreibt", "12 alt\n12\n", 12, Kein_Eintrag},
        Zeilenfall{"Escape_Zeilenumbruch", "12 eins\\nzwei", 12, "eins\nzwei"},
        Zeilenfall{"Escape_Tab", "12 a\\tb", 12, "a\tb"},
        Zeilenfall{"Escape_Leerzeichen_am_Ende", "204 Satz.\\s", 204, "Satz. "},
        Zeilenfall{"Escape_Leerzeichen_am_Anfang", "12 \\s x", 12, "  x"},
        Zeilenfall{"Escape_Backslash", "12 C:\\\\temp", 12, "C:\\temp"},
        Zeilenfall{"Unbekanntes_Escape_bleibt", "12 a\\qb", 12, "a\\qb"},
        Zeilenfall{"Backslash_am_Ende_bleibt", "12 a\\", 12, "a\\"},
        Zeilenfall{"Latin1_wird_ersetzt",
                   "17 Gr\xFC\xDF"
                   "e",
                   17, "Gr\uFFFD\uFFFDe"},
        Zeilenfall{"Ueberlange_Form_wird_ersetzt",
                   "12 a\xC0\xAF"
                   "b",
                   12, "a\uFFFD\uFFFDb"},
        Zeilenfall{"Surrogat_wird_ersetzt",
                   "12 a\xED\xA0\x80"
                   "b",
                   12, "a\uFFFD\uFFFD\uFFFDb"},
        Zeilenfall{"Abgeschnittenes_Zeichen_am_Ende", "12 ab\xE2\x82", 12, "ab\uFFFD\uFFFD"},
        Zeilenfall{"Steuerzeichen_fallen_weg",
                   std::string("12 a\0b\x01"
                               "c\x7f"
                               "d",
                               10),
                   12, "abcd"},
        Zeilenfall{"Vier_Byte_Zeichen", "12 \xF0\x9F\x98\x80!", 12, "\U0001F600!"}),
    [](const ::testing::TestParamInfo<Zeilenfall>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- look-up and fallback

TEST(Sprachtabelle, FehlendeUndLeereTexteLesenSichAlsKeinEintrag) {
    // A fresh table has nothing loaded. An entry with no text counts in Anzahl, yet Hat says false
    // and Text gives the fallback, as it does for negative numbers and numbers above 65535.
    TSprache s;
    EXPECT_EQ(s.Text(1), "Kein Eintrag!"); // nothing loaded at all
    s.Aus_Text_lesen("1 Deutsch\n2\n");
    EXPECT_EQ(s.Text(1), "Deutsch");
    EXPECT_TRUE(s.Hat(1));
    EXPECT_EQ(s.Text(2), "Kein Eintrag!");
    EXPECT_FALSE(s.Hat(2));
    EXPECT_EQ(s.Text(3), "Kein Eintrag!");
    EXPECT_EQ(s.Text(-1), "Kein Eintrag!");
    EXPECT_EQ(s.Text(70000), "Kein Eintrag!");
    EXPECT_EQ(s.Anzahl(), 2u);
}

// The old string tables were read through a 110-byte buffer: 109 characters at most. We count
// characters, so a text of two-byte or four-byte characters keeps 109 of them, whole.
struct Laengenfall {
    const char* Name;
    std::string Text;
    std::string Erwartet;
};

// Message sentences get their names and numbers in one pass: a language may order the places
// freely, and a file name holding "%2" is never filled a second time.
TEST(Sprachtabelle, PlatzhalterWerdenEinmalGefuellt) {
    // Each %1 to %9 is replaced by its value in a single left-to-right pass. A value containing %2
    // is copied as it stands and %1 may repeat. Places without a value, %0 and a lone % stay
    // literal.
    struct Fall {
        const char* Vorlage;
        std::vector<std::string> Werte;
        const char* Erwartet;
    };
    const std::vector<Fall> faelle = {
        {"%1 \u201E%2\u201C gibt es nicht.",
         {"Die Trefferdatei", "a.zmd"},
         "Die Trefferdatei \u201Ea.zmd\u201C gibt es nicht."},
        {"\u201C%2\u201D %1 bulunamad\u0131.",
         {"ayar dosyas\u0131", "b.zmk"},
         "\u201Cb.zmk\u201D ayar dosyas\u0131 bulunamad\u0131."},
        {"%1 und %2", {"x%2y", "z"}, "x%2y und z"},
        {"%1%1", {"ab"}, "abab"},
        {"%3 bleibt, %0 auch, 100 %", {"a", "b"}, "%3 bleibt, %0 auch, 100 %"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
        {"Ende %", {}, "Ende %"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Vorlage);
        std::string ergebnis;
        // The values are passed as a braced list, so each count in the table gets its own call;
        // only 0, 1, 2 and 9 values occur.
        switch (f.Werte.size()) {
        case 0:
            ergebnis = Platzhalter_fuellen(f.Vorlage, {});
            break;
        case 1:
            ergebnis = Platzhalter_fuellen(f.Vorlage, {f.Werte[0]});
            break;
        case 2:
            ergebnis = Platzhalter_fuellen(f.Vorlage, {f.Werte[0], f.Werte[1]});
            break;
        default:
            ASSERT_EQ(f.Werte.size(), 9u);
            ergebnis = Platzhalter_fuellen(f.Vorlage, {f.Werte[0], f.Werte[1], f.Werte[2],
                                                       f.Werte[3], f.Werte[4], f.Werte[5],
                                                       f.Werte[6], f.Werte[7], f.Werte[8]});
        }
        EXPECT_EQ(ergebnis, f.Erwartet);
    }
}

TEST(Sprachtabelle, HoechstensHundertneunZeichenUndNieEinHalbesZeichen) {
    // The limit counts characters after escapes and replacements: \n counts once, and each 0xFF
    // becomes one U+FFFD, so the first one is the 109th character and the second is cut. A
    // character that would be the 110th is dropped whole.
    const std::vector<Laengenfall> faelle = {
        {"genau 109", std::string(109, 'x'), std::string(109, 'x')},
        {"200 ASCII", std::string(200, 'x'), std::string(109, 'x')},
        {"200 mal ae", Wiederholt("ä", 200), Wiederholt("ä", 109)},
        {"200 Euro-Zeichen", Wiederholt("€", 200), Wiederholt("€", 109)},
        {"200 Smileys", Wiederholt("\U0001F600", 200), Wiederholt("\U0001F600", 109)},
        {"Umlaut als 109.", std::string(108, 'a') + "äb", std::string(108, 'a') + "ä"},
        {"Umlaut als 110.", std::string(109, 'a') + "ä", std::string(109, 'a')},
        {"Escape zaehlt einmal", std::string(108, 'a') + "\\nb", std::string(108, 'a') + "\n"},
        {"Ersatzzeichen zaehlt einmal", std::string(108, 'a') + "\xFF\xFF",
         std::string(108, 'a') + "\uFFFD"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSprache s;
        s.Aus_Text_lesen("5 " + f.Text);
        const std::string t = s.Text(5);
        EXPECT_EQ(t, f.Erwartet);
        // The separate decoder above checks the result, so a cut inside a multi-byte character
        // would show up as -1.
        EXPECT_LE(Zeichen_oder_fehler(t), 109);
        EXPECT_GE(Zeichen_oder_fehler(t), 0) << "not valid UTF-8";
    }
}

// ---------------------------------------------------------------- damaged files

TEST(Sprachdatei, BeschaedigteDateiLiefertNurDieGutenZeilen) {
    TSprache s;
    ASSERT_TRUE(s.Laden(Testdaten / "sprache_beschaedigt.txt"));
    // These are the numbers the damaged test file carries usably, each with its expected text
    // after invalid bytes are replaced.
    const std::map<int, std::string> gut = {
        {1, "Kaputt"},
        {11, "zweite Fassung"},
        {17, "Gr\uFFFD\uFFFDe"},
        {18, "abc"},
        {19, "\U0001F600 Smiley"},
        {65535, "letzte Nummer"},
        {20, "abgeschnitten mitten im Zeichen \uFFFD"},
    };
    for (const auto& [n, text] : gut)
        EXPECT_EQ(s.Text(n), text) << n;
    for (int n : {12, 13, 14, 15, 16})
        EXPECT_EQ(s.Text(n), "Kein Eintrag!") << n;
    // 16 is present but empty; nothing else slipped in.
    EXPECT_EQ(s.Anzahl(), gut.size() + 1);
}

TEST(Sprachdatei, ZufaelligerBinaermuellStuerztNichtAb) {
    // A fixed seed makes every run feed the same bytes.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int runde = 0; runde < 20; ++runde) {
        std::string muell(64 * 1024, '\0');
        for (char& c : muell)
            c = static_cast<char>(byte(zufall));
        // Mix in a few lines that look like entries, so the text path sees garbage too.
        for (int k = 0; k < 50; ++k) {
            std::string zeile(1, '\n');
            zeile += std::to_string(k);
            zeile += ' ';
            // The position may equal size(), so a line can also land at the very end.
            muell.insert(std::uniform_int_distribution<std::size_t>(0, muell.size())(zufall),
                         zeile);
        }
        TSprache s;
        s.Aus_Text_lesen(muell);
        // Numbers run only from 0 to 65535, so there cannot be more entries than that.
        EXPECT_LE(s.Anzahl(), 65536u);
        for (int n = 0; n < 50; ++n) {
            // The fallback text also passes both checks, so numbers the garbage never defined need
            // no special case.
            const long z = Zeichen_oder_fehler(s.Text(n));
            EXPECT_GE(z, 0) << "invalid UTF-8 in text " << n;
            EXPECT_LE(z, 109);
        }
    }
}

TEST_F(SpracheOrdner, AbgeschnitteneDateiBehaeltDenAnfang) {
    // The German file cut in the middle of the two bytes of the "ü" in "zurück" (text 367).
    const std::string ganz = Lesen(Quellordner / "deutsch.txt");
    const std::size_t stelle = ganz.find("367\tzur\xC3\xBC");
    ASSERT_NE(stelle, std::string::npos);
    // Cutting just after the lead byte 0xC3 leaves one byte of the character. The loader turns
    // that byte into a single U+FFFD, and everything before it stays.
    const std::size_t schnitt = stelle + std::string("367\tzur\xC3").size();
    Schreiben(Basis / "deutsch.txt", ganz.substr(0, schnitt));

    TSprache s;
    ASSERT_TRUE(s.Laden(Basis / "deutsch.txt"));
    EXPECT_EQ(s.Text(1), "Deutsch");
    EXPECT_EQ(s.Text(366), "weiter");
    EXPECT_EQ(s.Text(367), "zur\uFFFD");
    EXPECT_EQ(s.Text(368), "Kein Eintrag!");
    EXPECT_EQ(s.Text(402), "Kein Eintrag!");
}

TEST_F(SpracheOrdner, RiesigeDateiWirdNurBisZurGrenzeGelesen) {
    // 1 at the start, then 2 MiB of comment lines, then 7: only the first megabyte is read.
    std::string inhalt = "1 Anfang\n";
    // Each comment line is 1024 bytes: '#', 1022 dashes and the line break. The loop therefore
    // stops at or just past twice the limit, and text 7 lies well beyond the part that is read.
    const std::string kommentar = std::string(1, '#') + std::string(1022, '-') + '\n';
    while (inhalt.size() < 2 * TSprache::Hoechste_Dateigroesse)
        inhalt += kommentar;
    inhalt += "7 hinter der Grenze\n";
    Schreiben(Basis / "riesig.txt", inhalt);
    TSprache s;
    ASSERT_TRUE(s.Laden(Basis / "riesig.txt"));
    EXPECT_EQ(s.Text(1), "Anfang");
    EXPECT_EQ(s.Text(7), "Kein Eintrag!");

    // One endless line without a line break after a good line: the good line survives, the
    // cut-off line is dropped instead of being read half.
    Schreiben(Basis / "zeile.txt",
              std::string("1 gut\n2 ").append(3 * TSprache::Hoechste_Dateigroesse, 'y'));
    // The same TSprache is reloaded, and the successful load replaces its table, so text 1 is now
    // "gut" instead of "Anfang".
    ASSERT_TRUE(s.Laden(Basis / "zeile.txt"));
    EXPECT_EQ(s.Text(1), "gut");
    EXPECT_EQ(s.Text(2), "Kein Eintrag!");
}

// There are five unusable sources: an empty file, comments only, binary bytes, a folder named like
// a file, and a missing path. Each load fails without touching the table or the file name
// remembered from the English load.
TEST_F(SpracheOrdner, UnbrauchbareDateiLaesstDieAlteTabelleStehen) {
    TSprache s;
    ASSERT_TRUE(s.Laden(Quellordner / "english.txt"));
    Schreiben(Basis / "leer.txt", "");
    Schreiben(Basis / "nur_kommentar.txt", "# nothing here\n\n");
    Schreiben(Basis / "muell.txt", std::string("\x00\x01\x02\xFF", 4));
    fs::create_directories(Basis / "ordner.txt");
    for (const char* name :
         {"leer.txt", "nur_kommentar.txt", "muell.txt", "ordner.txt", "gibt_es_nicht.txt"}) {
        EXPECT_FALSE(s.Laden(Basis / name)) << name;
        EXPECT_EQ(s.Text(1), "Englisch") << name;
        EXPECT_EQ(s.Datei(), Quellordner / "english.txt");
    }
}

// ---------------------------------------------------------------- where the files are searched

TEST(Sprachsuche, ProgrammordnerUndInstallationsordner) {
    // Two candidates: a share folder below the program folder, then one under the program folder's
    // parent.
    const auto o = Programm_Sprachordner("/opt/zula/bin");
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0], fs::path("/opt/zula/bin/share/slit_lab/languages"));
    EXPECT_EQ(o[1], fs::path("/opt/zula/share/slit_lab/languages"));
}

// Home, Dirs and Heim stand for the data home, the colon-separated data folders and the home
// folder of the XDG base directory rules. Unset or empty values fall back to ~/.local/share and to
// /usr/local/share and /usr/share. Relative entries and empty pieces are skipped, so with no home
// folder and a relative data home no home entry appears. A trailing slash does not make a folder
// distinct.
TEST(Sprachsuche, ReihenfolgeProgrammordnerDannXdg) {
    const std::vector<fs::path> prog = {"/p/a", "/p/b"};
    struct Fall {
        const char* Name;
        const char* Home;
        const char* Dirs;
        const char* Heim;
        std::vector<fs::path> Erwartet;
    };
    const std::vector<Fall> faelle = {
        {"gesetzt",
         "/x/home",
         "/x/d1:/x/d2",
         "/h",
         {"/p/a", "/p/b", "/x/home/slit_lab/languages", "/x/d1/slit_lab/languages",
          "/x/d2/slit_lab/languages"}},
        {"Vorgaben",
         nullptr,
         nullptr,
         "/h",
         {"/p/a", "/p/b", "/h/.local/share/slit_lab/languages",
          "/usr/local/share/slit_lab/languages", "/usr/share/slit_lab/languages"}},
        {"leer wie ungesetzt",
         "",
         "",
         "/h",
         {"/p/a", "/p/b", "/h/.local/share/slit_lab/languages",
          "/usr/local/share/slit_lab/languages", "/usr/share/slit_lab/languages"}},
        {"relative Eintraege und leere Stuecke fallen weg",
         "rel/home",
         "rel:/x/d1::",
         nullptr,
         {"/p/a", "/p/b", "/x/d1/slit_lab/languages"}},
        {"doppelte Ordner einmal",
         "/x/d1",
         "/x/d1/:/x/d2:/x/d1",
         nullptr,
         {"/p/a", "/p/b", "/x/d1/slit_lab/languages", "/x/d2/slit_lab/languages"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Sprachordner(prog, f.Home, f.Dirs, f.Heim), f.Erwartet);
    }
}

TEST(Sprachsuche, VieleXdgEintraegeInErsterReihenfolgeEinmal) {
    // The environment can name any number of folders; removing the repeats used to compare
    // every folder with all before it. 20,000 folders in a shuffled order, each named twice
    // (half of the repeats spelt differently), come back once each, in the order of their
    // first naming.
    const int anzahl = 20000;
    std::vector<fs::path> erwartet = {"/p/a", "/p/a/slit_lab/languages"};
    std::string dirs;
    for (int runde = 0; runde < 2; ++runde)
        for (int k = 0; k < anzahl; ++k) {
            // 7919 is prime and shares no factor with 20000, so k * 7919 % 20000 visits every
            // folder number exactly once per round, in shuffled order. In the second round the
            // even k are spelt with a trailing /./.
            const std::string ordner = "/x/" + std::to_string((k * 7919) % anzahl);
            dirs += (runde == 1 && k % 2 == 0) ? ordner + "/./:" : ordner + ":";
            if (runde == 0) erwartet.push_back(fs::path(ordner) / "slit_lab" / "languages");
        }
    dirs += "/p/a/../a"; // the same place as $XDG_DATA_HOME
    // The program folder /p/a is used as given, while the data home gets slit_lab/languages
    // appended, so the two differ and both stay.
    EXPECT_EQ(Sprachordner({"/p/a"}, "/p/a", dirs.c_str(), nullptr), erwartet);
}

// Languages come back in the fixed known order, not in folder order. For each language the first
// folder with a usable file wins, an empty file is passed over, and a file for an unknown language
// is ignored.
TEST_F(SpracheOrdner, SprachenInFesterReihenfolgeErsterBrauchbarerOrdnerGewinnt) {
    const fs::path a = Basis / "a", b = Basis / "b";
    Schreiben(a / "svenska.txt", "1 Svenska\n300 från a\n");
    Schreiben(b / "svenska.txt", "1 Svenska\n300 från b\n");
    Schreiben(b / "deutsch.txt", "1 Deutsch\n");
    Schreiben(a / "francais.txt", ""); // unusable: the one in b is taken
    Schreiben(b / "francais.txt", "1 Français\n");
    Schreiben(a / "klingon.txt", "1 tlhIngan\n"); // not a known language

    const auto liste = Sprachen_finden({a, b});
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Anzeigename, "Deutsch");
    EXPECT_EQ(liste[0].Bibliotheksname, "Deutsch");
    EXPECT_EQ(liste[0].Pfad, b / "deutsch.txt");
    EXPECT_EQ(liste[1].Anzeigename, "Svenska");
    EXPECT_EQ(liste[1].Pfad, a / "svenska.txt");
    // The display name comes from the list of known languages, "Francais", not from the file's
    // text 1.
    EXPECT_EQ(liste[2].Anzeigename, "Francais");
    EXPECT_EQ(liste[2].Bibliotheksname, "francais");
    EXPECT_EQ(liste[2].Pfad, b / "francais.txt");

    // The folder order decides between two copies of one language.
    EXPECT_EQ(Sprachen_finden({b, a})[1].Pfad, b / "svenska.txt");
}

TEST_F(SpracheOrdner, NurEnglischVorhanden) {
    fs::copy_file(Quellordner / "english.txt", Basis / "english.txt");
    // A folder in the list that does not exist is skipped.
    const auto liste = Sprachen_finden({Basis / "leer", Basis});
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Anzeigename, "English");
    EXPECT_EQ(liste[0].Bibliotheksname, "english");
}

TEST_F(SpracheOrdner, KeineSpracheErgibtLeereListe) {
    EXPECT_TRUE(Sprachen_finden({}).empty());
    EXPECT_TRUE(Sprachen_finden({Basis, Basis / "gibt_es_nicht"}).empty());
}

// All six shipped files sit in one folder and come back in the fixed order; only the German
// library name starts with a capital.
TEST(Sprachsuche, AlleSechsInDerReihenfolgeDerBibliotheken) {
    const auto liste = Sprachen_finden({Quellordner});
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"Deutsch", "Deutsch"}, {"English", "english"}, {"Turkish", "tuerkish"},
        {"Svenska", "svenska"}, {"Español", "spanish"}, {"Francais", "francais"}};
    ASSERT_EQ(liste.size(), erwartet.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].Anzeigename, erwartet[i].first);
        EXPECT_EQ(liste[i].Bibliotheksname, erwartet[i].second);
    }
}

// Sprache_laden sets one global language. Names match regardless of case, and "france" and the
// display name "Turkish" also work. The last successful load, Turkish, must survive every failing
// call after the loop.
TEST(Sprachsuche, LadenUeberDenBibliotheksnamen) {
    const std::vector<fs::path> ordner = {Quellordner};
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"Deutsch", "Deutsch"},  {"english", "Englisch"}, {"tuerkish", "Tuerkisch"},
        {"svenska", "Svenska"},  {"spanish", "Español"},  {"francais", "Français"},
        {"ENGLISH", "Englisch"}, {"france", "Français"},  {"Turkish", "Tuerkisch"}};
    for (const auto& [name, sprache] : faelle) {
        ASSERT_TRUE(Sprache_laden(name, ordner)) << name;
        EXPECT_EQ(Sprachtext(1), sprache) << name;
    }
    // Unknown names, path tricks and an empty folder list fail and keep the loaded language.
    for (const char* name : {"klingon", "", "../languages/deutsch", "deutsch.txt"}) {
        EXPECT_FALSE(Sprache_laden(name, ordner)) << name;
        EXPECT_EQ(Sprachtext(1), "Tuerkisch");
    }
    EXPECT_FALSE(Sprache_laden("english", {}));
    // Text 300 still comes from the Turkish file, and a number no file carries gives the fallback.
    EXPECT_EQ(Sprachtext(300), "Kaynak");
    EXPECT_EQ(Sprachtext(9999), "Kein Eintrag!");
}

// ---------------------------------------------------------------- the six shipped languages

TEST(Sprachdateien, JedeNummerInAllenSechsSprachenVorhanden) {
    // Every shipped file must hold exactly the 157 needed numbers, each with 1 to 108 characters;
    // a text of 109 would sit on the cut limit.
    const auto nummern = Benoetigte_Nummern();
    ASSERT_EQ(nummern.size(), 157u);
    for (const auto& k : Bekannte_Sprachen()) {
        SCOPED_TRACE(k.Dateiname);
        TSprache s;
        ASSERT_TRUE(s.Laden(Quellordner / k.Dateiname));
        EXPECT_EQ(s.Anzahl(), nummern.size()) << "entries beyond the known numbers";
        for (int n : nummern) {
            EXPECT_TRUE(s.Hat(n)) << n;
            const long z = Zeichen_oder_fehler(s.Text(n));
            EXPECT_GT(z, 0) << n;
            EXPECT_LT(z, 109) << n << ": text reaches the limit, probably cut";
        }
    }
}

TEST(Sprachdateien, VerglicheneWerte) {
    struct Soll {
        const char* Datei;
        const char* Sprache;
    };
    const std::vector<Soll> soll = {{"deutsch.txt", "Deutsch"},    {"english.txt", "Englisch"},
                                    {"tuerkish.txt", "Tuerkisch"}, {"svenska.txt", "Svenska"},
                                    {"spanish.txt", "Español"},    {"francais.txt", "Français"}};
    for (const auto& f : soll) {
        SCOPED_TRACE(f.Datei);
        TSprache s;
        ASSERT_TRUE(s.Laden(Quellordner / f.Datei));
        EXPECT_EQ(s.Text(1), f.Sprache);
        EXPECT_EQ(s.Text(2), "Liberation Sans");
        // Text 300 tells the files apart: only German reads "Quelle" and only Turkish reads
        // "Kaynak".
        EXPECT_EQ(s.Text(300) == "Quelle", std::string(f.Datei) == "deutsch.txt");
        EXPECT_EQ(s.Text(300) == "Kaynak", std::string(f.Datei) == "tuerkish.txt");
        // The key table's title is text 395 without its first character, the shortcut mark.
        EXPECT_EQ(s.Text(395).substr(0, 1), "&");
        // The four parts of the auto-clear warning are joined without separator.
        for (int n : {204, 205, 206})
            EXPECT_EQ(s.Text(n).back(), ' ') << n;
    }
}

TEST(Sprachdateien, MenuekuerzelEindeutigJeMenue) {
    // Item groups that share one menu; the menu bar also holds the German "&Lehrgang".
    const std::vector<std::vector<int>> menues = {{380, 386, 392},
                                                  {381, 382, 383, 384, 385},
                                                  {387, 388, 389, 390, 391},
                                                  {393, 394, 395, 396, 397, 398}};
    for (const auto& k : Bekannte_Sprachen()) {
        SCOPED_TRACE(k.Dateiname);
        TSprache s;
        ASSERT_TRUE(s.Laden(Quellordner / k.Dateiname));
        for (const auto& menue : menues) {
            std::set<std::string> kuerzel;
            // The top-level group shares the menu bar with a German item that uses l, so l is
            // taken before the group's own shortcuts are checked.
            if (menue.front() == 380) kuerzel.insert("l");
            for (int n : menue) {
                const std::string t = s.Text(n);
                const std::size_t p = t.find('&');
                ASSERT_NE(p, std::string::npos) << n;
                // The shortcut is the character after the first '&'. Single-byte ones are
                // lower-cased; multi-byte ones are compared by their bytes as they are.
                std::string z = Erstes_Zeichen(t.substr(p + 1));
                if (z.size() == 1) z[0] = static_cast<char>(std::tolower(z[0]));
                EXPECT_TRUE(kuerzel.insert(z).second) << n << " repeats the shortcut " << z;
            }
        }
    }
}

namespace {

// The places %1 ... %9 a text uses.
std::set<char> Platzhalter(const std::string& t) {
    // Only a % followed by a digit from 1 to 9 counts, so %0, a trailing % and a % before a letter
    // are not places.
    std::set<char> p;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') p.insert(t[i + 1]);
    return p;
}

// The texts added later (410..420: saving the picture, 421..466: the experiment files' messages)
// in every language, translated, with the same places %1, %2, ... as the German text (a place
// missing in a translation would drop a file name; one too many would show "%3"); a language
// file written before them shows the German texts, never "Kein Eintrag!".
TEST(Sprachdateien, ErgaenzteTexteUndIhreVorgabe) {
    TSprache deutsch;
    ASSERT_TRUE(deutsch.Laden(Quellordner / "deutsch.txt"));
    for (const auto& k : Bekannte_Sprachen()) {
        SCOPED_TRACE(k.Dateiname);
        TSprache s;
        ASSERT_TRUE(s.Laden(Quellordner / k.Dateiname));
        for (int n = 410; n <= 466; ++n) {
            // Each added text must use the same set of places as the German one; a place used
            // twice counts once.
            EXPECT_EQ(Platzhalter(s.Text(n)), Platzhalter(deutsch.Text(n))) << n;
            // Text 420 may equal the German one in every language, so it is not required to
            // differ.
            if (k.Dateiname != std::string("deutsch.txt") && n != 420) {
                EXPECT_NE(s.Text(n), deutsch.Text(n)) << n << " not translated";
            }
        }
        // 418 is joined to 419.
        EXPECT_EQ(s.Text(418).back(), ' ');
    }
    // An older English file: the first texts only.
    const fs::path ordner = fs::temp_directory_path() / "slit_sprache_alt";
    fs::create_directories(ordner);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(ordner / "english.txt") << "1\tEnglisch\n300\tSource\n";
    fs::copy_file(Quellordner / "deutsch.txt", ordner / "deutsch.txt",
                  fs::copy_options::overwrite_existing);
    // With deutsch.txt beside it, the texts 410 to 466 missing from the English file are taken
    // from German, while texts the file does have, like 300, stay English.
    ASSERT_TRUE(Sprache_laden_aus(ordner / "english.txt"));
    EXPECT_EQ(Sprachtext(300), "Source");
    EXPECT_EQ(Sprachtext(410), "Bild speichern ...");
    EXPECT_EQ(Sprachtext(412), "Das Bild konnte nicht als \u201E%1\u201C gespeichert werden.");
    // Three values fill the places of text 455 in one pass.
    EXPECT_EQ(Sprachtext(455, {"Die Trefferdatei", "a.zmd", "keine Schreibrechte"}),
              "Die Trefferdatei \u201Ea.zmd\u201C konnte nicht geschrieben werden (keine "
              "Schreibrechte).");
    // Numbers outside the added range stay as they were.
    EXPECT_EQ(Sprachtext(301), "Kein Eintrag!");
    // Without a German file beside it.
    fs::remove(ordner / "deutsch.txt");
    // Rewriting truncates the file to text 1 only, and without the German file the added numbers
    // have no fallback text.
    std::ofstream(ordner / "english.txt") << "1\tEnglisch\n";
    ASSERT_TRUE(Sprache_laden_aus(ordner / "english.txt"));
    EXPECT_EQ(Sprachtext(410), "Kein Eintrag!");
    // The fixed folder name is shared between runs, so the folder is removed at the end.
    fs::remove_all(ordner);
}

} // namespace
