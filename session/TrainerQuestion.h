// The trainer's question before the draw: a hold worth less than the best hold of the deal
// is questioned in a box that says what it gives away at the stake played, and the player
// draws anyway or goes back to the hold.
#pragma once

#include "game/GameEngine.h"
#include "strategy/HoldVerdict.h"

#include <optional>

// The question for a hold judged by `verdict` in `game`: the worth of both holds, the best
// hold's cards and the stake (see BoxTexts for its words).
GameBox TrainerQuestion(const Strategy::HoldVerdict& verdict, const GameState& game);

// For the deck's click that would draw: the question to ask first when the hold gives money
// away; nothing when the draw may go on at once.
std::optional<GameBox> QuestionBeforeDraw(const Strategy::PayoutSums& sums, const GameEngine& game);
