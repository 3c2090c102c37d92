// The figures of the player's play, kept from the engine's own events (see GameEvents),
// beside the engine: hands, money, final hands, double-ups, and how the holds compare with
// the best hold of each deal. Plain C++, for the window and the console simulator alike.
#pragma once

#include "AnalysisTables.h"
#include "GameEngine.h"
#include "HoldValues.h"

#include <array>
#include <cstdint>
#include <vector>

struct PlayFigures {
    std::int64_t hands = 0;
    std::int64_t staked = 0;
    std::int64_t paid = 0; // the wins collected, after their double-ups
    std::int64_t Net() const { return paid - staked; }
    double Return() const { return staked != 0 ? double(paid) / double(staked) : 0.0; }

    // By the final hand's category: 0 none, 1 royal flush .. 9 jacks or better.
    std::array<std::int64_t, 10> finalHands{};
    int bestFinalHand = 0; // its category; 0 while no hand has paid
    std::int64_t biggestPayout = 0;

    std::int64_t doubleUpsOffered = 0;
    std::int64_t doubleUpsTaken = 0;
    std::int64_t doubleUpsWon = 0;
    std::int64_t doubleUpsLost = 0;
    std::int64_t doubleUpNet = 0; // what the picks added to the wins, less what they lost

    std::int64_t bestHolds = 0;  // holds worth as much as the best hold of their deal
    std::int64_t otherHolds = 0; // holds worth less
    double givenAway = 0.0;      // the expected value those gave away, in dollars

    struct CostliestHold {
        Strategy::DealtHand dealt{};
        unsigned held = 0; // bit s - 1: slot s
        unsigned best = 0;
        double cost = 0.0; // in dollars at the stake played
    } costliest;

    // After each hand: the cash, and the expected value given away so far.
    std::vector<std::int32_t> cashAfterHand;
    std::vector<double> givenAwayAfterHand;
};

class PlayRecorder final : public GameEvents {
public:
    // Reads the analysis tables to judge the holds; they must outlive the recorder.
    explicit PlayRecorder(Strategy::AnalysisTables& tables) : tables_(tables) {}

    const PlayFigures& Figures() const { return figures_; }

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
    std::int32_t atStake_ = 0; // what the double-up pick in play can double or lose
};
