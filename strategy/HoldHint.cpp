#include "HoldHint.h"

#include "Money.h"

namespace Strategy {

bool HoldHint::Show(GameEngine& game, TableView& table)
{
    if (!game.State().inDraw || game.State().inDouble)
        return false;
    const HoldValue best = BestHold(tables_.Sums(), DealtHandOf(game));
    OneBasedArray<bool, HandSize> keep{};
    for (int slot = 1; slot <= HandSize; ++slot)
        keep[slot] = best.Holds(slot);
    game.HoldOnly(keep);
    table.SetStatusCaption(StatusText(best));
    return true;
}

std::string HoldHint::StatusText(const HoldValue& hold)
{
    const std::string cards = hold.held == 0 ? "no cards"
        : hold.held == 1                     ? "1 card"
                                             : std::to_string(hold.held) + " cards";
    return "Hint: keep " + cards + ", expected return " + CentsText(hold.ExpectedPayout())
        + " per $1";
}

} // namespace Strategy
