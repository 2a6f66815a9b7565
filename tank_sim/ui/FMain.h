#pragma once

#include "ui/Rueckgaengig.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

class QCheckBox;
class QImage;
class QGroupBox;
class QLabel;
class QPushButton;
class QAction;
class QTabWidget;
class QToolButton;
class QUndoStack;

class QKeyEvent;
enum TArt : std::uint8_t;
class TSimulation;
class TSzenarioDatei;
class TWannenObjekt;
class TSimu3dAnbindung;
class TSimu3dPlatzhalter;
class TUeberlagerung;
class TPainterZeichenflaeche;
class TEntwurfsansicht;
class TEigenschaftsseiten;

// The design window "Ondrivalsen 1.2 Hauptfenster". It owns the one TSimulation, hosts the
// design tab and the superposition tab, and opens, saves and starts scenarios. On the design
// tab it places, selects, drags and deletes tank objects on the lattice; the property pages
// beside the view (TEigenschaftsseiten) show and take the values of the selection, this
// window says which page and when.
//
// Every change of the scenario is a command on the undo stack (see Rueckgaengig.h); the tool
// row offers "Rückgängig: …" and "Wiederholen: …", and whether the scenario is unsaved follows
// the stack's clean state. The design view can be edited from the keyboard alone: Tab and
// Umschalt+Tab walk through the objects, the arrow keys move the selected one (with Umschalt
// ten points), Entf deletes it, Eingabe goes to its property page, Esc lets it go.
//
// Controls carry the object names of the form design (SBOpen, EPEAmplitude, CBexakt, ...)
// so tests and the help text can name them.
class TFMain : public QWidget, private TEntwurfsziel {
    Q_OBJECT
public:
    // Modal questions are injectable so tests never block. titel is the box caption
    // ("Bemerkung:", "Warnung:", ...); with mitAbbrechen the box has OK and Cancel and the
    // result says whether OK was chosen.
    using TMeldung =
        std::function<bool(const QString& titel, const QString& text, bool mitAbbrechen)>;
    // File dialog: returns the chosen path or an empty string. speichern selects the save dialog;
    // vorschlag is the file name to preset.
    using TDateiwahl = std::function<QString(bool speichern, const QString& vorschlag)>;

    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    // The 3D window; nullptr restores the do-nothing stand-in. Not owned.
    void setzeSimu3d(TSimu3dAnbindung* simu3d);
    TSimu3dAnbindung& simu3d() const { return *Simu3d; }
    // The help window shown by "Information, Hilfe" (shown and activated). Not owned.
    void setzeInfo(QWidget* info);
    // The donation window, shown modally (exec() for a dialog) at most once per run. Not owned.
    void setzeTratzen(QWidget* tratzen);
    // Replaces how the donation window is shown (tests record the call instead).
    void setzeBitteAnzeige(std::function<void()> anzeige);

    void setzeMeldung(TMeldung meldung);
    void setzeDateiwahl(TDateiwahl dateiwahl);
    // "Beispiele": returns the example file chosen in the gallery or an empty string
    // (default: the gallery TFBeispiele, modal). Tests hand in their own.
    void setzeBeispielwahl(std::function<QString()> wahl);
    // "Bild speichern ...": the PNG file dialog (default: BildDateiWaehlen).
    void setzeBildwahl(std::function<QString(const QString& vorschlag)> wahl);
    // The design view as the user sees it (what "Bild speichern ..." writes).
    const QImage& entwurfsbild() const;
    // Seeds the generator that decides whether the donation request appears.
    void setzeZufallsSaat(std::uint32_t saat);

    // Opens a scenario without dialog and without donation request (command line, shell).
    // On failure the current scenario stays and a message says what could not be read.
    bool DateiOeffnen(const QString& pfad);
    // Saves the scenario; on failure a message. Remembers the name on success.
    bool DateiSpeichern(const QString& pfad);

    // Donation request: a random integer 0..bereich-1 is drawn; if it is below grenze and the
    // request was not yet shown in this run, the donation window is shown modally.
    // Before the open/save dialog: (20, 3); when the superposition tab is shown: (50, 3).
    void BitteVielleichtZeigen(int bereich, int grenze);
    // Shows the donation window unless it was shown before in this run.
    void BitteEinmalZeigen();
    bool bitteGezeigt() const { return BitteGezeigt; }

