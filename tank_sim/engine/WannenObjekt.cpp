/*
 * Implements the tank objects' shared editing behaviour (handle rectangles, hit tests, dragging,
 * keeping the rectangle and the length/thickness in step, file records) and, per kind, the figure,
 * the effect on the lattice and the class part of the record. Zeichnen computes the handle
 * rectangles from the simulation's pixel mapping and paints them only for a selected object.
 * TreffTest turns a mouse point into a handle code, ZiehenBeginnen saves the start state and
 * background, and each Ziehen call then moves edges and redraws. In small-step mode the exciters
 * write drive values into Auslenkung[naechst] through Anregen; in exact mode they sum ideal waves
 * into Auslenkung[aktuell] through Ueberlagern. Laden reads the keys in the order Speichern writes
 * them and checks ranges before reading the class part.
 */
#include "engine/WannenObjekt.h"

#include "engine/Simulation.h"
#include "files/LoadSave.h"
#include "gemeinsam/Textmarke.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double ZWEIPI = 2.0 * std::numbers::pi;
// Phase shifts are stored in whole degrees; GRAD turns them into radians.
constexpr double GRAD = std::numbers::pi / 180.0;

// Rounded to the nearest integer, halves to even.
int runde(double x) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, so a value sitting exactly
    // between two cells does not always move in the same direction.
    return static_cast<int>(std::nearbyint(x));
}

// Bounds are inclusive. The exception carries the key and the offending value, and it ends the
// read, so the record is never used half-checked.
void pruefeBereich(const char* key, int wert, int von, int bis) {
    if (wert < von || wert > bis)
        throw ELadeFehler(TMeldungstext(
            QT_TRANSLATE_NOOP("Dateimeldungen", "Der Wert %1 von \"%2\" ist unzulässig."),
            {TMeldungstext::Wert(std::to_string(wert)), TMeldungstext::Wert(key)}));
}

// Ideal sinusoidal wave: 0.25 * amplitude * sin(2 pi (f t - r / lambda) + phase).
float idealeWelle(float amplitude, float frequenz, int lambda, int phase, float t, float r) {
    // The phase falls by 2 pi per wavelength of distance: at r = lambda the wave is the same as at
    // r = 0. The peak is a quarter of the amplitude, so amplitude 0.3 peaks at 0.075.
    double arg = ZWEIPI * (static_cast<double>(frequenz) * t - static_cast<double>(r) / lambda) +
                 phase * GRAD;
    return static_cast<float>(0.25 * amplitude * std::sin(arg));
}

// Figure of the point objects (point exciter, observation point): a circle of 10 pixels
// radius around the lattice point with a cross in it.
void kreisMitKreuz(TZeichenflaeche& f, int a, int c, TFarbe farbe) {
    // The cross arms reach 7 px along both axes, about 9.9 px from the centre, so they stay inside
    // the 10 px circle.
    const TStift stift{farbe, 2};
    f.Ellipse({a - 10, c - 10, a + 10, c + 10}, stift, std::nullopt);
    f.Linie(a - 7, c - 7, a + 7, c + 7, stift);
    f.Linie(a - 7, c + 7, a + 7, c - 7, stift);
}

} // namespace

// ================================================================ TWannenObjekt

TWannenObjekt::TWannenObjekt(TSimulation* simulation) : Simulation(simulation) {
    // Starts with no handle rectangles, so a hit test before the first Zeichnen finds nothing.
    GriffeLoeschen();
}

void TWannenObjekt::GriffeLoeschen() {
    // Every slot, including the body (0) and the zone interior (10), is emptied, so a rectangle
    // left over from a previous mode cannot stay hittable.
    Griffe.fill(TRechteck{});
}

TZeichenflaeche* TWannenObjekt::Flaeche() const {
    // Null when there is no simulation or when the simulation runs without a canvas; every figure
    // drawing checks this first.
    return Simulation ? Simulation->Zeichenflaeche() : nullptr;
}

