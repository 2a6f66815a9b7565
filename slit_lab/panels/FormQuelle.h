#pragma once
// The source panel "Quelle": what the user sees is a picture of the source at the left, the
// particle type as a radio group of ten items in two columns (steel balls, paint spray, photons,
// electrons, muons, protons, neutrons, helium atoms, sodium molecules, caesium atoms), and below
// it the energy with its unit, the resulting de Broglie wavelength (λ) and the energy scroll bar
// (1..500). Balls and spray have no energy: the energy controls are disabled for them.
//
// It drives the source `Quelle` and, through it, the experiment `Versuch`: a new type goes
// through Versuch.Teilchentyp_setzen (model, ranges, units, zoom, lamp availability,
// distributions, emptying), a new energy through Versuch.Energie_setzen (wavelength, status
// panel 1, distributions, emptying). The switch of the source (SpeedButton_AnAusClick) is the one
// the main window's source button, the picture and the keys run; the panel's own button is
// hidden and only mirrors the state. The shared panel protocol (placement, language, one open
// panel, keys, refusal, booking) is TPanelrahmen's.

#include "panels/Panelrahmen.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

class TFormQuelle : public TPanelrahmen {
    Q_OBJECT
public:
    TFormQuelle(TLaboraufbau& aufbau, QWidget* eltern);

    static constexpr int Breite = 325;
    static constexpr int Hoehe = 191;

    // --- handlers (names as in the form; also run by other parts of the program) ---
    void RadioGroup_quellenartClick();
    void ScrollBar_energieChange();
    void ScrollBar_energieExit();
    // The source switch: guard, permission, then Schalten().
    void SpeedButton_AnAusClick();
    // The switch after the permission (the main window asks the course itself): ignored while
    // the zoom notice is up; otherwise the model switches, then the course is booked.
    void Schalten();
    void FormResize();
    void FormShow() override;

    // Selecting a type as the program does (the change handler runs as for a click).
    void Typ_waehlen(int typ);
    int Gewaehlter_Typ() const;
    // Both switch buttons show the source state (the model calls this through the window).
    void Knopf_setzen(bool an);

    // --- controls ---
    QLabel* Image1 = nullptr;
    QGroupBox* RadioGroup_quellenart = nullptr;
    QButtonGroup* Quellenarten = nullptr;
    QRadioButton* Art[10] = {};
    // Busy mark of the radio group: 1 during a type change, by which the course permits the
    // lamp switch-off that the change may cause.
    int RadioGroup_quellenart_tag = 0;
    QLabel* Label2 = nullptr;
    QLabel* Label_Energie = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label_broglie = nullptr;
    QScrollBar* ScrollBar_energie = nullptr;
    QToolButton* SpeedButton_AnAus = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Room for the texts of the language: the two columns of types as wide as their longest
    // name, the energy line with λ and the wavelength after the energy's value; the panel
    // grows (to the left) when they need more than its design width.
    void Anordnen();
    void Energieregler_freigeben();
    void Werte_anzeigen();
    void Bild_zeichnen();

    bool ordnet_ = false;
};
