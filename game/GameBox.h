// A box the game opens on the table and waits in: it changes nothing more until the player
// answers (GameEngine::Answer). What the box says is data, worded by whoever shows it in the
// player's language.
#pragma once

#include "CardCode.h"
#include "OneBasedArray.h"

#include <cstdint>
#include <string>

// How the player closed a box: None when it was shut without an answer.
enum class BoxAnswer { Yes, No, None };

struct GameBox {
    enum class Kind : std::uint8_t {
        None,           // no box: the game goes on
        MoneyGone,      // question: the cash is gone; start a new game? No ends the program
        NotEnoughMoney, // message: the cash is less than `amount`, the stake
        DoubleUpOffer,  // question: gamble `amount`, the payout, in a double-up?
        Lost,           // message: the hand's win, or the double-up, is lost
        HoldGivesAway,  // question (the trainer's): draw from a hold worth less than the best?
    };

    Kind kind = Kind::None;
    // The stake (NotEnoughMoney, HoldGivesAway) or the payout at stake (DoubleUpOffer).
    std::int32_t amount = 0;
    // HoldGivesAway: what the player's hold and the best hold are each worth per $1 staked,
    // and the cards the best hold keeps, in slot order (none for a hold of no cards).
    double heldWorth = 0;
    double bestWorth = 0;
    OneBasedArray<CardCode, HandSize> bestCards{};
    int bestCardCount = 0;
    // HoldGivesAway, where the game has a strategy chart: the chart's line the player's hold
    // falls under and the line that decides the deal, in the player's words (empty: no
    // line; the chart discards everything).
    bool chartNamed = false;
    std::string heldLine = {};
    std::string chartLine = {};

    // Yes or No; a message has only OK.
    bool IsQuestion() const
    {
        return kind == Kind::MoneyGone || kind == Kind::DoubleUpOffer
            || kind == Kind::HoldGivesAway;
    }
    friend bool operator==(const GameBox&, const GameBox&) = default;
};
