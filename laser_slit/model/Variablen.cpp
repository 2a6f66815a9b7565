/*
 * Builds every image buffer from the pictures of the one block speicher_ and sets the start
 * parameters. Pictures 0..24 become Ring, the next 50 become the five Vorrat rows of ten, and the
 * last five become the single pictures.
 */
#include "model/Variablen.h"

#include <utility>

namespace laser {

namespace {

// N pictures in the block, starting at picture number `erstes`.
template <std::size_t... K>
std::array<TBild, sizeof...(K)> Bilder(const TBildspeicher& s, std::size_t erstes,
                                       std::index_sequence<K...>) {
    // Array element K is picture erstes + K of the block.
    return {TBild(s.Bild(erstes + K))...};
}

template <std::size_t N> std::array<TBild, N> Bilder(const TBildspeicher& s, std::size_t erstes) {
    return Bilder(s, erstes, std::make_index_sequence<N>{});
}

template <std::size_t... Z>
std::array<std::array<TBild, TVariablen::VorratSpalten>, sizeof...(Z)>
Vorratsbilder(const TBildspeicher& s, std::size_t erstes, std::index_sequence<Z...>) {
    // Row Z starts at erstes + 10 Z; with erstes 25, rows cover 25..34 up to 65..74, leaving
    // 75..79 for the single pictures.
    return {Bilder<TVariablen::VorratSpalten>(s, erstes + Z * TVariablen::VorratSpalten)...};
}

} // namespace

// speicher_ is declared before these buffers, so it is constructed first.
TVariablen::TVariablen()
    : Ring(Bilder<RingGroesse>(speicher_, 0)),
      Vorrat(Vorratsbilder(speicher_, RingGroesse, std::make_index_sequence<VorratZeilen>{})),
      Summenbild(speicher_.Bild(Bilderzahl - 5)), Rauschbild(speicher_.Bild(Bilderzahl - 4)),
      Farbbild(speicher_.Bild(Bilderzahl - 3)), Kurvenbild(speicher_.Bild(Bilderzahl - 2)),
      Schirmbild(speicher_.Bild(Bilderzahl - 1)) {
    Startwerte();
}

void TVariablen::Startwerte() {
    Spaltabstand = 60;
    Spaltbreite = 8;
    Schirmabstand = 250;
    Wellenlaenge = 632;
    Laserfarbe = {255, 0, 0};
    PixelJeCm = 30;
    Stufe = 17;
    Verstaerkung = 1;
}

} // namespace laser
