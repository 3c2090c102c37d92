// What each final hand category pays per unit staked, indexed by category (0 pays nothing).
#pragma once

#include <array>
#include <cstdint>

namespace Strategy {

constexpr int Categories = 10; // 0 no paying hand, 1 royal flush ... 9 jacks or better

struct PayTable {
    // Multipliers are kept at most this large so that exact comparisons of expected
    // payouts stay within 64 bits.
    static constexpr std::int64_t MaxMultiplier = 1'000'000;

    std::array<std::int64_t, Categories> multiplier{};

    // The game's own table, as its evaluator pays.
    static PayTable OfTheGame();
};

} // namespace Strategy
