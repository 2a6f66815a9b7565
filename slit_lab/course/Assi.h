#pragma once
// TAssi: the logic of the assistant Wendrik, who leads the guided course. It keeps the page
// number and the history of visited pages, writes the course texts into the speech bubble, and
// holds the task of the current page:
//   Aufgaben     pending items: what the user still has to change (required members), what he
//                may change (the *_frei twins), and the controls aMarke, aAllesFrei,
//                aKeinAutoWeiter;
//   Beobachtete  watched items, compared with their targets (Soll) by Abgleichen;
//   Wahlfrei     members that never count as still to do (twins and controls; fixed).
// Every lab action first asks Erlaubt(item); a refusal gives sound, mouth and beep, and from the
// third refusal on a page a message of what is still pending. When nothing required is left
// after a change, the assistant turns the page by itself (the hook Weiter, set by the driver).
//
// No widget here: the assistant panel (bubble, head, buttons) implements TAssiAnzeige and mirrors
// the button state TAssiKnoepfe; without one everything is silent. The lab state compared with
// the targets is read from TLaboraufbau; the visibility of the device panels comes from the
// display.
//
// The watched set is called Beobachtete because TKursschnittstelle::Beobachtet(item) is the
// model's question "is item watched?"; likewise the targets live in `Soll`, next to the
// interface's SollZoom() / SollLeer() / SollTreffer().

#include "course/Aufgabenmenge.h"
#include "course/Sprechtext.h"
#include "model/Kursschnittstelle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TLaboraufbau;

// One visited page of the history (newest first).
struct TDialogschritt {
    int Nummer = 0;
    bool Antwort = false;
    std::shared_ptr<TDialogschritt> Vorgaenger;
};

// The navigation buttons under the head. Ja and Nein are shown together instead of weiter.
struct TAssiKnoepfe {
    bool JaNein_sichtbar = false;
    bool Zurueck_aktiv = false;
    bool Weiter_aktiv = true;
    bool Ja_aktiv = true;
    bool Nein_aktiv = true;
    int Zurueck_links = 24; // design pixels in the panel: 24 beside weiter, 9 beside Ja/Nein
    bool operator==(const TAssiKnoepfe&) const = default;
};

// Bits of Labor.Assi_Tasten: the buttons the keys may use.
enum : uint8_t { Taste_weiter = 1, Taste_zurueck = 2, Taste_ja = 4, Taste_nein = 8 };

// What the assistant does to its panel and the window; the panel implements it.
class TAssiAnzeige {
public:
    virtual ~TAssiAnzeige() = default;

    virtual bool Panel_sichtbar() const { return false; } // Assipanel
    virtual bool Hauptfenster_sichtbar() const { return false; }
    // Device panel window of item 0, 11, 21 or 29 is visible.
    virtual bool Bedienfenster_sichtbar(int /*fensteritem*/) const { return false; }

    virtual void Klang(const std::string& /*name*/) {} // "beep", "Qclick" (not waiting)
    virtual void Mund(int /*bild*/) {}                 // mouth picture "mund1".."mund4"
    virtual void Piepen(int /*hertz*/, int /*ms*/) {}  // system beep
    virtual void Warten(int /*ms*/) {}                 // blocking pause, repainting first
    // The next step of an animation after a pause of ms. The panel runs it from a timer, so the
    // thread is never held and keys and clicks go on meanwhile; this default pauses with Warten
    // and runs it at once, so a display without a clock sees the steps in their order.
    virtual void Nach(int ms, std::function<void()> schritt) {
        Warten(ms);
        schritt();
    }
    virtual void Meldung(const std::string& /*titel*/, const std::string& /*text*/) {}

    virtual void Knoepfe(const TAssiKnoepfe& /*k*/) {}
    virtual void Kommentar(const std::string& /*text*/) {} // the bubble's whole text
    virtual void Panel_neu_zeichnen() {}
    virtual void Pupillen(int /*links_x*/, int /*links_y*/, int /*rechts_x*/, int /*rechts_y*/) {}

    virtual void Hauptfenster_aktivieren() {}
    virtual void Fokus_zurueck() {}              // to the main window's focus holder
    virtual void Bedienfenster_neu_zeichnen() {} // the open device panels and the photo legend
};

// Angle of the direction (dx, dy) in [0, 2 pi), y growing downwards.
double Blickwinkel(double dx, double dy);

struct TPupillen {
    int links_x = 32, links_y = 20, rechts_x = 64, rechts_y = 20;
    bool operator==(const TPupillen&) const = default;
};
// Pupil positions (panel coordinates) looking at (x, y), given in main-window client coordinates
// with the panel's top left at (panel_links, panel_oben).
TPupillen Pupillen_berechnen(int x, int y, int panel_links, int panel_oben);

// The targets of the current page.
struct TSollwerte {
    uint8_t SollTeiltyp = 0;
    int32_t SollEnergie = 0;
    bool SollQuelleAn = false, SollFensterQuelle = false;
    bool SollSpalt1 = false, SollSpalt2 = false;
    int32_t SollSpaltabstand = 0, SollSpaltbreite = 0;
    bool SollFensterBlende = false, SollLampeAn = false, SollFensterLampe = false;
    int32_t SollIntensitaet = 0, SollWellenlaenge = 0;
    bool SollTheorie = false;
    int32_t SollZoom = 0;
    bool SollAuswertung = false, SollAutoloeschen = false, SollLeer = false;
    bool SollFotoarchiv = false, SollFoto1 = false, SollFoto2 = false, SollFoto3 = false;
    bool SollFotolegende = false, SollFensterSchirm = false;
    uint32_t SollTreffer = 0;
};

