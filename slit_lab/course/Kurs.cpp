/*
 * Implements TKurs: it builds the page table, runs a course step and turns pages. A click goes to
 * Blaettern, which hides the bubble and pauses. It then changes the page number on TAssi and calls
 * Kursschritt. Kursschritt runs the page's function and then compares the task and sets the
 * buttons. A page may ask for a page turn while it runs; the flags im_schritt_ and weiter_wartet_
 * hold such an advance until the page is finished. The menu handlers, the chapter ticks and the
 * helpers that pages call also live here.
 */
#include "course/Kurs.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <algorithm>
#include <vector>

namespace {

// Entry numbers of the twelve chapters: the menu shows entry + 1.
constexpr std::array<int, 12> Kapiteleingaenge = {20,  30,  40,  50,  60,  70,
                                                  100, 110, 161, 170, 200, 270};

// Joins the eight tables in the order given. The stable sort keeps pages with equal numbers in
// that order, so std::unique keeps the page from the earlier table.
std::vector<TKursseite> Alle_Seiten() {
    std::vector<TKursseite> v;
    for (auto teil : {Seiten_Einstieg(), Seiten_Labor_a(), Seiten_Labor_b(), Seiten_Quanten_a(),
                      Seiten_Quanten_b(), Seiten_Quanten_c(), Seiten_Hilfe_a(), Seiten_Hilfe_b()})
        v.insert(v.end(), teil.begin(), teil.end());
    std::stable_sort(v.begin(), v.end(),
                     [](const TKursseite& a, const TKursseite& b) { return a.Nummer < b.Nummer; });
    // A number given twice keeps its first page.
    v.erase(
        std::unique(v.begin(), v.end(),
                    [](const TKursseite& a, const TKursseite& b) { return a.Nummer == b.Nummer; }),
        v.end());
    return v;
}

const std::vector<TKursseite>& Seitentabelle() {
    // Built once, on the first call. It is sorted and has no duplicate numbers, which the
    // lower_bound in Seite_ab relies on.
    static const std::vector<TKursseite> t = Alle_Seiten();
    return t;
}

// Returns the first page whose number is at or above nummer. For example, if 20 has no page and 21
// does, 20 gives page 21. Returns null past the last page.
const TKursseite* Seite_ab(int nummer) {
    const auto& t = Seitentabelle();
    const auto i = std::lower_bound(t.begin(), t.end(), nummer,
                                    [](const TKursseite& s, int n) { return s.Nummer < n; });
    return i == t.end() ? nullptr : &*i;
}

} // namespace

TKurs::TKurs(TLaboraufbau& labor, TAssi& assi) : Lab(labor), Assi(assi) {}

void TKurs::Fenster_setzen(TKursfenster* f) {
    // A null window falls back to the silent member, so Fenster() always has an object.
    fenster_ = f ? f : &stumm_;
}

// ------------------------------------------------------------------------------ the script

std::span<const TKursseite> TKurs::Seiten() {
    return Seitentabelle();
}

bool TKurs::Seite_vorhanden(int nummer) {
    const TKursseite* s = Seite_ab(nummer);
    // True only for an exact number, not for the next page up.
    return s && s->Nummer == nummer;
}

int TKurs::Naechste_Seite(int nummer) {
    const TKursseite* s = Seite_ab(nummer);
    return s ? s->Nummer : 1999;
}

int TKurs::Kapiteleingang(int k) {
    // For example, k = 6 gives 100 and k = 12 gives -1.
    return k >= 0 && k < int(Kapiteleingaenge.size()) ? Kapiteleingaenge[size_t(k)] : -1;
}

// ------------------------------------------------------------------------------ course step

void TKurs::Kursschritt() {
    TKursfenster& f = Fenster();
    // Set first, so any Blaettern a page calls while it runs is deferred or dropped.
    im_schritt_ = true;
    f.Assipanel_breit(true);
    f.Assipanel_zeigen(true);
    Assi.Lehrgang_aktiv_setzen(true);
    // Every step disables the lamp menu entry again; Lampenmenue_freigeben enables it for one
    // page.
    Lab.Fenster().Lampe_unterdruecken_aktiv_setzen(false);
    // Clears the task before the page runs, so the page starts from an empty task.
    Assi.Seite_beginnen();

    // Missing numbers are skipped upwards; past the last page the help range's dead end.
    Assi.Dialognummer = Naechste_Seite(Assi.Dialognummer);
    // Numbers above 1000 are help pages.
    f.Kopf_hilfe(Assi.Dialognummer > 1000);
    const TKursseite* seite = Seite_ab(Assi.Dialognummer);
    // Null only when no page is at or above the number; then no page function runs.
    if (seite) seite->Seite(*this);

    // The number after the page ran: a page that jumps shows the page before its target.
    if (Assi.Dialognummer % 1000 != 999) f.Dialogposition(Assi.Dialognummer);
    // Runs after the page has set its task and targets, so the watched items are compared with the
    // current lab state.
    Assi.Abgleichen();
    Assi.Knoepfe_setzen();
    im_schritt_ = false;

    // Runs after im_schritt_ is cleared, so this Blaettern really turns the page.
    if (weiter_wartet_) {
        weiter_wartet_ = false;
        Assi_weiterClick();
    }
}

