// The values a card view shows: face value, suit and back picture.
// Kept free of widgets so that the game engine and the console tools can use them.
#pragma once

#include <cstdint>

// Face value, in rank order; the game never produces Joker.
enum class Card : std::uint8_t {
    Ace, Deuce, Three, Four, Five, Six, Seven,
    Eight, Nine, Ten, Jack, Queen, King, Joker
};

// Not the order of the card code blocks: hearts (codes 1..13) is the last value.
enum class Suit : std::uint8_t { Spades, Diamonds, Clubs, Hearts };

// The picture on a card's back. Empty marks an empty place on the table.
enum class CardBack : std::uint8_t {
    Default, Standard1, Standard2, Standard3, Fishes1, Fishes2,
    Beach, Music, Empty, O, X, Rhombus, Leaves1, Leaves2,
    Robot, Roses, Shell, Castle, Hand
};

static_assert(sizeof(Card) == 1 && sizeof(Suit) == 1 && sizeof(CardBack) == 1);
static_assert(static_cast<int>(Card::Joker) == 13);
static_assert(static_cast<int>(CardBack::Hand) == 18);
