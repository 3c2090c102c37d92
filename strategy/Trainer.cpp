#include "Trainer.h"

#include "Money.h"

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

std::string CardShortName(CardCode code)
{
    static const char* const Ranks[] = {"A", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    static const char* const Suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"}; // code order
    std::string name = Ranks[CardRank(code) - 1];
    name += Suits[CardSuitNo(code) - 1];
    return name;
}

std::string TrainerQuestion(const HoldVerdict& verdict, const GameEngine& game)
{
    // Built by appending: GCC 12 warns falsely of overlapping copies in chains of `+`.
    std::string kept;
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (!verdict.best.Holds(slot))
            continue;
        if (!kept.empty())
            kept += ' ';
        kept += CardShortName(game.State().hand[slot]);
    }
    const double cost =
        (verdict.best.ExpectedPayout() - verdict.held.ExpectedPayout()) * game.State().bet;
    std::string text = "Your hold is worth ";
    text += CentsText(verdict.held.ExpectedPayout());
    text += " per $1.\rThe best hold keeps ";
    text += kept.empty() ? std::string("no cards") : kept;
    text += ": ";
    text += CentsText(verdict.best.ExpectedPayout());
    text += " per $1.\rThis hold gives away ";
    text += CentsText(cost);
    text += " at your ";
    text += DollarText(game.State().bet);
    text += " stake.\r\rDraw anyway?";
    return text;
}

bool ConfirmDraw(AnalysisTables& tables, const GameEngine& game, TableView& table)
{
    if (!game.State().inDraw || game.State().inDouble)
        return true;
    const HoldVerdict verdict = JudgeHold(tables.Sums(), game);
    return !verdict.GivesAway() ||
           table.AskQuestion(TrainerQuestion(verdict, game)) == BoxAnswer::Yes;
}

} // namespace Strategy
