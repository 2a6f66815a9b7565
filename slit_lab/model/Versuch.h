#pragma once
// The experiment: probability distributions over the screen's lateral bins, firing particles
// through the slits, recording hits per strip, and everything numeric behind the display of
// hits, evaluation and theory curve.
//
// Screen coordinates: lateral bin x (distributions defined for -196..196, arrays indexed
// x + 200) and vertical y (-180..179). The zoom only enters the distributions: the same 393
// bins always cover the visible part of the screen.

#include "model/Basis.h"

#include <array>
#include <random>
#include <vector>

class TLaboraufbau;

class TVersuch : public TBasis {
public:
    explicit TVersuch(TLaboraufbau& aufbau);

    static constexpr int Listenplaetze = 10001;      // records per strip, index 0 unused
    static constexpr int Voll_ab = 9000;             // a strip holding more is full
    static constexpr int Speed_Teilchen = 151;       // particles per tick in Speed mode
    static constexpr int Hoechster_Blitzradius = 60; // pixels of a photon flash disc

    uint8_t Streifen = 1; // strip of the last hit
    int32_t Schusszahl = 0;
    // Hits per strip 1..4; [0] is kept equal to Schusszahl, so this is the five-element count
    // array (index 0 = all strips) that Startindex and Endindex copy.
    std::array<int32_t, 5> Trefferzahl{};
    std::array<int32_t, 5> Startindex{};
    std::array<int32_t, 5> Endindex{};
    bool Speed = false;
    std::array<std::vector<TPunkt3>, 5> Trefferliste;  // [1..4], 10001 records each
    std::array<std::vector<TBildpunkt>, 5> Bildpunkte; // [1..4], parallel to Trefferliste
    bool Voll = false;
    std::array<int32_t, 401> Verteilung_A{}; // slit-1 particles, index x + 200
    std::array<int32_t, 401> Verteilung_B{}; // slit-2 particles
    std::array<int32_t, 401> Verteilung_I{}; // interfering particles
    float Gewicht_registriert = 1.0f;
    float Gewicht_interferenz = 0.0f;
    std::array<int32_t, 401> Histogramm{}; // hits per bin, index x + 200

    // Shown when the pattern is invisible at this zoom (mirror of the window's Panel_Zoom).
    bool Zoomhinweis = false;

    // Uniform random numbers; seeded from the clock at creation, reseed for tests.
    std::mt19937 Zufall;

    // --- catalogue and wavelength ---
    void Wellenlaenge_berechnen();
    void Teilchentyp_einstellen();
    // The whole sequence of a type change / energy change (as the source panel runs it).
    void Teilchentyp_setzen(int typ);
    void Energie_setzen(int32_t energie);

    // --- distributions ---
    void Verteilungen_berechnen(bool spalt1, bool spalt2, int32_t lichtwellenlaenge,
                                int32_t intensitaet, double wellenlaenge, int32_t spaltabstand,
                                int32_t spaltbreite);
    // The same with the current settings of aperture, lamp and source.
    void Verteilungen_berechnen();
    // Theory value of bin x (-200..200).
    int32_t Theoriewert(int x) const;

    // --- firing ---
    void Schuss();
    void Versuch_loeschen();
    void Alles_zuruecksetzen();
    void Speed_beginnen();
    void Speed_beenden();
    // The end of a Speed press without its sound and timer (the source stopped): Speed off, the
    // collected range closed, the button released and its hits drawn.
    void Speed_abschliessen();
    // Strip of a vertical position (0 for positions outside -180..180).
    static int Streifen_von(int y);

    // --- display numbers ---
    TProjektion Treffer_projizieren(const TPunkt3& p) const;
    void Projizieren_Liste(int art);
    // Records von..bis of strip k that Zeichnen_Liste(art) paints; false: strip not painted.
    bool Zeichenbereich(int art, int k, int& von, int& bis) const;
    void Trefferbild_loeschen();
    void Treffer_neu_zeichnen();
    void Speed_freigeben();
    void Theorie_zeichnen();
    void Vordergrund_zeichnen();
    // Components redrawn in front of the screen (codes of Tlabor::TBauteil); returns the count.
    int Vordergrundfolge(std::array<int, 4>& folge) const;

    // Colour of a dot painted over the layer pixel c (five darkening steps from light red);
    // photo dots turn every non-white background into the first step.
    static TFarbe Punktfarbe(const TFarbe& c);
    static TFarbe Fotopunktfarbe(const TFarbe& c);

    // Histogram bar of bin x (-196..196): from the picture point of (-300, x, -180) up to the
    // one of (-300, x, min(-180 + count, 190)); false when the two have the same picture y.
    bool Histogrammbalken(int x, TBildpunkt& unten, TBildpunkt& oben) const;

    // Theory as a line: move to Theorielinie[0], draw through [1..393] (layer coordinates).
    std::array<TBildpunkt, 394> Theorielinie{};
    // Theory as a shading: per bin x = -196..196 a line from unten to oben in colour (d, d, 255).
    struct TSchattenlinie {
        TBildpunkt unten, oben;
        TFarbe farbe;
    };
    std::array<TSchattenlinie, 393> Theorieschatten{};

private:
    // Records von..bis of strip k (1..4) that art 0 (all), 1 (the newest) or 2 (the Speed range)
    // covers, inside the list; false when there are none.
    bool Listenbereich(int art, int k, int& von, int& bis) const;
    void Interferenzmuster(int n, int32_t x0, double breite, double abstand, double wellenlaenge,
                           std::array<int32_t, 401>& v);
    void Schattenbaender(bool spalt1, bool spalt2, int32_t abstand, int32_t breite);
    // Lateral position in bins of the centre of slit 1 (slit 2 at the negative value).
    int32_t Spaltmitte(int32_t spaltabstand) const;
    // Verteilung_I for the open slits (nothing when neither is open).
    void Interferenz_berechnen(bool spalt1, bool spalt2, double wellenlaenge, int32_t spaltabstand,
                               int32_t spaltbreite);
    // Cumulative sums of a distribution over the proposal range -199..198, each bin's value
    // clamped to 0..400 (the chance that a uniform proposal with envelope 400 takes it), and the
    // chance that one of the 499 counted proposals of a registered particle is taken.
    struct TSummen {
        std::array<int64_t, 398> bis{};
        int64_t gesamt = 0;
        double treffer_499 = 0;
    };
    static void Summen_bilden(const std::array<int32_t, 401>& v, TSummen& s);
    // A bin drawn in proportion to the clamped values (s.gesamt > 0).
    int32_t Bin_ziehen(const TSummen& s);
    int32_t Landebin(bool registriert, bool spalt1);
    int32_t Interferenzbin();
    void Interferenz_neu_berechnen();
    int64_t Interferenzsumme() const;
    int32_t Zufallszahl(int32_t bis); // uniform 0..bis
    void Treffer_aufnehmen(int32_t x, int32_t y);
    void Treffer_blitzen(const TPunkt3& p);
    void Photon_blitzen(const TPunkt3& p);
    void Experiment_leeren();
    bool Streifen_ueberfuellt() const;

    TLaboraufbau& A;
    int32_t m_ = 0; // largest raw value of the current distribution computation
    // Sum of the positive entries of Verteilung_I over the sampled bins -199..198.
    int64_t i_summe_ = 0;
    // The sums of Verteilung_A, _B and _I, taken at the start of each tick.
    TSummen summen_a_, summen_b_, summen_i_;
};
