#include "SuitClasses.h"

#include "CardIndex.h"

#include <array>
#include <bit>

namespace Strategy {

namespace {

constexpr int Ranks = 13;
constexpr int Suits = 4;

// The sets of ranks one suit can hold in a hand, by size, each list ascending.
std::array<std::vector<unsigned>, HandSize + 1> RankSetsBySize()
{
    std::array<std::vector<unsigned>, HandSize + 1> sets;
    for (unsigned ranks = 0; ranks < (1u << Ranks); ++ranks)
        if (std::popcount(ranks) <= HandSize)
            sets[std::size_t(std::popcount(ranks))].push_back(ranks);
    return sets;
}

int Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

SuitClass MakeClass(const std::array<unsigned, Suits>& ranksOfSuit, bool joker)
{
    SuitClass suitClass;
    // Codes run suit by suit and, within a suit, by rank: this comes out ascending, and the
    // joker's code is the highest.
    int dealt = 0;
    for (int suit = 0; suit < Suits; ++suit)
        for (unsigned ranks = ranksOfSuit[std::size_t(suit)]; ranks != 0; ranks &= ranks - 1)
            suitClass.deal[std::size_t(dealt++)] = CardCodeOf(std::countr_zero(ranks) * 4 + suit);
    if (joker)
        suitClass.deal[std::size_t(dealt)] = JokerCode;
    // Suits with the same ranks can swap without changing the deal.
    int renamings = Factorial(Suits);
    for (int from = 0; from < Suits;) {
        int to = from;
        while (to < Suits && ranksOfSuit[std::size_t(to)] == ranksOfSuit[std::size_t(from)])
            ++to;
        renamings /= Factorial(to - from);
        from = to;
    }
    suitClass.deals = renamings;
    return suitClass;
}

} // namespace

std::vector<SuitClass> AllSuitClasses(int deckCards)
{
    // A class is the multiset of the four suits' rank sets: take them in descending order.
    const auto setsBySize = RankSetsBySize();
    std::vector<SuitClass> classes;
    classes.reserve(134'459);
    std::array<unsigned, Suits> ranksOfSuit{};
    bool joker = false;
    const auto choose = [&](auto& self, int suit, unsigned atMost, int cardsLeft) -> void {
        if (suit == Suits - 1) {
            for (const unsigned ranks : setsBySize[std::size_t(cardsLeft)]) {
                if (ranks > atMost)
                    break;
                ranksOfSuit[std::size_t(suit)] = ranks;
                classes.push_back(MakeClass(ranksOfSuit, joker));
            }
            return;
        }
        for (int size = 0; size <= cardsLeft; ++size)
            for (const unsigned ranks : setsBySize[std::size_t(size)]) {
                if (ranks > atMost)
                    break;
                ranksOfSuit[std::size_t(suit)] = ranks;
                self(self, suit + 1, ranks, cardsLeft - size);
            }
    };
    choose(choose, 0, (1u << Ranks) - 1, HandSize);
    if (deckCards > DeckSize) {
        joker = true;
        choose(choose, 0, (1u << Ranks) - 1, HandSize - 1);
    }
    return classes;
}

} // namespace Strategy
