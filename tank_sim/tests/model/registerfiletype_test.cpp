// Freedesktop file-type registration, always against a temporary XDG_DATA_HOME.
#include "files/RegisterFileType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that is missing or cannot be opened gives an empty
// string, which the tests then compare against the expected content.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Truncates and rewrites the file. Binary mode keeps "\n" exactly as given, so later byte-for-byte
// comparisons with generated text still hold.
void Schreiben(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class TUmgebung {
public:
    // The earlier value is saved before anything changes, so the destructor can put it back. An
    // empty optional removes the variable rather than setting it to an empty string.
    TUmgebung(const char* name, const std::optional<std::string>& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert)
            setenv(name, wert->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left set. Nested guards
    // for the same name rely on C++ destroying them in reverse order of creation; otherwise the
    // outer guard would restore the inner value.
    ~TUmgebung() {
        if (alt_)
            setenv(name_, alt_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must live as long as the object; the string literals
    // used here do.
    const char* name_;
    // Empty when the variable was unset at construction.
    std::optional<std::string> alt_;
};

// A fresh directory whose name contains a space, removed afterwards.
class TTempVerzeichnis {
public:
    // mkdtemp replaces the trailing XXXXXX in place. The space in the name makes every generated
    // path carry a space, which the quoting in the written files must survive.
    TTempVerzeichnis() {
        std::string muster = (fs::temp_directory_path() / "ondrivalsen test XXXXXX").string();
        pfad = mkdtemp(muster.data());
    }
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    ~TTempVerzeichnis() {
        std::error_code f;
        fs::remove_all(pfad, f);
    }
    fs::path pfad;
};

// Reads an Exec value back the way desktop-entry readers do: string escapes first, then field
// codes (%% → %, %f kept as a marker), then the quoting rules.
std::vector<std::string> ExecZerlegen(const std::string& wert) {
    // First pass undoes the string escapes \n, \t, \s and \r. Any other escaped character stands
    // for itself. Example: the Exec text "/a\\"b" in quotes becomes "/a\"b" here, and the quote
    // rule below turns that into /a"b.
    std::string s;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == '\\' && i + 1 < wert.size()) {
            const char n = wert[++i];
            s += n == 'n' ? '\n' : n == 't' ? '\t' : n == 's' ? ' ' : n == 'r' ? '\r' : n;
        } else {
            s += wert[i];
        }
    }
    // Second pass splits on spaces that lie outside double quotes.
    std::vector<std::string> argumente;
    std::string aktuell;
    // imArgument records that an argument has begun. This lets "" yield an empty argument, while
    // runs of spaces yield none.
    bool imArgument = false, zitiert = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char z = s[i];
        if (zitiert) {
            // Inside quotes only ", `, $ and a backslash can be escaped; any other backslash is
            // kept. "%%" collapses to "%" only in quoted text, so an unquoted %f survives as the
            // field-code marker.
            if (z == '\\' && i + 1 < s.size() &&
                std::string("\"`$\\").find(s[i + 1]) != std::string::npos)
                aktuell += s[++i];
            else if (z == '"')
                zitiert = false;
            else if (z == '%' && i + 1 < s.size() && s[i + 1] == '%')
                aktuell += s[++i];
            else
                aktuell += z;
        } else if (z == '"') {
            // An opening quote also starts an argument, so an empty quoted string still counts as
            // one.
            zitiert = imArgument = true;
        } else if (z == ' ') {
            if (imArgument) argumente.push_back(aktuell);
            aktuell.clear();
            imArgument = false;
        } else {
            aktuell += z;
            imArgument = true;
        }
    }
    // The last argument has no trailing space to end it.
    if (imArgument) argumente.push_back(aktuell);
    return argumente;
}

// Returns the value of the first line whose prefix is "Exec=", or an empty string if there is
// none. rfind at position 0 tests only the prefix.
std::string ExecZeile(const std::string& eintrag) {
    std::istringstream zeilen(eintrag);
    std::string zeile;
    while (std::getline(zeilen, zeile))
        if (zeile.rfind("Exec=", 0) == 0) return zeile.substr(5);
    return {};
}

struct ExecFall {
    const char* pfad;
    const char* erwartet;
};

class ExecArgumentTest : public ::testing::TestWithParam<ExecFall> {};

TEST_P(ExecArgumentTest, ZitiertUndEscaped) {
    EXPECT_EQ(Dateityp::ExecArgument(GetParam().pfad), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Pfade, ExecArgumentTest,
    ::testing::Values(ExecFall{"/usr/bin/tank_sim", "\"/usr/bin/tank_sim\""},
                      ExecFall{"/opt/Mein Programm/tank_sim", "\"/opt/Mein Programm/tank_sim\""},
                      // quote rule: \" ; string rule doubles the backslash: \\"
                      ExecFall{"/a\"b", "\"/a\\\\\"b\""}, ExecFall{"/a$b", "\"/a\\\\$b\""},
                      ExecFall{"/a`b", "\"/a\\\\`b\""},
                      // a literal backslash needs four
                      ExecFall{"/a\\b", "\"/a\\\\\\\\b\""}, ExecFall{"/100%/x", "\"/100%%/x\""},
                      ExecFall{"/a\nb", "\"/a\\nb\""}, ExecFall{"/a\tb", "\"/a\\tb\""},
                      ExecFall{"/Übung/ä ö", "\"/Übung/ä ö\""}));

// Every path goes through DesktopEintrag and back through ExecZerlegen. The paths include quotes,
// shell characters, doubled spaces, a newline, non-ASCII letters and a literal "%f", which must
// not be read as a field code. Exactly two arguments must come back: the unchanged path, then %f.
TEST(DesktopEintrag, ExecLiefertDenPfadAlsErstesArgument) {
    const char* pfade[] = {"/usr/bin/tank_sim", "/home/a b/c  d/tank_sim", "/x/\"q\"/'s'/p",
                           "/x/$HOME/`id`/p",   "/x/a\\b\\\\c/p",          "/x/50%/%f/p",
                           "/x/;&|<>*?#()~/p",  "/x/zeile\nneu/p",         "/x/Müller/ß"};
    for (const char* pfad : pfade) {
        const std::string eintrag = Dateityp::DesktopEintrag(pfad);
        ASSERT_FALSE(eintrag.empty()) << pfad;
        const auto argumente = ExecZerlegen(ExecZeile(eintrag));
        ASSERT_EQ(argumente.size(), 2u) << pfad;
        EXPECT_EQ(argumente[0], pfad);
        EXPECT_EQ(argumente[1], "%f");
    }
}

// Each rejected path yields an empty entry rather than a partly escaped one.
TEST(DesktopEintrag, UnbrauchbarePfadeErgebenKeinenEintrag) {
    EXPECT_EQ(Dateityp::DesktopEintrag(""), "");
    EXPECT_EQ(Dateityp::DesktopEintrag("tank_sim"), "");             // not absolute
    EXPECT_EQ(Dateityp::DesktopEintrag("/a/\xff\xfe/b"), "");        // not UTF-8
    EXPECT_EQ(Dateityp::DesktopEintrag("/a/\xc3"), "");              // cut UTF-8 sequence
    EXPECT_EQ(Dateityp::DesktopEintrag(std::string("/a/\r/b")), ""); // control character
}

// The generated entry must match the file named by TANK_DESKTOP_DATEI in every line except Exec.
TEST(DesktopEintrag, InhaltWieDieInstallierteDatei) {
    // The installed entry differs only in its Exec line (program found on PATH).
    std::string installiert =
        Lesen(fs::path(TANK_DESKTOP_DATEI));
    std::string erzeugt = Dateityp::DesktopEintrag("/usr/bin/tank_sim");
    // Drops every Exec line and ends each remaining line with "\n", so a missing final newline in
    // either text does not matter.
    const auto ohneExec = [](const std::string& text) {
        std::istringstream zeilen(text);
        std::string zeile, rest;
        while (std::getline(zeilen, zeile))
            if (zeile.rfind("Exec=", 0) != 0) rest += zeile + "\n";
        return rest;
    };
    ASSERT_FALSE(installiert.empty());
    EXPECT_EQ(ohneExec(installiert), ohneExec(erzeugt));
    // The installed entry names the program without a path or quotes.
    EXPECT_EQ(ExecZeile(installiert), "tank_sim %f");
    EXPECT_NE(erzeugt.find("MimeType=application/x-ondrivalsen-szenario;\n"), std::string::npos);
}

// The generated package must equal the shipped data file byte for byte.
TEST(MimePaket, WieDieInstallierteDatei) {
    EXPECT_EQ(Lesen(fs::path(TANK_TEST_DATA) / ".." / ".." / "data" / "ondrivalsen.xml"),
              Dateityp::MimePaket("oxq"));
    const std::string paket = Dateityp::MimePaket("oxq");
    EXPECT_NE(paket.find("<mime-type type=\"application/x-ondrivalsen-szenario\">"),
              std::string::npos);
    EXPECT_NE(paket.find("<glob pattern=\"*.oxq\"/>"), std::string::npos);
    EXPECT_NE(paket.find("<comment xml:lang=\"de\">Ondrivalsen-Szenario"), std::string::npos);
}

// Records each command line instead of running it and reports success every time. This lets tests
// check which database updates would run, and in what order. The callable captures this, so the
// recorder must outlive it.
struct TAufzeichnung {
    std::vector<std::vector<std::string>> aufrufe;
    Dateityp::TAufruf aufruf() {
        return [this](const std::vector<std::string>& a) {
            aufrufe.push_back(a);
            return true;
        };
    }
};

TEST(Registrieren, SchreibtBeideDateienUndFrischtDieDatenbankenAuf) {
    TTempVerzeichnis tmp;
    const fs::path daten = tmp.pfad / "daten home";
    TUmgebung xdg("XDG_DATA_HOME", daten.string());
    TAufzeichnung rec;
    const std::string programm = "/opt/Ondrivalsen 1.2/tank_sim";

    // First run into an empty data folder writes both files, then refreshes the MIME database
    // before the desktop database.
    const auto e = Dateityp::Registrieren("oxq", programm, rec.aufruf());
    EXPECT_TRUE(e.mimeGeschrieben);
    EXPECT_TRUE(e.desktopGeschrieben);
    EXPECT_EQ(Lesen(daten / "mime/packages/ondrivalsen.xml"), Dateityp::MimePaket("oxq"));
    EXPECT_EQ(Lesen(daten / "applications/ondrivalsen.desktop"),
              Dateityp::DesktopEintrag(programm));
    ASSERT_EQ(rec.aufrufe.size(), 2u);
    EXPECT_EQ(rec.aufrufe[0],
              (std::vector<std::string>{"update-mime-database", (daten / "mime").string()}));
    EXPECT_EQ(rec.aufrufe[1], (std::vector<std::string>{"update-desktop-database",
                                                        (daten / "applications").string()}));
    // No leftover file with the suffix ".neu" may remain beside the package.
    EXPECT_FALSE(fs::exists(daten / "mime/packages/ondrivalsen.xml.neu"));

    // Nothing to do on the next start.
    rec.aufrufe.clear();
    // A second run with identical content rewrites nothing and calls no tool, so existing content
    // is compared before anything is written.
    const auto zweit = Dateityp::Registrieren("oxq", programm, rec.aufruf());
    EXPECT_FALSE(zweit.mimeGeschrieben);
    EXPECT_FALSE(zweit.desktopGeschrieben);
    EXPECT_TRUE(rec.aufrufe.empty());

    // The program moved: only the desktop entry changes.
    const auto umzug = Dateityp::Registrieren("oxq", "/usr/local/bin/tank_sim", rec.aufruf());
    // Only the Exec line depends on the program path, so a moved program rewrites just the desktop
    // entry and refreshes only its database.
    EXPECT_FALSE(umzug.mimeGeschrieben);
    EXPECT_TRUE(umzug.desktopGeschrieben);
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0][0], "update-desktop-database");

    // A package edited by someone else is put right.
    rec.aufrufe.clear();
    // Overwrites the package with foreign content; the next run must restore the exact generated
    // text.
    Schreiben(daten / "mime/packages/ondrivalsen.xml", "<mime-info/>");
    const auto repariert = Dateityp::Registrieren("oxq", "/usr/local/bin/tank_sim", rec.aufruf());
    EXPECT_TRUE(repariert.mimeGeschrieben);
    EXPECT_FALSE(repariert.desktopGeschrieben);
    EXPECT_EQ(Lesen(daten / "mime/packages/ondrivalsen.xml"), Dateityp::MimePaket("oxq"));
}

