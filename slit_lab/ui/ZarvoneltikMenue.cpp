// The laboratory window's menu bar, its file commands, options and help entries, and the
// character keys that change the laboratory. (The window itself: Zarvoneltik.cpp.)

#include "ui/Zarvoneltik.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/FormBlende.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "startup/FormBestaetigen.h"
#include "startup/FormInfoBox.h"
#include "startup/FormStandWeg.h"
#include "ui/Assipanel.h"
#include "ui/Bildspeichern.h"
#include "ui/Lehrgang.h"
#include "ui/Tastenkuerzel.h"
#include "ui/Versuchsablage.h"
#include "ui/Verweise.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Builds the lab window's menu bar, labels it in the current language and carries out its
// commands: the file commands, the window modes, the suppress options, the help entries and the
// character keys of Laborzeichen. The file commands share one rule through Programm().Dateiname:
// "*.zmk" marks an experiment without a file, and a new name is taken over only after a load or
// save has succeeded. Most dialogs can be replaced by a function member such as Dateidialog, which
// is called instead when it is set. Menues_einrichten and Hilfe_ergaenzen must run before
// Menues_beschriften, which uses the actions they create.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The experiment files in the file dialogs: one file is saved, several are offered to open.
// No language file numbers them: German, or English from the program's catalogue.
QString Speicherfilter() {
    return TZarvoneltik::tr("Zarvoneltikdatei (*.zmk)");
}
QString Oeffnungsfilter() {
    return TZarvoneltik::tr("Zarvoneltikdateien (*.zmk)");
}

// Creates an entry with an object name and, if one is given, a shortcut; the German UTF-8 text
// stays until Menues_beschriften replaces it.
QAction* Punkt(QMenu* m, const char* name, const char* text, QKeySequence kuerzel = {}) {
    QAction* a = m->addAction(QString::fromUtf8(text));
    a->setObjectName(name);
    if (!kuerzel.isEmpty()) a->setShortcut(kuerzel);
    return a;
}

} // namespace

// ------------------------------------------------------------------------------ the menus

