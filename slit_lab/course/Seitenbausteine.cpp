/*
 * Five helpers that each set one standard course task on a TKurs. Each one first passes k.Aufgabe
 * the panels to unlock and the items the task watches. It then writes the wanted end state into
 * k.Soll(), speaks the text, and checks the task last, without forcing it.
 */
#include "course/Seitenbausteine.h"

#include "model/Laboraufbau.h"

void Treffer_sammeln(TKurs& k, uint32_t treffer, const char* text) {
    k.Aufgabe({aQuelleSchalter_frei, aTheoVerlauf_frei}, {aMehrTreffer});
    k.Soll().SollQuelleAn = true;
    k.Soll().SollTreffer = treffer;
    k.Soll().SollLeer = false;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

void Schirmschalter(TKurs& k, TAufgabe item, bool an, const char* text) {
    k.Aufgabe({aBedienfensterSchirm_frei}, {item});
    TSollwerte& s = k.Soll();
    // Only these four items have a target field; any other item (e.g. aZoomfaktor) still becomes
    // the task, but no Soll value is set.
    switch (item) {
    case aTheoVerlauf:
        s.SollTheorie = an;
        break;
    case aSchirmauswertung:
        s.SollAuswertung = an;
        break;
    case aFotoarchiv:
        s.SollFotoarchiv = an;
        break;
    case aFotolegende:
        s.SollFotolegende = an;
        break;
    default:
        break;
    }
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

void Zoom_einstellen(TKurs& k, int32_t zoom, const char* text) {
    k.Aufgabe({aBedienfensterSchirm_frei}, {aZoomfaktor});
    k.Soll().SollZoom = zoom;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

void Foto_machen(TKurs& k, int foto, const char* text) {
    // The source is switched off before the task is set.
    k.Quelle_ausschalten();
    // Any foto value other than 1 or 2 (e.g. 0 or 4) selects photo 3, here and in the target
    // below.
    const TAufgabe item = foto == 1 ? aFoto1 : foto == 2 ? aFoto2 : aFoto3;
    k.Aufgabe({aBedienfensterSchirm_frei}, {item});
    TSollwerte& s = k.Soll();
    (foto == 1 ? s.SollFoto1 : foto == 2 ? s.SollFoto2 : s.SollFoto3) = true;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}

void Spalte_einstellen(TKurs& k, bool spalt1, bool spalt2, const char* text) {
    k.Aufgabe({aBedienfensterBlende_frei}, {aSpalt1, aSpalt2});
    k.Soll().SollSpalt1 = spalt1;
    k.Soll().SollSpalt2 = spalt2;
    k.Sagen(text);
    k.Aufgabe_pruefen(false);
}
