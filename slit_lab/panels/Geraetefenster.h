#pragma once
// The device panels of one laboratory window, behind the window's TPanelschnittstelle: it
// creates the panels hidden (after the window's model exists), hands each the window's anchor,
// the window's key forwarding (TTastenweiterleitung) and the way back to the window's keyboard
// focus, and opens and closes them by component code (Tlabor::Bauteil_Quelle 1, _Blende 2,
// _Lampe 3, _Schirm 4). The window routes the model's button calls (source and lamp power, the
// screen's Reset, check boxes and photos) here so that the panels' controls follow. It knows the
// window only as a QWidget (parent and focus) and as the key forwarding; what the screen panel
// writes into the window (legend rows, the position read-out) the window connects itself.
//
// Each panel is a std::unique_ptr member created in the constructor and passed to Einrichten(),
// with a case in Panel() and an accessor like FormQuelle(); Panel() is all that
// Offen/Oeffnen/Schliessen need.

#include "panels/Panelschnittstelle.h"

#include <QPoint>

#include <memory>

class TFormBlende;
class TFormLampe;
class TFormQuelle;
class TFormSchirm;
class TPanelrahmen;
class TLaboraufbau;
class TTastenweiterleitung;
class QWidget;

class TGeraetefenster : public TPanelschnittstelle {
public:
    // fenster: the laboratory window (the panels' parent, it takes the keyboard back when a
    // panel closes); anker: where the panels put their top right corner (Panelanker_x/_y).
    TGeraetefenster(TLaboraufbau& aufbau, QWidget& fenster, TTastenweiterleitung& tasten,
                    QPoint anker);
    ~TGeraetefenster() override;

    bool Offen(int bauteil) const override;
    void Oeffnen(int bauteil) override;
    void Schliessen(int bauteil) override;

    // The panel of a component code, or null (no such panel, or not built yet).
    TPanelrahmen* Panel(int bauteil) const;
    TFormQuelle& FormQuelle() { return *quelle_; }
    TFormLampe& FormLampe() { return *lampe_; }
    TFormBlende& FormBlende() { return *blende_; }
    TFormSchirm& FormSchirm() { return *schirm_; }

    // The power buttons of the panels follow the model (called by the window).
    void Quellknopf_setzen(bool an);
    void Lampenknopf_setzen(bool an);
    // The screen panel's controls follow the model (the window passes on its
    // Resetknopf_aktiv_setzen, Theorie_haken_setzen, Fotostreifen_haken_setzen,
    // Legende_haken_setzen and Foto_entfernen).
    void Resetknopf_aktiv_setzen(bool aktiv);
    void Theorie_haken_setzen(bool an);
    void Fotostreifen_haken_setzen(bool an);
    void Legende_haken_setzen(bool an);
    void Foto_entfernt(int foto);
    // The course turned the page: every scroll bar asks it again (refusal marks cleared).
    void Verweigerungsmarken_loeschen();
    // Repaint the open panels.
    void Offene_neu_zeichnen();

private:
    void Einrichten(TPanelrahmen& panel);

    QWidget& fenster_;
    TTastenweiterleitung& tasten_;
    QPoint anker_;
    std::unique_ptr<TFormQuelle> quelle_;
    std::unique_ptr<TFormLampe> lampe_;
    std::unique_ptr<TFormBlende> blende_;
    std::unique_ptr<TFormSchirm> schirm_;
};
