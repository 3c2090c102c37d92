// Where the shuffle gets its randomness: a clock that gives the seed and a generator of
// uniform reals. Both come in from outside so that tests and tools can be deterministic.
#pragma once

#include <cstdint>
#include <random>
#include <span>

// A reading of the clock from which every shuffle re-seeds its generator.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t Now() = 0;
};

// The time of day in nanoseconds, so that two shuffles in the same millisecond differ.
class SystemClock final : public Clock {
public:
    std::uint64_t Now() override;
};

// A fake clock for tests and tools: it reads Start, Start + 1, Start + 2, ...
class TickingClock final : public Clock {
public:
    explicit TickingClock(std::uint64_t start) : next_(start) {}
    std::uint64_t Now() override { return next_++; }

private:
    std::uint64_t next_;
};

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
