// A card's name as a screen reader says it: "Ace of spades", "Ten of hearts", "Joker", in the
// player's language. One place for every part of the program that speaks of cards.
#pragma once

#include "CardFace.h"

#include <QString>

QString SpokenCardName(Card card, Suit suit);
