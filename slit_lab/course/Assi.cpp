/*
 * Runs the course assistant: it tracks which controls the current course page still requires,
 * refuses other user actions with an animated protest, checks settings against their targets, and
 * keeps a linked history of pages for going back and for help detours. A page starts with
 * Seite_beginnen; Abgleichen then turns observed items whose state misses its target into pending
 * tasks in Aufgaben. Each user change passes Erlaubt first and is then booked by Aenderung_buchen,
 * which updates the tasks, refreshes the buttons and may schedule an automatic advance. All output
 * goes through Anzeige(). Delayed callbacks carry the page counter seite_ or the refusal counter
 * abweisung_ and do nothing once that counter has moved on.
 */
#include "course/Assi.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace {

// Texts of the pending-changes message, in the message's order (energy before type, legend
// before auto-clear: the order the course author chose).
struct TMeldezeile {
    // Each text ends in ", " so that Offene_Aufgaben can cut the last separator by size.
    int item;
    const char* text;
};
constexpr TMeldezeile Meldezeilen[] = {
    {aBedienfensterQuelle, "Bedienfenster Quelle, "},
    {aQuelleSchalter, "Quelle-Schalter, "},
    {aEnergie, "Energie, "},
    {aTeiltyp, "Teiltyp, "},
    {aMehrTreffer, "mehr Treffer, "},
    {aBedienfensterBlende, "Bedienfenster Blende, "},
    {aSpalt1, "Spalt 1, "},
    {aSpalt2, "Spalt 2, "},
    {aSpaltabstand, "Spaltabstand, "},
    {aSpaltbreite, "Spaltbreite, "},
    {aBedienfensterLampe, "Bedienfenster Lampe, "},
    {aLampeSchalter, "Lampe-Schalter, "},
    {aLampenintensitaet, "Lampenintensität, "},
    {aLampenwellenlaenge, "Lampenwellenlänge, "},
    {aBedienfensterSchirm, "Bedienfenster Schirm, "},
    {aTheoVerlauf, "theo. Verlauf, "},
    {aSchirmauswertung, "Schirmauswertung, "},
    {aZoomfaktor, "Zoomfaktor, "},
    {aFotoarchiv, "Fotoarchiv, "},
    {aFoto1, "Foto 1, "},
    {aFoto2, "Foto 2, "},
    {aFoto3, "Foto 3, "},
    {aFotolegende, "Fotolegende, "},
    {aAutoloeschen, "Autolöschen, "},
    {aLoeschen, "Löschen, "},
    {aFoto1Loeschen, "Foto 1 löschen, "},
    {aFoto2Loeschen, "Foto 2 löschen, "},
    {aFoto3Loeschen, "Foto 3 löschen, "},
};

// Items whose state Abgleichen compares as a plain value.
constexpr int Vergleichsitems[] = {
    aBedienfensterQuelle,
    aQuelleSchalter,
    aTeiltyp,
    aEnergie,
    aBedienfensterBlende,
    aSpalt1,
    aSpalt2,
    aSpaltabstand,
    aSpaltbreite,
    aBedienfensterLampe,
    aLampeSchalter,
    aLampenintensitaet,
    aLampenwellenlaenge,
    aBedienfensterSchirm,
    aTheoVerlauf,
    aSchirmauswertung,
    aZoomfaktor,
    aFotoarchiv,
    aAutoloeschen,
    aFotolegende,
};

// Any k other than 1 or 2 reads SollFoto3.
bool Foto_soll(const TSollwerte& s, int k) {
    return k == 1 ? s.SollFoto1 : k == 2 ? s.SollFoto2 : s.SollFoto3;
}

} // namespace

// ------------------------------------------------------------------------------ eyes

double Blickwinkel(double dx, double dy) {
    // Returns the direction of (dx, dy) in [0, 2π), with positive dy counted counter-clockwise.
    // atan gives only a half-turn, so its absolute value is folded into the right quadrant by the
    // signs. Example: dx = -1, dy = 1 gives |atan(-1)| = π/4, then π - π/4 = 3π/4. With dx = 0 the
    // float value of π/2 is used, giving about π/2 for dy ≥ 0 and 3π/2 for dy < 0.
    const double pi = 3.14159265358979323846;
    double c = dx != 0 ? std::atan(dy / dx) : double(1.5707964f);
    c = std::fabs(c);
    if (dx <= 0 && dy >= 0)
        c = pi - c;
    else if (dx <= 0 && dy < 0)
        c = c + pi;
    else if (dx > 0 && dy < 0)
        c = 2 * pi - c;
    return c;
}

