// libFuzzer target for language files: whatever the bytes, reading must neither crash nor hang,
// and every text handed to the windows is valid UTF-8 of at most 109 characters whose only
// control characters are the line breaks and tabs the file's escapes write.

#include "model/Sprache.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Number of code points when `s` is well-formed UTF-8, or -1.
long Zeichenzahl(const std::string& s) {
    long zeichen = 0;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t laenge =
            b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (laenge == 0 || i + laenge > s.size()) return -1;
        for (std::size_t k = 1; k < laenge; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7F) return -1;
        i += laenge;
        ++zeichen;
    }
    return zeichen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    TSprache sprache;
    sprache.Aus_Text_lesen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    // The numbers a damaged file can name lie in 0..65535; look at the ones the program uses
    // and at the edges.
    for (int n : {-1, 0, 1, 2, 100, 300, 1000, 65535, 65536}) {
        const std::string text = sprache.Text(n);
        const long zeichen = Zeichenzahl(text);
        if (zeichen < 0 || zeichen > static_cast<long>(TSprache::Hoechste_Laenge)) std::abort();
    }
    return 0;
}
