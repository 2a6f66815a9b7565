#include "model/Versuchsdatei.h"

#include "model/Groessensignal.h"

#include "model/Sprache.h"
#include "model/Teilchenkatalog.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace {

// ---------------------------------------------------------------- Windows-1252

// Code points of the bytes 0x80..0x9F; 0 where the code page defines no character.
constexpr char32_t Cp1252_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Utf8_anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The Windows-1252 byte of code point c, or '?'.
char Cp1252_Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (Cp1252_80_9F[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The next code point of UTF-8 text at i (advanced past it); a broken sequence gives
// U+FFFD and skips its first byte only, so the rest is read afresh.
char32_t Utf8_lesen(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t laenge = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        laenge = 2, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        laenge = 3, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        laenge = 4, c = b & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + laenge > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (f & 0x3F);
    }
    constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kleinste[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += laenge;
    return c;
}

// The whole settings file between Windows-1252 and UTF-8, without loss in both directions: the
// five bytes the code page leaves undefined stand for the control characters of the same
// number (as Windows itself reads them), so foreign content of any byte survives a save.
bool Cp1252_undefiniert(unsigned b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string Treu_aus_Windows1252(std::string_view cp) {
    std::string s;
    s.reserve(cp.size() + cp.size() / 8);
    for (char c : cp) {
        const auto b = static_cast<unsigned char>(c);
        Utf8_anhaengen(s, b >= 0x80 && b <= 0x9F && !Cp1252_undefiniert(b) ? Cp1252_80_9F[b - 0x80]
                                                                             : char32_t(b));
    }
    return s;
}

// false when some character of `utf8` (or a broken sequence) has no Windows-1252 byte.
bool Treu_nach_Windows1252(std::string_view utf8, std::string& cp) {
    cp.clear();
    cp.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A broken sequence reads as U+FFFD, which the code page lacks as well.
        const char32_t c = Utf8_lesen(utf8, i);
        if (c >= 0x80 && c <= 0x9F && Cp1252_undefiniert(c)) {
            cp.push_back(static_cast<char>(c));
            continue;
        }
        const char z = Cp1252_Byte(c);
        if (z == '?' && c != U'?') return false;
        cp.push_back(z);
    }
    return true;
}

// ---------------------------------------------------------------- reading files

enum class TEinlesen { Ok, Fehlt, Keine_Datei, Gesperrt, Zu_gross, Lesefehler };

// Reads a regular file, at most `hoechstens` bytes. With `abschneiden` a longer file gives its
// first `hoechstens` bytes, else Zu_gross. Anything but a regular file is refused before it
// is opened for reading (a pipe would block the open, a device such as /dev/zero never ends);
// the size is what was read, not what the file system reports.
TEinlesen Einlesen(const std::string& pfad, std::size_t hoechstens, bool abschneiden,
                   std::string& inhalt) {
    inhalt.clear();
    struct stat info {};
    if (pfad.empty()) return TEinlesen::Fehlt;
    if (::stat(pfad.c_str(), &info) != 0)
        return (errno == ENOENT || errno == ENOTDIR) ? TEinlesen::Fehlt : TEinlesen::Gesperrt;
    if (!S_ISREG(info.st_mode)) return TEinlesen::Keine_Datei;
    // Non-blocking: should the name have become a pipe since the test, the open still returns
    // at once and the second test refuses it.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? TEinlesen::Fehlt : TEinlesen::Gesperrt;
    TEinlesen ergebnis = TEinlesen::Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ergebnis = TEinlesen::Keine_Datei;
    } else {
        const std::size_t grenze = abschneiden ? hoechstens : hoechstens + 1;
        char puffer[65536];
        while (inhalt.size() < grenze) {
            const std::size_t wunsch = std::min(sizeof puffer, grenze - inhalt.size());
            const ssize_t n = ::read(fd, puffer, wunsch);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                ergebnis = TEinlesen::Lesefehler;
                break;
            }
            inhalt.append(puffer, static_cast<std::size_t>(n));
        }
        if (ergebnis == TEinlesen::Ok && inhalt.size() > hoechstens) ergebnis = TEinlesen::Zu_gross;
    }
    ::close(fd);
    if (ergebnis != TEinlesen::Ok) inhalt.clear();
    return ergebnis;
}

// The messages are numbered language texts, whole sentences with places %1, %2, ... that
// each language orders as its grammar wants; a message joins sentences with a blank.
enum TMeldung : int {
    mKein_Dateiname = 413,
    // The three files as the subject of a sentence ("Die Einstellungsdatei"); %1 of the
    // sentences on one file, whose %2 is the file's name.
    mEinstellungsdatei = 427,
    mTrefferdatei = 428,
    mVerlaufsdatei = 429,
    mVorhandene_Einstellungsdatei = 430,
    mGibt_es_nicht = 431,
    mKeine_Datei_lesen = 432,
    mGesperrt = 433,
    mZu_gross = 434,
    mLesefehler = 435,
    mGrundeinstellungen = 436,
    mOhne_Treffer = 437,
    mUebersprungen = 438,
    mNicht_ueberschrieben = 439,
    mKeine_Zahl = 440,
    mTrefferzahl_negativ = 441,
    mAusserhalb_Bereich = 442,
    mTrefferdatei_kurz = 443,
    mNicht_geladen = 444,
    mZu_viele_Streifen = 445,
    mZu_viele_Foto = 446,
    mNeben_Schirm_mehrere = 447,
    mNeben_Schirm_einer = 448,
    mSchusszahl_falsch = 449,
    mVerlauf_zu_gross = 450,
    mVerlauf_unvollstaendig = 451,
    mName_endet_falsch = 452,
    mName_waehlen = 453,
    mKeine_Datei_schreiben = 454,
    mNicht_geschrieben = 455,
    mNicht_ersetzt = 456,
    mAlte_unveraendert = 457,
    mTeilweise = 458,
    // Reasons of a failed write (%3 of 455 and 456).
    mGrund_Rechte = 459,
    mGrund_Schreibschutz = 460,
    mGrund_Voll = 461,
    mGrund_Kontingent = 462,
    mGrund_Ordner = 463,
    mGrund_EA = 464,
    mGrund_Groesse = 465,
    mNicht_gespeichert = 466,
};

