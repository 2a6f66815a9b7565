#pragma once
// Shared helpers of the drawing tests: a lab with its picture, a window fake that records the
// progress calls and the refreshes, and firing with a fixed seed.

#include "drawing/Laborbild.h"
#include "model/Ansichten.h"
#include "model/Laboraufbau.h"

#include <QImage>

#include <memory>
#include <vector>

struct TFensterprotokoll : TFensterschnittstelle {
    std::vector<bool> fortschritt_sichtbar; // every Fortschritt_zeigen call
    std::vector<int> fortschritt_prozent;   // every Fortschritt_setzen call
    void Fortschritt_zeigen(bool s) override { fortschritt_sichtbar.push_back(s); }
    void Fortschritt_setzen(int p) override { fortschritt_prozent.push_back(p); }
};

// The lab with its picture installed and painted once.
struct TLabor {
    std::unique_ptr<TLaboraufbau> lab = std::make_unique<TLaboraufbau>();
    TFensterprotokoll fenster;
    std::unique_ptr<TLaborbild> bild;
    int anzeigen = 0;                // scheduled refreshes
    std::vector<QImage> blitzbilder; // the picture at each synchronous refresh (flashes)
    bool blitze_merken = true;       // false: only count them (long firing runs)
    int blitze = 0;

    explicit TLabor(unsigned seed = 12345) {
        lab->Versuch.Zufall.seed(seed);
        lab->Fenster_setzen(&fenster);
        bild = std::make_unique<TLaborbild>(*lab);
        bild->Anzeigen = [this](bool sofort) {
            if (sofort) {
                ++blitze;
                if (blitze_merken) blitzbilder.push_back(bild->Bild().copy());
            } else {
                ++anzeigen;
            }
        };
        bild->Neu_aufbauen();
    }
    ~TLabor() {
        bild.reset();
        lab->Fenster_setzen(nullptr);
    }

    // A standard view 1..4 with the centre the main window gives it on a 1024-pixel screen.
    void Ansicht(int a) {
        lab->Labor.Ansicht_setzen(a);
        const TMitte m = Ansichtsmitte(a, 512, 384, 1024);
        lab->Labor.Mitte_x = m.x;
        lab->Labor.Mitte_y = m.y;
        bild->Neu_aufbauen();
    }
    // A free view at the given angles, turned away from the standard view `von`.
    void Frei(int z, int x, int von = 3) {
        Ansicht(von);
        lab->Labor.Drehwinkel_z = z;
        lab->Labor.Drehwinkel_x = x;
        lab->Labor.Ansicht = static_cast<int8_t>(-von);
        lab->Labor.Perspektive_pruefen();
        bild->Neu_aufbauen();
    }
    // n particles collected in Speed mode and drawn at the release.
    void Feuern(int n) {
        lab->Versuch.Speed_beginnen();
        const int ticks = (n + TVersuch::Speed_Teilchen - 1) / TVersuch::Speed_Teilchen;
        for (int i = 0; i < ticks; ++i)
            lab->Versuch.Schuss();
        lab->Versuch.Speed_beenden();
        lab->Labor.Alles_zeichnen();
    }
    QRgb Pixel(int x, int y) const { return bild->Bild().pixel(x, y) & 0xffffff; }
    // Picture point of a hit record, as the dots are placed.
    TProjektion Trefferpunkt(int x, int y) const {
        return lab->Versuch.Treffer_projizieren(
            {-300, static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
    // Layer pixel (RGB only) at the layer position of picture point (px, py).
    QRgb Schichtpixel(TSchicht s, int px, int py) const {
        const QImage& b = bild->Schichten().Schicht(s);
        return b.pixel(px - lab->Schirm.Bildlinks, py - lab->Schirm.Bildoben) & 0xffffff;
    }
};
