// The trainer: before the draw, the player's hold is compared with the best hold of the
// dealt hand, exactly; a hold worth less is questioned in a box that says what it gives
// away at the stake played, and the player draws anyway or goes back to the hold.
#pragma once

#include "AnalysisTables.h"
#include "GameEngine.h"
#include "HoldValues.h"

#include <string>

namespace Strategy {

struct HoldVerdict {
    HoldValue held; // the player's hold
    HoldValue best; // the best hold of the deal
    // A hold of the same value as the best counts as best.
    bool GivesAway() const { return IsWorthLess(held, best); }
};

// The verdict on the hold on the table of a hand that waits for its draw.
HoldVerdict JudgeHold(const PayoutSums& sums, const GameEngine& game);

// "Your hold is worth $1.06 per $1.\rThe best hold keeps Q♠ Q♦: $1.54 per $1.\r..."
std::string TrainerQuestion(const HoldVerdict& verdict, const GameEngine& game);

// A card as the question names it: rank and suit sign, "10♥", "Q♠".
std::string CardShortName(CardCode code);

// Called for the deck click that would draw: true to go on with the draw. Asks the
// question when the hold gives money away; Yes draws, No goes back to the hold.
bool ConfirmDraw(AnalysisTables& tables, const GameEngine& game, TableView& table);

} // namespace Strategy
