// The hint the player asks for while a hand waits for its draw: the best hold of the five
// dealt cards put on the table, as the slot clicks would, and its worth on the status line.
#pragma once

#include "AnalysisTables.h"
#include "GameEngine.h"
#include "HoldValues.h"

#include <string>

namespace Strategy {

class HoldHint {
public:
    // Keeps a reference to `tables`, which must outlive it.
    explicit HoldHint(AnalysisTables& tables) : tables_(tables) {}

    // Turns the cards and says what the hold is worth; does nothing, and returns false,
    // unless a hand waits for its draw. It waits for the tables if they are not built yet.
    bool Show(GameEngine& game, TableView& table);

    // "Hint: keep 2 cards, expected return $3.26 per $1"
    static std::string StatusText(const HoldValue& hold);

private:
    AnalysisTables& tables_;
};

} // namespace Strategy
