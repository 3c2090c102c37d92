// A card as the game counts it: a code 1..52 in blocks of thirteen, one block per suit
// (hearts, diamonds, clubs, spades), each block ace to king, and 53 the joker of the
// games that deal one; 0 is no card.
#pragma once

#include "OneBasedArray.h"
#include "cardview/CardFace.h"

#include <cstdint>
#include <string>

using CardCode = std::int32_t;

constexpr int DeckSize = 52;
constexpr int HandSize = 5;
constexpr CardCode JokerCode = DeckSize + 1;

// Five cards, slot 1 first.
using HandCards = OneBasedArray<CardCode, HandSize>;

// Conversions of a card code 1..52 (any other code is a programming error).
int CardRank(CardCode code);   // ace 1 .. king 13
int CardSuitNo(CardCode code); // hearts 1, diamonds 2, clubs 3, spades 4
// These take the joker too: Card::Joker, drawn as the black one.
Card CardOf(CardCode code);
Suit SuitOf(CardCode code);
// A card as texts name it in short: rank and suit sign, "10♥", "Q♠"; "Joker".
std::string CardShortName(CardCode code);
