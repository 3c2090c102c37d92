// The hint the player asks for while a hand waits for its draw: the best hold of the five
// dealt cards put on the table, as the slot clicks would; the window says its worth.
#pragma once

#include "game/GameEngine.h"
#include "strategy/HoldVerdict.h"

#include <optional>

// Turns the cards to the best hold and gives it; does nothing, and gives nothing, unless a
// hand waits for its draw.
std::optional<Strategy::HoldValue> PutBestHoldOnTable(const Strategy::PayoutSums& sums,
                                                      GameEngine& game);
