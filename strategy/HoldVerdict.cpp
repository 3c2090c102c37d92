#include "HoldVerdict.h"

namespace Strategy {

namespace {

unsigned HeldSlots(const GameEngine& game)
{
    unsigned mask = 0;
    for (int slot = 1; slot <= HandSize; ++slot)
        if (game.State().held[slot])
            mask |= 1u << (slot - 1);
    return mask;
}

} // namespace

HoldVerdict JudgeHold(const PayoutSums& sums, const GameEngine& game)
{
    const DealtHand dealt = DealtHandOf(game);
    return {ValueHold(sums, dealt, HeldSlots(game)), BestHold(sums, dealt)};
}

HoldValue BestHoldOnTable(const PayoutSums& sums, const GameEngine& game)
{
    return BestHold(sums, DealtHandOf(game));
}

} // namespace Strategy