void TZarvoneltik::Menues_einrichten() {
    QMenuBar* leiste = menuBar();
    // The blanks around the caption space it in the bar; Menues_beschriften puts them back after a
    // translation.
    Datei1 = leiste->addMenu(" &Datei ");
    Datei1->setObjectName("Datei1");
    Neu1 = Punkt(Datei1, "Neu1", "Neu ...", QKeySequence(Qt::CTRL | Qt::Key_N));
    ffnen2 = Punkt(Datei1, "ffnen2", "Öffnen ...", QKeySequence(Qt::CTRL | Qt::Key_O));
    Datei1->addSeparator();
    Speichern1 = Punkt(Datei1, "Speichern1", "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S));
    Speichernunter1 = Punkt(Datei1, "Speichernunter1", "Speichern unter ...");
    Bildspeichern1 = Punkt(Datei1, "Bildspeichern1", "Bild speichern ...");
    Datei1->addSeparator();
    Beenden1 = Punkt(Datei1, "Beenden1", "&Beenden", QKeySequence(Qt::Key_Escape));
    connect(Neu1, &QAction::triggered, this, [this] { Neu1Click(); });
    connect(ffnen2, &QAction::triggered, this, [this] { Laden1Click(); });
    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(Speichernunter1, &QAction::triggered, this, [this] { Speichernunter1Click(); });
    connect(Bildspeichern1, &QAction::triggered, this, [this] { Bildspeichern1Click(); });
    connect(Beenden1, &QAction::triggered, this, [this] { Beenden1Click(); });

    // The course adds "Lehrgang" before and "Hilfe" after the options.
    Optionen1 = leiste->addMenu("&Optionen");
    Optionen1->setObjectName("Optionen1");
    // A QActionGroup is exclusive by default, so ticking Vollbild unticks Fenster, and the other
    // way round.
    auto* art = new QActionGroup(this);
    Vollbild1 = Punkt(Optionen1, "Vollbild1", "&Vollbild", QKeySequence(Qt::CTRL | Qt::Key_V));
    Fenster1 = Punkt(Optionen1, "Fenster1", "&Fenster", QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QAction* a : {Vollbild1, Fenster1}) {
        a->setCheckable(true);
        art->addAction(a);
    }
    Optionen1->addSeparator();
    Soundunterdrcken2 = Punkt(Optionen1, "Soundunterdrcken2", "&Sound unterdrücken");
    Lampeunterdrcken1 = Punkt(Optionen1, "Lampeunterdrcken1", "&Lampe unterdrücken");
    Animationenunterdrcken1 =
        Punkt(Optionen1, "Animationenunterdrcken1", "&Animationen unterdrücken");
    for (QAction* a : {Soundunterdrcken2, Lampeunterdrcken1, Animationenunterdrcken1})
        a->setCheckable(true);
    connect(Vollbild1, &QAction::triggered, this, [this] { Vollbild1Click(); });
    connect(Fenster1, &QAction::triggered, this, [this] { Fenster1Click(); });
    // The handlers decide the ticks.
    connect(Soundunterdrcken2, &QAction::triggered, this, [this] {
        // A checkable action has already flipped its tick when it fires; flipping it back leaves
        // the handler to set the tick from the model.
        Soundunterdrcken2->setChecked(!Soundunterdrcken2->isChecked());
        Sound1Click();
    });
    connect(Lampeunterdrcken1, &QAction::triggered, this, [this] {
        Lampeunterdrcken1->setChecked(!Lampeunterdrcken1->isChecked());
        Lampeunterdrcken1Click();
    });
    connect(Animationenunterdrcken1, &QAction::triggered, this, [this] {
        Animationenunterdrcken1->setChecked(!Animationenunterdrcken1->isChecked());
        Animationenunterdrcken1Click();
    });
}

void TZarvoneltik::Hilfe_ergaenzen() {
    QMenu* hilfe = lehrgang_->Hilfe2;
    // Added to the help menu that the course built; F1 toggles the shortcut box.
    Tastenkrzel1 = Punkt(hilfe, "Tastenkrzel1", "&Tastenkürzel", QKeySequence(Qt::Key_F1));
    Tastenkrzel1->setCheckable(true);
    hilfe->addSeparator();
    HomepageOrvendahl1 = Punkt(hilfe, "HomepageOrvendahl1", "&Homepage Orvendahl");
    SupportemailanEntwickler2 =
        Punkt(hilfe, "SupportemailanEntwickler2", "S&upport (e-mail an Entwickler)");
    // Only addresses the build was given; the separators around them collapse when both are out.
    HomepageOrvendahl1->setVisible(!Verweise::Homepage.empty());
    SupportemailanEntwickler2->setVisible(!Verweise::Support.empty());
    hilfe->addSeparator();
    Info1 = Punkt(hilfe, "Info1", "&Info...", QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(Tastenkrzel1, &QAction::triggered, this, [this] {
        // Same pattern as the options: the tick is undone here and Tastenkrzel1Click sets it.
        Tastenkrzel1->setChecked(!Tastenkrzel1->isChecked());
        Tastenkrzel1Click();
    });
    connect(HomepageOrvendahl1, &QAction::triggered, this, [this] { HomepageOrvendahl1Click(); });
    connect(SupportemailanEntwickler2, &QAction::triggered, this, [this] { Support1Click(); });
    connect(Info1, &QAction::triggered, this, [this] { Info1Click(); });
}

void TZarvoneltik::Menues_beschriften() {
    // Pairs each action with the number of its language text.
    const struct {
        QAction* punkt;
        int text;
    } texte[] = {{Datei1->menuAction(), 380},
                 {Neu1, 381},
                 {ffnen2, 382},
                 {Speichern1, 383},
                 {Speichernunter1, 384},
                 {Bildspeichern1, 410},
                 {Beenden1, 385},
                 {Optionen1->menuAction(), 386},
                 {Vollbild1, 387},
                 {Fenster1, 388},
                 {Soundunterdrcken2, 389},
                 {Lampeunterdrcken1, 390},
                 {Animationenunterdrcken1, 391},
                 {lehrgang_->Hilfe2->menuAction(), 392},
                 {lehrgang_->Labor4->menuAction(), 393},
                 {lehrgang_->Lexikon2->menuAction(), 394},
                 {Tastenkrzel1, 395},
                 {HomepageOrvendahl1, 396},
                 {SupportemailanEntwickler2, 397},
                 {Info1, 398}};
    // An entry whose number the current language file lacks keeps the text it already has.
    for (const auto& t : texte)
        if (Aktuelle_Sprachdatei().Hat(t.text)) t.punkt->setText(Q(Sprachtext(t.text)));
    // The top-level captions keep the blanks that space them in the bar.
    Datei1->menuAction()->setText(" " + Datei1->menuAction()->text().trimmed() + " ");

    // The help pages and the lexicon are German.
    const bool deutsch = Sprachtext(300) == "Quelle";
    lehrgang_->Labor4->menuAction()->setEnabled(deutsch);
    lehrgang_->Lexikon2->menuAction()->setEnabled(deutsch);

    // 9 points at 96 pixels per inch (12 for the Turkish font, whose letters run small).
    const int punkte = Sprachtext(300) == "Kaynak" ? 12 : 9;
    QFont schrift(Q(Programm().Schriftart));
    // The point size is scaled by 96 over the screen's pixels per inch and rounded. At 120 ppi, 9
    // points give 7.2, so 7, and 12 points give 9.6, so 10. The size never drops below 1.
    schrift.setPointSize(std::max(1, int(std::nearbyint(punkte * 96.0 / bildschirm_.ppi))));
    menuBar()->setFont(schrift);
    // A menu is a separate window and does not take the bar's font, so each QMenu found under the
    // bar is set as well.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        m->setFont(schrift);
}

// ------------------------------------------------------------------------------ file commands

bool TZarvoneltik::Versuch_laden(const std::string& pfad) {
    return ablage_->Versuch_laden(pfad);
}

bool TZarvoneltik::Versuch_speichern(const std::string& pfad) {
    return ablage_->Versuch_speichern(pfad);
}

void TZarvoneltik::Dateiname_zeigen() {
    // Status field 7 shows only the last part of the path; for the marker "*.zmk" that is the
    // marker itself.
    Statustext_setzen(7, std::filesystem::path(Programm().Dateiname).filename().string());
}

std::string TZarvoneltik::Speicherort_waehlen(const std::string& vorschlag) {
    // A set Dateidialog is called with true for saving; an empty answer means cancel, as it does
    // from the dialog.
    if (Dateidialog) return Dateidialog(true, vorschlag);
    // The ampersand that marks the menu accelerator is removed from the title.
    QFileDialog d(this, Q(Sprachtext(384)).remove('&'), Q(vorschlag), Speicherfilter());
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .zmk.
    d.setDefaultSuffix("zmk");
    d.selectFile(Q(vorschlag));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

void TZarvoneltik::Neu1Click() {
    bool ja;
    if (Neu_fragen) {
        ja = Neu_fragen();
    } else {
        TForm_StandWeg frage(bildschirm_, this);
        ja = frage.Fragen() == TForm_StandWeg::TAntwort::Ja;
    }
    if (!ja) return;
    Alle_Panels_schliessen();
    // A damaged empty experiment is refused with its message; the current one keeps its name.
    if (!Versuch_laden(Leerversuch)) return;
    // The marker names no file, so the next Speichern asks for a place.
    Programm().Dateiname = "*.zmk";
    Dateiname_zeigen();
}

void TZarvoneltik::Laden1Click() {
    TProgrammzustand& prog = Programm();
    // The suggestion is the user's name with the experiment suffix.
    const std::string vorschlag = prog.Benutzername + ".zmk";
    std::string pfad;
    if (Dateidialog)
        pfad = Dateidialog(false, vorschlag);
    else
        pfad = QFileDialog::getOpenFileName(this, Q(Sprachtext(382)).remove('&'), Q(vorschlag),
                                            Oeffnungsfilter())
                   .toStdString();
    if (!pfad.empty()) Datei_oeffnen(pfad);
}

bool TZarvoneltik::Datei_oeffnen(const std::string& pfad) {
    // A refused file keeps the experiment and its name.
    if (!Versuch_laden(pfad)) return false;
    Programm().Dateiname = pfad;
    Dateiname_zeigen();
    return true;
}

void TZarvoneltik::Speichern1Click() {
    TProgrammzustand& prog = Programm();
    // A named experiment is saved in place; the result is not checked, and the name stays either
    // way.
    if (prog.Dateiname != "*.zmk") {
        Versuch_speichern(prog.Dateiname);
        return;
    }
    const std::string pfad = Speicherort_waehlen(prog.Benutzername + ".zmk");
    // Without a name a place is chosen; after a cancel or a failed save the marker "*.zmk" is
    // kept.
    if (!pfad.empty() && Versuch_speichern(pfad))
        prog.Dateiname = pfad;
    else
        prog.Dateiname = "*.zmk";
    Dateiname_zeigen();
}

void TZarvoneltik::Speichernunter1Click() {
    TProgrammzustand& prog = Programm();
    // Starts from the current name, which may be the marker.
    const std::string pfad = Speicherort_waehlen(prog.Dateiname);
    // After a cancel or a failed save the name stays as it was.
    if (pfad.empty() || !Versuch_speichern(pfad)) return;
    prog.Dateiname = pfad;
    Dateiname_zeigen();
}

void TZarvoneltik::Bildspeichern1Click() {
    // The picture of the moment of the command: hits may arrive while the dialog is open.
    const QImage bild = laborbild_->Bild().copy();
    const std::string vorschlag =
        Bildvorschlag(Programm().Dateiname, windowTitle()).toStdString();
    std::string pfad;
    if (Bilddialog) {
        // A set Bilddialog replaces the save dialog; an empty answer counts as a cancel.
        pfad = Bilddialog(vorschlag);
    } else {
        QFileDialog d(this, Q(Sprachtext(411)), Q(vorschlag), Q(Sprachtext(420)));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix("png");
        d.selectFile(Q(vorschlag));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            pfad = d.selectedFiles().front().toStdString();
    }
    // A cancelled dialog answers with no name: nothing to say then.
    if (pfad.empty()) return;
    // Bild_schreiben returns nothing on success; otherwise its error is turned into the message
    // below.
    const auto fehler = Bild_schreiben(bild, Q(pfad));
    if (!fehler) return;
    const QString text = Bildfehler_meldung(Q(pfad), *fehler);
    if (Bildmeldung) {
        Bildmeldung(text.toStdString());
        return;
    }
    QMessageBox box(QMessageBox::Warning, Q(Sprachtext(411)), text, QMessageBox::Ok, this);
    box.exec();
}

void TZarvoneltik::Beenden1Click() {
    TProgrammzustand& prog = Programm();
    // No hits arrive while the question is open.
    Timer_schuss.stop();
    int antwort;
    if (Beenden_fragen) {
        antwort = Beenden_fragen();
    } else {
        TFormBestaetigen frage(bildschirm_, this);
        const auto a = frage.Fragen();
        // The answers map to 0 (save and quit), 1 (quit without saving) and 2 (anything else,
        // which keeps the laboratory).
        antwort = a == TFormBestaetigen::TAntwort::Ja     ? 0
                  : a == TFormBestaetigen::TAntwort::Nein ? 1
                                                          : 2;
    }
    if (antwort == 1) {
        Zurueck_zum_Intro_gehen();
        return;
    }
    if (antwort == 0) {
        std::string pfad = prog.Dateiname;
        // An unnamed experiment needs a place first; a cancel gives an empty path, which falls
        // through without quitting.
        if (pfad == "*.zmk") pfad = Speicherort_waehlen(prog.Benutzername + ".zmk");
        // Quit only when the experiment is safely on disk; otherwise the laboratory stays.
        if (!pfad.empty() && Versuch_speichern(pfad)) {
            prog.Dateiname = pfad;
            Dateiname_zeigen();
            Zurueck_zum_Intro_gehen();
            return;
        }
    }
    // Every path that stays in the laboratory sets firing again from the source's state, undoing
    // the stop above.
    Schusstimer_aktiv_setzen(lab_->Quelle.An);
}

void TZarvoneltik::Zurueck_zum_Intro_gehen() {
    // Both timers stop and the panels close before the window hides and the hook is called.
    Timer_schuss.stop();
    Timer_dreh.stop();
    Alle_Panels_schliessen();
    hide();
    if (Zurueck_zum_Intro) Zurueck_zum_Intro(true);
}

// ------------------------------------------------------------------------------ options

void TZarvoneltik::Vollbild1Click() {
    if (bildschirm_.Fenstermodus()) {
        // A screen this large starts in the centred 1024 x 768 window; that is its largest
        // layout, to which "Vollbild" returns after "Fenster".
        Fenster_einrichten(1024, 768);
        // The result is a window, so the Fenster entry is ticked rather than Vollbild.
        Fenster1->setChecked(true);
        return;
    }
    Vollbild_einrichten();
    Vollbild1->setChecked(true);
}

void TZarvoneltik::Fenster1Click() {
    // Fenster always gives an 800 x 600 window at 10, 20.
    Fenster_einrichten(800, 600, QPoint(10, 20));
    Fenster1->setChecked(true);
}

void TZarvoneltik::Sound1Click() {
    lab_->Labor.Sound_an = !lab_->Labor.Sound_an;
    // The tick shows suppression, so it is the inverse of the model flag.
    Soundunterdrcken2->setChecked(!lab_->Labor.Sound_an);
}

void TZarvoneltik::Animationenunterdrcken1Click() {
    lab_->Labor.Animation_an = !lab_->Labor.Animation_an;
    Animationenunterdrcken1->setChecked(!lab_->Labor.Animation_an);
}

void TZarvoneltik::Info1Click() {
    if (Info_zeigen) {
        Info_zeigen();
        return;
    }
    TFormInfoBox info(bildschirm_, this);
    info.exec();
}

void TZarvoneltik::HomepageOrvendahl1Click() {
    // Without a hook the address goes to the desktop's default handler.
    if (Adresse_oeffnen)
        Adresse_oeffnen(Verweise::Homepage);
    else
        QDesktopServices::openUrl(QUrl(Q(Verweise::Homepage)));
}

void TZarvoneltik::Support1Click() {
    if (Adresse_oeffnen)
        Adresse_oeffnen(Verweise::Support);
    else
        QDesktopServices::openUrl(QUrl(Q(Verweise::Support)));
}

// ------------------------------------------------------------------------------ character keys

bool TZarvoneltik::Laborzeichen(QChar zeichen) {
    // Returns true whenever the character belongs to the laboratory, even if its action is
    // skipped, so the key is taken either way.
    TGeraetefenster& g = *geraete_;
    TFormSchirm& s = g.FormSchirm();
    // A check box the screen panel has disabled (evaluation with the photo strips, say) is not
    // changed by its key either.
    const auto kasten = [](QCheckBox* box) {
        if (box->isEnabled()) box->toggle();
    };
    switch (zeichen.unicode()) {
    case 'q':
        SpeedButton_quelleClick();
        return true;
    case 'l':
        // The lamp key does nothing when no lamp is available, yet it still counts as handled.
        if (lab_->Lampe.Verfuegbar) SpeedButton_LampeClick();
        return true;
    case 't':
        kasten(s.CheckBox_Anzeige_theo);
        return true;
    case 'a':
        kasten(s.CheckBox_Anzeige_Auswert);
        return true;
    case 'f':
        kasten(s.CheckBox_anzeige_Fotos);
        return true;
    case 'z': {
        // The step goes from the zoom the screen has now: a change of particle type sets it
        // without the (perhaps closed) screen panel's list following. After the largest zoom
        // comes the smallest.
        const int jetzt = std::max(0, TFormSchirm::Zoomindex(lab_->Schirm.Zoom));
        TPanelrahmen::Zurueckstellen([&] { s.ComboBox_Zoom->setCurrentIndex(jetzt); });
        s.ComboBox_Zoom->setCurrentIndex((jetzt + 1) % 6);
        return true;
    }
    case 'r':
        // r clears the experiment through the screen panel's button handler.
        s.BitBtn_Versuch_loeschenClick();
        return true;
    case '1':
        g.FormBlende().Knopf_Spalt_1Click();
        return true;
    case '2':
        g.FormBlende().Knopf_Spalt_2Click();
        return true;
    default:
        return false;
    }
}

void TZarvoneltik::Tastenkrzel1Click() {
    const QWidget& assi = lehrgang_->Panel();
    // Umschalten gets the course panel's visibility and geometry and the client width. It answers
    // whether the box is now shown and whether the panels must close.
    const auto u = GroupBox_Kuerzel->Umschalten(assi.isVisible(), assi.geometry(), Klient->width());
    Tastenkrzel1->setChecked(u.Sichtbar);
    if (u.Panels_schliessen) Alle_Panels_schliessen();
}
