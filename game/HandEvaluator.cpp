#include "HandEvaluator.h"

#include "HandKinds.h"
#include "SaturatingMath.h"

#include <cassert>
#include <utility>

namespace {
constexpr int Ace = 1;
constexpr int Ten = 10;

// Whether the sorted ranks from the second card up run in steps of one.
bool TopFourRun(const HandCards& sorted)
{
    return CardRank(sorted[5]) - CardRank(sorted[4]) == 1
        && CardRank(sorted[4]) - CardRank(sorted[3]) == 1
        && CardRank(sorted[3]) - CardRank(sorted[2]) == 1;
}
} // namespace

HandEvaluator::HandEvaluator(const PayTable& payTable)
    : payTable_(payTable), classicRows_(payTable.HasClassicRows())
{
    for ([[maybe_unused]] const std::int64_t multiplier : payTable_.multiplier)
        assert(multiplier >= 0 && multiplier <= PayTable::MaxMultiplier);
    assert(payTable_.categories >= 2 && payTable_.categories <= PayTable::MaxCategories);
}

int HandEvaluator::CategoryOf(const HandCards& hand) const
{
    if (classicRows_)
        return Category(hand);
    const HandKindSet kinds = HandKindsOf(hand, payTable_.wild);
    for (int row = 1; row < payTable_.categories; ++row)
        if (kinds & KindBit(payTable_.kind[std::size_t(row)]))
            return row;
    return 0;
}

std::int32_t HandEvaluator::Payout(int category, std::int32_t stake) const
{
    // At most 2^31 * 10^6: the product fits in 64 bits, so clamping afterwards is exact.
    return SaturatingMath::Clamp(std::int64_t{stake} * payTable_.MultiplierAt(category, stake));
}

int HandEvaluator::Category(const HandCards& hand)
{
    const Tally tally = TallyOf(hand);
    // From the lowest-paying hand to the highest: every hit overwrites the one before, so
    // the best category whose test holds wins.
    int category = 0;
    const auto line = [&category](bool holds, int lineCategory) {
        if (holds)
            category = lineCategory;
    };
    line(IsJacksOrBetter(tally), 9);
    line(IsTwoPair(tally), 8);
    line(tally.hasThree, 7);
    line(IsStraight(tally), 6);
    line(IsFlush(tally), 5);
    line(IsFullHouse(tally), 4);
    line(tally.hasFour, 3);
    line(IsStraightFlush(tally), 2);
    line(IsRoyalFlush(tally), 1);
    return category;
}

bool HandEvaluator::BeatsDealer(CardCode dealer, CardCode picked)
{
    const auto aceHigh = [](int rank) { return rank == Ace ? 14 : rank; };
    return aceHigh(CardRank(picked)) > aceHigh(CardRank(dealer));
}

HandCards HandEvaluator::SortedByRank(HandCards hand)
{
    // Bubble sort: it keeps equal ranks in their order.
    for (int i = 2; i <= HandSize; ++i)
        for (int j = HandSize; j >= i; --j)
            if (CardRank(hand[j - 1]) > CardRank(hand[j]))
                std::swap(hand[j - 1], hand[j]);
    return hand;
}

HandEvaluator::Tally HandEvaluator::TallyOf(const HandCards& hand)
{
    Tally tally;
    tally.sorted = SortedByRank(hand);
    for (const CardCode card : hand)
        ++tally.rankCount[CardRank(card)];
    for (int rank = 1; rank <= 13; ++rank) {
        switch (tally.rankCount[rank]) {
        case 2:
            if (rank == Ace || rank > Ten)
                ++tally.highPairs;
            else
                ++tally.lowPairs;
            break;
        case 3: tally.hasThree = true; break;
        case 4: tally.hasFour = true; break;
        default: break; // a count of five can only come from a card given twice
        }
    }
    return tally;
}

bool HandEvaluator::IsJacksOrBetter(const Tally& tally) { return tally.highPairs == 1; }

bool HandEvaluator::IsTwoPair(const Tally& tally)
{
    return tally.lowPairs == 2 || tally.highPairs == 2
        || (tally.lowPairs == 1 && tally.highPairs == 1);
}

bool HandEvaluator::IsStraight(const Tally& tally)
{
    // Sorted with the ace first, ten to ace is the ace and then ten to king.
    return TopFourRun(tally.sorted)
        && (CardRank(tally.sorted[2]) - CardRank(tally.sorted[1]) == 1
            || IsAceHighStraight(tally));
}

bool HandEvaluator::IsAceHighStraight(const Tally& tally)
{
    return TopFourRun(tally.sorted) && CardRank(tally.sorted[2]) == Ten
        && CardRank(tally.sorted[1]) == Ace;
}

bool HandEvaluator::IsFlush(const Tally& tally)
{
    const int suit = CardSuitNo(tally.sorted[1]);
    for (int k = 2; k <= HandSize; ++k)
        if (CardSuitNo(tally.sorted[k]) != suit)
            return false;
    return true;
}

bool HandEvaluator::IsFullHouse(const Tally& tally)
{
    return tally.hasThree && (tally.highPairs == 1 || tally.lowPairs == 1);
}

bool HandEvaluator::IsStraightFlush(const Tally& tally)
{
    return IsStraight(tally) && IsFlush(tally);
}

bool HandEvaluator::IsRoyalFlush(const Tally& tally)
{
    return IsStraightFlush(tally) && IsAceHighStraight(tally);
}
