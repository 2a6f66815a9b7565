#pragma once
// TKurs: the guided course ("Lehrgang") that Wendrik speaks page by page.
//
// The course is a script of numbered pages. A page is a small function: it writes texts with
// their markup (Sagen shows the arrows, Fragen the Ja/Nein buttons), may branch on the answer that
// led to it, may jump (the next weiter shows the page it names), may set a task on the lab for
// the assistant TAssi (required and permitted items, watched items, targets), may act on the lab
// and may mark its chapter done. Page numbers:
//   0           the course switches off (the assistant panel disappears)
//   1 .. 306    the course; 999 its dead end
//   1031..1101  help entries; 1300 returns to the page the help was opened from; 1999 dead end
// A number without a page is skipped upwards to the next page that exists. Numbers n with
// n mod 1000 = 999 keep weiter disabled, whatever the task says.
//
// Chapters k = 0..11 (0..5 Labor: Überblick, Steuerung, Quelle, Blende, Lampe, Schirm;
// 6 Klassische Teilchen; 7..11 Quantenobjekte): each has an entry number; choosing it in the
// "Lehrgang" menu resets the experiment and shows entry + 1.
//
// No widget here: the window implements TKursfenster (panel width, bubble, the menu's ticks,
// lamp on the bench, source switch, screen panel, reward dialog) and the assistant's panel
// TAssiAnzeige; both default to silence, so the whole script runs headless in the tests.

#include "course/Assi.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class TLaboraufbau;
class TKurs;

// What a course page does to the laboratory window.
class TKursfenster {
public:
    virtual ~TKursfenster() = default;

    // The assistant panel: shown or hidden; talking (width 550 with bubble) or withdrawn
    // (width 107, head and buttons only).
    virtual void Assipanel_zeigen(bool /*sichtbar*/) {}
    virtual void Assipanel_breit(bool /*mit_blase*/) {}
    // Head yellow on course pages, lime on help pages.
    virtual void Kopf_hilfe(bool /*hilfe*/) {}
    // The page number shown beside the head (Label_Dialogposition).
    virtual void Dialogposition(int /*nummer*/) {}
    // The speech memo is hidden while a page turns.
    virtual void Kommentar_zeigen(bool /*sichtbar*/) {}
    // Repaint the whole window / the lab picture, now.
    virtual void Fenster_neu_zeichnen() {}
    virtual void Labor_neu_zeichnen() {}

    // Menu entry "&Lampe unterdrücken": is it ticked (lamp taken off the bench), toggle it.
    virtual bool Lampe_unterdrueckt() const { return false; }
    virtual void Lampe_unterdruecken_umschalten() {}
    // The source panel's power switch (asks the course, books, redraws).
    virtual void Quelle_umschalten() {}
    // Open the screen panel as its bench button does.
    virtual void Schirmpanel_oeffnen() {}

    // Ticks of the "Lehrgang" menu: chapter k done, and the three groups.
    struct THaken {
        std::array<bool, 12> Kapitel{};
        bool Labor = false, Klassisch = false, Quanten = false;
        bool operator==(const THaken&) const = default;
    };
    virtual void Kapitel_haken(const THaken& /*h*/) {}

    // The reward at the end of the course: a yes/no question, messages, and the tray of the
    // optical drive (open / close) — a request that does nothing without a drive.
    virtual bool Frage(const std::string& /*text*/) { return false; }
    virtual void Mitteilung(const std::string& /*text*/) {}
    virtual void Laufwerk(bool /*oeffnen*/) {}
};

// One page of the script.
struct TKursseite {
    int Nummer;
    void (*Seite)(TKurs&);
};

class TKurs {
public:
    TKurs(TLaboraufbau& labor, TAssi& assi);
    TKurs(const TKurs&) = delete;
    TKurs& operator=(const TKurs&) = delete;

    // Install the window (null: silent). Not owned.
    void Fenster_setzen(TKursfenster* f);

    // Shows the page Assi.Dialognummer (skipping missing numbers upwards).
    void Kursschritt();

    // The assistant's buttons (and the keys that press them).
    void Assi_weiterClick();
    void Assi_backClick();
    void assi_jaClick();
    void assi_neinClick();

