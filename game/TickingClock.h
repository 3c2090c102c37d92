#pragma once

#include "Clock.h"

// A fake clock for tests and tools: it reads Start, Start + 1, Start + 2, ...
class TickingClock final : public Clock {
public:
    explicit TickingClock(std::uint64_t start) : next_(start) {}
    std::uint64_t Now() override { return next_++; }

private:
    std::uint64_t next_;
};
