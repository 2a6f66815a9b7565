#include "ui/Zahleneingabe.h"

#include "gemeinsam/Sprachwahl.h"

#include <QLocale>

#include <cmath>

int TZahleneingabe::Ganzzahl(const QString& text, int alt, int min, int max) {
    QString ziffern;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') ziffern.append(c);
    if (ziffern.isEmpty()) return alt;
    bool ok = false;
    // Too many digits for an int is a conversion error, not a wrap-around.
    const qlonglong wert = ziffern.toLongLong(&ok);
    if (!ok || wert < min || wert > max) return alt;
    return static_cast<int>(wert);
}

double TZahleneingabe::Reell(const QString& text, double alt, double min, double max) {
    QString rest;
    for (QChar c : text) {
        if (c == u'.') c = u',';
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'e' || c == u'E') rest.append(c);
    }
    // The comma is the decimal mark of the entry; convert in the C locale so the user's locale
    // never changes the meaning. A second comma makes the text unconvertible.
    rest.replace(u',', u'.');
    if (rest.isEmpty()) return alt;
    bool ok = false;
    const double wert = QLocale::c().toDouble(rest, &ok);
    if (!ok || !std::isfinite(wert) || wert < min || wert > max) return alt;
    return wert;
}

QString TZahleneingabe::ReellText(double wert) {
    return Zahlformat().toString(wert, 'f', 2);
}

QLocale TZahleneingabe::Zahlformat() {
    // From the chosen language, not from QLocale's default: until a language is chosen (tests
    // that set up no language) the program is German.
    QLocale l = Aktuelle_Sprache() == Sprache::Englisch
                    ? QLocale(QLocale::English, QLocale::UnitedStates)
                    : QLocale(QLocale::German, QLocale::Germany);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
