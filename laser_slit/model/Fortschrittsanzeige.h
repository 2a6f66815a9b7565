#pragma once
// TFortschrittsanzeige: what the precomputation of level 11 tells the windows.
//
// The window layer implements it with the wait cursor and the progress window (bar range 2..7);
// tests use a recording fake. Without one the model computes silently.

namespace laser {

class TFortschrittsanzeige {
public:
    virtual ~TFortschrittsanzeige() = default;
    // Wait cursor on, progress window shown without blocking, bar at `position` (2).
    virtual void Zeigen(int position) = 0;
    // Bar to `position` (2..6, one step per amplification position).
    virtual void Setzen(int position) = 0;
    // Progress window closed, normal cursor back.
    virtual void Schliessen() = 0;
};

} // namespace laser
