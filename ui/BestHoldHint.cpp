/*
 * Turns the best hold for the dealt hand into a slot-by-slot mask for the engine, then words its
 * size and expected return for the status line.
 */
#include "BestHoldHint.h"

#include "Money.h"

bool PutBestHoldOnTable(const Strategy::PayoutSums& sums, GameEngine& game, TableView& table)
{
    // Tested before the search, so a refused call leaves both cards and caption as they were.
    if (!game.State().inDraw || game.State().inDouble)
        return false;
    const Strategy::HoldValue best = Strategy::BestHoldOnTable(sums, game);
    OneBasedArray<bool, HandSize> keep{};
    for (int slot = 1; slot <= HandSize; ++slot)
        keep[slot] = best.Holds(slot);
    game.HoldOnly(keep);
    table.SetStatusCaption(HintText(best));
    return true;
}

std::string HintText(const Strategy::HoldValue& hold)
{
    const std::string cards = hold.held == 0 ? "no cards"
        : hold.held == 1                     ? "1 card"
                                             : std::to_string(hold.held) + " cards";
    return "Hint: keep " + cards + ", expected return " + CentsText(hold.ExpectedPayout())
        + " per $1";
}