TEST(Registrieren, OhneXdgDataHomeUnterHome) {
    TTempVerzeichnis tmp;
    TUmgebung home("HOME", tmp.pfad.string());
    // Unset, empty and relative XDG_DATA_HOME are all ignored in favour of $HOME/.local/share.
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relativ/pfad"}}) {
        TUmgebung x("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Dateityp::Datenverzeichnis(), (tmp.pfad / ".local" / "share").string());
    }
    TUmgebung x("XDG_DATA_HOME", std::nullopt);
    TAufzeichnung rec;
    Dateityp::Registrieren("oxq", "/usr/bin/tank_sim", rec.aufruf());
    EXPECT_TRUE(fs::exists(tmp.pfad / ".local/share/applications/ondrivalsen.desktop"));
}

TEST(Registrieren, FehlerBleibenStill) {
    TTempVerzeichnis tmp;
    // The data directory is a plain file: nothing can be created below it.
    const fs::path datei = tmp.pfad / "keinVerzeichnis";
    Schreiben(datei, "x");
    TUmgebung xdg("XDG_DATA_HOME", datei.string());
    TAufzeichnung rec;
    // Declared outside EXPECT_NO_THROW so the result can be checked afterwards.
    Dateityp::TErgebnis e;
    EXPECT_NO_THROW(e = Dateityp::Registrieren("oxq", "/usr/bin/tank_sim", rec.aufruf()));
    EXPECT_FALSE(e.mimeGeschrieben);
    EXPECT_FALSE(e.desktopGeschrieben);
    EXPECT_TRUE(rec.aufrufe.empty());

    // Neither variable usable: nothing happens.
    TUmgebung x2("XDG_DATA_HOME", std::nullopt);
    // With HOME also unset, Datenverzeichnis is empty, and Registrieren neither writes nor calls
    // anything.
    TUmgebung h("HOME", std::nullopt);
    EXPECT_EQ(Dateityp::Datenverzeichnis(), "");
    EXPECT_NO_THROW(Dateityp::Registrieren("oxq", "/usr/bin/tank_sim", rec.aufruf()));
    EXPECT_TRUE(rec.aufrufe.empty());
}

