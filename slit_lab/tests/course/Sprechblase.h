#pragma once
// Measures of the assistant's speech bubble for the page tests: how many lines a text takes in
// the memo (13-pixel Liberation Sans, wrapped between words) and how many words the page's
// author wrote.

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sprechblase {

// What the assistant adds to a page whose tasks are met already.
inline const std::string Passt_schon = "Ach so, das paßt ja schon. Dann bitte weiter...";
// The closing line of every help entry.
inline const std::string Hilfeende = "Ende des Hilfeeintrags";

// Advance widths of Liberation Sans (metric-compatible with Arial), in 1/1000 em; characters
// not listed count as a full em.
inline int Zeichenbreite(char32_t c) {
    static const std::map<char32_t, int> breiten = [] {
        std::map<char32_t, int> m;
        const char* ascii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                            "abcdefghijklmnopqrstuvwxyz{|}~";
        const int w[] = {278, 278, 355, 556, 556,  889, 667, 191, 333, 333, 389, 584, 278, 333,
                         278, 278, 556, 556, 556,  556, 556, 556, 556, 556, 556, 556, 278, 278,
                         584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278,
                         500, 667, 556, 833, 722,  778, 667, 778, 722, 667, 611, 722, 667, 944,
                         667, 667, 611, 278, 278,  278, 469, 556, 333, 556, 556, 500, 556, 556,
                         278, 556, 556, 222, 222,  500, 222, 833, 556, 556, 556, 556, 333, 500,
                         278, 556, 500, 722, 500,  500, 500, 334, 260, 334, 584};
        for (int i = 0; ascii[i]; ++i)
            m[char32_t(ascii[i])] = w[i];
        for (char32_t u : {U'ä', U'ö', U'ü', U'»', U'«', U'–'})
            m[u] = 556;
        m[U'Ä'] = 667;
        m[U'Ö'] = 778;
        m[U'Ü'] = 722;
        m[U'ß'] = 611;
        m[U'µ'] = 577;
        // The signs of the formulas.
        m[U'λ'] = 556;
        m[U'Δ'] = 668;
        m[U'≈'] = 584;
        m[U'±'] = 584;
        m[U'·'] = 278;
        m[U'√'] = 549;
        m[U'²'] = 333;
        return m;
    }();
    const auto i = breiten.find(c);
    return i == breiten.end() ? 1000 : i->second;
}

inline std::u32string Dekodieren(const std::string& s) {
    std::u32string u;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t z = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            z = (z << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        u.push_back(z);
        i += size_t(n);
    }
    return u;
}

// Width in pixels of a text at 13 px.
inline double Breite(const std::u32string& t) {
    double w = 0;
    for (char32_t c : t)
        w += Zeichenbreite(c) * 13.0 / 1000.0;
    return w;
}

// The memo is 357 px wide with a margin of 2 px each side; a few pixels more are kept free for
// the vertical scroll bar's edge. Seven lines of 15 px fit into its 112 px.
constexpr double Zeilenbreite = 345;
constexpr int Zeilen_max = 7;

// Lines the memo needs for the bubble's text: words wrapped greedily, "\r\n" breaks the line.
inline int Zeilen(const std::string& text) {
    int zeilen = 0;
    std::string rest = text;
    std::vector<std::string> absaetze;
    for (size_t p; (p = rest.find("\r\n")) != std::string::npos; rest.erase(0, p + 2))
        absaetze.push_back(rest.substr(0, p));
    absaetze.push_back(rest);
    // A break at the very end opens no visible line.
    if (absaetze.back().find_first_not_of(' ') == std::string::npos) absaetze.pop_back();
    for (const std::string& a : absaetze) {
        std::istringstream woerter(a);
        std::u32string zeile;
        int n = 1;
        for (std::string w; woerter >> w;) {
            const std::u32string wort = Dekodieren(w);
            const std::u32string probe = zeile.empty() ? wort : zeile + U" " + wort;
            if (!zeile.empty() && Breite(probe) > Zeilenbreite) {
                ++n;
                zeile = wort;
            } else {
                zeile = probe;
            }
        }
        zeilen += n;
    }
    return zeilen;
}

// The page's own text, without the assistant's "das paßt ja schon" line.
inline std::string Eigener_text(std::string text) {
    const size_t p = text.find(Passt_schon);
    if (p != std::string::npos) {
        const size_t anfang = text.rfind("\r\n", p);
        text.erase(anfang == std::string::npos ? p : anfang);
    }
    return text;
}

// Words of the page's own text (the assistant's "das paßt ja schon" and the help's closing line
// are not the author's); a lone dash, middle dot, slash or equals sign of a formula is no word.
inline int Woerter(std::string text) {
    for (const std::string& fremd : {Passt_schon, Hilfeende}) {
        const size_t p = text.find(fremd);
        if (p != std::string::npos) text.erase(p, fremd.size());
    }
    std::istringstream s(text);
    int n = 0;
    for (std::string w; s >> w;)
        if (w != "-" && w != "·" && w != "/" && w != "=") ++n;
    return n;
}

} // namespace sprechblase
