/*
 * Passes the window's sound calls on to TKlaenge. Only the two power-switch clicks, in any letter
 * case, block until they have played through.
 */
#include "ui/Klangausgabe.h"

#include "ui/Klaenge.h"

void TKlaengeausgabe::Spielen(const QString& name) {
    if (name.compare("Pswitch2", Qt::CaseInsensitive) == 0 ||
        name.compare("pswitch3", Qt::CaseInsensitive) == 0)
        k_.Bis_zum_Ende_spielen(name);
    else
        k_.Spielen(name);
}

void TKlaengeausgabe::Schleife(const QString& name) {
    k_.Schleife(name);
}

void TKlaengeausgabe::Piepen(int hertz) {
    k_.Piepen(hertz);
}
