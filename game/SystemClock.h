#pragma once

#include "Clock.h"

// The time of day in nanoseconds, so that two shuffles in the same millisecond differ.
class SystemClock final : public Clock {
public:
    std::uint64_t Now() override;
};
