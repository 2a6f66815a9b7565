/*
 * Turns the model's TAnzeigetext into a QString. The German pattern is looked up in the
 * translation catalogue, and its places are then filled with the model's values. Both print lines
 * are built from AlsText, one entry at a time.
 */
#include "drawing/AnzeigetexteQt.h"

#include "model/LaserModell.h"

#include <QCoreApplication>

#include <string>

namespace laser {

namespace {

// The string_view is copied into a std::string because translate needs a NUL-terminated pointer.
// An anzahl of -1 is Qt's value for "no count", so no plural form is chosen.
QString Uebersetzt(std::string_view muster, int anzahl = -1) {
    const std::string text(muster);
    return QCoreApplication::translate("Anzeigetexte", text.c_str(), nullptr, anzahl);
}

} // namespace

QString AlsText(const TAnzeigetext& text) {
    QString ergebnis = Uebersetzt(text.Muster, text.Anzahl);
    // One value at a time: arg() fills the lowest place left, so %1 takes the first.
    for (const std::string& wert : text.Werte)
        ergebnis = ergebnis.arg(QString::fromStdString(wert));
    return ergebnis;
}

QString DruckParameterzeile(const TVariablen& v) {
    QStringList angaben;
    for (const TAnzeigetext& angabe : Parameterangaben(v))
        angaben << AlsText(angabe);
    // The separator constant is read as UTF-8, so non-ASCII characters in it survive.
    return angaben.join(QString::fromUtf8(ParameterTrenner));
}

QString DruckLeistungszeile(const TLaserModell& modell) {
    // One multi-argument arg() fills %1, %2 and %3 together with particles, watts and energy, so a
    // '%' inside a value is not taken as a place.
    return Uebersetzt(MusterLeistungszeile)
        .arg(AlsText(modell.TextTeilchen()), AlsText(modell.TextWatt()),
             AlsText(modell.TextEnergie()));
}

} // namespace laser
