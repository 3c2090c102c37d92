// The trainer's judgement and the hint's choice: the hold on the table of a hand that waits
// for its draw, valued exactly against the best hold of the deal.
#pragma once

#include "DrawCounts.h"
#include "HoldValue.h"
#include "PayoutSums.h"
#include "game/GameEngine.h"

namespace Strategy {

struct HoldVerdict {
    HoldValue held; // the player's hold
    HoldValue best; // the best hold of the deal
    // A hold of the same value as the best counts as best.
    bool GivesAway() const { return IsWorthLess(held, best); }
};

// The verdict on the hold on the table.
HoldVerdict JudgeHold(const PayoutSums& sums, const GameEngine& game);

// The best hold of the cards on the table, and what it is worth.
HoldValue BestHoldOnTable(const PayoutSums& sums, const GameEngine& game);

} // namespace Strategy
