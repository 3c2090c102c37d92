// The exact return of a pay table when every deal is held the best way.
#pragma once

#include "DrawCounts.h"
#include "game/PayTable.h"

#include <array>

namespace Strategy {

struct PayTableReturn {
    double expectedReturn = 0;                    // payout per unit staked
    std::array<double, Categories> finalHands{};  // probability of each final category
};

PayTableReturn AnalyzePayTable(const DrawCounts& counts, const PayTable& payTable,
                               unsigned threads);

// The variance of one hand's result under that play, in units of the stake: what each
// final hand pays, squared, weighed by its odds, less the return squared.
double ResultVariance(const PayTableReturn& result, const PayTable& payTable);

// One double-up pick, per unit at stake: twice the chance that the picked card outranks
// the dealer's, aces high, as the game compares them.
double DoubleUpPickValue();

} // namespace Strategy
