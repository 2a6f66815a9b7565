/*
 * Turns one course text with #-markup into runs, then rebuilds the plain text a bubble shows.
 * Sprechtext_deuten walks the text once: each stretch up to the next '#' becomes a Text run. Each
 * '#' with its code character becomes a break, name or marker run, and the character after it is
 * dropped. Zeichenlaenge makes both of these whole UTF-8 sequences. Klartext and Anhaengen read
 * the runs back. For example, "#d Hallo #a #9 " gives Loeschen, then Text "Hallo ", Name, Marke
 * "9".
 */
#include "course/Sprechtext.h"

#include <algorithm>

namespace {

// Length in bytes of the UTF-8 character starting at byte i (1 for stray continuation bytes,
// never past the end).
size_t Zeichenlaenge(std::string_view t, size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    size_t n = 1;
    // Lead bytes 0xF0..0xF7 give 4 and 0xE0..0xEF give 3; bytes 0xF8 and above count as 1. For
    // example, "ä" (C3 A4) gives 2.
    if (c >= 0xF0 && c < 0xF8)
        n = 4;
    else if (c >= 0xE0)
        n = c < 0xF0 ? 3 : 1;
    else if (c >= 0xC0)
        n = 2;
    size_t k = 1;
    // Stops at the first byte that is not a continuation byte, or at the end, so a truncated
    // sequence is shorter; the result is at least 1, so the parser always advances.
    while (k < n && i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80)
        ++k;
    return k;
}

} // namespace

TSprechtext Sprechtext_deuten(std::string_view text, std::string_view benutzername,
                              TSprechart art) {
    TSprechtext s;
    s.Art = art;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '#') {
            // find gives npos when no '#' follows; the min clamps that to the end.
            const size_t ende = std::min(text.find('#', i), text.size());
            s.Laeufe.push_back({TTextlauf::Text, std::string(text.substr(i, ende - i))});
            i = ende;
            continue;
        }
        ++i; // the "#"
        // A '#' as the last byte produces no run.
        if (i >= text.size()) break;
        const size_t n = Zeichenlaenge(text, i);
        const std::string_view code = text.substr(i, n);
        if (code == "d") {
            s.Loeschen = true;
            // Runs before this point are discarded.
            s.Laeufe.clear();
        } else if (code == "u") {
            s.Laeufe.push_back({TTextlauf::Zeilenumbruch, "\r\n"});
        } else if (code == "a") {
            s.Laeufe.push_back({TTextlauf::Name, std::string(benutzername)});
        } else {
            s.Laeufe.push_back({TTextlauf::Marke, std::string(code)});
        }
        i += n;
        // The character after the code letter is swallowed.
        if (i < text.size()) i += Zeichenlaenge(text, i);
    }
    return s;
}

std::string TSprechtext::Klartext() const {
    std::string t;
    for (const TTextlauf& l : Laeufe)
        if (l.Art != TTextlauf::Marke) t += l.Inhalt;
    return t;
}

std::string TSprechtext::Anhaengen(const std::string& vorher) const {
    // With Loeschen set, the earlier bubble text is dropped.
    return (Loeschen ? std::string() : vorher) + Klartext();
}