// Only draws the handles; each kind draws its figure first and then calls this. Slot 0 is the
// body, 1 to 4 are the corners, 5 and 6 the top and bottom middles, 7 and 8 the left and right
// middles, and 10 a zone's interior. The rectangles are computed even without a canvas, because
// TreffTest needs them.
void TWannenObjekt::Zeichnen() {
    const TSimulation& s = *Simulation;
    const int a = s.PixelX(x1), b = s.PixelX(x2), c = s.PixelY(y1), d = s.PixelY(y2);
    const int h = s.Griffgroesse / 2;
    const int g = s.Rastermass;
    const int gs = s.Griffgroesse;
    // The centre is rounded half to even: a = 10, b = 15 gives 12.5 and then 12.
    const int mx = runde((a + b) / 2.0);
    const int my = runde((c + d) / 2.0);

    GriffeLoeschen();
    // A point object's body is a fixed square of two Rastermass around its point, whatever x2 and
    // y2 hold.
    if (mausresponse == 2)
        Griffe[0] = {a - 2 * g, c - 2 * g, a + 2 * g, c + 2 * g};
    else
        Griffe[0] = {a - h, c - h, b + h, d + h};
    // The interior is the body shrunk by half a handle, so a zone is hit only on a border strip
    // that wide.
    if (Art == ArtVerstaerkungszone) Griffe[10] = {a + h, c + h, b - h, d - h};
    // A vertical line (Horvert 1) gets the top and bottom handles and a horizontal one the left
    // and right ones, so a line is resized only along its length.
    if (mausresponse == 0 || (mausresponse == 1 && Horvert == 1)) {
        Griffe[5] = {mx - h, c - g - gs, mx + h, c - g};
        Griffe[6] = {mx - h, d + g, mx + h, d + g + gs};
    }
    if (mausresponse == 0 || (mausresponse == 1 && Horvert == 0)) {
        Griffe[7] = {a - g - gs, my - h, a - g, my + h};
        Griffe[8] = {b + g, my - h, b + g + gs, my + h};
    }
    // Mode 0 puts the corner handles g pixels outside the body, diagonally away from it.
    if (mausresponse == 0) {
        Griffe[1] = {a - g - gs, c - g - gs, a - g, c - g};
        Griffe[4] = {b + g, c - g - gs, b + g + gs, c - g};
        Griffe[3] = {a - g - gs, d + g, a - g, d + g + gs};
        Griffe[2] = {b + g, d + g, b + g + gs, d + g + gs};
    }
    // Mode 3 puts handles 1 and 2 right on the two end points.
    if (mausresponse == 3) {
        Griffe[1] = {a - h, c - h, a + h, c + h};
        Griffe[2] = {b - h, d - h, b + h, d + h};
    }

    TZeichenflaeche* f = Flaeche();
    // Nothing is painted while the object is being dragged, so the saved background holds no
    // handles.
    if (!f || !markiert || wirdGezogen) return;
    for (int i = 1; i <= 8; ++i) {
        if (!Griffe[i].gesetzt()) continue;
        f->Fuellen(Griffe[i], Farben::Schwarz);
        // The canvas fill is black after a handle, and Pinselfarbe records this for the next
        // figure that fills with it.
        Simulation->Pinselfarbe = Farben::Schwarz;
    }
    // This frame uses Zellbreite, while the body used for hit testing uses Rastermass.
    if (mausresponse == 2) {
        const int z = s.Zellbreite;
        f->Rechteck({a - 2 * z, c - 2 * z, a + 2 * z, c + 2 * z}, {Farben::Schwarz, 3},
                    std::nullopt);
    }
}

// Returns 0 for no hit, 1 for the body, and i + 1 for handle i (2 to 9); Ziehen takes this code as
// Griff. A hit on the body wins over a handle, and of overlapping handles the higher number wins.
int TWannenObjekt::TreffTest(int mx, int my) const {
    int k = 0;
    if (markiert)
        for (int i = 1; i <= 8; ++i)
            if (Griffe[i].gesetzt() && Griffe[i].enthaelt(mx, my)) k = i + 1;
    const bool imKoerper = Griffe[0].gesetzt() && Griffe[0].enthaelt(mx, my);
    const bool imInneren = Griffe[10].gesetzt() && Griffe[10].enthaelt(mx, my);
    if (imKoerper && !imInneren) return 1;
    return k;
}

// The full redraw with wirdGezogen set leaves this object out of the saved background, so Ziehen
// can restore its old place from it.
void TWannenObjekt::ZiehenBeginnen(int mx, int my, int griff) {
    Griff = griff;
    MausStartX = mx;
    MausStartY = my;
    Startlage = LetzteLage = Lage();
    wirdGezogen = true;
    Simulation->Zeichnen(); // leaves this object out
    Simulation->HintergrundSichern();
    wirdGezogen = false;
}

