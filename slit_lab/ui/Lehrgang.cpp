/*
 * Ties the course (TKurs) and its assistant (TAssi) to the laboratory window F. The constructor
 * builds the assistant, the course and the assistant panel, wires their callbacks and registers
 * the assistant with the lab; the destructor undoes this in reverse. Menues_einrichten builds the
 * course and help menus, and Kapitel_haken sets their ticks. Zeichen and Taste turn keys into
 * course actions as the Assi_Tasten bits allow. The TKursfenster methods are the course's calls
 * back into the window. Frage, Mitteilung and Laufwerk use replaceable functions when set.
 */
#include "ui/Lehrgang.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/FormQuelle.h"
#include "panels/Geraetefenster.h"
#include "ui/Assipanel.h"
#include "ui/Laufwerk.h"
#include "ui/Zarvoneltik.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Any other item gives 0, which Bedienfenster_sichtbar reads as "not visible" without asking
// Panels.
int Bauteil_des_Fensters(int fensteritem) {
    switch (fensteritem) {
    case aBedienfensterQuelle:
        return Tlabor::Bauteil_Quelle;
    case aBedienfensterBlende:
        return Tlabor::Bauteil_Blende;
    case aBedienfensterLampe:
        return Tlabor::Bauteil_Lampe;
    case aBedienfensterSchirm:
        return Tlabor::Bauteil_Schirm;
    default:
        return 0;
    }
}

} // namespace

TLehrgang::TLehrgang(TZarvoneltik& fenster) : F(fenster) {
    TLaboraufbau& A = F.Lab();
    assi_ = std::make_unique<TAssi>(A);
    // The assistant must exist first, because the course is built on it.
    kurs_ = std::make_unique<TKurs>(A, *assi_);
    panel_ = new TAssipanel(F.Klient);
    panel_->setObjectName("Assipanel");
    assi_->Anzeige_setzen(panel_);
    kurs_->Fenster_setzen(this);
    Panel_verbinden();

    TAssi& a = *assi_;
    a.Weiter = [this] { kurs_->Assi_weiterClick(); };
    a.Marken_loeschen = [this] { F.Geraete().Verweigerungsmarken_loeschen(); };
    a.Teiltypwechsel = [this] { return F.Geraete().FormQuelle().RadioGroup_quellenart_tag != 0; };
    // The assistant is registered with the lab only after all of its callbacks are set.
    A.Kurs_setzen(assi_.get());
}

TLehrgang::~TLehrgang() {
    // Unregistering first keeps the lab from calling into an assistant that is about to be
    // destroyed.
    F.Lab().Kurs_setzen(nullptr);
    assi_->Anzeige_setzen(nullptr);
    // The panel calls back into this object; it goes with it.
    delete panel_;
}

void TLehrgang::Panel_verbinden() {
    TAssipanel& p = *panel_;
    p.Weiter_geklickt = [this] { kurs_->Assi_weiterClick(); };
    p.Zurueck_geklickt = [this] { kurs_->Assi_backClick(); };
    p.Ja_geklickt = [this] { kurs_->assi_jaClick(); };
    p.Nein_geklickt = [this] { kurs_->assi_neinClick(); };
    p.Gedrueckt = [this](int x, int y) { assi_->Panelklick(x, y); };
    p.Maus_bewegt = [this](QPoint q) {
        // The position arrives in panel coordinates and is mapped into F.Klient, the space
        // Augen_folgen expects.
        const QPoint k = panel_->mapTo(F.Klient, q);
        Augen_folgen(k.x(), k.y());
    };
    p.Kommentar_gedrueckt = [this] { F.setFocus(); };
    // Keys pressed in the panel go to the window; true reports them as handled.
    p.Taste = [this](QKeyEvent* e) {
        F.Taste_weitergeben(e);
        return true;
    };
    p.Fenster.Hauptfenster_sichtbar = [this] { return F.isVisible(); };
    p.Fenster.Hauptfenster_aktivieren = [this] { F.activateWindow(); };
    p.Fenster.Fokus_zurueck = [this] { F.setFocus(); };
    p.Fenster.Bedienfenster_sichtbar = [this](int item) {
        const int b = Bauteil_des_Fensters(item);
        return b != 0 && F.Panels().Offen(b);
    };
    p.Fenster.Bedienfenster_neu_zeichnen = [this] { F.Bedienfenster_neu_zeichnen(); };
}

