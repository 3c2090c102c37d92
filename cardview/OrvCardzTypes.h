// The values a card view shows: face value, suit and back picture.
// Kept free of widgets so that the game engine and the console tools can use them.
#pragma once

#include <cstdint>

// Face value, in rank order; the game never produces cvJoker.
enum class TCard : std::uint8_t {
    cvAce, cvDeuce, cvThree, cvFour, cvFive, cvSix, cvSeven,
    cvEight, cvNine, cvTen, cvJack, cvQueen, cvKing, cvJoker
};

// Not the order of the card code blocks: hearts (codes 1..13) is the last value.
enum class TCardSuit : std::uint8_t { csSpades, csDiamonds, csClubs, csHearts };

// The picture on a card's back. dk_NIL marks an empty place on the table.
enum class TDecks : std::uint8_t {
    dkDefault, dkStandard1, dkStandard2, dkStandard3, dkFishes1, dkFishes2,
    dkBeach, dkMusic, dk_NIL, dk_O, dk_X, dkRhombus, dkLeaves1, dkLeaves2,
    dkRobot, dkRoses, dkShell, dkCastle, dkHand
};

static_assert(sizeof(TCard) == 1 && sizeof(TCardSuit) == 1 && sizeof(TDecks) == 1);
static_assert(static_cast<int>(TCard::cvJoker) == 13);
static_assert(static_cast<int>(TDecks::dkHand) == 18);
