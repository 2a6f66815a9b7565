#pragma once
// What the laboratory window needs of the four device panel windows (source, aperture, lamp,
// screen): whether one is open, open it, close it. Panels are named by the component codes of
// the lab picture (Tlabor::Bauteil_Quelle 1, _Blende 2, _Lampe 3, _Schirm 4).
//
// TPanelattrappe stands in until the real panel windows exist: it only remembers which panels
// are "open" and every call, which is also what the window tests look at.

#include <array>
#include <string>
#include <vector>

class TPanelschnittstelle {
public:
    virtual ~TPanelschnittstelle() = default;
    virtual bool Offen(int bauteil) const = 0;
    virtual void Oeffnen(int bauteil) = 0;
    virtual void Schliessen(int bauteil) = 0;
};

class TPanelattrappe : public TPanelschnittstelle {
public:
    bool Offen(int bauteil) const override { return gueltig(bauteil) && offen_[bauteil]; }
    void Oeffnen(int bauteil) override {
        if (!gueltig(bauteil)) return;
        offen_[bauteil] = true;
        Protokoll.push_back("auf " + std::to_string(bauteil));
    }
    void Schliessen(int bauteil) override {
        if (!gueltig(bauteil)) return;
        offen_[bauteil] = false;
        Protokoll.push_back("zu " + std::to_string(bauteil));
    }
    std::vector<std::string> Protokoll;

private:
    static bool gueltig(int b) { return b >= 1 && b <= 4; }
    std::array<bool, 5> offen_{};
};
