// The rules that judge cards, with no game around them: the category of five cards, what
// it wins by a pay table at a stake, and whether a double-up pick beats the dealer's card.
#pragma once

#include "CardCode.h"
#include "OneBasedArray.h"
#include "PayTable.h"

#include <cstdint>

class HandEvaluator {
public:
    // Five cards sorted by rank, and the counts the category tests read.
    struct Tally {
        // Ace low; equal ranks keep their order, and suits play no part.
        HandCards sorted{};
        OneBasedArray<std::int32_t, 13> rankCount{}; // ace 1 .. king 13
        std::int32_t lowPairs = 0;                   // pairs of twos to tens
        std::int32_t highPairs = 0;                  // pairs of jacks, queens, kings or aces
        bool hasThree = false;
        bool hasFour = false;
    };

    // The multipliers must lie within 0..PayTable::MaxMultiplier.
    explicit HandEvaluator(const PayTable& payTable = PayTable::Classic());
    const PayTable& Table() const { return payTable_; }

    // What a hand of `category` wins at `stake`, clamped to the 32-bit range: a stake
    // restored from a saved game may be anything.
    std::int32_t Payout(int category, std::int32_t stake) const;
    // The pay row of five distinct codes in any order by this table's rules, 0 for none.
    int CategoryOf(const HandCards& hand) const;

    // The classic table's category 0..9 of any five codes 1..52 in any order: 1 royal
    // flush .. 9 jacks or better, 0 none. A code given twice counts as a pair; a count of five makes no tally at all.
    static int Category(const HandCards& hand);
    // A double-up pick against the dealer's card, aces high: only a higher rank wins.
    static bool BeatsDealer(CardCode dealer, CardCode picked);

    // The steps of Category.
    static HandCards SortedByRank(HandCards hand);
    static Tally TallyOf(const HandCards& hand);
    static bool IsJacksOrBetter(const Tally& tally);
    static bool IsTwoPair(const Tally& tally);
    static bool IsStraight(const Tally& tally);
    static bool IsAceHighStraight(const Tally& tally); // ten to ace
    static bool IsFlush(const Tally& tally);
    static bool IsFullHouse(const Tally& tally);
    static bool IsStraightFlush(const Tally& tally);
    static bool IsRoyalFlush(const Tally& tally);

private:
    PayTable payTable_;
    bool classicRows_; // judged by the classic evaluator, as the game always has
};
