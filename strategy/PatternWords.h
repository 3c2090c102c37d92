// A chart line's words: what the tool prints in English, and the pieces the window puts
// together in the player's language (the phrases are marked for the translations).
#pragma once

#include "HoldPattern.h"

#include <string>
#include <string_view>
#include <vector>

namespace Strategy {

// A line's words, in English, as the tool prints them; the window puts the same pieces
// together in the player's language.
struct PatternWords {
    // What stands for %1, %2 …: a number, a pay row's name, or ranks as letters ("KQ") or
    // as names ("aces", "2s-4s").
    struct Argument {
        enum class Kind { Number, Row, RankLetters, RankNames };
        Kind kind = Kind::Number;
        int value = 0; // the number, the row, or the rank set
    };
    std::string_view group;   // "Two deuces", or empty in a game without wild cards
    std::string_view phrase;  // with %1, %2 for the arguments below
    std::string_view qualifier; // said after the phrase, or empty
    std::vector<Argument> arguments;
};
PatternWords WordsOf(const HoldPattern& pattern, const ChartRules& rules);
std::string PatternText(const HoldPattern& pattern, const ChartRules& rules);
// Ranks as a player writes them, highest first: "KQJ", "J10".
std::string RankLetters(RankSet ranks);

} // namespace Strategy
