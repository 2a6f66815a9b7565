#pragma once
// The model's texts (TAnzeigetext) in the program's language: the German pattern through the
// translation catalogue (context "Anzeigetexte"), the model's values put into its places. With
// no catalogue installed the result is the model's German text.

#include "model/Anzeigetexte.h"

#include <QString>

namespace laser {

class TLaserModell;

QString AlsText(const TAnzeigetext& text);

// Lines of the printout: "Spaltabstand: 60µm;  Spaltbreite: 8µm;  ..." and
// "Auf den Schirm treffende Leistung: <Teilchen>  bzw.  <Watt>  bzw.  <Energie>".
QString DruckParameterzeile(const TVariablen& v);
QString DruckLeistungszeile(const TLaserModell& modell);

} // namespace laser
