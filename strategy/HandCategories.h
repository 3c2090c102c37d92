// The game evaluator's category of any five cards, looked up by their ranks in ascending
// order and whether their natural cards (those not wild) share a suit. The table is filled
// by the game's own evaluator, once per rank pattern, so the strategy code scores hands
// exactly as the game does.
#pragma once

#include "Binomial.h"
#include "game/CardCode.h"
#include "game/PayTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Strategy {

class HandCategories {
public:
    explicit HandCategories(const PayTable& rules = PayTable::Classic());

    // Ranks 0..12 in ascending order (13, the joker), as a key: r1 <= ... <= r5 become the
    // distinct numbers r1 < r2 + 1 < ... < r5 + 4, numbered as a set (see Binomial.h), so
    // the 6,188 keys (8,568 with the joker) fill a small table. Each rank adds its own
    // term, so loops over sorted cards can build the key a card at a time.
    static constexpr int KeyCount = 8568; // 18 choose 5
    static constexpr int RankTerm(int rank, int place) // place 0..4 in ascending order
    {
        return int(Choose(rank + place, place + 1));
    }
    static constexpr int RankKey(int r1, int r2, int r3, int r4, int r5)
    {
        return RankTerm(r1, 0) + RankTerm(r2, 1) + RankTerm(r3, 2) + RankTerm(r4, 3)
            + RankTerm(r5, 4);
    }

    // Whether cards share a suit, followed a card at a time in any order: a state starts at
    // NoSuitYet and takes each card by SuitStep; wild cards leave it as it is.
    static constexpr std::uint8_t NoSuitYet = 4;
    static constexpr std::uint8_t MixedSuits = 5;
    static constexpr int SuitStates = 6;
    const std::uint8_t* SuitStep(int state) const { return suitStep_[std::size_t(state)].data(); }

    int Of(int rankKey, bool flush) const { return (flush ? flush_ : plain_)[std::size_t(rankKey)]; }
    // The category of five distinct cards given by strategy index.
    int OfCards(const int* cards) const;
    int OfSortedCards(const int* sorted) const;
    // The category of five dealt cards given by their codes, in any order.
    int OfDeal(const std::array<CardCode, HandSize>& cards) const;

    const std::uint8_t* Plain() const { return plain_.data(); }
    const std::uint8_t* Flush() const { return flush_.data(); }

private:
    std::vector<std::uint8_t> plain_, flush_;
    std::array<std::array<std::uint8_t, DeckSize + 1>, SuitStates> suitStep_{};
};

} // namespace Strategy
