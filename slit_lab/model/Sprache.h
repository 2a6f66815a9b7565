#pragma once
// Language texts of the laboratory, looked up by number.
//
// Every interface text (except the German course pages) lives in one plain UTF-8 text file per
// language, one entry "number<blank or tab>text" per line; the format is described at the top of
// each file in slit_lab/languages. The intro window finds the files (Sprachen_finden), loads one
// (Sprache_laden) and from then on every window asks Sprachtext(n).
//
// Typical start-up:
//   const auto ordner = Sprachordner(Programm_Sprachordner(<directory of the executable>));
//   const auto liste = Sprachen_finden(ordner);        // empty: no language at all -> "FEHLER"
//   Sprache_laden(liste.front().Bibliotheksname, ordner);
//
// No Qt here: the model library uses these texts too and runs headless in tests.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an entry that is missing or empty.
inline constexpr const char* Kein_Eintrag = "Kein Eintrag!";

// One language file: its number -> text table, read once.
class TSprache {
public:
    // The old string tables were read through a 110-byte buffer, so a text keeps at most 109
    // characters. We count Unicode characters (code points), never bytes, and never cut a
    // UTF-8 sequence.
    static constexpr std::size_t Hoechste_Laenge = 109;
    // Entry numbers were 16-bit resource ids; anything outside is a damaged line.
    static constexpr int Hoechste_Nummer = 65535;
    // A language file is a few kilobytes; anything beyond this is not read.
    static constexpr std::size_t Hoechste_Dateigroesse = 1 << 20;

    // Reads the file. False when it cannot be opened or holds no valid entry; the table is then
    // left as it was. Damaged lines are skipped, never fatal.
    bool Laden(const std::filesystem::path& datei);
    // Replaces the table with the entries of a file's content (the parser behind Laden).
    // Returns the number of entries read.
    std::size_t Aus_Text_lesen(std::string_view inhalt);

    // Text n, or "Kein Eintrag!" when it is missing or empty.
    std::string Text(int n) const;
    // Whether entry n exists with a non-empty text.
    bool Hat(int n) const;
    // Number of entries held (empty ones included).
    std::size_t Anzahl() const { return Texte_.size(); }
    // The file the table came from (empty when none was loaded).
    const std::filesystem::path& Datei() const { return Datei_; }

private:
    std::map<int, std::string> Texte_;
    std::filesystem::path Datei_;
};

// A language as the intro window lists it.
struct TSprachbibliothek {
    std::string Anzeigename;     // shown in the list: "Deutsch", "English", "Turkish", ...
    std::string Bibliotheksname; // name to load it again: "Deutsch", "english", "tuerkish", ...
    std::filesystem::path Pfad;  // the file that was found
};

// The six known languages in the order they are tried: display name, library name, file name.
struct TSprachkennung {
    const char* Anzeigename;
    const char* Bibliotheksname;
    const char* Dateiname;
};
const std::vector<TSprachkennung>& Bekannte_Sprachen();

// The two data folders next to the program: <dir>/share/slit_lab/languages (build tree) and
// <dir>/../share/slit_lab/languages (installed under <prefix>/bin).
std::vector<std::filesystem::path>
Programm_Sprachordner(const std::filesystem::path& programmordner);

// The folders searched, in order: the given program folders, then $XDG_DATA_HOME (default
// $HOME/.local/share) and each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share), each
// with /slit_lab/languages appended. Relative XDG entries are ignored, as the XDG rules say.
// The second form takes the environment values explicitly (null = unset) for tests.
std::vector<std::filesystem::path>
Sprachordner(const std::vector<std::filesystem::path>& programmordner);
std::vector<std::filesystem::path>
Sprachordner(const std::vector<std::filesystem::path>& programmordner, const char* xdg_data_home,
             const char* xdg_data_dirs, const char* home);

// The file of a language by its library name ("english", case does not matter), searched in the
// folders in order; the first readable file with at least one entry wins.
std::optional<std::filesystem::path>
Sprachdatei_suchen(std::string_view bibliotheksname,
                   const std::vector<std::filesystem::path>& ordner);

// Every known language that has a usable file, in the order of Bekannte_Sprachen(). An empty
// result means no language at all: the caller reports it and ends the program.
std::vector<TSprachbibliothek> Sprachen_finden(const std::vector<std::filesystem::path>& ordner);

// Loads the language by its library name into the program-wide table behind Sprachtext.
// False when it is not found; the texts loaded before stay in place.
bool Sprache_laden(std::string_view bibliotheksname,
                   const std::vector<std::filesystem::path>& ordner);
// Loads a given file into the program-wide table (false: see TSprache::Laden).
bool Sprache_laden_aus(const std::filesystem::path& datei);

// The program-wide table (the language loaded last).
TSprache& Aktuelle_Sprachdatei();

// Numbers added after the first language files (410 to 499: saving the picture, the messages
// of the experiment files, ...). A file written before lacks them; Sprachtext then takes the
// German text of deutsch.txt beside it rather than showing "Kein Eintrag!" in a menu or a
// message.
inline constexpr int Ergaenzungen_von = 410;
inline constexpr int Ergaenzungen_bis = 499;

// Text n of the chosen language (UTF-8), "Kein Eintrag!" when missing or empty (for the added
// numbers: the German text first), at most 109 characters.
std::string Sprachtext(int n);

// A message sentence: text n with its places %1 ... %9 filled by `werte` (%1 the first). A
// language may order the places as its grammar wants, so whole sentences are translated, never
// pieces glued together. The result may exceed 109 characters (a long file name).
std::string Sprachtext(int n, std::initializer_list<std::string_view> werte);

// The filling behind it: one pass over the template, so a value that itself holds "%2" (a file
// name may) stays as it is; a place without a value stays as written.
std::string Platzhalter_fuellen(std::string_view vorlage,
                                std::initializer_list<std::string_view> werte);
