#pragma once
// The progress window "Bitte noch etwas Geduld...": a small window with one bar that the
// laboratory puts up while it redraws many hits (more than 1500 dots), advances every 500 dots
// and takes down at the end. Created once at program start, centred on the screen, always on
// top, no border icons. On showing its title becomes language text 401 (empty in Turkish).
//
// The redraw runs on the user-interface thread without returning to the event loop, so showing
// and advancing paint the window at once. To get the new window onto the screen the window
// system's events are taken in, but never input or timer events: the firing loop and the user
// cannot reach the model in between.

#include "ui/Fortschrittsanzeige.h"

#include <QWidget>

#include <string>

class QProgressBar;

class TForm_Info : public QWidget, public TFortschrittsanzeige {
    Q_OBJECT
public:
    explicit TForm_Info(QWidget* eltern = nullptr);

    static constexpr int Breite = 272;
    static constexpr int Hoehe = 75;

    QProgressBar* ProgressBar1;

    // Shows the window with the bar at 0; sprache is the display name of the chosen language.
    void Zeigen(const std::string& sprache) override;
    // The bar in percent (clamped to 0..100).
    void Position_setzen(int prozent) override;
    void Verbergen() override;
    bool Sichtbar() const override { return isVisible(); }

    // Where the window goes on a screen of that size: Trunc((screen - window) * 0.5).
    static QPoint Mittelpunktlage(QSize bildschirm);

private:
    void FormCreate();
    void FormShow(const std::string& sprache);
    // Paints what has changed now (see the top of this file).
    void Sofort_zeigen();
};
