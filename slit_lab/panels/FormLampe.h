#pragma once
// The lamp panel "Lampe": what the user sees is a picture of the lamp drawn in the colour of its
// light, the intensity (1..100 %, the share of particles that meet a photon and so reveal their
// slit) and the wavelength of the light (380..780 nm), each with a label and a scroll bar.
//
// It drives the lamp `Lampe`: intensity and wavelength go through Lampe.Intensitaet_setzen and
// Lampe.Lichtwellenlaenge_setzen (light colour, status panel 5, and with the lamp on its colour
// on the bench, distributions and emptying, or a redraw for balls and spray). The lamp switch
// (SpeedButton_AnAusClick) is the one the main window's lamp button, the picture and the keys
// run; the panel's own button is hidden and only mirrors the state. A suppressed or unavailable
// lamp (menu "&Lampe unterdrücken", balls, spray, photons) is not switched on: the model refuses.
// The model books the switch in the course itself; the panel books intensity and wavelength.
// The shared panel protocol is TPanelrahmen's.

#include "panels/Panelrahmen.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

class TFormLampe : public TPanelrahmen {
    Q_OBJECT
public:
    TFormLampe(TLaboraufbau& aufbau, QWidget* eltern);

    static constexpr int Breite = 314;
    static constexpr int Hoehe = 132;

    // --- handlers (names as in the form) ---
    void SpeedButton_AnAusClick();
    // The switch after the permission (the main window asks the course itself).
    void Schalten();
    void ScrollBar_IntensChange();
    void ScrollBar_welllangChange();
    void ScrollBar_IntensExit();
    void ScrollBar_welllangExit();
    void FormResize();
    void FormShow() override;

    // Both lamp buttons show the lamp state (the model calls this through the window).
    void Knopf_setzen(bool an);
    // The lamp picture in the current light colour.
    void Bild_zeichnen();
    // The colour the picture was last drawn in.
    QColor Bildfarbe() const { return bildfarbe_; }

    // --- controls ---
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton_AnAus = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label_Intens = nullptr;
    QScrollBar* ScrollBar_Intens = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label_Welllang = nullptr;
    QScrollBar* ScrollBar_welllang = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QColor bildfarbe_;
};
