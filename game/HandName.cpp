/*
 * Maps a classic category, 0 to 9, to its label by direct indexing, so the order of the names must
 * follow the category numbers.
 */
#include "HandName.h"

#include "TranslatableText.h"

#include <array>
#include <cassert>

std::string_view HandName(int category)
{
    static constexpr std::array<std::string_view, 10> Names{
        TRANSLATABLE("HandNames", "No win"), "Royal flush", "Straight flush", "Four of a kind",
        "Full house", "Flush", "Straight", "Three of a kind", "Two pair", "Jacks or better"};
    assert(category >= 0 && category < int(Names.size()));
    return Names[std::size_t(category)];
}
