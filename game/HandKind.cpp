#include "HandKind.h"

#include <array>

std::string_view HandKindName(HandKind kind, WildCards wild)
{
    static constexpr std::array<std::string_view, HandKindCount> Names{
        "Royal flush",     "Four deuces",     "Wild royal flush", "Five of a kind",
        "Straight flush",  "Four aces + 2-4", "Four 2s-4s + A-4", "Four aces",
        "Four 2s-4s",      "Four 5s-Ks",      "Four of a kind",   "Full house",
        "Flush",           "Straight",        "Three of a kind",  "Two pair",
        "Jacks or better", "Kings or better"};
    if (kind == HandKind::RoyalFlush && wild != WildCards::None)
        return "Natural royal flush";
    return Names[std::size_t(kind)];
}