TEST(Registrieren, RelativerProgrammpfadNurDasMimePaket) {
    TTempVerzeichnis tmp;
    TUmgebung xdg("XDG_DATA_HOME", tmp.pfad.string());
    TAufzeichnung rec;
    // A relative program path gets no desktop entry, since DesktopEintrag rejects it, but the MIME
    // package is still written.
    const auto e = Dateityp::Registrieren("oxq", "tank_sim", rec.aufruf());
    EXPECT_TRUE(e.mimeGeschrieben);
    EXPECT_FALSE(e.desktopGeschrieben);
    EXPECT_FALSE(fs::exists(tmp.pfad / "applications/ondrivalsen.desktop"));
}

TEST(ProgrammAusfuehren, ArgumenteUnverfaelschtOhneShell) {
    TTempVerzeichnis tmp;
    // A stand-in tool on PATH that records its arguments one per line.
    const fs::path werkzeug = tmp.pfad / "update-mime-database";
    const fs::path protokoll = tmp.pfad / "aufruf.txt";
    // The script writes each received argument on its own line. If the call went through a shell,
    // the $(…), ;, & and backticks in the argument would be expanded and the logged line would
    // differ.
    Schreiben(werkzeug, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                            protokoll.string() + "\"\n");
    // Setting owner_all replaces the permissions so the script is executable.
    fs::permissions(werkzeug, fs::perms::owner_all);
    // The temporary folder comes first on PATH, so this script is found before any installed tool
    // of the same name.
    TUmgebung pfad("PATH", tmp.pfad.string() + ":/usr/bin:/bin");

    const std::string argument = tmp.pfad.string() + "/mit $(echo Leer) zeichen; & `x`";
    EXPECT_TRUE(Dateityp::ProgrammAusfuehren({"update-mime-database", argument}));
    EXPECT_EQ(Lesen(protokoll), argument + "\n");
    // An unknown program and an empty argument list both give false.
    EXPECT_FALSE(Dateityp::ProgrammAusfuehren({"gibt-es-nicht-ondrivalsen", "x"}));
    EXPECT_FALSE(Dateityp::ProgrammAusfuehren({}));
}

} // namespace

