/*
 * Returns the system clock's time since its epoch as one unsigned count of nanoseconds.
 */
#include "SystemClock.h"

#include <chrono>

std::uint64_t SystemClock::Now()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}
