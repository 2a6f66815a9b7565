#pragma once
// The whole laboratory: the seven program-wide model objects, created in the order Labor, Blende,
// Schirm, Bank, Quelle, Lampe, Versuch with their start values, and the three interfaces through
// which the model reaches the drawing layer, the windows and the course. Without installed
// interfaces everything runs headless: nothing is drawn or shown, every action is permitted.

#include "model/Bank.h"
#include "model/Blende.h"
#include "model/Fensterschnittstelle.h"
#include "model/Kursschnittstelle.h"
#include "model/Labor.h"
#include "model/Lampe.h"
#include "model/Quelle.h"
#include "model/Schirm.h"
#include "model/Versuch.h"
#include "model/Zeichenschnittstelle.h"

class TLaboraufbau {
public:
    TLaboraufbau();
    TLaboraufbau(const TLaboraufbau&) = delete;
    TLaboraufbau& operator=(const TLaboraufbau&) = delete;

    Tlabor Labor;
    Tblende Blende;
    Tschirm Schirm;
    TBank Bank;
    TQuelle Quelle;
    TLampe Lampe;
    TVersuch Versuch;

    // Install the interfaces (null puts back the silent default). Not owned.
    void Zeichner_setzen(TZeichenschnittstelle* z);
    void Fenster_setzen(TFensterschnittstelle* f);
    void Kurs_setzen(TKursschnittstelle* k);

    TZeichenschnittstelle& Zeichner() { return *zeichner_; }
    TFensterschnittstelle& Fenster() { return *fenster_; }
    TKursschnittstelle& Kurs() { return *kurs_; }
    const TZeichenschnittstelle& Zeichner() const { return *zeichner_; }
    const TKursschnittstelle& Kurs() const { return *kurs_; }

    // Play a sound when `Labor.Sound_an`.
    void Klang(const char* name);

    // Course bookkeeping after an accepted change of item k (only while the course is active):
    // erfuellt (state equals target) removes k from the pending set, else k is added when
    // watched; then Knoepfe_setzen, and Nach_Aenderung when k is watched.
    void Kurs_buchen(int item, bool erfuellt);

private:
    TZeichenschnittstelle leerer_zeichner_;
    TFensterschnittstelle leeres_fenster_;
    TKursschnittstelle freier_kurs_;
    TZeichenschnittstelle* zeichner_ = &leerer_zeichner_;
    TFensterschnittstelle* fenster_ = &leeres_fenster_;
    TKursschnittstelle* kurs_ = &freier_kurs_;
};
