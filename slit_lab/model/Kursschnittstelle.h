#pragma once
// What the laboratory model asks of the guided course (the assistant Wendrik).
//
// Every action on the lab is first put to Erlaubt(item); hits, zoom changes and resets update the
// assistant's task sets. The model only talks to this interface; until the assistant exists the
// default implementation permits everything and records nothing but the program-wide course flag.

#include "model/Programmzustand.h"

#include <cstdint>

// The course items (task set members). Numbers matter: masks, messages and the script use them.
// The *_frei members are optional twins: pending, they permit the action without requiring it.
enum TAufgabe : uint8_t {
    aBedienfensterQuelle = 0,
    aQuelleSchalter = 1,
    aTeiltyp = 2,
    aEnergie = 3,
    aMehrTreffer = 5,
    aBedienfensterQuelle_frei = 6,
    aQuelleSchalter_frei = 7,
    aTeiltyp_frei = 8,
    aEnergie_frei = 9,
    aBedienfensterBlende = 11,
    aSpalt1 = 12,
    aSpalt2 = 13,
    aSpaltabstand = 14,
    aSpaltbreite = 15,
    aBedienfensterBlende_frei = 16,
    aSpalt1_frei = 17,
    aSpalt2_frei = 18,
    aSpaltabstand_frei = 19,
    aSpaltbreite_frei = 20,
    aBedienfensterLampe = 21,
    aLampeSchalter = 22,
    aLampenintensitaet = 23,
    aLampenwellenlaenge = 24,
    aBedienfensterLampe_frei = 25,
    aLampeSchalter_frei = 26,
    aLampenintensitaet_frei = 27,
    aLampenwellenlaenge_frei = 28,
    aBedienfensterSchirm = 29,
    aTheoVerlauf = 30,
    aSchirmauswertung = 31,
    aZoomfaktor = 32,
    aFotoarchiv = 33,
    aFoto1 = 34,
    aFoto2 = 35,
    aFoto3 = 36,
    aAutoloeschen = 37,
    aFotolegende = 38,
    aLoeschen = 39,
    aFoto1Loeschen = 40,
    aFoto2Loeschen = 41,
    aFoto3Loeschen = 42,
    aBedienfensterSchirm_frei = 43,
    aTheoVerlauf_frei = 44,
    aSchirmauswertung_frei = 45,
    aZoomfaktor_frei = 46,
    aFotoarchiv_frei = 47,
    aMarke = 48,
    aAutoloeschen_frei = 49,
    aLoeschen_frei = 50,
    aFotolegende_frei = 51,
    aAllesFrei = 52,
    aKeinAutoWeiter = 53,
};

class TKursschnittstelle {
public:
    virtual ~TKursschnittstelle() = default;

    // May the user do this action now? (Refusal feedback is the course's business.)
    virtual bool Erlaubt(int /*item*/) { return true; }

    // Course mode: the program-wide flag `Lehrgang_aktiv` (Programm()). Without a course every
    // other call here is neutral, so the flag alone changes nothing.
    virtual bool Lehrgang_aktiv() const { return Programm().Lehrgang_aktiv; }
    virtual void Lehrgang_aktiv_setzen(bool an) { Programm().Lehrgang_aktiv = an; }

    // The task sets: pending items (`Aufgaben`) and watched items (`Beobachtet`).
    virtual bool In_Aufgaben(int /*item*/) const { return false; }
    virtual void Aufgabe_hinzufuegen(int /*item*/) {}
    virtual void Aufgabe_entfernen(int /*item*/) {}
    virtual bool Beobachtet(int /*item*/) const { return false; }
    // `Aufgaben` minus `Wahlfrei` is empty: nothing required is left.
    virtual bool Nichts_offen() const { return true; }
    // The assistant's "weiter" button is enabled.
    virtual bool Weiter_aktiv() const { return true; }

    virtual void Knoepfe_setzen() {}
    // The model changed a watched item by itself (e.g. the catalogue switched the lamp off):
    // compare it with its target and book it as a panel does after an accepted change.
    virtual void Aenderung_buchen(int /*item*/) {}
    virtual void Nach_Aenderung() {}

    // Targets of the current page.
    // Does the state of item k equal the page's target (a value, a flag as 0/1, a panel's
    // visibility as 0/1)? The panels ask this when they book an accepted change.
    virtual bool Soll_erreicht(int /*item*/, int32_t /*zustand*/) const { return false; }
    virtual int32_t SollZoom() const { return 0; }
    virtual bool SollLeer() const { return false; }
    virtual uint32_t SollTreffer() const { return 0; }
};
