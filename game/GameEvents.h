// What happens in a hand, for whoever keeps figures of the play (the statistics): the
// engine tells its observer, if it has one, at each step, after the step's state is set.
// The observer reads that state through GameEngine::State().
#pragma once

#include <cstdint>

class GameEngine;

class GameEvents {
public:
    virtual ~GameEvents() = default;
    // A hand is dealt and staked: the state's hand holds the dealt cards, its bet the stake.
    virtual void HandDealt(const GameEngine& game) = 0;
    // The draw is about to replace the cards not held: the state's held is the player's hold.
    virtual void HandDrawing(const GameEngine& game) = 0;
    // The draw is done: the final hand's category (1 royal flush .. 9 jacks or better, 0
    // none) and its win in the state's payout.
    virtual void HandDrawn(const GameEngine& game, int category) = 0;
    // A win was offered the double-up, with the payout at stake; taken or not.
    virtual void DoubleUpOffered(const GameEngine& game, bool taken) = 0;
    // A double-up card was picked: the payout is doubled, or 0.
    virtual void DoubleUpPicked(const GameEngine& game, bool won) = 0;
    // The hand's win, `collected` (0 after a lost double-up), is in the cash now.
    virtual void WinCollected(const GameEngine& game, std::int32_t collected) = 0;
};
