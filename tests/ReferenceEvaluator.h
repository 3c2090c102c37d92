// A second, independent way to classify a poker hand, to check the game's evaluator
// against: rank-count patterns and bit masks instead of sorting and tallies.
#pragma once

#include <algorithm>
#include <array>
#include <functional>

namespace ReferenceEvaluator {

// Number of hands of each category among all 2,598,960 five-card hands.
constexpr std::array<long long, 10> AllHandsPerCategory{
    2062860, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};

// Codes 1..52, suits in blocks of thirteen, ace to king. Categories as the pay table.
inline int Category(const std::array<int, 5>& codes)
{
    std::array<int, 13> counts{};
    unsigned rankMask = 0;
    bool flush = true;
    for (const int code : codes) {
        const int rank = (code - 1) % 13; // 0 = ace
        ++counts[static_cast<unsigned>(rank)];
        rankMask |= 1u << rank;
        flush = flush && (code - 1) / 13 == (codes[0] - 1) / 13;
    }
    const unsigned broadway = 1u | (0xFu << 9); // ace, ten, jack, queen, king
    bool straight = false;
    for (int low = 0; low <= 8; ++low)
        straight = straight || rankMask == (0x1Fu << low);
    const bool aceHigh = rankMask == broadway;
    straight = straight || aceHigh;

    std::array<int, 13> sorted = counts;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const bool highPair = counts[0] == 2 || counts[10] == 2 || counts[11] == 2 || counts[12] == 2;

    if (straight && flush)
        return aceHigh ? 1 : 2;
    if (sorted[0] == 4) return 3;
    if (sorted[0] == 3 && sorted[1] == 2) return 4;
    if (flush) return 5;
    if (straight) return 6;
    if (sorted[0] == 3) return 7;
    if (sorted[0] == 2 && sorted[1] == 2) return 8;
    if (sorted[0] == 2 && highPair) return 9;
    return 0;
}

// Calls visit(hand) for every five-card hand of a deck of `deckCards` codes, ascending.
template <typename Visit>
void ForEachHand(Visit visit, int deckCards = 52)
{
    std::array<int, 5> hand{};
    for (hand[0] = 1; hand[0] <= deckCards - 4; ++hand[0])
        for (hand[1] = hand[0] + 1; hand[1] <= deckCards - 3; ++hand[1])
            for (hand[2] = hand[1] + 1; hand[2] <= deckCards - 2; ++hand[2])
                for (hand[3] = hand[2] + 1; hand[3] <= deckCards - 1; ++hand[3])
                    for (hand[4] = hand[3] + 1; hand[4] <= deckCards; ++hand[4])
                        visit(hand);
}

} // namespace ReferenceEvaluator
