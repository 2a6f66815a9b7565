#pragma once
// The texts Wendrik says in his speech bubble, with their markup. A code is "#", one character
// and one more character that is swallowed (by convention the blank after every code):
//   "#d"  empty the bubble (the start of a page's first text)
//   "#u"  line break (CR LF, as the memo keeps it)
//   "#a"  the user's name
//   "#"   with any other character (the digits 3..9 by convention) writes nothing: the course
//         author's markers, e.g. "#9 " closing a text.
// Everything else is written as it stands. Sprechtext_deuten turns one text into runs the panel
// appends to its memo; no widget is involved, so the course pages can be tested headless.
// Texts are UTF-8: a code character or the swallowed character may be a multibyte letter and is
// then consumed whole.

#include <string>
#include <string_view>
#include <vector>

struct TTextlauf {
    enum TArt { Text, Zeilenumbruch, Name, Marke };
    TArt Art = Text;
    // Text: the words; Zeilenumbruch: "\r\n"; Name: the user's name; Marke: the marker
    // character (written nowhere, kept so a driver can see where the author put them).
    std::string Inhalt;
    bool operator==(const TTextlauf&) const = default;
};

// Which buttons the assistant shows while the text stands: Sagen shows the arrows (zurück,
// weiter), Fragen shows Ja and Nein.
enum class TSprechart { Sagen, Fragen };

struct TSprechtext {
    TSprechart Art = TSprechart::Sagen;
    // A "#d" occurred: the bubble is emptied first; Laeufe then holds only what follows the
    // last "#d".
    bool Loeschen = false;
    std::vector<TTextlauf> Laeufe;

    // What the runs write into the bubble (markers write nothing).
    std::string Klartext() const;
    // The bubble's text after this one was given out after `vorher`.
    std::string Anhaengen(const std::string& vorher) const;
};

TSprechtext Sprechtext_deuten(std::string_view text, std::string_view benutzername,
                              TSprechart art = TSprechart::Sagen);
