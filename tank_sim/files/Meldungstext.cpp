/*
 * Builds the German message by filling the places %1 to %9 of a pattern with the recursively built
 * texts of its values. A bare value, whose pattern is null, gives its stored string as it stands.
 */
#include "files/Meldungstext.h"

#include <cstddef>
#include <utility>

TMeldungstext::TMeldungstext(const char* muster, std::vector<TMeldungstext> werte)
    : muster_(muster), werte_(std::move(werte)) {}

TMeldungstext TMeldungstext::Wert(std::string wert) {
    TMeldungstext m;
    m.wert_ = std::move(wert);
    return m;
}

std::string TMeldungstext::text() const {
    if (muster_ == nullptr) return wert_;
    const std::string muster(muster_);
    std::string ergebnis;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' &&
            muster[i + 1] <= '9') {
            // Example: "%2" gives stelle 1, the second value. "%1" with no values falls through,
            // and both characters are copied unchanged.
            const auto stelle = static_cast<std::size_t>(muster[i + 1] - '1');
            if (stelle < werte_.size()) {
                ergebnis += werte_[stelle].text();
                ++i;
                continue;
            }
        }
        ergebnis.push_back(muster[i]);
    }
    return ergebnis;
}
