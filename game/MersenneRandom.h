#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <span>

// The game's generator: the 64-bit Mersenne Twister (the standard's std::mt19937_64, number
// for number from the same seed). The real is built from its top 53 bits, which keeps it
// strictly below 1.0 (std::generate_canonical may round up to 1.0 on some library versions).
// It is written out here rather than taken from the standard library because the shuffle
// draws 20,000 numbers a hand: here a whole state's worth is made and tempered in loops the
// compiler vectorizes, where the standard engine tempers one number a call.
class MersenneRandom final : public RandomSource {
public:
    // Seeded as the standard engine is by default.
    MersenneRandom() { Seed(5489); }
    // Out of line, so that the generator's code lives in MersenneRandom.cpp alone.
    void Seed(std::uint64_t seed) override;
    double NextReal() override;
    void NextReals(std::span<double> reals) override;

    static constexpr double ToUnitReal(std::uint64_t bits)
    {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

    static constexpr int StateSize = 312;

private:
    // The next StateSize numbers' state.
    void Refill();

    std::array<std::uint64_t, StateSize> state_{};
    int next_ = StateSize; // the state's next number to temper
};
