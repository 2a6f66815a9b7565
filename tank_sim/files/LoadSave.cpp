/*
 * Reads and writes the scenario text format: bracketed names stored as CP1252 with backslash
 * escapes, followed by space-delimited integers, reals in a fixed exponent form, or lowercase
 * true/false, with CRLF line ends. Writing collects everything in ausgabe_, and only Schliessen
 * puts it into the file opened by OeffnenSchreiben. Reading loads the whole file into eingabe_
 * first and then moves the cursor pos_ forward. The keyed readers look ahead one name in
 * wartenderName_, so keys absent from the file yield their defaults, but keys must be asked in the
 * order they were written. Format errors are thrown as ELadeFehler with a translatable message.
 */
#include "files/LoadSave.h"

#include "gemeinsam/Textmarke.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <iconv.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lets umwandeln skip iconv entirely when no byte is 0x80 or above, since ASCII is the same in
// UTF-8 and CP1252.
bool nurAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
std::size_t utf8Laenge(unsigned char c) {
    // Lead bytes F0..F4 start four-byte sequences, E0 and above three, C2..DF two. For example
    // 0xC3 (as in "ü") gives 2, and a continuation byte such as 0x9C gives 1.
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    return 1;
}

// Converts with iconv; a character that cannot be converted becomes "?" (for UTF-8 input
// the whole sequence is skipped), so a text never breaks the file.
std::string umwandeln(std::string_view text, const char* nach, const char* von, bool vonUtf8) {
    if (nurAscii(text)) return std::string(text);
    iconv_t cd = iconv_open(nach, von);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::string ersatz;
        for (unsigned char c : text)
            ersatz.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return ersatz;
    }
    std::string ergebnis;
    // iconv advances a non-const char pointer, so the view is copied into a modifiable string.
    std::string quelle(text);
    char* ein = quelle.data();
    std::size_t einRest = quelle.size();
    char puffer[256];
    while (einRest > 0) {
        char* aus = puffer;
        std::size_t ausRest = sizeof puffer;
        // The output buffer is refilled per pass and appended each time, so any input length is
        // converted 256 output bytes at a time; E2BIG only means the buffer filled and the loop
        // continues.
        std::size_t r = iconv(cd, &ein, &einRest, &aus, &ausRest);
        ergebnis.append(puffer, static_cast<std::size_t>(aus - puffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: replace one character and go on.
            ergebnis.push_back('?');
            // Skipping the whole UTF-8 sequence writes a single "?" per character. A three-byte
            // character with no CP1252 form thus becomes one "?" rather than three.
            std::size_t weiter = vonUtf8 ? utf8Laenge(static_cast<unsigned char>(*ein)) : 1;
            if (weiter > einRest) weiter = einRest;
            ein += weiter;
            einRest -= weiter;
            // Resets the converter's shift state after the skip so the next call starts from a
            // clean state.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return ergebnis;
}

std::string nachCp1252(std::string_view utf8) {
    return umwandeln(utf8, "CP1252", "UTF-8", true);
}
std::string ausCp1252(std::string_view cp) {
    return umwandeln(cp, "UTF-8", "CP1252", false);
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Flushes any pending write; the error flag that Schliessen returns is lost here.
TLoadSave::~TLoadSave() {
    if (datei_.is_open()) Schliessen();
}

// Fills inhalt only on success; every other result leaves it empty. An empty name is reported as
// not found without touching the file system.
TLoadSave::TEinlesen TLoadSave::DateiEinlesen(const std::string& dateiname, std::string& inhalt) {
    inhalt.clear();
    if (dateiname.empty()) return TEinlesen::NichtGefunden;
    struct stat info {};
    // stat follows links: a link to a device or a pipe is judged by what it points to.
    if (::stat(dateiname.c_str(), &info) != 0)
        return (errno == EACCES) ? TEinlesen::NichtLesbar : TEinlesen::NichtGefunden;
    // Directories, devices and pipes are refused before opening, so read never blocks on them.
    if (!S_ISREG(info.st_mode)) return TEinlesen::KeineGewoehnlicheDatei;
    // Non-blocking open: should the name have been replaced by a pipe since the test above,
    // the open still returns at once, and the second test below refuses it.
    const int fd = ::open(dateiname.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? TEinlesen::NichtGefunden
                                                     : TEinlesen::NichtLesbar;
    TEinlesen ergebnis = TEinlesen::Ok;
    // Checks again on the opened descriptor, since the name may point elsewhere than at the stat
    // above.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ergebnis = TEinlesen::KeineGewoehnlicheDatei;
    } else {
        char puffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                ergebnis = TEinlesen::Lesefehler;
                break;
            }
            // The limit is checked before appending, so inhalt never grows past MAXDATEIGROESSE
            // even for one chunk.
            if (inhalt.size() + static_cast<std::size_t>(n) > MAXDATEIGROESSE) {
                ergebnis = TEinlesen::ZuGross;
                break;
            }
            inhalt.append(puffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // A partial read is discarded, so callers never parse a truncated file.
    if (ergebnis != TEinlesen::Ok) inhalt.clear();
    return ergebnis;
}

// QT_TRANSLATE_NOOP only marks the pattern for translation. The file name fills %1 when the
// message is built.
TMeldungstext TLoadSave::Meldung(TEinlesen fehler, const std::string& dateiname) {
    const char* muster = nullptr;
    switch (fehler) {
    case TEinlesen::Ok:
        return {};
    case TEinlesen::NichtGefunden:
        muster = QT_TRANSLATE_NOOP("Dateimeldungen", "Die Datei \"%1\" gibt es nicht.");
        break;
    case TEinlesen::KeineGewoehnlicheDatei:
        muster = QT_TRANSLATE_NOOP("Dateimeldungen",
                                   "\"%1\" ist keine gewöhnliche Datei (sondern ein Ordner, ein "
                                   "Gerät oder eine Pipe) und wird nicht geöffnet.");
        break;
    case TEinlesen::NichtLesbar:
        muster = QT_TRANSLATE_NOOP(
            "Dateimeldungen",
            "Die Datei \"%1\" kann nicht geöffnet werden (fehlen die Leserechte?).");
        break;
    case TEinlesen::ZuGross:
        muster = QT_TRANSLATE_NOOP(
            "Dateimeldungen", "Die Datei \"%1\" ist viel zu groß für ein Ondrivalsen-Szenario.");
        break;
    case TEinlesen::Lesefehler:
        muster =
            QT_TRANSLATE_NOOP("Dateimeldungen", "Die Datei \"%1\" konnte nicht gelesen werden.");
        break;
    }
    // Reached only for a value outside the listed cases, which then gives an empty message like
    // Ok.
    if (muster == nullptr) return {};
    return TMeldungstext(muster, {TMeldungstext::Wert(dateiname)});
}

// Returns true on failure. The reason stays in oeffnungsfehler_, and the cursor and pending name
// are reset so no state from a previous file survives.
bool TLoadSave::OeffnenLesen(const std::string& dateiname) {
    eingabe_.clear();
    pos_ = 0;
    wartenderName_.clear();
    oeffnungsfehler_ = DateiEinlesen(dateiname, eingabe_);
    return oeffnungsfehler_ != TEinlesen::Ok;
}

// Reading from memory cannot fail, so there is no result; the cursor and pending name are reset as
// for a file.
void TLoadSave::OeffnenLesenAusText(std::string inhalt) {
    eingabe_ = std::move(inhalt);
    pos_ = 0;
    wartenderName_.clear();
}

// Returns true on failure, including an empty name. The file is truncated here but stays empty
// until Schliessen writes the collected text.
bool TLoadSave::OeffnenSchreiben(const std::string& dateiname) {
    ausgabe_.clear();
    if (datei_.is_open()) datei_.close();
    schreibtDatei_ = false;
    if (dateiname.empty()) return true;
    datei_.open(dateiname, std::ios::binary | std::ios::trunc);
    if (!datei_) return true;
    schreibtDatei_ = true;
    return false;
}

// Output is collected only in ausgabe_; Schliessen then writes nothing to disk.
void TLoadSave::OeffnenSchreibenInText() {
    ausgabe_.clear();
    if (datei_.is_open()) datei_.close();
    schreibtDatei_ = false;
}

// Returns true if writing or flushing failed. A session not writing to a file always reports
// success.
bool TLoadSave::Schliessen() {
    bool fehler = false;
    if (schreibtDatei_) {
        datei_.write(ausgabe_.data(), static_cast<std::streamsize>(ausgabe_.size()));
        datei_.flush();
        fehler = !datei_;
        datei_.close();
        schreibtDatei_ = false;
    }
    return fehler;
}

// ---------------------------------------------------------------- writing

void TLoadSave::NameSchreiben(std::string_view text) {
    // Escaping is done on the CP1252 bytes, after conversion. For example "a\b" is written as
    // "[a\\b]" and "a]b" as "[a)b]".
    std::string roh = nachCp1252(text);
    ausgabe_.push_back('[');
    for (char c : roh) {
        if (c == '[' || c == '\\') {
            ausgabe_.push_back('\\');
            ausgabe_.push_back(c);
        } else if (c == ']') {
            // A "]" cannot be represented (the reader ends the name at it, escaped or not);
            // it is written as ")" so that the rest of the file stays readable.
            ausgabe_.push_back(')');
        } else {
            ausgabe_.push_back(c);
        }
    }
    ausgabe_.push_back(']');
}

// Spaces on both sides let ZahlLesen consume the trailing space as its delimiter.
void TLoadSave::ZahlSchreiben(int n) {
    ausgabe_.push_back(' ');
    ausgabe_ += std::to_string(n);
    ausgabe_.push_back(' ');
}

std::string TLoadSave::RealText(double x) {
    // Values that the reader could not take back (infinity, NaN) are written as 0.
    if (!std::isfinite(x)) x = 0.0;
    // to_chars, not printf: the C library's numeric locale follows the user's language once
    // the windows are up (German would write "9,70000028610229E-01"), the file format never.
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 14);
    // On failure the string is empty and the fallback below supplies a zero.
    std::string s(puffer, fehler == std::errc() ? ende : puffer); // e.g. "9.70000028610229e-01"
    if (s.empty()) s = "0.00000000000000e+00";
    std::size_t e = s.find('e');
    std::string mantisse = s.substr(0, e);
    // to_chars always writes a sign after "e", so s[e + 1] is "+" or "-" and the digits follow.
    char expVorzeichen = s[e + 1];
    std::string expZiffern = s.substr(e + 2);
    // Exponents are widened to at least four digits, e.g. "01" becomes "0001".
    while (expZiffern.size() < 4)
        expZiffern.insert(expZiffern.begin(), '0');
    std::string ergebnis;
    // Non-negative values get a leading space in place of the minus sign. So 0.970000028610229
    // gives " 9.70000028610229E-0001" and -150 gives "-1.50000000000000E+0002", both the same
    // width.
    if (mantisse[0] == '-') {
        ergebnis = mantisse;
    } else {
        ergebnis = " " + mantisse;
    }
    ergebnis.push_back('E');
    ergebnis.push_back(expVorzeichen);
    ergebnis += expZiffern;
    return ergebnis;
}

void TLoadSave::RealSchreiben(double x) {
    ausgabe_.push_back(' ');
    ausgabe_ += RealText(x);
    ausgabe_.push_back(' ');
}

void TLoadSave::BoolSchreiben(bool b) {
    ausgabe_ += b ? " true " : " false ";
}

// Line ends are CRLF; the readers skip both CR and LF as separators.
void TLoadSave::Zeilenende() {
    ausgabe_ += "\r\n";
}

void TLoadSave::IntWertSchreiben(std::string_view key, int n) {
    NameSchreiben(key);
    ZahlSchreiben(n);
}

void TLoadSave::RealWertSchreiben(std::string_view key, double x) {
    NameSchreiben(key);
    RealSchreiben(x);
}

void TLoadSave::BoolWertSchreiben(std::string_view key, bool b) {
    NameSchreiben(key);
    BoolSchreiben(b);
}

// The value is written as a bracketed name, so it is converted and escaped exactly like a key.
void TLoadSave::TextWertSchreiben(std::string_view key, std::string_view text) {
    NameSchreiben(key);
    NameSchreiben(text);
}

// ---------------------------------------------------------------- reading

bool TLoadSave::AmEnde() const {
    // Only spaces, CR and LF count as trailing filler; any other byte means data remains.
    for (std::size_t i = pos_; i < eingabe_.size(); ++i)
        if (eingabe_[i] != ' ' && eingabe_[i] != '\r' && eingabe_[i] != '\n') return false;
    return true;
}

std::string TLoadSave::NameLesen() {
    while (pos_ < eingabe_.size() &&
           (eingabe_[pos_] == '\r' || eingabe_[pos_] == '\n' || eingabe_[pos_] == ' '))
        ++pos_;
    if (pos_ >= eingabe_.size()) return {};
    // A stray byte is consumed and yields an empty name, which matches no key, so each later
    // lookup moves one byte further.
    if (eingabe_[pos_] != '[') {
        ++pos_;
        return {};
    }
    ++pos_;
    std::string roh;
    for (;;) {
        if (pos_ >= eingabe_.size())
            throw ELadeFehler(TMeldungstext(QT_TRANSLATE_NOOP(
                "Dateimeldungen",
                "Die Datei endet mitten in einem Namen; sie ist unvollständig.")));
        char c = eingabe_[pos_++];
        if (c == ']') break;
        if (c == '\\') {
            if (pos_ >= eingabe_.size())
                throw ELadeFehler(TMeldungstext(QT_TRANSLATE_NOOP(
                    "Dateimeldungen",
                    "Die Datei endet mitten in einem Namen; sie ist unvollständig.")));
            char folgend = eingabe_[pos_++];
            roh.push_back(folgend);
            // This matches the writer, which never emits an escaped "]" and writes ")" for it
            // instead.
            if (folgend == ']') break; // an escaped "]" belongs to the text and ends it
            continue;
        }
        roh.push_back(c);
    }
    // Names are stored as CP1252 and handed out as UTF-8.
    return ausCp1252(roh);
}

namespace {
const char* const KEINE_ZAHL =
    QT_TRANSLATE_NOOP("Dateimeldungen", "\"%1\" ist keine gültige Zahl.");

[[noreturn]] void dateiende() {
    throw ELadeFehler(TMeldungstext(QT_TRANSLATE_NOOP(
        "Dateimeldungen", "Unerwartetes Dateiende: ein Wert fehlt am Ende der Datei.")));
}

char klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text at pos spells "nan" or "inf" (any case). The number readers skip what
// is no number, which would pass over such a word and take the next key's value instead:
// these words are refused as the numbers they mean to be.
bool keineZahlWort(const std::string& text, std::size_t pos) {
    // Fewer than three remaining bytes cannot spell either word.
    if (pos + 3 > text.size()) return false;
    const char a = klein(text[pos]), b = klein(text[pos + 1]), c = klein(text[pos + 2]);
    return (a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f');
}

[[noreturn]] void keineZahl(const std::string& text, std::size_t pos) {
    std::size_t ende = pos;
    // Quotes at most 40 bytes of the offending word, stopping at whitespace or the next name.
    while (ende < text.size() && ende - pos < 40 && text[ende] != ' ' && text[ende] != '\r' &&
           text[ende] != '\n' && text[ende] != '[')
        ++ende;
    throw ELadeFehler(
        TMeldungstext(KEINE_ZAHL, {TMeldungstext::Wert(ausCp1252(text.substr(pos, ende - pos)))}));
}
} // namespace

int TLoadSave::ZahlLesen() {
    // Everything that cannot start an integer is passed over, including a "+"; "+5" therefore
    // reads as 5.
    while (pos_ < eingabe_.size() && !istZiffer(eingabe_[pos_]) && eingabe_[pos_] != '-') {
        if (keineZahlWort(eingabe_, pos_)) keineZahl(eingabe_, pos_);
        ++pos_;
    }
    if (pos_ >= eingabe_.size()) dateiende();
    std::string text(1, eingabe_[pos_++]);
    while (pos_ < eingabe_.size() && istZiffer(eingabe_[pos_]))
        text.push_back(eingabe_[pos_++]);
    // Normally this is the space that ZahlSchreiben writes after the number.
    if (pos_ < eingabe_.size()) ++pos_; // the first non-digit is consumed
    int wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // A lone "-" or a value outside int, such as "99999999999", fails here.
    if (fehler != std::errc() || ende != text.data() + text.size())
        throw ELadeFehler(TMeldungstext(
            QT_TRANSLATE_NOOP("Dateimeldungen", "\"%1\" ist keine gültige ganze Zahl."),
            {TMeldungstext::Wert(text.substr(0, 40))}));
    return wert;
}

double TLoadSave::RealLesen() {
    while (pos_ < eingabe_.size() && !istZiffer(eingabe_[pos_]) && eingabe_[pos_] != '-' &&
           eingabe_[pos_] != '+') {
        if (keineZahlWort(eingabe_, pos_)) keineZahl(eingabe_, pos_);
        ++pos_;
    }
    if (pos_ >= eingabe_.size()) dateiende();
    std::string text;
    while (pos_ < eingabe_.size()) {
        char c = eingabe_[pos_++];
        // The token runs to the next space or CR, so the full exponent form "
        // 9.70000028610229E-0001 " yields 0.970000028610229.
        if (c == ' ' || c == '\r') break;
        text.push_back(c);
    }
    // "." is the decimal mark whatever the locale: from_chars ignores the locale.
    std::size_t anfang = (!text.empty() && text[0] == '+') ? 1 : 0;
    double wert = 0;
    auto [ende, fehler] = std::from_chars(text.data() + anfang, text.data() + text.size(), wert);
    // An exponent too large, such as "1E+9999", makes from_chars report out of range and is
    // refused.
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
        throw ELadeFehler(
            TMeldungstext(KEINE_ZAHL, {TMeldungstext::Wert(ausCp1252(text.substr(0, 40)))}));
    return wert;
}

bool TLoadSave::BoolLesen() {
    // Skips everything that is not a lowercase letter. Any lowercase word other than "true", such
    // as "false" or "yes", reads as false.
    while (pos_ < eingabe_.size() && !(eingabe_[pos_] >= 'a' && eingabe_[pos_] <= 'z'))
        ++pos_;
    if (pos_ >= eingabe_.size()) dateiende();
    std::string wort;
    while (pos_ < eingabe_.size() && eingabe_[pos_] >= 'a' && eingabe_[pos_] <= 'z')
        wort.push_back(eingabe_[pos_++]);
    return wort == "true";
}

// The name read ahead stays pending until a matching key is asked. For a file "[A] 1 [C] 2",
// asking A, B, C gives 1, B's default, and 2. A name that is never asked blocks every later key,
// which then all get their defaults.
bool TLoadSave::NaechsterNameIst(std::string_view key) {
    if (wartenderName_.empty()) wartenderName_ = NameLesen();
    if (wartenderName_ != key) return false;
    wartenderName_.clear();
    return true;
}

int TLoadSave::IntWertLesen(std::string_view key, int vorgabe) {
    return NaechsterNameIst(key) ? ZahlLesen() : vorgabe;
}

double TLoadSave::RealWertLesen(std::string_view key, double vorgabe) {
    return NaechsterNameIst(key) ? RealLesen() : vorgabe;
}

float TLoadSave::RealWertLesen(std::string_view key, float vorgabe) {
    if (!NaechsterNameIst(key)) return vorgabe;
    double wert = RealLesen();
    // Values that would round to infinity in single precision (2^128 - 2^103 and above);
    // the largest float itself is written with 15 digits as a value slightly above it.
    if (std::fabs(wert) >= 0x1.ffffffp127)
        throw ELadeFehler(
            TMeldungstext(QT_TRANSLATE_NOOP("Dateimeldungen", "Der Wert von \"%1\" ist zu groß."),
                          {TMeldungstext::Wert(std::string(key))}));
    // Below the threshold the cast rounds to the nearest float, so a value just above the largest
    // float becomes the largest float.
    return static_cast<float>(wert);
}

bool TLoadSave::BoolWertLesen(std::string_view key, bool vorgabe) {
    return NaechsterNameIst(key) ? BoolLesen() : vorgabe;
}

// The value must itself be bracketed; otherwise NameLesen consumes one byte and returns an empty
// text.
std::string TLoadSave::TextWertLesen(std::string_view key, const std::string& vorgabe) {
    return NaechsterNameIst(key) ? NameLesen() : vorgabe;
}

// Checks for a marker name that has no value. On false the name stays pending for the next lookup.
bool TLoadSave::Erwarte(std::string_view key) {
    return NaechsterNameIst(key);
}