TPupillen Pupillen_berechnen(int x, int y, int panel_links, int panel_oben) {
    // The eyes' centres are at (32, 20) and (64, 20) in the panel; the pupils move on an
    // ellipse of 8 by 4 pixels around them. Rounding halves to even, as everywhere in the lab.
    const double dy = double(y) - (double(panel_oben) + 20);
    const float a = float(Blickwinkel(double(x) - panel_links - 32, dy));
    const float b = float(Blickwinkel(double(x) - panel_links - 64, dy));
    TPupillen p;
    // Example: a cursor level with the eyes and to the right of both gives angles 0, so the pupils
    // sit at (40, 20) and (72, 20).
    p.links_x = int(std::nearbyint(8 * std::cos(double(a)) + 32));
    p.links_y = int(std::nearbyint(4 * std::sin(double(a)) + 20));
    p.rechts_x = int(std::nearbyint(8 * std::cos(double(b)) + 64));
    p.rechts_y = int(std::nearbyint(4 * std::sin(double(b)) + 20));
    return p;
}

// ------------------------------------------------------------------------------ life

TAssi::TAssi(TLaboraufbau& labor)
    : Wahlfrei{aBedienfensterQuelle_frei,
               aQuelleSchalter_frei,
               aTeiltyp_frei,
               aEnergie_frei,
               aBedienfensterBlende_frei,
               aSpalt1_frei,
               aSpalt2_frei,
               aSpaltabstand_frei,
               aSpaltbreite_frei,
               aBedienfensterLampe_frei,
               aLampeSchalter_frei,
               aLampenintensitaet_frei,
               aLampenwellenlaenge_frei,
               aBedienfensterSchirm_frei,
               aTheoVerlauf_frei,
               aSchirmauswertung_frei,
               aZoomfaktor_frei,
               aFotoarchiv_frei,
               aMarke,
               aAutoloeschen_frei,
               aLoeschen_frei,
               aFotolegende_frei,
               aAllesFrei,
               aKeinAutoWeiter},
      A(labor) {
    // The first history node has no predecessor, so zurück is off on the first page.
    Dialognummer = Programm().Kurs_moeglich ? 1 : 0;
    Verlauf = std::make_shared<TDialogschritt>();
    Verlauf->Nummer = Dialognummer;
    Rueckkehr = std::make_shared<TDialogschritt>();
}

// Each node is freed by stepping to its predecessor while this is the only owner. The chains can
// share nodes, because Hilfe_beginnen points Rueckkehr into Verlauf; a shared node stops the first
// walk and is freed by the walk over the other chain.
TAssi::~TAssi() {
    // A long course leaves a long chain: release it node by node rather than by recursion.
    for (std::shared_ptr<TDialogschritt>* kette : {&Verlauf, &Rueckkehr}) {
        std::shared_ptr<TDialogschritt> p = std::move(*kette);
        while (p && p.use_count() == 1)
            p = std::move(p->Vorgaenger);
    }
}

void TAssi::Anzeige_setzen(TAssiAnzeige* a) {
    // With null, anzeige_ points at stumm_, so it is never null after this call.
    anzeige_ = a ? a : &stumm_;
}

// ------------------------------------------------------------------------------ permission