std::string Text(TMeldung n) {
    return Sprachtext(n);
}
std::string Text(TMeldung n, std::initializer_list<std::string_view> werte) {
    return Sprachtext(n, werte);
}
std::string Saetze(const std::string& a, const std::string& b) {
    return a + " " + b;
}
std::string Zahl(int64_t n) {
    return std::to_string(n);
}

// `art` names the file: mEinstellungsdatei, mTrefferdatei, mVerlaufsdatei or
// mVorhandene_Einstellungsdatei.
std::string Lesemeldung(TEinlesen e, TMeldung art, const std::string& pfad) {
    TMeldung satz = mGibt_es_nicht;
    switch (e) {
    case TEinlesen::Ok:
        return {};
    case TEinlesen::Fehlt:
        satz = mGibt_es_nicht;
        break;
    case TEinlesen::Keine_Datei:
        satz = mKeine_Datei_lesen;
        break;
    case TEinlesen::Gesperrt:
        satz = mGesperrt;
        break;
    case TEinlesen::Zu_gross:
        satz = mZu_gross;
        break;
    case TEinlesen::Lesefehler:
        satz = mLesefehler;
        break;
    }
    return Text(satz, {Text(art), pfad});
}

// ---------------------------------------------------------------- INI lines

bool Ist_Leerzeichen(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && Ist_Leerzeichen(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Ist_Leerzeichen(s.back()))
        s.remove_suffix(1);
    return s;
}

// One line: its text and its line end ("\r\n", "\n" or, for the last line, nothing).
struct TZeile {
    std::string_view text;
    std::string_view ende;
};

std::vector<TZeile> Zeilen(std::string_view s) {
    std::vector<TZeile> zeilen;
    std::size_t a = 0;
    while (a < s.size()) {
        const std::size_t lf = s.find('\n', a);
        if (lf == std::string_view::npos) {
            zeilen.push_back({s.substr(a), {}});
            break;
        }
        std::size_t e = lf;
        if (e > a && s[e - 1] == '\r') --e;
        zeilen.push_back({s.substr(a, e - a), s.substr(e, lf + 1 - e)});
        a = lf + 1;
    }
    return zeilen;
}

// A section line "[Name]": true, with the name between the brackets (blanks trimmed; empty,
// so matching nothing, when the closing bracket is missing).
bool Abschnittszeile(std::string_view zeile, std::string_view& name) {
    zeile = Getrimmt(zeile);
    if (zeile.empty() || zeile.front() != '[') return false;
    const std::size_t zu = zeile.find(']');
    name = zu == std::string_view::npos ? std::string_view{} : Getrimmt(zeile.substr(1, zu - 1));
    return true;
}

// A line "Schluessel = Wert" (not a comment, not a section): true with both trimmed.
bool Schluesselzeile(std::string_view zeile, std::string_view& schluessel, std::string_view& wert) {
    const std::string_view t = Getrimmt(zeile);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    const std::size_t gleich = t.find('=');
    if (gleich == std::string_view::npos) return false;
    schluessel = Getrimmt(t.substr(0, gleich));
    wert = Getrimmt(t.substr(gleich + 1));
    return !schluessel.empty();
}

constexpr std::string_view Utf8_Kennung = "\xEF\xBB\xBF";

// The settings file's text in UTF-8. Files are Windows-1252, which every older reader takes;
// one holding a text the code page lacks is UTF-8 behind a byte order mark (as a UTF-8 editor
// saves it, too).
std::string Als_Utf8(std::string_view datei) {
    if (datei.substr(0, Utf8_Kennung.size()) == Utf8_Kennung)
        return std::string(datei.substr(Utf8_Kennung.size()));
    return Treu_aus_Windows1252(datei);
}

// The settings file from its UTF-8 text: Windows-1252 where every character has its byte,
// else UTF-8 with the byte order mark.
std::string Als_Datei(const std::string& utf8) {
    std::string cp;
    if (Treu_nach_Windows1252(utf8, cp)) return cp;
    return std::string(Utf8_Kennung) + utf8;
}

// ---------------------------------------------------------------- the keys

struct TBereich {
    int32_t min = INT32_MIN;
    int32_t max = INT32_MAX;
};
// A count key: number of the list in hit-file order (0..6).
struct TListe {
    int nummer = 0;
};

