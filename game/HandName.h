// The names of the classic game's final hands, as its pay rows and statistics show them.
#pragma once

#include <string_view>

// "Royal flush" for category 1 .. "Jacks or better" for 9, and "No win" for 0, a hand
// that pays nothing.
std::string_view HandName(int category);