void TWannenObjekt::Ziehen(int mx, int my) {
    TSimulation& s = *Simulation;
    // Mouse movement is turned into whole cells: with Zellbreite 4, a 10 px move gives 2.5 and
    // then 2. max(1, ...) avoids a division by zero.
    const int dx = runde(static_cast<double>(mx - MausStartX) / std::max(1, s.Zellbreite));
    const int dy = runde(static_cast<double>(my - MausStartY) / std::max(1, s.Zellhoehe));
    const TLage& S = Startlage;
    // Candidates are always taken from Startlage, not from the current position, so rounding does
    // not build up over many mouse events.
    const int X1 = S.x1 + dx, X2 = S.x2 + dx, Y1 = S.y1 + dy, Y2 = S.y2 + dy;
    auto inX = [&](int v) { return v >= 0 && v <= s.xmax; };
    auto inY = [&](int v) { return v >= 0 && v <= s.ymax; };

    const bool bewegtX1 = Griff == 2 || Griff == 4 || Griff == 8;
    const bool bewegtX2 = Griff == 3 || Griff == 5 || Griff == 9;
    const bool bewegtY1 = Griff == 2 || Griff == 5 || Griff == 6;
    const bool bewegtY2 = Griff == 3 || Griff == 4 || Griff == 7;
    // A move is accepted axis by axis only when both ends stay inside 0..xmax or 0..ymax, so the
    // object stops at a wall instead of shrinking.
    if (Griff == 1) {
        if (inX(X1) && inX(X2)) {
            x1 = X1;
            x2 = X2;
        }
        if (inY(Y1) && inY(Y2)) {
            y1 = Y1;
            y2 = Y2;
        }
    }
    // An edge moves only when it stays in the tank and keeps the minimum size against the other
    // edge's start value. With S.x2 = 30 and minBreite 8, x1 may reach at most 22.
    if (bewegtX1 && inX(X1) && S.x2 - X1 >= minBreite) x1 = X1;
    if (bewegtX2 && inX(X2) && X2 - S.x1 >= minBreite) x2 = X2;
    if (bewegtY1 && inY(Y1) && S.y2 - Y1 >= minHoehe) y1 = Y1;
    if (bewegtY2 && inY(Y2) && Y2 - S.y1 >= minHoehe) y2 = Y2;
    // Keeps x1 <= x2 and y1 <= y2, which MasseAusRechteck and the drawing rely on.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Rebuilds the kind's own state (lengths, slits, gain) from the new rectangle before it is
    // drawn.
    Aktualisieren();
    // Redraws only on a real change: the background under the previous position is restored first,
    // then the object is drawn at its new place.
    if (Lage() != LetzteLage) {
        s.HintergrundAuffrischen(LetzteLage);
        Zeichnen();
    }
    LetzteLage = Lage();
}

// Inclusive cell counts along and across the orientation: a horizontal object with x1 = 2 and x2 =
// 11 has laenge 10.
void TWannenObjekt::MasseAusRechteck() {
    if (Horvert == 1) {
        laenge = y2 - y1 + 1;
        dicke = x2 - x1 + 1;
    } else {
        laenge = x2 - x1 + 1;
        dicke = y2 - y1 + 1;
    }
}

// The inverse of MasseAusRechteck. When the length would run past the far wall, x1 is moved back
// by the excess, provided x1 stays positive. Example: xmax 80, x1 75, length 10 gives k = 4, so x1
// = 71 and x2 = 80. x2 is set only when the length fits the tank, and the closing call makes
// laenge and dicke match the rectangle.
void TWannenObjekt::RechteckAusMassen() {
    const TSimulation& s = *Simulation;
    if (ganzebreitelaenge) laenge = (Horvert == 1) ? s.ymax : s.xmax;
    const int laengeX = (Horvert == 1) ? dicke : laenge;
    const int laengeY = (Horvert == 1) ? laenge : dicke;
    int k = x1 + laengeX - s.xmax - 1;
    if (k > 0 && x1 - k > 0) x1 -= k;
    if (laengeX <= s.xmax) x2 = x1 + laengeX - 1;
    k = y1 + laengeY - s.ymax - 1;
    if (k > 0 && y1 - k > 0) y1 -= k;
    if (laengeY <= s.ymax) y2 = y1 + laengeY - 1;
    MasseAusRechteck();
}

