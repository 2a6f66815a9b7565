#include "ui/Versuchsablage.h"

#include "course/Assi.h"
#include "course/Kurs.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/FormBlende.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "ui/Lehrgang.h"
#include "ui/Zarvoneltik.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The language texts this class shows, in one place (whole sentences; %1, %2 are filled in).
enum : int {
    mTitel_Fehler = 421,
    mWerte_angepasst = 422, // heading of the notes after loading
    mSeite_entfernt = 423,  // %1 history file
    mSeiten_entfernt = 424, // %1 history file, %2 number of pages (two or more)
    mKurs_von_vorn = 425,
    mKurs_letzte_gute_Seite = 426,
};

std::string Verlauf_bereinigt(const std::string& zml, const TVersuchsablage::TBereinigung& b,
                              bool alle, bool kurs_moeglich) {
    std::string t = b.Entfernt == 1
                        ? Sprachtext(mSeite_entfernt, {zml})
                        : Sprachtext(mSeiten_entfernt, {zml, std::to_string(b.Entfernt)});
    const int weiter = alle ? (kurs_moeglich ? mKurs_von_vorn : 0)
                            : (b.Neueste_entfernt ? mKurs_letzte_gute_Seite : 0);
    if (weiter != 0) t.append(" ").append(Sprachtext(weiter));
    return t;
}

// The screen's position along the bench, which every hit on it has (the files leave it out).
constexpr int16_t Schirmposition = -300;

TFotolegendenzeile Zeile_aus(const TFotolegende& l) {
    TFotolegendenzeile z;
    z.Typ = l.Typ;
    z.Energie = l.Energie;
    z.Treffer = l.Treffer;
    z.Spalten = l.Spalten;
    z.Spaltabstand = l.Spaltabstand;
    z.Spaltbreite = l.Spaltbreite;
    z.Beleuchtung = l.Beleuchtung;
    z.Beleuchtungsdaten = l.Beleuchtungsdaten;
    z.Zoom = l.Zoom;
    z.Zoomwert = l.Zoomwert;
    return z;
}

TFotolegende Legende_aus(const TFotolegendenzeile& z) {
    TFotolegende l;
    l.Typ = z.Typ;
    l.Energie = z.Energie;
    l.Spalten = z.Spalten;
    l.Spaltbreite = z.Spaltbreite;
    l.Spaltabstand = z.Spaltabstand;
    l.Beleuchtung = z.Beleuchtung;
    l.Treffer = z.Treffer;
    l.Zoom = z.Zoom;
    l.Beleuchtungsdaten = z.Beleuchtungsdaten;
    l.Zoomwert = z.Zoomwert;
    return l;
}

// A scroll bar to a value through its change handler; when it stands there already the handler
// does not run, so `gleich` (the model value it shows) is compared and `nachholen` applies it.
template <class F> void Schieber(QScrollBar* bar, int wert, int modellwert, F&& nachholen) {
    if (bar->value() != wert)
        bar->setValue(wert);
    else if (modellwert != wert)
        nachholen();
}

} // namespace

TVersuchsablage::TVersuchsablage(TZarvoneltik& fenster) : F(fenster) {}

void TVersuchsablage::Fehler(const std::string& text) {
    if (Fehler_melden)
        Fehler_melden(text);
    else
        QMessageBox::critical(&F, Q(Sprachtext(mTitel_Fehler)), Q(text));
}

std::string TVersuchsablage::Leerversuch_finden(const std::filesystem::path& programmordner) {
    for (const auto& ordner :
         {programmordner / "share" / "slit_lab", programmordner / ".." / "share" / "slit_lab"}) {
        std::error_code f;
        const auto datei = ordner / "leer.zmk";
        if (std::filesystem::is_regular_file(datei, f)) return datei.lexically_normal().string();
    }
    return "leer.zmk";
}

