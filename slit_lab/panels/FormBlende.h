#pragma once
// The aperture panel "Blende": opens and closes the two slits and sets the slit width and the
// distance of the slit centres, in the length unit of the current particle type.
//
// Two rules hold whatever the user does: at least one slit stays open (closing the only open
// slit opens the other one, through the other button's handler), and the distance is never
// below the width (a width dragged above the distance pushes the distance bar along, a distance
// dragged below the width pulls the width bar down; each bar's handler books its own change).
// When the course refuses the partner change, the first change is undone as well, so the
// aperture never ends up closed or with overlapping slits.
//
// Every handler asks the course first (Erlaubt); a refused scroll bar snaps back and keeps
// snapping back without asking again until it loses the focus or the panel is shown again.

#include "model/Laboraufbau.h"
#include "panels/Panelrahmen.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

class TFormBlende : public TPanelrahmen {
    Q_OBJECT
public:
    explicit TFormBlende(TLaboraufbau& aufbau, QWidget* eltern = nullptr);

    // Client area of the form design.
    static constexpr int Breite = 324;
    static constexpr int Hoehe = 167;
    // Distance of a value label from its caption's left edge beyond the caption's width.
    static constexpr int Wertabstand = 130;

    QLabel* Image1;
    QToolButton* Knopf_Spalt_1;
    QToolButton* Knopf_Spalt_2;
    QLabel* Label1;
    QLabel* Label_Spaltbreite;
    QScrollBar* ScrollBar_Spaltbreite;
    QLabel* Label2;
    QLabel* Label_Spaltabstand;
    QScrollBar* ScrollBar_Spaltabstand;
    QPushButton* BitBtn1;

    // Handlers, public so that keys, the file loader, the course and the tests run them.
    void Knopf_Spalt_1Click();
    void Knopf_Spalt_2Click();
    void ScrollBar_SpaltbreiteChange();
    void ScrollBar_SpaltabstandChange();
    void ScrollBar_SpaltbreiteExit() { Verweigerungsmarke_setzen(ScrollBar_Spaltbreite, 0); }
    void ScrollBar_SpaltabstandExit() { Verweigerungsmarke_setzen(ScrollBar_Spaltabstand, 0); }
    void FormShow() override;
    void FormActivate() override;
    void BitBtn1Click() { close(); }

    // Ranges, steps and positions of both bars, value labels and status panels 3 and 4, all
    // from the model.
    void Scrollbars_aktualisieren();

private:
    // Slit k clicked: the common body of both button handlers.
    void Spalt_klicken(int k);
    // The button of slit k shows the model (pressed + "sliton" when open).
    void Knopf_zeigen(int k);
    void Breite_zeigen();
    void Abstand_zeigen();
    // Puts a scroll bar to a value without running its handler.
    static void Zuruecksetzen(QScrollBar* bar, int wert);
    void Neu_berechnen();
    void Schieber_einstellen();

    bool hinweise_ = true;
};
