#pragma once
// Everything the laboratory model does to the windows: status bar panels, the zoom notice, the
// firing timer, sounds, buttons of the main window and the screen panel, the photo legend, the
// progress window and the position read-out. The main window implements it; tests record the
// calls. Calls that show a state ("..._setzen(bool)") only put a control into that state: the
// model has already made the change, so the window must not run its change handler again
// (the program-wide guard `Rueckstellung` is for that).

#include <string>

class TFensterschnittstelle {
public:
    virtual ~TFensterschnittstelle() = default;

    // Status bar panel 0..8 of the main window.
    virtual void Statustext_setzen(int /*panel*/, const std::string& /*text*/) {}

    // The notice `Panel_Zoom` ("pattern too fine for this zoom").
    virtual void Zoomhinweis_zeigen(bool /*sichtbar*/) {}

    // The firing timer `Timer_schuss`.
    virtual void Schusstimer_aktiv_setzen(bool /*aktiv*/) {}
    virtual void Schusstimer_intervall_setzen(int /*millisekunden*/) {}

    // Sounds by resource name ("voll", "Qclick", "Qclick1", "pswitch3", ...). The model only
    // calls these when `Labor.Sound_an`, except "voll" (the screen is full and the source
    // stops), which plays always. Klang_schleife plays until the next Klang_spielen.
    virtual void Klang_spielen(const std::string& /*name*/) {}
    virtual void Klang_schleife(const std::string& /*name*/) {}

    // The screen panel's "Reset" button.
    virtual void Resetknopf_aktiv_setzen(bool /*aktiv*/) {}

    // `SpeedButton_Speed` of the main window.
    virtual void Speedknopf_aktiv_setzen(bool /*aktiv*/) {}
    virtual void Speedknopf_gedrueckt_setzen(bool /*gedrueckt*/) {}

    // Source power buttons (main window and source panel): glyph on/off and pressed state.
    virtual void Quellknopf_setzen(bool /*an*/) {}

    // Lamp power buttons: enabled (lamp available) and on/off (glyph and pressed state).
    virtual void Lampenknoepfe_aktiv_setzen(bool /*aktiv*/) {}
    virtual void Lampenknopf_setzen(bool /*an*/) {}

    // Check boxes of the screen panel and the photo legend group box of the main window.
    virtual void Theorie_haken_setzen(bool /*an*/) {}
    virtual void Fotostreifen_haken_setzen(bool /*an*/) {}
    virtual void Legende_haken_setzen(bool /*an*/) {}
    virtual void Fotolegende_zeigen(bool /*sichtbar*/) {}

    // Photo k (1..3) was deleted by the model: legend row k back to "no photo", the screen
    // panel's delete button k disabled.
    virtual void Foto_entfernen(int /*foto*/) {}

    // Menu entry "&Lampe unterdrücken".
    virtual void Lampe_unterdruecken_aktiv_setzen(bool /*aktiv*/) {}

    // Progress of long redraws: hourglass cursor and progress window on/off, bar in percent.
    virtual void Fortschritt_zeigen(bool /*sichtbar*/) {}
    virtual void Fortschritt_setzen(int /*prozent*/) {}

    // `Panel_Position`: the read-out of the screen probe at picture point (x, y).
    virtual void Positionsanzeige_zeigen(const std::string& /*text*/, int /*x*/, int /*y*/) {}
    virtual void Positionsanzeige_verbergen() {}
};