TAufgabenmenge TAssi::Maske(int item) {
    // Returns the pending task items that permit using this item; the numeric sets and offsets
    // follow the item numbering and must change with it.
    switch (item) {
    case aBedienfensterQuelle:
        return {0, 2, 3, 6, 8, 9};
    case aQuelleSchalter:
        return {1, 7};
    case aTeiltyp:
        return {2, 8};
    case aEnergie:
        return {3, 9};
    case aBedienfensterBlende:
        return TAufgabenmenge::Bereich(11, 20);
    case aSpalt1:
    case aSpalt2:
    case aSpaltabstand:
    case aSpaltbreite:
        return {item, item + 5};
    case aBedienfensterLampe:
        return {21, 23, 24, 25, 27, 28};
    case aLampeSchalter:
    case aLampenintensitaet:
    case aLampenwellenlaenge:
        return {item, item + 4};
    case aBedienfensterSchirm:
        return TAufgabenmenge::Bereich(29, 47) + TAufgabenmenge{50, 51};
    case aTheoVerlauf:
    case aSchirmauswertung:
    case aZoomfaktor:
    case aFotoarchiv:
        return {item, item + 14};
    case aFoto1:
    case aFoto2:
    case aFoto3:
    case aFoto1Loeschen:
    case aFoto2Loeschen:
    case aFoto3Loeschen:
        return {item};
    case aAutoloeschen:
        return {aAutoloeschen, aAutoloeschen_frei};
    case aFotolegende:
        return {aFotolegende, aFotolegende_frei};
    case aLoeschen:
        return {aLoeschen, aLoeschen_frei};
    default:
        return {};
    }
}

bool TAssi::Erlaubt(int item) {
    // Outside a course, or with aAllesFrei pending, every item is allowed. Otherwise an item is
    // allowed only when its mask overlaps the pending tasks.
    if (!Lehrgang_aktiv() || Aufgaben.Enthaelt(aAllesFrei)) return true;
    if (Aufgaben.Trifft(Maske(item))) return true;
    // Changing the particle type switches the lamp off by itself; that is no user action.
    if (item == aLampeSchalter && Teiltypwechsel && Teiltypwechsel()) return true;
    // On refusal the caller gets false and must not apply the change.
    Abweisen();
    return false;
}

namespace {

// Wendrik's protest at a refusal: the mouth opens in three pictures, the loudspeaker beeps
// 700 Hz for 200 ms, the mouth shuts again; at the end, from the third refusal on a page, the
// message of what is still pending. Each step follows the one before after `pause` ms.
struct TProtestschritt {
    // The delay in ms after the previous step.
    int pause;
    int mund; // picture 1..4; 0 the beep, -1 the end
};
// The schedule gives mouth pictures 2, 3 and 4 at 0, 23 and 46 ms, the beep at 69 ms, pictures 3,
// 2 and 1 at 269, 304 and 339 ms, and the end at 374 ms.
constexpr TProtestschritt Protestablauf[] = {{0, 2},   {23, 3},  {23, 4},  {23, 0},
                                             {200, 3}, {35, 2},  {35, 1},  {35, -1}};

} // namespace

void TAssi::Abweisen() {
    if (A.Labor.Sound_an) Anzeige().Klang("beep");
    // Counted at once: a newer refusal that cuts this protest short still counts this one.
    ++Fehlversuche;
    // The new number makes any running protest stop at its next step, because Protest checks its
    // number against abweisung_.
    Protest(++abweisung_, 0);
}

void TAssi::Protest(unsigned nummer, size_t schritt) {
    // Also stops once the steps run out.
    if (nummer != abweisung_ || schritt >= std::size(Protestablauf)) return;
    const int mund = Protestablauf[schritt].mund;
    if (mund > 0)
        Anzeige().Mund(mund);
    else if (mund == 0)
        Anzeige().Piepen(700, 200);
    else if (Fehlversuche > 2 && Lehrgang_aktiv())
        Offene_Aufgaben_melden();
    // Each step schedules only the next one through Nach, so the sequence runs without blocking.
    if (schritt + 1 < std::size(Protestablauf))
        Anzeige().Nach(Protestablauf[schritt + 1].pause,
                       [this, nummer, schritt] { Protest(nummer, schritt + 1); });
}

std::string TAssi::Offene_Aufgaben() const {
    // The order follows Meldezeilen, not the order in which the tasks were added. Example: with
    // aSpalt1 and aEnergie pending the list reads "Energie, Spalt 1"; with none it is empty.
    std::string liste;
    for (const TMeldezeile& z : Meldezeilen)
        if (Aufgaben.Enthaelt(z.item)) liste += z.text;
    if (liste.size() >= 2) liste.resize(liste.size() - 2);
    return liste;
}

