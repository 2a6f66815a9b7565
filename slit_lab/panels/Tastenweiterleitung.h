#pragma once
// All a device panel knows of the laboratory window it floats over when a key arrives: one call
// that hands the key on. The laboratory's keys (S held for Speed, the views v/o/n/h, q, l, t, a,
// f, z, r, 1, 2, F1, Alt+F, the course's j/n and arrows) then work whichever panel has the
// keyboard, and the panels never see the window's class: the window implements this and the
// panel frame (TPanelrahmen) is handed a pointer to it.

class QKeyEvent;

class TTastenweiterleitung {
public:
    // A key press or release (e.type()) as the panel received it, auto-repeat mark included.
    // For a press: true when the laboratory used the key, which then goes no further in the
    // panel. A release is only reported (the end of a held S); its result means nothing.
    virtual bool Taste_weiterleiten(const QKeyEvent& e) = 0;

protected:
    ~TTastenweiterleitung() = default;
};