// Every key in the order of the file: f(section, key name (UTF-8), value, range). The value
// is an int32_t, a bool, a std::string (caption) or a TListe (count key). D is TVersuchsdaten
// or const TVersuchsdaten. The slit ranges depend on the particle type, which comes first.
template <class D, class F> void Schluessel_durchgehen(D& d, F&& f) {
    f("Quelle", "Teilchentyp", d.Teilchentyp, TBereich{0, Teilchentypen - 1});
    f("Quelle", "Energie", d.Energie, TBereich{1, 500});
    f("Quelle", "aktiv", d.Quelle_an, TBereich{});
    f("Blende", "Spalt 1", d.Spalt1_offen, TBereich{});
    f("Blende", "Spalt 2", d.Spalt2_offen, TBereich{});
    const TTeilchen& t = Teilchenkatalog()[std::clamp(d.Teilchentyp, 0, Teilchentypen - 1)];
    f("Blende", "Spaltabstand", d.Spaltabstand, TBereich{t.Abstand_min, t.Abstand_max});
    f("Blende", "Spaltbreite", d.Spaltbreite, TBereich{t.Breite_min, t.Breite_max});
    f("Lampe", "Intensität", d.Intensitaet, TBereich{1, 100});
    f("Lampe", "Wellenlänge", d.Lichtwellenlaenge, TBereich{380, 780});
    f("Lampe", "moeglich", d.Lampe_vorhanden, TBereich{});
    f("Lampe", "aktiv", d.Lampe_an, TBereich{});
    f("Schirm", "Anzeige theo", d.Theorie_zeigen, TBereich{});
    f("Schirm", "Anzeige auswert", d.Auswertung_zeigen, TBereich{});
    f("Schirm", "Zoom", d.Zoomindex, TBereich{0, 5});
    f("Schirm", "Autolöschen", d.Autoloeschen, TBereich{});
    f("Schirm", "Anzeige fotos", d.Fotostreifen_zeigen, TBereich{});
    f("Schirm", "Anzeige legende", d.Legende_zeigen, TBereich{});
    for (int k = 1; k <= 3; ++k)
        f("Schirm", "Foto " + std::to_string(k), d.Foto_vorhanden[k], TBereich{});
    f("Schirm", "Trefferanzahl aller Streifen", d.Schusszahl, TBereich{});
    for (int k = 1; k <= 4; ++k) {
        TListe liste{k - 1};
        f("Schirm", "Trefferzahl Streifen " + std::to_string(k), liste, TBereich{});
    }
    for (int k = 1; k <= 3; ++k) {
        TListe liste{k + 3};
        f("Schirm", "Trefferzahl Foto " + std::to_string(k), liste, TBereich{});
    }
    for (int k = 1; k <= 3; ++k) {
        auto& l = d.Legende[k];
        const std::string n = " " + std::to_string(k);
        f("Legende", "Typ" + n, l.Typ, TBereich{});
        f("Legende", "Energie" + n, l.Energie, TBereich{});
        f("Legende", "Spalten" + n, l.Spalten, TBereich{});
        f("Legende", "Spaltbreite" + n, l.Spaltbreite, TBereich{});
        f("Legende", "Spaltabstand" + n, l.Spaltabstand, TBereich{});
        f("Legende", "Beleuchtung" + n, l.Beleuchtung, TBereich{});
        f("Legende", "Treffer" + n, l.Treffer, TBereich{});
        f("Legende", "Zoom" + n, l.Zoom, TBereich{});
        f("Legende", "Beleuchtungsdaten" + n, l.Beleuchtungsdaten, TBereich{});
        f("Legende", "Zoomwert" + n, l.Zoomwert, TBereich{});
    }
    f("Lehrgang", "aktiv", d.Lehrgang_aktiv, TBereich{});
    f("Lehrgang", "möglich", d.Kurs_moeglich, TBereich{});
    static constexpr const char* labor[6] = {"Überblick", "Steuerung", "Quelle",
                                             "Blende",    "Lampe",     "Schirm"};
    for (int k = 0; k < 6; ++k)
        f("Lehrgang", std::string("Labor - ") + labor[k], d.Labor_offen[k], TBereich{});
    f("Lehrgang", "Klassik", d.Klassik_erledigt, TBereich{});
    static constexpr const char* quanten[5] = {"Elektronen", "Neutronen", "Atome", "Eigenschaften",
                                               "Reduktion"};
    for (int k = 0; k < 5; ++k)
        f("Lehrgang", std::string("Quanten - ") + quanten[k], d.Quanten_offen[k], TBereich{});
}

constexpr const char* Abschnitte[] = {"Quelle", "Blende", "Lampe", "Schirm", "Legende", "Lehrgang"};

// A whole decimal integer (optional sign), saturated far beyond int32 so that nothing
// overflows; false for anything else ("12abc", "", "0x10").
bool Ganzzahl(std::string_view s, int64_t& n) {
    constexpr int64_t grenze = 1'000'000'000'000'000;
    bool minus = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        minus = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        if (n < grenze) n = n * 10 + (c - '0');
    }
    if (minus) n = -n;
    return true;
}

// A file's value (UTF-8) as a caption: control characters dropped, blanks trimmed; broken
// sequences and the C1 controls (from the code page's undefined bytes) become "?".
std::string Beschriftung_lesen(std::string_view wert) {
    std::string roh;
    for (char c : wert) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) roh.push_back(c);
    }
    const std::string_view t = Getrimmt(roh);
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const char32_t c = Utf8_lesen(t, i);
        Utf8_anhaengen(s, c == 0xFFFD || (c >= 0x80 && c <= 0x9F) ? U'?' : c);
    }
    return s;
}

// A caption as a value: one line of clean UTF-8 (the file's code page is chosen later).
std::string Beschriftung_schreiben(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = Utf8_lesen(text, i);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) c = U' ';
        if (c == 0xFFFD) c = U'?';
        Utf8_anhaengen(s, c);
    }
    return s;
}