    TSimulation& simulation() const { return *Simulation; }
    TUeberlagerung* ueberlagerung() const { return Ueberlagerung; }
    QWidget* entwurfsansicht() const;
    int modus() const { return Modus; }
    TWannenObjekt* auswahl() const { return Auswahl; }
    TWannenObjekt* neuobjekt() const { return Neuobjekt; }
    int seite() const { return Seite; }
    const QString& dateiname() const { return Dateiname; }
    QUndoStack& stapel() const { return *Stapel; }
    // The scenario as "Speichern" would write it now.
    std::string szenarioText() const;
    // Unsaved changes: the stack is away from the state of the file, or the 3D window's or the
    // superposition tab's settings (saved with the scenario, not on the stack) changed.
    bool Geaendert() const;

    // Design-view mouse (pixel coordinates of the view); public so the view forwards to them.
    void AnsichtMausBewegt(int x, int y, bool linksGedrueckt);
    void AnsichtMausGedrueckt(int x, int y);
    void AnsichtMausLosgelassen(int x, int y);
    void AnsichtGroesseGeaendert();

signals:
    // Emitted the first time the window is shown (the splash window hangs on it).
    void ErstmalsGezeigt();

public slots:
    void SBOpenClick();
    void SBSaveClick();
    void SBNeuClick();
    void BInformationClick();
    void BSimulationClick();
    void BLoeschenClick();
    void CBexaktClick();
    // Gallery of example scenarios; the one chosen is opened like "Öffnen".
    void BBeispieleClick();
    // Writes the design view as PNG.
    void BBildSpeichernClick();

    void SBPunktfErregersetzenClick();
    void SBVertGittersetzenClick();
    void SBHorGittersetzenClick();
    void SBParallelErrsetzenClick();
    void SBGeradenSchnittsetzenClick();
    void SBVerstaerkungszonesetzenClick();
    void SBBeobPunktsetzenClick();

    // Applies the page shown (every "Übernehmen" button, check box and radio button).
    void SeiteUebernehmen();

    // Strg+Z and Strg+Umschalt+Z / Strg+Y; nothing while the mouse drags an object, and a
    // placement not yet begun is given up first.
    void Rueckgaengig();
    void Wiederholen();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void OberflaecheAufbauen();

    // Makes `objekt` the one the next press puts down, with placement button `knopf` down.
    void NeuesObjektVorbereiten(std::unique_ptr<TWannenObjekt> objekt, int modus, int knopf);
    // Whether one more object of this kind may be placed; if not, a note says why and the
    // placement is given up.
    bool PlatzierenErlaubt(TArt art);
    bool BlendeErlaubt();
    void GitterVorbereiten(int horvert, int knopf);
    void PlatzierknoepfeLoesen();
    void UnplatziertesVerwerfen();
    // Gives up a placement that has not begun: the pending object, the mode, the buttons.
    void PlatzierenAbbrechen();
    void AuswahlLoeschen();
    void Auswaehlen(TWannenObjekt* objekt);
    // First object under the pixel in the hit-test order, with its drag kind.
    TWannenObjekt* Treffer(int x, int y, int& griff) const;
    void SeiteZeigen();
    void Neuzeichnen();
    bool TasteVerarbeiten(QKeyEvent* ev);
    // Keys of the design view itself (Tab, Umschalt+Tab, Eingabe) while it has the focus.
    bool AnsichtTaste(QKeyEvent* ev);
    // Arrow keys: the selection by one lattice point (schritt 10 with Umschalt), as far as
    // the tank allows; one command, or one per held key.
    void AuswahlVerschieben(int dx, int dy, bool wiederholung);
    // Tab: the next (vorwaerts) or previous object; false after the last, when the focus
    // moves on.
    bool NaechstesObjekt(bool vorwaerts);
    void StapelAufbauen();
    // Texts of the undo and redo actions and buttons after the stack moved.
    void StapelBeschriften();
    // At the release: the placed object, or the change the drag made, as one command.
    void ZiehenBuchen(TWannenObjekt* objekt);
    void Ausfuehren(QUndoCommand* befehl);
    // After a file, an example or "Neu" replaced the scenario: one command back to `vorher`,
    // and the new state counts as saved.
    void SzenarioGewechselt(const QString& name, const TSzenariostand& vorher);
    // The 3D window's and the superposition tab's sections as a file writes them.
    std::string Nebenstand() const;
    void TitelAuffrischen();
    QString DateiWaehlen(bool speichern, const QString& vorschlag);
    bool Laden(const QString& pfad, QString& fehler);
    // DateiOeffnen with the name of the command that takes the opening back.
    bool Oeffnen(const QString& pfad, const QString& befehl);
    // "Bemerkung:" that barriers take no part in exact calculation.
    void ExaktBemerkung();
    // Sets CBexakt; its reaction runs when the state changes.
    void ExaktSetzen(bool exakt);
    // Before the objects go ("Neu", applying an accepted file): the exact-mode box is set, the
    // selection, a drag and any placement in progress are forgotten and the 3D window halts
    // (the simulation frees its objects right after this).
    void SzenarioVerlassen(bool exakt);
    bool Frage(const QString& titel, const QString& text, bool mitAbbrechen);
    // Before another scenario replaces this one: true when nothing changed since it was
    // opened, saved or made new, or when the user agrees to discard the changes.
    bool VerwerfenErlaubt();
    // Remembers the scenario as it is now as the unchanged state.
    void StandMerken();

