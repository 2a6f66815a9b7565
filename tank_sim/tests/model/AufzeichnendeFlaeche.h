/*
 * Implements the drawing surface by appending one TAufzeichnung per call to the public vector
 * aufrufe, in call order, so a test can draw into it and then inspect what was drawn. nur filters
 * the log by kind, and leeren empties it between drawing passes. Width and height are fixed at
 * construction.
 */
#pragma once
// Test canvas that records every drawing call with its pen, fill and coordinates.

#include "engine/Zeichenflaeche.h"

#include <optional>
#include <vector>

struct TAufzeichnung {
    enum Art { Fuellen, Linie, Rechteck, Ellipse, Sichern, Kopieren } art;
    TRechteck r; // for Linie: (x1, y1, x2, y2)
    TStift stift;
    // Empty for Linie, Sichern and Kopieren; Fuellen puts its colour here, and Rechteck and
    // Ellipse pass their optional fill through unchanged.
    std::optional<TFarbe> fuellung;
};

class TAufzeichnendeFlaeche : public TZeichenflaeche {
public:
    TAufzeichnendeFlaeche(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}
    int Breite() const override { return breite_; }
    int Hoehe() const override { return hoehe_; }
    void Fuellen(const TRechteck& r, TFarbe farbe) override {
        // The pen is default-constructed here, so a test must read a fill's colour from fuellung,
        // not stift.
        aufrufe.push_back({TAufzeichnung::Fuellen, r, {}, farbe});
    }
    void Linie(int x1, int y1, int x2, int y2, const TStift& stift) override {
        aufrufe.push_back({TAufzeichnung::Linie, {x1, y1, x2, y2}, stift, std::nullopt});
    }
    void Rechteck(const TRechteck& r, const TStift& stift, std::optional<TFarbe> f) override {
        aufrufe.push_back({TAufzeichnung::Rechteck, r, stift, f});
    }
    void Ellipse(const TRechteck& r, const TStift& stift, std::optional<TFarbe> f) override {
        aufrufe.push_back({TAufzeichnung::Ellipse, r, stift, f});
    }
    void HintergrundSichern() override {
        aufrufe.push_back({TAufzeichnung::Sichern, {}, {}, std::nullopt});
    }
    void HintergrundKopieren(const TRechteck& r) override {
        aufrufe.push_back({TAufzeichnung::Kopieren, r, {}, std::nullopt});
    }

    // Returns copies in original call order, or an empty vector if no call of that kind was made.
    std::vector<TAufzeichnung> nur(TAufzeichnung::Art art) const {
        std::vector<TAufzeichnung> v;
        for (const auto& a : aufrufe)
            if (a.art == art) v.push_back(a);
        return v;
    }
    void leeren() { aufrufe.clear(); }

    // Grows with every call until leeren clears it.
    std::vector<TAufzeichnung> aufrufe;

private:
    int breite_, hoehe_;
};
