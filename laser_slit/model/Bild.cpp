/*
 * Sets up and draws the screen pictures. TBildspeicher takes one large aligned block, and a TBild
 * is a view into it, found by picture number. A TBild built without a block keeps its pixels in
 * its own vector. Every drawing method works through daten_ and clips to the 801 x 230 area,
 * except the unchecked Wert. Kopieren and Oder act on whole pictures, word by word.
 */
#include "model/Bild.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace laser {

namespace {
constexpr std::size_t GrosseSeite = std::size_t(2) << 20; // 2 MB
}

TBildspeicher::TBildspeicher(std::size_t bilder) : anzahl_(bilder) {
    std::size_t bytes = bilder * std::size_t(TBild::Pixelzahl) * sizeof(std::uint32_t);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up to
    // whole 2 MB blocks. For example, 80 pictures of 801 * 230 * 4 = 736920 bytes make 58953600
    // bytes, which rounds up to 29 blocks, or 60817408 bytes.
    bytes = (bytes + GrosseSeite - 1) / GrosseSeite * GrosseSeite;
    // Zero pictures would ask for zero bytes; one block keeps the request non-empty.
    if (bytes == 0) bytes = GrosseSeite;
    void* p = std::aligned_alloc(GrosseSeite, bytes);
    if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes, MADV_HUGEPAGE); // a hint; without large pages the block still works
#endif
    // From here TFreigabe releases the block with std::free, the partner of aligned_alloc.
    block_.reset(static_cast<std::uint32_t*>(p));
}

void TBildspeicher::TFreigabe::operator()(std::uint32_t* p) const {
    std::free(p);
}

std::uint32_t* TBildspeicher::Bild(std::size_t nummer) const {
    // Picture nummer begins Pixelzahl words after picture nummer - 1; callers keep nummer below
    // Anzahl().
    return block_.get() + nummer * std::size_t(TBild::Pixelzahl);
}

// daten_ points into eigen_; a move keeps the vector's buffer, so daten_ stays valid in the
// moved-to picture.
TBild::TBild() : eigen_(std::size_t(Pixelzahl), Pixelwert(laser::Schwarz)), daten_(eigen_.data()) {}

TBild::TBild(std::uint32_t* speicher) : daten_(speicher) {
    Schwarz();
}

bool operator==(const TBild& a, const TBild& b) {
    return std::memcmp(a.daten_, b.daten_, std::size_t(TBild::Pixelzahl) * 4) == 0;
}

void TBild::Fuellen(TFarbe f) {
    std::fill(daten_, daten_ + Pixelzahl, Pixelwert(f));
}

TFarbe TBild::Pixel(int x, int y) const {
    if (x < 0 || x >= Breite || y < 0 || y >= Hoehe) return laser::Schwarz;
    return FarbeVon(Wert(x, y));
}

void TBild::SetzePixel(int x, int y, TFarbe f) {
    if (x < 0 || x >= Breite || y < 0 || y >= Hoehe) return;
    Wert(x, y) = Pixelwert(f);
}

void TBild::Rechteck(int x1, int y1, int x2, int y2, TFarbe f) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Breite);
    y2 = std::min(y2, Hoehe);
    const std::uint32_t w = Pixelwert(f);
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            Wert(x, y) = w;
}

void TBild::Ellipse(int x1, int y1, int x2, int y2, TFarbe f) {
    if (x2 <= x1 || y2 <= y1) return;
    // Centre and half axes of the box in continuous coordinates (pixel x covers [x, x + 1)),
    // doubled to stay in integers: a pixel is inside when
    // ((2x + 1 - (x1 + x2)) / (x2 - x1))^2 + ((2y + 1 - (y1 + y2)) / (y2 - y1))^2 <= 1.
    const long long ax = x2 - x1;
    const long long ay = y2 - y1;
    const std::uint32_t w = Pixelwert(f);
    // Only the loop bounds are clipped; dx and dy still use the whole box, so the visible part
    // keeps the shape of the full ellipse.
    for (int y = std::max(y1, 0); y < std::min(y2, Hoehe); ++y) {
        const long long dy = 2LL * y + 1 - (y1 + y2);
        for (int x = std::max(x1, 0); x < std::min(x2, Breite); ++x) {
            const long long dx = 2LL * x + 1 - (x1 + x2);
            // For the box 18..22 (r = 2), ax = ay = 4 and the limit is 256. Pixel (21, 20) has dx
            // = 3 and dy = 1, giving 144 + 16 = 160, so it is set. Corner (21, 21) has dx = dy =
            // 3, giving 288, so it stays.
            if (dx * dx * ay * ay + dy * dy * ax * ax <= ax * ax * ay * ay) Wert(x, y) = w;
        }
    }
}

void TBild::Kopieren(const TBild& quelle) {
    // memcpy must not copy a block onto itself.
    if (&quelle == this) return;
    std::memcpy(daten_, quelle.daten_, std::size_t(Pixelzahl) * sizeof(std::uint32_t));
}

void TBild::Oder(const TBild& quelle) {
    // OR with itself would alias the two __restrict pointers.
    if (&quelle == this) return; // p | p = p
    std::uint32_t* __restrict z = daten_;
    const std::uint32_t* __restrict q = quelle.daten_;
    for (std::size_t k = 0; k < std::size_t(Pixelzahl); ++k)
        z[k] |= q[k];
}

} // namespace laser