void TAssi::Offene_Aufgaben_melden() {
    const std::string liste = Offene_Aufgaben();
    TFensterschnittstelle& f = A.Fenster();
    // The shot timer is stopped around the message and afterwards set to match the source switch.
    f.Schusstimer_aktiv_setzen(false);
    std::string text;
    if (!liste.empty())
        text = "An folgenden Komponenten müssen Sie noch Änderungen vornehmen: \n" + liste;
    else if (Knoepfe.JaNein_sichtbar)
        text = "Wendrik wartet wahrscheinlich auf ein Ja/Nein...";
    else
        text = "Wendrik wartet wahrscheinlich auf ein zurück/weiter...";
    Anzeige().Meldung("HINWEIS", text);
    f.Schusstimer_aktiv_setzen(A.Quelle.An);
}

// ------------------------------------------------------------------------------ targets

int32_t TAssi::Zustand(int item) const {
    // Switches and flags come back as 0 or 1, values as they are. aLoeschen gives 1 when the hit
    // count is 0.
    const Tschirm& s = A.Schirm;
    switch (item) {
    case aBedienfensterQuelle:
    case aBedienfensterBlende:
    case aBedienfensterLampe:
    case aBedienfensterSchirm:
        return Anzeige().Bedienfenster_sichtbar(item) ? 1 : 0;
    case aQuelleSchalter:
        return A.Quelle.An;
    case aTeiltyp:
        return A.Quelle.Teilchentyp;
    case aEnergie:
        return A.Quelle.Energie;
    case aMehrTreffer:
        return A.Versuch.Schusszahl;
    case aSpalt1:
        return A.Blende.Spalt1_offen;
    case aSpalt2:
        return A.Blende.Spalt2_offen;
    case aSpaltabstand:
        return A.Blende.Spaltabstand;
    case aSpaltbreite:
        return A.Blende.Spaltbreite;
    case aLampeSchalter:
        return A.Lampe.An;
    case aLampenintensitaet:
        return A.Lampe.Intensitaet;
    case aLampenwellenlaenge:
        return A.Lampe.Lichtwellenlaenge;
    case aTheoVerlauf:
        return s.Theorie_zeigen;
    case aSchirmauswertung:
        return s.Auswertung_zeigen;
    case aZoomfaktor:
        return s.Zoom;
    case aFotoarchiv:
        return s.Fotostreifen_zeigen;
    case aFoto1:
    case aFoto2:
    case aFoto3:
        // Foto_vorhanden is indexed 1 to 3 for photo 1 to 3.
        return s.Foto_vorhanden[size_t(item - aFoto1 + 1)];
    case aFoto1Loeschen:
    case aFoto2Loeschen:
    case aFoto3Loeschen:
        return s.Foto_vorhanden[size_t(item - aFoto1Loeschen + 1)];
    case aAutoloeschen:
        return s.Autoloeschen;
    case aFotolegende:
        return s.Legende_zeigen;
    case aLoeschen:
        return A.Versuch.Schusszahl == 0;
    default:
        return 0;
    }
}

