// The figures of a player's play, hand by hand and in total: what the statistics window
// shows and the statistics file keeps.
#pragma once

#include "game/PayTable.h"
#include "strategy/HoldValue.h"

#include <array>
#include <cstdint>

// A hold and what it cost against the best hold of its deal.
struct JudgedHold {
    Strategy::DealtHand dealt{};
    unsigned held = 0; // bit s - 1: slot s
    unsigned best = 0;
    double cost = 0.0; // in dollars at the stake played

    bool operator==(const JudgedHold&) const = default;
};

// One hand, from its deal to its last collected dollar.
struct PlayedHand {
    std::int32_t stake = 0;
    JudgedHold hold;
    int category = 0; // the final hand: its pay row, 1 for the top one; 0 none
    int doubleUpsOffered = 0; // a won pick is offered again
    int doubleUpsTaken = 0;
    int doubleUpsWon = 0;
    int doubleUpsLost = 0;
    std::int64_t doubleUpNet = 0; // what the picks added to the draw's win, less what they lost
    std::int32_t collected = 0;
};

// The totals of many hands: a session's, or the player's lifetime.
struct PlayFigures {
    std::int64_t hands = 0;
    std::int64_t staked = 0;
    std::int64_t paid = 0; // the wins collected, after their double-ups
    std::int64_t Net() const { return paid - staked; }
    double Return() const { return staked != 0 ? double(paid) / double(staked) : 0.0; }

    // By the final hand's category: 0 none, then the game's pay rows, 1 the top one (in the
    // classic game 1 royal flush .. 9 jacks or better). The game's Categories() of them are
    // used; the rest stay 0.
    std::array<std::int64_t, PayTable::MaxCategories> finalHands{};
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
    JudgedHold costliest;        // the hold that gave away most; cost 0 while there is none

    void Add(const PlayedHand& hand);
    // Adds the figures of other hands, as if each of them had been added here.
    void Add(const PlayFigures& other);
    bool operator==(const PlayFigures&) const = default;
};
