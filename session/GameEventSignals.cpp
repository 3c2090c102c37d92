#include "GameEventSignals.h"

#include "game/GameEngine.h"

// The signals come after the recorder has the event, so that whoever they reach sees the
// figures of the step already kept.

void GameEventSignals::HandDealt(const GameEngine& game)
{
    if (recorder_)
        recorder_->HandDealt(game);
    emit Dealt();
}

void GameEventSignals::HandDrawing(const GameEngine& game)
{
    if (recorder_)
        recorder_->HandDrawing(game);
}

void GameEventSignals::HandDrawn(const GameEngine& game, int category)
{
    if (recorder_)
        recorder_->HandDrawn(game, category);
    emit Drawn(game.State().payout, game.PayTableInUse().kind[std::size_t(category)]);
}

void GameEventSignals::DoubleUpOffered(const GameEngine& game, bool taken)
{
    if (recorder_)
        recorder_->DoubleUpOffered(game, taken);
}

void GameEventSignals::DoubleUpPicked(const GameEngine& game, bool won)
{
    if (recorder_)
        recorder_->DoubleUpPicked(game, won);
    emit DoubleUpDecided(won);
}

void GameEventSignals::WinCollected(const GameEngine& game, std::int32_t collected)
{
    if (recorder_)
        recorder_->WinCollected(game, collected);
}