bool TAssi::Soll_erreicht(int item, int32_t zustand) const {
    const TSollwerte& s = Soll;
    // On/off items compare only whether the state is nonzero; value items must match exactly.
    const bool an = zustand != 0;
    switch (item) {
    case aBedienfensterQuelle:
        return an == s.SollFensterQuelle;
    case aQuelleSchalter:
        return an == s.SollQuelleAn;
    case aTeiltyp:
        return zustand == s.SollTeiltyp;
    case aEnergie:
        return zustand == s.SollEnergie;
    // Compared unsigned, as the hit counter is.
    case aMehrTreffer:
        return uint32_t(zustand) >= s.SollTreffer;
    case aBedienfensterBlende:
        return an == s.SollFensterBlende;
    case aSpalt1:
        return an == s.SollSpalt1;
    case aSpalt2:
        return an == s.SollSpalt2;
    case aSpaltabstand:
        return zustand == s.SollSpaltabstand;
    case aSpaltbreite:
        return zustand == s.SollSpaltbreite;
    case aBedienfensterLampe:
        return an == s.SollFensterLampe;
    case aLampeSchalter:
        return an == s.SollLampeAn;
    case aLampenintensitaet:
        return zustand == s.SollIntensitaet;
    case aLampenwellenlaenge:
        return zustand == s.SollWellenlaenge;
    case aBedienfensterSchirm:
        return an == s.SollFensterSchirm;
    case aTheoVerlauf:
        return an == s.SollTheorie;
    case aSchirmauswertung:
        return an == s.SollAuswertung;
    case aZoomfaktor:
        return zustand == s.SollZoom;
    case aFotoarchiv:
        return an == s.SollFotoarchiv;
    case aFoto1:
    case aFoto2:
    case aFoto3:
        return an == Foto_soll(s, item - aFoto1 + 1);
    case aFoto1Loeschen:
    case aFoto2Loeschen:
    case aFoto3Loeschen:
        return an == Foto_soll(s, item - aFoto1Loeschen + 1);
    case aAutoloeschen:
        return an == s.SollAutoloeschen;
    case aFotolegende:
        return an == s.SollFotolegende;
    case aLoeschen:
        return an == s.SollLeer;
    default:
        return false;
    }
}

void TAssi::Abgleichen() {
    // Only adds tasks and never removes them; Seite_beginnen clears them.
    for (int k : Vergleichsitems)
        if (Beobachtete.Enthaelt(k) && !Soll_erreicht(k, Zustand(k))) Aufgaben.Hinzufuegen(k);
    // aMehrTreffer is checked separately because its target is a minimum count, not a plain value.
    if (Beobachtete.Enthaelt(aMehrTreffer) && !Soll_erreicht(aMehrTreffer, Zustand(aMehrTreffer)))
        Aufgaben.Hinzufuegen(aMehrTreffer);
    for (int k = 1; k <= 3; ++k) {
        const int foto = aFoto1 + k - 1;
        if (!Beobachtete.Enthaelt(foto)) continue;
        const bool da = A.Schirm.Foto_vorhanden[size_t(k)];
        // A photo that should not be there has to be deleted, not taken.
        if (da != Foto_soll(Soll, k)) Aufgaben.Hinzufuegen(da ? aFoto1Loeschen + k - 1 : foto);
    }
    if (Beobachtete.Enthaelt(aLoeschen) && !Soll_erreicht(aLoeschen, Zustand(aLoeschen)))
        Aufgaben.Hinzufuegen(aLoeschen);
}

void TAssi::Aenderung_buchen(int item) {
    if (!Lehrgang_aktiv()) return;
    const bool beobachtet = Beobachtet(item);
    // A reached target removes its task even for an unobserved item; a missed target adds a task
    // only for an observed item.
    if (Soll_erreicht(item, Zustand(item)))
        Aufgabe_entfernen(item);
    else if (beobachtet)
        Aufgabe_hinzufuegen(item);
    Knoepfe_setzen();
    if (beobachtet) Nach_Aenderung();
}

void TAssi::Aufgabe_pruefen(bool mit_Hinweis) {
    Abgleichen();
    if (Nichts_offen()) {
        // Only when Abgleichen leaves nothing pending; otherwise the hint is said only with
        // mit_Hinweis.
        Sagen("#u Ach so, das paßt ja schon. Dann bitte weiter... #9 ");
        Knoepfe_setzen();
    } else if (mit_Hinweis) {
        Sagen("#u Bitte stellen Sie das so ein... #9 ");
    }
}

// ------------------------------------------------------------------------------ buttons

void TAssi::Knoepfe_zeigen() {
    Anzeige().Knoepfe(Knoepfe);
}

