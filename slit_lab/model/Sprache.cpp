#include "model/Sprache.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unordered_set>

namespace {

// U+FFFD, the replacement character, stands in for bytes that are not UTF-8.
constexpr std::string_view Ersatzzeichen = "\xEF\xBF\xBD";

void Zeichen_anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (c >> 18));
        ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]. Returns its length in bytes and the code point, or
// length 1 and no value for a byte that does not start a well-formed sequence (stray
// continuation byte, overlong form, surrogate, beyond U+10FFFF, cut-off sequence).
std::size_t Sequenz_lesen(std::string_view text, std::size_t i, std::optional<char32_t>& zeichen) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    zeichen.reset();
    if (b0 < 0x80) {
        zeichen = b0;
        return 1;
    }
    std::size_t laenge;
    char32_t c;
    char32_t kleinster;
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2, c = b0 & 0x1F, kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3, c = b0 & 0x0F, kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4, c = b0 & 0x07, kleinster = 0x10000;
    } else {
        return 1;
    }
    if (i + laenge > text.size()) return 1;
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 1;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 1;
    zeichen = c;
    return laenge;
}

// Turns the raw text of an entry into what the windows show: invalid UTF-8 becomes U+FFFD,
// control characters are dropped (a label has no use for them and a binary-damaged file is full
// of them), the escapes \n, \t, \s and \\ become a line break, a tab, a blank and a backslash,
// and the result keeps at most TSprache::Hoechste_Laenge characters.
std::string Text_aufbereiten(std::string_view roh) {
    std::string text;
    text.reserve(std::min<std::size_t>(roh.size(), 4 * TSprache::Hoechste_Laenge));
    std::size_t zeichen_zahl = 0;
    bool escape = false;
    for (std::size_t i = 0; i < roh.size() && zeichen_zahl < TSprache::Hoechste_Laenge;) {
        std::optional<char32_t> c;
        const std::size_t n = Sequenz_lesen(roh, i, c);
        i += n;
        if (!c) {
            if (escape) text += '\\', ++zeichen_zahl, escape = false;
            if (zeichen_zahl >= TSprache::Hoechste_Laenge) break;
            text += Ersatzzeichen;
            ++zeichen_zahl;
            continue;
        }
        const char32_t z = *c;
        if (z < 0x20 || (z >= 0x7F && z <= 0x9F)) continue; // C0, DEL, C1
        if (escape) {
            escape = false;
            switch (z) {
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 's':
                text += ' ';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                // Not an escape: the backslash stays as written.
                text += '\\';
                if (++zeichen_zahl >= TSprache::Hoechste_Laenge) return text;
                Zeichen_anhaengen(text, z);
            }
            ++zeichen_zahl;
            continue;
        }
        if (z == '\\') {
            escape = true;
            continue;
        }
        Zeichen_anhaengen(text, z);
        ++zeichen_zahl;
    }
    // A lone backslash at the end of the line is kept as written.
    if (escape && zeichen_zahl < TSprache::Hoechste_Laenge) text += '\\';
    return text;
}

bool Ist_Leerraum(char c) {
    return c == ' ' || c == '\t';
}
bool Ist_Ziffer(char c) {
    return c >= '0' && c <= '9';
}

std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

const TSprachkennung* Sprache_zum_Namen(std::string_view name) {
    const std::string k = Klein(name);
    for (const auto& s : Bekannte_Sprachen()) {
        if (k == Klein(s.Bibliotheksname) || k == Klein(s.Anzeigename)) return &s;
    }
    // The French library used to be listed as FRANCE but opened as "francais"; both names
    // lead to the same file here.
    if (k == "france") return &Bekannte_Sprachen().back();
    return nullptr;
}

// The first file of the language in the folders that loads into sprache (unchanged when none
// does). Loading is the test of a usable file, so a caller that wants the texts keeps them
// instead of reading the file twice.
std::optional<std::filesystem::path>
Sprachdatei_laden(std::string_view bibliotheksname,
                  const std::vector<std::filesystem::path>& ordner, TSprache& sprache) {
    const TSprachkennung* kennung = Sprache_zum_Namen(bibliotheksname);
    if (!kennung) return std::nullopt;
    for (const auto& o : ordner) {
        std::filesystem::path datei = o / kennung->Dateiname;
        if (sprache.Laden(datei)) return datei;
    }
    return std::nullopt;
}

} // namespace

