// The hint the player asks for while a hand waits for its draw: the best hold of the five
// dealt cards put on the table, as the slot clicks would, and its worth on the status line.
#pragma once

#include "DrawCounts.h"
#include "GameEngine.h"
#include "HoldValues.h"

#include <memory>
#include <string>

namespace Strategy {

class HoldHint {
public:
    HoldHint();
    ~HoldHint();

    // Turns the cards and says what the hold is worth; does nothing, and returns false,
    // unless a hand waits for its draw. The counts it reads are made at the first hint.
    bool Show(GameEngine& game, TableView& table);

    // "Hint: keep 2 cards, expected return $3.26 per $1"
    static std::string StatusText(const HoldValue& hold);

private:
    std::unique_ptr<DrawCounts> counts_;
    std::unique_ptr<PayoutSums> sums_;
};

} // namespace Strategy