void TAssi::Knoepfe_setzen() {
    TAssiAnzeige& a = Anzeige();
    if (a.Panel_sichtbar()) {
        TAssiKnoepfe& k = Knoepfe;
        k.Ja_aktiv = k.Nein_aktiv = true;
        // Pages n999 are dead ends: weiter stays off whatever the task says.
        k.Weiter_aktiv = Nichts_offen() && Dialognummer % 1000 != 999;
        if (k.Weiter_aktiv && a.Hauptfenster_sichtbar()) a.Hauptfenster_aktivieren();
        k.Zurueck_aktiv = Verlauf && Verlauf->Vorgaenger;
        // The key mask written to A.Labor.Assi_Tasten: Ja and Nein only while they are visible,
        // weiter only while the arrows are visible.
        uint8_t tasten = 0;
        if (k.JaNein_sichtbar) {
            if (k.Ja_aktiv) tasten |= Taste_ja;
            if (k.Nein_aktiv) tasten |= Taste_nein;
        }
        if (k.Zurueck_aktiv) tasten |= Taste_zurueck;
        if (!k.JaNein_sichtbar && k.Weiter_aktiv) tasten |= Taste_weiter;
        A.Labor.Assi_Tasten = tasten;
        Knoepfe_zeigen();
    }
    // Runs whether or not the panel is visible.
    if (a.Hauptfenster_sichtbar()) a.Fokus_zurueck();
}

void TAssi::Knoepfe_sperren() {
    Knoepfe.Zurueck_aktiv = Knoepfe.Weiter_aktiv = Knoepfe.Ja_aktiv = Knoepfe.Nein_aktiv = false;
    Knoepfe_zeigen();
}

void TAssi::JaNein_einblenden() {
    Knoepfe.JaNein_sichtbar = true;
    // Zurueck_links is the x position of zurück that Panelklick tests: 9 beside Ja/Nein, 24 beside
    // the arrows.
    Knoepfe.Zurueck_links = 9;
    Knoepfe_zeigen();
}

void TAssi::Pfeile_einblenden() {
    Knoepfe.JaNein_sichtbar = false;
    Knoepfe.Zurueck_links = 24;
    Knoepfe_zeigen();
}

void TAssi::Nach_Aenderung() {
    TAssiAnzeige& a = Anzeige();
    a.Bedienfenster_neu_zeichnen();
    if (A.Quelle.An && A.Labor.Sound_an) a.Klang("Qclick");
    // Advances by itself only when nothing is pending and aKeinAutoWeiter is not among the tasks.
    if (!Nichts_offen() || Aufgaben.Enthaelt(aKeinAutoWeiter)) return;
    // Everything required is done: the scroll bars ask again on the next page.
    if (Marken_loeschen) Marken_loeschen();
    // One advance per page, however many changes come during the pause.
    if (weiter_geplant_) return;
    weiter_geplant_ = true;
    Knoepfe.Weiter_aktiv = false;
    Knoepfe_zeigen();
    // weiter shows greyed for a moment before the page turns by itself.
    const unsigned seite = seite_;
    a.Nach(400, [this, seite] {
        if (seite != seite_) return; // the user turned or chose a page meanwhile
        weiter_geplant_ = false;
        Knoepfe.Weiter_aktiv = true;
        Knoepfe_zeigen();
        if (Weiter) Weiter();
    });
}

// ------------------------------------------------------------------------------ speaking

void TAssi::Sagen(const std::string& text) {
    Pfeile_einblenden();
    Anzeige().Panel_neu_zeichnen();
    Ausgeben(text);
}

void TAssi::Fragen(const std::string& text) {
    JaNein_einblenden();
    Anzeige().Panel_neu_zeichnen();
    Ausgeben(text);
}

void TAssi::Ausgeben(const std::string& text) {
    // The new text is parsed with the user's name and combined with the existing Kommentar_text,
    // and the combined text is shown.
    Kommentar_text = Sprechtext_deuten(text, Programm().Benutzername).Anhaengen(Kommentar_text);
    Anzeige().Kommentar(Kommentar_text);
}

void TAssi::Mund_auf(int ms) {
    // The same opening pictures as the protest, but paced through Warten instead of scheduled
    // callbacks.
    for (int bild : {2, 3, 4}) {
        Anzeige().Mund(bild);
        Anzeige().Warten(ms);
    }
}

void TAssi::Mund_zu(int ms) {
    for (int bild : {3, 2, 1}) {
        Anzeige().Mund(bild);
        Anzeige().Warten(ms);
    }
}

