// The player's settings, kept in the statistics file beside the lifetime figures: they are
// chosen, not counted, so a reset of the figures leaves them as they are.
#pragma once

struct PlayerPreferences {
    // Whether a draw from a hold worth less than the best is questioned first.
    bool trainer = false;

    bool operator==(const PlayerPreferences&) const = default;
};