std::size_t TSprache::Aus_Text_lesen(std::string_view inhalt) {
    Texte_.clear();
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3); // byte order mark
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);

        std::size_t i = 0;
        while (i < zeile.size() && Ist_Leerraum(zeile[i]))
            ++i;
        // Comments (#), blank lines and anything not starting with a number are skipped.
        if (i == zeile.size() || !Ist_Ziffer(zeile[i])) continue;
        long nummer = 0;
        bool zu_gross = false;
        while (i < zeile.size() && Ist_Ziffer(zeile[i])) {
            nummer = nummer * 10 + (zeile[i] - '0');
            if (nummer > Hoechste_Nummer) zu_gross = true, nummer = Hoechste_Nummer + 1;
            ++i;
        }
        if (zu_gross) continue;
        if (i < zeile.size() && !Ist_Leerraum(zeile[i])) continue; // "12abc": not an entry
        while (i < zeile.size() && Ist_Leerraum(zeile[i]))
            ++i;
        // Blanks at the end of a line are invisible in an editor and often stripped by one, so
        // they never belong to the text; "\s" writes a blank that must stay.
        while (zeile.size() > i && Ist_Leerraum(zeile.back()))
            zeile.remove_suffix(1);
        // A later line with the same number replaces the earlier one (an appended correction).
        Texte_[static_cast<int>(nummer)] = Text_aufbereiten(zeile.substr(i));
    }
    return Texte_.size();
}

bool TSprache::Laden(const std::filesystem::path& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return false;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return false;
    std::string inhalt(Hoechste_Dateigroesse + 1, '\0');
    ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    inhalt.resize(static_cast<std::size_t>(std::max<std::streamsize>(ein.gcount(), 0)));
    if (inhalt.size() > Hoechste_Dateigroesse) {
        // Oversized file: read only its first megabyte, up to the last complete line.
        inhalt.resize(Hoechste_Dateigroesse);
        const std::size_t letzte = inhalt.rfind('\n');
        inhalt.resize(letzte == std::string::npos ? 0 : letzte + 1);
    }
    TSprache neu;
    if (neu.Aus_Text_lesen(inhalt) == 0) return false;
    Texte_ = std::move(neu.Texte_);
    Datei_ = datei;
    return true;
}

std::string TSprache::Text(int n) const {
    const auto it = Texte_.find(n);
    if (it == Texte_.end() || it->second.empty()) return Kein_Eintrag;
    return it->second;
}

bool TSprache::Hat(int n) const {
    const auto it = Texte_.find(n);
    return it != Texte_.end() && !it->second.empty();
}

const std::vector<TSprachkennung>& Bekannte_Sprachen() {
    static const std::vector<TSprachkennung> sprachen = {
        {"Deutsch", "Deutsch", "deutsch.txt"},   {"English", "english", "english.txt"},
        {"Turkish", "tuerkish", "tuerkish.txt"}, {"Svenska", "svenska", "svenska.txt"},
        {"Español", "spanish", "spanish.txt"},   {"Francais", "francais", "francais.txt"},
    };
    return sprachen;
}

std::vector<std::filesystem::path>
Programm_Sprachordner(const std::filesystem::path& programmordner) {
    return {programmordner / "share" / "slit_lab" / "languages",
            (programmordner / ".." / "share" / "slit_lab" / "languages").lexically_normal()};
}

