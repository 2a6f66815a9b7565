#pragma once
// The laboratory picture: 1050 x 750 pixels (Format_RGB32) painted from the model with QPainter.
// TLaborbild implements the model's drawing interface: it owns the picture, the three screen
// layers and the scratch image for the flashes, and paints whatever the model asks for. A window
// only shows `Bild()`; it is told when through `Anzeigen`.
//
// Typical use:
//   TLaboraufbau lab;
//   TLaborbild bild(lab);                 // installs itself as the lab's drawing interface
//   bild.Anzeigen = [&](bool sofort) { sofort ? label->repaint() : label->update(); };
//   bild.Neu_aufbauen();                  // project, paint the layers, paint the picture

#include "drawing/Bauteilzeichner.h"
#include "drawing/Schirmschichten.h"
#include "model/Laboraufbau.h"

#include <QColor>
#include <QImage>

#include <functional>

class TLaborbild : public TZeichenschnittstelle {
public:
    explicit TLaborbild(TLaboraufbau& aufbau);
    // Removes itself from the lab (which then draws nothing).
    ~TLaborbild() override;
    TLaborbild(const TLaborbild&) = delete;
    TLaborbild& operator=(const TLaborbild&) = delete;

    static constexpr int Breite = Tlabor::Bildbreite; // 1050
    static constexpr int Hoehe = Tlabor::Bildhoehe;   // 750

    // The picture (Format_RGB32). Valid at all times; its content changes with every drawing
    // call of the model.
    const QImage& Bild() const { return bild_; }

    // Called whenever the picture should appear on the monitor. sofort: the picture is shown in
    // this state only until the call returns (a flash: the saved pixels are put back right
    // after), so the window must paint synchronously (QWidget::repaint); otherwise a scheduled
    // update is enough.
    std::function<void(bool sofort)> Anzeigen;

    // Background of the picture. The hit-testing of Labor.Bauteil_unter_Maus takes Labor.Farbe
    // for the background, so that is the default.
    QColor Hintergrund;

    TSchirmschichten& Schichten() { return schichten_; }
    const TSchirmschichten& Schichten() const { return schichten_; }
    const TBauteilzeichner& Bauteile() const { return bauteile_; }

    // Labor.Neu_projizieren() and Labor.Alles_zeichnen(): after installing, and after any change
    // of view.
    void Neu_aufbauen();

    // --- TZeichenschnittstelle ---
    void Alles_zeichnen() override;
    void Trefferbild_loeschen() override;
    void Zeichnen_Liste(int art) override;
    void Treffer_blitzen(int32_t x, int32_t y, int32_t tiefe, bool nur_auffrischen) override;
    void Photon_blitzen(int32_t x, int32_t y, int32_t t, int32_t tiefe) override;
    void Theorie_zeichnen() override;
    void Fotos_zeichnen() override;
    void Vordergrund_zeichnen() override;
    void Blitz_an() override;
    void Blitz_aus() override;
    bool Schichtpunkt_weiss(TSchicht schicht, int32_t x, int32_t y) const override;

private:
    void anzeigen(bool sofort);
    // Save the picture block r (clipped to the picture) into the scratch image / put it back.
    QRect block_sichern(const QRect& r);
    void block_zuruecklegen(const QRect& r);

    TLaboraufbau& A;
    QImage bild_;
    // Scratch image for the pixel blocks under a flash; large enough for any flash disc.
    QImage hilfsbild_;
    TSchirmschichten schichten_;
    TBauteilzeichner bauteile_;
};
