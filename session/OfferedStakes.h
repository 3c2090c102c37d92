// The stakes a game offers in its bet menu: the classic game's four dollar amounts, or one
// coin ($1) up to a casino game's full stake. A restored stake outside them becomes the
// nearest one the game offers.
#pragma once

#include "game/GameVariant.h"

#include <cstdint>
#include <vector>

// In the bet menu's order, smallest first.
std::vector<std::int32_t> OfferedStakes(const GameVariant& game);
// `stake` itself when the game offers it; otherwise the offered stake nearest to it, the
// smaller of two at the same distance.
std::int32_t NearestOfferedStake(const GameVariant& game, std::int32_t stake);