TVersuchsablage::TBereinigung
TVersuchsablage::Verlauf_bereinigen(std::vector<TVerlaufseintrag>& verlauf) {
    // Page numbers the course can reach: 0 (no course) and its pages; a number between pages
    // (a jump's target before the skipping rule) is skipped upwards as the course does.
    const auto im_lehrgang = [](const TVerlaufseintrag& e) {
        return e.Nummer >= 0 && e.Nummer <= 1999;
    };
    TBereinigung b;
    b.Neueste_entfernt = !verlauf.empty() && !im_lehrgang(verlauf.front());
    const auto weg = std::stable_partition(verlauf.begin(), verlauf.end(), im_lehrgang);
    b.Entfernt = std::size_t(verlauf.end() - weg);
    verlauf.erase(weg, verlauf.end());
    return b;
}

// ------------------------------------------------------------------------------ loading

bool TVersuchsablage::Versuch_laden(const std::string& pfad) {
    TVersuchsdaten d;
    TLadebericht b = Versuch_lesen(pfad, d);
    if (!b.Ok) {
        Fehler(b.Fehler);
        return false;
    }
    const bool leer = std::filesystem::path(pfad).filename() == "leer.zmk";
    // One damaged history entry costs that entry, not the settings and hits beside it.
    if (b.Verlauf_gelesen) {
        const TBereinigung bereinigt = Verlauf_bereinigen(d.Verlauf);
        if (bereinigt.Entfernt > 0)
            b.Hinweise.push_back(Verlauf_bereinigt(
                Begleitname(pfad, 'l'), bereinigt, d.Verlauf.empty(),
                leer ? Programm().Kurs_moeglich : d.Kurs_moeglich));
    }
    Anwenden(d, leer, b.Verlauf_gelesen && !d.Verlauf.empty());
    // Notes on corrected values; the empty experiment of "Neu ..." needs no notes (it may be
    // missing altogether).
    if (!leer && !b.Hinweise.empty()) {
        std::string text = Sprachtext(mWerte_angepasst);
        for (const std::string& h : b.Hinweise)
            text += "\n\u2013 " + h;
        if (Hinweise_melden)
            Hinweise_melden(text);
        else
            QMessageBox::information(&F, Q(Sprachtext(202)), Q(text));
    }
    return true;
}