class TAssi : public TKursschnittstelle {
public:
    explicit TAssi(TLaboraufbau& labor);
    ~TAssi() override;
    TAssi(const TAssi&) = delete;
    TAssi& operator=(const TAssi&) = delete;

    // Install the panel (null: silent). Not owned.
    void Anzeige_setzen(TAssiAnzeige* a);

    int Dialognummer = 0;
    std::shared_ptr<TDialogschritt> Verlauf;
    std::shared_ptr<TDialogschritt> Rueckkehr;
    int Fehlversuche = 0;
    TAufgabenmenge Aufgaben;
    TAufgabenmenge Beobachtete;
    const TAufgabenmenge Wahlfrei;
    uint16_t Kapitel_Labor = 0x003F, Kapitel_Klassisch = 0x0040, Kapitel_Quanten = 0x0F80;
    TSollwerte Soll;
    bool Antwort = false;
    // The bubble's text.
    std::string Kommentar_text;
    TAssiKnoepfe Knoepfe;

    // Hooks of the window: the advance as by weiter (the course driver), clearing the refusal
    // marks of the five scroll bars of the device panels, and "the source panel is changing the
    // particle type" (which switches the lamp by itself).
    std::function<void()> Weiter;
    std::function<void()> Marken_loeschen;
    std::function<bool()> Teiltypwechsel;

    // --- TKursschnittstelle
    bool Erlaubt(int item) override;
    bool In_Aufgaben(int item) const override { return Aufgaben.Enthaelt(item); }
    void Aufgabe_hinzufuegen(int item) override { Aufgaben.Hinzufuegen(item); }
    void Aufgabe_entfernen(int item) override { Aufgaben.Entfernen(item); }
    bool Beobachtet(int item) const override { return Beobachtete.Enthaelt(item); }
    bool Nichts_offen() const override { return (Aufgaben - Wahlfrei).Leer(); }
    bool Weiter_aktiv() const override { return Knoepfe.Weiter_aktiv; }
    void Knoepfe_setzen() override;
    void Aenderung_buchen(int item) override;
    void Nach_Aenderung() override;
    bool Soll_erreicht(int item, int32_t zustand) const override;
    int32_t SollZoom() const override { return Soll.SollZoom; }
    bool SollLeer() const override { return Soll.SollLeer; }
    uint32_t SollTreffer() const override { return Soll.SollTreffer; }

    // The permission mask of a lab action (empty for items that are no action).
    static TAufgabenmenge Maske(int item);
    // The lab's state of item k as compared with its target (flags and visibility as 0/1).
    int32_t Zustand(int item) const;

    void Abgleichen();
    void Abweisen();
    void Offene_Aufgaben_melden();
    // The list of the message: the pending items' texts in the message's order, without the
    // final ", ".
    std::string Offene_Aufgaben() const;
    void Aufgabe_pruefen(bool mit_Hinweis);

    void Sagen(const std::string& text);
    void Fragen(const std::string& text);
    void Ausgeben(const std::string& text);
    void Knoepfe_sperren();
    void JaNein_einblenden();
    void Pfeile_einblenden();
    void Mund_auf(int ms);
    void Mund_zu(int ms);
    // A blocking pause of the panel (repainted first; no events run during it).
    void Anzeige_warten(int ms) { Anzeige().Warten(ms); }
    void Augen_folgen(int x, int y, int panel_links, int panel_oben);
    // A press on the panel (or the bubble, mouth or memo) at (x, y) in the panel's design
    // pixels: over a disabled weiter or zurück button (whose own clicks never come) it counts
    // as a refused action.
    void Panelklick(int x, int y);

    // Chapters k = 0..11 (0..5 Labor, 6 Klassische Teilchen, 7..11 Quantenobjekte): a chapter
    // is done when its bit in its word is clear. Other k are ignored (never done).
    void Kapitel_erledigen(int k);
    bool Kapitel_erledigt(int k) const;
    bool Alle_Kapitel_erledigt() const {
        return Kapitel_Labor == 0 && Kapitel_Klassisch == 0 && Kapitel_Quanten == 0;
    }

    // --- page turning (the state part of the navigation buttons; the window adds hiding the
    // bubble, the sound and the pause, and runs the course step afterwards)
    // Before every course step: a new page starts with an empty task.
    void Seite_beginnen();
    // weiter: next number, pushed on the history.
    void Blaettern_weiter();
    // Ja / Nein: the answer, then as weiter.
    void Blaettern_antwort(bool ja);
    // zurück: back to the older page with its answer; false (nothing changed) at the oldest.
    bool Blaettern_zurueck();
    // First page of a help entry: the page the help was opened from becomes Rueckkehr unless it
    // is itself a help page.
    void Hilfe_beginnen();
    // The return page (1300): history, answer and number as before the help entry, set so that
    // the following advance shows that page again; the components' hints go off.
    void Hilfe_verlassen();

private:
    static uint16_t TAssi::*Kapitelwort(int k);
    TAssiAnzeige& Anzeige() const { return *anzeige_; }
    void Knoepfe_zeigen();
    // Step `schritt` of the protest of refusal number `nummer` (Abweisen); a newer refusal ends
    // the steps still pending of an older one.
    void Protest(unsigned nummer, size_t schritt);
    unsigned abweisung_ = 0;
    // Counts the pages begun: an automatic advance planned on one page does not turn another.
    unsigned seite_ = 0;
    bool weiter_geplant_ = false;

    TLaboraufbau& A;
    TAssiAnzeige stumm_;
    TAssiAnzeige* anzeige_ = &stumm_;
};