void TAssi::Augen_folgen(int x, int y, int panel_links, int panel_oben) {
    // With animation off the pupils are not moved.
    if (!A.Labor.Animation_an) return;
    const TPupillen p = Pupillen_berechnen(x, y, panel_links, panel_oben);
    Anzeige().Pupillen(p.links_x, p.links_y, p.rechts_x, p.rechts_y);
}

void TAssi::Panelklick(int x, int y) {
    // Both buttons are 25 x 25 at the height 104; weiter stands at 56, zurück moves.
    const auto auf = [&](int links) { return x >= links && x < links + 25 && y >= 104 && y < 129; };
    const bool weiter_gesperrt = !Knoepfe.JaNein_sichtbar && !Knoepfe.Weiter_aktiv && auf(56);
    const bool zurueck_gesperrt = !Knoepfe.Zurueck_aktiv && auf(Knoepfe.Zurueck_links);
    // Only a click on a disabled button is refused; other clicks do nothing here.
    if (weiter_gesperrt || zurueck_gesperrt) Abweisen();
}

// ------------------------------------------------------------------------------ chapters

uint16_t TAssi::*TAssi::Kapitelwort(int k) {
    // Chapters 0 to 5 keep their bits in Kapitel_Labor, 6 in Kapitel_Klassisch, and 7 to 11 in
    // Kapitel_Quanten, always at bit k of that word. Any other k has no word.
    if (k >= 0 && k <= 5) return &TAssi::Kapitel_Labor;
    if (k == 6) return &TAssi::Kapitel_Klassisch;
    if (k >= 7 && k <= 11) return &TAssi::Kapitel_Quanten;
    return nullptr;
}

void TAssi::Kapitel_erledigen(int k) {
    // A set bit means the chapter is still open, so finishing clears it. Example: k = 7 clears
    // mask 0x80 in Kapitel_Quanten.
    if (auto w = Kapitelwort(k)) this->*w = uint16_t(this->*w & ~(1u << k));
}

bool TAssi::Kapitel_erledigt(int k) const {
    const auto w = Kapitelwort(k);
    // An unknown chapter never counts as done.
    return w && !(this->*w >> k & 1u);
}

// ------------------------------------------------------------------------------ history

void TAssi::Seite_beginnen() {
    Aufgaben.Leeren();
    Beobachtete.Leeren();
    Fehlversuche = 0;
    // The new page number cancels a pending automatic advance and any callback captured on the old
    // page.
    ++seite_;
    weiter_geplant_ = false;
}

void TAssi::Blaettern_weiter() {
    // The new node stores the current Antwort and the next page number, with the old head as its
    // predecessor.
    ++Dialognummer;
    auto s = std::make_shared<TDialogschritt>();
    s->Nummer = Dialognummer;
    s->Antwort = Antwort;
    s->Vorgaenger = std::move(Verlauf);
    Verlauf = std::move(s);
}

void TAssi::Blaettern_antwort(bool ja) {
    Antwort = ja;
    Blaettern_weiter();
}

bool TAssi::Blaettern_zurueck() {
    // The first node cannot be left; otherwise the predecessor's answer and page number are
    // restored.
    if (!Verlauf || !Verlauf->Vorgaenger) return false;
    Verlauf = Verlauf->Vorgaenger;
    Antwort = Verlauf->Antwort;
    Dialognummer = Verlauf->Nummer;
    return true;
}

void TAssi::Hilfe_beginnen() {
    // Only a page numbered below 1000 becomes the return point; otherwise the earlier return point
    // is kept.
    if (Verlauf && Verlauf->Vorgaenger && Verlauf->Vorgaenger->Nummer < 1000)
        Rueckkehr = Verlauf->Vorgaenger;
}

void TAssi::Hilfe_verlassen() {
    if (!Rueckkehr) Rueckkehr = std::make_shared<TDialogschritt>();
    Verlauf = Rueckkehr;
    Antwort = Verlauf->Antwort;
    // Example: a return page numbered 42 sets Dialognummer to 41 and steps back one node, so the
    // following Blaettern_weiter creates page 42 again on top of its old predecessor.
    Dialognummer = Verlauf->Nummer - 1;
    // The advance that follows pushes the return page again.
    Verlauf = Verlauf->Vorgaenger;
    A.Labor.Bauteilhinweise = false;
}
