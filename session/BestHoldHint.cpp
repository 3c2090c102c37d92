#include "BestHoldHint.h"

std::optional<Strategy::HoldValue> PutBestHoldOnTable(const Strategy::PayoutSums& sums,
                                                      GameEngine& game)
{
    if (!game.State().inDraw || game.State().inDouble || game.BoxOpen())
        return std::nullopt;
    const Strategy::HoldValue best = Strategy::BestHoldOnTable(sums, game);
    OneBasedArray<bool, HandSize> keep{};
    for (int slot = 1; slot <= HandSize; ++slot)
        keep[slot] = best.Holds(slot);
    game.HoldOnly(keep);
    return best;
}
