// The hint the player asks for while a hand waits for its draw: the best hold of the five
// dealt cards put on the table, as the slot clicks would, and its worth on the status line.
#pragma once

#include "GameEngine.h"
#include "HoldVerdict.h"

#include <string>

// Turns the cards and says what the hold is worth; does nothing, and returns false, unless
// a hand waits for its draw.
bool PutBestHoldOnTable(const Strategy::PayoutSums& sums, GameEngine& game, TableView& table);

// "Hint: keep 2 cards, expected return $3.26 per $1"
std::string HintText(const Strategy::HoldValue& hold);
