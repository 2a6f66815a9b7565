/*
 * Collects the hits of many ticks into per-pixel counters and turns them into a picture. Eintragen
 * stamps each hit's spot into anzahl_ and tracks the highest count; the spot's pixel offsets come
 * from FormBereitstellen, which draws the spot once on a probe picture. Zeichnen maps counts to
 * pixel values through a table it rebuilds on every call. Zuruecksetzen clears the counts but
 * keeps the cached spot shape.
 */
#include "model/Langzeitbelichtung.h"

#include <algorithm>

namespace laser {

TLangzeitbelichtung::TLangzeitbelichtung() : anzahl_(std::size_t(TBild::Pixelzahl), 0) {}

void TLangzeitbelichtung::Zuruecksetzen() {
    std::fill(anzahl_.begin(), anzahl_.end(), 0u);
    photonen_ = 0;
    hoechstzahl_ = 0;
}

void TLangzeitbelichtung::FormBereitstellen(int fleckform) {
    // The offsets are reused while the form stays the same. A form that draws nothing leaves the
    // list empty, so it is drawn again on the next call.
    if (fleckform == form_ && !fleck_.empty()) return;
    form_ = fleckform;
    fleck_.clear();
    // The spot drawn once the way the model draws it, around an anchor far from the edges.
    constexpr int Anker = 20;
    TBild probe;
    const TFarbe weiss{255, 255, 255};
    if (fleckform == 1) {
        probe.SetzePixel(Anker, Anker, weiss);
    } else if (fleckform == 2) {
        probe.Rechteck(Anker, Anker, Anker + 2, Anker + 2, weiss);
    } else if (fleckform >= 5 && fleckform <= 15 && fleckform % 2 == 1) {
        const int r = (fleckform - 1) / 2;
        probe.Ellipse(Anker - r, Anker - r, Anker + r, Anker + r, weiss);
    }
    for (int y = 0; y < 2 * Anker; ++y)
        for (int x = 0; x < 2 * Anker; ++x)
            if (probe.Pixel(x, y) != Schwarz) fleck_.push_back({x - Anker, y - Anker});
}

void TLangzeitbelichtung::Eintragen(const std::vector<TTrefferort>& treffer, int fleckform) {
    if (treffer.empty()) return;
    FormBereitstellen(fleckform);
    for (const TTrefferort& t : treffer) {
        // A photon is counted even when every pixel of its spot lies off the screen.
        ++photonen_;
        for (const TTrefferort& d : fleck_) {
            const int x = t.x + d.x;
            const int y = t.y + d.y;
            if (x < 0 || x >= SchirmBreite || y < 0 || y >= SchirmHoehe) continue;
            std::uint32_t& n = anzahl_[std::size_t(y) * SchirmBreite + std::size_t(x)];
            // Counts stop at UINT32_MAX rather than wrapping back to 0.
            if (n < UINT32_MAX) ++n;
            hoechstzahl_ = std::max(hoechstzahl_, n);
        }
    }
}

std::uint32_t TLangzeitbelichtung::Anzahl(int x, int y) const {
    if (x < 0 || x >= SchirmBreite || y < 0 || y >= SchirmHoehe) return 0;
    return anzahl_[std::size_t(y) * SchirmBreite + std::size_t(x)];
}

double TLangzeitbelichtung::Helligkeit(std::uint32_t n, std::uint32_t hoechstzahl) {
    if (n == 0 || hoechstzahl == 0) return 0.0;
    // For example, n = 3 with a highest count of 12 gives 0.35 + 0.65 * 0.25 = 0.5125.
    const double anteil = std::min(1.0, double(n) / double(hoechstzahl));
    return Grundhelligkeit + (1.0 - Grundhelligkeit) * anteil;
}

void TLangzeitbelichtung::Zeichnen(TBild& bild, TFarbe farbe) {
    // One pixel value per count, so that the picture costs one table look-up per pixel. Beyond
    // Tabellengroesse counts share the entries of neighbouring counts (the colour components
    // have only 256 steps anyway).
    constexpr std::uint32_t Tabellengroesse = 4096;
    // The table has at most 4097 entries; entry 0 is black, since f is 0 there.
    const std::uint32_t stufen = std::min(hoechstzahl_, Tabellengroesse);
    stufen_.resize(std::size_t(stufen) + 1);
    for (std::uint32_t k = 0; k <= stufen; ++k) {
        const double anteil = stufen == 0 ? 0.0 : double(k) / double(stufen);
        const double f = k == 0 ? 0.0 : Grundhelligkeit + (1.0 - Grundhelligkeit) * anteil;
        stufen_[k] = TBild::Pixelwert(TLaserModell::SkaliereFarbe(farbe, f));
    }
    std::uint32_t* p = bild.Daten();
    // Up to 4096 the count itself is the table index.
    if (stufen == hoechstzahl_) {
        for (std::size_t k = 0; k < anzahl_.size(); ++k)
            p[k] = stufen_[anzahl_[k]];
        return;
    }
    for (std::size_t k = 0; k < anzahl_.size(); ++k) {
        // The product is taken in 64 bits because a count near 2^32 times 4096 would overflow 32
        // bits. With a highest count of 10000, n = 5000 maps to entry 2048, and n = 1 maps to 0,
        // which is raised to 1.
        const std::uint64_t n = anzahl_[k];
        // A hit pixel never falls back to black.
        const std::uint64_t stufe =
            n == 0 ? 0 : std::max<std::uint64_t>(1, n * stufen / hoechstzahl_);
        p[k] = stufen_[std::size_t(stufe)];
    }
}

} // namespace laser
