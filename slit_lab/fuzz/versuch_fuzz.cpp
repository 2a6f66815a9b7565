// libFuzzer target for experiment files. One input holds the three files one after the other:
//
//   <settings text> "\0ZMD\0" <hit records> "\0ZML\0" <history records>
//
// (a missing marker leaves the later parts empty). Whatever the bytes, reading must neither
// crash nor hang; what it accepts lies in the laboratory's ranges, its captions are clean
// UTF-8 of one line, and writing it (into the same settings text, so foreign content is kept)
// and reading that back gives exactly the same experiment.

#include "model/Teilchenkatalog.h"
#include "model/Versuchsdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Trefferkennung{"\0ZMD\0", 5};
constexpr std::string_view Verlaufskennung{"\0ZML\0", 5};

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

// Well-formed UTF-8 without control characters.
bool Saubere_Beschriftung(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t laenge = b < 0x80 ? 1
                                   : (b >> 5) == 6 ? 2
                                   : (b >> 4) == 14 ? 3
                                   : (b >> 3) == 30 ? 4
                                   : 0;
        if (laenge == 0 || i + laenge > s.size()) return false;
        for (std::size_t k = 1; k < laenge; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        if (b < 0x20 || b == 0x7F) return false;
        i += laenge;
    }
    return true;
}

void Bereiche_pruefen(const TVersuchsdaten& d) {
    Pruefen(d.Teilchentyp >= 0 && d.Teilchentyp < Teilchentypen);
    const TTeilchen& t = Teilchenkatalog()[d.Teilchentyp];
    Pruefen(d.Energie >= 1 && d.Energie <= 500);
    Pruefen(d.Spaltabstand >= t.Abstand_min && d.Spaltabstand <= t.Abstand_max);
    Pruefen(d.Spaltbreite >= t.Breite_min && d.Spaltbreite <= t.Breite_max);
    Pruefen(d.Intensitaet >= 1 && d.Intensitaet <= 100);
    Pruefen(d.Lichtwellenlaenge >= 380 && d.Lichtwellenlaenge <= 780);
    Pruefen(d.Zoomindex >= 0 && d.Zoomindex <= 5);
    for (int k = 1; k <= 3; ++k) {
        const TFotolegende& l = d.Legende[k];
        for (const std::string* s : {&l.Typ, &l.Energie, &l.Spalten, &l.Spaltbreite,
                                     &l.Spaltabstand, &l.Beleuchtung, &l.Treffer, &l.Zoom})
            Pruefen(Saubere_Beschriftung(*s));
    }
    int64_t summe = 0;
    auto liste_pruefen = [](const std::vector<TSchirmtreffer>& liste) {
        Pruefen(liste.size() <= TVersuchsdaten::Hoechste_Trefferzahl);
        for (const TSchirmtreffer& t : liste)
            Pruefen(t.y >= -180 && t.y <= 180 && t.x >= -200 && t.x <= 200);
    };
    for (int k = 1; k <= 4; ++k) {
        liste_pruefen(d.Trefferliste[k]);
        summe += static_cast<int64_t>(d.Trefferliste[k].size());
    }
    for (int k = 1; k <= 3; ++k)
        liste_pruefen(d.Fotoliste[k]);
    Pruefen(d.Schusszahl == summe);
    Pruefen(d.Verlauf.size() <= Hoechste_Verlaufslaenge);
}

// Reads the three parts as Versuch_lesen does; false when the experiment would be refused.
bool Lesen(std::string_view einstellungen, std::string_view treffer, std::string_view verlauf,
           TVersuchsdaten& d) {
    std::vector<std::string> hinweise;
    std::string fehler;
    const TAngekuendigt anzahl = Einstellungen_aus_Text(einstellungen, d, hinweise);
    for (int64_t n : anzahl)
        Pruefen(n >= 0);
    if (!Treffer_aus_Bytes(treffer, anzahl, d, fehler, hinweise)) {
        Pruefen(!fehler.empty());
        return false;
    }
    Schusszahl_abgleichen(d, true, hinweise);
    if (!Verlauf_aus_Bytes(verlauf, d.Verlauf, fehler)) {
        Pruefen(!fehler.empty());
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::string_view einstellungen = eingabe, treffer, verlauf;
    if (const auto t = eingabe.find(Trefferkennung); t != std::string_view::npos) {
        einstellungen = eingabe.substr(0, t);
        treffer = eingabe.substr(t + Trefferkennung.size());
        if (const auto v = treffer.find(Verlaufskennung); v != std::string_view::npos) {
            verlauf = treffer.substr(v + Verlaufskennung.size());
            treffer = treffer.substr(0, v);
        }
    }

    TVersuchsdaten d;
    if (!Lesen(einstellungen, treffer, verlauf, d)) return 0;
    Bereiche_pruefen(d);

    // The chapter keys survive the way through the chapter words.
    TVersuchsdaten kapitel = d;
    Kapitelworte_setzen(kapitel, Kapitelworte(d));
    Pruefen(kapitel == d);

    // Written into the same settings text and read back: the same experiment.
    const std::string text = Einstellungen_als_Text(d, einstellungen);
    const std::string trefferbytes = Treffer_als_Bytes(d);
    const std::string verlaufsbytes = Verlauf_als_Bytes(d.Verlauf);
    TVersuchsdaten wieder;
    Pruefen(Lesen(text, trefferbytes, verlaufsbytes, wieder));
    Pruefen(wieder == d);
    // Writing once more changes nothing.
    Pruefen(Einstellungen_als_Text(wieder, text) == text);
    return 0;
}
