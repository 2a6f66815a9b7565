#pragma once
// What the laboratory window needs of the progress window that a long redraw of hits (more
// than 1500 dots) puts up: show it, advance its bar in percent, take it down. The program's
// progress window TForm_Info answers these calls; tests record them.

#include <string>

class TFortschrittsanzeige {
public:
    virtual ~TFortschrittsanzeige() = default;
    // sprache: the display name of the chosen language (the title depends on it).
    virtual void Zeigen(const std::string& sprache) = 0;
    virtual void Position_setzen(int prozent) = 0;
    virtual void Verbergen() = 0;
    virtual bool Sichtbar() const = 0;
};
