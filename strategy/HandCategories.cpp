#include "HandCategories.h"

#include "CardIndex.h"
#include "HandEvaluator.h"

#include <algorithm>
#include <array>

namespace Strategy {

HandCategories::HandCategories() : plain_(KeyCount), flush_(KeyCount)
{
    const auto evaluate = [](const std::array<int, 5>& ranks, const std::array<int, 5>& suits) {
        HandCards hand{};
        for (int i = 0; i < HandSize; ++i)
            hand[i + 1] = CardCodeOf(ranks[std::size_t(i)] * 4 + suits[std::size_t(i)]);
        return std::uint8_t(HandEvaluator::Category(hand));
    };

    std::array<int, 5> r{};
    for (r[4] = 0; r[4] < 13; ++r[4])
        for (r[3] = 0; r[3] <= r[4]; ++r[3])
            for (r[2] = 0; r[2] <= r[3]; ++r[2])
                for (r[1] = 0; r[1] <= r[2]; ++r[1])
                    for (r[0] = 0; r[0] <= r[1]; ++r[0]) {
                        if (r[0] == r[4])
                            continue; // five of one rank: not a hand
                        // Each repeat of a rank takes the next suit; five different ranks
                        // are made a non-flush by moving the last card to another suit.
                        std::array<int, 5> suits{};
                        for (std::size_t i = 1; i < 5; ++i)
                            suits[i] = r[i] == r[i - 1] ? suits[i - 1] + 1 : 0;
                        const bool distinct = std::all_of(suits.begin(), suits.end(),
                                                          [](int s) { return s == 0; });
                        const int key = RankKey(r[0], r[1], r[2], r[3], r[4]);
                        if (distinct) {
                            flush_[std::size_t(key)] = evaluate(r, suits);
                            suits[4] = 1;
                        }
                        plain_[std::size_t(key)] = evaluate(r, suits);
                    }
}

int HandCategories::OfCards(const int* cards) const
{
    std::array<int, 5> sorted{};
    std::copy(cards, cards + HandSize, sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    return OfSortedCards(sorted.data());
}

int HandCategories::OfSortedCards(const int* sorted) const
{
    const int suit = SuitOf(sorted[0]);
    const bool flush = std::all_of(sorted, sorted + HandSize,
                                   [suit](int card) { return SuitOf(card) == suit; });
    return Of(RankKey(RankOf(sorted[0]), RankOf(sorted[1]), RankOf(sorted[2]),
                      RankOf(sorted[3]), RankOf(sorted[4])),
              flush);
}

} // namespace Strategy
