#include "GameVariant.h"

#include <algorithm>
#include <array>

namespace {

PayTable Table(std::array<std::int64_t, PayTable::Categories> multiplier)
{
    PayTable table;
    table.multiplier = multiplier;
    return table;
}

const std::array<GameVariant, 3>& Variants()
{
    static const std::array<GameVariant, 3> variants{{
        {"quintaro", "Quintaro", PayTable::Classic(), true},
        {"jacks-9-6", "Jacks or Better 9/6", Table({0, 800, 50, 25, 9, 6, 4, 3, 2, 1})},
        {"jacks-8-5", "Jacks or Better 8/5", Table({0, 800, 50, 25, 8, 5, 4, 3, 2, 1})},
    }};
    return variants;
}

} // namespace

std::span<const GameVariant> GameVariants() { return Variants(); }

const GameVariant* FindGameVariant(std::string_view id)
{
    const auto& variants = Variants();
    const auto found = std::find_if(variants.begin(), variants.end(),
                                    [id](const GameVariant& game) { return game.id == id; });
    return found == variants.end() ? nullptr : &*found;
}