// A value for a message: readable, short (cut at a character's start); the sentence quotes it.
std::string Fuer_Meldung(std::string_view wert) {
    std::size_t n = std::min<std::size_t>(wert.size(), 40);
    while (n > 0 && n < wert.size() && (static_cast<unsigned char>(wert[n]) & 0xC0) == 0x80)
        --n;
    std::string t = Beschriftung_lesen(wert.substr(0, n));
    if (wert.size() > n) t += "\u2026";
    return t;
}

} // namespace

// ---------------------------------------------------------------- public helpers

std::string Aus_Windows1252(std::string_view cp) {
    std::string s;
    s.reserve(cp.size());
    for (char c : cp) {
        const auto b = static_cast<unsigned char>(c);
        char32_t z = b;
        if (b >= 0x80 && b <= 0x9F) z = Cp1252_80_9F[b - 0x80] != 0 ? Cp1252_80_9F[b - 0x80] : U'?';
        Utf8_anhaengen(s, z);
    }
    return s;
}

std::string Nach_Windows1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        s.push_back(Cp1252_Byte(Utf8_lesen(utf8, i)));
    return s;
}

std::string Begleitname(const std::string& pfad, char endung) {
    if (pfad.empty()) return pfad;
    // The last character, not the last byte: never leave half a UTF-8 sequence behind.
    std::size_t e = pfad.size() - 1;
    while (e > 0 && (static_cast<unsigned char>(pfad[e]) & 0xC0) == 0x80)
        --e;
    return pfad.substr(0, e) + endung;
}

TKapitelworte Kapitelworte(const TVersuchsdaten& d) {
    TKapitelworte w{0, 0, 0};
    for (int k = 0; k < 6; ++k)
        if (d.Labor_offen[k]) w.Labor |= static_cast<uint16_t>(1u << k);
    // "Klassik" alone says "done": files of every earlier version were written this way.
    w.Klassisch = d.Klassik_erledigt ? 0 : 0x40;
    for (int k = 0; k < 5; ++k)
        if (d.Quanten_offen[k]) w.Quanten |= static_cast<uint16_t>(1u << (7 + k));
    return w;
}

void Kapitelworte_setzen(TVersuchsdaten& d, const TKapitelworte& w) {
    for (int k = 0; k < 6; ++k)
        d.Labor_offen[k] = (w.Labor >> k) & 1u;
    d.Klassik_erledigt = w.Klassisch == 0;
    for (int k = 0; k < 5; ++k)
        d.Quanten_offen[k] = (w.Quanten >> (7 + k)) & 1u;
}

// ---------------------------------------------------------------- settings

TAngekuendigt Einstellungen_aus_Text(std::string_view text_roh, TVersuchsdaten& d,
                                     std::vector<std::string>& hinweise) {
    const std::string text = Als_Utf8(text_roh);

    // First occurrence wins, for sections and for keys within them (as the Windows profile
    // functions do).
    std::map<std::string, std::string_view, std::less<>> werte;
    std::map<std::string, bool, std::less<>> gesehene_abschnitte;
    std::string abschnitt;
    bool erstes_mal = false;
    for (const TZeile& z : Zeilen(text)) {
        std::string_view name, schluessel, wert;
        if (Abschnittszeile(z.text, name)) {
            abschnitt = std::string(name);
            erstes_mal = gesehene_abschnitte.emplace(abschnitt, true).second;
        } else if (erstes_mal && Schluesselzeile(z.text, schluessel, wert)) {
            std::string k = abschnitt;
            k.push_back('\0');
            k.append(schluessel);
            werte.emplace(std::move(k), wert);
        }
    }

    TAngekuendigt anzahl{};
    Schluessel_durchgehen(
        d, [&](std::string_view ab, const std::string& name, auto& ziel, TBereich bereich) {
            using W = std::decay_t<decltype(ziel)>;
            std::string k(ab);
            k.push_back('\0');
            k += name;
            const auto it = werte.find(k);
            if (it == werte.end()) return;
            const std::string_view wert = it->second;
            if constexpr (std::is_same_v<W, std::string>) {
                ziel = Beschriftung_lesen(wert);
            } else {
                int64_t n = 0;
                if (!Ganzzahl(wert, n)) {
                    hinweise.push_back(Text(mKeine_Zahl, {Fuer_Meldung(wert), name, ab}));
                    return;
                }
                if constexpr (std::is_same_v<W, bool>) {
                    ziel = n != 0;
                } else if constexpr (std::is_same_v<W, TListe>) {
                    if (n < 0) {
                        hinweise.push_back(Text(mTrefferzahl_negativ, {Zahl(n), name, ab}));
                        n = 0;
                    }
                    anzahl[ziel.nummer] = n;
                } else {
                    const int64_t genommen = std::clamp<int64_t>(n, bereich.min, bereich.max);
                    if (genommen != n)
                        hinweise.push_back(
                            Text(mAusserhalb_Bereich, {Zahl(n), name, ab, Zahl(bereich.min),
                                                       Zahl(bereich.max), Zahl(genommen)}));
                    ziel = static_cast<int32_t>(genommen);
                }
            }
        });
    // Values from the file are in range by now; defaults may not fit the type read (700 for
    // balls): they end up at the edge of the type's range, as the panel's scroll bars put them.
    const TTeilchen& t = Teilchenkatalog()[std::clamp(d.Teilchentyp, 0, Teilchentypen - 1)];
    d.Spaltabstand = std::clamp(d.Spaltabstand, t.Abstand_min, t.Abstand_max);
    d.Spaltbreite = std::clamp(d.Spaltbreite, t.Breite_min, t.Breite_max);
    return anzahl;
}

