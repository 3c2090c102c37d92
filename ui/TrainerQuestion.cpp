#include "TrainerQuestion.h"

#include "Money.h"

std::string TrainerQuestion(const Strategy::HoldVerdict& verdict, const GameState& game)
{
    // Built by appending: GCC 12 warns falsely of overlapping copies in chains of `+`.
    std::string kept;
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (!verdict.best.Holds(slot))
            continue;
        if (!kept.empty())
            kept += ' ';
        kept += CardShortName(game.hand[slot]);
    }
    const double cost = (verdict.best.ExpectedPayout() - verdict.held.ExpectedPayout()) * game.bet;
    std::string text = "Your hold is worth ";
    text += CentsText(verdict.held.ExpectedPayout());
    text += " per $1.\rThe best hold keeps ";
    text += kept.empty() ? std::string("no cards") : kept;
    text += ": ";
    text += CentsText(verdict.best.ExpectedPayout());
    text += " per $1.\rThis hold gives away ";
    text += CentsText(cost);
    text += " at your ";
    text += DollarText(game.bet);
    text += " stake.\r\rDraw anyway?";
    return text;
}

bool ConfirmDraw(const Strategy::PayoutSums& sums, const GameEngine& game, TableView& table)
{
    if (!game.State().inDraw || game.State().inDouble)
        return true;
    const Strategy::HoldVerdict verdict = Strategy::JudgeHold(sums, game);
    return !verdict.GivesAway()
        || table.AskQuestion(TrainerQuestion(verdict, game.State())) == BoxAnswer::Yes;
}
