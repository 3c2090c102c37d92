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

TCard GameEngine::CardValue(CardCode code)
{
    return static_cast<TCard>(CardRank(code) - 1);
}

TCardSuit GameEngine::CardSuit(CardCode code)
{
    switch (CardSuitNo(code)) {
    case 1: return TCardSuit::csHearts;
    case 2: return TCardSuit::csDiamonds;
    case 3: return TCardSuit::csClubs;
    default: return TCardSuit::csSpades;
    }
}