std::string Einstellungen_als_Text(const TVersuchsdaten& d, std::string_view alt_roh) {
    // Merged in UTF-8; the code page is chosen for the whole result.
    const std::string alt = Als_Utf8(alt_roh);
    const std::vector<TZeile> zeilen = Zeilen(alt);

    // The line end of the old file (its first line decides); CR LF for a new one.
    std::string_view nl = "\r\n";
    for (const TZeile& z : zeilen)
        if (!z.ende.empty()) {
            nl = z.ende;
            break;
        }

    // Our lines per section, in the order of the table, as "key", "key=value".
    struct TEintrag {
        std::string schluessel, zeile;
    };
    std::map<std::string, std::vector<TEintrag>, std::less<>> eintraege;
    Schluessel_durchgehen(
        d, [&](std::string_view ab, const std::string& name, const auto& wert, TBereich) {
            using W = std::decay_t<decltype(wert)>;
            std::string text;
            if constexpr (std::is_same_v<W, std::string>) {
                text = Beschriftung_schreiben(wert);
            } else if constexpr (std::is_same_v<W, bool>) {
                text = wert ? "1" : "0";
            } else if constexpr (std::is_same_v<W, TListe>) {
                const auto& liste = wert.nummer < 4 ? d.Trefferliste[wert.nummer + 1]
                                                    : d.Fotoliste[wert.nummer - 3];
                text = std::to_string(
                    std::min<std::size_t>(liste.size(), TVersuchsdaten::Hoechste_Trefferzahl));
            } else {
                text = std::to_string(wert);
            }
            std::string schluessel = name;
            std::string zeile = schluessel + "=" + text;
            eintraege[std::string(ab)].push_back({std::move(schluessel), std::move(zeile)});
        });

    // Changes to the old lines: replaced text, lines added after a line.
    std::vector<std::string> ersetzt(zeilen.size());
    std::vector<bool> ist_ersetzt(zeilen.size(), false);
    std::vector<std::vector<std::string>> danach(zeilen.size());
    std::vector<std::vector<std::string>> neue_abschnitte; // header line, then key lines
    for (const char* ab : Abschnitte) {
        const auto& liste = eintraege[ab];
        // The first section of this name; its lines run up to the next section line.
        std::size_t kopf = zeilen.size();
        std::string_view name;
        for (std::size_t i = 0; i < zeilen.size() && kopf == zeilen.size(); ++i)
            if (Abschnittszeile(zeilen[i].text, name) && name == ab) kopf = i;
        if (kopf == zeilen.size()) {
            auto& neu = neue_abschnitte.emplace_back();
            neu.push_back(std::string("[") + ab + "]");
            for (const TEintrag& e : liste)
                neu.push_back(e.zeile);
            continue;
        }
        std::size_t ende = kopf + 1;
        while (ende < zeilen.size() && !Abschnittszeile(zeilen[ende].text, name))
            ++ende;
        // New keys go after the section's last non-blank line, so blank lines before the next
        // section stay where they are.
        std::size_t letzte = kopf;
        for (std::size_t i = kopf + 1; i < ende; ++i)
            if (!Getrimmt(zeilen[i].text).empty()) letzte = i;
        for (const TEintrag& e : liste) {
            bool gefunden = false;
            for (std::size_t i = kopf + 1; i < ende && !gefunden; ++i) {
                std::string_view s, w;
                if (Schluesselzeile(zeilen[i].text, s, w) && s == e.schluessel) {
                    ersetzt[i] = e.zeile;
                    ist_ersetzt[i] = true;
                    gefunden = true;
                }
            }
            if (!gefunden) danach[letzte].push_back(e.zeile);
        }
    }

    std::string aus;
    aus.reserve(alt.size() + 4096);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (ist_ersetzt[i])
            aus += ersetzt[i];
        else
            aus += zeilen[i].text;
        aus += zeilen[i].ende;
        if (!danach[i].empty()) {
            if (zeilen[i].ende.empty()) aus += nl;
            for (const std::string& z : danach[i]) {
                aus += z;
                aus += nl;
            }
        }
    }
    // Sections the file lacks go to its end, each after a blank line.
    for (const auto& abschnitt : neue_abschnitte) {
        if (!aus.empty()) {
            if (aus.back() != '\n') aus += nl;
            const std::string_view davor(aus.data(), aus.size() - 1);
            const bool leerzeile_davor = davor.ends_with('\n') || davor.ends_with("\n\r");
            if (!leerzeile_davor) aus += nl;
        }
        for (const std::string& z : abschnitt) {
            aus += z;
            aus += nl;
        }
    }
    return Als_Datei(aus);
}

// ---------------------------------------------------------------- hits and history

namespace {

void Int16_schreiben(std::string& s, int v) {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    s.push_back(static_cast<char>(u & 0xFF));
    s.push_back(static_cast<char>(u >> 8));
}

int16_t Int16_lesen(std::string_view s, std::size_t i) {
    const auto u = static_cast<uint16_t>(static_cast<unsigned char>(s[i]) |
                                         (static_cast<unsigned char>(s[i + 1]) << 8));
    return static_cast<int16_t>(u);
}

int32_t Int32_lesen(std::string_view s, std::size_t i) {
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k)
        u = (u << 8) | static_cast<unsigned char>(s[i + k]);
    return static_cast<int32_t>(u);
}