// ------------------------------------------------------------------------------ life

void TLehrgang::Einrichten() {
    TProgrammzustand& prog = Programm();
    TAssi& a = *assi_;
    // Each call starts with fresh step objects, so nothing of an earlier course run remains.
    a.Rueckkehr = std::make_shared<TDialogschritt>();
    a.Verlauf = std::make_shared<TDialogschritt>();
    panel_->move(F.Skaliert(5), F.Skaliert(5));
    if (prog.Kurs_moeglich) {
        a.Verlauf->Nummer = 1;
        a.Dialognummer = 1;
        panel_->show();
        F.Lampe_unterdruecken_aktiv_setzen(false);
    } else {
        a.Verlauf->Nummer = 0;
        a.Dialognummer = 0;
        panel_->hide();
        prog.Lehrgang_aktiv = false;
        F.Lampe_unterdruecken_aktiv_setzen(true);
        // Without a course, aAllesFrei is the only task.
        a.Aufgaben = {aAllesFrei};
    }
    // Lehrgang1 is null until Menues_einrichten has run.
    if (Lehrgang1) Lehrgang1->menuAction()->setVisible(prog.Kurs_moeglich);
}

void TLehrgang::Beim_Zeigen() {
    // The first course step runs only when a course is possible and the assistant still stands at
    // dialog 1.
    if (Programm().Kurs_moeglich && assi_->Dialognummer == 1) kurs_->Kursschritt();
}

void TLehrgang::Anordnen(double faktor, int ppi) {
    panel_->Skalieren(faktor, ppi);
    // The panel is moved after Skalieren, so its 5-pixel offset uses the new factor.
    panel_->move(F.Skaliert(5), F.Skaliert(5));
}

// ------------------------------------------------------------------------------ menus

