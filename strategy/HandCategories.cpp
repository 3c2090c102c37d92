#include "HandCategories.h"

#include "CardIndex.h"
#include "game/HandEvaluator.h"
#include "game/HandKinds.h"

#include <algorithm>
#include <array>

namespace Strategy {

namespace {

constexpr int JokerRank = 13;

// Whether cards of strategy rank `rank` (0 ace .. 12 king, 13 the joker) are wild.
bool IsWildRank(int rank, WildCards wild)
{
    return IsWild(CardCodeOf(rank == JokerRank ? JokerIndex : rank * 4), wild);
}

} // namespace

HandCategories::HandCategories(const PayTable& rules) : plain_(KeyCount), flush_(KeyCount)
{
    const HandEvaluator evaluator(rules);
    const int topRank = rules.DeckCards() > DeckSize ? JokerRank : JokerRank - 1;

    for (int state = 0; state < SuitStates; ++state)
        for (int card = 0; card < rules.DeckCards(); ++card) {
            const auto suit = std::uint8_t(SuitOf(card));
            std::uint8_t& next = suitStep_[std::size_t(state)][std::size_t(card)];
            if (IsWildRank(RankOf(card), rules.wild))
                next = std::uint8_t(state);
            else if (state == NoSuitYet)
                next = suit;
            else
                next = state == suit ? suit : MixedSuits;
        }

    const auto evaluate = [&](const std::array<int, 5>& ranks, const std::array<int, 5>& suits) {
        HandCards hand{};
        for (int i = 0; i < HandSize; ++i)
            hand[i + 1] = CardCodeOf(ranks[std::size_t(i)] == JokerRank
                                         ? JokerIndex
                                         : ranks[std::size_t(i)] * 4 + suits[std::size_t(i)]);
        return std::uint8_t(evaluator.CategoryOf(hand));
    };

    std::array<int, 5> r{};
    for (r[4] = 0; r[4] <= topRank; ++r[4])
        for (r[3] = 0; r[3] <= r[4]; ++r[3])
            for (r[2] = 0; r[2] <= r[3]; ++r[2])
                for (r[1] = 0; r[1] <= r[2]; ++r[1])
                    for (r[0] = 0; r[0] <= r[1]; ++r[0]) {
                        if (r[0] == r[4] || r[3] == JokerRank)
                            continue; // five of one rank, or two jokers: not a hand
                        // Each repeat of a rank takes the next suit, so the natural cards
                        // share a suit when their ranks differ; moving the last natural
                        // card to another suit then makes the hand without a flush.
                        std::array<int, 5> suits{};
                        for (std::size_t i = 1; i < 5; ++i)
                            suits[i] = r[i] == r[i - 1] ? suits[i - 1] + 1 : 0;
                        int naturals = 0, lastNatural = 0;
                        bool naturalRepeat = false;
                        for (std::size_t i = 0; i < 5; ++i)
                            if (!IsWildRank(r[i], rules.wild)) {
                                ++naturals;
                                lastNatural = int(i);
                                naturalRepeat = naturalRepeat || suits[i] != 0;
                            }
                        const int key = RankKey(r[0], r[1], r[2], r[3], r[4]);
                        if (!naturalRepeat)
                            flush_[std::size_t(key)] = evaluate(r, suits);
                        if (!naturalRepeat && naturals >= 2)
                            suits[std::size_t(lastNatural)] = 1;
                        // One natural card always shares its own suit: the entry for
                        // mixed suits is never read then, and keeps the flush's.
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

int HandCategories::OfDeal(const std::array<CardCode, HandSize>& cards) const
{
    std::array<int, HandSize> index{};
    for (std::size_t i = 0; i < HandSize; ++i)
        index[i] = CardIndexOf(cards[i]);
    return OfCards(index.data());
}

int HandCategories::OfSortedCards(const int* sorted) const
{
    int state = NoSuitYet;
    for (int i = 0; i < HandSize; ++i)
        state = SuitStep(state)[sorted[i]];
    return Of(RankKey(RankOf(sorted[0]), RankOf(sorted[1]), RankOf(sorted[2]),
                      RankOf(sorted[3]), RankOf(sorted[4])),
              state != MixedSuits);
}

} // namespace Strategy
