/*
 * Seeds the engine from the high-resolution clock, with a random-device draw mixed in.
 */
#include "model/Zufall.h"

#include <chrono>

namespace laser {

void TZufall::SaeenVonUhr() {
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device geraet;
    // The device's 32 bits go into the upper half, where the clock count changes least.
    motor_.seed(std::uint64_t(jetzt) ^ (std::uint64_t(geraet()) << 32));
}

} // namespace laser