void TLehrgang::Menues_einrichten(QMenuBar* leiste, QAction* vor) {
    struct TPunkt {
        const char* name;
        const char* text;
        int kapitel;
    };
    Lehrgang1 = new QMenu(" &Lehrgang ", leiste);
    Lehrgang1->setObjectName("Lehrgang1");
    Labor1 = Lehrgang1->addMenu("&Labor");
    Labor1->setObjectName("Labor1");
    // Chapters are numbered 0 to 5 here, 6 is "Klassische Teilchen" and 7 to 11 are the quantum
    // chapters. This fills the twelve slots of Kapitelpunkte that Kapitel_haken walks.
    const TPunkt labor[] = {{"berblick2", "Überblick", 0}, {"Steuerung3", "Steuerung", 1},
                            {"Quelle3", "Quelle", 2},      {"Blende3", "Blende", 3},
                            {"Lampe3", "Lampe", 4},        {"Schirm3", "Schirm", 5}};
    const TPunkt quanten[] = {
        {"Elektroneninterferenz1", "Elektroneninterferenz", 7},
        {"Neutroneninterferenz1", "Neutroneninterferenz", 8},
        {"Atominterferenz2", "Atominterferenz", 9},
        {"EigenschaftenvonQuantenobjekten2", "Eigenschaften von Quantenobjekten", 10},
        {"Zustandsreduktion2", "Zustandsreduktion", 11}};
    const auto kapitelpunkt = [this](QMenu* m, const TPunkt& p) {
        QAction* a = m->addAction(p.text);
        a->setObjectName(p.name);
        a->setCheckable(true);
        const int k = p.kapitel;
        connect(a, &QAction::triggered, this, [this, a, k] {
            // The tick belongs to the chapter words, not to the click.
            a->setChecked(haken_.Kapitel[size_t(k)]);
            kurs_->Kapitel_waehlen(k);
        });
        Kapitelpunkte[size_t(k)] = a;
    };
    for (const TPunkt& p : labor)
        kapitelpunkt(Labor1, p);
    // The submenu entries are checkable so that Kapitel_haken can tick "Labor" and
    // "Quantenobjekte" as a whole.
    Labor1->menuAction()->setCheckable(true);
    kapitelpunkt(Lehrgang1, {"KlassischeTeilchen2", "&Klassische Teilchen", 6});
    // Chapter 6's action is kept in Kapitelpunkte and in this field alike.
    KlassischeTeilchen2 = Kapitelpunkte[6];
    Quantenobjekte2 = Lehrgang1->addMenu("&Quantenobjekte");
    Quantenobjekte2->setObjectName("Quantenobjekte2");
    Quantenobjekte2->menuAction()->setCheckable(true);
    for (const TPunkt& p : quanten)
        kapitelpunkt(Quantenobjekte2, p);
    QAction* frei = Lehrgang1->addAction("Freies Exprimentieren");
    frei->setObjectName("FreiesExprimentieren1");
    connect(frei, &QAction::triggered, this, [this] { kurs_->FreiesExprimentieren1Click(); });
    leiste->insertMenu(vor, Lehrgang1);

    Hilfe2 = new QMenu("&Hilfe", leiste);
    Hilfe2->setObjectName("Hilfe2");
    Labor4 = Hilfe2->addMenu("&Labor");
    Labor4->setObjectName("Labor4");
    const auto hilfepunkt = [this](QMenu* m, const char* name, const char* text, int eintrag) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, eintrag] { kurs_->Hilfe_waehlen(eintrag); });
    };
    hilfepunkt(Labor4, "Steuerung4", "S&teuerung", 1030);
    hilfepunkt(Labor4, "Quelle5", "&Quelle", 1040);
    hilfepunkt(Labor4, "Blende4", "&Blende", 1050);
    hilfepunkt(Labor4, "Lampe4", "&Lampe", 1060);
    QMenu* schirm = Labor4->addMenu("&Schirm");
    schirm->setObjectName("Schirm4");
    hilfepunkt(schirm, "aktuellerVersuch2", "aktueller Versuch", 1070);
    hilfepunkt(schirm, "Fotoarchiv1", "Fotoarchiv", 1090);
    Lexikon2 = Hilfe2->addMenu("Le&xikon");
    Lexikon2->setObjectName("Lexikon2");
    const char* lexikon[][2] = {
        {"Csium1", "&Cäsium"},      {"deBroglie1", "de &Broglie"},
        {"Elektron2", "&Elektron"}, {"Energiekinetisch2", "Energie (&kinetisch)"},
        {"Helium2", "&Helium"},     {"Interferenz2", "&Interferenz"},
        {"Myon2", "&Myon"},         {"Natrium2", "N&atrium"},
        {"Neutron2", "&Neutron"},   {"Photon2", "P&hoton"},
        {"Proton2", "&Proton"}};
    // Every lexicon entry passes the same help number, 1100.
    for (const auto& l : lexikon)
        hilfepunkt(Lexikon2, l[0], l[1], 1100);
    leiste->addMenu(Hilfe2);
    // The help pages are German only.
    const bool deutsch = Sprachtext(300) == "Quelle";
    Labor4->menuAction()->setEnabled(deutsch);
    Lexikon2->menuAction()->setEnabled(deutsch);
    // This repeats the setting from Einrichten, which finds no menu when it runs before this
    // method.
    Lehrgang1->menuAction()->setVisible(Programm().Kurs_moeglich);
}

void TLehrgang::Kapitel_haken(const THaken& h) {
    // The copy is what the triggered handlers restore ticks from. The null checks cover calls made
    // before the menus exist.
    haken_ = h;
    for (int k = 0; k < 12; ++k)
        if (QAction* a = Kapitelpunkte[size_t(k)]) a->setChecked(h.Kapitel[size_t(k)]);
    if (Labor1) Labor1->menuAction()->setChecked(h.Labor);
    if (Quantenobjekte2) Quantenobjekte2->menuAction()->setChecked(h.Quanten);
    if (KlassischeTeilchen2) KlassischeTeilchen2->setChecked(h.Klassisch);
}

// ------------------------------------------------------------------------------ keys and mouse

