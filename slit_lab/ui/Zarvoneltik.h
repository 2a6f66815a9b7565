#pragma once
// The laboratory window "Zarvoneltik": the virtual double-slit laboratory itself.
//
// What the user sees: the large picture `Image1` (1050 x 750 pixels, never scaled, placed at
// (-8, -8) so its border lies outside the client area) with the optical bench in perspective:
// source, aperture with two slits, lamp and observation screen. At the bottom right the control
// group `Bedienung`: the perspective control (a square with four corner buttons for the views
// "vorn", "oben", "norm", "hinten" and a cross of arrows that turns the bench while held), the
// four bench buttons that open the device panels, the power buttons of source and lamp and
// "Speed" (while held, 151 particles per millisecond are collected and drawn at the release).
// At the bottom left the draggable photo legend "Daten zu den Fotos", along the bottom the
// status bar with nine panels (particle type, energy, hits, slit width and distance, lamp, zoom,
// file name). The picture answers the mouse: a click on a component opens or closes its panel,
// a click on a switch turns source or lamp on or off, dragging the bench moves the scene, and
// holding the button on the screen shows the lateral position under the pointer.
//
// Which model object it drives: it creates and owns the one TLaboraufbau (Labor, Blende,
// Schirm, Bank, Quelle, Lampe, Versuch) and the picture TLaborbild that paints it; it is the
// model's TFensterschnittstelle (status texts, timer, sounds, buttons, progress window, position
// read-out). The firing timer `Timer_schuss` calls Versuch.Schuss() every 10 ms (1 ms while
// Speed is held). View changes write the projection fields of Labor and rebuild the picture.
//
// Layout: everything is given in design pixels of a 1024-pixel-wide client area and scaled by
// `Faktor` = client width / 1024 (Skaliert(x) = Round(Faktor * x)); positionierung() lays the
// window out again after every change of size. The screen it lays itself out for is handed in
// (TBildschirm), so the window-or-full-screen decision can be tested at any width.
//
// The four device panels (TGeraetefenster: source, aperture, lamp, screen) sit behind
// TPanelschnittstelle, which tests may replace by a recorder; the model's power-button calls
// reach the panels' buttons through the window whatever is installed there. The panels hand
// their keys back to the window through its TTastenweiterleitung, so the laboratory's keys work
// whichever panel has the keyboard.
//
// Files: Zarvoneltik.cpp (creation, layout, showing, buttons, keys, the model's calls),
// ZarvoneltikMaus.cpp (the mouse on picture, status bar, perspective control and photo legend),
// ZarvoneltikMenue.cpp (menus, file commands, options, the character keys of the laboratory). The sounds go
// through TKlangausgabe (silent until the program hands in its player).
//
// The guided course (TLehrgang: the assistant Wendrik in the top left corner, the menus
// "Lehrgang" and "Hilfe") is created with the window and installed as the model's course; the
// keys j, n, the arrows and "§" go to it first.

#include "drawing/Laborbild.h"
#include "model/Fensterschnittstelle.h"
#include "model/Laboraufbau.h"
#include "panels/Fotolegendenkasten.h"
#include "panels/Tastenweiterleitung.h"
#include "ui/Bildschirm.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QFrame;
class TFortschrittsanzeige;
class TKlangausgabe;
class TPanelschnittstelle;
class TGeraetefenster;
class TLehrgang;
class TVersuchsablage;
class TBeispielmenue;
class TTastenkuerzel;
class QAction;
class QMenu;
class QMouseEvent;

