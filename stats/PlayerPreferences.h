// The player's settings, kept in the statistics file beside the lifetime figures: they are
// chosen, not counted, so a reset of the figures leaves them as they are.
#pragma once

#include <string>

struct PlayerPreferences {
    // Whether a draw from a hold worth less than the best is questioned first.
    bool trainer = false;
    // The id of the game dealt at start (see GameVariant.h).
    std::string game = "quintaro";
    // Whether the table's sounds are heard.
    bool sound = false;

    bool operator==(const PlayerPreferences&) const = default;
};