// Laden reads these keys in the same order; the selection state is not written.
void TWannenObjekt::Speichern(TLoadSave& w) {
    w.NameSchreiben("Wannenobjekt");
    w.Zeilenende();
    w.IntWertSchreiben("Art", Art);
    w.BoolWertSchreiben("enabled", enabled);
    w.BoolWertSchreiben("visible", visible);
    w.IntWertSchreiben("Horvert", Horvert);
    w.BoolWertSchreiben("ganzebreitelaenge", ganzebreitelaenge);
    w.IntWertSchreiben("laenge", laenge);
    w.IntWertSchreiben("dicke", dicke);
    w.IntWertSchreiben("mausresponse", mausresponse);
    w.IntWertSchreiben("x1", x1);
    w.IntWertSchreiben("x2", x2);
    w.IntWertSchreiben("y1", y1);
    w.IntWertSchreiben("y2", y2);
    w.Zeilenende();
    KlassenteilSpeichern(w);
    w.Zeilenende();
    w.Zeilenende();
}

void TWannenObjekt::Laden(TLoadSave& r) {
    // Each record must start before the end of the file; the caller reads a counted number of
    // them.
    if (r.AmEnde())
        throw ELadeFehler(TMeldungstext(QT_TRANSLATE_NOOP(
            "Dateimeldungen", "Die Datei endet vor dem letzten Objekt; sie ist unvollständig.")));
    r.NameLesen(); // "Wannenobjekt", not compared
    // The kind follows from the section the record stands in; a different stored "Art"
    // would put the object into the wrong section on the next save.
    r.IntWertLesen("Art", 0);
    enabled = r.BoolWertLesen("enabled", true);
    visible = r.BoolWertLesen("visible", true);
    r.BoolWertLesen("markiert", false); // never written; an object is unselected after reading
    markiert = false;
    const int hv = r.IntWertLesen("Horvert", 0);
    // Every orientation test asks "= 1"; anything else behaves as horizontal.
    Horvert = (hv == 1) ? 1 : 0;
    ganzebreitelaenge = r.BoolWertLesen("ganzebreitelaenge", false);
    laenge = r.IntWertLesen("laenge", 4);
    dicke = r.IntWertLesen("dicke", 1);
    const int mr = r.IntWertLesen("mausresponse", 0);
    // A value outside 0..3 keeps the mode the constructor set for this kind.
    if (mr >= 0 && mr <= 3) mausresponse = static_cast<std::uint8_t>(mr); // else class value
    x1 = r.IntWertLesen("x1", 0);
    x2 = r.IntWertLesen("x2", 0);
    y1 = r.IntWertLesen("y1", 0);
    y2 = r.IntWertLesen("y2", 0);
    // The checks run after all common keys are read; a throw aborts the whole scenario part, which
    // the simulation then does not take over.
    const int grenze = TSimulation::KOORDINATENGRENZE;
    pruefeBereich("laenge", laenge, -grenze, grenze);
    pruefeBereich("dicke", dicke, -grenze, grenze);
    pruefeBereich("x1", x1, -grenze, grenze);
    pruefeBereich("x2", x2, -grenze, grenze);
    pruefeBereich("y1", y1, -grenze, grenze);
    pruefeBereich("y2", y2, -grenze, grenze);
    // A point object has one lattice point, so the second corner is forced onto it.
    if (IstPunktobjekt()) {
        x2 = x1;
        y2 = y1;
    }
    // The class part follows its own name line, which is skipped.
    r.NameLesen(); // class name, not compared
    KlassenteilLaden(r);
}

// ================================================================ TErreger

void TErreger::Ueberlagern(bool, float) {}

// f = 1.8 / lambda: lambda 10 gives 0.18 and lambda 20 gives 0.09.
void TErreger::FrequenzAusWellenlaenge() {
    frequenz = static_cast<float>(1.8 / lambda); // computed in double, then stored
}

// Unlike the ideal wave, the drive uses the full amplitude, with the phase in degrees.
float TErreger::Antrieb(float t) const {
    return static_cast<float>(amplitude *
                              std::sin(ZWEIPI * frequenz * t + phasenverschiebung * GRAD));
}

namespace {
// The keys both exciters store first in their class part.
void erregerTeilSpeichern(TLoadSave& w, const TErreger& e) {
    // erregerTeilLaden reads these three keys in this order; the class parts add theirs after
    // them.
    w.RealWertSchreiben("frequenz", e.frequenz);
    w.IntWertSchreiben("lambda", e.lambda);
    w.RealWertSchreiben("amplitude", e.amplitude);
}
void erregerTeilLaden(TLoadSave& r, TErreger& e) {
    e.frequenz = r.RealWertLesen("frequenz", 1.0f);
    e.lambda = r.IntWertLesen("lambda", 10);
    e.amplitude = r.RealWertLesen("amplitude", 0.3f);
}
// Called after the class part is read, because a zero or negative wavelength would be a divisor in
// FrequenzAusWellenlaenge and in idealeWelle.
void pruefeLambda(int lambda) {
    if (lambda <= 0)
        throw ELadeFehler(TMeldungstext(
            QT_TRANSLATE_NOOP("Dateimeldungen",
                              "Die Wellenlänge %1 eines Erregers ist unzulässig (sie muss "
                              "positiv sein)."),
            {TMeldungstext::Wert(std::to_string(lambda))}));
}
} // namespace

