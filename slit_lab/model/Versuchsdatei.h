#pragma once
// The experiment on disk: three files with one base name.
//
//   settings  <name>.zmk  Windows INI text: "[Abschnitt]" lines, then "Schluessel=Wert" lines;
//                         integers in decimal, booleans 1/0 (read back: any non-zero integer is
//                         true), legend captions as plain text. Written in Windows-1252, which
//                         older readers expect, as long as every text of the file has a byte
//                         there; otherwise (a Turkish legend, say) the whole file is UTF-8 behind
//                         a byte order mark, so nothing typed or translated is lost. Reading
//                         takes both.
//   hits      <name>.zmd  4-byte records, no header: int16 vertical, int16 lateral (both little
//                         endian); strips 1..4, then photos 1..3, each list first hit first. How
//                         many records belong to each list only the settings file says.
//   history   <name>.zml  12-byte records, newest first: int32 Nummer (little endian), one byte
//                         Antwort (0/1), three unused bytes, a link word that is 0 in the last
//                         record and non-zero in every other.
//
// The companions' names come from the settings file's path by replacing its last character
// with "d" and "l" (so ".zmk" gives ".zmd" and ".zml").
//
// This layer only turns files into a TVersuchsdaten and back; putting the values into the
// panels (whose handlers recompute everything derived) is the main window's business.
//
// Reading never trusts the files: sizes are capped, pipes and devices are refused before they
// are opened, numbers are parsed without overflow and brought into the ranges the laboratory
// allows; every correction is reported in the chosen language (Sprachtext). Writing goes to
// temporary files in the same folder that replace the old files only when all three are
// complete, so a failed save never leaves a half-written experiment behind, nor a temporary
// file (also under a file size limit, whose signal would otherwise end the program).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Longest history read or written (a course has about a hundred pages).
inline constexpr std::size_t Hoechste_Verlaufslaenge = 100000;

// One hit on the screen as the hit file holds it (its position along the bench is the
// screen's own and is not stored).
struct TSchirmtreffer {
    int16_t y = 0; // vertical, -180..180
    int16_t x = 0; // lateral bin, -200..200
    friend bool operator==(const TSchirmtreffer&, const TSchirmtreffer&) = default;
};

// One page of the assistant's history.
struct TVerlaufseintrag {
    int32_t Nummer = 0;
    bool Antwort = false;
    friend bool operator==(const TVerlaufseintrag&, const TVerlaufseintrag&) = default;
};

// The captions of one photo's legend labels (UTF-8). Beleuchtungsdaten (the lamp's data) and
// Zoomwert (the zoom's value) have their own keys after "Zoom k"; files written before they
// existed lack them and give empty lines.
struct TFotolegende {
    std::string Typ = "kein Foto";
    std::string Energie, Spalten, Spaltbreite, Spaltabstand, Beleuchtung, Treffer, Zoom;
    std::string Beleuchtungsdaten, Zoomwert;
    friend bool operator==(const TFotolegende&, const TFotolegende&) = default;
};

// The chapter words of the course: Labor bits 0..5, Klassisch 0x40, Quanten bits 7..11; a set
// bit means the chapter is not yet done.
struct TKapitelworte {
    uint16_t Labor = 0x003F;
    uint16_t Klassisch = 0x0040;
    uint16_t Quanten = 0x0F80;
    friend bool operator==(const TKapitelworte&, const TKapitelworte&) = default;
};

// Everything an experiment file holds. Defaults are those of a missing file or key. Arrays
// indexed by strip (1..4) or photo (1..3) leave index 0 unused, as the model does.
struct TVersuchsdaten {
    static constexpr int Hoechste_Trefferzahl = 10000; // records per list (the model's room)

    // [Quelle]
    int32_t Teilchentyp = 3; // index of the particle list, 0..9
    int32_t Energie = 100;   // 1..500 in the type's energy unit
    bool Quelle_an = false;

    // [Blende]
    bool Spalt1_offen = true;
    bool Spalt2_offen = true;
    // Aperture units, within the type's range; a default that does not fit the type read is
    // moved to the edge of its range, as the aperture panel's scroll bars would put it.
    int32_t Spaltabstand = 700;
    int32_t Spaltbreite = 600;

    // [Lampe]
    int32_t Intensitaet = 85;        // percent, 1..100
    int32_t Lichtwellenlaenge = 750; // nm, 380..780
    bool Lampe_vorhanden = true;     // key "moeglich": false = lamp suppressed
    bool Lampe_an = false;

    // [Schirm]
    bool Theorie_zeigen = false;
    bool Auswertung_zeigen = false;
    int32_t Zoomindex = 4; // index of the zoom list, 0..5 (4 = 10000)
    bool Autoloeschen = true;
    bool Fotostreifen_zeigen = false;
    bool Legende_zeigen = false;
    std::array<bool, 4> Foto_vorhanden{}; // [1..3]
    // Hits of the current experiment (written as given; after reading always the sum of the
    // four strip lists, as the model keeps it).
    int32_t Schusszahl = 0;
    // The keys "Trefferzahl Streifen k" and "Trefferzahl Foto k" are the sizes of these lists;
    // a list never holds more than Hoechste_Trefferzahl records (the writer leaves out more).
    std::array<std::vector<TSchirmtreffer>, 5> Trefferliste; // [1..4]
    std::array<std::vector<TSchirmtreffer>, 4> Fotoliste;    // [1..3]

