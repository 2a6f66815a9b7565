#pragma once
// The help text of the help window ("Hilfe zum Programm anzeigen"): what the program simulates,
// the design window, the 3D window and the superposition tab. It is held as a table of
// paragraphs, each translated on its own, from which Html() builds the rich text in the
// program's language. The list of the example scenarios by category and the list of the
// superposition demonstrations come from their own tables, so the help names what the
// gallery and the list "Beispiel:" offer, with the same titles.

#include <QString>

class THilfetext {
public:
    static QString Html();
};
