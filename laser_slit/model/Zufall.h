#pragma once
// TZufall: the uniform pseudo-random generator of the photon statistics.
//
// The program re-seeds it from the clock at every level change; tests switch that off and seed
// it themselves so that every picture is reproducible. Level 11 draws 20800 hits per tick, two
// integers each, so a hit takes both from one 64-bit draw of the engine (the upper half for the
// column, the lower half for the row), scaled by Lemire's multiply-and-reject method: exactly
// uniform without a division in the common case.

#include <cstdint>
#include <random>

namespace laser {

class TZufall {
public:
    explicit TZufall(std::uint64_t startwert = 1) : motor_(startwert) {}

    void Saeen(std::uint64_t startwert) { motor_.seed(startwert); }
    // Seed from the system clock (high-resolution time mixed with a random device).
    void SaeenVonUhr();

    // Uniform integer in [0, n); n >= 1 (smaller n give 0).
    int Ganzzahl(int n) {
        if (n <= 1) return 0;
        int ergebnis = 0;
        while (!Skalieren(std::uint32_t(motor_() >> 32), std::uint32_t(n), ergebnis)) {
        }
        return ergebnis;
    }

    // Two independent uniform integers a in [0, na) and b in [0, nb) from one draw.
    void Ganzzahlpaar(int na, int nb, int& a, int& b) {
        const std::uint64_t r = motor_();
        if (na <= 1)
            a = 0;
        else if (!Skalieren(std::uint32_t(r >> 32), std::uint32_t(na), a))
            a = Ganzzahl(na);
        if (nb <= 1)
            b = 0;
        else if (!Skalieren(std::uint32_t(r), std::uint32_t(nb), b))
            b = Ganzzahl(nb);
    }

    // Uniform real in [0, 1) with 53 random bits.
    double Reell() { return double(motor_() >> 11) * 0x1.0p-53; }

private:
    // x * n / 2^32 for 32 random bits x; rejects the few x that would favour some results.
    static bool Skalieren(std::uint32_t x, std::uint32_t n, int& ergebnis) {
        const std::uint64_t m = std::uint64_t(x) * n;
        const std::uint32_t rest = std::uint32_t(m);
        if (rest < n && rest < (0u - n) % n) return false;
        ergebnis = int(m >> 32);
        return true;
    }

    std::mt19937_64 motor_;
};

} // namespace laser
