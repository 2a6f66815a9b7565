#pragma once
// The screen the laboratory window lays itself out for: its size in pixels, the part of it that
// windows may use (without the desktop's panels and task bars), its pixels per inch and its
// colour depth. The window never asks the platform itself, so tests can hand it any screen (a
// 1099-pixel screen must start in full screen, an 1100-pixel one in a window; a panel at the top
// must not push the status bar off the bottom).

#include <QPoint>
#include <QRect>
#include <QSize>

struct TBildschirm {
    int Breite = 1024;
    int Hoehe = 768;
    int ppi = 96;       // logical pixels per inch; fonts are corrected by 96 / ppi
    int Farbtiefe = 24; // bits per pixel; the intro warns below 15
    // The free area; empty: the whole screen.
    QRect Verfuegbar = {};

    // The primary screen of the running application (needs a QGuiApplication).
    static TBildschirm System();

    // From 1100 pixels on the lab opens as a 1024 x 768 window, below it fills the screen.
    bool Fenstermodus() const { return Breite >= 1100; }
    // Where the device panel windows put their top right corner: (555, 155) on narrow screens
    // (below 1001 pixels), else centred on a 1024 x 768 area.
    int Panelanker_x() const;
    int Panelanker_y() const;

    // The area a window may cover: the free area, or the whole screen when none is known.
    QRect Frei() const;
    // Client size of a window asked for as `wunsch` (1024 x 768, 800 x 600): as asked when it
    // fits the free area with `zusatz` pixels above it (menu bar and title bar), else the
    // largest size of the same shape that does (the layout scales with the client width).
    QSize Fenstergroesse(QSize wunsch, int zusatz) const;
    // Top-left corner for a window of `groesse` (menu bar included) with a title bar of `titel`
    // pixels above it, asked for at `wunsch`: moved the least so that the whole window lies in
    // the free area.
    QPoint Fensterlage(QPoint wunsch, QSize groesse, int titel) const;
};