    // [Legende]
    std::array<TFotolegende, 4> Legende; // [1..3]

    // [Lehrgang]
    bool Lehrgang_aktiv = false;
    bool Kurs_moeglich = false;
    // Chapter keys as the file has them: true = not yet done, except Klassik (true = done).
    std::array<bool, 6> Labor_offen{true, true, true, true, true, true};
    bool Klassik_erledigt = false;
    std::array<bool, 5> Quanten_offen{true, true, true, true, true};

    // The assistant's history, newest first (at most Hoechste_Verlaufslaenge pages are
    // written; the oldest beyond go).
    std::vector<TVerlaufseintrag> Verlauf;

    friend bool operator==(const TVersuchsdaten&, const TVersuchsdaten&) = default;
};

// The chapter words from the chapter keys and back.
TKapitelworte Kapitelworte(const TVersuchsdaten& d);
void Kapitelworte_setzen(TVersuchsdaten& d, const TKapitelworte& w);

// What reading found.
struct TLadebericht {
    // false: Fehler says why (in the chosen language, for a message box); the data are left as
    // they were and the caller keeps its current experiment.
    bool Ok = true;
    std::string Fehler;
    // Corrected values and skipped files, in the chosen language (for the user or a log).
    std::vector<std::string> Hinweise;
    bool Einstellungen_gefunden = false; // false: no settings file, every default applies
    bool Treffer_gelesen = false;        // false: hit file missing or not openable, skipped
    bool Verlauf_gelesen = false;        // false: history file missing or not openable, skipped
};

// The companion's name: the path with its last character replaced by `endung` ("" stays "").
std::string Begleitname(const std::string& pfad, char endung);

// Reads the three files of `pfad` (the settings file's path) into `daten`. A missing settings
// file gives the defaults (noted, Ok); a missing or unopenable hit or history file is skipped
// (the lists or the history stay empty). A settings file that is not a regular file, too large
// or unreadable, a hit file shorter than announced and a broken history are errors.
TLadebericht Versuch_lesen(const std::string& pfad, TVersuchsdaten& daten);

// Writes the three files. false: `fehler` says what failed (in the chosen language); the old
// files (if any) are untouched. Existing content of the settings file other than our keys is
// kept.
bool Versuch_schreiben(const std::string& pfad, const TVersuchsdaten& daten, std::string& fehler);

// --- the formats on bytes (the file functions above use these; tests and fuzzing too) ---

// Announced list sizes from the settings, in the order of the hit file (strips 1..4, photos
// 1..3); never negative, may exceed Hoechste_Trefferzahl (the surplus is skipped).
using TAngekuendigt = std::array<int64_t, 7>;

// Parses settings text into `d` (starting from whatever `d` holds for keys that are missing,
// normally the defaults); clamps values, records corrections in `hinweise`.
TAngekuendigt Einstellungen_aus_Text(std::string_view text, TVersuchsdaten& d,
                                     std::vector<std::string>& hinweise);
// Fills the seven lists from hit-file bytes; false when the bytes are fewer than announced
// (fehler says so). Positions off the screen are moved to its edge (noted).
bool Treffer_aus_Bytes(std::string_view bytes, const TAngekuendigt& anzahl, TVersuchsdaten& d,
                       std::string& fehler, std::vector<std::string>& hinweise);
// Reads the history; false for a broken last record or more than Hoechste_Verlaufslaenge.
bool Verlauf_aus_Bytes(std::string_view bytes, std::vector<TVerlaufseintrag>& verlauf,
                       std::string& fehler);
// After the hits: Schusszahl made the sum of the strip lists (noted when it differed and the
// hits were read; without a hit file it simply becomes 0).
void Schusszahl_abgleichen(TVersuchsdaten& d, bool treffer_gelesen,
                           std::vector<std::string>& hinweise);

// The settings text with our keys set from `d`, merged into `alt` (the file's old content,
// empty for a new file): other sections, keys, comments and their order stay as they were.
std::string Einstellungen_als_Text(const TVersuchsdaten& d, std::string_view alt = {});
std::string Treffer_als_Bytes(const TVersuchsdaten& d);
std::string Verlauf_als_Bytes(const std::vector<TVerlaufseintrag>& verlauf);

// Windows-1252 <-> UTF-8 for single texts. Bytes the code page leaves undefined and characters
// it lacks become "?"; broken UTF-8 sequences too. (The settings file as a whole is converted
// without loss, see above.)
std::string Aus_Windows1252(std::string_view cp);
std::string Nach_Windows1252(std::string_view utf8);

// Largest settings file read (a real one has about 2 KB).
inline constexpr std::size_t Hoechste_Einstellungsgroesse = 1 << 20;
