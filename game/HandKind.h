// The hands a pay row can name, across the games: the classic table's nine, the bonus
// games' fours of a kind by rank and kicker, and the wild-card games' own.
#pragma once

#include <cstdint>
#include <string_view>

enum class HandKind : std::uint8_t {
    RoyalFlush, // natural: no wild card in it
    FourDeuces,
    WildRoyalFlush,
    FiveOfAKind,
    StraightFlush,
    FourAcesWithLowKicker,      // four aces with a 2, 3 or 4
    FourLowWithLowKicker,       // four 2s, 3s or 4s with an ace, 2, 3 or 4
    FourAces,
    FourLow,                    // four 2s, 3s or 4s
    FourHigh,                   // four 5s to kings
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    JacksOrBetter,
    KingsOrBetter,
};

inline constexpr int HandKindCount = int(HandKind::KingsOrBetter) + 1;

// Whether the game has wild cards, and which.
enum class WildCards : std::uint8_t { None, Deuces, Joker };

// A pay row's name for the hand: "Four aces", "Wild royal flush". The natural royal is
// "Royal flush" in a game without wild cards and "Natural royal flush" in one with them.
std::string_view HandKindName(HandKind kind, WildCards wild);