std::vector<std::filesystem::path>
Sprachordner(const std::vector<std::filesystem::path>& programmordner, const char* xdg_data_home,
             const char* xdg_data_dirs, const char* home) {
    std::vector<std::filesystem::path> ordner = programmordner;
    auto dazu = [&ordner](const std::filesystem::path& basis) {
        if (basis.empty() || !basis.is_absolute()) return;
        ordner.push_back((basis / "slit_lab" / "languages").lexically_normal());
    };
    if (xdg_data_home && *xdg_data_home)
        dazu(xdg_data_home);
    else if (home && *home)
        dazu(std::filesystem::path(home) / ".local" / "share");
    const std::string_view dirs =
        (xdg_data_dirs && *xdg_data_dirs) ? xdg_data_dirs : "/usr/local/share/:/usr/share/";
    std::size_t anfang = 0;
    while (anfang <= dirs.size()) {
        std::size_t ende = dirs.find(':', anfang);
        if (ende == std::string_view::npos) ende = dirs.size();
        dazu(std::filesystem::path(dirs.substr(anfang, ende - anfang)));
        anfang = ende + 1;
    }
    // A folder named twice is searched once, at its first place. The environment may name
    // any number of folders, so the ones already taken are looked up in a hash set
    // (hash_value agrees with == on paths) instead of the list.
    struct TPfadHash {
        std::size_t operator()(const std::filesystem::path& p) const noexcept {
            return std::filesystem::hash_value(p);
        }
    };
    std::unordered_set<std::filesystem::path, TPfadHash> gesehen;
    gesehen.reserve(ordner.size());
    std::vector<std::filesystem::path> einmal;
    for (auto& o : ordner)
        if (gesehen.insert(o).second) einmal.push_back(std::move(o));
    return einmal;
}

std::vector<std::filesystem::path>
Sprachordner(const std::vector<std::filesystem::path>& programmordner) {
    return Sprachordner(programmordner, std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                        std::getenv("HOME"));
}

std::optional<std::filesystem::path>
Sprachdatei_suchen(std::string_view bibliotheksname,
                   const std::vector<std::filesystem::path>& ordner) {
    TSprache probe;
    return Sprachdatei_laden(bibliotheksname, ordner, probe);
}

std::vector<TSprachbibliothek> Sprachen_finden(const std::vector<std::filesystem::path>& ordner) {
    std::vector<TSprachbibliothek> gefunden;
    for (const auto& s : Bekannte_Sprachen()) {
        if (auto pfad = Sprachdatei_suchen(s.Bibliotheksname, ordner))
            gefunden.push_back({s.Anzeigename, s.Bibliotheksname, *pfad});
    }
    return gefunden;
}

namespace {
// Counts the loadings of the program-wide table.
unsigned Ladungen = 0;

// The German file beside the loaded one, read once per loading, for the added numbers.
const TSprache& Deutsche_Vorgabe(const TSprache& sprache) {
    static TSprache vorgabe;
    static unsigned gelesen_bei = ~0u;
    if (gelesen_bei != Ladungen) {
        gelesen_bei = Ladungen;
        if (sprache.Datei().empty() ||
            !vorgabe.Laden(sprache.Datei().parent_path() / Bekannte_Sprachen().front().Dateiname))
            vorgabe = TSprache{};
    }
    return vorgabe;
}
} // namespace

TSprache& Aktuelle_Sprachdatei() {
    static TSprache sprache;
    return sprache;
}

bool Sprache_laden(std::string_view bibliotheksname,
                   const std::vector<std::filesystem::path>& ordner) {
    ++Ladungen;
    return Sprachdatei_laden(bibliotheksname, ordner, Aktuelle_Sprachdatei()).has_value();
}

bool Sprache_laden_aus(const std::filesystem::path& datei) {
    ++Ladungen;
    return Aktuelle_Sprachdatei().Laden(datei);
}

std::string Sprachtext(int n) {
    const TSprache& s = Aktuelle_Sprachdatei();
    if (n >= Ergaenzungen_von && n <= Ergaenzungen_bis && !s.Hat(n))
        return Deutsche_Vorgabe(s).Text(n);
    return s.Text(n);
}

std::string Platzhalter_fuellen(std::string_view vorlage,
                                std::initializer_list<std::string_view> werte) {
    std::string aus;
    aus.reserve(vorlage.size() + 64);
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            const auto stelle = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (stelle < werte.size()) {
                aus += werte.begin()[stelle];
                ++i;
                continue;
            }
        }
        aus += c;
    }
    return aus;
}

std::string Sprachtext(int n, std::initializer_list<std::string_view> werte) {
    return Platzhalter_fuellen(Sprachtext(n), werte);
}