class TZarvoneltik : public QMainWindow,
                     public TFensterschnittstelle,
                     public TTastenweiterleitung {
    Q_OBJECT
public:
    explicit TZarvoneltik(const TBildschirm& bildschirm, QWidget* eltern = nullptr);
    ~TZarvoneltik() override;

    TLaboraufbau& Lab() { return *lab_; }
    TLaborbild& Laborbild() { return *laborbild_; }
    const TBildschirm& Bildschirm() const { return bildschirm_; }

    // Lays the window out for its current client size.
    void positionierung();
    // Window mode (client 1024 x 768 on large screens, 800 x 600 through the later menu) at
    // `lage` or centred, or full screen over the free part of the injected screen; both end
    // with positionierung(). A window too large for the free part of the screen is made smaller
    // in the same shape; every window lies wholly on it, its title bar included.
    void Fenster_einrichten(int breite, int hoehe, std::optional<QPoint> lage = std::nullopt);
    void Vollbild_einrichten();
    // The room kept for the desktop's title bar above a window.
    int Titelhoehe() const;

    // The exchangeable parts (not owned; null puts back the window's own: its device panels,
    // a silent sound output, its progress window).
    void Panels_setzen(TPanelschnittstelle* p);
    void Klaenge_setzen(TKlangausgabe* k);
    void Fortschrittsanzeige_setzen(TFortschrittsanzeige* f);
    TPanelschnittstelle& Panels() { return *panels_; }
    // The window's own device panels (also while a test has installed another interface).
    TGeraetefenster& Geraete() { return *geraete_; }
    TFortschrittsanzeige& Fortschrittsanzeige() { return *fortschritt_; }
    // The guided course with the assistant's panel and the course menus.
    TLehrgang& Lehrgang() { return *lehrgang_; }

    // The projection fine-tuning window TFormFeinheiten, opened modally from the keys "*" and
    // Alt+F. Tests put a recorder in its place.
    std::function<void()> Feinheiten_oeffnen;

    // Opening and saving experiments (the "Datei" menu and the quit confirmation use it).
    TVersuchsablage& Ablage() { return *ablage_; }
    bool Versuch_laden(const std::string& pfad);
    bool Versuch_speichern(const std::string& pfad);
    // Opens an experiment as "Öffnen ..." does after its dialog: loaded, it becomes the current
    // file (status panel 7); refused, everything stays.
    bool Datei_oeffnen(const std::string& pfad);
    // Where "Neu ..." finds the empty experiment "leer.zmk": beside the program's data (set by
    // the program; without it "leer.zmk" in the working directory, and every default applies
    // when that is missing too).
    std::string Leerversuch = "leer.zmk";

    // The questions and dialogs of the menu commands; tests replace them. Null: the program's
    // own windows.
    // Quit confirmation: 0 Ja (save and quit), 1 Nein (quit), 2 Abbruch.
    std::function<int()> Beenden_fragen;
    // New-experiment confirmation: true for Ja.
    std::function<bool()> Neu_fragen;
    // File dialog (speichern: save, else open) proposing `vorschlag`; empty after a cancel.
    std::function<std::string(bool speichern, const std::string& vorschlag)> Dateidialog;
    // File dialog of "Bild speichern ..." (a PNG file) proposing `vorschlag`; empty after a
    // cancel. And the message when the picture cannot be written (null: a message box).
    std::function<std::string(const std::string& vorschlag)> Bilddialog;
    std::function<void(const std::string& text)> Bildmeldung;
    // The info window (modal).
    std::function<void()> Info_zeigen;
    // Opens a web or mail address (null: the desktop's default programs).
    std::function<void(const std::string&)> Adresse_oeffnen;

    // The way back to the intro window, set by the program: mit_abschied true after the quit
    // confirmation (the goodbye screen with its marquee), false when the window is closed by its
    // system menu (the intro reappears without the marquee). The window is hidden either way.
    std::function<void(bool mit_abschied)> Zurueck_zum_Intro;

    // Height of the menu bar above the client area.
    int Menuehoehe() const;

    // --- layout values ---
    double Faktor = 1.0;
    int Skaliert(double x) const;
    int Bildmitte_x = 512;
    int Bildmitte_y = 384;
    int Panelanker_x = 0;
    int Panelanker_y = 0;
    bool Fenstermodus = true;
    // Name of the picture shown on the perspective control ("button1", "button0_k", ...).
    QString Perspektivbild;

    // --- handlers (public: the keys, the later panels and the tests call them) ---
    void Image1MouseDown(Qt::MouseButton knopf, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton knopf, int x, int y);
    void Image1Click();
    void StatusBar1MouseDown(int x);
    void StatusBar1MouseUp();
    void SpeedButton_SpeedMouseDown();
    void SpeedButton_SpeedMouseUp();
    void SpeedButton_quelleClick();
    void SpeedButton_LampeClick();
    void MyButton_QuelleClick();
    void MyButton_BlendeClick();
    void MyButton_LampeClick();
    void MyButton_SchirmClick();
    void Image_PerspektiveMouseDown(int x, int y);
    void Image_PerspektiveMouseUp();
    void Image_PerspektiveMouseMove(int x, int y);
    void Timer_drehTimer();
    void Timer_schussTimer();
    // --- menu "Datei" and the options ---
    void Neu1Click();
    void Laden1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    // The laboratory picture as the user sees it, as PNG (the entry has no language text).
    void Bildspeichern1Click();
    void Beenden1Click();
    void Vollbild1Click();
    void Fenster1Click();
    void Sound1Click();
    void Animationenunterdrcken1Click();
    void Tastenkrzel1Click();
    void Info1Click();
    void HomepageOrvendahl1Click();
    void Support1Click();
    // The quit after the confirmation (or its save): panels closed, window hidden, the intro
    // window takes over with the goodbye screen.
    void Zurueck_zum_Intro_gehen();
    // Menu captions in the current language and the menu font (9 pt, 12 pt for "Kaynak").
    void Menues_beschriften();

    // Keys: FormKeyDown for keys by code (S, F1, arrows, Alt+F), FormKeyPress for characters.
    // Both return whether they used the key. A held key repeats: `wiederholt` marks such a
    // press; a held S is also recognised without it (S down and not released since), as the
    // device panels pass keys on without that mark. A repeat of S is never a new refusal.
    bool FormKeyDown(int taste, Qt::KeyboardModifiers mod, bool wiederholt = false);
    void FormKeyUp(int taste);
    bool FormKeyPress(QChar zeichen);
    // A standard view 1..4 as a press in the middle of its corner of the perspective control.
    void Ansicht_waehlen(int ansicht);

    // Source and lamp power after the course's permission: the panels' switches.
    void Quelle_schalten();
    void Lampe_schalten();
    // Menu entry "&Lampe unterdrücken": takes the lamp off the bench or puts it back (the
    // course disables the entry while it runs and uses this handler itself).
    void Lampeunterdrcken1Click();
    bool Lampe_unterdrueckt() const;
    // A key that reached a child (the assistant's panel) as if it had reached the window.
    void Taste_weitergeben(QKeyEvent* e);
    // TTastenweiterleitung: a key of a device panel, as if it had reached the window.
    bool Taste_weiterleiten(const QKeyEvent& e) override;
    // Repaint the open device panels and the photo legend.
    void Bedienfenster_neu_zeichnen();

    // --- controls ---
    QWidget* Klient = nullptr; // the client area
    QWidget* Image1 = nullptr;
    QWidget* StatusBar1 = nullptr;
    std::array<QLabel*, 9> Statuspanel{};
    QGroupBox* Bedienung = nullptr;
    QWidget* Image_Perspektive = nullptr;
    QPushButton* MyButton_Quelle = nullptr;
    QPushButton* MyButton_Blende = nullptr;
    QPushButton* MyButton_Lampe = nullptr;
    QPushButton* MyButton_Schirm = nullptr;
    QPushButton* SpeedButton_Speed = nullptr;
    QToolButton* SpeedButton_quelle = nullptr;
    QToolButton* SpeedButton_Lampe = nullptr;
    TFotolegendenkasten* GroupBox_Fotolegende = nullptr;
    std::array<QFrame*, 3> Fotopanel{};
    std::array<QLabel*, 3> Foto_Typ{};
    QLabel* Panel_Zoom = nullptr;
    // The key table (menu "&Tastenkürzel", F1), hidden at start.
    TTastenkuerzel* GroupBox_Kuerzel = nullptr;
    QLabel* Panel_Hint = nullptr;
    QLabel* Panel_Position = nullptr;
    int Panel_Position_tag = 0;
    QTimer Timer_schuss;
    QTimer Timer_dreh;

    // --- mouse state ---
    int Druck_x = 0, Druck_y = 0;
    int Knueppel_x = 0, Knueppel_y = 0;
    bool Bank_ziehen = false;
    bool Schirm_tasten = false;
    bool Legende_ziehen = false;
    // Menu entry "&Lampe unterdrücken" (enabled while no course runs; ticked: lamp off the
    // bench).
    QAction* Lampeunterdrcken1 = nullptr;
    bool Lampe_unterdruecken_aktiv = true;
    // The other menus and entries (named as the handlers' entries).
    QMenu* Datei1 = nullptr;
    QMenu* Optionen1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* ffnen2 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Speichernunter1 = nullptr;
    QAction* Bildspeichern1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Vollbild1 = nullptr;
    QAction* Fenster1 = nullptr;
    QAction* Soundunterdrcken2 = nullptr;
    QAction* Animationenunterdrcken1 = nullptr;
    QAction* Tastenkrzel1 = nullptr;
    QAction* HomepageOrvendahl1 = nullptr;
    QAction* SupportemailanEntwickler2 = nullptr;
    QAction* Info1 = nullptr;

    // --- TFensterschnittstelle ---
    void Statustext_setzen(int panel, const std::string& text) override;
    void Zoomhinweis_zeigen(bool sichtbar) override;
    void Schusstimer_aktiv_setzen(bool aktiv) override;
    void Schusstimer_intervall_setzen(int millisekunden) override;
    void Klang_spielen(const std::string& name) override;
    void Klang_schleife(const std::string& name) override;
    void Speedknopf_aktiv_setzen(bool aktiv) override;
    void Speedknopf_gedrueckt_setzen(bool gedrueckt) override;
    void Quellknopf_setzen(bool an) override;
    void Lampenknoepfe_aktiv_setzen(bool aktiv) override;
    void Lampenknopf_setzen(bool an) override;
    void Fotolegende_zeigen(bool sichtbar) override;
    void Foto_entfernen(int foto) override;
    void Resetknopf_aktiv_setzen(bool aktiv) override;
    void Theorie_haken_setzen(bool an) override;
    void Fotostreifen_haken_setzen(bool an) override;
    void Legende_haken_setzen(bool an) override;
    void Lampe_unterdruecken_aktiv_setzen(bool aktiv) override;
    void Fortschritt_zeigen(bool sichtbar) override;
    void Fortschritt_setzen(int prozent) override;
    void Positionsanzeige_zeigen(const std::string& text, int x, int y) override;
    void Positionsanzeige_verbergen() override;

protected:
    // Keys of the window's controls go to the key handlers, mouse events to Maus_verteilen.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // A mouse event on the picture, the perspective control, the status bar, the control group
    // or the photo legend to its handlers (ZarvoneltikMaus.cpp); true when it was used up.
    bool Maus_verteilen(QObject* objekt, QMouseEvent* m);
    void FormCreate();
    void FormShow();
    // Accessible names and descriptions of the controls and views without a caption.
    void Namen_setzen();
    // Bedienung, its children and the photo legend for the current Faktor; luecke is the gap
    // above the status bar in design pixels (5 at creation, 4 after a relayout).
    void Bedienung_anordnen(int luecke, bool breite_knoepfe);
    // Bedienung wider (to the left) when a caption of the language needs more room.
    void Bedienung_einpassen();
    void Statusleiste_anordnen();
    // The zoom notice's size and place: the middle of the client area.
    void Zoomhinweis_anordnen();
    // Size and place of the window in window mode and in full screen (see Fenster_einrichten).
    void Fensterrahmen_setzen(QSize wunsch, std::optional<QPoint> lage);
    void Vollbildrahmen_setzen();
    // The status panels' design widths at the current Faktor.
    std::array<int, 9> Statusentwurf() const;
    void Schriften_setzen();
    QSize Klientgroesse() const;
    void Panel_umschalten(int bauteil);
    void Panel_oeffnen(int bauteil);
    void Alle_Panels_schliessen();
    void Abweisen();
    void Neu_zeichnen();
    void Glyphe_setzen(QToolButton* knopf, bool an);
    void Menues_einrichten();
    void Hilfe_ergaenzen();
    // The character keys that change the laboratory (q, l, t, a, f, z, r, 1, 2), each through
    // the handler of its control, which asks the course.
    bool Laborzeichen(QChar zeichen);
    // The key handlers for one key press; true when they used it.
    bool Taste_verwenden(const QKeyEvent& e);
    // The file name part of Dateiname into status panel 7.
    void Dateiname_zeigen();
    // The save dialog proposing the user's name; empty after a cancel.
    std::string Speicherort_waehlen(const std::string& vorschlag);
    void Spielen(const char* name);

    TBildschirm bildschirm_;
    std::unique_ptr<TLaboraufbau> lab_;
    std::unique_ptr<TLaborbild> laborbild_;
    std::unique_ptr<TGeraetefenster> geraete_;
    std::unique_ptr<TLehrgang> lehrgang_;
    std::unique_ptr<TVersuchsablage> ablage_;
    // "Datei" > "Beispiele" and its help entry (a child of the window).
    TBeispielmenue* beispielmenue_ = nullptr;
    std::unique_ptr<TKlangausgabe> eigene_klaenge_;
    std::unique_ptr<TFortschrittsanzeige> eigener_fortschritt_;
    TPanelschnittstelle* panels_ = nullptr;
    TKlangausgabe* klaenge_ = nullptr;
    TFortschrittsanzeige* fortschritt_ = nullptr;
    QImage perspektivbild_;
    bool wartecursor_ = false;
    // S is held: pressed and not yet released.
    bool s_gehalten_ = false;
};
