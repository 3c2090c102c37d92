#include "OfferedStakes.h"

#include "game/Stakes.h"

#include <algorithm>
#include <cstdlib>

std::vector<std::int32_t> OfferedStakes(const GameVariant& game)
{
    if (game.classic)
        return {Stakes.begin(), Stakes.end()};
    std::vector<std::int32_t> coins;
    for (std::int32_t coin = 1; coin <= game.payTable.fullStakeCoins; ++coin)
        coins.push_back(coin);
    return coins;
}

std::int32_t NearestOfferedStake(const GameVariant& game, std::int32_t stake)
{
    const std::vector<std::int32_t> offered = OfferedStakes(game);
    // Distances in 64 bits: a saved stake may be any 32-bit number.
    const auto distance = [stake](std::int32_t to) {
        return std::llabs(std::int64_t(to) - std::int64_t(stake));
    };
    return *std::min_element(offered.begin(), offered.end(),
                             [&](std::int32_t a, std::int32_t b) { return distance(a) < distance(b); });
}
