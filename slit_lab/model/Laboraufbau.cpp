/*
 * Builds the laboratory in which every model object holds a reference to this setup. Start values
 * are applied in an order where later calls read what earlier ones set. The three interface
 * pointers start at built-in silent defaults, and the setters put a default back for null, so
 * Zeichner(), Fenster() and Kurs() always dereference a valid object.
 */
#include "model/Laboraufbau.h"

TLaboraufbau::TLaboraufbau()
    : Labor(*this), Blende(*this), Schirm(*this), Bank(*this), Quelle(*this), Lampe(*this),
      Versuch(*this) {
    // Start values as the main window sets them after creating each object; the member
    // initialisers of the classes hold the rest.
    Labor.Ansicht_setzen(3);
    Quelle.Quantenobjekt = true;
    Quelle.Teilchentyp = 3;
    // Modell_setzen ends in Projizieren, which reads the lab's view, so the view is set before it.
    Quelle.Modell_setzen();
    Versuch.Speed = false;
    Versuch.Gewicht_registriert = 1.0f;
    Versuch.Gewicht_interferenz = 0.0f;
    Versuch.Teilchentyp_einstellen();
    Labor.Neu_projizieren();
}

void TLaboraufbau::Zeichner_setzen(TZeichenschnittstelle* z) {
    zeichner_ = z ? z : &leerer_zeichner_;
}
void TLaboraufbau::Fenster_setzen(TFensterschnittstelle* f) {
    fenster_ = f ? f : &leeres_fenster_;
}
void TLaboraufbau::Kurs_setzen(TKursschnittstelle* k) {
    kurs_ = k ? k : &freier_kurs_;
}

void TLaboraufbau::Klang(const char* name) {
    if (Labor.Sound_an) fenster_->Klang_spielen(name);
}

void TLaboraufbau::Kurs_buchen(int item, bool erfuellt) {
    // Outside the course nothing is booked, not even the buttons.
    if (!kurs_->Lehrgang_aktiv()) return;
    const bool beobachtet = kurs_->Beobachtet(item);
    if (erfuellt)
        kurs_->Aufgabe_entfernen(item);
    else if (beobachtet)
        kurs_->Aufgabe_hinzufuegen(item);
    kurs_->Knoepfe_setzen();
    if (beobachtet) kurs_->Nach_Aenderung();
}