// ================================================================ TPunktErreger

TPunktErreger::TPunktErreger(TSimulation* simulation) : TErreger(simulation) {
    Art = ArtPunktErreger;
    // Mode 2: the point body square and no resize handles.
    mausresponse = 2;
}

void TPunktErreger::Zeichnen() {
    if (TZeichenflaeche* f = Flaeche())
        kreisMitKreuz(*f, Simulation->PixelX(x1), Simulation->PixelY(y1), Farben::Rot);
    TWannenObjekt::Zeichnen();
}

// The frequency follows the wavelength, and the gain array is rebuilt because exciters feed
// Verstaerkung.
void TPunktErreger::Aktualisieren() {
    FrequenzAusWellenlaenge();
    Simulation->VerstaerkungEintragen();
}

void TPunktErreger::Anregen(float t) {
    TSimulation& s = *Simulation;
    // Position rounded in floating point first: a huge velocity must not overflow an int.
    const double i = x1 + s.Daempfungsrand + std::nearbyint(vx * t);
    const double j = y1 + s.Daempfungsrand + std::nearbyint(vy * t);
    const int L = std::min(s.L(), GITTERINDEXMAX), M = std::min(s.M(), GITTERINDEXMAX);
    if (!(i >= 1 && i <= L && j >= 1 && j <= M)) return;
    // The drive sets the displacement outright instead of adding to it.
    s.Auslenkung[s.naechst][static_cast<int>(i)][static_cast<int>(j)] = Antrieb(t);
}

// x and y are tank coordinates without the border offset, unlike Ueberlagern, which works on array
// indices.
float TPunktErreger::Welle(float t, float x, float y) const {
    const float dx = x - static_cast<float>(x1);
    const float dy = y - static_cast<float>(y1);
    const float r = std::sqrt(dx * dx + dy * dy);
    return idealeWelle(amplitude, frequenz, lambda, phasenverschiebung, t, r);
}

// Exact mode: the first exciter overwrites and the later ones add, so the array needs no clearing
// pass. The whole simulated range, border included, is filled, with the exciter shifted by
// Daempfungsrand into array indices.
void TPunktErreger::Ueberlagern(bool erster, float t) {
    TSimulation& s = *Simulation;
    const int L = std::min(s.L(), GITTERINDEXMAX), M = std::min(s.M(), GITTERINDEXMAX);
    const float ex = static_cast<float>(x1 + s.Daempfungsrand);
    const float ey = static_cast<float>(y1 + s.Daempfungsrand);
    auto& A = s.Auslenkung[s.aktuell];
    for (int i = 0; i <= L; ++i) {
        const float dx = static_cast<float>(i) - ex;
        for (int j = 0; j <= M; ++j) {
            const float dy = static_cast<float>(j) - ey;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float w = idealeWelle(amplitude, frequenz, lambda, phasenverschiebung, t, r);
            A[i][j] = erster ? w : A[i][j] + w;
        }
    }
}

void TPunktErreger::KlassenteilSpeichern(TLoadSave& w) {
    // The name ends in a colon; Laden skips it without comparing.
    w.NameSchreiben("PunktErreger:");
    w.Zeilenende();
    erregerTeilSpeichern(w, *this);
    w.RealWertSchreiben("vx", vx);
    w.RealWertSchreiben("vy", vy);
    w.IntWertSchreiben("phasenverschiebung", phasenverschiebung);
}

// Reading order matches KlassenteilSpeichern: the common exciter keys, then vx, vy and the phase.
void TPunktErreger::KlassenteilLaden(TLoadSave& r) {
    erregerTeilLaden(r, *this);
    vx = r.RealWertLesen("vx", 0.0f);
    vy = r.RealWertLesen("vy", 0.0f);
    phasenverschiebung = r.IntWertLesen("phasenverschiebung", 0);
    pruefeLambda(lambda);
}

// ================================================================ TParallelErreger

TParallelErreger::TParallelErreger(TSimulation* simulation) : TErreger(simulation) {
    Art = ArtParallelErreger;
    // Mode 1: line handles only along the length.
    mausresponse = 1;
}

