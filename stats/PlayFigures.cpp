/*
 * Keeps running totals in two ways: from one finished hand, or from another set of totals. Both
 * follow the same rules for sums, maxima and the best hand, so a field added to one needs its
 * counterpart in the other.
 */
#include "PlayFigures.h"

#include <algorithm>

void PlayFigures::Add(const PlayedHand& hand)
{
    ++hands;
    staked += hand.stake;
    paid += hand.collected;
    // The category is used as an index unchecked: it must lie from 0 to below
    // PayTable::MaxCategories.
    ++finalHands[std::size_t(hand.category)];
    // A lower category is the better hand, but 0 means none, so a plain minimum would not do:
    // after 9, a hand of 3 gives 3, and a later 0 leaves it.
    if (hand.category > 0 && (bestFinalHand == 0 || hand.category < bestFinalHand))
        bestFinalHand = hand.category;
    biggestPayout = std::max<std::int64_t>(biggestPayout, hand.collected);
    doubleUpsOffered += hand.doubleUpsOffered;
    doubleUpsTaken += hand.doubleUpsTaken;
    doubleUpsWon += hand.doubleUpsWon;
    doubleUpsLost += hand.doubleUpsLost;
    doubleUpNet += hand.doubleUpNet;
    if (hand.hold.cost > 0.0) {
        ++otherHolds;
        givenAway += hand.hold.cost;
        // Strictly greater, so of equally costly holds the first one stays.
        if (hand.hold.cost > costliest.cost)
            costliest = hand.hold;
    } else {
        ++bestHolds;
    }
}

void PlayFigures::Add(const PlayFigures& other)
{
    hands += other.hands;
    staked += other.staked;
    paid += other.paid;
    for (std::size_t category = 0; category < finalHands.size(); ++category)
        finalHands[category] += other.finalHands[category];
    if (other.bestFinalHand > 0 && (bestFinalHand == 0 || other.bestFinalHand < bestFinalHand))
        bestFinalHand = other.bestFinalHand;
    biggestPayout = std::max(biggestPayout, other.biggestPayout);
    doubleUpsOffered += other.doubleUpsOffered;
    doubleUpsTaken += other.doubleUpsTaken;
    doubleUpsWon += other.doubleUpsWon;
    doubleUpsLost += other.doubleUpsLost;
    doubleUpNet += other.doubleUpNet;
    bestHolds += other.bestHolds;
    otherHolds += other.otherHolds;
    givenAway += other.givenAway;
    if (other.costliest.cost > costliest.cost)
        costliest = other.costliest;
}
