// What each final hand pays per unit staked, indexed by its category: 1 royal flush ..
// 9 jacks or better, as the table's pay rows count them; 0, a hand that pays nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct PayTable {
    static constexpr int Categories = 10;
    // Multipliers are kept at most this large so that exact comparisons of expected
    // payouts stay within 64 bits, and a payout at any 32-bit stake within 64 bits too.
    static constexpr std::int64_t MaxMultiplier = 1'000'000;

    std::array<std::int64_t, Categories> multiplier{};

    // The game's own: 500, 200, 100, 50, 20, 10, 5, 3 and 2 to 1.
    static PayTable Classic();

    // A pay row's text: the hand's name and what it pays, "Royal flush - 500 : 1".
    std::string Caption(int category) const;

    friend bool operator==(const PayTable&, const PayTable&) = default;
};