void TParallelErreger::Zeichnen() {
    if (TZeichenflaeche* f = Flaeche()) {
        const TSimulation& s = *Simulation;
        const int a = s.PixelX(x1), c = s.PixelY(y1);
        // Half the bar thickness is half a cell less one pixel, at least 1: Zellbreite 8 gives 3
        // and Zellbreite 3 gives 1.
        int u = s.Zellbreite / 2 - 1;
        int v = s.Zellhoehe / 2 - 1;
        if (u < 2) u = 1;
        if (v < 2) v = 1;
        TRechteck r;
        if (Horvert == 1)
            r = {a - u, c - v, a + u, c + (y2 - y1) * s.Zellhoehe + v};
        else
            r = {a - u, c - v, a + (x2 - x1) * s.Zellbreite - u, c + v};
        // Filled with the colour the canvas currently holds.
        f->Rechteck(r, {Farben::Rot, 2}, s.Pinselfarbe);
    }
    TWannenObjekt::Zeichnen();
}

void TParallelErreger::Aktualisieren() {
    FrequenzAusWellenlaenge();
    MasseAusRechteck();
    Simulation->VerstaerkungEintragen();
}

// Drives one column (vertical) or one row from the start to one cell before the end point, clamped
// to the array: x1 5, x2 15 and border 20 drive i = 25..34, ten points.
void TParallelErreger::Anregen(float t) {
    TSimulation& s = *Simulation;
    const float wert = Antrieb(t);
    const int L = std::min(s.L(), GITTERINDEXMAX), M = std::min(s.M(), GITTERINDEXMAX);
    auto& N = s.Auslenkung[s.naechst];
    const int r = s.Daempfungsrand;
    if (Horvert == 1) {
        const int i = x1 + r;
        if (i < 0 || i > L) return;
        // The end point y2 is not driven.
        for (int j = std::max(y1 + r, 0); j <= std::min(y2 - 1 + r, M); ++j)
            N[i][j] = wert;
    } else {
        const int j = y1 + r;
        if (j < 0 || j > M) return;
        for (int i = std::max(x1 + r, 0); i <= std::min(x2 - 1 + r, L); ++i)
            N[i][j] = wert;
    }
}

// The plane wave covers the whole simulated range on both sides of the line, whatever the
// exciter's length.
void TParallelErreger::Ueberlagern(bool erster, float t) {
    TSimulation& s = *Simulation;
    const int L = std::min(s.L(), GITTERINDEXMAX), M = std::min(s.M(), GITTERINDEXMAX);
    auto& A = s.Auslenkung[s.aktuell];
    // The plane wave depends on one coordinate only: one value per row (horizontal
    // exciter) or per column (vertical), computed once.
    float werte[GITTERMAX];
    const bool vertikal = Horvert == 1;
    const int linie = (vertikal ? x1 : y1) + s.Daempfungsrand;
    // n is capped at GITTERINDEXMAX, so werte[k] stays inside its GITTERMAX entries.
    const int n = vertikal ? L : M;
    for (int k = 0; k <= n; ++k) {
        const float r = std::fabs(static_cast<float>(k - linie));
        werte[k] = idealeWelle(amplitude, frequenz, lambda, phasenverschiebung, t, r);
    }
    for (int i = 0; i <= L; ++i)
        for (int j = 0; j <= M; ++j) {
            const float w = vertikal ? werte[i] : werte[j];
            A[i][j] = erster ? w : A[i][j] + w;
        }
}

void TParallelErreger::KlassenteilSpeichern(TLoadSave& w) {
    w.NameSchreiben("Parallelerreger:");
    w.Zeilenende();
    erregerTeilSpeichern(w, *this);
    // No velocity keys: a parallel exciter does not move.
    w.IntWertSchreiben("phasenverschiebung", phasenverschiebung);
}

void TParallelErreger::KlassenteilLaden(TLoadSave& r) {
    erregerTeilLaden(r, *this);
    phasenverschiebung = r.IntWertLesen("phasenverschiebung", 0);
    pruefeLambda(lambda);
}

// ================================================================ TBlendeGitter

TBlendeGitter::TBlendeGitter(TSimulation* simulation) : TWannenObjekt(simulation) {
    Art = ArtBlendeGitter;
    // Mode 0: full resize with corner and edge handles.
    mausresponse = 0;
}