// As laid out here, the program at praefix/bin counts as set up system-wide only when
// praefix/share holds both the desktop entry named SYSTEMEINTRAG and the MIME package.
TEST(Registrieren, EinInstalliertesProgrammMitSeinenEintraegenSchreibtNichts) {
    TTempVerzeichnis tmp;
    const fs::path praefix = tmp.pfad / "praefix";
    const fs::path daten = tmp.pfad / "daten";
    TUmgebung xdg("XDG_DATA_HOME", daten.string());
    fs::create_directories(praefix / "bin");
    const std::string programm = (praefix / "bin" / "tank_sim").string();
    // Without the package's entries the program registers itself (build tree, copied program).
    EXPECT_FALSE(Dateityp::SystemweitEingerichtet(programm));
    fs::create_directories(praefix / "share/applications");
    std::ofstream(praefix / "share/applications" / Dateityp::SYSTEMEINTRAG) << "[Desktop Entry]\n";
    EXPECT_FALSE(Dateityp::SystemweitEingerichtet(programm)); // the MIME package is missing
    fs::create_directories(praefix / "share/mime/packages");
    std::ofstream(praefix / "share/mime/packages/ondrivalsen.xml") << Dateityp::MimePaket("oxq");
    EXPECT_TRUE(Dateityp::SystemweitEingerichtet(programm));
    // With both system files present, registration must create nothing under XDG_DATA_HOME.
    DateitypRegistrieren("oxq", programm);
    EXPECT_FALSE(fs::exists(daten / "applications/ondrivalsen.desktop"));
    EXPECT_FALSE(fs::exists(daten / "mime/packages/ondrivalsen.xml"));
}
