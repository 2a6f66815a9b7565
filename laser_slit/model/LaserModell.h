#pragma once
// TLaserModell: the optics model and photon statistics of the laser double slit.
//
// Fraunhofer pattern of a double slit of slit distance d and finite slit width b on a screen at
// distance L, for light of wavelength lambda, at screen position x:
//
//     u = pi x / (lambda L),    I(x) = [cos(u d) * sin(u b) / (u b)]^2,    I(0) = 1.
//
// The normalised distribution is turned into a table of column indices from which single photon
// hits are drawn in constant time. For each of the 17 levels (Konstanten.h) and amplification
// position 1..6 the model produces the screen picture tick by tick (Takt, every 100 ms): single
// spots living Ringlaenge ticks, dimmed hits, a speckled or a smooth pattern.
//
// Everything runs on the user-interface thread. Takt allocates nothing; BerechneVerteilung (the
// sampling table), BereiteVor and StufeEinrichten may grow their tables.

#include "model/Anzeigetexte.h"
#include "model/Fortschrittsanzeige.h"
#include "model/Variablen.h"
#include "model/Zufall.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace laser {

// Where one photon landed: pixel column x (0..800) and row y (0..229); at Typ 1 the anchor of
// its spot as ZeichnePhotonen places it.
struct TTrefferort {
    int x = 0;
    int y = 0;
};

class TLaserModell : public TVariablen {
public:
    TLaserModell();

    // Recompute Verteilung, Norm, Trefferliste / Listenlaenge and Kurvenbild from the parameters.
    // Parameters outside the dialog's ranges (d 30..80 um, b 2..10 um, L 200..1000 cm,
    // 25..75 px/cm; lambda 300..800 nm) are first pulled into them.
    void BerechneVerteilung();

    // Row of the distribution curve in column i (-400..400): 229 - trunc(230 I(i)). The main
    // maximum (230) lies at row -1, just above the top edge, so the curve always fills the
    // height of the screen. Kurvenbild and the thicker curve of the printout follow it.
    int Kurvenzeile(int i) const {
        return SchirmHoehe - 1 - static_cast<int>(VerteilungBei(i) * SchirmHoehe / Norm);
    }

    // Each colour component c becomes trunc(c * f), f in 0..1.
    static TFarbe SkaliereFarbe(TFarbe farbe, double f);

    // Farbbild: every column i in Laserfarbe scaled by min(1, 1.15 f I(i)).
    void ZeichneFarbbild(double f);
    // Rauschbild: Farbbild with pixels darkened at random, more often where light is rare
    // (level Typ 3, current Stufe and Verstaerkung).
    void ZeichneRauschbild();
    // One batch of ProSchub spots of shape Fleckform in Fleckfarbe (Typ 1).
    void ZeichnePhotonen(TBild& puffer);
    // ProSchub dimmed hit pixels (Typ 2, current Stufe and Verstaerkung).
    void ZeichneGedimmt(TBild& puffer);

    // Configure ring, pictures and timer for the current Stufe and Verstaerkung. Returns the
    // timer interval in ms, or nothing where the timer keeps its interval (Typ 1-3 at position 1,
    // where nothing changes). Re-seeds the generator from the clock when ZufallVonUhr is set.
    std::optional<int> StufeEinrichten();

    // Advance Schirmbild by one tick.
    void Takt();

    // The photons of the last Takt in the order they were drawn: empty after a tick without a
    // batch, at Typ 3-5, whose pictures are not made of single hits, and at amplification
    // position 1 of Typ 1-3 unless UnverstaerkteTreffer is set. Only reading them changes
    // nothing in the pictures or the random sequence.
    const std::vector<TTrefferort>& TaktTreffer() const { return taktTreffer_; }
    // Shape code of the spots of these hits: at Typ 1 Fleckform, at position 1 (where no spot is
    // drawn) the spot of position 2; a single pixel (1) otherwise.
    int TrefferFleckform() const;

    // The photons of a single-hit level (Typ 1 and 2) reach the screen whatever the
    // amplification: the amplifier only makes them visible to the eye. With this flag set, Takt
    // also draws them at position 1, as many and as often as at the other positions, and reports
    // them in TaktTreffer (for the long exposure and the hit count), while the screen stays
    // dark and no picture changes. Off, position 1 draws nothing and costs nothing.
    bool UnverstaerkteTreffer = false;

    // OR Kurvenbild into Schirmbild (the "Verteilung einblenden" overlay of one tick).
    void KurveEinblenden();