void TBlendeGitter::Zeichnen() {
    TSimulation& s = *Simulation;
    // Barriers are not drawn in exact mode, where the surface is only the sum of the exciters'
    // waves.
    if (TZeichenflaeche* f = Flaeche(); f && !s.exakt) {
        // Each elementary obstacle is shifted up and left by nearly half a cell so that its
        // rectangle covers the cells instead of starting at their centres.
        const int u = s.Zellbreite / 2 - 1;
        const int v = s.Zellhoehe / 2 - 1;
        for (const TElementarHindernis& h : Hindernisse) {
            f->Rechteck({s.PixelX(x1 + h.x1) - u, s.PixelY(y1 + h.y1) - v, s.PixelX(x1 + h.x2) - u,
                         s.PixelY(y1 + h.y2) - v},
                        {Farben::Grau, 2}, Farben::Weiss);
        }
        s.Pinselfarbe = Farben::Weiss;
    }
    TWannenObjekt::Zeichnen();
}

void TBlendeGitter::Aktualisieren() {
    MasseAusRechteck();
    SpalteBilden();
}

void TBlendeGitter::SpalteBilden() {
    const TSimulation& s = *Simulation;
    const bool vertikal = Horvert == 1;
    // While dragging, a barrier cannot be shortened below 8 cells along its length; across it
    // there is no minimum.
    minBreite = vertikal ? 0 : 8;
    minHoehe = vertikal ? 8 : 0;
    Hindernisse.clear();
    // A full-width barrier spans the whole tank: laenge counts xmax + 1 points inclusively.
    if (ganzebreitelaenge) {
        if (vertikal) {
            laenge = s.ymax + 1;
            y1 = 0;
            y2 = s.ymax;
        } else {
            laenge = s.xmax + 1;
            x1 = 0;
            x2 = s.xmax;
        }
    }
    int sb = spaltbreite;
    if (sb > laenge - 10) sb = laenge - 10; // the stored width stays
    // Bars at least one cell wide. Unlike the slit width, the raised distance is written back and
    // saved.
    if (spaltabstand < sb + 1) spaltabstand = sb + 1;
    const int w = spaltabstand - sb; // width of the bars between slits
    // A negative count (only from a damaged file) is treated as no slit; the guard n > 0
    // also keeps the loop finite for any stored values.
    int n = std::max(anzahlspalte, 0);
    // Slits are dropped until they fit the length, and the lower count is stored.
    while (n > 0 && sb * n + (n - 1) * w > laenge) {
        --n;
        anzahlspalte = n;
    }
    // An odd remainder goes to the last obstacle, which runs to laenge.
    const int e = (laenge - sb * n - (n - 1) * w) / 2;

    auto hinzu = [&](int von, int bis) {
        if (vertikal)
            Hindernisse.push_back({0, von, dicke, bis, Horvert});
        else
            Hindernisse.push_back({von, 0, bis, dicke, Horvert});
    };
    hinzu(0, e);
    int p = e;
    // With no slit, p stays at e and the two obstacles 0..e and e..laenge form a closed wall.
    if (n > 0) p += sb;
    for (int k = 1; k < n; ++k) {
        hinzu(p, p + w);
        p += w + sb;
    }
    hinzu(p, laenge);
}

void TBlendeGitter::KlassenteilSpeichern(TLoadSave& w) {
    w.NameSchreiben("BlendeGitter:");
    w.Zeilenende();
    w.IntWertSchreiben("anzahlspalte", anzahlspalte);
    w.IntWertSchreiben("spaltbreite", spaltbreite);
    w.IntWertSchreiben("spaltabstand", spaltabstand);
}

void TBlendeGitter::KlassenteilLaden(TLoadSave& r) {
    anzahlspalte = r.IntWertLesen("anzahlspalte", 1);
    spaltbreite = r.IntWertLesen("spaltbreite", 8);
    spaltabstand = r.IntWertLesen("spaltabstand", 4);
    const int grenze = TSimulation::KOORDINATENGRENZE;
    // Counts and widths must lie in 0..KOORDINATENGRENZE; SpalteBilden then shapes them to the
    // barrier.
    pruefeBereich("anzahlspalte", anzahlspalte, 0, grenze);
    pruefeBereich("spaltbreite", spaltbreite, 0, grenze);
    pruefeBereich("spaltabstand", spaltabstand, 0, grenze);
}

// ================================================================ TGeraderSchnitt

TGeraderSchnitt::TGeraderSchnitt(TSimulation* simulation) : TWannenObjekt(simulation) {
    Art = ArtGeraderSchnitt;
    mausresponse = 1;
}

