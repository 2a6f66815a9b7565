#pragma once
// The pseudo-random generator of the ripple tank (rain drops). Injectable so that tests
// can fix the sequence; the program seeds the standard one from the clock.

#include <cstdint>
#include <random>

class TZufall {
public:
    virtual ~TZufall() = default;
    // Uniform integer 0..k-1; 0 when k <= 0.
    virtual int Zufallszahl(int k) = 0;
};

class TStandardZufall : public TZufall {
public:
    TStandardZufall();                            // seeded from the clock
    explicit TStandardZufall(std::uint32_t saat); // fixed seed (tests, reproducible runs)
    int Zufallszahl(int k) override;

private:
    std::mt19937 generator_;
};
