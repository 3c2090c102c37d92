#include "TrainerQuestion.h"

GameBox TrainerQuestion(const Strategy::HoldVerdict& verdict, const GameState& game)
{
    GameBox question{.kind = GameBox::Kind::HoldGivesAway,
                     .amount = game.bet,
                     .heldWorth = verdict.held.ExpectedPayout(),
                     .bestWorth = verdict.best.ExpectedPayout()};
    for (int slot = 1; slot <= HandSize; ++slot)
        if (verdict.best.Holds(slot))
            question.bestCards[++question.bestCardCount] = game.hand[slot];
    return question;
}

std::optional<GameBox> QuestionBeforeDraw(const Strategy::PayoutSums& sums, const GameEngine& game)
{
    if (!game.State().inDraw || game.State().inDouble)
        return std::nullopt;
    const Strategy::HoldVerdict verdict = Strategy::JudgeHold(sums, game);
    if (!verdict.GivesAway())
        return std::nullopt;
    return TrainerQuestion(verdict, game.State());
}