void Int32_schreiben(std::string& s, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        s.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

std::vector<TSchirmtreffer>& Liste(TVersuchsdaten& d, int nummer) {
    return nummer < 4 ? d.Trefferliste[nummer + 1] : d.Fotoliste[nummer - 3];
}
const std::vector<TSchirmtreffer>& Liste(const TVersuchsdaten& d, int nummer) {
    return nummer < 4 ? d.Trefferliste[nummer + 1] : d.Fotoliste[nummer - 3];
}

int64_t Summe(const TAngekuendigt& a) {
    int64_t s = 0;
    for (int64_t n : a)
        s += n;
    return s;
}

} // namespace

bool Treffer_aus_Bytes(std::string_view bytes, const TAngekuendigt& anzahl, TVersuchsdaten& d,
                       std::string& fehler, std::vector<std::string>& hinweise) {
    const int64_t erwartet = Summe(anzahl);
    const auto vorhanden = static_cast<int64_t>(bytes.size() / 4);
    if (vorhanden < erwartet) {
        fehler = Saetze(Text(mTrefferdatei_kurz, {Zahl(erwartet), Zahl(vorhanden)}),
                        Text(mNicht_geladen));
        return false;
    }
    int64_t ausserhalb = 0;
    std::size_t pos = 0;
    for (int nummer = 0; nummer < 7; ++nummer) {
        auto& liste = Liste(d, nummer);
        liste.clear();
        const int64_t n = anzahl[nummer];
        const int64_t behalten = std::min<int64_t>(n, TVersuchsdaten::Hoechste_Trefferzahl);
        if (n > behalten)
            hinweise.push_back(
                nummer < 4 ? Text(mZu_viele_Streifen, {Zahl(n), Zahl(nummer + 1), Zahl(behalten)})
                           : Text(mZu_viele_Foto, {Zahl(n), Zahl(nummer - 3), Zahl(behalten)}));
        liste.reserve(static_cast<std::size_t>(behalten));
        for (int64_t k = 0; k < behalten; ++k) {
            const std::size_t i = pos + static_cast<std::size_t>(k) * 4;
            TSchirmtreffer t{Int16_lesen(bytes, i), Int16_lesen(bytes, i + 2)};
            const TSchirmtreffer auf_schirm{std::clamp<int16_t>(t.y, -180, 180),
                                            std::clamp<int16_t>(t.x, -200, 200)};
            if (!(auf_schirm == t)) ++ausserhalb;
            liste.push_back(auf_schirm);
        }
        pos += static_cast<std::size_t>(n) * 4;
    }
    if (ausserhalb == 1)
        hinweise.push_back(Text(mNeben_Schirm_einer));
    else if (ausserhalb > 1)
        hinweise.push_back(Text(mNeben_Schirm_mehrere, {Zahl(ausserhalb)}));
    return true;
}

bool Verlauf_aus_Bytes(std::string_view bytes, std::vector<TVerlaufseintrag>& verlauf,
                       std::string& fehler) {
    if (bytes.size() / 12 > Hoechste_Verlaufslaenge) {
        fehler =
            Saetze(Text(mVerlauf_zu_gross, {Zahl(Hoechste_Verlaufslaenge)}), Text(mNicht_geladen));
        return false;
    }
    if (bytes.size() % 12 != 0) {
        fehler = Saetze(Text(mVerlauf_unvollstaendig), Text(mNicht_geladen));
        return false;
    }
    verlauf.clear();
    verlauf.reserve(bytes.size() / 12);
    // The link word only told the old reader whether more follows; the end of the file says
    // the same, so it is not consulted.
    for (std::size_t i = 0; i < bytes.size(); i += 12)
        verlauf.push_back({Int32_lesen(bytes, i), bytes[i + 4] != 0});
    return true;
}

void Schusszahl_abgleichen(TVersuchsdaten& d, bool treffer_gelesen,
                           std::vector<std::string>& hinweise) {
    int64_t summe = 0;
    for (int k = 1; k <= 4; ++k)
        summe += static_cast<int64_t>(d.Trefferliste[k].size());
    if (d.Schusszahl != summe && treffer_gelesen)
        hinweise.push_back(Text(mSchusszahl_falsch, {Zahl(d.Schusszahl), Zahl(summe)}));
    d.Schusszahl = static_cast<int32_t>(summe);
}

std::string Treffer_als_Bytes(const TVersuchsdaten& d) {
    std::string s;
    for (int nummer = 0; nummer < 7; ++nummer) {
        const auto& liste = Liste(d, nummer);
        const std::size_t n =
            std::min<std::size_t>(liste.size(), TVersuchsdaten::Hoechste_Trefferzahl);
        for (std::size_t k = 0; k < n; ++k) {
            Int16_schreiben(s, liste[k].y);
            Int16_schreiben(s, liste[k].x);
        }
    }
    return s;
}

std::string Verlauf_als_Bytes(const std::vector<TVerlaufseintrag>& verlauf) {
    std::string s;
    const std::size_t n = std::min(verlauf.size(), Hoechste_Verlaufslaenge);
    for (std::size_t k = 0; k < n; ++k) {
        Int32_schreiben(s, verlauf[k].Nummer);
        s.push_back(verlauf[k].Antwort ? 1 : 0);
        s.append(3, '\0');
        // Non-zero while an older record follows (the value has no meaning).
        Int32_schreiben(s, k + 1 < n ? 1 : 0);
    }
    return s;
}

