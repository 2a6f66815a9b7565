/*
 * Sets up the screen's 28 vertices, keeps its picture rectangle in step with the lab's projection,
 * maps the zoom to a scale label and manages three photo strips copied from the experiment's hit
 * lists. Projizieren must run before anything reads Bild, Bildlinks or Bildbreite. The display
 * switches and photo actions each end in a lab redraw, some behind a progress window. Photo k uses
 * slots 1..Fototreffer[k] of Fotoliste and Fotopunkte, matching the 1-based hit lists of the
 * experiment.
 */
#include "model/Schirm.h"

#include "model/Laboraufbau.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Tschirm::Tschirm(TLaboraufbau& aufbau) : A(aufbau) {
    Farbe = {255, 255, 255};
    // All vertices lie at depth -300; the corners are 0 top left, 1 top right, 2 bottom right and
    // 3 bottom left, with lateral +-200 and vertical 196 / -204.
    Ecken[0] = {-300, 200, 196};
    Ecken[1] = {-300, -200, 196};
    Ecken[2] = {-300, -200, -204};
    Ecken[3] = {-300, 200, -204};
    static constexpr int16_t linien[5] = {180, 90, 0, -90, -180};
    for (int k = 0; k < 5; ++k) {
        Ecken[4 + 2 * k] = {-300, 200, linien[k]};
        Ecken[5 + 2 * k] = {-300, -200, linien[k]};
    }
    for (int k = 0; k < 7; ++k) {
        const auto x = static_cast<int16_t>(150 - 50 * k);
        Ecken[14 + 2 * k] = {-300, x, -177};
        Ecken[15 + 2 * k] = {-300, x, -185};
    }
    for (int k = 1; k <= 3; ++k) {
        // The buffers are sized once here; Foto_machen and Fotos_zeichnen keep the counts below
        // Fotoplaetze, so indices stay inside them.
        Fotoliste[k].assign(Fotoplaetze, TPunkt3{});
        Fotopunkte[k].assign(Fotoplaetze, TBildpunkt{});
    }
    Skala_setzen();
}

void Tschirm::Projizieren() {
    A.Labor.Punkte_projizieren(Ecken, Bild, Tiefen);
    if (A.Labor.Perspektive_vorn) {
        // Vertical screen edges: every point on the lateral +200 side takes the picture x of the
        // bottom strip line's end there, likewise on the -200 side; hit columns (projected at
        // the same line) then stay inside the edges.
        const int32_t links = Bild[12].x, rechts = Bild[13].x;
        for (int i : {0, 3, 4, 6, 8, 10})
            Bild[i].x = links;
        for (int i : {1, 2, 5, 7, 9, 11})
            Bild[i].x = rechts;
        // Each tick becomes a vertical picture line: its lower end takes the upper end's x.
        for (int k = 0; k < 7; ++k)
            Bild[15 + 2 * k].x = Bild[14 + 2 * k].x;
    }
    Tiefe = Tlabor::Mittlere_Tiefe(Tiefen.data(), 0, 3);
    int32_t xmin = Bild[0].x, xmax = Bild[0].x, ymin = Bild[0].y, ymax = Bild[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, Bild[i].x);
        xmax = std::max(xmax, Bild[i].x);
        ymin = std::min(ymin, Bild[i].y);
        ymax = std::max(ymax, Bild[i].y);
    }
    Bildlinks = xmin;
    Bildoben = ymin;
    // The layers are 400 x 500: a screen projected larger (a very near eye) is cut, never read
    // beyond the layer.
    Bildbreite = std::min(xmax - xmin, Schichtbreite);
    Bildhoehe = std::min(ymax - ymin, Schichthoehe);
}

void Tschirm::Skala_setzen() {
    // One lateral unit is 5 mm at zoom 1; the labels stand at the ticks +-100.
    struct TSkala {
        int32_t zoom;
        const char* zahl;
        const char* einheit;
    };
    static constexpr TSkala skalen[6] = {{1, "50", "[cm]"},     {10, "5", "[cm]"},
                                         {100, "5", "[mm]"},    {1000, "0,5", "[mm]"},
                                         {10000, "50", "[µm]"}, {100000, "5", "[µm]"}};
    // With no match the previous label stays; Zoom_setzen lets only the six listed values through.
    // Example: at zoom 10000, 100 lateral units are 500 mm / 10000 = 50 µm, hence "50 [µm]".
    for (const TSkala& e : skalen)
        if (e.zoom == Zoom) {
            Skalenzahl = std::string(e.zahl);
            Skaleneinheit = std::string(e.einheit);
        }
}

