#pragma once

#include "files/SzenarioAbschnitt.h"
#include "ui/UeberlagerungsRechnung.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class TLoadSave;
class TSimu3dAnbindung;
class TUeberlagerungsFlaeche;
class TUeberlagerungsAbschnitt;

// The superposition tab "Eindimensionale Wellen (Überlagerung, Reflexion)": animates two
// one-dimensional waves and their sum, or one wave reflected at a fixed or a free end, with
// transverse or longitudinal motion. The arithmetic lives in TUeberlagerungsRechnung, the
// picture in TUeberlagerungsBild; this widget holds the controls and the 50 ms animation timer.
//
// Hosting: put the widget on a tab. When it is shown (non-spontaneously, i.e. its tab comes to
// front) it halts the 3D simulation through the TSimu3dAnbindung given, draws a random integer
// 0..49 and, if it is below 3, calls the donation hook (from the event loop, once the tab is on
// screen; the hook keeps the once-per-run flag), then recomputes and draws. When it is hidden
// (another tab comes to front) a running animation stops as if "Stop" were pressed.
//
// Above the controls the list "Beispiel:" (CBBeispiel) offers the ready demonstrations of
// TUeberlagerungsBeispiel: choosing one takes its settings, sets t = 0, starts the animation
// and shows its sentence (LBeispielAussage). The sentence stays while the settings it speaks of
// are unchanged (time step, motion and the single-wave box may change); any other change, by
// hand or from a file, returns the list to "eigene Einstellungen" and clears the sentence.
//
// Controls carry the object names of the form design (ELambda1, CBWForm2, BUeberlagerungStart,
// BLefts, PBUeberlagerung, Label58, ...) so tests can find them.
class TUeberlagerung : public QWidget {
    Q_OBJECT
public:
    explicit TUeberlagerung(QWidget* parent = nullptr);
    ~TUeberlagerung() override;

    // The 3D window to halt when this tab is shown; nullptr: none. Not owned.
    void setzeSimu3d(TSimu3dAnbindung* simu3d);
    // Called when the drawn number says the donation request should appear.
    void setzeBitteAnfrage(std::function<void()> anfrage);
    void setzeZufallsSaat(std::uint32_t saat);

    // The "2D-Wellen" section of scenario files, for TSzenarioDatei::setzeWellen. Saving
    // writes the present settings; an accepted file's values replace them (a value outside the
    // range its control accepts keeps the present one), the controls are filled again, a
    // running animation stops and the picture is redrawn.
    TWellenAbschnitt& abschnitt();
    // The same section written and read directly (reading = Lesen, then Uebernehmen; may throw
    // ELadeFehler before anything changed).
    void Speichern(TLoadSave& datei) const;
    void Laden(TLoadSave& datei);
    TWellenDaten Daten() const;
    void DatenSetzen(const TWellenDaten& d);

    // Takes demonstration `nr` of UeberlagerungsBeispiele() as described above; a number
    // outside the table only clears the choice.
    void BeispielWaehlen(int nr);
    // The demonstration whose sentence is shown, −1 for none.
    int gewaehltesBeispiel() const { return Beispiel; }

    // Stops a running animation as if Start/Stop were pressed.
    void AnimationAnhalten();
    bool animationLaeuft() const;

    const TUeberlagerungsRechnung& rechnung() const { return Rechnung; }
    // The off-screen picture (only redrawn by drawing, not by reading the controls).
    const QImage& bild() const { return Bild; }

public slots:
    // Reading the controls: entries, directions, forms, mode and motion, then the layout and
    // the displacements at the present time; the picture is shown as it is.
    void SteuerelementeLesen();
    void BUeberlagerungStartClick();
    void BUeberlagerungResetClick();
    void BLeftClick();
    void BRightClick();
    void BLeftsClick();
    void BRightsClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* ev) override;
    void hideEvent(QHideEvent* ev) override;

private:
    friend class TUeberlagerungsFlaeche;
    void OberflaecheAufbauen();
    void SteuerelementeFuellen();
    void GruppenZeigen();
    void ArtGewaehlt(int art);
    void BewegungGewaehlt();
    void NeuBerechnenUndZeichnen();
    void Zeichnen();
    void ZeitAnzeigen();
    void FlaecheGeaendert();
    void MausGesetzt(int x, int y);
    // Drops the chosen demonstration once the settings no longer are its own.
    void BeispielPruefen();
    void BeispielAnzeigen();

    TUeberlagerungsRechnung Rechnung;
    std::unique_ptr<TUeberlagerungsAbschnitt> Abschnitt;
    QImage Bild;
    TSimu3dAnbindung* Simu3d = nullptr;
    std::function<void()> BitteAnfrage;
    std::mt19937 Zufall;
    // Guards the change handlers while the program sets controls itself.
    bool Rueckstellung = false;
    int Beispiel = -1;

    QTimer* Timer1 = nullptr;
    TUeberlagerungsFlaeche* PBUeberlagerung = nullptr;
    QGroupBox* GBWelle1 = nullptr;
    QGroupBox* GBWelle2 = nullptr;
    QGroupBox* GBReflexion = nullptr;
    QLineEdit *ELambda1 = nullptr, *ELambda2 = nullptr;
    QLineEdit *EAmplitude1 = nullptr, *EAmplitude2 = nullptr;
    QComboBox *CBRichtung1 = nullptr, *CBRichtung2 = nullptr;
    QComboBox *CBWForm1 = nullptr, *CBWForm2 = nullptr;
    QLineEdit* Edt = nullptr;
    QLineEdit* EPhasengeschwindigkeit = nullptr;
    QLineEdit* EPunkte = nullptr;
    QRadioButton *RBUeberlagerung = nullptr, *RBReflexionfest = nullptr, *RBReflexionfrei = nullptr;
    QRadioButton *RBTransversal = nullptr, *RBLongitudinal = nullptr;
    QCheckBox* CBEinfundReflWelle = nullptr;
    QPushButton* BUeberlagerungStart = nullptr;
    QPushButton* BUeberlagerungReset = nullptr;
    QPushButton *BLefts = nullptr, *BLeft = nullptr, *BRight = nullptr, *BRights = nullptr;
    QLabel* Label58 = nullptr;
    QComboBox* CBBeispiel = nullptr;
    QLabel* LBeispielAussage = nullptr;
};