// ---------------------------------------------------------------- the three files

TLadebericht Versuch_lesen(const std::string& pfad, TVersuchsdaten& daten) {
    TLadebericht b;
    auto fehlschlag = [&](std::string meldung) {
        b.Ok = false;
        b.Fehler = std::move(meldung);
        return b;
    };
    if (pfad.empty()) return fehlschlag(Text(mKein_Dateiname));

    TVersuchsdaten d;
    std::string inhalt;
    const TEinlesen e = Einlesen(pfad, Hoechste_Einstellungsgroesse, false, inhalt);
    if (e == TEinlesen::Fehlt) {
        b.Hinweise.push_back(
            Saetze(Lesemeldung(e, mEinstellungsdatei, pfad), Text(mGrundeinstellungen)));
    } else if (e != TEinlesen::Ok) {
        return fehlschlag(Lesemeldung(e, mEinstellungsdatei, pfad));
    } else {
        b.Einstellungen_gefunden = true;
    }
    const TAngekuendigt anzahl = Einstellungen_aus_Text(inhalt, d, b.Hinweise);

    // Only the announced records are read; a real hit file has at most 280000 bytes.
    const std::string zmd = Begleitname(pfad, 'd');
    const int64_t bytes = Summe(anzahl) * 4;
    const std::size_t grenze = static_cast<std::size_t>(std::min<int64_t>(bytes, 64 << 20));
    const TEinlesen t = Einlesen(zmd, grenze, true, inhalt);
    if (t == TEinlesen::Ok) {
        std::string fehler;
        if (!Treffer_aus_Bytes(inhalt, anzahl, d, fehler, b.Hinweise))
            return fehlschlag(fehler + " (" + zmd + ")");
        b.Treffer_gelesen = true;
    } else if (t == TEinlesen::Lesefehler) {
        return fehlschlag(Lesemeldung(t, mTrefferdatei, zmd));
    } else if (bytes > 0) {
        b.Hinweise.push_back(Saetze(Lesemeldung(t, mTrefferdatei, zmd), Text(mOhne_Treffer)));
    }
    Schusszahl_abgleichen(d, b.Treffer_gelesen, b.Hinweise);

    const std::string zml = Begleitname(pfad, 'l');
    const TEinlesen v = Einlesen(zml, Hoechste_Verlaufslaenge * 12, false, inhalt);
    if (v == TEinlesen::Ok) {
        std::string fehler;
        if (!Verlauf_aus_Bytes(inhalt, d.Verlauf, fehler))
            return fehlschlag(fehler + " (" + zml + ")");
        b.Verlauf_gelesen = true;
    } else if (v == TEinlesen::Zu_gross) {
        return fehlschlag(Lesemeldung(v, mVerlaufsdatei, zml));
    } else if (v == TEinlesen::Lesefehler) {
        return fehlschlag(Lesemeldung(v, mVerlaufsdatei, zml));
    } else {
        b.Hinweise.push_back(Saetze(Lesemeldung(v, mVerlaufsdatei, zml), Text(mUebersprungen)));
    }

    daten = std::move(d);
    return b;
}

namespace {

std::string Systemgrund(int fehlernummer) {
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
        return Text(mGrund_Rechte);
    case EROFS:
        return Text(mGrund_Schreibschutz);
    case ENOSPC:
        return Text(mGrund_Voll);
    case EDQUOT:
        return Text(mGrund_Kontingent);
    case ENOENT:
    case ENOTDIR:
        return Text(mGrund_Ordner);
    case EIO:
        return Text(mGrund_EA);
    case EFBIG:
        return Text(mGrund_Groesse);
    default:
        // Rare causes keep the system's own words.
        return std::strerror(fehlernummer);
    }
}

// One file to be replaced: its name, the new bytes, the temporary file holding them and a
// second name of the old file (a hard link) that lets a failed save put it back.
struct TZiel {
    std::string name;
    TMeldung art = mEinstellungsdatei; // the file as a sentence's subject
    std::string inhalt;
    std::string neu;     // temporary file, empty until created
    std::string alt;     // link to the old file, empty when there is none
    bool gab_es = false; // the target existed before
};

