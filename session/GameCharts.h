// The strategy charts of the games the table deals, kept with the program (see
// strategy/KeptCharts.h), and what they say in the player's language: a chart's lines, and
// for one deal the line that decides it beside the best hold.
#pragma once

#include "game/GameVariant.h"
#include "strategy/HoldValue.h"
#include "strategy/KeptCharts.h"

#include <QString>

#include <optional>

class GameCharts {
public:
    // The game's three charts, read once from the program's resources; none for a game
    // without kept charts.
    static const Strategy::KeptCharts* Of(const GameVariant& game);

    // A line in the player's language: "Two deuces: 4 to a royal flush".
    static QString LineText(const Strategy::HoldPattern& line, const PayTable& payTable);

    // What a chart of `game` says of a deal.
    struct Reading {
        unsigned chartHold = 0; // slots: bit s - 1, slot s
        QString chartLine;      // the deciding line, or empty: discard everything
        QString heldLine;       // the first line a given hold fits, or empty: none
    };
    // The reading of `deal` by the game's chart of `tier`, and the line `held` (slots)
    // falls under; none for a game without kept charts.
    static std::optional<Reading> Read(const GameVariant& game, Strategy::ChartTier tier,
                                       const Strategy::DealtHand& deal, unsigned held);
};
