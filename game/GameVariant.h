// The games the table can deal: the classic game and the casino games beside it, each with
// its id (as the simulator names it), its name and its pay table. A casino game's table is
// per coin at five coins staked, as the machines pay their royal flush best.
#pragma once

#include "PayTable.h"

#include <span>
#include <string_view>

struct GameVariant {
    std::string_view id;
    std::string_view name;
    PayTable payTable;
    // The classic game: the table's own window, texts and stakes.
    bool classic = false;
};

// Every game, the classic one first.
std::span<const GameVariant> GameVariants();
// The game of `id`, or none.
const GameVariant* FindGameVariant(std::string_view id);
