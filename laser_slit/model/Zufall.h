#pragma once
// TZufall: the uniform pseudo-random generator of the photon statistics.
//
// The program re-seeds it from the clock at every level change; tests switch that off and seed
// it themselves so that every picture is reproducible.

#include <cstdint>
#include <random>

namespace laser {

class TZufall {
public:
    explicit TZufall(std::uint64_t startwert = 1) : motor_(startwert) {}

    void Saeen(std::uint64_t startwert) { motor_.seed(startwert); }
    // Seed from the system clock (high-resolution time mixed with a random device).
    void SaeenVonUhr();

    // Uniform integer in [0, n); n must be >= 1.
    int Ganzzahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(motor_); }
    // Uniform real in [0, 1).
    double Reell() { return std::uniform_real_distribution<double>(0.0, 1.0)(motor_); }

private:
    std::mt19937_64 motor_;
};

} // namespace laser
