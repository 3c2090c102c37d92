// The four conversions of a card code. Codes run in blocks of thirteen, one block per
// suit (hearts, diamonds, clubs, spades), each block ace to king.
#include "GameEngine.h"

#include <cassert>

namespace {
void AssertCardCode([[maybe_unused]] CardCode code)
{
    assert(code >= 1 && code <= GameEngine::DeckSize);
}
} // namespace

int GameEngine::CardRank(CardCode code)
{
    AssertCardCode(code);
    return (code - 1) % 13 + 1;
}

int GameEngine::CardSuitNo(CardCode code)
{
    AssertCardCode(code);
    return (code - 1) / 13 + 1;
}

Card GameEngine::CardOf(CardCode code)
{
    return static_cast<Card>(CardRank(code) - 1);
}

Suit GameEngine::SuitOf(CardCode code)
{
    switch (CardSuitNo(code)) {
    case 1: return Suit::Hearts;
    case 2: return Suit::Diamonds;
    case 3: return Suit::Clubs;
    default: return Suit::Spades;
    }
}
