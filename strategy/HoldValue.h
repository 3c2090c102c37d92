// The exact value of each of the 32 ways to hold five dealt cards: every draw of the
// replacements from the 47 cards not dealt (48 with the joker), with the pay table's payout.
#pragma once

#include "CardIndex.h"
#include "DrawCounts.h"
#include "PayoutSums.h"
#include "game/GameEngine.h"
#include "game/PayTable.h"

#include <array>
#include <cstdint>

namespace Strategy {

struct HoldValue {
    unsigned slotMask = 0; // bit s - 1 set: slot s is held
    int held = 0;         // cards held
    std::int64_t draws = 0;      // the possible draws: 47 (or 48) choose (5 - held)
    std::int64_t totalPayout = 0; // per unit staked, summed over every draw
    CategoryCounts finalHands{}; // the draws' final hands, by category

    bool Holds(int slot) const { return (slotMask >> (slot - 1)) & 1u; }
    double ExpectedPayout() const { return double(totalPayout) / double(draws); }
};

// Best first: the higher expected payout (compared exactly), then the hold with fewer cards,
// then the one holding the lower slots.
bool IsBetterHold(const HoldValue& a, const HoldValue& b);

using DealtHand = std::array<CardCode, HandSize>; // slots 1..5

// The five cards on the game's table, slot 1 first.
inline DealtHand DealtHandOf(const GameEngine& game)
{
    const HandCards& hand = game.State().hand;
    return {hand[1], hand[2], hand[3], hand[4], hand[5]};
}

// The 32 holds of `hand` (five distinct codes), best first.
std::array<HoldValue, 32> ValueHolds(const DrawCounts& counts, const PayTable& payTable,
                                     const DealtHand& hand);

// The best of them, without ordering the rest: quicker, for choosing hold after hold.
HoldValue BestHold(const PayoutSums& sums, const DealtHand& hand);

// All 32 holds, each with its payout and draws but not its final hands, in no order: for
// going through every deal of a game.
std::array<HoldValue, 32> HoldPayouts(const PayoutSums& sums, const DealtHand& hand);

// One hold of them, given by its slots (bit s - 1 set: slot s held), as quickly.
HoldValue ValueHold(const PayoutSums& sums, const DealtHand& hand, unsigned slotMask);

// Whether `hold` is worth strictly less than `other`, compared exactly.
bool IsWorthLess(const HoldValue& hold, const HoldValue& other);

} // namespace Strategy
