#pragma once

#include <QLocale>
#include <QString>

// Number entry of the property pages and the superposition tab. The rules are deliberately
// forgiving and silent: whatever cannot be used leaves the field's present value.
//
// Integers: only the digits 0-9 of the text remain (so a minus sign is dropped and "-90" reads
// as 90); an empty rest, a conversion error or a value outside min..max (inclusive) gives alt.
// Reals: every "." becomes the decimal comma, then only digits, the comma and the letters E/e
// remain (signs are dropped); a conversion error or a value outside min..max gives alt. "2.5"
// and "2,5" both read as 2.5.
class TZahleneingabe {
public:
    static int Ganzzahl(const QString& text, int alt, int min, int max);
    static double Reell(const QString& text, double alt, double min, double max);
    // How the pages show reals: two decimals with the decimal mark of the program's language
    // (comma in German, point in English).
    static QString ReellText(double wert);
    // The number format of the program's language (German unless English was chosen), without
    // thousands separators. Entries accept comma and point whatever it is.
    static QLocale Zahlformat();
};
