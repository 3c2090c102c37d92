#include "HandKinds.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int Ace = 1, Four = 4, Jack = 11, King = 13;

// Whether ranks 1..13 in `ranks` (one bit each, bit r) fit in five ranks in a row, the ace
// low (ace to five) or high (ten to ace).
bool FitsStraight(unsigned ranks)
{
    const unsigned aceHigh = (ranks & (1u << Ace)) ? (ranks & ~(1u << Ace)) | (1u << 14) : 0;
    for (int low = 1; low <= 10; ++low) {
        const unsigned window = 0x1Fu << low;
        if ((ranks & ~window) == 0 || (aceHigh != 0 && (aceHigh & ~window) == 0))
            return true;
    }
    return false;
}

} // namespace

bool IsWild(CardCode card, WildCards wild)
{
    return (wild == WildCards::Joker && card == JokerCode)
        || (wild == WildCards::Deuces && card != JokerCode && CardRank(card) == 2);
}

HandKindSet HandKindsOf(const HandCards& hand, WildCards wild)
{
    std::array<int, King + 1> count{};
    unsigned ranks = 0;
    int wilds = 0, natural = 0, suit = 0;
    bool suited = true;
    for (const CardCode card : hand) {
        if (IsWild(card, wild)) {
            ++wilds;
            continue;
        }
        const int rank = CardRank(card);
        ++count[std::size_t(rank)];
        ranks |= 1u << rank;
        if (natural++ == 0)
            suit = CardSuitNo(card);
        else
            suited = suited && CardSuitNo(card) == suit;
    }
    const int most = *std::max_element(count.begin(), count.end());
    const int pairs = int(std::count(count.begin(), count.end(), 2));
    const bool distinct = most <= 1;
    const bool straight = distinct && FitsStraight(ranks);
    constexpr unsigned RoyalRanks = (1u << Ace) | (0xFu << 10); // ace, ten to king
    const bool royalRanks = (ranks & ~RoyalRanks) == 0;
    const auto pairOf = [&](int lowest) {
        // Any pair from `lowest` up to the ace, a wild card pairing the highest card.
        for (int rank = lowest; rank <= King; ++rank)
            if (count[std::size_t(rank)] + wilds >= 2)
                return true;
        return count[Ace] + wilds >= 2;
    };

    HandKindSet kinds = 0;
    const auto add = [&kinds](bool holds, HandKind kind) {
        if (holds)
            kinds |= KindBit(kind);
    };
    add(wilds == 0 && suited && straight && royalRanks, HandKind::RoyalFlush);
    add(wild == WildCards::Deuces && wilds == 4, HandKind::FourDeuces);
    add(wilds > 0 && suited && distinct && royalRanks, HandKind::WildRoyalFlush);
    add(most + wilds >= 5, HandKind::FiveOfAKind);
    add(suited && straight, HandKind::StraightFlush);
    add(most + wilds >= 4, HandKind::FourOfAKind);
    if (wilds == 0 && most == 4) {
        const int quads = int(std::find(count.begin(), count.end(), 4) - count.begin());
        const int kicker = int(std::find(count.begin(), count.end(), 1) - count.begin());
        const bool lowQuads = quads >= 2 && quads <= Four;
        const bool lowKicker = kicker <= Four; // ace, 2, 3 or 4
        add(quads == Ace && kicker >= 2 && kicker <= Four, HandKind::FourAcesWithLowKicker);
        add(lowQuads && lowKicker, HandKind::FourLowWithLowKicker);
        add(quads == Ace, HandKind::FourAces);
        add(lowQuads, HandKind::FourLow);
        add(quads > Four, HandKind::FourHigh);
    }
    // Two ranks of natural cards make a full house once the wild cards join them; so do
    // three of a kind and a pair.
    const int naturalRanks = std::popcount(ranks);
    add(wilds == 0 ? most == 3 && pairs == 1 : naturalRanks <= 2, HandKind::FullHouse);
    add(suited, HandKind::Flush);
    add(straight, HandKind::Straight);
    add(most + wilds >= 3, HandKind::ThreeOfAKind);
    add(pairs == 2 || (most == 2 && wilds > 0), HandKind::TwoPair);
    add(pairOf(Jack), HandKind::JacksOrBetter);
    add(pairOf(King), HandKind::KingsOrBetter);
    return kinds;
}
