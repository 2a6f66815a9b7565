#include "ui/UeberlagerungsBeispiele.h"

#include <QCoreApplication>

namespace {

using R = TUeberlagerungsRechnung;
using B = TUeberlagerungsBeispiel;

// Wave forms of the list "W.Form:".
constexpr int SINUS = 0;
constexpr int PULS_BERG = 5; // "Puls n. oben (1x)": negative values, drawn above the line

// Choices behind the numbers:
// - Pulses are "Puls n. oben (1x)", a crest in the drawing; its half wave runs λ/2 behind the
//   front, so a pulse of λ = 12 is six points wide.
// - Standing waves use λ = 12 on an even row: divisible by four, so nodes and antinodes fall
//   on points and the nodes are visible as resting markers.
// - The two pulses meet with their crests on one point (21 of 48) at c·t = 33, so the sum
//   reaches the sum of the amplitudes there.
// - Beats: f = c/λ gives 2 Hz and 5/3 Hz, a beat period of 3 s, and groups 60 points long,
//   two of them on the 120 points.
// - c and dt are set so the phenomenon is on the screen within a few seconds of the 50 ms
//   animation.
constexpr B TABELLE[B::ANZAHL] = {
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Reflexion am festen Ende"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Am festen Ende kommt ein Wellenberg als Wellental zurück; der Endpunkt selbst bleibt in "
         "Ruhe."),
     R::REFLEXION_FEST, 12, 12, 10, 10, 1, -1, PULS_BERG, PULS_BERG, 5, 48, 0.1, true},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Reflexion am freien Ende"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Am freien Ende kommt ein Wellenberg als Wellenberg zurück; der Endpunkt schwingt mit "
         "doppelter Auslenkung."),
     R::REFLEXION_FREI, 12, 12, 10, 10, 1, -1, PULS_BERG, PULS_BERG, 5, 48, 0.1, true},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Phasensprung bei der Reflexion"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Am festen Ende springt die Phase der reflektierten Welle um π: Dort sind einfallende "
         "(gelb) und reflektierte Welle (blau) stets entgegengesetzt gleich."),
     R::REFLEXION_FEST, 12, 12, 10, 10, 1, -1, SINUS, SINUS, 5, 48, 0.1, true},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Stehende Welle aus zwei Wellen"),
     QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Zwei gleiche, gegeneinander laufende Wellen "
                                                  "bilden eine stehende Welle: Die Knoten bleiben "
                                                  "in Ruhe und liegen λ/2 auseinander."),
     R::UEBERLAGERUNG, 12, 12, 10, 10, 1, -1, SINUS, SINUS, 10, 48, 0.1, false},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Stehende Welle am festen Ende"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Einfallende und am festen Ende reflektierte Welle bilden eine stehende Welle: Ein Knoten "
         "liegt am Ende, die weiteren folgen im Abstand λ/2."),
     R::REFLEXION_FEST, 12, 12, 10, 10, 1, -1, SINUS, SINUS, 10, 36, 0.1, false},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Stehende Welle am freien Ende"),
     QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Am freien Ende liegt ein Bauch der stehenden "
                                                  "Welle; der erste Knoten liegt λ/4 davor, die "
                                                  "weiteren folgen im Abstand λ/2."),
     R::REFLEXION_FREI, 12, 12, 10, 10, 1, -1, SINUS, SINUS, 10, 36, 0.1, false},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Schwebung"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Zwei Wellen wenig verschiedener Frequenz ergeben eine Schwebung: Die Amplitude schwillt "
         "mit der Periode 1/|f₁ − f₂| an und ab (f = c/λ)."),
     R::UEBERLAGERUNG, 10, 12, 10, 10, 1, 1, SINUS, SINUS, 20, 120, 0.05, false},
    {QT_TRANSLATE_NOOP("TUeberlagerungsBeispiel", "Zwei Pulse begegnen sich"),
     QT_TRANSLATE_NOOP(
         "TUeberlagerungsBeispiel",
         "Zwei Pulse laufen ungestört durcheinander hindurch: Beim Treffen addieren sich die "
         "Auslenkungen, danach laufen beide unverändert weiter."),
     R::UEBERLAGERUNG, 16, 8, 10, 6, 1, -1, PULS_BERG, PULS_BERG, 5, 48, 0.1, false},
};

} // namespace

void TUeberlagerungsBeispiel::Anwenden(TUeberlagerungsRechnung& r) const {
    r.art = art;
    r.lambda1 = lambda1;
    r.lambda2 = lambda2;
    r.amplitude1 = amplitude1;
    r.amplitude2 = amplitude2;
    r.Richtung1 = Richtung1;
    r.Richtung2 = Richtung2;
    r.Form1 = Form1;
    r.Form2 = Form2;
    r.c = c;
    r.punkte = punkte;
    r.dt = dt;
    r.EinzelnZeigen = EinzelnZeigen;
    r.Transversal = true;
    r.t = 0.0;
}

bool TUeberlagerungsBeispiel::Passt(const TUeberlagerungsRechnung& r) const {
    if (r.art != art || r.lambda1 != lambda1 || r.amplitude1 != amplitude1 || r.Form1 != Form1 ||
        r.c != c || r.punkte != punkte)
        return false;
    // A reflection uses wave 1 only; the hidden group "Welle 2" may hold anything.
    if (art != R::UEBERLAGERUNG) return true;
    return r.lambda2 == lambda2 && r.amplitude2 == amplitude2 && r.Richtung1 == Richtung1 &&
           r.Richtung2 == Richtung2 && r.Form2 == Form2;
}

QString TUeberlagerungsBeispiel::TitelText() const {
    return QCoreApplication::translate("TUeberlagerungsBeispiel", Titel);
}

QString TUeberlagerungsBeispiel::AussageText() const {
    return QCoreApplication::translate("TUeberlagerungsBeispiel", Aussage);
}

std::span<const TUeberlagerungsBeispiel> UeberlagerungsBeispiele() {
    return TABELLE;
}