    // Precompute the 5 x 10 frames of level 11 (Vorrat), reporting to Fortschritt if set.
    void BereiteVor();

    // Level up / down by one; `beibehalten` is the state of "Verstaerkung beibehalten".
    // Callers keep Stufe within 1..17 (the buttons are disabled at the ends); out-of-range calls
    // are ignored.
    void StufeErhoehen(bool beibehalten);
    void StufeVerringern(bool beibehalten);

    // The three power texts of the current level and wavelength, with Dezimaltrenner.
    TAnzeigetext TextTeilchen() const; // "... Teilchen pro Sekunde"
    TAnzeigetext TextWatt() const;     // "... Watt" or the level's text
    TAnzeigetext TextEnergie() const;  // "... eV pro Sekunde"

    // The record of the current level.
    const TIntDef& Eintrag() const;

    // The generator; tests seed it and clear ZufallVonUhr so that StufeEinrichten keeps the seed.
    TZufall Zufall;
    bool ZufallVonUhr = true;

    // Progress hooks of BereiteVor (wait cursor and progress window); may be null.
    TFortschrittsanzeige* Fortschritt = nullptr;

private:
    // The pixels one draw call wrote into a buffer, with their values. Every pixel of one call
    // has the colour of its column (dimmed hits) or the one spot colour, so the OR of these
    // entries over the ring equals the OR of the whole buffers, at a fraction of the cost:
    // level 11 writes 20800 of the 184230 pixels per frame.
    struct TTreffer {
        std::uint32_t stelle; // offset y * 801 + x
        std::uint32_t wert;
    };
    using TProtokoll = std::vector<TTreffer>;

    void ZeichneKurvenbild();
    // Entries of Trefferliste that may be read: Listenlaenge, but never beyond the list.
    int LesbareListenlaenge() const;
    // One hit from the first `laenge` entries of Trefferliste: pixel column x and row y. False
    // when a hand-made list names a column outside the screen; the draw is used up all the same.
    bool Treffer(int laenge, int& x, int& y);
    // `orte`, where given, receives every hit drawn.
    void ZeichnePhotonenIn(TBild& puffer, TProtokoll* protokoll,
                           std::vector<TTrefferort>* orte = nullptr);
    void ZeichneGedimmtIn(TBild& puffer, TProtokoll* protokoll,
                          std::vector<TTrefferort>* orte = nullptr);
    // The level's photons at position 1 into taktTreffer_ (UnverstaerkteTreffer).
    void UnverstaerktZiehen(const TIntDef& e);
    void RingZusammenfassen();
    void SummeNeuAufbauen();
    void Eintragen(const TProtokoll& protokoll);
    // Clears the protocol's pixels in `puffer` and takes them out of the counts.
    void Austragen(const TProtokoll& protokoll, TBild& puffer);

    // Offsets of the non-black pixels of Kurvenbild, so that the overlay of each tick touches
    // only the curve instead of the whole picture.
    std::vector<int> kurvenpixel_;
    // Pixel value per column for one call of ZeichneGedimmt (the brightness depends only on i).
    std::array<std::uint32_t, SchirmBreite> spaltenwert_{};
    // Protocols of Ring and Vorrat. The buffers are written only by this class, always with a
    // protocol, so each protocol names every lit pixel of its buffer; a buffer never drawn into
    // is black and its protocol empty.
    std::array<TProtokoll, RingGroesse> ringProtokoll_;
    std::array<std::array<TProtokoll, VorratSpalten>, VorratZeilen> vorratProtokoll_;
    // Summenbild kept up to date tick by tick: anzahl_[p] counts the protocol entries of the
    // ring at pixel p. As long as all entries of a pixel have the same value (summeEinfach_),
    // Summenbild[p] is that value while the count is above 0 and black after, so a tick only
    // touches the pixels of the renewed buffer. Otherwise the ring is ORed anew from the protocols
    // every tick until the next StufeEinrichten.
    std::vector<std::uint8_t> anzahl_;
    // Trefferliste as pixel columns 0..800 in 16 bits: half the cache footprint in the hot loop.
    std::vector<std::uint16_t> trefferspalten_;
    bool summeEinfach_ = false;
    // The hits of the last tick; room for ProSchub of them is made in StufeEinrichten.
    std::vector<TTrefferort> taktTreffer_;
    // Ticks since the last batch drawn at position 1 (Typ 1), like Taktzaehler for the ring.
    int unverstaerktZaehler_ = 0;
};

} // namespace laser
