#pragma once
// The screen the laboratory window lays itself out for: its size in pixels, its pixels per inch
// and its colour depth. The window never asks the platform itself, so tests can hand it any screen
// (a 1099-pixel screen must start in full screen, an 1100-pixel one in a window).

struct TBildschirm {
    int Breite = 1024;
    int Hoehe = 768;
    int ppi = 96;       // logical pixels per inch; fonts are corrected by 96 / ppi
    int Farbtiefe = 24; // bits per pixel; the intro warns below 15

    // The primary screen of the running application (needs a QGuiApplication).
    static TBildschirm System();

    // From 1100 pixels on the lab opens as a 1024 x 768 window, below it fills the screen.
    bool Fenstermodus() const { return Breite >= 1100; }
    // Where the device panel windows put their top right corner: (555, 155) on narrow screens
    // (below 1001 pixels), else centred on a 1024 x 768 area.
    int Panelanker_x() const;
    int Panelanker_y() const;
};
