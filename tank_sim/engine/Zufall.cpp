/*
 * Implements the standard random source with a Mersenne Twister, seeded from the clock or a fixed
 * seed, and draws uniform integers 0..k-1.
 */
#include "engine/Zufall.h"

#include <chrono>

TStandardZufall::TStandardZufall()
    : generator_(static_cast<std::uint32_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

TStandardZufall::TStandardZufall(std::uint32_t saat) : generator_(saat) {}

int TStandardZufall::Zufallszahl(int k) {
    // For k <= 0 the range 0..k-1 would be empty, so 0 is returned before any distribution is
    // built.
    if (k <= 0) return 0;
    std::uniform_int_distribution<int> verteilung(0, k - 1);
    return verteilung(generator_);
}