std::string Ordner_von(const std::string& pfad) {
    const std::filesystem::path p(pfad);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// A name not yet taken in the target's folder, tried by `anlegen` (which returns false with
// errno EEXIST when the name is taken). The name is short so that even a target with the
// longest name a folder allows has room beside it.
bool Nachbar_anlegen(const std::string& ziel, const char* art, std::string& name,
                     const std::function<bool(const std::string&)>& anlegen) {
    static std::atomic<unsigned> zaehler{0};
    std::random_device zufall;
    const std::string ordner = Ordner_von(ziel);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/.versuch-" + art + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(zaehler++) + "-" + std::to_string(zufall() % 1000000);
        if (anlegen(name)) return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

// Writes `z.inhalt` into a fresh file beside the target; the old file's permissions carry
// over. errno tells why on failure (the temporary file is then gone).
bool Neu_schreiben(TZiel& z) {
    int fd = -1;
    const bool angelegt = Nachbar_anlegen(z.name, "neu", z.neu, [&](const std::string& n) {
        fd = ::open(n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    if (!angelegt) return false;
    struct stat alt {};
    if (::stat(z.name.c_str(), &alt) == 0 && S_ISREG(alt.st_mode))
        (void)::fchmod(fd, alt.st_mode & 07777);
    const char* p = z.inhalt.data();
    std::size_t rest = z.inhalt.size();
    bool ok = true;
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int fehlernummer = errno;
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && ok) {
        ok = false;
        fehlernummer = errno;
    }
    if (!ok) {
        ::unlink(z.neu.c_str());
        z.neu.clear();
        errno = fehlernummer;
    }
    return ok;
}

// A target that is a symbolic link is written where the link points, so the link stays.
std::string Wirkliches_Ziel(const std::string& pfad) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    if (fs::is_symlink(fs::symlink_status(pfad, fehler))) {
        const fs::path z = fs::weakly_canonical(pfad, fehler);
        if (!fehler) return z.string();
    }
    return pfad;
}

} // namespace

bool Versuch_schreiben(const std::string& pfad, const TVersuchsdaten& daten, std::string& fehler) {
    fehler.clear();
    if (pfad.empty()) {
        fehler = Text(mKein_Dateiname);
        return false;
    }
    std::array<TZiel, 3> ziele;
    ziele[0].name = Wirkliches_Ziel(pfad);
    ziele[1].name = Wirkliches_Ziel(Begleitname(pfad, 'd'));
    ziele[2].name = Wirkliches_Ziel(Begleitname(pfad, 'l'));
    ziele[0].art = mEinstellungsdatei;
    ziele[1].art = mTrefferdatei;
    ziele[2].art = mVerlaufsdatei;
    if (ziele[0].name == ziele[1].name || ziele[0].name == ziele[2].name ||
        ziele[1].name == ziele[2].name) {
        fehler = Saetze(Text(mName_endet_falsch, {pfad}), Text(mName_waehlen));
        return false;
    }
    for (TZiel& z : ziele) {
        struct stat info {};
        z.gab_es = ::stat(z.name.c_str(), &info) == 0;
        if (z.gab_es && !S_ISREG(info.st_mode)) {
            fehler = Saetze(Text(mKeine_Datei_schreiben, {Text(z.art), z.name}),
                            Text(mNicht_gespeichert));
            return false;
        }
    }
    // Content of the old settings file that is not ours must survive, so a file that exists
    // but cannot be read is not replaced.
    std::string alt;
    const TEinlesen e = Einlesen(ziele[0].name, Hoechste_Einstellungsgroesse, false, alt);
    if (e != TEinlesen::Ok && e != TEinlesen::Fehlt) {
        fehler = Saetze(Lesemeldung(e, mVorhandene_Einstellungsdatei, ziele[0].name),
                        Text(mNicht_ueberschrieben));
        return false;
    }
    const TOhneGroessensignal ohne_groessensignal;
    ziele[0].inhalt = Einstellungen_als_Text(daten, alt);
    ziele[1].inhalt = Treffer_als_Bytes(daten);
    ziele[2].inhalt = Verlauf_als_Bytes(daten.Verlauf);

    auto aufraeumen = [&] {
        for (TZiel& z : ziele) {
            if (!z.neu.empty()) ::unlink(z.neu.c_str());
            if (!z.alt.empty()) ::unlink(z.alt.c_str());
            z.neu.clear();
            z.alt.clear();
        }
    };
    for (TZiel& z : ziele) {
        if (!Neu_schreiben(z)) {
            const int fehlernummer = errno;
            aufraeumen();
            fehler =
                Saetze(Text(mNicht_geschrieben, {Text(z.art), z.name, Systemgrund(fehlernummer)}),
                       Text(mAlte_unveraendert));
            return false;
        }
    }
    // All three are complete: now they replace the old ones. Should a rename fail (another
    // user's file in a shared folder, a file made immutable), the ones already replaced get
    // their old content back through a second name kept for the time of the renames (where
    // the file system has no hard links, there is none and that file stays new).
    for (TZiel& z : ziele)
        if (z.gab_es)
            Nachbar_anlegen(z.name, "alt", z.alt, [&](const std::string& n) {
                return ::link(z.name.c_str(), n.c_str()) == 0;
            });
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        TZiel& z = ziele[i];
        if (::rename(z.neu.c_str(), z.name.c_str()) == 0) {
            z.neu.clear();
            continue;
        }
        const int fehlernummer = errno;
        bool zurueck = true;
        for (std::size_t j = 0; j < i; ++j) {
            TZiel& frueher = ziele[j];
            if (!frueher.alt.empty()) {
                if (::rename(frueher.alt.c_str(), frueher.name.c_str()) == 0)
                    frueher.alt.clear();
                else
                    zurueck = false;
            } else if (!frueher.gab_es) {
                zurueck = ::unlink(frueher.name.c_str()) == 0 && zurueck;
            } else {
                zurueck = false;
            }
        }
        aufraeumen();
        fehler = Saetze(Text(mNicht_ersetzt, {Text(z.art), z.name, Systemgrund(fehlernummer)}),
                        Text(zurueck ? mAlte_unveraendert : mTeilweise));
        return false;
    }
    aufraeumen(); // the second names of the old files
    // The renames themselves reach the disk with their folders.
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const std::string ordner = Ordner_von(ziele[i].name);
        bool schon = false;
        for (std::size_t j = 0; j < i; ++j)
            schon = schon || Ordner_von(ziele[j].name) == ordner;
        if (schon) continue;
        const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            (void)::fsync(fd);
            ::close(fd);
        }
    }
    return true;
}
