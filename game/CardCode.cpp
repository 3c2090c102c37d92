/*
 * Works out rank and suit from a code by arithmetic; the conversions to enums and text build on
 * that, and deal with the joker first because the range assert rejects 53.
 */
#include "CardCode.h"

#include <cassert>

namespace {
void AssertCardCode([[maybe_unused]] CardCode code)
{
    assert(code >= 1 && code <= DeckSize);
}
} // namespace

int CardRank(CardCode code)
{
    AssertCardCode(code);
    // Code 23 gives 22 % 13 + 1 = 10, a ten.
    return (code - 1) % 13 + 1;
}

int CardSuitNo(CardCode code)
{
    AssertCardCode(code);
    // Taking off one first keeps a king in its own block: 13 gives 12 / 13 + 1 = 1.
    return (code - 1) / 13 + 1;
}

Card CardOf(CardCode code)
{
    if (code == JokerCode)
        return Card::Joker;
    return static_cast<Card>(CardRank(code) - 1);
}

Suit SuitOf(CardCode code)
{
    if (code == JokerCode)
        return Suit::Spades;
    // Mapped case by case, since the values of Suit run in another order than the code blocks.
    switch (CardSuitNo(code)) {
    case 1: return Suit::Hearts;
    case 2: return Suit::Diamonds;
    case 3: return Suit::Clubs;
    default: return Suit::Spades;
    }
}

std::string CardShortName(CardCode code)
{
    static const char* const Ranks[] = {"A", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    if (code == JokerCode)
        return "Joker";
    static const char* const Suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"}; // code order
    std::string name = Ranks[CardRank(code) - 1];
    name += Suits[CardSuitNo(code) - 1];
    return name;
}