    // TEntwurfsziel, for the undo commands.
    TSimulation& ZielSimulation() override { return *Simulation; }
    TSimu3dAnbindung& ZielSimu3d() override { return *Simu3d; }
    void NachBefehl(TWannenObjekt* auswahl) override;
    void ObjektVergessen(TWannenObjekt* objekt) override;
    void ExaktVomBefehl(bool exakt) override { ExaktSetzen(exakt); }
    TSzenariostand SzenarioStand() override;
    void SzenarioHerstellen(const TSzenariostand& stand) override;

    // Model state.
    std::unique_ptr<TSimulation> Simulation;
    std::unique_ptr<TPainterZeichenflaeche> Zeichenflaeche;
    std::unique_ptr<TSimu3dPlatzhalter> Platzhalter;
    // The scenario file with its sections: this window's head, the simulation, the 3D window's
    // and the superposition tab's sections.
    class THauptAbschnitt;
    std::unique_ptr<THauptAbschnitt> Hauptabschnitt;
    std::unique_ptr<TSzenarioDatei> Szenario;
    TSimu3dAnbindung* Simu3d = nullptr;
    QWidget* Info = nullptr;
    QWidget* Tratzen = nullptr;
    std::function<void()> BitteAnzeige;

    // 0 idle, 1 placing a point exciter, 2 a barrier, 3 a parallel exciter, 4 a straight cut,
    // 5 an amplification zone, 6 an observation point, 7 dragging.
    int Modus = 0;
    // Object being placed or dragged; while not yet placed it is owned by Unplatziert.
    TWannenObjekt* Neuobjekt = nullptr;
    std::unique_ptr<TWannenObjekt> Unplatziert;
    TWannenObjekt* Auswahl = nullptr;
    // Property page shown: the selection's Art, or 4 for the simulation page.
    int Seite = 4;
    QString Dateiname;
    bool BitteGezeigt = false;
    // While the exact-mode box is set by the program (a read file, "Neu") rather than clicked.
    bool ExaktVomProgramm = false;
    bool ErsterStart = true;

    TMeldung Meldung;
    TDateiwahl Dateiwahl;
    std::function<QString()> Beispielwahl;
    std::function<QString(const QString&)> Bildwahl;
    // Undo stack; its clean state is the scenario as last opened, saved or made new.
    QUndoStack* Stapel = nullptr;
    QAction* ARueckgaengig = nullptr;
    QAction* AWiederholen = nullptr;
    // The stack index that is to count as clean once an undo or redo of a file change has
    // moved the stack (the command itself runs before the stack's index moves).
    std::optional<int> SauberVorgemerkt;
    // Nebenstand() when the scenario was last opened, saved or made new.
    std::string GespeicherterNebenstand;
    // A drag in progress: the object's place and record at the press, its drag kind, and
    // whether the press put it down (placing) or took hold of one in the tank.
    TObjektort ZiehOrt;
    std::string ZiehVorher;
    int ZiehGriff = 0;
    bool ZiehtNeues = false;
    std::mt19937 Zufall;

    // Controls (names as in the form design).
    QTabWidget* PCMain = nullptr;
    QWidget* TS2D = nullptr;
    TUeberlagerung* Ueberlagerung = nullptr;
    TEntwurfsansicht* PaintBox1 = nullptr;
    QLabel* Labelx = nullptr;
    QLabel* Labely = nullptr;
    QCheckBox* CBexakt = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QToolButton* SBOpen = nullptr;
    QToolButton* SBSave = nullptr;
    QToolButton* SBNeu = nullptr;
    QToolButton* SBRueckgaengig = nullptr;
    QToolButton* SBWiederholen = nullptr;
    QPushButton* BInformation = nullptr;
    QPushButton* BSimulation = nullptr;
    QPushButton* BLoeschen = nullptr;
    QPushButton* BBeispiele = nullptr;
    QPushButton* BBildSpeichern = nullptr;
    QToolButton* Platzierknoepfe[7] = {};
    // The property pages; they read and fill themselves, this window says which and when.
    TEigenschaftsseiten* PCEigenschaften = nullptr;
};
