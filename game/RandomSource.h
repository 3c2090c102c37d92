#pragma once

#include <cstdint>
#include <span>

// A seedable source of uniform reals in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    // Always strictly below 1.0.
    virtual double NextReal() = 0;
    // The next reals.size() reals, the same as that many NextReal() calls. The shuffle
    // draws in batches, so that a generator can make them in one go.
    virtual void NextReals(std::span<double> reals)
    {
        for (double& real : reals)
            real = NextReal();
    }
};