// ------------------------------------------------------------------------------ page turning

void TKurs::Blaettern(void (TKurs::*aenderung)()) {
    // Back, Ja and Nein asked for during a page are dropped; only the advance is remembered.
    if (im_schritt_) {
        // Only the advance may be asked for from inside a page (by the automatic advance or
        // the return of a help entry); it runs when the page is finished.
        if (aenderung == &TKurs::Weiter_schritt) weiter_wartet_ = true;
        return;
    }
    TKursfenster& f = Fenster();
    f.Kommentar_zeigen(false);
    Lab.Klang("blaetter");
    Assi.Anzeige_warten(200);
    (this->*aenderung)();
    // The buttons are locked after the number changes; the new page's Knoepfe_setzen enables them
    // again.
    Assi.Knoepfe_sperren();
    Kursschritt();
    f.Kommentar_zeigen(true);
}

void TKurs::Weiter_schritt() {
    Assi.Blaettern_weiter();
}

void TKurs::Zurueck_schritt() {
    Fenster().Labor_neu_zeichnen();
    Assi.Blaettern_zurueck();
}

void TKurs::Ja_schritt() {
    Assi.Blaettern_antwort(true);
    // After the answer, the arrows replace Ja/Nein.
    Assi.Pfeile_einblenden();
}

void TKurs::Nein_schritt() {
    Assi.Blaettern_antwort(false);
    Assi.Pfeile_einblenden();
}

void TKurs::Assi_weiterClick() {
    Blaettern(&TKurs::Weiter_schritt);
}

void TKurs::Assi_backClick() {
    Blaettern(&TKurs::Zurueck_schritt);
}

void TKurs::assi_jaClick() {
    Blaettern(&TKurs::Ja_schritt);
}

void TKurs::assi_neinClick() {
    Blaettern(&TKurs::Nein_schritt);
}

void TKurs::Kapitel_waehlen(int k) {
    const int eingang = Kapiteleingang(k);
    // Skipped for k outside 0..11 or while a page runs. For example, k = 0 sets 20, and the
    // advance then shows 21.
    if (eingang < 0 || im_schritt_) return;
    Lab.Versuch.Alles_zuruecksetzen();
    Assi.Dialognummer = eingang;
    Assi_weiterClick();
}

void TKurs::FreiesExprimentieren1Click() {
    if (im_schritt_) return;
    Lab.Labor.Bauteilhinweise = false;
    Assi.Antwort = true;
    // With the answer Ja and the number 1, the advance shows page 2.
    Assi.Dialognummer = 1;
    Assi_weiterClick();
}

void TKurs::Hilfe_waehlen(int eintrag) {
    if (im_schritt_) return;
    Assi.Dialognummer = eintrag;
    Assi_weiterClick();
}

// ------------------------------------------------------------------------------ chapters

void TKurs::Kapitel_abhaken() {
    // Checked before the ticks are set. Lehrgang_abgeschlossen returns at once once
    // Belohnung_gezeigt is set, so the reward is offered only once.
    if (Assi.Alle_Kapitel_erledigt()) Lehrgang_abgeschlossen();
    TKursfenster::THaken h;
    for (int k = 0; k < 12; ++k)
        h.Kapitel[size_t(k)] = Assi.Kapitel_erledigt(k);
    // A group is ticked only when its whole chapter word is zero.
    h.Labor = Assi.Kapitel_Labor == 0;
    h.Klassisch = Assi.Kapitel_Klassisch == 0;
    h.Quanten = Assi.Kapitel_Quanten == 0;
    Fenster().Kapitel_haken(h);
}

void TKurs::Lehrgang_abgeschlossen() {
    TProgrammzustand& p = Programm();
    if (p.Belohnung_gezeigt) return;
    p.Belohnung_gezeigt = true;
    TKursfenster& f = Fenster();
    const bool ja = f.Frage(
        "Sie haben den kompletten Lehrgang durchgearbeitet - alle Menüeinträge sind abgehakt.\n"
        "Für soviel Durchhaltevermögen würde ich Sie gerne belohnen.\n"
        "Haben Sie Interesse an einem Cola-Dosen-Halter fei Haus?");
    // Yes leaves the tray open. No opens it and closes it again after a one-second pause.
    if (ja) {
        f.Laufwerk(true);
        f.Mitteilung("Ich wünsche viel Spaß bei der Anwendung... ");
    } else {
        f.Mitteilung("Kurz zeigen möchte ich ihn aber trotzdem...");
        f.Laufwerk(true);
        Assi.Anzeige_warten(1000);
        f.Laufwerk(false);
    }
}