void TVersuchsablage::Anwenden(const TVersuchsdaten& d, bool leer, bool mit_verlauf) {
    TProgrammzustand& prog = Programm();
    TLaboraufbau& A = F.Lab();
    TGeraetefenster& g = F.Geraete();
    TLehrgang& lg = F.Lehrgang();
    TAssi& assi = lg.Assi();

    // 1. No course while the controls are set: every handler permits, nothing is booked. The
    // zoom notice goes out of sight meanwhile.
    prog.Lehrgang_aktiv = false;
    assi.Aufgaben.Leeren();
    F.Panel_Zoom->move(F.Panel_Zoom->pos() + QPoint(0, 1000));

    // 2. Source: type, energy, the aperture's ranges for the type. The switch comes last.
    TFormQuelle& q = g.FormQuelle();
    q.Typ_waehlen(d.Teilchentyp);
    if (q.ScrollBar_energie->isEnabled())
        Schieber(q.ScrollBar_energie, d.Energie, A.Quelle.Energie,
                 [&] { A.Versuch.Energie_setzen(d.Energie); });
    else
        A.Quelle.Energie = d.Energie;
    TFormBlende& bl = g.FormBlende();
    bl.Scrollbars_aktualisieren();

    // 3. Aperture: slits, then distance before width (the width never exceeds the distance).
    if (d.Spalt1_offen != A.Blende.Spalt1_offen) bl.Knopf_Spalt_1Click();
    if (d.Spalt2_offen != A.Blende.Spalt2_offen) bl.Knopf_Spalt_2Click();
    bl.ScrollBar_Spaltabstand->setValue(d.Spaltabstand);
    bl.ScrollBar_Spaltbreite->setValue(d.Spaltbreite);

    // 4. Lamp: colour and brightness, on or off the bench, then its switch, which only a lamp
    // on the bench obeys.
    TFormLampe& la = g.FormLampe();
    Schieber(la.ScrollBar_welllang, d.Lichtwellenlaenge, A.Lampe.Lichtwellenlaenge,
             [&] { A.Lampe.Lichtwellenlaenge_setzen(d.Lichtwellenlaenge); });
    Schieber(la.ScrollBar_Intens, d.Intensitaet, A.Lampe.Intensitaet,
             [&] { A.Lampe.Intensitaet_setzen(d.Intensitaet); });
    if (d.Lampe_vorhanden == F.Lampe_unterdrueckt()) F.Lampeunterdrcken1Click();
    const bool lampe_an = d.Lampe_an && A.Lampe.Vorhanden && A.Lampe.Verfuegbar;
    if (lampe_an != A.Lampe.An) F.Lampe_schalten();

    // 5. Screen: display switches, zoom, auto-clear (without its question: the file decided),
    // photo strips and legend, the photos present and the counts.
    TFormSchirm& s = g.FormSchirm();
    s.CheckBox_Anzeige_theo->setChecked(d.Theorie_zeigen);
    s.CheckBox_Anzeige_Auswert->setChecked(d.Auswertung_zeigen);
    if (s.ComboBox_Zoom->currentIndex() != d.Zoomindex)
        s.ComboBox_Zoom->setCurrentIndex(d.Zoomindex);
    else
        s.ComboBox_ZoomChange();
    if (d.Autoloeschen != A.Schirm.Autoloeschen) {
        auto frage = std::move(s.Autoloeschen_bestaetigen);
        s.Autoloeschen_bestaetigen = [] { return true; };
        s.AutoloeschenClick();
        s.Autoloeschen_bestaetigen = std::move(frage);
    }
    s.CheckBox_anzeige_Fotos->setChecked(d.Fotostreifen_zeigen);
    s.CheckBox_anzeige_legende->setChecked(d.Legende_zeigen);

    Tschirm& schirm = A.Schirm;
    TVersuch& v = A.Versuch;
    schirm.Fotozahl = 0;
    for (int k = 1; k <= 3; ++k) {
        schirm.Foto_vorhanden[k] = d.Foto_vorhanden[k];
        schirm.Fotozahl += d.Foto_vorhanden[k] ? 1 : 0;
        s.BitBtn_Foto_loeschen[k]->setEnabled(d.Foto_vorhanden[k]);
    }

    // 6. Legend rows.
    for (int k = 1; k <= 3; ++k) {
        s.Legende[k] = Zeile_aus(d.Legende[k]);
        if (s.Legende_schreiben) s.Legende_schreiben(k, s.Legende[k]);
    }

    // 7. Hits and photos (the file layer keeps every list within the buffers). The counts are
    // those of the lists, so Trefferzahl[0] == Schusszahl holds.
    v.Histogramm.fill(0);
    v.Trefferzahl.fill(0);
    for (int k = 1; k <= 4; ++k) {
        const auto& liste = d.Trefferliste[k];
        const int n = std::min<int>(int(liste.size()), TVersuch::Listenplaetze - 1);
        for (int i = 0; i < n; ++i) {
            v.Trefferliste[k][i + 1] = {Schirmposition, liste[i].x, liste[i].y};
            v.Histogramm[std::clamp(liste[i].x + 200, 0, 400)] += 1;
        }
        v.Trefferzahl[k] = n;
        v.Trefferzahl[0] += n;
    }
    v.Schusszahl = v.Trefferzahl[0];
    v.Startindex = v.Trefferzahl;
    v.Endindex = v.Trefferzahl;
    schirm.Leer = v.Schusszahl == 0;
    for (int k = 1; k <= 3; ++k) {
        const auto& liste = d.Fotoliste[k];
        const int n =
            d.Foto_vorhanden[k] ? std::min<int>(int(liste.size()), Tschirm::Fotoplaetze - 1) : 0;
        for (int i = 0; i < n; ++i)
            schirm.Fotoliste[k][i + 1] = {Schirmposition, liste[i].x, liste[i].y};
        schirm.Fototreffer[k] = n;
    }
    F.Statustext_setzen(2, Sprachtext(349) + ": " + std::to_string(v.Schusszahl));
    F.Resetknopf_aktiv_setzen(v.Schusszahl > 0);

    // 8. Course: whether it may run and runs, and the chapters done.
    if (!leer) {
        prog.Kurs_moeglich = d.Kurs_moeglich;
        prog.Lehrgang_aktiv = d.Lehrgang_aktiv;
    } else {
        prog.Lehrgang_aktiv = prog.Kurs_moeglich;
    }
    const TKapitelworte w = Kapitelworte(d);
    assi.Kapitel_Labor = w.Labor;
    assi.Kapitel_Klassisch = w.Klassisch;
    assi.Kapitel_Quanten = w.Quanten;
    lg.Kurs().Kapitel_abhaken();

    // 9. History (newest first): the newest node takes the first record, the older ones follow.
    assi.Rueckkehr = std::make_shared<TDialogschritt>();
    if (mit_verlauf) {
        auto neuester = std::make_shared<TDialogschritt>();
        TDialogschritt* knoten = neuester.get();
        for (std::size_t i = 0; i < d.Verlauf.size(); ++i) {
            if (i > 0) {
                knoten->Vorgaenger = std::make_shared<TDialogschritt>();
                knoten = knoten->Vorgaenger.get();
            }
            knoten->Nummer = d.Verlauf[i].Nummer;
            knoten->Antwort = d.Verlauf[i].Antwort;
        }
        assi.Verlauf = std::move(neuester);
        assi.Dialognummer = assi.Verlauf->Nummer;
        assi.Antwort = assi.Verlauf->Antwort;
    } else {
        assi.Verlauf = std::make_shared<TDialogschritt>();
        if (prog.Kurs_moeglich) {
            assi.Verlauf->Nummer = 1;
            assi.Dialognummer = 1;
            lg.Assipanel_zeigen(true);
            F.Lampe_unterdruecken_aktiv_setzen(false);
        } else {
            assi.Verlauf->Nummer = 0;
            assi.Dialognummer = 0;
            prog.Lehrgang_aktiv = false;
        }
    }

    // 10. The course on or off.
    if (lg.Lehrgang1) lg.Lehrgang1->menuAction()->setVisible(prog.Kurs_moeglich);
    if (prog.Kurs_moeglich) {
        lg.Assipanel_zeigen(true);
        assi.Knoepfe_sperren();
        lg.Kurs().Kursschritt();
    } else {
        prog.Lehrgang_aktiv = false;
        assi.Aufgaben = {aAllesFrei};
        F.Lampe_unterdruecken_aktiv_setzen(true);
        lg.Assipanel_zeigen(false);
    }

    // 11. The zoom notice back, the picture rebuilt; then the source as the file had it (after
    // the zoom, which may have stopped it).
    F.Panel_Zoom->move(F.Panel_Zoom->pos() - QPoint(0, 1000));
    A.Labor.Neu_projizieren();
    A.Labor.Alles_zeichnen();
    // A strip over the limit makes the screen full (the redraw has just cleared the mark); a
    // full screen keeps the source off, as firing would stop it at once.
    v.Voll = std::any_of(v.Trefferzahl.begin() + 1, v.Trefferzahl.end(),
                         [](int32_t n) { return n > TVersuch::Voll_ab; });
    if (d.Quelle_an && v.Voll) {
        if (A.Quelle.An) q.Schalten();
    } else if (d.Quelle_an != A.Quelle.An) {
        const bool kurs = prog.Lehrgang_aktiv;
        prog.Lehrgang_aktiv = false;
        q.Schalten();
        prog.Lehrgang_aktiv = kurs;
    }
    F.Bedienfenster_neu_zeichnen();
}