void TGeraderSchnitt::Zeichnen() {
    if (TZeichenflaeche* f = Flaeche()) {
        TSimulation& s = *Simulation;
        // One square for each lattice point of the cut, a quarter cell wide but at least 2 px.
        const int u = std::max(2, s.Zellbreite / 4);
        const int v = std::max(2, s.Zellhoehe / 4);
        const TStift stift{Farben::Lila, 2};
        auto quadrat = [&](int gx, int gy) {
            const int px = s.PixelX(gx), py = s.PixelY(gy);
            f->Rechteck({px - u, py - v, px + u, py + v}, stift, Farben::Lila);
        };
        if (Horvert == 1)
            for (int y = y1; y <= y2; ++y)
                quadrat(x1, y);
        else
            for (int x = x1; x <= x2; ++x)
                quadrat(x, y1);
        s.Pinselfarbe = Farben::Lila;
    }
    TWannenObjekt::Zeichnen();
}

void TGeraderSchnitt::Aktualisieren() {
    // A cut changes nothing in the lattice; only its length and thickness follow the rectangle.
    MasseAusRechteck();
}

void TGeraderSchnitt::KlassenteilSpeichern(TLoadSave& w) {
    w.NameSchreiben("GeraderSchnitt:");
    w.Zeilenende();
    w.RealWertSchreiben("Hoehe", Hoehe);
    // The key includes the colon; KlassenteilLaden must use the same spelling.
    w.BoolWertSchreiben("Nulllinie:", Nulllinie);
}

void TGeraderSchnitt::KlassenteilLaden(TLoadSave& r) {
    Hoehe = r.RealWertLesen("Hoehe", 0.5f);
    Nulllinie = r.BoolWertLesen("Nulllinie:", false);
}

// ================================================================ TVerstaerkungszone

TVerstaerkungszone::TVerstaerkungszone(TSimulation* simulation) : TWannenObjekt(simulation) {
    Art = ArtVerstaerkungszone;
    mausresponse = 0;
}

void TVerstaerkungszone::Zeichnen() {
    if (TZeichenflaeche* f = Flaeche()) {
        const TSimulation& s = *Simulation;
        const int p = std::max(2, s.Zellbreite / 4);
        const int q = std::max(2, s.Zellhoehe / 4);
        // The frame lies half a pen width outside the outer lattice points, so its inner edge
        // passes through them.
        const int ps = runde(p / 2.0), qs = runde(q / 2.0);
        const int a = s.PixelX(x1), b = s.PixelX(x2), c = s.PixelY(y1), d = s.PixelY(y2);
        // The pen is p wide; the canvas takes one width for both directions.
        f->Rechteck({a - ps, c - qs, b + ps, d + qs}, {Farben::Gruen, p}, std::nullopt);
    }
    TWannenObjekt::Zeichnen();
}

void TVerstaerkungszone::Aktualisieren() {
    // Any change of a zone rebuilds the whole gain array.
    Simulation->VerstaerkungEintragen();
}

void TVerstaerkungszone::KlassenteilSpeichern(TLoadSave& w) {
    w.NameSchreiben("Verstaerkungszone:");
    w.Zeilenende();
    w.RealWertSchreiben("faktor", faktor);
}

void TVerstaerkungszone::KlassenteilLaden(TLoadSave& r) {
    faktor = r.RealWertLesen("faktor", 2.0f);
}

// ================================================================ TBeobachtungspunkt

TBeobachtungspunkt::TBeobachtungspunkt(TSimulation* simulation) : TWannenObjekt(simulation) {
    Art = ArtBeobachtungspunkt;
    // Mode 2: the point body square, like a point exciter.
    mausresponse = 2;
}

void TBeobachtungspunkt::Zeichnen() {
    if (TZeichenflaeche* f = Flaeche())
        kreisMitKreuz(*f, Simulation->PixelX(x1), Simulation->PixelY(y1), Farben::Hellgruen);
    TWannenObjekt::Zeichnen();
}

void TBeobachtungspunkt::KlassenteilSpeichern(TLoadSave& w) {
    w.NameSchreiben("Beobachtungspunkt:");
    w.Zeilenende();
    w.RealWertSchreiben("Hoehe", Hoehe);
    w.BoolWertSchreiben("Wellenverfolgen", Wellenverfolgen);
}

void TBeobachtungspunkt::KlassenteilLaden(TLoadSave& r) {
    Hoehe = r.RealWertLesen("Hoehe", 0.5f);
    // Missing keys fall back to height 0.5 and following the waves.
    Wellenverfolgen = r.BoolWertLesen("Wellenverfolgen", true);
}
