// The figures of the player's play, kept from the engine's own events (see GameEvents),
// beside the engine: hands, money, final hands, double-ups, and how the holds compare with
// the best hold of each deal. Plain C++, for the window and the console simulator alike.
#pragma once

#include "PlayFigures.h"
#include "game/GameEngine.h"
#include "strategy/AnalysisTables.h"
#include "strategy/HoldValue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// This session's figures after each hand, for its chart.
struct PlayHistory {
    std::vector<std::int32_t> cashAfterHand;
    std::vector<double> givenAwayAfterHand;
};

class PlayRecorder final : public GameEvents {
public:
    // Reads the analysis tables to judge the holds; they must outlive the recorder. Their
    // build starts with the first deal, off the caller's thread, so that the draw finds them.
    explicit PlayRecorder(Strategy::AnalysisTables& tables) : tables_(tables) {}

    // The hands ended since the recorder began.
    const PlayFigures& Figures() const { return figures_; }
    const PlayHistory& History() const { return history_; }
    // Called with each hand once it has ended (lost at the draw, or its win collected).
    void OnHandEnded(std::function<void(const PlayedHand&)> handEnded)
    {
        handEnded_ = std::move(handEnded);
    }

    void HandDealt(const GameEngine& game) override;
    void HandDrawing(const GameEngine& game) override;
    void HandDrawn(const GameEngine& game, int category) override;
    void DoubleUpOffered(const GameEngine& game, bool taken) override;
    void DoubleUpPicked(const GameEngine& game, bool won) override;
    void WinCollected(const GameEngine& game, std::int32_t collected) override;

private:
    void HandEnded(const GameEngine& game, std::int32_t collected);

    Strategy::AnalysisTables& tables_;
    PlayFigures figures_;
    PlayHistory history_;
    std::function<void(const PlayedHand&)> handEnded_;
    PlayedHand hand_;          // the hand in play
    std::int32_t atStake_ = 0; // what the double-up pick in play can double or lose
};