void TKurs::Kapitel_fertig(int k) {
    Assi.Kapitel_erledigen(k);
    Kapitel_abhaken();
}

// ------------------------------------------------------------------------------ page vocabulary

void TKurs::Aufgabe(TAufgabenmenge aufgaben, TAufgabenmenge beobachtet) {
    Assi.Aufgaben = aufgaben;
    Assi.Beobachtete = beobachtet;
}

void TKurs::Aufgabe_pruefen(bool mit_hinweis) {
    struct TSchalter {
        int item;
        const char* wort; // as the screen panel labels it
        bool soll;
    };
    const TSollwerte& s = Assi.Soll;
    const TSchalter schalter[] = {
        {aFotoarchiv, "Fotostreifen", s.SollFotoarchiv},
        {aFotolegende, "Legende", s.SollFotolegende},
        {aSchirmauswertung, "Auswertung", s.SollAuswertung},
        {aTheoVerlauf, "theo. Verlauf", s.SollTheorie},
        {aAutoloeschen, "Autolöschen »A«", s.SollAutoloeschen},
    };
    // Compares first, so Aufgaben holds only what is still pending.
    Assi.Abgleichen();
    std::string ungenannt;
    for (const TSchalter& z : schalter) {
        const std::string wort = z.wort;
        // Skips a switch that is not watched, not pending, or already named. The text is searched
        // for the label's first word: "theo. Verlauf" looks for "theo.", and "Autolöschen »A«"
        // looks for "Autolöschen".
        if (!Assi.Beobachtet(z.item) || !Assi.Aufgaben.Enthaelt(z.item) ||
            Assi.Kommentar_text.find(wort.substr(0, wort.find(' '))) != std::string::npos)
            continue;
        if (!ungenannt.empty()) ungenannt += ", ";
        // For example, this builds "Legende an, Auswertung aus".
        ungenannt += wort + (z.soll ? " an" : " aus");
    }
    if (!ungenannt.empty()) Sagen("#u Im Bedienfenster Schirm außerdem: " + ungenannt + ". #9 ");
    Assi.Aufgabe_pruefen(mit_hinweis);
}

void TKurs::Lampe_zeigen() {
    // Toggles only when the state differs, so calling it twice changes nothing more.
    if (Fenster().Lampe_unterdrueckt()) Fenster().Lampe_unterdruecken_umschalten();
}

void TKurs::Lampe_verbergen() {
    if (!Fenster().Lampe_unterdrueckt()) Fenster().Lampe_unterdruecken_umschalten();
}

void TKurs::Lampenmenue_freigeben() {
    Lab.Fenster().Lampe_unterdruecken_aktiv_setzen(true);
}

void TKurs::Quelle_ausschalten() {
    if (!Lab.Quelle.An) return;
    Assi.Soll.SollQuelleAn = false;
    // The pending set becomes only the switch and aKeinAutoWeiter before the window presses the
    // switch, which asks the course.
    Assi.Aufgaben = {aQuelleSchalter, aKeinAutoWeiter};
    Fenster().Quelle_umschalten();
}

void TKurs::Schirmpanel_oeffnen() {
    Fenster().Schirmpanel_oeffnen();
}

void TKurs::Versuch_loeschen() {
    Lab.Versuch.Versuch_loeschen();
}

void TKurs::Alles_zuruecksetzen() {
    Lab.Versuch.Alles_zuruecksetzen();
}

void TKurs::Bauteilhinweise(bool an) {
    Lab.Labor.Bauteilhinweise = an;
}

void TKurs::Zurueckziehen(bool mit_text) {
    // A number with remainder 999 keeps weiter disabled.
    Assi.Dialognummer = 999;
    Assi.Lehrgang_aktiv_setzen(false);
    Lab.Fenster().Lampe_unterdruecken_aktiv_setzen(true);
    Assi.Aufgaben = {aAllesFrei};
    if (mit_text) {
        Sagen("#d Viel Spaß... #9 ");
        Fenster().Fenster_neu_zeichnen();
        Assi.Anzeige_warten(500);
    }
    Fenster().Assipanel_breit(false);
}

void TKurs::Lehrgang_beenden() {
    Assi.Lehrgang_aktiv_setzen(false);
    Lab.Fenster().Lampe_unterdruecken_aktiv_setzen(true);
    Assi.Aufgaben = {aAllesFrei};
    Fenster().Assipanel_zeigen(false);
    // Clears every key bit, so no key presses the assistant's buttons.
    Lab.Labor.Assi_Tasten = 0;
}

void TKurs::Hilfe_ende() {
    Sagen("#u #u                    Ende des Hilfeeintrags #9 ");
    // The next advance shows 1300, the return page.
    Assi.Dialognummer = 1299;
}
