#include "PlayRecorder.h"

#include "Trainer.h"

#include <algorithm>

void PlayRecorder::HandDealt(const GameEngine& game)
{
    ++figures_.hands;
    figures_.staked += game.Bet;
}

void PlayRecorder::HandDrawing(const GameEngine& game)
{
    const Strategy::HoldVerdict verdict = Strategy::JudgeHold(tables_.Sums(), game);
    if (!verdict.GivesAway()) {
        ++figures_.bestHolds;
        return;
    }
    ++figures_.otherHolds;
    const double cost =
        (verdict.best.ExpectedPayout() - verdict.held.ExpectedPayout()) * game.Bet;
    figures_.givenAway += cost;
    if (cost > figures_.costliest.cost)
        figures_.costliest = {Strategy::DealtHandOf(game), verdict.held.slotMask,
                              verdict.best.slotMask, cost};
}

void PlayRecorder::HandDrawn(const GameEngine& game, int category)
{
    ++figures_.finalHands[std::size_t(category)];
    if (category > 0 && (figures_.bestFinalHand == 0 || category < figures_.bestFinalHand))
        figures_.bestFinalHand = category;
    if (category == 0)
        HandEnded(game, 0); // a lost draw collects nothing and is offered nothing
}

void PlayRecorder::DoubleUpOffered(const GameEngine& game, bool taken)
{
    ++figures_.doubleUpsOffered;
    if (taken) {
        ++figures_.doubleUpsTaken;
        atStake_ = game.Payout;
    }
}

void PlayRecorder::DoubleUpPicked(const GameEngine& game, bool won)
{
    ++(won ? figures_.doubleUpsWon : figures_.doubleUpsLost);
    figures_.doubleUpNet += std::int64_t{game.Payout} - atStake_;
}

void PlayRecorder::WinCollected(const GameEngine& game, std::int32_t collected)
{
    HandEnded(game, collected);
}

void PlayRecorder::HandEnded(const GameEngine& game, std::int32_t collected)
{
    figures_.paid += collected;
    figures_.biggestPayout = std::max<std::int64_t>(figures_.biggestPayout, collected);
    figures_.cashAfterHand.push_back(game.Cash);
    figures_.givenAwayAfterHand.push_back(figures_.givenAway);
}
