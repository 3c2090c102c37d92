// Binomial coefficients for sets of cards, and the colex index of a set of up to five cards:
// the sets of one size are numbered 0, 1, 2 ... with no gaps, so tables indexed by them
// need no hashing.
#pragma once

#include <array>
#include <cstdint>

namespace Strategy {

// choose[n][k] for n up to 53 (a deck with the joker) and k up to 5.
using BinomialTable = std::array<std::array<std::int64_t, 6>, 54>;

constexpr BinomialTable MakeBinomials()
{
    BinomialTable choose{};
    for (std::size_t n = 0; n <= 53; ++n) {
        choose[n][0] = 1;
        for (std::size_t k = 1; k <= 5; ++k)
            choose[n][k] = n == 0 ? 0 : choose[n - 1][k - 1] + choose[n - 1][k];
    }
    return choose;
}

inline constexpr BinomialTable Binomials = MakeBinomials();

constexpr std::int64_t Choose(int n, int k) { return Binomials[std::size_t(n)][std::size_t(k)]; }

// The colex index of the ascending cards sorted[0] < ... < sorted[count - 1].
constexpr std::int32_t SubsetIndex(const int* sorted, int count)
{
    std::int64_t index = 0;
    for (int i = 0; i < count; ++i)
        index += Choose(sorted[i], i + 1);
    return std::int32_t(index);
}

} // namespace Strategy