// ------------------------------------------------------------------------------ saving

TVersuchsdaten TVersuchsablage::Sammeln() const {
    TVersuchsdaten d;
    TLaboraufbau& A = F.Lab();
    TGeraetefenster& g = F.Geraete();
    TLehrgang& lg = F.Lehrgang();
    const TProgrammzustand& prog = Programm();

    d.Teilchentyp = g.FormQuelle().Gewaehlter_Typ();
    if (d.Teilchentyp < 0) d.Teilchentyp = A.Quelle.Teilchentyp;
    d.Energie = A.Quelle.Energie;
    d.Quelle_an = A.Quelle.An;
    d.Spalt1_offen = A.Blende.Spalt1_offen;
    d.Spalt2_offen = A.Blende.Spalt2_offen;
    d.Spaltabstand = A.Blende.Spaltabstand;
    d.Spaltbreite = A.Blende.Spaltbreite;
    d.Intensitaet = A.Lampe.Intensitaet;
    d.Lichtwellenlaenge = A.Lampe.Lichtwellenlaenge;
    d.Lampe_vorhanden = !F.Lampe_unterdrueckt();
    d.Lampe_an = A.Lampe.An;

    const Tschirm& schirm = A.Schirm;
    TFormSchirm& s = g.FormSchirm();
    d.Theorie_zeigen = schirm.Theorie_zeigen;
    d.Auswertung_zeigen = schirm.Auswertung_zeigen;
    d.Zoomindex = std::max(0, TFormSchirm::Zoomindex(schirm.Zoom));
    d.Autoloeschen = schirm.Autoloeschen;
    d.Fotostreifen_zeigen = schirm.Fotostreifen_zeigen;
    d.Legende_zeigen = schirm.Legende_zeigen;
    const TVersuch& v = A.Versuch;
    d.Schusszahl = v.Schusszahl;
    for (int k = 1; k <= 4; ++k) {
        const int n = std::clamp(v.Trefferzahl[k], 0, TVersuchsdaten::Hoechste_Trefferzahl);
        auto& liste = d.Trefferliste[k];
        liste.reserve(std::size_t(n));
        for (int i = 1; i <= n; ++i)
            liste.push_back({v.Trefferliste[k][i].y, v.Trefferliste[k][i].x});
    }
    for (int k = 1; k <= 3; ++k) {
        d.Foto_vorhanden[k] = schirm.Foto_vorhanden[k];
        const int n = schirm.Foto_vorhanden[k] ? std::clamp(schirm.Fototreffer[k], 0,
                                                            TVersuchsdaten::Hoechste_Trefferzahl)
                                               : 0;
        auto& liste = d.Fotoliste[k];
        liste.reserve(std::size_t(n));
        for (int i = 1; i <= n; ++i)
            liste.push_back({schirm.Fotoliste[k][i].y, schirm.Fotoliste[k][i].x});
        d.Legende[k] = Legende_aus(s.Legende[k]);
    }

    d.Lehrgang_aktiv = prog.Lehrgang_aktiv;
    d.Kurs_moeglich = prog.Kurs_moeglich;
    const TAssi& assi = lg.Assi();
    Kapitelworte_setzen(d, {assi.Kapitel_Labor, assi.Kapitel_Klassisch, assi.Kapitel_Quanten});
    for (const TDialogschritt* n = assi.Verlauf.get();
         n && d.Verlauf.size() < Hoechste_Verlaufslaenge; n = n->Vorgaenger.get())
        d.Verlauf.push_back({n->Nummer, n->Antwort});
    return d;
}

bool TVersuchsablage::Versuch_speichern(const std::string& pfad) {
    std::string fehler;
    if (Versuch_schreiben(pfad, Sammeln(), fehler)) return true;
    Fehler(fehler);
    return false;
}
