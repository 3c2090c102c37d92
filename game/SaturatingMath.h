// Money arithmetic on the game's signed 32-bit amounts. Every result is clamped to the
// 32-bit range instead of wrapping (signed overflow would be undefined behaviour), so a
// long run of won doubles stops at 2147483647 and every amount can still be saved.
// Hand-written because std::add_sat and friends arrive only with C++26.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace SaturatingMath {

constexpr std::int32_t Clamp(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Each product and sum of two 32-bit values fits in 64 bits, so clamping afterwards is exact.
constexpr std::int32_t Add(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} + b); }
constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} - b); }
constexpr std::int32_t Multiply(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} * b); }

} // namespace SaturatingMath
