#pragma once

#include <cstdint>

// A reading of the clock from which every shuffle re-seeds its generator.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t Now() = 0;
};
