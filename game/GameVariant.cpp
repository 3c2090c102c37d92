#include "GameVariant.h"

#include "TranslatableText.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// A casino table: its rows top first, per coin at five coins.
PayTable Casino(std::initializer_list<std::pair<HandKind, std::int64_t>> rows,
                WildCards wild = WildCards::None)
{
    PayTable table;
    table.kind = {};
    table.kind[0] = HandKind::KingsOrBetter; // unused: category 0 is no row
    table.categories = int(rows.size()) + 1;
    int row = 1;
    for (const auto& [kind, pays] : rows) {
        table.kind[std::size_t(row)] = kind;
        table.multiplier[std::size_t(row)] = pays;
        ++row;
    }
    table.wild = wild;
    table.fullStakeCoins = 5;
    return table;
}

PayTable JacksTable(std::int64_t fullHouse, std::int64_t flush)
{
    using enum HandKind;
    return Casino({{RoyalFlush, 800}, {StraightFlush, 50}, {FourOfAKind, 25},
                   {FullHouse, fullHouse}, {Flush, flush}, {Straight, 4},
                   {ThreeOfAKind, 3}, {TwoPair, 2}, {JacksOrBetter, 1}});
}

const std::array<GameVariant, 8>& Variants()
{
    using enum HandKind;
    static const std::array<GameVariant, 8> variants{{
        {"quintaro", TRANSLATABLE("GameNames", "Quintaro"), PayTable::Classic(), true},
        {"jacks-9-6", TRANSLATABLE("GameNames", "Jacks or Better 9/6"), JacksTable(9, 6)},
        {"jacks-8-5", TRANSLATABLE("GameNames", "Jacks or Better 8/5"), JacksTable(8, 5)},
        {"bonus-8-5", TRANSLATABLE("GameNames", "Bonus Poker 8/5"),
         Casino({{RoyalFlush, 800}, {StraightFlush, 50}, {FourAces, 80}, {FourLow, 40},
                 {FourHigh, 25}, {FullHouse, 8}, {Flush, 5}, {Straight, 4},
                 {ThreeOfAKind, 3}, {TwoPair, 2}, {JacksOrBetter, 1}})},
        {"double-bonus-10-7", TRANSLATABLE("GameNames", "Double Bonus 10/7"),
         Casino({{RoyalFlush, 800}, {StraightFlush, 50}, {FourAces, 160}, {FourLow, 80},
                 {FourHigh, 50}, {FullHouse, 10}, {Flush, 7}, {Straight, 5},
                 {ThreeOfAKind, 3}, {TwoPair, 1}, {JacksOrBetter, 1}})},
        {"double-double-bonus-9-6", TRANSLATABLE("GameNames", "Double Double Bonus 9/6"),
         Casino({{RoyalFlush, 800}, {StraightFlush, 50}, {FourAcesWithLowKicker, 400},
                 {FourLowWithLowKicker, 160}, {FourAces, 160}, {FourLow, 80},
                 {FourHigh, 50}, {FullHouse, 9}, {Flush, 6}, {Straight, 4},
                 {ThreeOfAKind, 3}, {TwoPair, 1}, {JacksOrBetter, 1}})},
        {"deuces-wild", TRANSLATABLE("GameNames", "Deuces Wild"),
         Casino({{RoyalFlush, 800}, {FourDeuces, 200}, {WildRoyalFlush, 25},
                 {FiveOfAKind, 15}, {StraightFlush, 9}, {FourOfAKind, 5}, {FullHouse, 3},
                 {Flush, 2}, {Straight, 2}, {ThreeOfAKind, 1}},
                WildCards::Deuces)},
        {"joker-poker", TRANSLATABLE("GameNames", "Joker Poker"),
         Casino({{RoyalFlush, 800}, {FiveOfAKind, 200}, {WildRoyalFlush, 100},
                 {StraightFlush, 50}, {FourOfAKind, 20}, {FullHouse, 7}, {Flush, 5},
                 {Straight, 3}, {ThreeOfAKind, 2}, {TwoPair, 1}, {KingsOrBetter, 1}},
                WildCards::Joker)},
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
