#pragma once
// A set of course items (TAufgabe, 0..55) as one 56-bit word: the assistant's pending, watched
// and optional sets and the permission masks. Numbers outside 0..55 are never members; adding
// one changes nothing, so a stray item from a file or a panel cannot reach other bits.

#include "model/Kursschnittstelle.h"

#include <cstdint>
#include <initializer_list>

class TAufgabenmenge {
public:
    static constexpr int Groesse = 56;

    constexpr TAufgabenmenge() = default;
    constexpr TAufgabenmenge(std::initializer_list<int> items) {
        for (int k : items)
            Hinzufuegen(k);
    }
    // All items a..b (inclusive).
    static constexpr TAufgabenmenge Bereich(int a, int b) {
        TAufgabenmenge m;
        for (int k = a; k <= b; ++k)
            m.Hinzufuegen(k);
        return m;
    }

    static constexpr bool Gueltig(int k) { return k >= 0 && k < Groesse; }
    constexpr bool Enthaelt(int k) const { return Gueltig(k) && (bits_ >> k & 1u); }
    constexpr void Hinzufuegen(int k) {
        if (Gueltig(k)) bits_ |= uint64_t(1) << k;
    }
    constexpr void Entfernen(int k) {
        if (Gueltig(k)) bits_ &= ~(uint64_t(1) << k);
    }
    constexpr bool Leer() const { return bits_ == 0; }
    constexpr void Leeren() { bits_ = 0; }
    constexpr bool Trifft(TAufgabenmenge m) const { return (bits_ & m.bits_) != 0; }
    constexpr uint64_t Bits() const { return bits_; }

    // Set difference and union.
    constexpr TAufgabenmenge operator-(TAufgabenmenge m) const { return Aus(bits_ & ~m.bits_); }
    constexpr TAufgabenmenge operator+(TAufgabenmenge m) const { return Aus(bits_ | m.bits_); }
    constexpr bool operator==(const TAufgabenmenge&) const = default;

private:
    static constexpr uint64_t Maske = (uint64_t(1) << Groesse) - 1;
    static constexpr TAufgabenmenge Aus(uint64_t b) {
        TAufgabenmenge m;
        m.bits_ = b & Maske;
        return m;
    }
    uint64_t bits_ = 0;
};
