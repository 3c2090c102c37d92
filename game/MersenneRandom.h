#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>
#include <span>

// The game's generator: 64-bit Mersenne Twister. The real is built from its top 53 bits,
// which keeps it strictly below 1.0 (std::generate_canonical may round up to 1.0 on some
// library versions).
class MersenneRandom final : public RandomSource {
public:
    // Out of line, so that the generator's code lives in MersenneRandom.cpp alone.
    void Seed(std::uint64_t seed) override;
    double NextReal() override;
    void NextReals(std::span<double> reals) override;

    static constexpr double ToUnitReal(std::uint64_t bits)
    {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};