bool TLehrgang::Zeichen(QChar z) {
    const uint8_t tasten = F.Lab().Labor.Assi_Tasten;
    switch (z.unicode()) {
    case 'j':
        // 'j' is always consumed: when "yes" is not allowed, the assistant refuses. 'n' instead
        // returns false when not allowed, so that character goes on to the window.
        if (tasten & Taste_ja)
            kurs_->assi_jaClick();
        else
            assi_->Abweisen();
        return true;
    case 'n':
        if (!(tasten & Taste_nein)) return false;
        kurs_->assi_neinClick();
        return true;
    case 0xA7: // "§": every chapter done but the last
        // The three chapter words are overwritten directly; Kapitel_abhaken then updates the ticks
        // from them.
        assi_->Kapitel_Labor = 0;
        assi_->Kapitel_Klassisch = 0;
        assi_->Kapitel_Quanten = 0x0800;
        kurs_->Kapitel_abhaken();
        return true;
    default:
        return false;
    }
}

bool TLehrgang::Taste(int taste) {
    const uint8_t tasten = F.Lab().Labor.Assi_Tasten;
    // Left and right are always consumed, refused or not; every other key returns false.
    if (taste == Qt::Key_Left) {
        if (tasten & Taste_zurueck)
            kurs_->Assi_backClick();
        else
            assi_->Abweisen();
        return true;
    }
    if (taste == Qt::Key_Right) {
        if (tasten & Taste_weiter)
            kurs_->Assi_weiterClick();
        else
            assi_->Abweisen();
        return true;
    }
    return false;
}

void TLehrgang::Augen_folgen(int x, int y) {
    // The panel's position is passed along with the point, so the eyes can be aimed relative to
    // the panel.
    assi_->Augen_folgen(x, y, panel_->x(), panel_->y());
}

void TLehrgang::Abweisen() {
    assi_->Abweisen();
}

// ------------------------------------------------------------------------------ TKursfenster

void TLehrgang::Assipanel_zeigen(bool sichtbar) {
    panel_->setVisible(sichtbar);
}

void TLehrgang::Assipanel_breit(bool mit_blase) {
    // Breite_setzen is called only when the talking state differs from the wanted one.
    if (panel_->Redend() != mit_blase) panel_->Breite_setzen(mit_blase);
}

void TLehrgang::Kopf_hilfe(bool hilfe) {
    panel_->Kopf_hilfe(hilfe);
}

void TLehrgang::Dialogposition(int nummer) {
    panel_->Dialogposition_setzen(nummer);
}

void TLehrgang::Kommentar_zeigen(bool sichtbar) {
    // The comment field shows only while the panel is talking, whatever the caller asks.
    panel_->Kommentar_feld->setVisible(sichtbar && panel_->Redend());
}

void TLehrgang::Fenster_neu_zeichnen() {
    F.repaint();
}

void TLehrgang::Labor_neu_zeichnen() {
    F.Image1->repaint();
}

bool TLehrgang::Lampe_unterdrueckt() const {
    return F.Lampe_unterdrueckt();
}

void TLehrgang::Lampe_unterdruecken_umschalten() {
    F.Lampeunterdrcken1Click();
}

void TLehrgang::Quelle_umschalten() {
    F.Geraete().FormQuelle().SpeedButton_AnAusClick();
}

void TLehrgang::Schirmpanel_oeffnen() {
    F.MyButton_SchirmClick();
}

bool TLehrgang::Frage(const std::string& text) {
    // When Frage_stellen is set, it replaces the message box; otherwise only the Yes button counts
    // as true.
    if (Frage_stellen) return Frage_stellen(text);
    return QMessageBox::question(&F, F.windowTitle(), Q(text)) == QMessageBox::Yes;
}

void TLehrgang::Mitteilung(const std::string& text) {
    if (Mitteilung_zeigen) {
        Mitteilung_zeigen(text);
        return;
    }
    QMessageBox::information(&F, F.windowTitle(), Q(text));
}

// Without a replacement function, the tray is switched on the default device of Laufwerk_schalten.
void TLehrgang::Laufwerk(bool oeffnen) {
    if (Laufwerk_oeffnen)
        Laufwerk_oeffnen(oeffnen);
    else
        Laufwerk_schalten(oeffnen);
}