bool Tschirm::Zoom_setzen(int32_t zoom) {
    switch (zoom) {
    case 1:
    case 10:
    case 100:
    case 1000:
    case 10000:
    case 100000:
        break;
    default:
        return false;
    }
    Zoom = zoom;
    Skala_setzen();
    // Distributions are recomputed for the new zoom before the screen is emptied.
    A.Labor.Statuszeile_aktualisieren();
    A.Versuch.Verteilungen_berechnen();
    A.Versuch.Versuch_loeschen();
    return true;
}

int32_t Tschirm::Skalenwinkel() const {
    const double dx = Bild[13].x - Bild[12].x;
    const double dy = Bild[13].y - Bild[12].y;
    // A vertical line would make dx zero and divide by zero.
    if (dx == 0) return 90;
    // Example: dx 100 and dy -20 give -atan(-0.2) * 57.2958 = 11.31, which is rounded to 11
    // degrees.
    return static_cast<int32_t>(std::nearbyint(-std::atan(dy / dx) * 57.29577951308232));
}

bool Tschirm::Skalenbeschriftung_zeigen() const {
    return std::abs(Skalenwinkel()) < 35 && A.Labor.Drehwinkel_x < 40;
}

void Tschirm::Fotos_zeichnen() {
    if (!Fotostreifen_zeigen) return;
    for (int k = 1; k <= 3; ++k) {
        if (!Foto_vorhanden[k]) continue;
        // Counts written from outside (experiment files) never reach beyond the buffers.
        Fototreffer[k] = std::clamp(Fototreffer[k], 0, Fotoplaetze - 1);
        // Index 0 is skipped: records run from 1 to Fototreffer[k].
        for (int i = 1; i <= Fototreffer[k]; ++i) {
            const TProjektion p = A.Versuch.Treffer_projizieren(Fotoliste[k][i]);
            Fotopunkte[k][i] = {p.x, p.y};
        }
    }
    A.Zeichner().Fotos_zeichnen();
}

void Tschirm::Fotos_neu_zeichnen() {
    if (!Fotostreifen_zeigen) return;
    A.Labor.Fortschritt_beginnen(3);
    Fotos_zeichnen();
    A.Labor.Fortschritt_beenden();
    A.Labor.Alles_zeichnen();
}

void Tschirm::Foto_machen(int k) {
    // Photo k takes strip k's hits; retaking an existing photo leaves Fotozahl unchanged.
    if (k < 1 || k > 3) return;
    if (!Foto_vorhanden[k]) {
        ++Fotozahl;
        Foto_vorhanden[k] = true;
    }
    // At most 10000 hits fit; for example, 12000 hits store only the first 10000.
    const int n = std::clamp(A.Versuch.Trefferzahl[k], 0, Fotoplaetze - 1);
    Fototreffer[k] = n;
    // Both copies start at index 1, matching the 1-based records of the experiment lists.
    std::copy_n(A.Versuch.Trefferliste[k].begin() + 1, n, Fotoliste[k].begin() + 1);
    std::copy_n(A.Versuch.Bildpunkte[k].begin() + 1, n, Fotopunkte[k].begin() + 1);
    Fotos_neu_zeichnen();
}

void Tschirm::Foto_loeschen(int k) {
    // Deleting a photo that does not exist would count Fotozahl below the photos present.
    if (k < 1 || k > 3 || !Foto_vorhanden[k]) return;
    --Fotozahl;
    Foto_vorhanden[k] = false;
    Fototreffer[k] = 0;
    A.Fenster().Foto_entfernen(k);
    Fotos_neu_zeichnen();
}

void Tschirm::Auswertung_setzen(bool an) {
    Auswertung_zeigen = an;
    // Turning the evaluation off also returns the curve to points and brings the hits back into
    // view.
    Kurve_als_Linie = an;
    Treffer_zeigen = !an;
    A.Versuch.Verteilungen_berechnen();
    A.Labor.Alles_zeichnen();
}

void Tschirm::Theorie_setzen(bool an) {
    Theorie_zeigen = an;
    if (an) A.Versuch.Theorie_zeichnen();
    A.Labor.Alles_zeichnen();
}

void Tschirm::Fotostreifen_setzen(bool an) {
    Fotostreifen_zeigen = an;
    A.Fenster().Fotolegende_zeigen(an && Legende_zeigen);
    // Progress stage 0 wraps the bulk repaint of the hits and, with the strips on, of the photos;
    // the theory is redrawn after it.
    A.Labor.Fortschritt_beginnen(0);
    A.Versuch.Treffer_neu_zeichnen();
    if (an) Fotos_zeichnen();
    A.Labor.Fortschritt_beenden();
    A.Versuch.Theorie_zeichnen();
    A.Labor.Alles_zeichnen();
}

void Tschirm::Legende_setzen(bool an) {
    Legende_zeigen = an;
    A.Fenster().Fotolegende_zeigen(Legende_zeigen && Fotostreifen_zeigen);
}
