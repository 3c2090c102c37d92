/*
 * Builds up one hand from the engine's events and adds it to the totals when it ends. The deal
 * clears the hand, so every later event fills in the same one until a draw without a win, or a
 * collected win, closes it.
 */
#include "PlayRecorder.h"

#include "strategy/HoldVerdict.h"

#include <algorithm>

void PlayRecorder::HandDealt(const GameEngine& game)
{
    tables_.Prepare(); // off this thread, while the player chooses the hold
    hand_ = {};
    hand_.stake = game.State().bet;
}

void PlayRecorder::HandDrawing(const GameEngine& game)
{
    const Strategy::HoldVerdict verdict = Strategy::JudgeHold(tables_.SumsAt(game.State().bet), game);
    hand_.hold = {Strategy::DealtHandOf(game), verdict.held.slotMask, verdict.best.slotMask, 0.0};
    // Otherwise the cost stays exactly 0, which PlayFigures counts as a best hold. The expected
    // payouts are per dollar bet: 0.8 against 0.6 at a bet of 5 costs 1 dollar.
    if (verdict.GivesAway())
        hand_.hold.cost =
            (verdict.best.ExpectedPayout() - verdict.held.ExpectedPayout()) * game.State().bet;
}

void PlayRecorder::HandDrawn(const GameEngine& game, int category)
{
    hand_.category = category;
    if (category == 0)
        HandEnded(game, 0); // a lost draw collects nothing and is offered nothing
}

void PlayRecorder::DoubleUpOffered(const GameEngine& game, bool taken)
{
    ++hand_.doubleUpsOffered;
    if (taken) {
        ++hand_.doubleUpsTaken;
        atStake_ = game.State().payout;
    }
}

void PlayRecorder::DoubleUpPicked(const GameEngine& game, bool won)
{
    ++(won ? hand_.doubleUpsWon : hand_.doubleUpsLost);
    // The change since the pick was taken: from 10 at stake, a payout of 20 adds 10 and one of 0
    // takes off 10.
    hand_.doubleUpNet += std::int64_t{game.State().payout} - atStake_;
}

void PlayRecorder::WinCollected(const GameEngine& game, std::int32_t collected)
{
    HandEnded(game, collected);
}

void PlayRecorder::HandEnded(const GameEngine& game, std::int32_t collected)
{
    hand_.collected = collected;
    // Before the history, which records the total given away with this hand included; the callback
    // comes last and finds both up to date.
    figures_.Add(hand_);
    history_.cashAfterHand.push_back(game.State().cash);
    history_.givenAwayAfterHand.push_back(figures_.givenAway);
    if (handEnded_)
        handEnded_(hand_);
}