    // Menu "Lehrgang": chapter k = 0..11 from its start (the experiment is reset first), and
    // "Freies Exprimentieren" (ends the course through page 2).
    void Kapitel_waehlen(int k);
    void FreiesExprimentieren1Click();
    // Help menu: the entry number of a help entry (1030, 1040, 1050, 1060, 1070, 1090, 1100).
    void Hilfe_waehlen(int eintrag);

    // Ticks of the menu from the chapter words; the reward when every chapter is done.
    void Kapitel_abhaken();
    void Lehrgang_abgeschlossen();

    // The chapter's entry number (the page before its first) and the page that marks it done;
    // -1 for k outside 0..11.
    static int Kapiteleingang(int k);
    // All pages of the script, ascending.
    static std::span<const TKursseite> Seiten();
    static bool Seite_vorhanden(int nummer);
    // The first page at or above `nummer` (the skipping rule); 1999 when none is left.
    static int Naechste_Seite(int nummer);

    // --- what a page may do ---------------------------------------------------------------
    TLaboraufbau& Lab;
    TAssi& Assi;

    void Sagen(const std::string& text) { Assi.Sagen(text); }
    void Fragen(const std::string& text) { Assi.Fragen(text); }
    // The answer of the Ja/Nein click that led here (true: Ja).
    bool Antwort() const { return Assi.Antwort; }
    // The next weiter shows page `seite`.
    void Springen(int seite) { Assi.Dialognummer = seite - 1; }
    // The page's task: the pending set (required items, optional *_frei twins, aMarke,
    // aAllesFrei, aKeinAutoWeiter) and the watched items; the targets are set in Soll() before
    // Aufgabe_pruefen / the driver compares them.
    void Aufgabe(TAufgabenmenge aufgaben, TAufgabenmenge beobachtet);
    TSollwerte& Soll() { return Assi.Soll; }
    // Checks the task at once. Before that, the screen panel's switches the task waits for
    // and the page's text does not name (photo strips, evaluation, theory curve, legend,
    // auto-clear: left from an earlier chapter, they would hold the page without a word) are
    // named in one more line.
    void Aufgabe_pruefen(bool mit_hinweis);

    // Acting on the lab.
    void Lampe_zeigen();
    void Lampe_verbergen();
    // Enables the menu entry "&Lampe unterdrücken" for the rest of this page (every course
    // step disables it again).
    void Lampenmenue_freigeben();
    // Switches the source off through its panel switch when it is on.
    void Quelle_ausschalten();
    void Schirmpanel_oeffnen();
    void Versuch_loeschen();
    void Alles_zuruecksetzen();
    void Bauteilhinweise(bool an);

    // Marks chapter k done and refreshes the menu.
    void Kapitel_fertig(int k);
    // The assistant withdraws (course off, head and buttons stay); with_text: says "Viel Spaß"
    // and pauses first.
    void Zurueckziehen(bool mit_text);
    // Page 0: the course and the assistant panel go away.
    void Lehrgang_beenden();
    // First and last page of a help entry.
    void Hilfe_anfang() { Assi.Hilfe_beginnen(); }
    void Hilfe_ende();

private:
    TKursfenster& Fenster() const { return *fenster_; }
    void Blaettern(void (TKurs::*aenderung)());
    void Weiter_schritt();
    void Zurueck_schritt();
    void Ja_schritt();
    void Nein_schritt();

    TKursfenster stumm_;
    TKursfenster* fenster_ = &stumm_;
    // A page turn asked for while a page runs (the automatic advance, the help's return) waits
    // until that page is finished, so pages never run inside each other.
    bool im_schritt_ = false;
    bool weiter_wartet_ = false;
};

// The pages, by part of the course (each table ascending).
std::span<const TKursseite> Seiten_Einstieg();  // 0, 1, 2, 11..19, 999, 1300, 1999
std::span<const TKursseite> Seiten_Labor_a();   // chapters 0..2
std::span<const TKursseite> Seiten_Labor_b();   // chapters 3..5
std::span<const TKursseite> Seiten_Quanten_a(); // chapters 6 and 7
std::span<const TKursseite> Seiten_Quanten_b(); // chapters 8, 9 and 11
std::span<const TKursseite> Seiten_Quanten_c(); // chapter 10
std::span<const TKursseite> Seiten_Hilfe_a();   // help entries 1031..1045, 1101
std::span<const TKursseite> Seiten_Hilfe_b();   // help entries 1051..1098
