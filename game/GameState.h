// The game between two of the player's clicks: what the window, the statistics and the
// tools read of it (GameEngine::State), and where a game is taken up (GameEngine::Resume).
#pragma once

#include "CardCode.h"
#include "GameBox.h"
#include "OneBasedArray.h"
#include "cardview/CardFace.h"

#include <cstdint>

struct GameState {
    CardBack deckBack = CardBack::Default;
    // The cards in the slots: the hand dealt or drawn, or the double-up's, the dealer's first.
    HandCards hand{};
    // The slots the draw keeps; every slot is held when a hand is dealt.
    OneBasedArray<bool, HandSize> held{};
    bool inDraw = false;      // a hand is dealt and staked, and waits for its draw
    bool gameStarted = false; // the deck was clicked since the last new game
    bool inDouble = false;    // a double-up waits for the player's pick
    std::int32_t bet = 0;
    std::int32_t payout = 0; // the win of the hand on the table, or at stake in a double-up
    std::int32_t cash = 0;
    // The box the game waits in for the player's answer; while one is open, no command
    // changes the hand, the stake or the game.
    GameBox box;
};
