// The trainer's question before the draw: a hold worth less than the best hold of the deal
// is questioned in a box that says what it gives away at the stake played, and the player
// draws anyway or goes back to the hold.
#pragma once

#include "GameEngine.h"
#include "HoldVerdict.h"

#include <string>

// "Your hold is worth $1.06 per $1.\rThe best hold keeps Q♠ Q♦: $1.54 per $1.\r..."
std::string TrainerQuestion(const Strategy::HoldVerdict& verdict, const GameState& game);

// Called for the deck's click that would draw: true to go on with the draw. Asks the
// question on `table` when the hold gives money away; Yes draws, No goes back to the hold.
bool ConfirmDraw(const Strategy::PayoutSums& sums, const GameEngine& game, TableView& table);
