/*
 * Builds the four device panels of one laboratory window as children of that window and gives each
 * the same anchor, key forwarding and way back to the window's focus. Panel() is the one place
 * that maps a component code to a panel; opening, closing, the open check and both loops over the
 * codes go through it, so a code outside the four yields null and is ignored. The calls that set
 * buttons and check boxes are passed to the panel that owns the control, and only once that panel
 * exists.
 */
#include "panels/Geraetefenster.h"

#include "model/Labor.h"
#include "panels/FormBlende.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"

#include <QWidget>

TGeraetefenster::TGeraetefenster(TLaboraufbau& a, QWidget& fenster, TTastenweiterleitung& tasten,
                                 QPoint anker)
    : fenster_(fenster), tasten_(tasten), anker_(anker) {
    // Each panel is set up right after it is created, so it has its anchor, keys and focus return
    // before anything can show it.
    quelle_ = std::make_unique<TFormQuelle>(a, &fenster);
    Einrichten(*quelle_);
    lampe_ = std::make_unique<TFormLampe>(a, &fenster);
    Einrichten(*lampe_);
    blende_ = std::make_unique<TFormBlende>(a, &fenster);
    Einrichten(*blende_);
    schirm_ = std::make_unique<TFormSchirm>(a, &fenster);
    Einrichten(*schirm_);
}

TGeraetefenster::~TGeraetefenster() = default;

void TGeraetefenster::Einrichten(TPanelrahmen& panel) {
    QWidget* f = &fenster_;
    panel.Anker_setzen(anker_.x(), anker_.y());
    panel.Tasten = &tasten_;
    // The lambda captures the window, not this object, so the panel's FormClose can hand the
    // keyboard back through the window alone.
    panel.Fokus_zurueck = [f] {
        f->activateWindow();
        f->setFocus();
    };
}

TPanelrahmen* TGeraetefenster::Panel(int bauteil) const {
    switch (bauteil) {
    case Tlabor::Bauteil_Quelle:
        return quelle_.get();
    case Tlabor::Bauteil_Lampe:
        return lampe_.get();
    case Tlabor::Bauteil_Blende:
        return blende_.get();
    case Tlabor::Bauteil_Schirm:
        return schirm_.get();
    default:
        return nullptr;
    }
}

bool TGeraetefenster::Offen(int bauteil) const {
    const TPanelrahmen* p = Panel(bauteil);
    // An unknown code has no panel and therefore counts as closed.
    return p && p->isVisible();
}

void TGeraetefenster::Oeffnen(int bauteil) {
    TPanelrahmen* p = Panel(bauteil);
    if (!p) return;
    // The window may have changed between window and full screen since the last opening.
    p->Anker_setzen(anker_.x(), anker_.y());
    // Showing runs the panel's showEvent, whose FormActivate closes any other open panel of the
    // same laboratory; raise and activate then bring this one to the front.
    p->show();
    p->raise();
    p->activateWindow();
}

void TGeraetefenster::Schliessen(int bauteil) {
    // close() goes through the panel's closeEvent, which does the course booking and calls
    // Fokus_zurueck when the panel was visible.
    if (TPanelrahmen* p = Panel(bauteil)) p->close();
}

void TGeraetefenster::Quellknopf_setzen(bool an) {
    if (quelle_) quelle_->Knopf_setzen(an);
}

void TGeraetefenster::Lampenknopf_setzen(bool an) {
    if (lampe_) lampe_->Knopf_setzen(an);
}

void TGeraetefenster::Resetknopf_aktiv_setzen(bool aktiv) {
    if (schirm_) schirm_->Resetknopf_aktiv_setzen(aktiv);
}

void TGeraetefenster::Theorie_haken_setzen(bool an) {
    if (schirm_) schirm_->Theorie_haken_setzen(an);
}

void TGeraetefenster::Fotostreifen_haken_setzen(bool an) {
    if (schirm_) schirm_->Fotostreifen_haken_setzen(an);
}

void TGeraetefenster::Legende_haken_setzen(bool an) {
    if (schirm_) schirm_->Legende_haken_setzen(an);
}

void TGeraetefenster::Foto_entfernt(int foto) {
    if (schirm_) schirm_->Foto_entfernt(foto);
}

void TGeraetefenster::Verweigerungsmarken_loeschen() {
    // The loop walks the codes from Quelle to Schirm; Panel() returns null for any value between
    // them that has no panel.
    for (int b = Tlabor::Bauteil_Quelle; b <= Tlabor::Bauteil_Schirm; ++b)
        if (TPanelrahmen* p = Panel(b)) p->Verweigerungsmarken_loeschen();
}

void TGeraetefenster::Offene_neu_zeichnen() {
    for (int b = Tlabor::Bauteil_Quelle; b <= Tlabor::Bauteil_Schirm; ++b)
        if (TPanelrahmen* p = Panel(b); p && p->isVisible()) p->repaint();
}
